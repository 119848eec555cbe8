/*
 * Turns presses in the system information view into popups, a login form, a password keyboard and
 * page changes. The view's signals arrive at the private slots; popup answers come back through
 * ActionPopupResult and keyboard answers through KeyboardResult. Locking the surface may take
 * several rounds: confirm, type the password, and on a mismatch be asked to try again, which opens
 * the same keyboard once more. Reports travel the other way, first to the shared notification
 * state and then to the view. The managers are looked up at each use and may be absent, so each
 * use checks for null.
 */
#include "TouchScreen/Forms/Home/SystemInfoPanel.h"

#include "Constants/PopupButtons.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/TouchScreen/UIManagers/NotificationWidgetState.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/ScreenStateHost.h"
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"
#include "TouchScreen/Forms/Home/HomeManagers.h"
#include "TouchScreen/Forms/Home/LoginForm.h"
#include "TouchScreen/Forms/Home/QuickSystemInfo.h"
#include "TouchScreen/Forms/KeyboardForm.h"

#include <QCoreApplication>

const QRect cSystemInfoPanel::PASSWORD_KEYBOARD_POSITION(145, 210, 734, 347);

namespace SystemInfoPanelDetail
{
constexpr int PASSWORD_LENGTH = 16;
constexpr int LOGIN_WIDTH = 700;
constexpr int LOGIN_HEIGHT = 500;
constexpr int PANEL_WIDTH = 790;
constexpr int PANEL_HEIGHT = 600;

// The TFT switch state a page of a status leads to; -1 leaves it as it is.
int TFTStateFor(eScreenState state)
{
    // Several pages share one switch state: 7 and 8, for example, both give TFT_SWITCH_IO.
    switch (state)
    {
    case 0:
    case 1:
    case 2:
    case SCREEN_STATE_UTILITY_ERROR_1:
    case SCREEN_STATE_UTILITY_ERROR_2:
    case 5:
        return TFT_SWITCH_SETUP_UTILITY;
    case 7:
    case 8:
        return TFT_SWITCH_IO;
    case SCREEN_STATE_RACK_AUDIO_SYNC:
        return TFT_SWITCH_SETUP_VODAZUV;
    case SCREEN_STATE_SURFACE_AUDIO_SYNC:
        return TFT_SWITCH_SETUP_SURFACE;
    default:
        return -1;
    }
}
} // namespace SystemInfoPanelDetail

cSystemInfoPanel::cSystemInfoPanel(const cControlData &controlData, QWidget *parent) : cFormBase(controlData, parent)
{
    using namespace SystemInfoPanelDetail;
    setObjectName(QStringLiteral("SystemInfoPanel"));
    setFocusPolicy(Qt::ClickFocus);
    setGeometry(cQVTScreenScaling::GetScaledGeometry(0, 0, PANEL_WIDTH, PANEL_HEIGHT));
    // The view has to exist before CreateUI, which connects to its signals.
    mView = new cQuickSystemInfo(this);
    CreateUI();
}

cSystemInfoPanel::~cSystemInfoPanel()
{
    // The keyboard is created on first use, so it is still null if no password was ever asked for.
    if (mKeyboard != nullptr && mKeyboard->IsOpen())
        mKeyboard->Close();
}

void cSystemInfoPanel::CreateUI()
{
    using namespace SystemInfoPanelDetail;
    connect(mView, &cQuickSystemInfo::powerDownButtonPressed, this, &cSystemInfoPanel::PowerDownButtonPressed);
    connect(mView, &cQuickSystemInfo::lockSurfaceButtonPressed, this, &cSystemInfoPanel::LockSurfaceButtonPressed);
    connect(mView, &cQuickSystemInfo::usersButtonPressed, this, &cSystemInfoPanel::UsersButtonPressed);
    connect(mView, &cQuickSystemInfo::NotificationClicked, this, &cSystemInfoPanel::NotificationClicked);

    // Slot 0 asks for confirmation and slot 1 only tells the user to leave scene preview.
    // GetShutdownPopup depends on this order, and ActionPopupResult acts on slot 0 alone.
    mShutdownPopups[0] =
        new cPopupMessage(this, QCoreApplication::translate("cUICommonTr", "Power Down?"),
                          QCoreApplication::translate("Common Popup Messages", SHUT_DOWN_DESK_TEXT.toUtf8().constData()),
                          BUTTONS_YES_NO, MESSAGE_ICON_POWER, true, true, nullptr, false);
    mShutdownPopups[1] = new cPopupMessage(this, QCoreApplication::translate("cUICommonTr", "Scene Preview"),
                                           tr("Please exit Scene Preview Mode\nbefore shutting down."), BUTTONS_OK,
                                           MESSAGE_ICON_INFORMATION, true, true, nullptr, false);
    mLockSurfacePopup = new cPopupMessage(this, tr("Lock Surface?"), tr("Lock surface.\nContinue?"), BUTTONS_YES_NO,
                                          MESSAGE_ICON_QUESTION, true, true, nullptr, false);
    mIncorrectPasswordPopup = new cPopupMessage(this, tr("Incorrect Password"), tr("Try Again?"), BUTTONS_YES_NO,
                                                MESSAGE_ICON_WARNING, true, true, nullptr, false);

    mLoginForm = new cLoginForm(false, true, QStringLiteral("SysInfoLogin"), *this, this);
    AddChildForm(mLoginForm);
    const QRect panel = cQVTScreenScaling::GetScaledGeometry(0, 0, PANEL_WIDTH, PANEL_HEIGHT);
    const QSize login = cQVTScreenScaling::GetScaledGeometry(0, 0, LOGIN_WIDTH, LOGIN_HEIGHT).size();
    mLoginForm->setFixedSize(login);
    // Centres the form. QRect::center() rounds down for even sizes, hence the + 1: unscaled, the
    // panel's centre x is 789 / 2 = 394, and 394 - 350 + 1 = 45, which is the margin (790 - 700) /
    // 2. Vertically it is 299 - 250 + 1 = 50.
    mLoginForm->move(panel.center().x() - login.width() / 2 + 1, panel.center().y() - login.height() / 2 + 1);
    // Without an explicit hide, Qt would show this child widget together with the panel.
    mLoginForm->hide();
}

void cSystemInfoPanel::AboutToHideForm()
{
    cFormBase::AboutToHideForm();
    // Closed along with the panel, so that a half-finished login is not waiting when the panel is
    // shown again.
    mLoginForm->Close();
}

void cSystemInfoPanel::AboutToShowForm()
{
    cFormBase::AboutToShowForm();
    cNotificationWidgetState *state = HomeManagers::Notifications();
    // Reports made while the panel was hidden are brought into view as soon as it appears, and the
    // shared state is then told that they have been checked.
    if (state != nullptr && (state->IsNotificationReported() || state->IsErrorReported()))
    {
        ShowProblemDeviceStatusPanel();
        state->NotificationsChecked();
    }
}

// Anything but a positive answer ends here, so declining a popup changes nothing. The scene
// preview notice matches none of the branches, as there is nothing to do after its OK.
void cSystemInfoPanel::ActionPopupResult(cPopupMessage *source, eMessageResult result)
{
    if (result != MESSAGE_RESULT_POSITIVE)
        return;
    if (source == mShutdownPopups[0])
    {
        // The cast gives null both when there is no dialog and when the dialog is not a screen
        // state host; either way the shutdown is only traced.
        auto *host = dynamic_cast<cScreenStateHost *>(GetUserInterfaceDialogForType(GetTouchScreenType()));
        if (host != nullptr)
            host->ShutDown();
        else
            ERR_TRACE("No touch-screen dialog to shut down");
    }
    else if (source == mLockSurfacePopup)
    {
        cUIUserProfileManager *users = HomeManagers::Users();
        if (users == nullptr)
            return;
        // Passwords are compared in their stored form. A user whose value equals that of an empty
        // password has nothing to type, so the surface locks at once.
        if (users->GetCurrentUserProfile().GetPasswordValue() == cLoginForm::EmptyPasswordValue())
            LockSurface();
        else
            DisplaySurfaceLockPasswordKeyboard();
    }
    else if (source == mIncorrectPasswordPopup)
        DisplaySurfaceLockPasswordKeyboard();
}

void cSystemInfoPanel::NotificationReported(eEventLogSources source, const QString &text, eScreenState state)
{
    // The view gets the report even when there is no shared state to record it.
    if (cNotificationWidgetState *notifications = HomeManagers::Notifications())
        notifications->NotificationReported();
    mView->NotificationReported(source, text, state);
}

void cSystemInfoPanel::ErrorReported(eEventLogSources source)
{
    if (cNotificationWidgetState *notifications = HomeManagers::Notifications())
        notifications->ErrorReported();
    mView->ErrorReported(source);
}

void cSystemInfoPanel::ClearErrorNotifications()
{
    mView->ClearErrorNotifications();
}

void cSystemInfoPanel::ShowProblemDeviceStatusPanel()
{
    mView->ShowProblemDeviceStatusPanel();
}

void cSystemInfoPanel::LockSurface()
{
    // A surface supplied by the remote connection comes first. mSurfaceUnit is a callable that may
    // be unset, so it is tested before the call; if it yields nothing, the discovery's surface
    // object is used instead.
    const cUIManagerHolder::sRemoteConnection remote = cUIManagerHolder::GetRemoteConnection();
    cSurfaceDiscoveryObjectBase *surface = remote.mSurfaceUnit ? remote.mSurfaceUnit() : nullptr;
    if (surface == nullptr)
    {
        cSurfaceDiscovery *discovery = cSurfaceDiscovery::Instance();
        surface = discovery != nullptr ? discovery->GetSurfaceDiscoveryObject() : nullptr;
    }
    if (surface == nullptr)
    {
        ERR_TRACE("No surface to lock");
        return;
    }
    surface->SetSurfaceLock(true);
}

void cSystemInfoPanel::DisplayWrongPasswordPopup()
{
    mIncorrectPasswordPopup->Display(UI_LAYER_POPUP);
}

void cSystemInfoPanel::NotificationClicked(eScreenState state)
{
    auto *host = dynamic_cast<cScreenStateHost *>(GetUserInterfaceDialogForType(GetTouchScreenType()));
    if (host == nullptr)
    {
        ERR_TRACE("No touch-screen dialog for screen state %d", int(state));
        return;
    }
    // A page without a switch state gives -1 and is still shown, with the switch left alone. For
    // SCREEN_STATE_SURFACE_AUDIO_SYNC, the host is first set to TFT_SWITCH_SETUP_SURFACE and then
    // to the page itself.
    const int tft = SystemInfoPanelDetail::TFTStateFor(state);
    if (tft >= 0)
        host->SetTFTState(tft);
    host->SetScreenState(state);
}

void cSystemInfoPanel::PowerDownButtonPressed()
{
    // With no scene manager the desk counts as not previewing, so the ordinary power down question
    // appears.
    cSceneManagerIntermediateClient *scenes = HomeManagers::Scenes();
    GetShutdownPopup(scenes != nullptr && scenes->GetPreviewMode())->Display(UI_LAYER_POPUP);
}

void cSystemInfoPanel::LockSurfaceButtonPressed()
{
    mLockSurfacePopup->Display(UI_LAYER_POPUP);
}

void cSystemInfoPanel::UsersButtonPressed()
{
    mLoginForm->Open();
}

void cSystemInfoPanel::DisplaySurfaceLockPasswordKeyboard()
{
    // Created once and then reused. The connection belongs in this block, because repeating it on
    // each display would run KeyboardResult several times for one answer.
    if (mKeyboard == nullptr)
    {
        mKeyboard = new cKeyboardForm(QString(), BUTTONS3_APPLY_CANCEL, CHAR_SET_ALPHANUMERIC,
                                      SystemInfoPanelDetail::PASSWORD_LENGTH, this);
        mKeyboard->SetPasswordEchoMode(true);
        connect(mKeyboard, &cKeyboardForm::KeyboardResult, this, &cSystemInfoPanel::KeyboardResult);
    }
    cUIUserProfileManager *users = HomeManagers::Users();
    const QString name = users != nullptr ? users->GetCurrentUserProfile().GetName() : QString();
    //: %1:User name
    mKeyboard->SetTitleText(tr("Enter Password for %1").arg(name));
    // Clears what was typed last time, so that a retry starts from an empty field.
    mKeyboard->SetText(QString());
    // A keyboard that is already open is only given the new title and emptied.
    if (!mKeyboard->IsOpen())
        mKeyboard->Open(cQVTScreenScaling::GetScaledGeometry(PASSWORD_KEYBOARD_POSITION), this, false);
}

void cSystemInfoPanel::KeyboardResult(cKeyboardForm *keyboard, eMessageResult result)
{
    if (keyboard != mKeyboard)
        return;
    if (result == MESSAGE_RESULT_POSITIVE)
    {
        cUIUserProfileManager *users = HomeManagers::Users();
        // The typed text is encrypted and matched against the stored value. With no user manager
        // there is nothing to match, so the attempt counts as a wrong password and the surface
        // stays unlocked.
        const ULONG typed = cProjectUIUtility::EncryptPassword(keyboard->GetText());
        if (users != nullptr && typed == users->GetCurrentUserProfile().GetPasswordValue())
            LockSurface();
        else
            DisplayWrongPasswordPopup();
    }
    // Closes on cancel as well as after a check. A retry does not keep the keyboard open: it comes
    // through the incorrect password popup, which opens it again.
    keyboard->Close();
}
