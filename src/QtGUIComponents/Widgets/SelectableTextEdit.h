// A multi-line plain-text editor that one finger drives as a mouse would:
// where the finger goes down the cursor is placed, dragging selects, and
// lifting ends the selection. The on-screen keyboard uses it as its
// multi-line field. It follows one finger by the widget library's
// single-touch rule; mouse input works as in any plain-text editor.
#pragma once

#include "QtGUIComponents/Widgets/SingleTouchFollower.h"

#include <QPlainTextEdit>
#include <QPoint>

class QTouchEvent;

class cSelectableTextEdit : public QPlainTextEdit, public cSingleTouchGestures
{
public:
    // GUI thread, all of it.
    explicit cSelectableTextEdit(QWidget *parent = nullptr);

    // Mouse events reach the editor's own mouse handlers also when sent to
    // the editor rather than to its viewport; touch events follow one
    // finger, except that a disabled editor refuses them (false).
    bool event(QEvent *event) override;

protected:
    // Each hands the editor's mouse handler a synthesised left-button event
    // at the point, in the order a mouse drag would.
    void BeginGesture(QPoint point) override;
    void UpdateGesture(QPoint point) override;
    void EndGesture(QPoint point) override;

private:
    cSingleTouchFollower mFollower;
};
