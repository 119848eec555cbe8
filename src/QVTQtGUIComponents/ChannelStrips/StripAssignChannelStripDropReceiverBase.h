// A receiver for one strip of a layer on the strip assignment screens: it
// lights red while a strip hovers over it, and its own strip drags off as
// a swap, or into the bin when dropped on nothing. GUI thread, all of it.
#pragma once

#include "QVTQtGUIComponents/ChannelStrips/ChannelStripDropReceiverBase.h"

class cColouredWidget;

class cStripAssignChannelStripDropReceiverBase : public cChannelStripDropReceiverBase
{
    Q_OBJECT
public:
    cStripAssignChannelStripDropReceiverBase(UBYTE layer, UBYTE strip, const sChannelStripKey &key, int stripWidth,
                                             QWidget *parent = nullptr);

    cDraggableWidget *CreateDraggableWidget(QPoint globalPoint) const override;
    void HoverEnter(cDragSource *source) override;
    void HoverEnterSecondary(cDragSource *source) override { HoverEnter(source); }
    void HoverLeave() override;
    void InputOrMixConfigChanged(const sChannelStripKey &key) override { RecreateStripWidget(key); }

    UBYTE GetLayer() const { return mLayer; }
    UBYTE GetStrip() const { return mStrip; }
    cColouredWidget *GetHoverHighlight() const { return mHoverHighlight; }

protected:
    UBYTE mLayer;
    UBYTE mStrip;
    cColouredWidget *mHoverHighlight;
};
