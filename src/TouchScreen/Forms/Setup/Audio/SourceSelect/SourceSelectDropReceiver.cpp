/*
 * Carries out drags between the slots and from the strips to the slots. A slot creates the
 * draggable, whose icon follows HoverEnter and HoverLeave; on release, the target's DropAction
 * places or swaps an entry, while the source's DropEvent clears its entry if there was no target.
 * Neither of them touches the slot's own key: they only call the selector manager, and the slot
 * takes its new key through ResetSourceChannel. Pixel sizes here are multiplied by the screen's
 * scaling factor and truncated.
 */
#include "TouchScreen/Forms/Setup/Audio/SourceSelect/SourceSelectDropReceiver.h"

#include "QVTCommon/TouchScreen/UIManagers/SourceSelectorClient.h"
#include "QVTCommon/TouchScreen/UIManagers/SourceSelectorManager.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Forms/Setup/Audio/SourceSelect/SourceChannelWidget.h"
#include "TouchScreen/Forms/Setup/Audio/SourceSelect/SourceSelectChannelStripDragSource.h"
#include "TouchScreen/Forms/Setup/Audio/SourceSelect/SourceSelectDropWidget.h"

namespace SourceSelectDropReceiverDetail
{
// The draggable's margin above and left of its tile, and its icon's side.
constexpr int MARGIN = 18;
// Larger than the margin, so the icon overlaps the tile's corner, by 17 before scaling.
constexpr int ICON_SIDE = 35;
constexpr int DRAG_THRESHOLD = 8;

double Factor()
{
    return cScreenScaling::GetScalingFactor();
}
} // namespace SourceSelectDropReceiverDetail

// ---- the dragged image

cSourceSelectDraggable::cSourceSelectDraggable(UBYTE entry, UBYTE selector, sChannelStripKey key, int width,
                                               int height, const cControlData &controlData, QWidget *parent)
    : cDraggableWidget(parent), cControlData(controlData),
      mTile(new cSourceChannelWidget(entry, selector, key, width, height, false, controlData, this)),
      mIcon(new cImageWidget(this))
{
    using namespace SourceSelectDropReceiverDetail;
    setObjectName(QStringLiteral("SourceSelectDraggable"));
    // At a factor of 1.5 the margin is 27, so a 100 by 40 tile gives a draggable of 127 by 67 with
    // the tile in its bottom right corner.
    const int margin = int(MARGIN * Factor());
    mTile->move(margin, margin);
    resize(width + margin, height + margin);
    mIcon->hide();
}

void cSourceSelectDraggable::ShowIcon(const QString &name)
{
    const int side = int(SourceSelectDropReceiverDetail::ICON_SIDE * SourceSelectDropReceiverDetail::Factor());
    mIcon->setGeometry(0, 0, side, side);
    mIcon->SetIcon(name, cImageWidget::FIXED_TO_IMAGE);
    mIcon->show();
    mIcon->raise();
    // Kept in step with the icon's visibility: wherever the icon is hidden, the name is cleared
    // too.
    mIconName = name;
}

void cSourceSelectDraggable::HoverEnter(cDropReceiver *receiver)
{
    // The icon foretells the drop: a tick when not swapping, none over the slot the drag came
    // from, since dropping there changes nothing, and the swap sign over another receiver. The
    // source is only compared by address, never dereferenced.
    if (!mSwapping)
        ShowIcon(QStringLiteral("TICK_LIST"));
    else if (receiver == mDragSource)
    {
        mIcon->hide();
        mIconName.clear();
    }
    else
        ShowIcon(QStringLiteral("SWAP"));
}

void cSourceSelectDraggable::HoverLeave()
{
    // Matches what DropEvent does with a null target, where the entry is cleared.
    if (mTrashIfNoTarget)
        ShowIcon(QStringLiteral("DELETE_LIST"));
    else
    {
        mIcon->hide();
        mIconName.clear();
    }
}

QRect cSourceSelectDraggable::ActiveGeometry() const
{
    // In the parent's coordinates: a draggable at (200, 100) with a margin of 18 reports its tile
    // at (218, 118).
    return QRect(mapToParent(mTile->pos()), mTile->size());
}

// ---- the slot

cSourceSelectDropReceiver::cSourceSelectDropReceiver(cSourceSelectDropWidget *panel, UBYTE entry, UBYTE selector,
                                                     sChannelStripKey key, int width, int height,
                                                     const cControlData &controlData, QWidget *parent)
    : cDragSource(parent), cControlData(controlData), mPanel(panel),
      mManager(panel != nullptr ? panel->GetManager() : nullptr), mEntry(entry), mSelector(selector), mKey(key),
      mTile(new cSourceChannelWidget(entry, selector, key, width, height, true, controlData, this)),
      mHighlight(new cColouredWidget(this, QColor(255, 0, 0, 130)))
{
    setAttribute(Qt::WA_AcceptTouchEvents);
    setFixedSize(width, height);
    mHighlight->setObjectName(QStringLiteral("SourceSelectDropHighlight"));
    mHighlight->SetCornerRadius(4, 4);
    mHighlight->SetRoundedCornerFlags(cColouredWidget::CORNER_TOP_LEFT | cColouredWidget::CORNER_TOP_RIGHT |
                                      cColouredWidget::CORNER_BOTTOM_LEFT | cColouredWidget::CORNER_BOTTOM_RIGHT);
    mHighlight->setGeometry(0, 0, width, height);
    // The highlight covers the whole slot, so without this it would take the mouse events meant
    // for the slot.
    mHighlight->setAttribute(Qt::WA_TransparentForMouseEvents);
    mHighlight->hide();
}

bool cSourceSelectDropReceiver::IsDraggable() const
{
    // An empty slot cannot be dragged but still takes drops.
    return mKey.mChannelStripType != NO_CHANNEL_STRIP;
}

int cSourceSelectDropReceiver::DragThreshold() const
{
    return int(SourceSelectDropReceiverDetail::DRAG_THRESHOLD * SourceSelectDropReceiverDetail::Factor());
}

QRect cSourceSelectDropReceiver::DraggableGeometry() const
{
    const int margin = int(SourceSelectDropReceiverDetail::MARGIN * SourceSelectDropReceiverDetail::Factor());
    QRect rect = mTile->geometry();
    // setTopLeft leaves the bottom right corner in place, so the rectangle grows: a 100 by 40 tile
    // becomes 118 by 58 at a factor of 1, the size the draggable gives itself.
    rect.setTopLeft(rect.topLeft() - QPoint(margin, margin));
    return rect;
}

cDraggableWidget *cSourceSelectDropReceiver::CreateDraggableWidget(QPoint) const
{
    auto *draggable = new cSourceSelectDraggable(mEntry, mSelector, mKey, mTile->width(), mTile->height(), *this,
                                                 parentWidget());
    draggable->setGeometry(DraggableGeometry());
    draggable->SetTrashIfNoTarget(true);
    draggable->SetSwapping(true);
    draggable->SetDragSource(this);
    return draggable;
}

void cSourceSelectDropReceiver::DropEvent(cDropReceiver *target)
{
    // With a target there is nothing to do here, as the receiver's DropAction has the work.
    if (target == nullptr && mKey.mChannelStripType != NO_CHANNEL_STRIP && mManager != nullptr)
        mManager->SetSourceChannelStripKey(mSelector, mEntry, UNUSED_CHANNEL_KEY, true);
}

void cSourceSelectDropReceiver::HoverEnter(cDragSource *source)
{
    // A strip the model would refuse gets no highlight. Other sources, such as another slot, fail
    // the cast and are highlighted without a check.
    if (auto *strip = qobject_cast<cSourceSelectChannelStripDragSource *>(source))
        if (mManager == nullptr || !mManager->CanSetSourceChannelStripKey(mSelector, strip->GetChannelStripKey()))
            return;
    mHighlight->show();
    mHighlight->raise();
}

void cSourceSelectDropReceiver::HoverLeave()
{
    mHighlight->hide();
}

void cSourceSelectDropReceiver::DropAction(cDragSource *source)
{
    if (mManager == nullptr || source == nullptr)
        return;
    if (auto *strip = qobject_cast<cSourceSelectChannelStripDragSource *>(source))
    {
        const sChannelStripKey key = strip->GetChannelStripKey();
        // A strip already shown in this slot is ignored. The model is asked again here, so the
        // drop does not rest on the answer given at hover.
        if (key != mKey && mManager->CanSetSourceChannelStripKey(mSelector, key))
            mManager->SetSourceChannelStripKey(mSelector, mEntry, key, true);
        return;
    }
    if (auto *slot = qobject_cast<cSourceSelectDropReceiver *>(source))
    {
        const sChannelStripKey key = slot->GetKey();
        // Equal keys leave nothing to swap, except for Off, which may stand in several entries. A
        // slot dropped on itself is ignored. Entry 3 dropped on entry 7 swaps 7 with 3.
        if ((key != mKey || key == cSourceSelectorClient::OFF_KEY) && slot->GetEntry() != mEntry)
            mManager->SwapSourceChannelStripKey(mSelector, mEntry, slot->GetEntry());
    }
}

void cSourceSelectDropReceiver::ResetSourceChannel(UBYTE selector, sChannelStripKey key, bool force)
{
    // The slot's copy is what the drag and drop checks read, so it is updated regardless of force,
    // which only concerns the tile.
    mKey = key;
    mSelector = selector;
    mTile->ResetSourceChannel(selector, key, force);
}
