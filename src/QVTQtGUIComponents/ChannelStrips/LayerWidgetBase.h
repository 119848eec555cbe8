// What a dragged block of strips asks of the layer of bank strips it
// hovers over: whether the block fits from the target strip on, and the
// assignment of the whole block when it is dropped. The strip assignment
// screens give the layers themselves.
#pragma once

#include <QWidget>

class cChannelBlockDragSource;
class cDropReceiver;

class cLayerWidgetBase : public QWidget
{
    Q_OBJECT
public:
    enum eSpace
    {
        FITS = 0,
        WRAPS = 1,
        WRAPS_SHORT = 2,
        SHORT = 3
    };

    explicit cLayerWidgetBase(QWidget *parent = nullptr) : QWidget(parent) {}

    // Assigns the block's draggable members, in block order, from the
    // receiver's strip on (continuing into later layers).
    virtual void AssignFromBlockSource(cDropReceiver *receiver, cChannelBlockDragSource *block) = 0;
    // One of eSpace for count strips placed from the receiver's strip on.
    virtual int DoLayersHaveSpace(cDropReceiver *receiver, int count) const = 0;
};
