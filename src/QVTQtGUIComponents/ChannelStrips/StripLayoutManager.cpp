/*
 * Keeps the strip rows in a list stacked in a vertical layout, and passes strips, row changes and
 * drags on to them. The same rows form a chain through their next pointers; strips overflow along
 * the chain and new rows report back through AppendRow, so list and chain must keep the same
 * order. Strips handed in belong to the layout, and a refused one is deleted. A drag goes from
 * pick-up or enter through moves to a drop, with the single placeholder mTargetSlot holding target
 * and destination in between. DeleteLastRow, Clear and DeleteRow put in a new row when none is
 * left.
 */
#include "QVTQtGUIComponents/ChannelStrips/StripLayoutManager.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "QVTQtGUIComponents/ChannelStrips/StripLayoutRow.h"
#include "QVTQtGUIComponents/ChannelStrips/StripLayoutTargetSlot.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QCursor>
#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace StripLayoutManagerDetail
{
// The widget library's family in white at 13 points.
constexpr int HINT_FONT_STYLE = 28;
constexpr double ROW_SPACING_SHARE = 0.02;
constexpr int MINIMUM_ROW_SPACING = 2;
constexpr int MAXIMUM_ROW_SPACING = 10;
} // namespace StripLayoutManagerDetail

cStripLayoutManager::cStripLayoutManager(bool fixedSlots, UBYTE stripsPerRow, UBYTE maxRows, bool showMeterLabels,
                                         bool acceptBlankStrips, bool editable, bool keepDropTarget,
                                         QWidget *parent)
    : cStripDragProducer(editable, parent), mFixedSlots(fixedSlots), mStripsPerRow(stripsPerRow == 0 ? 1 : stripsPerRow),
      mMaxRows(maxRows), mLimitRows(maxRows != 0), mShowMeterLabels(showMeterLabels),
      mAcceptBlankStrips(acceptBlankStrips), mKeepDropTarget(keepDropTarget), mLayout(new QVBoxLayout(this))
{
    using namespace StripLayoutManagerDetail;
    mLayout->setContentsMargins(0, 0, 0, 0);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    if (cProjectFontManager::Exists())
        mHintFont = cProjectFontManager::Instance()->Style(HINT_FONT_STYLE);
    // The placeholder has to exist before rows are filled or deleted: ForgetAndDeleteRow and the
    // rows' overflow rule both ask for it.
    mTargetSlot = new cStripLayoutTargetSlot(this);
    AppendRow(NewRow());
}

cStripLayoutManager::~cStripLayoutManager()
{
    // The placeholder may stand in a row; it goes with the rows either way.
    mRows.clear();
}

cStripLayoutRow *cStripLayoutManager::NewRow()
{
    return new cStripLayoutRow(mFixedSlots, mStripsPerRow, mShowMeterLabels, this);
}

void cStripLayoutManager::EmitRowLimit()
{
    // Without a limit this reports false, whatever the row count.
    emit AtMaxNumberOfRows(mLimitRows && mRows.size() == mMaxRows);
}

void cStripLayoutManager::AppendRow(cStripLayoutRow *row)
{
    mLayout->addWidget(row, 1);
    mRows.append(row);
    row->show();
    EmitRowLimit();
}

void cStripLayoutManager::ForgetAndDeleteRow(cStripLayoutRow *row)
{
    // The placeholder may be a child of this row, so deleting the row first would destroy it and
    // leave mTargetSlot dangling. The next pointer of the row before is not touched here:
    // DeleteRow relinks it, and cStripLayoutRow::DeleteLastRow clears it.
    if (mTargetSlot->GetTargetRow() == row)
        mTargetSlot->StopTargeting();
    mRows.removeOne(row);
    mLayout->removeWidget(row);
    delete row;
}

cChannelStripWidget *cStripLayoutManager::MakeBlankStrip(bool framed, bool parented)
{
    sChannelStripWidgetStyle style;
    style.mDrawFrame = framed;
    style.mTwoLineLabel = true;
    // Without a parent the strip belongs to the caller until a row installs it;
    // cStripLayoutRow::TakeStripAt asks for it that way.
    return new cChannelStripWidget(UNUSED_CHANNEL_KEY, style, parented ? this : nullptr, false,
                                   false);
}

cChannelStripWidget *cStripLayoutManager::MakeKeyStrip(const sChannelStripKey &key, bool framed)
{
    sChannelStripWidgetStyle style;
    style.mDrawFrame = framed;
    style.mTwoLineLabel = true;
    style.mNameOrientation = 2;
    return new cChannelStripWidget(key, style, this, false, false);
}

bool cStripLayoutManager::Accepts(const cChannelStripWidget *strip) const
{
    return mAcceptBlankStrips || cStripLayoutRow::IsOccupied(strip);
}

bool cStripLayoutManager::AllRowsEmpty() const
{
    for (const cStripLayoutRow *row : mRows)
        if (!row->IsEmpty())
            return false;
    return true;
}

bool cStripLayoutManager::IsEmpty() const
{
    // A fixed-slot layout never counts as empty, since blanks fill its rows.
    return !mFixedSlots && AllRowsEmpty();
}

bool cStripLayoutManager::ShowsHint() const
{
    return mEditable && !mFixedSlots && AllRowsEmpty();
}

const QList<cChannelStripWidget *> &cStripLayoutManager::StripsOfRow(int row) const
{
    // The list is static because the function returns a reference, which must outlive the call for
    // a row number out of range too.
    static const QList<cChannelStripWidget *> none;
    return row >= 0 && row < mRows.size() ? mRows[row]->GetStrips() : none;
}

QList<QList<sChannelStripKey>> cStripLayoutManager::GetAllRepresentedChannels() const
{
    QList<QList<sChannelStripKey>> rows;
    for (const cStripLayoutRow *row : mRows)
    {
        QList<sChannelStripKey> keys;
        // The placeholder is left out, so during a drag the keys after it sit one place lower than
        // their strips in the row. An empty row still adds an empty list, which keeps list numbers
        // equal to row numbers.
        for (const cChannelStripWidget *strip : row->GetStrips())
            if (strip != mTargetSlot)
                keys.append(strip->GetChannelStripKey());
        rows.append(keys);
    }
    return rows;
}

void cStripLayoutManager::AddStrip(cChannelStripWidget *strip)
{
    if (strip == nullptr)
        return;
    if (!Accepts(strip))
    {
        delete strip;
        return;
    }
    // Must be read before the insertion, after which the rows are no longer empty. The repaint
    // then takes the hint away.
    const bool wasEmpty = !mFixedSlots && AllRowsEmpty();
    cStripLayoutRow *row = mRows.first()->GetNextAvailableRow();
    // Goes in right after the last occupied strip. With strips in slots 0 to 2 of a fixed row of 8
    // the index is 3; the row briefly holds 9 and drops the blank at its end. An all-blank row
    // gives -1 + 1 = 0.
    row->InsertStrip(UBYTE(row->GetIndexOfLastNonBlank() + 1), strip);
    if (wasEmpty)
        update();
}

void cStripLayoutManager::InsertStrip(cChannelStripWidget *strip, UBYTE row, UBYTE position)
{
    if (strip == nullptr)
        return;
    if (!Accepts(strip))
    {
        delete strip;
        return;
    }
    cStripLayoutRow *target = RowForStrip(strip, row, "insert a strip into");
    if (target == nullptr)
        return;
    const bool wasEmpty = !mFixedSlots && AllRowsEmpty();
    // A position past the row's strips is no error: InstallStrip clamps it to the end.
    target->InsertStrip(position, strip);
    if (wasEmpty)
        update();
}

cStripLayoutRow *cStripLayoutManager::RowForStrip(cChannelStripWidget *strip, UBYTE row, const char *what)
{
    if (row < mRows.size())
        return mRows[row];
    // The strip was handed over: it goes rather than lie about unseen.
    ERR_TRACE("cStripLayoutManager: no row %d to %s (%d rows)", int(row), what, int(mRows.size()));
    delete strip;
    return nullptr;
}

void cStripLayoutManager::InsertStrip(const sChannelStripKey &key, UBYTE row, UBYTE position)
{
    InsertStrip(MakeKeyStrip(key, mEditable), row, position);
}

void cStripLayoutManager::ReplaceStrip(cChannelStripWidget *strip, UBYTE row, UBYTE position)
{
    if (strip == nullptr)
        return;
    cStripLayoutRow *target = RowForStrip(strip, row, "replace a strip in");
    if (target == nullptr)
        return;
    // Looks in this row only, while ExchangeStrip counts on into later rows. A position past this
    // row's strips therefore gives null here and counts as different.
    const cChannelStripWidget *current = target->GetStripAtIndex(position);
    const bool differs = current == nullptr || !(current->GetChannelStripKey() == strip->GetChannelStripKey());
    // ExchangeStrip returns the old strip, or null after deleting the new one when the position
    // lies past the chain's end; deleting null does nothing.
    if (differs && Accepts(strip))
        delete target->ExchangeStrip(position, strip);
    else
        delete strip;
}

void cStripLayoutManager::ReplaceStrip(const sChannelStripKey &key, UBYTE row, UBYTE position)
{
    // Checked before MakeKeyStrip so that an unchanged key costs no new widget. A row number out
    // of range falls through to RowForStrip, which traces it.
    if (row < mRows.size())
        if (const cChannelStripWidget *current = mRows[row]->GetStripAtIndex(position))
            if (current->GetChannelStripKey() == key)
                return;
    ReplaceStrip(MakeKeyStrip(key, mEditable), row, position);
}

void cStripLayoutManager::AddNextRow()
{
    if (mLimitRows && mRows.size() >= mMaxRows)
    {
        DIAGNOSTIC_TRACE("Can't add rows past maximum");
        return;
    }
    // The first row walks to the end of the chain, links the new row there and calls back into
    // AppendRow, which updates the list and the limit signal.
    mRows.first()->AddNextRow();
}

void cStripLayoutManager::DeleteLastRow()
{
    // True means the first row was also the last and is now deleted, so the list is empty.
    // AppendRow sends the limit signal itself; the other branch has to send it here.
    if (mRows.first()->DeleteLastRow())
        AppendRow(NewRow());
    else
        EmitRowLimit();
}

void cStripLayoutManager::Clear()
{
    mTargetSlot->StopTargeting();
    // Each pass deletes the row at the end of the chain. With three rows the calls return false,
    // false, true, and the true marks the first row itself as gone.
    while (!mRows.isEmpty() && !mRows.first()->DeleteLastRow())
    {
    }
    AppendRow(NewRow());
}

void cStripLayoutManager::AddRow(cStripLayoutRow *row)
{
    if (row == nullptr)
        return;
    // A last row that already has a next pointer was linked by the caller and is left as it is.
    if (!mRows.isEmpty() && mRows.last()->GetNext() == nullptr)
        mRows.last()->SetNext(row);
    AppendRow(row);
}

void cStripLayoutManager::DeleteRow(cStripLayoutRow *row)
{
    const int at = mRows.indexOf(row);
    if (at < 0)
        return;
    // The chain must bypass the row while its next pointer can still be read, that is, before the
    // deletion.
    if (at > 0)
        mRows[at - 1]->SetNext(row->GetNext());
    ForgetAndDeleteRow(row);
    if (mRows.isEmpty())
        AppendRow(NewRow());
    else
        EmitRowLimit();
}

void cStripLayoutManager::ValidateNumberOfRows()
{
    // Repeats the signal for listeners connected after the constructor, which sent it when it
    // added the first row.
    EmitRowLimit();
}

void cStripLayoutManager::UpdateLabel()
{
    if (ShowsHint())
        update();
}

void cStripLayoutManager::SetFontStyle(const sFontStyle &style)
{
    mHintFont = style;
    UpdateLabel();
}

void cStripLayoutManager::paintEvent(QPaintEvent *)
{
    if (!ShowsHint())
        return;
    QPainter painter(this);
    if (mHintFont.mFont != nullptr)
        painter.setFont(mHintFont.mFont->mFont);
    painter.setPen(mHintFont.mColour != nullptr ? *mHintFont.mColour : QColor(Qt::white));
    painter.drawText(rect(), Qt::AlignCenter, tr("Drag-and-Drop Channel Strips to start"));
}

void cStripLayoutManager::resizeEvent(QResizeEvent *event)
{
    using namespace StripLayoutManagerDetail;
    cStripDragProducer::resizeEvent(event);
    const double s = cScreenScaling::GetScalingFactor();
    const int spacing = int(ROW_SPACING_SHARE * height());
    // Two percent of the height within scaled bounds. At a scaling factor of 1, a height of 320
    // gives 6, 60 gives 1 and is raised to 2, and 800 gives 16 and is cut to 10.
    mLayout->setSpacing(qBound(int(MINIMUM_ROW_SPACING * s), spacing, int(MAXIMUM_ROW_SPACING * s)));
}

// ------------------------------------------------------------ drag and drop

void cStripLayoutManager::ValidateTargetPosition(cStripLayoutRow *row, UBYTE index, UBYTE count)
{
    const int at = mRows.indexOf(row);
    if (count >= 2 && at >= 0)
    {
        // The last strip lands count + index - 1 slots from the row's start. With 8 per row, 4
        // strips from index 6 reach slot 9, so 9 / 8 + 1 = 2 rows are needed. The constructor
        // keeps the divisor at 1 or more.
        const int needed = (count + index - 1) / mStripsPerRow + 1;
        if (needed >= 2)
        {
            // Both reports can be true at once. For a need of 2 rows out of 3, row 1 wraps without
            // cropping, and row 2, the last, crops without wrapping; a need of 3 from row 1 does
            // both.
            emit ReportDropWillWrap(at != mRows.size() - 1);
            emit ReportDropWillCrop(mRows.size() - at < needed);
            return;
        }
    }
    emit ReportDropWillWrap(false);
    emit ReportDropWillCrop(false);
}

void cStripLayoutManager::InternalObjectPickedUp(cChannelStripWidget *strip)
{
    // A placed strip is a child of its row, which gives the row directly. Otherwise the search
    // starts at the first row, and TakeOut follows the chain from there.
    auto *row = strip != nullptr ? qobject_cast<cStripLayoutRow *>(strip->parentWidget()) : nullptr;
    if (row == nullptr || !mRows.contains(row))
        row = mRows.first();
    if (strip == nullptr || !row->TakeOut(strip))
    {
        DIAGNOSTIC_TRACE("Trying to RemoveStrip() where Strip does not exist");
        return;
    }
    // The picked-up strip is gone from here on, and the caller's pointer with it; the placeholder
    // stands for it until the drop.
    delete strip;
    mTargetSlot->SetTargetDestination(DRAG_OBJECT_INTERNAL);
    mTargetSlot->Target(row, row->GetIndexAtCoordinates(row->mapFromGlobal(QCursor::pos())), DRAG_OBJECT_INTERNAL,
                        1);
}

void cStripLayoutManager::DragEnter(QObject *row, QPoint point, eDragObjectDirection direction, UBYTE count)
{
    if ((mTargetSlot->IsTargeting() && !mKeepDropTarget) || mTargetSlot->GetDirection() == DRAG_OBJECT_INTERNAL)
        mTargetSlot->SetTargetDestination(DRAG_OBJECT_INTERNAL);
    DragMove(row, point, direction, count);
}

void cStripLayoutManager::DragMove(QObject *row, QPoint point, eDragObjectDirection direction, UBYTE count)
{
    auto *target = qobject_cast<cStripLayoutRow *>(row);
    // Rows of another manager, and objects that are no rows, are ignored.
    if (target == nullptr || !mRows.contains(target))
        return;
    mTargetSlot->Target(target, target->GetIndexAtCoordinates(point), direction, count);
}

void cStripLayoutManager::DragLeave(QObject *)
{
    // DropEventReceived reads this destination: once it is external, a drop adds nothing unless
    // mKeepDropTarget is set.
    if ((mTargetSlot->IsTargeting() && !mKeepDropTarget) || mTargetSlot->GetDirection() == DRAG_OBJECT_INTERNAL)
        mTargetSlot->SetTargetDestination(DRAG_OBJECT_EXTERNAL);
}

void cStripLayoutManager::SetDragDestination(eDragObjectDirection destination)
{
    if (mTargetSlot->IsTargeting() && !mKeepDropTarget)
        mTargetSlot->SetTargetDestination(destination);
}

void cStripLayoutManager::DropEventReceived(const QList<sChannelStripKey> &keys)
{
    if (mTargetSlot->IsTargeting())
    {
        if (!mKeepDropTarget && mTargetSlot->GetDestination() != DRAG_OBJECT_INTERNAL)
        {
            mTargetSlot->StopTargeting();
        }
        else
        {
            mTargetSlot->AddStripsAtTarget(keys);
            emit DropOperationChangedInternalState();
        }
    }
    // Sent even when nothing was targeted, so that no wrap or crop warning outlives the drag.
    emit ReportDropWillWrap(false);
    emit ReportDropWillCrop(false);
    RefillFixedSlots();
}

void cStripLayoutManager::InternalObjectDroppedOutside()
{
    // The strip was deleted at pick-up, so dropping it outside removes it for good. A fixed slot
    // needs a blank in its place.
    if (mFixedSlots)
        mTargetSlot->ReplaceTargetWithBlank();
    else
        mTargetSlot->StopTargeting();
    emit DropOperationChangedInternalState();
    RefillFixedSlots();
}

void cStripLayoutManager::RefillFixedSlots()
{
    // While the placeholder is targeting, the drag is still open and the rows stay as they are.
    if (!mFixedSlots || mTargetSlot->IsTargeting())
        return;
    // InstallStrip is enough, as the row is below its slot count and can't overflow. A row of 8
    // left with 6 strips gets blanks at 6 and 7.
    for (cStripLayoutRow *row : qAsConst(mRows))
        while (row->StripCount() < row->GetSlots())
            row->InstallStrip(UBYTE(row->StripCount()), MakeBlankStrip(mEditable));
}
