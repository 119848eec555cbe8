/*
 * Holds the strips of one row in a list and a matching horizontal layout, with a meter scale at
 * each side. InsertStrip is the entry that keeps the slot limit: it installs the strip, then
 * passes an occupied surplus strip to the next row, which may pass one on in turn. InstallStrip
 * and the layout helpers beneath it check no limit, so their callers must leave room. Taking
 * strips out never pulls strips back from later rows. Rows are created and deleted together with
 * the manager, whose list has to match the chain.
 */
#include "QVTQtGUIComponents/ChannelStrips/StripLayoutRow.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "QVTQtGUIComponents/ChannelStrips/ShowPlacedStrip.h"
#include "QVTQtGUIComponents/ChannelStrips/StripLayoutManager.h"
#include "QVTQtGUIComponents/ChannelStrips/StripLayoutRowLabels.h"
#include "QVTQtGUIComponents/ChannelStrips/StripLayoutTargetSlot.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace StripLayoutRowDetail
{
constexpr int DESIGN_WIDTH = 726;
constexpr int DESIGN_HEIGHT = 211;
constexpr int ROW_SPACING = 3;
constexpr int PARENT_SPACING = 20;
constexpr int STRIP_SPACING = 2;
constexpr int SCALE_WIDTH = 15;
// The strip area between the two scales and the two spacers.
constexpr int STRIP_AREA_ITEM = 2;

cStripLayoutRowLabels *MakeScale(QWidget *row, const char *name, Qt::Alignment alignment)
{
    auto *scale = new cStripLayoutRowLabels(row);
    scale->setObjectName(QLatin1String(name));
    scale->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    scale->setMinimumSize(SCALE_WIDTH, 0);
    scale->SetAlignment(alignment);
    // Scales start hidden; InsertStrip shows them and HideScalesWhenEmpty hides them again.
    scale->hide();
    return scale;
}
} // namespace StripLayoutRowDetail

cStripLayoutRow::cStripLayoutRow(bool fixedSlots, UBYTE slotCount, bool showMeterLabels, cStripLayoutManager *manager)
    : QWidget(manager), mManager(manager), mFixedSlots(fixedSlots), mSlots(slotCount == 0 ? 1 : slotCount),
      mShowMeterLabels(showMeterLabels)
{
    using namespace StripLayoutRowDetail;
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("cStripLayoutRow"));
    resize(DESIGN_WIDTH, DESIGN_HEIGHT);
    mHorizontalLayout = new QHBoxLayout(this);
    mHorizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    mHorizontalLayout->setSpacing(ROW_SPACING);
    mHorizontalLayout->setContentsMargins(0, 0, 0, 0);
    mHorizontalLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mLeftMeterLabels = MakeScale(this, "mLeftMeterLabels", Qt::AlignRight | Qt::AlignVCenter);
    mHorizontalLayout->addWidget(mLeftMeterLabels);
    mParentLayout = new QVBoxLayout;
    mParentLayout->setObjectName(QStringLiteral("mParentLayout"));
    mParentLayout->setSpacing(PARENT_SPACING);
    mStripLayout = new QHBoxLayout;
    mStripLayout->setObjectName(QStringLiteral("mStripLayout"));
    mStripLayout->setSpacing(STRIP_SPACING);
    mParentLayout->addLayout(mStripLayout);
    mHorizontalLayout->addLayout(mParentLayout);
    mRightMeterLabels = MakeScale(this, "mRightMeterLabels", Qt::AlignLeft | Qt::AlignVCenter);
    mHorizontalLayout->addWidget(mRightMeterLabels);
    mHorizontalLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // The items are spacer, left scale, strip area, right scale, spacer, counted from 0. Adding an
    // item before the strip area would move this stretch to the wrong one.
    mHorizontalLayout->setStretch(STRIP_AREA_ITEM, 1);
    cQVTScreenScaling::ScaleLayout(mHorizontalLayout);
    const int scaleWidth = int(SCALE_WIDTH * cScreenScaling::GetScalingFactor());
    mLeftMeterLabels->setFixedWidth(scaleWidth);
    mRightMeterLabels->setFixedWidth(scaleWidth);
    // Blanks go in by InstallStrip, since exactly mSlots of them fit without overflow.
    if (mFixedSlots)
        for (int i = 0; i < mSlots; ++i)
            InstallStrip(UBYTE(i), mManager->MakeBlankStrip(mManager->IsEditable()));
}

bool cStripLayoutRow::IsOccupied(const cChannelStripWidget *strip)
{
    // Null and blank strips are unoccupied. A spacer counts even with no channel type, so it is
    // passed on by an overflow and not deleted.
    return strip != nullptr &&
           (strip->GetDisplayedKey().mChannelStripType != NO_CHANNEL_STRIP || strip->IsSpacer());
}

int cStripLayoutRow::IndexOf(const cChannelStripWidget *strip) const
{
    // The list holds non-const pointers; the cast serves the comparison only.
    return mStrips.indexOf(const_cast<cChannelStripWidget *>(strip));
}

void cStripLayoutRow::AddStripToLayoutAtIndex(UBYTE index, cChannelStripWidget *strip)
{
    // Qt hides a widget when its parent changes, so showing the strip has to come after this.
    strip->setParent(this);
    mStripLayout->insertWidget(qMin(int(index), mStripLayout->count()), strip, 1);
    ShowPlacedStrip(this, strip);
}

void cStripLayoutRow::RemoveStripFromLayout(cChannelStripWidget *strip)
{
    mStripLayout->removeWidget(strip);
}

void cStripLayoutRow::InstallStrip(UBYTE index, cChannelStripWidget *strip)
{
    // List and layout take the same clamped index, which keeps a strip's list position equal to
    // its place on screen.
    const int at = qMin(int(index), mStrips.size());
    AddStripToLayoutAtIndex(UBYTE(at), strip);
    mStrips.insert(at, strip);
}

void cStripLayoutRow::AddStrip(cChannelStripWidget *strip)
{
    // The index is a UBYTE, so the append position is capped at 255.
    InsertStrip(UBYTE(qMin(mStrips.size(), 255)), strip);
}

void cStripLayoutRow::InsertStrip(UBYTE index, cChannelStripWidget *strip)
{
    if (strip == nullptr)
        return;
    InstallStrip(index, strip);
    if (mStrips.size() > mSlots)
    {
        // The placeholder of a drag never leaves the row it was put in.
        int out = mSlots;
        // With 4 slots holding A B C D, inserting X at 1 gives A X B C D and D at index 4 is
        // pushed out. If the placeholder were at index 4, the strip at index 3 would go in its
        // stead.
        if (mStrips[out] == mManager->GetTargetSlot())
            out = mSlots - 1;
        cChannelStripWidget *pushed = mStrips.takeAt(out);
        RemoveStripFromLayout(pushed);
        if (IsOccupied(pushed))
        {
            if (mNext == nullptr)
                AddNextRow();
            // The next row repeats the rule, so the push ripples on until a row has room or drops
            // a blank.
            mNext->InsertStrip(0, pushed);
        }
        else
        {
            delete pushed;
        }
    }
    // isVisibleTo ignores whether the row itself is shown yet, so this also works before the
    // window appears.
    if (mShowMeterLabels && !mLeftMeterLabels->isVisibleTo(this))
    {
        mLeftMeterLabels->show();
        mRightMeterLabels->show();
    }
}

void cStripLayoutRow::HideScalesWhenEmpty()
{
    if (mStrips.isEmpty() && mLeftMeterLabels->isVisibleTo(this))
    {
        mLeftMeterLabels->hide();
        mRightMeterLabels->hide();
    }
}

cChannelStripWidget *cStripLayoutRow::TakeStripAt(UBYTE index, bool leaveBlank)
{
    if (index >= mStrips.size())
        return nullptr;
    // Exchanging keeps the row's length, so the strips after it stay in their slots.
    if (leaveBlank)
        return ExchangeStrip(index, mManager->MakeBlankStrip(true, false));
    cChannelStripWidget *strip = mStrips.takeAt(index);
    RemoveStripFromLayout(strip);
    // Without this the row would still own the strip and delete it along with itself.
    strip->setParent(nullptr);
    HideScalesWhenEmpty();
    return strip;
}

cChannelStripWidget *cStripLayoutRow::ExchangeStrip(UBYTE index, cChannelStripWidget *strip)
{
    cStripLayoutRow *row = this;
    int at = index;
    // Counts by the strips each row holds, not by its slots. With rows of 4 and 3 strips, index 5
    // becomes 5 - 4 = 1 in the second row.
    while (row != nullptr && at >= row->mStrips.size())
    {
        at -= row->mStrips.size();
        row = row->mNext;
    }
    if (row == nullptr)
    {
        delete strip;
        return nullptr;
    }
    cChannelStripWidget *old = row->mStrips.takeAt(at);
    row->RemoveStripFromLayout(old);
    old->setParent(nullptr);
    // One strip out and one in leaves the count unchanged, so no overflow check is needed.
    row->InstallStrip(UBYTE(at), strip);
    return old;
}

bool cStripLayoutRow::TakeOut(cChannelStripWidget *strip)
{
    for (cStripLayoutRow *row = this; row != nullptr; row = row->mNext)
    {
        const int at = row->mStrips.indexOf(strip);
        if (at < 0)
            continue;
        row->TakeStripAt(UBYTE(at), false);
        return true;
    }
    return false;
}

void cStripLayoutRow::DeleteStrip(cChannelStripWidget *strip)
{
    // A strip not found in the chain is left alive, and the caller still has it.
    if (!TakeOut(strip))
    {
        DIAGNOSTIC_TRACE("Trying to RemoveStrip() where Strip does not exist");
        return;
    }
    delete strip;
}

cStripLayoutRow *cStripLayoutRow::AddNextRow()
{
    cStripLayoutRow *last = this;
    while (last->mNext != nullptr)
        last = last->mNext;
    auto *row = new cStripLayoutRow(mFixedSlots, mSlots, mShowMeterLabels, mManager);
    // Linked before AppendRow, whose signal then finds chain and list in agreement.
    last->mNext = row;
    mManager->AppendRow(row);
    return row;
}

bool cStripLayoutRow::DeleteLastRow()
{
    if (mNext == nullptr)
    {
        // The manager forgets the row and deletes it; whoever pointed at it
        // clears its pointer on the way back.
        mManager->ForgetAndDeleteRow(this);
        return true;
    }
    // For a chain A, B, C the call reaches C, which deletes itself and returns true. B clears its
    // pointer and returns false, so A keeps its own.
    if (mNext->DeleteLastRow())
        mNext = nullptr;
    return false;
}

cChannelStripWidget *cStripLayoutRow::GetStripAtIndex(UBYTE index) const
{
    return index < mStrips.size() ? mStrips[index] : nullptr;
}

UBYTE cStripLayoutRow::GetIndexAtCoordinates(QPoint point) const
{
    if (mStrips.isEmpty())
        return 0;
    const cChannelStripWidget *first = mStrips.first();
    const cChannelStripWidget *last = mStrips.last();
    const int count = mStrips.size();
    // The average distance between strips, with spacing. Four strips 100 wide and 2 apart span
    // 406, giving 101, so x = 250 from the first strip is index 2. The minimum of 1 avoids
    // dividing by zero before the strips have widths.
    const int pitch = qMax(1, (last->x() + last->width() - first->x()) / count);
    int index = 0;
    if (point.x() > last->x() + last->width())
        index = count;
    else if (point.x() >= first->x())
        index = (point.x() - first->x()) / pitch;
    // A point right of the last strip gives the next free index, or the last slot when the row is
    // full.
    return UBYTE(qBound(0, index, mSlots - 1));
}

int cStripLayoutRow::GetIndexOfNextAvailableSlot() const
{
    // Without fixed slots the free slot is the append position; with them it is the first blank,
    // and the placeholder doesn't count as one.
    if (!mFixedSlots)
        return mStrips.size() < mSlots ? mStrips.size() : -1;
    for (int i = 0; i < mStrips.size(); ++i)
        if (!IsOccupied(mStrips[i]) && mStrips[i] != mManager->GetTargetSlot())
            return i;
    return -1;
}

cStripLayoutRow *cStripLayoutRow::GetNextAvailableRow()
{
    cStripLayoutRow *row = this;
    // Only the last slot decides: a fixed row with a blank in the middle but an occupied last slot
    // is passed over. A newly added row always has room, which ends the loop.
    while (row->mStrips.size() >= mSlots && row->LastSlotIsOccupied())
    {
        if (row->mNext == nullptr)
            row->AddNextRow();
        row = row->mNext;
    }
    return row;
}

int cStripLayoutRow::GetIndexOfLastNonBlank() const
{
    for (int i = mStrips.size() - 1; i >= 0; --i)
        if (IsOccupied(mStrips[i]))
            return i;
    return -1;
}

bool cStripLayoutRow::LastSlotIsOccupied() const
{
    // The size test also keeps the index inside the list for a row that is not full.
    return mStrips.size() >= mSlots && IsOccupied(mStrips[mSlots - 1]);
}
