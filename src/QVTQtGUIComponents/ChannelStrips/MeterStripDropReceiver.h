// One slot of a custom meter layout: a strip, or an empty slot between or
// after strips. A strip dropped here changes only the layout shown, which
// the owning layout reads back through the signals; a strip dragged away
// into nothing is removed. GUI thread, all of it.
#pragma once

#include "QVTQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"

class cColouredWidget;

class cMeterStripDropReceiver : public cChannelStripDragSource, public cDropReceiver
{
    Q_OBJECT
public:
    enum eOverlayPosition
    {
        OVERLAY_LEFT = 0,
        OVERLAY_RIGHT = 1,
        OVERLAY_CENTRE = 2
    };

    cMeterStripDropReceiver(const sChannelStripKey &key, QWidget *parent = nullptr);
    // An empty slot at the end of its row.
    explicit cMeterStripDropReceiver(QWidget *parent = nullptr);

    void SetEndStrip(bool end, eOverlayPosition position);
    void SetDisplayAsDropTarget(cDragSource *source, bool on);
    void SetupLayout();
    void SetFixedSize();
    // The dragged strip's side of a drop on the target.
    void ReciprocalDropAction(cMeterStripDropReceiver *target);

    QWidget *GetReceiverWidget() override { return this; }
    void DropAction(cDragSource *source) override;
    void HoverEnter(cDragSource *source) override;
    void HoverLeave() override;
    bool CanAcceptDrop(cDragSource *source) override;
    cDraggableWidget *CreateDraggableWidget(QPoint globalPoint) const override;
    void HoverEnterReceiver(cDropReceiver *receiver) override;
    void HoverLeaveReceivers() override;
    void DropEvent(cDropReceiver *receiver) override;

    bool IsEmptySlot() const { return mEmpty; }
    bool IsEndStrip() const { return mEndStrip; }
    bool IsShownAsDropTarget() const { return mShownAsDropTarget; }
    cColouredWidget *GetOverlay() const { return mOverlay; }

    // Set by the owning layout.
    int mPositionIndex = -1;
    int mRowIndex = -1;
    bool mRowHasRoom = true;

signals:
    void EmptyFilled();
    void StateChanged();
    void StripRemoved();

private:
    void Initialise();
    bool IsAdjacentInRow(const cMeterStripDropReceiver *other) const;
    void TakeKey(const sChannelStripKey &key);
    void ShowOverlay(const QColor &colour);

    bool mEmpty;
    bool mEndStrip;
    eOverlayPosition mOverlayPosition;
    cColouredWidget *mOverlay = nullptr;
    bool mShownAsDropTarget = false;
};
