// A widget that follows one finger. The first touch point put on an idle
// widget owns the gesture (begin, update, end, at integer widget
// coordinates); fingers added later are ignored until each is lifted.
// Mouse input is each subclass's own business.
#pragma once

#include "QtGUIComponents/Widgets/SingleTouchFollower.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QPoint>

class QTouchEvent;

class cSingleTouchWidget : public cSquishableWidget, public cSingleTouchGestures
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    explicit cSingleTouchWidget(QWidget *parent = nullptr);

    // Touch events go to touchEvent; a disabled widget refuses them (false,
    // not accepted) so that Qt may offer them elsewhere.
    bool event(QEvent *event) override;

protected:
    void BeginGesture(QPoint point) override = 0;
    void UpdateGesture(QPoint point) override = 0;
    void EndGesture(QPoint point) override = 0;

private:
    cSingleTouchFollower mFollower;
};
