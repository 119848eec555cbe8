/*
 * Hosts the multi-channel widget and answers its requests about DCA faders and MCA activation.
 * Each request arrives through a queued connection and is checked against the current user's
 * permission. A refusal shows a warning, an allowed MCA request is applied at once, and a DCA
 * request first asks a yes or no question. The channel is remembered until the answer comes back
 * through ActionPopupResult, which tells the two questions apart by comparing popup pointers.
 */
#include "TouchScreen/Forms/Processing/Overview/MultiChannelOverviewForm.h"

#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannelWidget.h"

namespace MultiChannelOverviewFormDetail
{
const QRect WIDGET_GEOMETRY(4, 4, 781, 551);
} // namespace MultiChannelOverviewFormDetail

cMultiChannelOverviewForm::cMultiChannelOverviewForm(const cControlData &controlData, QWidget *parent)
    : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("MultiChannelOverviewForm"));
    SetHelpName(QStringLiteral("Bank"));
    // Creates mWidget, so it must run before the connections below, and before the scaling at the
    // end, which covers the children that exist by then.
    SetUpUi();
    // Queued, so the popup is built from the event loop after the widget's own handler has
    // returned, not in the middle of it.
    connect(mWidget, &cMultiChannelWidget::ShowForceDCAFadertoZeroDBPopup, this,
            &cMultiChannelOverviewForm::ShowForceDCAFadertoZeroDBPopup, Qt::QueuedConnection);
    connect(mWidget, &cMultiChannelWidget::ShowAllowDCAFaderPopup, this,
            &cMultiChannelOverviewForm::ShowAllowDCAFaderPopup, Qt::QueuedConnection);
    connect(mWidget, &cMultiChannelWidget::MCAToggleMousePressed, this,
            &cMultiChannelOverviewForm::MCAToggleMousePressed, Qt::QueuedConnection);
    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
}

cMultiChannelOverviewForm::~cMultiChannelOverviewForm()
{
    DeletePopup(mForcePopup);
    DeletePopup(mAllowPopup);
    DeletePopup(mPermissionPopup);
}

void cMultiChannelOverviewForm::SetUpUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("cMultiChannelOverviewForm"));
    resize(WIDTH, HEIGHT);
    setWindowTitle(QString());
    mWidget = new cMultiChannelWidget(this);
    mWidget->setObjectName(QStringLiteral("widget"));
    mWidget->setGeometry(MultiChannelOverviewFormDetail::WIDGET_GEOMETRY);
}

bool cMultiChannelOverviewForm::Allowed(int permission)
{
    // Before the user profiles exist every request is allowed.
    const cUIUserProfileManager *users = cUIManagerHolder::Instance()->GetUserProfileManager();
    return users == nullptr || users->GetCurrentUserPermission(eUserPermissions(permission));
}

// Takes the pointer by reference so that the caller's member is cleared as well. That makes a
// second call harmless and keeps a deleted popup from matching in ActionPopupResult.
void cMultiChannelOverviewForm::DeletePopup(cPopupMessage *&popup)
{
    // A popup still shown takes itself off its layer as it goes.
    delete popup;
    popup = nullptr;
}

void cMultiChannelOverviewForm::Display(cPopupMessage *popup)
{
    popup->SetExternalCloseAllowed(true);
    popup->Display(UI_LAYER_POPUP);
}

void cMultiChannelOverviewForm::ShowPermissionPopup()
{
    mPermissionPopup = new cPopupMessage(this, tr("User Permissions"),
                                         tr("Current user does not have permission to modify these settings"),
                                         BUTTONS_OK, MESSAGE_ICON_WARNING, true, true, nullptr, false);
    Display(mPermissionPopup);
}

void cMultiChannelOverviewForm::ShowFaderPopup(cChannel *channel, bool force)
{
    // A new request replaces whatever question or warning is still open, so at most one of the
    // three is left, and it belongs to the channel stored next.
    DeletePopup(mAllowPopup);
    DeletePopup(mForcePopup);
    DeletePopup(mPermissionPopup);
    mPopupChannel = channel;
    if (!Allowed(PERMISSION_24_DCA_OPTION))
    {
        ShowPermissionPopup();
        return;
    }
    // A null channel leaves the number blank in the text. The question is still shown, but
    // ActionPopupResult then ignores the answer.
    const QString number = channel != nullptr ? channel->GetChannelNumberString() : QString();
    const QString text = force ? QStringLiteral("Set DCA %1 Fader to Zero dB.\nContinue?").arg(number)
                               : QStringLiteral("Allow DCA %1 Fader.\nContinue?").arg(number);
    auto *popup = new cPopupMessage(this, QStringLiteral("DCA Fader"), text, BUTTONS_YES_NO, MESSAGE_ICON_QUESTION,
                                    true, true, nullptr, false);
    (force ? mForcePopup : mAllowPopup) = popup;
    // Shown after the pointer is stored in its member, because ActionPopupResult needs that member
    // to recognise the answer.
    Display(popup);
}

void cMultiChannelOverviewForm::ShowForceDCAFadertoZeroDBPopup(cChannel *Channel)
{
    ShowFaderPopup(Channel, true);
}

void cMultiChannelOverviewForm::ShowAllowDCAFaderPopup(cChannel *Channel)
{
    ShowFaderPopup(Channel, false);
}

void cMultiChannelOverviewForm::MCAToggleMousePressed(cChannel *Channel, bool Activate)
{
    DeletePopup(mPermissionPopup);
    mPopupChannel = Channel;
    if (!Allowed(PERMISSION_50_MCA))
    {
        ShowPermissionPopup();
        return;
    }
    // No question is asked here, unlike for the faders: once permission is given, the toggle takes
    // effect directly.
    if (Channel != nullptr)
        Channel->setMCAActive(Activate);
}

void cMultiChannelOverviewForm::ActionPopupResult(cPopupMessage *source, eMessageResult result)
{
    // Any answer but the positive one leaves the channel as it was, so choosing No needs no
    // handling of its own.
    if (result != MESSAGE_RESULT_POSITIVE || source == nullptr || mPopupChannel == nullptr)
        return;
    // The question decides the value: Yes to the force popup stores true and Yes to the allow
    // popup stores false. The permission popup matches neither, so closing it changes nothing.
    if (source == mForcePopup)
        mPopupChannel->setDCAFaderForcedToZero(true);
    else if (source == mAllowPopup)
        mPopupChannel->setDCAFaderForcedToZero(false);
}
