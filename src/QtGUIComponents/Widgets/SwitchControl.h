// What switch drivers see of a switch: a state byte they read directly and
// two operations, to name the control and to show a new state. The QObject
// form serves controls without a widget of their own (a group of radio
// buttons), the widget form the switch widgets; both announce their
// destruction so that the driver holding them lets go first.
#pragma once

#include "QtGUIComponents/Widgets/SingleTouchWidget.h"
#include "QtGUIComponents/Widgets/SwitchState.h"

#include <QObject>

class cSwitchControl
{
public:
    // May be called on the message-dispatch thread: an implementation hands
    // the visible change to the GUI thread.
    virtual void SetState(unsigned char state) = 0;
    // GUI thread.
    virtual void SetName(const char *name) = 0;

    // Read and written without a lock: a single byte.
    cSwitchState mCurrentState;

protected:
    ~cSwitchControl() = default;
};

class cSwitchControlObject : public QObject, public cSwitchControl
{
    Q_OBJECT
public:
    explicit cSwitchControlObject(QObject *parent = nullptr);
    ~cSwitchControlObject() override;

    // The object name becomes the name as it is (no prefix rule).
    void SetName(const char *name) override;
    void SignalDeletion();

signals:
    // From the destructor, and earlier from SignalDeletion: receivers let go
    // on the first arrival.
    void AboutToBeDeleted();
};

class cSwitchControlWidget : public cSingleTouchWidget, public cSwitchControl
{
    Q_OBJECT
public:
    explicit cSwitchControlWidget(QWidget *parent = nullptr);
    ~cSwitchControlWidget() override;

    // Named through setObjectName, so one leading "m" or "c" goes.
    void SetName(const char *name) override;
    void SignalDeletion();

signals:
    void AboutToBeDeleted();

protected:
    void BeginGesture(QPoint) override {}
    void UpdateGesture(QPoint) override {}
    void EndGesture(QPoint) override {}
};
