/*
 * Works out where a block of strips lands in a chain of layers and hands its strips out. The space
 * check and the assignment both start at a position in this layer and pass whatever is left to
 * mNextLayer, which goes on from position 0. Receivers sit in a map sorted by position, and that
 * gives the check its walking order.
 */
#include "QVTQtGUIComponents/ChannelStrips/LayerWidgetBase.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelBlockDragSource.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripDropReceiverBase.h"

cLayerWidgetBase::cLayerWidgetBase(cLayerWidgetBase *nextLayer, QWidget *parent)
    : QWidget(parent), mNextLayer(nextLayer)
{
}

void cLayerWidgetBase::AddStrip(unsigned char position, cChannelStripDropReceiverBase *receiver)
{
    mReceivers.insert(position, receiver);
}

cChannelStripDropReceiverBase *cLayerWidgetBase::GetReceiver(unsigned char position)
{
    // Comparing with the size relies on positions running from 0 without gaps.
    if (position >= mReceivers.size())
        return nullptr;
    return mReceivers.value(position, nullptr);
}

void cLayerWidgetBase::RemoveStrips()
{
    const QMap<UBYTE, cChannelStripDropReceiverBase *> receivers = mReceivers;
    // Emptied before the deletions, so code that runs while a receiver is destroyed finds no
    // dangling pointers in the map.
    mReceivers.clear();
    for (cChannelStripDropReceiverBase *receiver : receivers)
        delete receiver;
}

int cLayerWidgetBase::IndexOf(cChannelStripDropReceiverBase *receiver) const
{
    for (auto it = mReceivers.cbegin(); it != mReceivers.cend(); ++it)
        if (it.value() == receiver)
            return it.key();
    // The same answer as for the first strip, so a check or drop with a null or foreign receiver
    // starts at position 0.
    return 0;
}

cLayerWidgetBase::eLayersHaveSpace cLayerWidgetBase::DoLayersHaveSpace(cChannelStripDropReceiverBase *receiver,
                                                                        int count) const
{
    return DoLayersHaveSpace(IndexOf(receiver), count);
}

cLayerWidgetBase::eLayersHaveSpace cLayerWidgetBase::DoLayersHaveSpace(int start, int count) const
{
    for (cChannelStripDropReceiverBase *receiver : mReceivers)
        receiver->HoverLeave();
    if (count <= 0)
        return LAYERS_HAVE_SPACE;
    int left = count;
    // The range is tested before the cast, which would turn 256 into 0. For a start without a
    // receiver the whole count goes to the next layer.
    if (start >= 0 && start <= 0xFF && mReceivers.contains(UBYTE(start)))
    {
        for (auto it = mReceivers.find(UBYTE(start)); it != mReceivers.cend(); ++it)
        {
            it.value()->HoverEnterSecondary(nullptr);
            // Tested before counting down, so a block that ends exactly on the last strip still
            // fits, and at least one strip is left whenever the next layer is asked.
            if (left == 1)
                return LAYERS_HAVE_SPACE;
            --left;
        }
    }
    if (mNextLayer == nullptr)
        return LAYERS_NO_SPACE;
    // With 8 strips per layer, 5 strips from position 6 fill two here and leave 3, which fit
    // below: LAYERS_WRAP. With 12 strips, 10 are left for 8 places, so a last layer below reports
    // LAYERS_NO_SPACE and this one LAYERS_WRAP_NO_SPACE.
    switch (mNextLayer->DoLayersHaveSpace(0, left))
    {
    case LAYERS_HAVE_SPACE:
    case LAYERS_WRAP: return LAYERS_WRAP;
    case LAYERS_WRAP_NO_SPACE:
    case LAYERS_NO_SPACE: return LAYERS_WRAP_NO_SPACE;
    }
    ERR_TRACE("Unhandled case");
    return LAYERS_NO_SPACE;
}

void cLayerWidgetBase::AssignFromBlockSource(cChannelStripDropReceiverBase *receiver, cChannelBlockDragSource *block)
{
    if (block == nullptr)
        return;
    AssignMultiple(receiver, block->GetDraggableMembers().values());
}

void cLayerWidgetBase::AssignMultiple(cChannelStripDropReceiverBase *receiver,
                                      QList<cChannelStripDragSource *> sources) const
{
    AssignMultiple(IndexOf(receiver), sources);
}

void cLayerWidgetBase::AssignMultiple(int start, QList<cChannelStripDragSource *> sources) const
{
    int position = start < 0 ? 0 : start;
    while (position < mReceivers.size() && !sources.isEmpty())
    {
        // The list is this call's own copy, so taking from it leaves the caller's list whole.
        cChannelStripDragSource *source = sources.takeFirst();
        if (cChannelStripDropReceiverBase *receiver = mReceivers.value(UBYTE(position), nullptr))
            receiver->DropAction(source);
        ++position;
    }
    // Sources still left after the last layer are not assigned.
    if (!sources.isEmpty() && mNextLayer != nullptr)
        mNextLayer->AssignMultiple(0, sources);
}
