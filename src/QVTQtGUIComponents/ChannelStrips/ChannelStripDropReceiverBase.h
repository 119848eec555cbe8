// A place that shows a strip and takes a strip dragged onto it. It is
// itself a strip drag source, so a placed strip can be dragged on to
// another place (the two swap) or off into empty space (the place is
// cleared). A drag starts with any movement. GUI thread, all of it.
#pragma once

#include "QVTQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"

class cChannelStripDropReceiverBase : public cChannelStripDragSource, public cDropReceiver
{
    Q_OBJECT
public:
    cChannelStripDropReceiverBase(const sChannelStripKey &key, int stripWidth, QWidget *parent = nullptr);

    virtual cChannelStripDropReceiverBase *GetReceiver() { return this; }
    virtual void InputOrMixConfigChanged(const sChannelStripKey &) {}
    // The other receiver took this one's strip: this one takes the
    // other's, so that the two swap.
    virtual void ReciprocalDropAction(cChannelStripDropReceiverBase *other);
    virtual void AssignStrip(const sChannelStripKey &key) = 0;
    virtual void HoverEnterSecondary(cDragSource *) {}

    QWidget *GetReceiverWidget() override { return this; }
    int DragThreshold() const override { return 0; }
    bool IsDraggable() const override { return mChannelStripKey.mChannelStripType != eChannelStripType(0); }

public slots:
    int GetGlobalXCoordinate() const { return mapToGlobal(QPoint(0, 0)).x(); }
    int GetGlobalYCoordinate() const { return mapToGlobal(QPoint(0, 0)).y(); }
};
