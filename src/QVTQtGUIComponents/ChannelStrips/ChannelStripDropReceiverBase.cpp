/*
 * Lets a strip be both a drag source and a drop target, and completes a swap by assigning the
 * other receiver's key here.
 */
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripDropReceiverBase.h"

#include "QVTQtGUIComponents/ChannelStrips/ChannelStripWidget.h"

cChannelStripDropReceiverBase::cChannelStripDropReceiverBase(const sChannelStripKey &key, int stripWidth,
                                                             QWidget *parent)
    : cChannelStripDragSource(key, stripWidth, parent)
{
    setProperty("Squishable", true);
    setProperty("DynamicWidget", true);
    mStripWidget->setProperty("Squishable", false);
}

void cChannelStripDropReceiverBase::ReciprocalDropAction(cChannelStripDropReceiverBase *other)
{
    // Equal keys need no assignment, since this place already holds that strip.
    if (other == nullptr || other->GetChannelStripKey() == mChannelStripKey)
        return;
    AssignStrip(other->GetChannelStripKey());
}
