/*
 * Builds one warning popup per port and a shared wait panel, wires them to the manager's signals
 * and sends the user's answers back to it. A show signal alone is not enough: the manager is asked
 * again whether the port's warning is due before its popup appears. Suspending and the wait panel
 * both hide the warnings without telling the manager, so ShowDueWarnings later restores the
 * display from the manager's state and not from anything remembered here.
 */
#include "TouchScreen/Forms/Home/GainShareNotification.h"

#include "QVTCommon/TouchScreen/UIManagers/UIGainSharingNotificationManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "TouchScreen/Forms/Home/GainSharePopups.h"

#include <QWidget>

cGainShareNotification::cGainShareNotification(const cControlData &data, cLayeredWidgetLayout *layout,
                                               QWidget *parent)
    : cGainShareNotification(data, layout, parent,
                             cUIManagerHolder::Instance()->GetHeld<cUIGainSharingNotificationManager>(
                                 cUIManagerHolder::HELD_UI_GAIN_SHARING_NOTIFICATION_MANAGER))
{
}

cGainShareNotification::cGainShareNotification(const cControlData &data, cLayeredWidgetLayout *layout,
                                               QWidget *parent, cUIGainSharingNotificationManager *manager)
    : QObject(parent), cControlData(data), mLayout(layout), mManager(manager)
{
    // Leaves the popup list empty and mPleaseWait null, which is why the handlers check both
    // before use.
    if (manager == nullptr)
        return;
    for (int port = 0; port < manager->GetNumberOfPorts(); ++port)
    {
        auto *popup = new cGainShareNotificationPopup(nullptr, layout, UBYTE(port));
        connect(popup, &cGainShareNotificationPopup::AllowSwitchReleasedSignal, this,
                &cGainShareNotification::HandleAllowButtonPress);
        connect(popup, &cGainShareNotificationPopup::DisableSwitchReleasedSignal, this,
                &cGainShareNotification::HandleDisableButtonPress);
        // Appended in port order, so a port number is also its index in the list; GetPopup relies
        // on that.
        mPopups.append(popup);
    }
    mPleaseWait = new cGainSharePleaseWaitPopup(nullptr, layout);
    using M = cUIGainSharingNotificationManager;
    connect(manager, &M::ShowGainShareWarningSignal, this, &cGainShareNotification::HandleShowGainShareWarning);
    connect(manager, &M::CloseGainShareWarningSignal, this, &cGainShareNotification::HandleCloseGainShareWarning);
    connect(manager, &M::ShowPleaseWaitPopupSignal, this, &cGainShareNotification::HandleShowPleaseWait);
    connect(manager, &M::ClosePleaseWaitPopupSignal, this, &cGainShareNotification::HandleClosePleaseWait);
    connect(this, &cGainShareNotification::AcknowledgeGainShareWarningSignal, manager, &M::UserAcknowledgedWarning);
    connect(this, &cGainShareNotification::DisableGainSharingSignal, manager, &M::UserDisableGainSharing);
    // Warnings that fell due before the connections were made sent no signal this object could
    // hear, so they are fetched once here.
    ShowDueWarnings();
}

cGainShareNotification::~cGainShareNotification()
{
    // takeLast drops the pointer from the list before the popup is deleted, so the list holds no
    // dangling entry.
    while (!mPopups.isEmpty())
        delete mPopups.takeLast();
    delete mPleaseWait;
}

void cGainShareNotification::HandleShowGainShareWarning(UBYTE port)
{
    cGainShareNotificationPopup *popup = GetPopup(port);
    if (mSuspended || popup == nullptr || mManager == nullptr || !mManager->GetShouldShowGainShareWarning(port))
        return;
    popup->Show();
}

void cGainShareNotification::HandleCloseGainShareWarning(UBYTE port)
{
    if (cGainShareNotificationPopup *popup = GetPopup(port))
        popup->Hide();
}

void cGainShareNotification::HandleAllowButtonPress(UBYTE port)
{
    emit AcknowledgeGainShareWarningSignal(port);
    // Closes this screen's popup directly, without waiting for the manager to signal back.
    HandleCloseGainShareWarning(port);
}

void cGainShareNotification::HandleDisableButtonPress(UBYTE port)
{
    emit DisableGainSharingSignal(port);
    HandleCloseGainShareWarning(port);
}

void cGainShareNotification::HandleShowPleaseWait()
{
    HideWarnings();
    if (!mSuspended && mPleaseWait != nullptr)
        mPleaseWait->Show();
}

void cGainShareNotification::HandleClosePleaseWait()
{
    if (mPleaseWait != nullptr)
        mPleaseWait->Hide();
    // While suspended nothing comes back here; Resume asks the manager again.
    if (!mSuspended)
        ShowDueWarnings();
}

void cGainShareNotification::Suspend()
{
    mSuspended = true;
    HideWarnings();
    if (mPleaseWait != nullptr)
        mPleaseWait->Hide();
}

void cGainShareNotification::Resume()
{
    mSuspended = false;
    if (mManager == nullptr)
        return;
    // Show signals had no effect during the suspension, so the manager's present state decides:
    // the wait panel if it is running, otherwise the due warnings.
    if (!mManager->IsPleaseWaitRunning())
        ShowDueWarnings();
    else if (mPleaseWait != nullptr)
        mPleaseWait->Show();
}

void cGainShareNotification::ShowDueWarnings()
{
    if (mManager == nullptr)
        return;
    // Show does nothing for a popup already shown, so calling this repeatedly adds none twice.
    for (cGainShareNotificationPopup *popup : qAsConst(mPopups))
        if (mManager->GetShouldShowGainShareWarning(popup->GetPort()))
            popup->Show();
}

void cGainShareNotification::HideWarnings()
{
    for (cGainShareNotificationPopup *popup : qAsConst(mPopups))
        popup->Hide();
}
