// The user interface's busy status client: whether the system is shown
// busy, and the manual-busy values it hears from the busy status manager it
// follows (ManualEnterBusy, emitted for each). SetSystemBusy sets the shown
// state. GUI thread.
#pragma once

#include <QObject>

class cSystemBusyStatusClient : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    bool IsSystemBusy() const { return mSystemBusy; }
    virtual void SetSystemBusy(bool busy) { mSystemBusy = busy; }

signals:
    void ManualEnterBusy();

protected:
    bool mSystemBusy = false;
};
