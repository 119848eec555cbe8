// The floating picture of a dragged strip: the strip's tile with a margin
// above and to the left, and an icon in the corner saying what a drop
// would do (assign, swap or delete). Only the tile counts for finding the
// target. GUI thread, all of it.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripWidgetStyle.h"
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h" // the framework keeps a guarded pointer to it

class cChannelStripWidget;
class cImageWidget;

class cChannelStripDraggable : public cDraggableWidget
{
    Q_OBJECT
public:
    // The tile's distance from the picture's top-left corner, unscaled.
    static constexpr int MARGIN = 18;

    cChannelStripDraggable(const sChannelStripKey &key, const sChannelStripWidgetStyle &style,
                           QWidget *parent = nullptr);

    void SetTrashIfNoTarget(bool trash) { mTrashIfNoTarget = trash; }
    void SetSwapping(bool swapping) { mSwapping = swapping; }
    // The receiver the strip came from, so that hovering back over it
    // promises nothing.
    void SetDragSource(const cDropReceiver *source) { mDragSource = source; }

    void HoverEnter(cDropReceiver *receiver) override;
    void HoverLeave() override;
    QRect ActiveGeometry() const override;

    cChannelStripWidget *GetStripWidget() const { return mStripWidget; }
    cImageWidget *GetIcon() const { return mIcon; }

private:
    void ShowIcon(const QString &name);

    cChannelStripWidget *mStripWidget;
    cImageWidget *mIcon;
    bool mTrashIfNoTarget = false;
    bool mSwapping = false;
    const cDropReceiver *mDragSource = nullptr;
};
