// A scroll area that scrolls by dragging its content with the mouse or one
// finger, without flick and without passing presses to the content. A tap
// that did not move leaves its release to the parent widget.
#pragma once

#include "QtGUIComponents/Widgets/TouchPointTracker.h"

#include <QPoint>
#include <QScrollArea>

class QTouchEvent;

class cScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    explicit cScrollArea(QWidget *parent = nullptr);

    void BeginGesture(QPoint point);
    void UpdateGesture(QPoint point);
    void EndGesture(QPoint point);
    bool HasMoved() const { return mMoved; }

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    bool touchEvent(QTouchEvent *event);

    QPoint mLastPoint;
    bool mMoved = false;
    bool mDragging = false;
    bool mTouchActive = false;
    cTouchPointTracker mTouch;
};
