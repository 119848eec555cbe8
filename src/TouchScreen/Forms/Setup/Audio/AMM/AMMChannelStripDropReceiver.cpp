/*
 * Turns drops on an AMM slot into assignment requests to the UI AMM manager, which is looked up
 * anew for each request. A single input is drawn at once and then reported; a swap or a block is
 * only reported, and the strips follow when the drop area refreshes from the manager. A
 * translucent highlight above the strip marks the slot as a target and has to be raised again
 * whenever the strip is replaced.
 */
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMChannelStripDropReceiver.h"

#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelBlockDragSource.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMChannelStripDraggable.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMChannelStripWidget.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMDropWidget.h"

const QColor cAMMChannelStripDropReceiver::HOVER_COLOUR(255, 0, 0, 130);

cAMMChannelStripDropReceiver::cAMMChannelStripDropReceiver(eAMMNumber amm, UBYTE slot, const sChannelStripKey &key,
                                                           int width, QWidget *parent)
    : cChannelStripDropReceiverBase(key, width, parent), mAMM(amm), mSlot(slot)
{
    // Runs while mHighlight is still null, which is why RecreateStripWidget tests it; the
    // highlight in turn needs the strip's size.
    RecreateStripWidget(key);
    const double factor = cScreenScaling::GetScalingFactor();
    mHighlight = new cColouredWidget(this, HOVER_COLOUR);
    mHighlight->SetRoundedCornerFlags(cColouredWidget::CORNER_TOP_LEFT | cColouredWidget::CORNER_TOP_RIGHT |
                                      cColouredWidget::CORNER_BOTTOM_LEFT | cColouredWidget::CORNER_BOTTOM_RIGHT);
    mHighlight->SetCornerRadius(int(5 * factor), int(5 * factor));
    // The offset of 4 matches where Replace puts the strip, so the highlight covers it exactly.
    mHighlight->setGeometry(QRect(QPoint(int(4 * factor), 0), mStripWidget->size()));
    mHighlight->setAttribute(Qt::WA_TransparentForMouseEvents);
    mHighlight->hide();
    mHighlight->raise();
}

cUIAutoMicMixerManager *cAMMChannelStripDropReceiver::Manager()
{
    return cUIManagerHolder::Instance()->GetHeld<cUIAutoMicMixerManager>(
        cUIManagerHolder::HELD_UI_AUTO_MIC_MIXER_MANAGER);
}

void cAMMChannelStripDropReceiver::RecreateStripWidget(const sChannelStripKey &key)
{
    cAMMChannelStripWidget::Replace(this, mStripWidget, key);
    mChannelStripKey = key;
    if (mHighlight != nullptr)
        mHighlight->raise();
}

// Draws the key first, so the slot changes even when no manager is held.
void cAMMChannelStripDropReceiver::AssignStrip(const sChannelStripKey &key)
{
    RecreateStripWidget(key);
    if (cUIAutoMicMixerManager *manager = Manager())
        manager->SetAMMInput(mAMM, mSlot, key);
}

void cAMMChannelStripDropReceiver::HoverEnter(cDragSource *)
{
    mHighlight->SetColour(HOVER_COLOUR);
    mHighlight->show();
    mHighlight->raise();
}

// The drop area passes a null source here when it marks a block's slots; HoverEnter never looks at
// it.
void cAMMChannelStripDropReceiver::HoverEnterSecondary(cDragSource *source)
{
    HoverEnter(source);
}

void cAMMChannelStripDropReceiver::HoverLeave()
{
    mHighlight->hide();
}

cDraggableWidget *cAMMChannelStripDropReceiver::CreateDraggableWidget(QPoint) const
{
    auto *draggable = new cAMMChannelStripDraggable(mChannelStripKey, mStripWidget->GetStyle(), parentWidget());
    draggable->setGeometry(DraggableGeometry());
    draggable->SetTrashIfNoTarget(true);
    draggable->SetSwapping(true);
    draggable->SetDragSource(this);
    return draggable;
}

// Sorts the drop by the kind of source: another slot swaps, a single strip is assigned unless the
// key is already here, and a block goes to the parent area, which knows the neighbouring slots.
void cAMMChannelStripDropReceiver::DropAction(cDragSource *source)
{
    if (auto *slot = qobject_cast<cAMMChannelStripDropReceiver *>(source))
    {
        if (slot != this)
            SwapStrips(slot);
        return;
    }
    if (auto *strip = qobject_cast<cChannelStripDragSource *>(source))
    {
        if (strip->GetChannelStripKey() != mChannelStripKey)
            AssignStrip(strip->GetChannelStripKey());
        return;
    }
    auto *block = qobject_cast<cChannelBlockDragSource *>(source);
    if (auto *area = qobject_cast<cAMMDropWidget *>(parentWidget()); block != nullptr && area != nullptr)
        area->AssignFromBlockSource(this, block);
}

// Sends both halves in one call. If slot 3 of AMM_1 holds A and slot 5 holds B, dropping 5 on 3
// sends B for slot 3 and A for slot 5.
void cAMMChannelStripDropReceiver::SwapStrips(cAMMChannelStripDropReceiver *other)
{
    cUIAutoMicMixerManager *manager = Manager();
    if (other == nullptr || manager == nullptr)
        return;
    manager->PerformInputToAMMAssignTasks({{mAMM, mSlot, other->GetChannelStripKey()},
                                           {other->GetAMM(), other->GetSlot(), mChannelStripKey}});
}

// Concerns the slot the strip was dragged from. With a target, that target's DropAction does the
// work; without one, the slot is emptied unless it already was.
void cAMMChannelStripDropReceiver::DropEvent(cDropReceiver *target)
{
    if (target == nullptr && mChannelStripKey.mChannelStripType != eChannelStripType(0))
        AssignStrip(UNUSED_CHANNEL_KEY);
}
