// One input slot of one AMM on the AMM input assignment form. An input
// dropped on it goes into the slot; a block of inputs fills the slots from
// it on; its own strip dragged to another slot swaps the two (or moves into
// an empty one) and dragged onto nothing leaves the slot empty. Every
// change goes to the UI AMM manager; the slot shows the manager's key once
// its drop area refreshes. GUI thread, all of it.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/UIAutoMicMixerManager.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripDropReceiverBase.h"

class cColouredWidget;

class cAMMChannelStripDropReceiver : public cChannelStripDropReceiverBase
{
    Q_OBJECT
public:
    static const QColor HOVER_COLOUR;

    cAMMChannelStripDropReceiver(eAMMNumber amm, UBYTE slot, const sChannelStripKey &key, int width,
                                 QWidget *parent = nullptr);

    cDraggableWidget *CreateDraggableWidget(QPoint globalPoint) const override;
    void DropEvent(cDropReceiver *target) override;
    void RecreateStripWidget(const sChannelStripKey &key) override;
    void AssignStrip(const sChannelStripKey &key) override;
    void HoverEnter(cDragSource *source) override;
    void HoverEnterSecondary(cDragSource *source) override;
    void HoverLeave() override;
    void DropAction(cDragSource *source) override;
    // One assignment of both slots' keys, each to the other slot.
    virtual void SwapStrips(cAMMChannelStripDropReceiver *other);

    eAMMNumber GetAMM() const { return mAMM; }
    UBYTE GetSlot() const { return mSlot; }
    cColouredWidget *GetHoverHighlight() const { return mHighlight; }

private:
    static cUIAutoMicMixerManager *Manager();

    eAMMNumber mAMM;
    UBYTE mSlot;
    cColouredWidget *mHighlight = nullptr;
};
