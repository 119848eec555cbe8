// One layer of a bank of strip places on the strip assignment screens: its
// receivers by strip position, and the layer that a block of strips runs
// on into when it does not fit. A dragged block asks whether it fits from
// a receiver on; a dropped block is assigned from that receiver on, what is
// left over going into the following layers. The surface's strip page and
// the IP-controller strip page use the receivers; other drop widgets
// replace the space check and the positional assignment.
// GUI thread, all of it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QList>
#include <QMap>
#include <QWidget>

class cChannelBlockDragSource;
class cChannelStripDragSource;
class cChannelStripDropReceiverBase;

class cLayerWidgetBase : public QWidget
{
    Q_OBJECT
public:
    enum eLayersHaveSpace
    {
        LAYERS_HAVE_SPACE = 0,
        LAYERS_WRAP = 1,
        LAYERS_WRAP_NO_SPACE = 2,
        LAYERS_NO_SPACE = 3
    };

    // The following layer is not owned; null for the last layer.
    explicit cLayerWidgetBase(cLayerWidgetBase *nextLayer, QWidget *parent = nullptr);

    // Replaces any receiver at the position.
    virtual void AddStrip(unsigned char position, cChannelStripDropReceiverBase *receiver);
    // For a block of `count` strips dropped on the receiver.
    virtual eLayersHaveSpace DoLayersHaveSpace(cChannelStripDropReceiverBase *receiver, int count) const;
    // Clears the marks of earlier checks, marks the receivers the block
    // would fill (here and in the following layers) and says how it fits.
    virtual eLayersHaveSpace DoLayersHaveSpace(int start, int count) const;
    // Drops the sources one by one on the receivers from `start` on, then
    // on the following layers from their first strip.
    virtual void AssignMultiple(int start, QList<cChannelStripDragSource *> sources) const;

    // Null for a position outside the layer.
    cChannelStripDropReceiverBase *GetReceiver(unsigned char position);
    void RemoveStrips();
    // 0 for a receiver of another layer.
    int IndexOf(cChannelStripDropReceiverBase *receiver) const;
    // In the block's own order: channel order, FX returns after FX sends.
    void AssignFromBlockSource(cChannelStripDropReceiverBase *receiver, cChannelBlockDragSource *block);
    void AssignMultiple(cChannelStripDropReceiverBase *receiver, QList<cChannelStripDragSource *> sources) const;

    cLayerWidgetBase *GetNextLayer() const { return mNextLayer; }
    int GetNumberOfStrips() const { return mReceivers.size(); }
    const QMap<UBYTE, cChannelStripDropReceiverBase *> &GetReceivers() const { return mReceivers; }

protected:
    cLayerWidgetBase *mNextLayer;
    QMap<UBYTE, cChannelStripDropReceiverBase *> mReceivers;
};
