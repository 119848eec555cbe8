// The user profiles page's password flow: a table-driven state machine
// that asks for the current password (the administrator's own, when it has
// one), then for the new one twice, and stores only password values.
#include "TouchScreen/Forms/Setup/Config/UserProfilesForm.h"

#include "Constants/SharedDefaults.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTCommon/UserProfile/PasswordText.h"
#include "QVTCommon/UserProfile/UserProfile.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/KeyboardForm.h"

namespace UserProfilesFormPasswordDetail
{
enum eAction : int
{
    ACTION_CLOSE = 0,
    ACTION_ASK_CURRENT = 1,
    ACTION_SHOW_INCORRECT = 2,
    ACTION_ASK_NEW = 3,
    ACTION_ASK_CONFIRMATION = 4,
    ACTION_SHOW_MISMATCH = 5,
    ACTION_STORE = 6
};
} // namespace UserProfilesFormPasswordDetail

#define UPF_T(state, action) {cUserProfilesForm::state, UserProfilesFormPasswordDetail::action}

// Rows: states; columns: button pressed, accepted, rejected, cancelled.
const cUserProfilesForm::sTransition cUserProfilesForm::ADMIN_TABLE[NUMBER_OF_STATES][NUMBER_OF_EVENTS] = {
    {UPF_T(STATE_ENTERING_CURRENT, ACTION_ASK_CURRENT), UPF_T(STATE_IDLE, ACTION_CLOSE),
     UPF_T(STATE_IDLE, ACTION_CLOSE), UPF_T(STATE_IDLE, ACTION_CLOSE)},
    {UPF_T(STATE_IDLE, ACTION_CLOSE), UPF_T(STATE_ENTERING_NEW, ACTION_ASK_NEW),
     UPF_T(STATE_INCORRECT_POPUP, ACTION_SHOW_INCORRECT), UPF_T(STATE_IDLE, ACTION_CLOSE)},
    {UPF_T(STATE_IDLE, ACTION_CLOSE), UPF_T(STATE_ENTERING_CURRENT, ACTION_ASK_CURRENT),
     UPF_T(STATE_IDLE, ACTION_CLOSE), UPF_T(STATE_IDLE, ACTION_CLOSE)},
    {UPF_T(STATE_IDLE, ACTION_CLOSE), UPF_T(STATE_CONFIRMING_NEW, ACTION_ASK_CONFIRMATION),
     UPF_T(STATE_CONFIRMING_NEW, ACTION_ASK_CONFIRMATION), UPF_T(STATE_IDLE, ACTION_CLOSE)},
    {UPF_T(STATE_IDLE, ACTION_CLOSE), UPF_T(STATE_IDLE, ACTION_STORE),
     UPF_T(STATE_MISMATCH_POPUP, ACTION_SHOW_MISMATCH), UPF_T(STATE_IDLE, ACTION_CLOSE)},
    {UPF_T(STATE_IDLE, ACTION_CLOSE), UPF_T(STATE_ENTERING_NEW, ACTION_ASK_NEW),
     UPF_T(STATE_IDLE, ACTION_CLOSE), UPF_T(STATE_IDLE, ACTION_CLOSE)},
};

// Another profile's password is set without asking for the current one;
// the rest of its table is the administrator's.
const cUserProfilesForm::sTransition cUserProfilesForm::OTHER_IDLE_ROW[NUMBER_OF_EVENTS] = {
    UPF_T(STATE_ENTERING_NEW, ACTION_ASK_NEW), UPF_T(STATE_IDLE, ACTION_CLOSE), UPF_T(STATE_IDLE, ACTION_CLOSE),
    UPF_T(STATE_IDLE, ACTION_CLOSE)};

#undef UPF_T

void cUserProfilesForm::PasswordButtonPressed()
{
    if (mPasswordKeyboard == nullptr)
    {
        mPasswordKeyboard = new cKeyboardForm(QString(), BUTTONS3_APPLY_CANCEL, CHAR_SET_ALPHANUMERIC,
                                              cUserProfile::MAX_NAME_LENGTH, this);
        mPasswordKeyboard->SetPasswordEchoMode(true);
        cQVTScreenScaling::ScaleWidget(mPasswordKeyboard);
        cQVTScreenScaling::ScaleWidgetUIChildren(mPasswordKeyboard);
        connect(mPasswordKeyboard, &cKeyboardForm::KeyboardResult, this, &cUserProfilesForm::KeyboardResult);
    }
    ProcessEvent(EVENT_BUTTON_PRESSED);
}

void cUserProfilesForm::PasswordKeyboardResult(eMessageResult result)
{
    if (result == MESSAGE_RESULT_POSITIVE)
    {
        mEnteredPassword = cPasswordText::PasswordValue(mPasswordKeyboard->GetText());
        const bool passes = !mComparePassword || mExpectedPassword == mEnteredPassword;
        ProcessEvent(passes ? EVENT_ACCEPTED : EVENT_REJECTED);
    }
    else if (result == MESSAGE_RESULT_NO_ACTION)
        ProcessEvent(EVENT_CANCELLED);
}

void cUserProfilesForm::ActionPopupResult(cPopupMessage *source, eMessageResult result)
{
    if (source == nullptr || (source != mMismatchPopup && source != mIncorrectPasswordPopup))
        return;
    ProcessEvent(result == MESSAGE_RESULT_POSITIVE ? EVENT_ACCEPTED : EVENT_REJECTED);
}

void cUserProfilesForm::ProcessEvent(eEvent event)
{
    // Asking for the current password of a profile without one accepts at
    // once, which runs the table a second time.
    for (int round = 0; round < 2; ++round)
    {
        if (event < 0 || event >= NUMBER_OF_EVENTS || mPasswordState < 0 || mPasswordState >= NUMBER_OF_STATES)
        {
            ERR_TRACE("Unknown password event %d in state %d", int(event), int(mPasswordState));
            return;
        }
        const sTransition *row = mSelectedProfile != 0 && mPasswordState == STATE_IDLE
                                     ? OTHER_IDLE_ROW
                                     : ADMIN_TABLE[mPasswordState];
        const sTransition transition = row[event];
        mPasswordState = transition.mNext;
        if (PerformAction(transition.mAction))
            return;
        event = EVENT_ACCEPTED;
    }
}

bool cUserProfilesForm::PerformAction(int action)
{
    using namespace UserProfilesFormPasswordDetail;
    switch (action)
    {
    case ACTION_CLOSE:
        HidePasswordKeyboard();
        return true;
    case ACTION_ASK_CURRENT:
        mEnteredPassword = 0;
        mExpectedPassword = mManager != nullptr ? mManager->GetUserProfile(mSelectedProfile).GetPasswordValue()
                                                : EMPTY_PASSWORD_HASH;
        mComparePassword = true;
        if (mExpectedPassword == EMPTY_PASSWORD_HASH)
            return false;
        mPasswordKeyboard->SetText(QString());
        mPasswordKeyboard->SetTitleText(tr("Enter Current Password"));
        break;
    case ACTION_SHOW_INCORRECT:
        HidePasswordKeyboard();
        mIncorrectPasswordPopup->Display(UI_LAYER_POPUP);
        return true;
    case ACTION_ASK_NEW:
        mExpectedPassword = 0;
        mComparePassword = false;
        mPasswordKeyboard->SetText(QString());
        mPasswordKeyboard->SetTitleText(tr("Enter New Password"));
        break;
    case ACTION_ASK_CONFIRMATION:
        mExpectedPassword = mEnteredPassword;
        mComparePassword = true;
        mPasswordKeyboard->SetText(QString());
        mPasswordKeyboard->SetTitleText(tr("Confirm New Password"));
        break;
    case ACTION_SHOW_MISMATCH:
        HidePasswordKeyboard();
        mMismatchPopup->Display(UI_LAYER_POPUP);
        return true;
    case ACTION_STORE:
        SetPassword(cPasswordText::PasswordValue(mPasswordKeyboard->GetText()));
        HidePasswordKeyboard();
        return true;
    default:
        ERR_TRACE("Unknown action: %d", action);
        return true;
    }
    ShowPasswordKeyboard();
    return true;
}

void cUserProfilesForm::ShowPasswordKeyboard()
{
    if (mPasswordKeyboardOpen || mPasswordKeyboard == nullptr)
        return;
    mPasswordKeyboard->Open(cQVTScreenScaling::GetScaledGeometry(PASSWORD_KEYBOARD_POSITION), this, false);
    mPasswordKeyboardOpen = true;
}

void cUserProfilesForm::HidePasswordKeyboard()
{
    if (!mPasswordKeyboardOpen)
        return;
    mPasswordKeyboard->Close();
    mPasswordKeyboardOpen = false;
}

void cUserProfilesForm::SetPassword(unsigned int value)
{
    if (mManager == nullptr)
        return;
    cUserProfile profile = mManager->GetUserProfile(mSelectedProfile);
    profile.SetPasswordValue(value);
    mManager->SetUserProfile(mSelectedProfile, profile);
    const QString label = value == EMPTY_PASSWORD_HASH ? tr("Set Password") : tr("Change Password");
    mPasswordEdit->SetLabelText(label, label);
}
