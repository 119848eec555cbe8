// One slot of the source selector page: it shows one entry of the current
// selector, takes channel strips and other slots dropped on it, and can
// itself be dragged onto another slot (a swap) or off every slot (the entry
// goes). Its draggable is the entry's tile with a corner icon saying what a
// drop would do. What a drop does to the list is the selector model's.
// GUI thread, all of it.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h" // the framework keeps a guarded pointer to it

class cColouredWidget;
class cImageWidget;
class cSourceChannelWidget;
class cSourceSelectDropWidget;
class cSourceSelectorManager;

class cSourceSelectDraggable : public cDraggableWidget, public cControlData
{
    Q_OBJECT
public:
    cSourceSelectDraggable(UBYTE entry, UBYTE selector, sChannelStripKey key, int width, int height,
                           const cControlData &controlData, QWidget *parent);

    void HoverEnter(cDropReceiver *receiver) override;
    void HoverLeave() override;
    // The tile alone: the margin above and left does not count.
    QRect ActiveGeometry() const override;
    void SetTrashIfNoTarget(bool trash) { mTrashIfNoTarget = trash; }
    void SetSwapping(bool swapping) { mSwapping = swapping; }
    void SetDragSource(const cDropReceiver *source) { mDragSource = source; }

    cSourceChannelWidget *GetTile() const { return mTile; }
    cImageWidget *GetIcon() const { return mIcon; }
    // The icon shown, empty while none is.
    QString GetIconName() const { return mIconName; }

private:
    void ShowIcon(const QString &name);

    cSourceChannelWidget *mTile;
    cImageWidget *mIcon;
    QString mIconName;
    bool mTrashIfNoTarget = false;
    bool mSwapping = false;
    const cDropReceiver *mDragSource = nullptr;
};

class cSourceSelectDropReceiver : public cDragSource, public cDropReceiver, public cControlData
{
    Q_OBJECT
public:
    cSourceSelectDropReceiver(cSourceSelectDropWidget *panel, UBYTE entry, UBYTE selector, sChannelStripKey key,
                              int width, int height, const cControlData &controlData, QWidget *parent);

    // Drag source.
    cDraggableWidget *CreateDraggableWidget(QPoint globalPoint) const override;
    int DragThreshold() const override;
    QRect DraggableGeometry() const override;
    void DropEvent(cDropReceiver *target) override;
    bool IsDraggable() const override;
    // Drop receiver.
    QWidget *GetReceiverWidget() override { return this; }
    void HoverEnter(cDragSource *source) override;
    void HoverLeave() override;
    void DropAction(cDragSource *source) override;

    void ResetSourceChannel(UBYTE selector, sChannelStripKey key, bool force);

    UBYTE GetEntry() const { return mEntry; }
    UBYTE GetSelector() const { return mSelector; }
    const sChannelStripKey &GetKey() const { return mKey; }
    cSourceChannelWidget *GetTile() const { return mTile; }
    cColouredWidget *GetHighlight() const { return mHighlight; }

private:
    cSourceSelectDropWidget *mPanel;
    cSourceSelectorManager *mManager;
    UBYTE mEntry;
    UBYTE mSelector;
    sChannelStripKey mKey;
    cSourceChannelWidget *mTile;
    cColouredWidget *mHighlight;
};
