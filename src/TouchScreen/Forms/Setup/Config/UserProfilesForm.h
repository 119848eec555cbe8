// The user profiles page: the ten user profiles in a list and the selected
// one's name, password, comment, user scene, active flag and permissions.
// Only while the administrator (profile 0) is logged in may anything be
// changed; anyone else sees the page read-only and may view the
// permissions of profiles 1 to 9. The page keeps no profile of its own:
// every change is one SetUserProfile of the stored profile with one field
// replaced. While the editor's remote connection is not connected the page
// is covered by a notice.
//
// GUI thread, all of it.
#pragma once

#include "Constants/KeyCharSets.h"
#include "Constants/PopupButtons.h"
#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTQtGUIComponents/FormBase.h"

#include <QColor>
#include <QRect>
#include <QString>

class cImageWidget;
class cKeyboardForm;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cPopupMessage;
class cQVTListboxWidget;
class cSetPermissionsForm;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cUIUserProfileManager;
class cUserProfile;
class cUserProfileEditListItem;
class QPlainTextEdit;

class cUserProfilesForm : public cFormBase
{
    Q_OBJECT
public:
    static const QString &HELP_TAG; // the shared USER_PROFILES_HELP_TAG
    static constexpr int WIDTH = 780;
    static constexpr int HEIGHT = 510;
    static constexpr int NUMBER_OF_SCENES = SceneManagerProtocol::NUMBER_OF_USER_SCENES;
    static const QRect KEYBOARD_POSITION;          // unscaled
    static const QRect PASSWORD_KEYBOARD_POSITION; // unscaled

    // The password flow's events and states.
    enum eEvent : int
    {
        EVENT_BUTTON_PRESSED = 0,
        EVENT_ACCEPTED = 1,
        EVENT_REJECTED = 2,
        EVENT_CANCELLED = 3,
        NUMBER_OF_EVENTS = 4
    };
    enum eState : int
    {
        STATE_IDLE = 0,
        STATE_ENTERING_CURRENT = 1,
        STATE_INCORRECT_POPUP = 2,
        STATE_ENTERING_NEW = 3,
        STATE_CONFIRMING_NEW = 4,
        STATE_MISMATCH_POPUP = 5,
        NUMBER_OF_STATES = 6
    };

    cUserProfilesForm(const cControlData &controlData, QWidget *parent);
    ~cUserProfilesForm() override;

    void AboutToHideForm() override;
    void ActionPopupResult(cPopupMessage *source, eMessageResult result) override;

    // The base colour covered by the top one; invalid when a result falls
    // outside 0..255.
    static QColor BlendColors(QColor base, QColor top);

    UWORD GetSelectedProfile() const { return mSelectedProfile; }
    UWORD GetLoggedInUser() const { return mLoggedInUser; }
    bool IsAdministrator() const { return mAdministrator; }
    eState GetPasswordState() const { return mPasswordState; }
    bool IsPasswordKeyboardOpen() const { return mPasswordKeyboardOpen; }
    const QString &GetNormalCommentStyleSheet() const { return mNormalCommentStyleSheet; }
    const QString &GetDimmedCommentStyleSheet() const { return mDimmedCommentStyleSheet; }

    cStyledPanel *GetUserProfilePanel() const { return mUserProfilePanel; }
    cStyledPanel *GetSettingsPanel() const { return mSettingsPanel; }
    cStyledPanel *GetOfflinePanel() const { return mOfflinePanel; }
    cTextDisplay *GetUnavailableLabel() const { return mUnavailableLabel; }
    cQVTListboxWidget *GetUserList() const { return mUserProfileSelect; }
    cSwitchWidget *GetActiveButton() const { return mActiveButton; }
    cSwitchWidget *GetUserNameButton() const { return mUserNameEdit; }
    cSwitchWidget *GetPasswordButton() const { return mPasswordEdit; }
    QPlainTextEdit *GetCommentBox() const { return mCommentEdit; }
    cImageWidget *GetCommentEditIcon() const { return mCommentEditIcon; }
    cListSelectionWidget *GetSceneSelector() const { return mSceneSelect; }
    cSwitchWidget *GetPermissionsButton() const { return mSetPermissionsButton; }
    cKeyboardForm *GetUserNameKeyboard() const { return mUserNameKeyboard; }
    cKeyboardForm *GetCommentKeyboard() const { return mCommentKeyboard; }
    cKeyboardForm *GetPasswordKeyboard() const { return mPasswordKeyboard; }
    cPopupMessage *GetMismatchPopup() const { return mMismatchPopup; }
    cPopupMessage *GetIncorrectPasswordPopup() const { return mIncorrectPasswordPopup; }
    cSetPermissionsForm *GetPermissionsForm() const { return mPermissionsForm; }
    cListboxControlDriverWrapper *GetUserListDriver() const { return mUserListDriver; }
    cListboxControlDriverWrapper *GetSceneListDriver() const { return mSceneListDriver; }

public slots:
    void KeyboardResult(cKeyboardForm *keyboard, eMessageResult result);
    void SelectedUserProfileChanged(bool indexChanged);
    void UserNameButtonPressed();
    void PasswordButtonPressed();
    void CommentButtonPressed();
    void SelectedSceneChanged();
    void SetPermissionsButtonPressed();
    void ActiveButtonStateChanged();
    void PermissionsSet();
    void PermissionsFormCancelled();
    void UserActiveChanged(UWORD id, bool active);
    void UserProfileChanged(UWORD id);
    void LoggedInUserChanged(UWORD id);
    void HideIfOffline();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct sTransition
    {
        eState mNext;
        int mAction;
    };
    static const sTransition ADMIN_TABLE[NUMBER_OF_STATES][NUMBER_OF_EVENTS];
    static const sTransition OTHER_IDLE_ROW[NUMBER_OF_EVENTS];

    void CreateUI();
    void CreateSettingsPanel();
    void CreateSceneSelector();
    void ConnectSignalSlots();
    void SetUIFromUserProfile(const cUserProfile &profile);
    void UpdateControlsEnabled();
    void SetUserName(const QString &text);
    void SetComment(const QString &text);
    void SetPassword(unsigned int value);
    void ProcessEvent(eEvent event);
    // False when the flow ends the call.
    bool PerformAction(int action);
    void ShowPasswordKeyboard();
    void HidePasswordKeyboard();
    cKeyboardForm *MakeKeyboard(eCharSet charSet, int maxLength);
    void OpenKeyboard(cKeyboardForm *keyboard, const QString &text);
    void PasswordKeyboardResult(eMessageResult result);
    cUserProfileEditListItem *SelectedItem() const;
    void BuildCommentStyleSheets();

    cStyledPanel *mOfflinePanel = nullptr;
    cTextDisplay *mUnavailableLabel = nullptr;
    cStyledPanel *mUserProfilePanel = nullptr;
    cQVTListboxWidget *mUserProfileSelect = nullptr;
    cSwitchWidget *mActiveButton = nullptr;
    cStyledPanel *mSettingsPanel = nullptr;
    cTextDisplay *mUserNameLabel = nullptr;
    cTextDisplay *mPasswordLabel = nullptr;
    cTextDisplay *mCommentLabel = nullptr;
    cTextDisplay *mSceneLabel = nullptr;
    cSwitchWidget *mUserNameEdit = nullptr;
    cSwitchWidget *mPasswordEdit = nullptr;
    QPlainTextEdit *mCommentEdit = nullptr;
    cImageWidget *mCommentEditIcon = nullptr;
    cListSelectionWidget *mSceneSelect = nullptr;
    cSwitchWidget *mSetPermissionsButton = nullptr;

    cUIUserProfileManager *mManager = nullptr;
    UWORD mSelectedProfile = 0;
    UWORD mLoggedInUser = 0;
    bool mAdministrator = true;
    cKeyboardForm *mUserNameKeyboard = nullptr;
    cKeyboardForm *mPasswordKeyboard = nullptr;
    cKeyboardForm *mCommentKeyboard = nullptr;
    bool mPasswordKeyboardOpen = false;
    cPopupMessage *mMismatchPopup = nullptr;
    cPopupMessage *mIncorrectPasswordPopup = nullptr;
    eState mPasswordState = STATE_IDLE;
    ULONG mEnteredPassword = 0;
    ULONG mExpectedPassword = 0;
    // Whether the next accepted text is compared with the expected value:
    // 0 is a value a profile may hold, so it cannot also mean "no check".
    bool mComparePassword = false;
    cSetPermissionsForm *mPermissionsForm = nullptr;
    QString mNormalCommentStyleSheet;
    QString mDimmedCommentStyleSheet;
    cListboxControlDriverWrapper *mUserListDriver = nullptr;
    cListboxControlDriverWrapper *mSceneListDriver = nullptr;
    // Set while the page puts the scene selector back itself.
    bool mRestoringScene = false;
};
