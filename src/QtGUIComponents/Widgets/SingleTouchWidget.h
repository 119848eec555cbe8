// A widget that follows one finger: the first touch point of a touch
// sequence becomes a gesture (begin, update, end) in widget coordinates.
#pragma once

#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QList>
#include <QPoint>

class cSingleTouchWidget : public cSquishableWidget
{
    Q_OBJECT
public:
    // GUI thread.
    explicit cSingleTouchWidget(QWidget *parent = nullptr);

    bool event(QEvent *event) override;

protected:
    virtual void BeginGesture(QPoint point);
    virtual void UpdateGesture(QPoint point);
    virtual void EndGesture(QPoint point);

private:
    QList<int> mActiveTouchPoints;
};
