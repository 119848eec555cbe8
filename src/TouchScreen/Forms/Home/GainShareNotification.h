// The gain-sharing warnings of one touch screen: when a remote mixer turns
// gain sharing on at one of the rack's Zorvane link cards, the screen asks
// the user to allow or disable it, on its global layers, and shows a short
// "please wait" panel after any answer. The UI's gain-sharing notification
// manager holds the state; every screen follows its signals, so an answer
// on one screen closes the port's warning on all. The screen's dialog
// suspends the notification while the login screen or the surface lock is
// up and resumes it afterwards. Without the manager there are no ports to
// warn about, and the notification shows nothing.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/ControlData.h"

#include <QList>
#include <QObject>
#include <QPointer>

class cGainShareNotificationPopup;
class cGainSharePleaseWaitPopup;
class cLayeredWidgetLayout;
class cUIGainSharingNotificationManager;
class QWidget;

class cGainShareNotification : public QObject, public cControlData
{
    Q_OBJECT
public:
    // GUI thread, all of it. `layout` is the dialog's global layout;
    // `parent` the QObject parent. `manager` defaults to the holder's.
    cGainShareNotification(const cControlData &data, cLayeredWidgetLayout *layout, QWidget *parent);
    cGainShareNotification(const cControlData &data, cLayeredWidgetLayout *layout, QWidget *parent,
                           cUIGainSharingNotificationManager *manager);
    ~cGainShareNotification() override;
    cGainShareNotification(const cGainShareNotification &) = delete;
    cGainShareNotification &operator=(const cGainShareNotification &) = delete;

    // Nothing is shown while suspended.
    void Suspend();
    void Resume();
    bool IsSuspended() const { return mSuspended; }

    int GetNumberOfPorts() const { return mPopups.size(); }
    // Null for a port without warning.
    cGainShareNotificationPopup *GetPopup(UBYTE port) const { return port < mPopups.size() ? mPopups[port] : nullptr; }
    cGainSharePleaseWaitPopup *GetPleaseWaitPopup() const { return mPleaseWait; }

signals:
    void AcknowledgeGainShareWarningSignal(UBYTE PortNumber);
    void DisableGainSharingSignal(UBYTE PortNumber);

public slots:
    void HandleShowGainShareWarning(UBYTE PortNumber);
    void HandleCloseGainShareWarning(UBYTE PortNumber);
    void HandleAllowButtonPress(UBYTE PortNumber);
    void HandleDisableButtonPress(UBYTE PortNumber);
    void HandleShowPleaseWait();
    void HandleClosePleaseWait();

private:
    void ShowDueWarnings();
    void HideWarnings();

    QPointer<cLayeredWidgetLayout> mLayout;
    QPointer<cUIGainSharingNotificationManager> mManager;
    QList<cGainShareNotificationPopup *> mPopups;
    cGainSharePleaseWaitPopup *mPleaseWait = nullptr;
    bool mSuspended = false;
};
