// A transparent overlay laid over a block of chosen strips of a frame, so
// that the whole block is picked up and dragged together. The draggable
// members are lit yellow and pass their touches to the overlay; members
// that may not move keep their place in the block but are not dragged.
// GUI thread, all of it.
#pragma once

#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h" // the framework keeps a guarded pointer to it

#include <QList>
#include <QMap>

class cChannelStripDragSource;

class cChannelBlockDragSource : public cDragSource
{
    Q_OBJECT
public:
    explicit cChannelBlockDragSource(QWidget *parent = nullptr);

    void AddBlockMembers(const QList<cChannelStripDragSource *> &sources);
    void ClearBlockMembers();

    // The channel's number, FX returns after the 64 inputs, in 8 bits.
    static int BlockIndex(const cChannelStripDragSource *source);

    cDraggableWidget *CreateDraggableWidget(QPoint globalPoint) const override;
    int DragThreshold() const override;
    QRect DraggableGeometry() const override { return mBlockRect; }
    // Kept after a drop on nothing, so that the user may try again.
    void DropEvent(cDropReceiver *receiver) override;

    const QMap<int, cChannelStripDragSource *> &GetDraggableMembers() const { return mDraggableMembers; }
    const QMap<int, cChannelStripDragSource *> &GetAllMembers() const { return mAllMembers; }
    QRect GetBlockRect() const { return mBlockRect; }
    bool IsWrapped() const { return mWrapped; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QMap<int, cChannelStripDragSource *> mDraggableMembers;
    QMap<int, cChannelStripDragSource *> mAllMembers;
    QRect mBlockRect;
    bool mWrapped = false;
};
