// A strip that can be picked up and dragged onto a strip target: it shows
// a framed, two-line tile of its channel with a narrow margin each side.
// Subclasses clear the draggable flag (and disable the tile) for strips
// that may not move. GUI thread, all of it.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h" // the framework keeps a guarded pointer to it

class cChannelStripWidget;

class cChannelStripDragSource : public cDragSource
{
    Q_OBJECT
public:
    cChannelStripDragSource(const sChannelStripKey &key, int stripWidth, QWidget *parent = nullptr);

    cDraggableWidget *CreateDraggableWidget(QPoint globalPoint) const override;
    int DragThreshold() const override;
    // The tile with the floating picture's margin above and to the left.
    QRect DraggableGeometry() const override;
    bool IsDraggable() const override { return mDraggable; }
    virtual void RecreateStripWidget(const sChannelStripKey &key);

    const sChannelStripKey &GetChannelStripKey() const { return mChannelStripKey; }
    cChannelStripWidget *GetStripWidget() const { return mStripWidget; }

protected:
    // The picture of a placed strip: it swaps with other places, goes to
    // the bin over nothing, and promises nothing over its own place.
    cDraggableWidget *CreateSwappingDraggable(const cDropReceiver *ownPlace) const;

    sChannelStripKey mChannelStripKey;
    cChannelStripWidget *mStripWidget = nullptr;
    bool mDraggable = true;
};
