// The update page's scope and mode, apply and cancel, the scene managers'
// reports, its three popups and its setup menu.
#include "Constants/PopupButtons.h"
#include "Constants/SetupScreenTables.h"
#include "TouchScreen/Forms/Scenes/ScenesUpdateForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/PreferencesManagerProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/ScenesListboxWidget.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/FormContextMenu.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/ManualUpdateSafesPopup.h"

#include <QCoreApplication>

namespace ScenesUpdateFormScopeDetail
{
// A free function has no tr() of the class, so the translation context is spelled out; it has to
// match the class name for these texts to share the entries of the page's own tr() calls.
QString Own(const char *text) { return QCoreApplication::translate("cScenesUpdateForm", text); }
using S = cSceneManager;
} // namespace ScenesUpdateFormScopeDetail

// The page is handed to each popup, and ActionPopupResult() tells the popups apart by pointer.
// Just the auto scope question has an answer handled here; the others go on to the base class.
void cScenesUpdateForm::CreatePopups()
{
    using namespace ScenesUpdateFormScopeDetail;
    // Local popups: centred in the 790 x 600 form area.
    mAutoScopeQuestion = new cPopupMessage(this, Own("Auto Scope Update"), Own("Start Tracking Changes?"),
                                           BUTTONS_YES_NO, MESSAGE_ICON_QUESTION, true, true, this, false);
    // Without buttons the user cannot dismiss it, so SceneUpdateCompleteSlot() has to close it.
    mPleaseWait = new cPopupMessage(this, Own("Updating Scenes"),
                                    QCoreApplication::translate("Common Popup Messages", PLEASE_WAIT_TEXT.toUtf8().constData()),
                                    BUTTONS_NONE, MESSAGE_ICON_INFORMATION, true, true, this, false);
    mRelativeUnavailable = new cPopupMessage(this, Own("Relative Update Unavailable"),
                                             Own("Scene Recall is Required\nBefore Relative Scene Update"),
                                             BUTTONS_OK, MESSAGE_ICON_WARNING, true, true, this, false);
}

// Has to run before ConnectScope(), which connects the confirmation switch created here.
void cScenesUpdateForm::CreateSetupMenu()
{
    using namespace ScenesUpdateFormScopeDetail;
    const QString title = Own("Scene Update Options");
    auto *menu = new cFormContextMenu(cQVTScreenScaling::GetScaledGeometry(0, 0, 220, 140).size(), this, title,
                                      Qt::Vertical, QColor(0, 0, 255, 190).darker(200), false);
    menu->SetMenuPanelTitle(title);
    menu->SetHelpName(QStringLiteral("SceneUpdateSetup"));
    menu->SetPermission(PERMISSION_34_SCENE_STORE);
    SetContextMenu(menu);
    mSetupMenu = menu;

    mAutoTrackingConfirmationSwitch = new cSwitchWidget;
    SetSwitchStyleAndFonts(mAutoTrackingConfirmationSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
    mAutoTrackingConfirmationSwitch->SetLabelText(QString());
    mAutoTrackingConfirmationSwitch->setFixedSize(cQVTScreenScaling::GetScaledGeometry(0, 0, 55, 30).size());
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    // The caption comes from the labelled wrapper, which is why the switch's own label is empty.
    // Without a font manager a default font style is used.
    auto *labelled = new cLabeledComponent(Own("Auto Tracking\nConfirmation"),
                                           fonts != nullptr ? fonts->mLabelStyle : sFontStyle(),
                                           mAutoTrackingConfirmationSwitch, menu->GetMenuPanel());
    labelled->setGeometry(cQVTScreenScaling::GetScaledGeometry(40, 48, 140, 80));
    // Shows the stored preference from the start; later changes arrive through
    // SceneAutoTrackingConfirmationChange(). With no preferences client it shows off, as
    // Preference() then returns false.
    mAutoTrackingConfirmationSwitch->SetState(Preference(PREF_SCENE_AUTO_TRACKING_CONFIRMATION) ? 1 : 0);
}

// Needs the mode, scope and apply buttons, the manual scope popup and the setup menu's switch to
// exist already. A missing client or preferences client just leaves its connections out.
void cScenesUpdateForm::ConnectScope()
{
    using C = cScenesUpdateForm;
    connect(mRelativeModeButton, &cSwitchWidget::Released, this, &C::RelativeModeButtonPressed);
    connect(mAbsoluteModeButton, &cSwitchWidget::Released, this, &C::AbsoluteModeButtonPressed);
    connect(mManualScopeButton, &cSwitchWidget::Released, this, &C::ManualScopeButtonPressed);
    connect(mAutoScopeButton, &cSwitchWidget::Released, this, &C::AutoScopeButtonPressed);
    connect(mApplyButton, &cSwitchWidget::Released, this, &C::ApplyButtonPressed);
    connect(mCancelButton, &cSwitchWidget::Released, this, &C::CancelButtonPressed);
    connect(mManualSafes, &cManualUpdateSafesPopup::RequestToClose, this, &C::ManualScopeSafesPopupClosed);
    if (mClient != nullptr)
    {
        using S = cSceneManagerIntermediateClient;
        connect(mClient, &S::ScenesUpdateCompleteSignal, this, &C::SceneUpdateCompleteSlot);
        connect(mClient, &S::AutoUpdateStatusChangedSignal, this, &C::AutoUpdateStatusChangedSlot);
        connect(mClient, &S::ManualUpdateStatusChangedSignal, this, &C::ManualUpdateStatusChangedSlot);
    }
    // The switch and the preference are tied both ways: a toggle is stored through the client, and
    // a change reported by the client sets the switch. The report is queued, so it is handled from
    // the event loop and not nested inside the toggle that caused it.
    if (cPreferencesManagerClient *preferences = cUIManagerHolder::Instance()->GetPreferencesManagerClient())
    {
        connect(preferences, &cPreferencesManagerClient::SceneAutoTrackingConfirmationChange, this,
                &C::SceneAutoTrackingConfirmationChange, Qt::QueuedConnection);
        connect(mAutoTrackingConfirmationSwitch, &cSwitchWidget::StateChangedSignal, preferences,
                &cPreferencesManagerClient::SetSceneAutoTrackingConfirmation);
    }
}

// A missing client reads as false, so for the tracking confirmation the page starts tracking
// without asking.
bool cScenesUpdateForm::Preference(UWORD preference) const
{
    cPreferencesManagerClient *preferences = cUIManagerHolder::Instance()->GetPreferencesManagerClient();
    return preferences != nullptr && preferences->GetBoolPreference(preference);
}

void cScenesUpdateForm::SceneAutoTrackingConfirmationChange(bool state)
{
    mAutoTrackingConfirmationSwitch->SetState(state ? 1 : 0);
}

// ---------------------------------------------------------------- scope

void cScenesUpdateForm::SetScope(cSceneManager::eSceneUpdateScope scope)
{
    // Stored before the overlay is told to re-evaluate, because the overlay reads the scope back
    // from this page through GetSceneUpdateMode().
    mScope = scope;
    mUpdateBlocking->UpdateBlockingIsActive();
}

void cScenesUpdateForm::ManualScopeButtonPressed()
{
    // A press on the lit switch has put it out: it stays on.
    mManualScopeButton->SetState(1);
    // The page's scope changes before the client is told. If auto tracking is thereby reported
    // inactive, AutoUpdateStatusChangedSlot() already finds the manual scope and does not reset
    // the page.
    SetScope(cSceneManager::SCENE_UPDATE_SCOPE_MANUAL);
    if (mClient != nullptr)
        mClient->SetSceneUpdateManualScope(1);
    HideUserInterfaceHelp();
    SetHelpTag(QStringLiteral("ManualScope"));
    mManualSafes->SetFormHolder(GetFormHolder());
    // The popup fills the whole page, so the scene list beneath it is disconnected below until
    // HideManualSafes() connects it again. AboutToShowForm() is called by hand here, matched by
    // AboutToHideForm() there.
    mManualSafes->setGeometry(rect());
    mManualSafes->AboutToShowForm();
    mManualSafes->show();
    mManualSafes->raise();
    mSceneList->PublicRequestDisconnection();
    UpdateButtonStates();
}

// Undoes what ManualScopeButtonPressed() set up: help tag, popup and list connection. Both the
// popup's close request and Reset() come through here.
void cScenesUpdateForm::HideManualSafes()
{
    // isHidden() looks at the popup's own hidden state, not at whether its parents are on screen,
    // so a popup left open on a page that is off screen is still closed. If it is already hidden,
    // the help tag and list stay untouched.
    if (mManualSafes->isHidden())
        return;
    HideUserInterfaceHelp();
    SetHelpTag(SCENES_UPDATE_HELP_TAG);
    mManualSafes->AboutToHideForm();
    mManualSafes->hide();
    // The list is connected again only while the page itself is on screen.
    if (isVisible())
        mSceneList->PublicRequestConnection();
}

void cScenesUpdateForm::ManualScopeSafesPopupClosed()
{
    HideManualSafes();
    // The areas are chosen: the manual update starts in absolute mode. A
    // scope that ended while the popup was open takes no mode.
    if (mScope == cSceneManager::SCENE_UPDATE_SCOPE_MANUAL)
    {
        // The switch is lit first because the handler decides by its state; called with it off, it
        // would try to select relative. Reopening the popup during a manual update therefore also
        // ends in absolute, dropping an earlier relative choice.
        mAbsoluteModeButton->SetState(1);
        AbsoluteModeButtonPressed();
    }
    UpdateButtonStates();
}

void cScenesUpdateForm::AutoScopeButtonPressed()
{
    // Already tracking: the press has just put the switch out, so it is lit again and the client
    // is not told a second time.
    if (mScope == cSceneManager::SCENE_UPDATE_SCOPE_AUTO)
    {
        mAutoScopeButton->SetState(1);
        return;
    }
    // With confirmation on, neither the scope nor the client changes yet; the answer arrives in
    // ActionPopupResult().
    if (Preference(PREF_SCENE_AUTO_TRACKING_CONFIRMATION))
    {
        mAutoScopeQuestion->Display(UI_LAYER_POPUP);
        return;
    }
    StartTracking();
}

// Reached directly from the button or after a yes to the question. Tracking begins in absolute
// mode, and the closing call to AbsoluteModeButtonPressed() also refreshes the button states.
void cScenesUpdateForm::StartTracking()
{
    mAutoScopeButton->SetState(1);
    SetScope(cSceneManager::SCENE_UPDATE_SCOPE_AUTO);
    if (mClient != nullptr)
        mClient->SetSceneUpdateAutoScope(1);
    mApplyChangesLabel->show();
    mAbsoluteModeButton->SetState(1);
    AbsoluteModeButtonPressed();
}

void cScenesUpdateForm::ActionPopupResult(cPopupMessage *source, eMessageResult result)
{
    if (source != mAutoScopeQuestion)
    {
        cFormBase::ActionPopupResult(source, result);
        return;
    }
    if (result == MESSAGE_RESULT_POSITIVE)
    {
        StartTracking();
    }
    else if (result == MESSAGE_RESULT_NEGATIVE)
    {
        // The press that raised the question lit the switch, so a no has to put it out again.
        mAutoScopeButton->SetState(0);
        SetScope(cSceneManager::SCENE_UPDATE_SCOPE_NONE);
        UpdateButtonStates();
    }
}

// ---------------------------------------------------------------- mode

bool cScenesUpdateForm::RelativeAllowed() const { return mSceneRecalled || !mManualScopeButton->GetIsOn(); }

// Puts the pair back to absolute without a call to the client, which keeps the mode it was last
// given.
void cScenesUpdateForm::RefuseRelative()
{
    mRelativeUnavailable->Display(UI_LAYER_POPUP);
    mAbsoluteModeButton->SetState(1);
    mRelativeModeButton->SetState(0);
}

// The two mode switches act as a pair in which pressing the lit one selects the other. Absolute
// lit and pressed goes out, so relative is lit and sent if allowed; otherwise the warning appears
// and absolute is lit again. Also called from code, after lighting the switch.
void cScenesUpdateForm::AbsoluteModeButtonPressed()
{
    if (mAbsoluteModeButton->GetIsOn())
    {
        mRelativeModeButton->SetState(0);
        if (mClient != nullptr)
            mClient->SetSceneUpdateAbsoluteMode(1);
    }
    else if (RelativeAllowed())
    {
        mRelativeModeButton->SetState(1);
        if (mClient != nullptr)
            mClient->SetSceneUpdateRelativeMode(1);
    }
    else
    {
        RefuseRelative();
    }
    UpdateButtonStates();
}

void cScenesUpdateForm::RelativeModeButtonPressed()
{
    if (mRelativeModeButton->GetIsOn())
    {
        mAbsoluteModeButton->SetState(0);
        // Example: manual scope, no scene recalled yet, absolute lit. Pressing relative puts
        // absolute out, RelativeAllowed() gives false || !true, which is false, and
        // RefuseRelative() relights absolute. The client receives no mode call.
        if (!RelativeAllowed())
            RefuseRelative();
        else if (mClient != nullptr)
            mClient->SetSceneUpdateRelativeMode(1);
    }
    else
    {
        mAbsoluteModeButton->SetState(1);
        if (mClient != nullptr)
            mClient->SetSceneUpdateAbsoluteMode(1);
    }
    UpdateButtonStates();
}

// ---------------------------------------------------------------- apply and cancel

void cScenesUpdateForm::ApplyButtonPressed()
{
    // Auto scope passes null for both filters, since the areas chosen in the popup belong to the
    // manual scope.
    if (mAutoScopeButton->GetIsOn())
    {
        mPleaseWait->Display(UI_LAYER_POPUP);
        if (mClient != nullptr)
            mClient->ApplySceneUpdate(nullptr, nullptr);
        return;
    }
    mApplyChangesLabel->hide();
    // Displayed before the client is called: a completion reported during that call would
    // otherwise find no popup to close, and one shown afterwards would stay up.
    mPleaseWait->Display(UI_LAYER_POPUP);
    if (mClient != nullptr)
        mClient->ApplySceneUpdate(mManualSafes->GetStageBoxSceneSafesOrRecallFilter(),
                                  mManualSafes->GetSurfaceSceneSafesOrRecallFilter());
}

void cScenesUpdateForm::CancelButtonPressed()
{
    // Both scopes are switched off whichever was running. A status report raised by these calls
    // may already run Reset(); running it again below changes nothing more.
    if (mClient != nullptr)
    {
        mClient->SetSceneUpdateManualScope(0);
        mClient->SetSceneUpdateAutoScope(0);
    }
    Reset();
}

// Returns the page to no scope and no mode. It does not call the client, so CancelButtonPressed()
// ends the scopes there itself, while the other callers react to the client's reports. The scene
// selection and the record of a recalled scene are kept.
void cScenesUpdateForm::Reset()
{
    // The update scope popup belongs to a manual scope that has ended.
    HideManualSafes();
    for (cSwitchWidget *button : {mRelativeModeButton, mAbsoluteModeButton, mManualScopeButton, mAutoScopeButton})
        button->SetState(0);
    SetScope(cSceneManager::SCENE_UPDATE_SCOPE_NONE);
    mApplyChangesLabel->hide();
    UpdateButtonStates();
}

void cScenesUpdateForm::SceneUpdateCompleteSlot()
{
    if (mPleaseWait->IsDisplaying())
        mPleaseWait->Close();
    const QString text = ScenesUpdateFormScopeDetail::Own("Scenes Updated");
    if (cNotificationPopupProxy *proxy = cUIManagerHolder::Instance()->GetNotificationPopupProxy())
        emit proxy->NewTimedPopup(text, UPDATED_NOTICE_MS, 0);
    else
        TRACE("not wired: the update page's notice (%s)", qPrintable(text));
    // One apply ends the scope: after completion, a scope has to be picked again for the next
    // update.
    Reset();
}

void cScenesUpdateForm::AutoUpdateStatusChangedSlot(bool active)
{
    // Only the end of the scope the page is showing resets it. A late report that tracking
    // stopped, arriving once the scope is manual, is ignored, as is any report of a start, since
    // the buttons have already set the scope.
    if (!active && mScope == cSceneManager::SCENE_UPDATE_SCOPE_AUTO)
        Reset();
}

void cScenesUpdateForm::ManualUpdateStatusChangedSlot(bool active)
{
    // The same rule for manual: a report that it ended leaves a running auto scope alone. When it
    // does apply, Reset() also closes the areas popup if it is still open.
    if (!active && mScope == cSceneManager::SCENE_UPDATE_SCOPE_MANUAL)
        Reset();
}
