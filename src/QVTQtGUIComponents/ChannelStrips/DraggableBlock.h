// The floating picture of a dragged block of strips: the members' tiles
// in a row, with an icon and a message saying whether the block fits the
// layer under it, wraps into the next or runs out of strips.
// GUI thread, all of it.
#pragma once

#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h" // the framework keeps a guarded pointer to it

class cImageWidget;
class cOutlinedTextDisplay;
class QSpacerItem;

class cDraggableBlock : public cDraggableWidget
{
    Q_OBJECT
public:
    cDraggableBlock(int count, int stripWidth, QWidget *parent = nullptr);
    ~cDraggableBlock() override;

    void UpdateHoverState();

    void HoverEnter(cDropReceiver *receiver) override;
    void HoverLeave() override;
    QRect ActiveGeometry() const override;

    int GetHoverState() const { return mHoverState; }
    cImageWidget *GetIcon() const { return mIcon; }
    cOutlinedTextDisplay *GetMessage() const { return mMessage; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int mCount;
    int mStripWidth;
    int mExtraWidth = 0;
    int mHoverState = 0;
    cImageWidget *mIcon;
    cOutlinedTextDisplay *mMessage;
    QSpacerItem *mSpacer;
    bool mSpacerInLayout = false;
};
