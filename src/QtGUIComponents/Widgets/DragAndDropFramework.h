// Touch drag and drop over one layered area: a finger (or the mouse) that
// presses a drag source and moves further than its threshold drags an
// image on the drag layer; the receiver under it is told while it hovers
// and when it is dropped.
#pragma once

#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>

class cDropReceiver;
class cLayeredWidgetLayout;

// The image that follows the pointer during a drag.
class cDraggableWidget : public QWidget
{
    Q_OBJECT
public:
    explicit cDraggableWidget(QWidget *parent = nullptr) : QWidget(parent) {}
    virtual void HoverEnter(cDropReceiver *receiver) = 0;
    virtual void HoverLeave() = 0;
    // The rectangle that counts for hovering.
    virtual QRect ActiveGeometry() const { return geometry(); }
};

// A widget that can be dragged.
class cDragSource : public cSquishableWidget
{
    Q_OBJECT
public:
    explicit cDragSource(QWidget *parent = nullptr) : cSquishableWidget(parent) {}
    // The drag image for a press at the global point; null refuses.
    virtual cDraggableWidget *CreateDraggableWidget(QPoint globalPoint) const = 0;
    // How far (across plus down) the pointer must move to start a drag.
    virtual int DragThreshold() const { return 10; }
    virtual QRect DraggableGeometry() const { return geometry(); }
    virtual void HoverEnterReceiver(cDropReceiver *) {}
    virtual void HoverLeaveReceivers() {}
    // The drag ended over the receiver, or over none (null).
    virtual void DropEvent(cDropReceiver *) {}
    virtual bool IsDraggable() const { return true; }
};

// A drop target.
class cDropReceiver
{
public:
    virtual ~cDropReceiver() = default;
    virtual QWidget *GetReceiverWidget() = 0;
    virtual void DropAction(cDragSource *source) = 0;
    // Called on every move over the receiver: repeats are no change.
    virtual void HoverEnter(cDragSource *source) = 0;
    virtual void HoverLeave() = 0;
    virtual bool CanAcceptDrop(cDragSource *) { return true; }
};

class cDragAndDropFramework;

// Notices moves and resizes of the watched widgets.
class cReceiverLayoutListener : public QObject
{
    Q_OBJECT
public:
    explicit cReceiverLayoutListener(cDragAndDropFramework *framework);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    cDragAndDropFramework *mFramework;
};

class cDragAndDropFramework : public QObject
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    explicit cDragAndDropFramework(QObject *parent = nullptr);
    ~cDragAndDropFramework() override;

    void SetLayeredWidgetLayout(cLayeredWidgetLayout *layout);
    cLayeredWidgetLayout *GetLayeredWidgetLayout() const { return mLayout; }
    void RegisterSource(cDragSource *source);
    void UnRegisterSource(cDragSource *source);
    void RegisterReceiver(cDropReceiver *receiver);
    // The geometry is brought up to date from the event loop.
    void UnRegisterReceiver(cDropReceiver *receiver);
    void RequestReceiverGeometryUpdate();
    void ClearReceivers();
    // A widget's geometry in the layout parent's coordinates.
    QRect MapRectToBase(QWidget *widget) const;

    QRect ReceiversBoundingRect() const { return mBoundingRect; }
    QList<QRect> ReceiverRects() const { return mReceiverRects; }
    cDraggableWidget *GetDragImage() const { return mDragImage; }
    cDropReceiver *GetTarget() const { return mTarget; }
    bool IsGeometryUpdatePending() const { return mGeometryUpdatePending; }

    bool eventFilter(QObject *watched, QEvent *event) override;

    // Receivers under the pointer are preferred.
    bool mPointerHitTest = true;
    // Whether the three source signals are emitted.
    bool mEmitSourceSignals = false;

signals:
    void DragSourceMousePressed(cDragSource *DragSource);
    void DragSourceMouseReleased(cDragSource *DragSource);
    void DragSourceMouseDragging(cDragSource *DragSource);

public slots:
    void UpdateReceiverGeometry();

private:
    friend class cReceiverLayoutListener;
    void QueueGeometryUpdate();
    QWidget *LayoutParent() const;
    void BeginDrag(cDragSource *source, QPoint globalPoint);
    void CheckHover(QPoint globalPoint);
    void Notify();
    void Drop();
    // The drag is over, dropped or not (its source may have gone: its frame
    // was rebuilt): the hovers end and the image goes.
    void EndDrag();
    // Source events; true swallows the event.
    bool Pressed(cDragSource *source, QPoint globalPoint, bool touch);
    bool Moved(cDragSource *source, QPoint globalPoint);
    bool Released(cDragSource *source);

    cReceiverLayoutListener *mListener;
    QList<cDropReceiver *> mReceivers;
    QPointer<cDraggableWidget> mDragImage;
    // The image as the object its events come from; compared only, since
    // it also filters the image's last events while the image dies.
    const QObject *mDragImageObject = nullptr;
    // Weak: a page may rebuild its strips while one of them is dragged.
    QPointer<cDragSource> mDragSource;
    bool mDragging = false;
    QPoint mImageOffset;
    QPoint mPressPosition;
    QRect mBoundingRect;
    QList<QRect> mReceiverRects;
    bool mGeometryUpdatePending = false;
    bool mHovering = false;
    cDropReceiver *mTarget = nullptr;
    QPointer<cLayeredWidgetLayout> mLayout;
};
