// The gain-sharing warnings of one touch screen: when a remote mixer turns
// gain sharing on at one of the rack's Zorvane link cards, the screen asks
// the user to allow or disable it, on its global layers. The screen's
// dialog suspends the notification while the login screen or the surface
// lock is up and resumes it afterwards. Until the UI's gain-sharing
// manager exists there are no ports to warn about, and the notification
// shows nothing.
#pragma once

#include "QVTQtGUIComponents/ControlData.h"

#include <QObject>
#include <QPointer>

class cLayeredWidgetLayout;
class QWidget;

class cGainShareNotification : public QObject, public cControlData
{
    Q_OBJECT
public:
    // GUI thread, all of it. `layout` is the dialog's global layout;
    // `parent` the QObject parent.
    cGainShareNotification(const cControlData &data, cLayeredWidgetLayout *layout, QWidget *parent);
    ~cGainShareNotification() override;
    cGainShareNotification(const cGainShareNotification &) = delete;
    cGainShareNotification &operator=(const cGainShareNotification &) = delete;

    // Nothing is shown while suspended.
    void Suspend();
    void Resume();
    bool IsSuspended() const { return mSuspended; }

private:
    QPointer<cLayeredWidgetLayout> mLayout;
    bool mSuspended = false;
};
