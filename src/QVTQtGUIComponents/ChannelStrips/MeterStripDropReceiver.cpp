/*
 * Turns one slot of a meter row into both a drag source and a drop target. The framework callbacks
 * ask CanAcceptDrop before a slot lights up or takes a strip, and each change of overlay passes
 * through SetFixedSize, which places the overlay again. A drop between two slots is an exchange:
 * DropAction on the target first lets the dragged slot take the target's key through
 * ReciprocalDropAction, then takes the dragged key itself. mEmpty steers size, acceptance and
 * which signals go out.
 */
#include "QVTQtGUIComponents/ChannelStrips/MeterStripDropReceiver.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripDraggable.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QHBoxLayout>

namespace MeterStripDropReceiverDetail
{
constexpr int LAST_STRIP_TYPE = 18;
constexpr int EMPTY_MINIMUM_WIDTH = 10;
constexpr int EMPTY_MAXIMUM_WIDTH = 20;

// The product is cut to whole pixels: a scaling factor of 1.5 gives 40.5, so 40.
int StripWidth()
{
    return int(27 * cScreenScaling::GetScalingFactor());
}

sChannelStripKey EmptyKey()
{
    return UNUSED_CHANNEL_KEY;
}
} // namespace MeterStripDropReceiverDetail

cMeterStripDropReceiver::cMeterStripDropReceiver(const sChannelStripKey &key, QWidget *parent)
    : cChannelStripDragSource(key, MeterStripDropReceiverDetail::StripWidth(), parent), mEmpty(false),
      mEndStrip(false), mOverlayPosition(OVERLAY_CENTRE)
{
    Initialise();
}

cMeterStripDropReceiver::cMeterStripDropReceiver(QWidget *parent)
    : cChannelStripDragSource(MeterStripDropReceiverDetail::EmptyKey(), MeterStripDropReceiverDetail::StripWidth(),
                              parent),
      mEmpty(true), mEndStrip(true), mOverlayPosition(OVERLAY_LEFT)
{
    mStripWidget->hide();
    Initialise();
}

// The overlay must exist before SetFixedSize, which moves it. It gets its real size only after
// that call, so its first position is provisional; the methods that show it call SetFixedSize
// again beforehand.
void cMeterStripDropReceiver::Initialise()
{
    mOverlay = new cColouredWidget(this, QColor(0, 0, 0, 0));
    SetupLayout();
    SetFixedSize();
    mOverlay->hide();
    mOverlay->resize(mStripWidget->size());
    mOverlay->raise();
}

void cMeterStripDropReceiver::SetupLayout()
{
    // A widget that already has a layout does not take a second one, so the old one goes first.
    // Deleting a layout leaves the widgets it managed alive.
    delete layout();
    auto *row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    row->addWidget(mStripWidget);
    row->addStretch();
}

void cMeterStripDropReceiver::SetFixedSize()
{
    using namespace MeterStripDropReceiverDetail;
    // A hidden strip widget still reports its height, so an empty slot stays as tall as a filled
    // one.
    const int height = mStripWidget->height();
    if (mEmpty)
    {
        setMinimumSize(EMPTY_MINIMUM_WIDTH, height);
        setMaximumSize(mEndStrip ? QWIDGETSIZE_MAX : EMPTY_MAXIMUM_WIDTH, height);
    }
    else
        setFixedSize(mStripWidget->size());
    // The overlay may be wider than the slot, and x is then negative: an overlay of 27 in a slot
    // of 20 starts at -3 when centred and at -7 when aligned right.
    const int y = (this->height() - mOverlay->height()) / 2;
    int x = (width() - mOverlay->width()) / 2;
    if (mOverlayPosition == OVERLAY_LEFT)
        x = 0;
    else if (mOverlayPosition == OVERLAY_RIGHT)
        x = width() - mOverlay->width();
    mOverlay->move(x, y);
}

void cMeterStripDropReceiver::SetEndStrip(bool end, eOverlayPosition position)
{
    mEndStrip = end;
    mOverlayPosition = position;
    SetFixedSize();
}

void cMeterStripDropReceiver::ShowOverlay(const QColor &colour)
{
    mOverlay->SetColour(colour);
    mOverlay->show();
    mOverlay->raise();
}

bool cMeterStripDropReceiver::IsAdjacentInRow(const cMeterStripDropReceiver *other) const
{
    return other != nullptr && other->mRowIndex == mRowIndex && qAbs(other->mPositionIndex - mPositionIndex) == 1;
}

// A filled slot takes any source, as the strips swap. An empty one takes a strip of its own row
// even when the row is full, since a move adds nothing, but not from a direct neighbour: moving
// position 3 to an empty 4 would leave the order unchanged. Strips from elsewhere need room in the
// row.
bool cMeterStripDropReceiver::CanAcceptDrop(cDragSource *source)
{
    if (!mEmpty)
        return true;
    if (auto *strip = qobject_cast<cMeterStripDropReceiver *>(source); strip != nullptr && strip->mRowIndex == mRowIndex)
        return !IsAdjacentInRow(strip);
    return mRowHasRoom;
}

void cMeterStripDropReceiver::HoverEnter(cDragSource *source)
{
    if (!CanAcceptDrop(source))
        return;
    SetFixedSize();
    ShowOverlay(QColor(255, 0, 0, 130));
}

void cMeterStripDropReceiver::HoverLeave()
{
    SetFixedSize();
    mOverlay->hide();
}

void cMeterStripDropReceiver::HoverEnterReceiver(cDropReceiver *)
{
    SetFixedSize();
    mOverlay->hide();
}

void cMeterStripDropReceiver::HoverLeaveReceivers()
{
    SetFixedSize();
    ShowOverlay(QColor(255, 0, 0));
}

void cMeterStripDropReceiver::SetDisplayAsDropTarget(cDragSource *source, bool on)
{
    if (on == mShownAsDropTarget)
        return;
    if (!on)
    {
        mShownAsDropTarget = false;
        SetFixedSize();
        mOverlay->hide();
        return;
    }
    // A refused source leaves mShownAsDropTarget false, so a later call with another source is
    // tried afresh.
    if (qobject_cast<cChannelStripDragSource *>(source) == nullptr || !CanAcceptDrop(source))
        return;
    mShownAsDropTarget = true;
    SetFixedSize();
    ShowOverlay(QColor(0, 0, 255));
}

void cMeterStripDropReceiver::TakeKey(const sChannelStripKey &key)
{
    RecreateStripWidget(key);
    mStripWidget->move(0, 0);
    mOverlay->raise();
}

void cMeterStripDropReceiver::DropAction(cDragSource *source)
{
    using namespace MeterStripDropReceiverDetail;
    auto *strip = qobject_cast<cChannelStripDragSource *>(source);
    if (strip == nullptr || !CanAcceptDrop(source))
        return;
    // Copied before ReciprocalDropAction runs, because that call changes the key of the dragged
    // slot.
    const sChannelStripKey key = strip->GetChannelStripKey();
    if (int(key.mChannelStripType) > LAST_STRIP_TYPE)
        ERR_TRACE("Invalid channel strip type (NewChannelStripKey.mChannelStripType) in DropAction");
    if (auto *meterStrip = qobject_cast<cMeterStripDropReceiver *>(source))
    {
        if (mEmpty && IsAdjacentInRow(meterStrip))
            return;
        // Must come before TakeKey: the dragged slot reads this slot's old key and mEmpty to tell
        // a swap from a move.
        meterStrip->ReciprocalDropAction(this);
    }
    if (!mEmpty && key == mChannelStripKey)
        return;
    TakeKey(key);
    if (mEmpty)
    {
        // Cleared before the signals go out, so directly connected slots already see a filled
        // slot.
        mEmpty = false;
        SetupLayout();
        SetFixedSize();
        emit EmptyFilled();
    }
    emit StateChanged();
}

void cMeterStripDropReceiver::ReciprocalDropAction(cMeterStripDropReceiver *target)
{
    using namespace MeterStripDropReceiverDetail;
    if (target == nullptr || !CanAcceptDrop(target))
        return;
    if (!target->mEmpty)
    {
        if (target->GetChannelStripKey() == mChannelStripKey && !mEmpty)
            return;
        const bool wasEmpty = mEmpty;
        TakeKey(target->GetChannelStripKey());
        if (wasEmpty)
        {
            mEmpty = false;
            SetFixedSize();
            emit EmptyFilled();
        }
        emit StateChanged();
        return;
    }
    // The target was empty, so this is a move: nothing comes back, and the slot reports itself
    // removed before the target emits EmptyFilled.
    mChannelStripKey = EmptyKey();
    emit StripRemoved();
}

void cMeterStripDropReceiver::DropEvent(cDropReceiver *receiver)
{
    if (receiver != nullptr)
        return;
    // Emitted while the old key is still held, so a directly connected slot can read which strip
    // went. A drop on a receiver never gets this far.
    emit StripRemoved();
    if (mChannelStripKey.mChannelStripType != eChannelStripType(0) || mChannelStripKey.mChannelStripNumber != 0)
        TakeKey(MeterStripDropReceiverDetail::EmptyKey());
}

cDraggableWidget *cMeterStripDropReceiver::CreateDraggableWidget(QPoint) const
{
    return CreateSwappingDraggable(this);
}
