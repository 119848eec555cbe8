/*
 * Moves one placeholder widget between its manager and the rows while strips are dragged.
 * Targeting a row either lays the slot over existing strips or inserts it as a strip, and the mode
 * chosen then decides how the slot is withdrawn, how dropped strips are put in and which colour is
 * painted. Stopping, dropping and blanking end the same way, with the slot hidden under the
 * manager and the target fields cleared, so that it can be targeted again.
 */
#include "QVTQtGUIComponents/ChannelStrips/StripLayoutTargetSlot.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/ChannelStrips/StripLayoutManager.h"
#include "QVTQtGUIComponents/ChannelStrips/StripLayoutRow.h"

#include <QPainter>
#include <algorithm>

namespace StripLayoutTargetSlotDetail
{
const QColor LEAVING_OR_REPLACING(255, 50, 50, 150);
const QColor INSERTING(50, 255, 50, 150);
} // namespace StripLayoutTargetSlotDetail

const sChannelStripWidgetStyle &cStripLayoutTargetSlot::SlotStyle()
{
    static const sChannelStripWidgetStyle style = [] {
        sChannelStripWidgetStyle made;
        made.mDrawFrame = true;
        made.mShowTypePrefix = false;
        made.mTwoLineLabel = true;
        made.mNameOrientation = 2;
        return made;
    }();
    return style;
}

cStripLayoutTargetSlot::cStripLayoutTargetSlot(cStripLayoutManager *manager)
    : cChannelStripWidget(UNUSED_CHANNEL_KEY, SlotStyle(), manager, false, false),
      mManager(manager)
{
    setObjectName(QStringLiteral("StripLayoutTargetSlot"));
    hide();
}

void cStripLayoutTargetSlot::ResetTarget()
{
    mTargetRow = nullptr;
    mTargetIndex = NO_INDEX;
    mMode = MODE_NONE;
    mSelectionSize = 0;
}

void cStripLayoutTargetSlot::ReturnToManager()
{
    hide();
    setParent(mManager);
    // An explicitly hidden child stays hidden when its parent is shown, so the manager can appear
    // without the slot.
    hide();
}

void cStripLayoutTargetSlot::SetTargetDestination(eDragObjectDirection destination)
{
    mDestination = destination;
    update();
}

void cStripLayoutTargetSlot::Target(cStripLayoutRow *row, UBYTE index, eDragObjectDirection direction, UBYTE count)
{
    // A repeat of the current row and index is ignored, even when its direction or count differs.
    if (row == nullptr || (row == mTargetRow && index == mTargetIndex))
        return;
    // Takes the slot out of its old row first, so that the strip count read below does not include
    // it.
    StopTargeting();
    mTargetRow = row;
    mTargetIndex = index;
    mDirection = direction;
    mSelectionSize = count;
    mDestination = DRAG_OBJECT_INTERNAL;
    const int strips = row->StripCount();
    const int slotCount = row->GetSlots();
    const bool known = direction == DRAG_OBJECT_INTERNAL || direction == DRAG_OBJECT_EXTERNAL;
    // A drop replaces when it comes from outside onto a fixed row, or when the row is full; an
    // index past the last strip inserts.
    const bool replaces = index < strips && known &&
                          ((direction == DRAG_OBJECT_EXTERNAL && row->HasFixedSlots()) ||
                           (strips >= slotCount && row->LastSlotIsOccupied()));
    if (replaces)
    {
        // Index 2 with count 3 in a row of 4 strips and 8 slots gives min(4, 7, 3) = 3, so strips
        // 2 and 3 are covered. A count of 0 covers one strip.
        const int last = std::min({int(index) + std::max(int(count), 1) - 1, slotCount - 1, strips - 1});
        const cChannelStripWidget *from = row->GetStripAtIndex(index);
        const cChannelStripWidget *to = row->GetStripAtIndex(UBYTE(last));
        setParent(row);
        setGeometry(QRect(from->pos(), to->geometry().bottomRight()));
        mMode = MODE_REPLACE;
    }
    else
    {
        const bool wasEmpty = mManager->AllRowsEmpty();
        row->InsertStrip(index, this);
        if (!row->HasFixedSlots() && wasEmpty)
            mManager->update();
        mMode = MODE_INSERT;
    }
    mManager->ValidateTargetPosition(row, index, count);
    show();
    raise();
    repaint();
}

void cStripLayoutTargetSlot::StopTargeting()
{
    if (!IsTargeting())
        return;
    hide();
    // In replace mode the slot merely lies over the row and was never one of its strips.
    if (mMode == MODE_INSERT)
        mTargetRow->TakeOut(this);
    // Read now, because ResetTarget clears the row pointer.
    const bool fixed = mTargetRow->HasFixedSlots();
    ReturnToManager();
    ResetTarget();
    if (!fixed && mManager->AllRowsEmpty())
        mManager->update();
}

void cStripLayoutTargetSlot::ReplaceTargetWithBlank()
{
    if (!IsTargeting())
        return;
    const int at = mTargetRow->IndexOf(this);
    // The slot has an index only while it stands in the row; the blank then takes its place and
    // the slot itself lives on.
    if (at >= 0)
        mTargetRow->ExchangeStrip(UBYTE(at), mManager->MakeBlankStrip(true, false));
    ReturnToManager();
    ResetTarget();
}

void cStripLayoutTargetSlot::AddStripsAtTarget(const QList<sChannelStripKey> &keys)
{
    if (!IsTargeting())
    {
        DIAGNOSTIC_TRACE("Drop target has become invalid");
        return;
    }
    QList<cChannelStripWidget *> strips;
    for (const sChannelStripKey &key : keys)
        strips.append(mManager->MakeKeyStrip(key, true));
    AddStripsAtTarget(strips);
}

void cStripLayoutTargetSlot::AddStripsAtTarget(const QList<cChannelStripWidget *> &strips)
{
    if (!IsTargeting())
    {
        DIAGNOSTIC_TRACE("Drop target has become invalid");
        // The list's strips belong to this call, so without a target they are deleted here.
        qDeleteAll(strips);
        return;
    }
    hide();
    cStripLayoutRow *row = mTargetRow;
    int at = mTargetIndex;
    if (mMode == MODE_INSERT)
    {
        const int own = row->IndexOf(this);
        if (own >= 0)
        {
            at = own;
            // The slot leaves before the strips enter, so that the first one takes over its index.
            row->TakeStripAt(UBYTE(own), false);
        }
        for (int k = 0; k < strips.size(); ++k)
            row->InsertStrip(UBYTE(std::min(at + k, 255)), strips[k]);
    }
    else
    {
        // Each strip pushed out is deleted; the new ones take consecutive indices, capped to fit a
        // UBYTE.
        for (int k = 0; k < strips.size(); ++k)
            delete row->ExchangeStrip(UBYTE(std::min(at + k, 255)), strips[k]);
    }
    ReturnToManager();
    ResetTarget();
}

QColor cStripLayoutTargetSlot::FillColour() const
{
    using namespace StripLayoutTargetSlotDetail;
    const bool over = mDestination == DRAG_OBJECT_INTERNAL;
    // Tested before the mode, so a strip dragged out of the layout shows red in either mode.
    if (mDirection == DRAG_OBJECT_INTERNAL && mDestination == DRAG_OBJECT_EXTERNAL)
        return LEAVING_OR_REPLACING;
    if (mMode == MODE_INSERT)
        return over ? INSERTING : QColor(Qt::transparent);
    if (mMode == MODE_REPLACE && over)
        return LEAVING_OR_REPLACING;
    return QColor(Qt::transparent);
}

void cStripLayoutTargetSlot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(FillColour());
    // The half-pixel shift centres the one-pixel pen on the edge pixels: at width 100 the sides
    // run at 0.5 and 99.5.
    painter.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
}
