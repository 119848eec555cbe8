/*
 * Builds and edits rows of meter strip slots, holding each row both as a layout and as a list in
 * the same order. A slot's index in the list is also used in the layout, so the two must change
 * together. AddRow fills a row from keys, EmptySlotFilled widens it after a drop, and RemoveStrip
 * narrows it; the last two find their slot through sender() and so do nothing unless called by a
 * signal. Changes are followed by UpdateStripStates, which renumbers the slots, and
 * UpdateCanRemoveRow. Slots are registered with the drag and drop framework when placed and
 * unregistered when taken out.
 */
#include "TouchScreen/Forms/Metering/StripLayoutWidget.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/ChannelStrips/MeterStripDropReceiver.h"
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace StripLayoutWidgetDetail
{
constexpr int LAST_STRIP_TYPE = 18;

// Lets GetRowSlots return a reference even for a row that does not exist.
const QList<cMeterStripDropReceiver *> gNoSlots;
} // namespace StripLayoutWidgetDetail

cStripLayoutWidget::cStripLayoutWidget(cDragAndDropFramework *framework, QWidget *parent)
    : QWidget(parent), mFramework(framework), mColumnLayout(new QVBoxLayout(this))
{
    mColumnLayout->setContentsMargins(0, 0, 0, 0);
    AddRow();
}

cStripLayoutWidget::~cStripLayoutWidget()
{
    // The framework is the form's and may outlive the grid: it must keep no
    // slot that dies with it.
    if (mFramework == nullptr)
        return;
    // The slots are children of this widget and still alive here; QWidget's destructor deletes
    // them after this body.
    for (QList<cMeterStripDropReceiver *> *rowSlots : {&mRow0Slots, &mRow1Slots})
    {
        for (cMeterStripDropReceiver *slot : qAsConst(*rowSlots))
        {
            mFramework->UnRegisterReceiver(slot);
            mFramework->UnRegisterSource(slot);
        }
    }
}

const QList<cMeterStripDropReceiver *> &cStripLayoutWidget::GetRowSlots(int row) const
{
    if (row == 0)
        return mRow0Slots;
    if (row == 1)
        return mRow1Slots;
    return StripLayoutWidgetDetail::gNoSlots;
}

// Unlike GetRowSlots this gives null for an unknown row, so callers have to check.
QList<cMeterStripDropReceiver *> *cStripLayoutWidget::SlotsOfRow(int row)
{
    if (row == 0)
        return &mRow0Slots;
    if (row == 1)
        return &mRow1Slots;
    return nullptr;
}

// A null object or one of another class fails the cast and is never found. The place is written
// only on success.
bool cStripLayoutWidget::FindSlot(QObject *object, sSlotPlace &place)
{
    auto *slot = qobject_cast<cMeterStripDropReceiver *>(object);
    for (int row = 0; row < mRowLayouts.size(); ++row)
    {
        QList<cMeterStripDropReceiver *> *rowSlots = SlotsOfRow(row);
        const int index = rowSlots != nullptr && slot != nullptr ? rowSlots->indexOf(slot) : -1;
        if (index >= 0)
        {
            place = sSlotPlace{slot, rowSlots, mRowLayouts[row], row, index};
            return true;
        }
    }
    return false;
}

void cStripLayoutWidget::SetStrips(const QList<QList<sChannelStripKey>> &rows)
{
    Clear();
    if (rows.size() > MAX_ROWS)
        ERR_TRACE("Strip layout of %d rows: only the first %d are shown", int(rows.size()), MAX_ROWS);
    for (int row = 0; row < rows.size() && row < MAX_ROWS; ++row)
        AddRow(rows[row]);
    // Clear leaves no row at all, so an empty list of rows still needs one row to drop into.
    if (mRowLayouts.isEmpty())
        AddRow();
    UpdateStripStates();
}

// Rows without strips are left out, so strips standing only in the second row come back as the
// first entry.
QList<QList<sChannelStripKey>> cStripLayoutWidget::GetAllRepresentedChannels() const
{
    QList<QList<sChannelStripKey>> rows;
    for (const QList<cMeterStripDropReceiver *> *rowSlots : {&mRow0Slots, &mRow1Slots})
    {
        QList<sChannelStripKey> keys;
        for (const cMeterStripDropReceiver *slot : *rowSlots)
        {
            if (slot->IsEmptySlot())
                continue;
            const sChannelStripKey key = slot->GetChannelStripKey();
            // The type is only traced; the key is still returned.
            if (int(key.mChannelStripType) > StripLayoutWidgetDetail::LAST_STRIP_TYPE)
                ERR_TRACE("Invalid channel strip type (%d) in cStripLayoutWidget::GetAllRepresentedChannels",
                          int(key.mChannelStripType));
            keys.append(key);
        }
        if (!keys.isEmpty())
            rows.append(keys);
    }
    return rows;
}

// A row's last slot is the gap at its right end. A second row that holds a strip is preferred,
// then the first row while it has room, then a still empty second row. With 5 and 1 slots the
// first row's end is returned, with 49 and 1 the second row's only slot, and with 49 and none,
// null.
cMeterStripDropReceiver *cStripLayoutWidget::GetLastEmptyReceiver() const
{
    const int a = mRow0Slots.size();
    const int b = mRow1Slots.size();
    if (b >= 2)
        return b < MAX_SLOTS_PER_ROW ? mRow1Slots.last() : nullptr;
    if (a >= 1 && a < MAX_SLOTS_PER_ROW)
        return mRow0Slots.last();
    if (b == 1)
        return mRow1Slots.first();
    return nullptr;
}

bool cStripLayoutWidget::CanAddRow() const
{
    return mRow1Slots.isEmpty() && mRowLayouts.size() < MAX_ROWS;
}

void cStripLayoutWidget::AddEmptyRow()
{
    if (CanAddRow())
        AddRow();
}

bool cStripLayoutWidget::IsEmpty() const
{
    // A row without strips consists of one empty slot.
    return mRow0Slots.size() <= 1 && mRow1Slots.size() <= 1;
}

void cStripLayoutWidget::Clear()
{
    // Passing false matters: otherwise the last deletion would add a fresh row and this loop would
    // never end.
    while (!mRowLayouts.isEmpty())
        DeleteLastRow(false);
}

void cStripLayoutWidget::AddRow(QList<sChannelStripKey> Strips)
{
    // A third row would have no slot list to place its slots in.
    if (mRowLayouts.size() >= MAX_ROWS)
    {
        ERR_TRACE("Strip layout already has %d rows: no row added", MAX_ROWS);
        return;
    }
    auto *rowLayout = new QHBoxLayout;
    rowLayout->setSpacing(0);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    mColumnLayout->addLayout(rowLayout);
    mRowLayouts.append(rowLayout);

    // The row opens with one gap and each strip brings another after it, so n strips take 2n + 1
    // slots: 24 strips make 49, and a 25th key stops the loop.
    PlaceEmptySlot();
    for (const sChannelStripKey &key : qAsConst(Strips))
    {
        if (GetNumberOfSlots(mRowLayouts.size() - 1) >= MAX_SLOTS_PER_ROW)
            break;
        auto *strip = new cMeterStripDropReceiver(key, this);
        if (!PlaceSlot(strip))
        {
            delete strip;
            break;
        }
        ConnectAsStripSlot(strip);
        // PlaceSlot has registered the strip as a receiver already; as a source it can also be
        // dragged away.
        if (mFramework != nullptr)
            mFramework->RegisterSource(strip);
        PlaceEmptySlot();
    }
    if (mRowLayouts.size() > 1)
        emit AtMaxNumberOfRows(true);
    UpdateStripStates();
}

// On false the slot has been neither placed nor registered, and the caller must delete it.
bool cStripLayoutWidget::PlaceSlot(cMeterStripDropReceiver *slot)
{
    const int row = mRowLayouts.size() - 1;
    QList<cMeterStripDropReceiver *> *rowSlots = SlotsOfRow(row);
    if (rowSlots == nullptr || rowSlots->size() >= MAX_SLOTS_PER_ROW)
        return false;
    mRowLayouts.last()->addWidget(slot);
    rowSlots->append(slot);
    slot->mRowIndex = row;
    slot->show();
    if (mFramework != nullptr)
        mFramework->RegisterReceiver(slot);
    UpdateCanRemoveRow();
    return true;
}

void cStripLayoutWidget::PlaceEmptySlot()
{
    auto *empty = new cMeterStripDropReceiver(this);
    if (PlaceSlot(empty))
        ConnectAsEmptySlot(empty);
    else
        delete empty;
}

void cStripLayoutWidget::ConnectAsEmptySlot(cMeterStripDropReceiver *slot)
{
    connect(slot, &cMeterStripDropReceiver::EmptyFilled, this, &cStripLayoutWidget::EmptySlotFilled);
    connect(slot, &cMeterStripDropReceiver::StateChanged, this, &cStripLayoutWidget::StateChanged);
    connect(slot, &cMeterStripDropReceiver::StateChanged, this, &cStripLayoutWidget::UpdateStripStates);
}

void cStripLayoutWidget::ConnectAsStripSlot(cMeterStripDropReceiver *slot)
{
    connect(slot, &cMeterStripDropReceiver::StateChanged, this, &cStripLayoutWidget::StateChanged);
    connect(slot, &cMeterStripDropReceiver::StateChanged, this, &cStripLayoutWidget::UpdateStripStates);
    connect(slot, &cMeterStripDropReceiver::StripRemoved, this, &cStripLayoutWidget::RemoveStrip);
}

// The filled slot stays and becomes the strip, with a new gap on each side. Filling index 2 of
// empty, strip, empty puts one gap at 2, moves the strip to 3 and puts the other gap at 4, giving
// five slots.
void cStripLayoutWidget::EmptySlotFilled()
{
    sSlotPlace place;
    if (!FindSlot(sender(), place))
        return;
    cMeterStripDropReceiver *filled = place.mSlot;

    auto *before = new cMeterStripDropReceiver(this);
    auto *after = new cMeterStripDropReceiver(this);
    place.mLayout->insertWidget(place.mIndex, before);
    place.mSlots->insert(place.mIndex, before);
    place.mLayout->insertWidget(place.mIndex + 2, after);
    place.mSlots->insert(place.mIndex + 2, after);
    for (cMeterStripDropReceiver *slot : {before, after})
    {
        slot->mRowIndex = place.mRow;
        slot->show();
        if (mFramework != nullptr)
            mFramework->RegisterReceiver(slot);
        ConnectAsEmptySlot(slot);
    }

    // Turns the connections of an empty slot into those of a strip slot; the StateChanged ones are
    // common to both. Left connected, another EmptyFilled would insert two more gaps.
    connect(filled, &cMeterStripDropReceiver::StripRemoved, this, &cStripLayoutWidget::RemoveStrip);
    disconnect(filled, &cMeterStripDropReceiver::EmptyFilled, this, &cStripLayoutWidget::EmptySlotFilled);
    if (mFramework != nullptr)
        mFramework->RegisterSource(filled);

    UpdateCanRemoveRow();
    UpdateStripStates();
}

// The caller removes the slot from its list; this handles the layout, the signals and the
// framework.
void cStripLayoutWidget::TakeOutSlot(QHBoxLayout *rowLayout, cMeterStripDropReceiver *slot)
{
    rowLayout->removeWidget(slot);
    disconnect(slot, nullptr, this, nullptr);
    if (mFramework != nullptr)
    {
        mFramework->UnRegisterReceiver(slot);
        mFramework->UnRegisterSource(slot);
    }
    slot->hide();
    // The slot may be the sender of the signal being handled, so it must not be deleted at once.
    slot->deleteLater();
}

void cStripLayoutWidget::RemoveStrip()
{
    // A slot already taken out may still report.
    sSlotPlace place;
    if (!FindSlot(sender(), place))
        return;

    // The slot before the strip stays as the gap between its neighbours.
    const int count = place.mIndex + 1 < place.mSlots->size() ? 2 : 1;
    // Takes the strip and then the gap after it, which has moved down to the same index. Removing
    // index 1 from five slots leaves empty, strip, empty.
    for (int i = 0; i < count; ++i)
        TakeOutSlot(place.mLayout, place.mSlots->takeAt(place.mIndex));

    UpdateStripStates();
    UpdateCanRemoveRow();
    // The removed slot was disconnected, so the grid reports the change itself, after the states
    // are up to date.
    emit StateChanged();
}

void cStripLayoutWidget::DeleteLastRow(bool LeaveFirstRow)
{
    if (!mRowLayouts.isEmpty())
    {
        // Looked up before the layout is taken, as the row number comes from the count of layouts.
        QList<cMeterStripDropReceiver *> *rowSlots = SlotsOfRow(mRowLayouts.size() - 1);
        QHBoxLayout *rowLayout = mRowLayouts.takeLast();
        while (rowSlots != nullptr && !rowSlots->isEmpty())
            TakeOutSlot(rowLayout, rowSlots->takeLast());
        // removeItem does not delete the layout, so it is detached and deleted here.
        mColumnLayout->removeItem(rowLayout);
        rowLayout->setParent(nullptr);
        rowLayout->deleteLater();
    }
    // Deleting the only row therefore replaces it with a fresh one holding a single empty slot.
    if (LeaveFirstRow && mRowLayouts.isEmpty())
        AddRow();
    if (mRowLayouts.size() <= 1)
        emit AtMaxNumberOfRows(false);
    UpdateCanRemoveRow();
}

// A single row counts as removable once it has two or more slots, because deleting it then clears
// its strips. The signal is sent only when the answer changes.
void cStripLayoutWidget::UpdateCanRemoveRow()
{
    bool canRemove = false;
    if (mRowLayouts.size() >= 2)
        canRemove = true;
    else if (mRowLayouts.size() == 1)
        canRemove = mRowLayouts.first()->count() >= 2;
    if (canRemove == mCanRemoveRow)
        return;
    mCanRemoveRow = canRemove;
    emit CanRemoveRowChanged(canRemove);
}

// Has to run after every change to the lists, since positions and the room left depend on the
// whole row.
void cStripLayoutWidget::UpdateStripStates()
{
    for (int row = 0; row < MAX_ROWS; ++row)
    {
        const QList<cMeterStripDropReceiver *> &rowSlots = GetRowSlots(row);
        const int n = rowSlots.size();
        for (int i = 0; i < n; ++i)
        {
            cMeterStripDropReceiver *slot = rowSlots[i];
            slot->mRowIndex = row;
            slot->mPositionIndex = i;
            slot->mRowHasRoom = n < MAX_SLOTS_PER_ROW;
            // A lone slot gets the centre overlay and is no end strip. With three slots, the first
            // gets the right overlay, the middle one the centre and the last one the left.
            if (n == 1)
                slot->SetEndStrip(false, cMeterStripDropReceiver::OVERLAY_CENTRE);
            else if (i == 0)
                slot->SetEndStrip(true, cMeterStripDropReceiver::OVERLAY_RIGHT);
            else if (i == n - 1)
                slot->SetEndStrip(true, cMeterStripDropReceiver::OVERLAY_LEFT);
            else
                slot->SetEndStrip(false, cMeterStripDropReceiver::OVERLAY_CENTRE);
        }
    }
}
