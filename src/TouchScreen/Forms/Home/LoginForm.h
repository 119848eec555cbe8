// The touch screen's login form: the active users with their marks, the
// selected user's name, comment and scene, the password on the on-screen
// keyboard when the user has one, a warning when the login will recall the
// user's scene, and the login itself. The screen's main login shows it in
// global mode without Cancel; the home screen opens it over its panel.
// GUI thread, all of it.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/UserLoginListener.h"
#include "QVTCommon/UserProfile/UserProfile.h"
#include "QVTQtGUIComponents/FormBase.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

class cImageWidget;
class cKeyboardForm;
class cListboxControlDriverWrapper;
class cPopupMessage;
class cQVTListboxWidget;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class QWidget;

class cLoginForm : public cFormBase, public cUserLoginListener
{
    Q_OBJECT
public:
    static constexpr int PASSWORD_LENGTH = 16;
    static constexpr UWORD FIRST_NO_RECALL_SCENE = 500;

    // In global mode the popups and keyboard use the screen's layers and
    // no success popup is shown; the parent form, when there is one, shows
    // this form on its own layer.
    cLoginForm(bool globalMode, bool cancellable, const QString &name, const cControlData &controlData,
               cFormBase *parentForm);
    ~cLoginForm() override;

    // The value the password hash gives an empty password: no password.
    static ULONG EmptyPasswordValue();

    void ActionPopupResult(cPopupMessage *source, eMessageResult result) override;
    void LoginResult(UWORD user, bool success) override;

    bool IsGlobalMode() const { return mGlobalMode; }
    bool IsCancellable() const { return mCancellable; }
    bool IsOpen() const { return mFormOpen; }
    bool IsKeyboardShown() const { return mKeyboardShown; }
    UWORD GetSelectedUserId() const { return mSelectedUserId; }
    ULONG GetEnteredPasswordValue() const { return mEnteredPassword; }
    QString GetLoginString(UWORD user) const;
    QRect KeyboardPosition() const;
    void SetBackgroundImage(const QImage &image);
    void SetBackgroundMargin(int margin);
    void AddToLayer() { Open(); }
    void RemoveFromLayer();
    void CreateDrivers();

    cQVTListboxWidget *GetUserList() const { return mUserList; }
    cSwitchWidget *GetLoginButton() const { return mLoginButton; }
    cSwitchWidget *GetCancelButton() const { return mCancelButton; }
    cTextDisplay *GetUserNameText() const { return mUserName; }
    cTextDisplay *GetCommentText() const { return mComment; }
    cTextDisplay *GetSceneText() const { return mScene; }
    cKeyboardForm *GetKeyboard() const { return mKeyboard; }
    cPopupMessage *GetIncorrectPasswordPopup() const { return mIncorrectPasswordPopup; }
    cPopupMessage *GetLoginQuestionPopup() const { return mLoginQuestionPopup; }
    cPopupMessage *GetLoginSuccessPopup() const { return mLoginSuccessPopup; }
    cListboxControlDriverWrapper *GetListDriver() const { return mListDriver; }

public slots:
    void Open();
    void Close();
    void ExternalCloseRequest(QPoint point);
    void UserProfileSelectionChanged(bool changed);
    void LoginButtonPressed();
    void KeyboardResult(cKeyboardForm *keyboard, eMessageResult result);
    void UserProfileChanged();
    void SceneNameChanged(UWORD scene);

protected:
    bool event(QEvent *event) override;

private:
    void CreateUI();
    void ConnectSignalSlots();
    void RefreshUsersList();
    void SetUIFromUserProfile(const cUserProfile &profile);
    void SetUISceneNameFromUserProfile(const cUserProfile &profile);
    // "Login?" first when the login recalls the user's scene.
    void AskOrLogIn();
    void PerformLogin();
    void DisplayPasswordKeyboard();
    void ShowKeyboard();
    void HideKeyboard();
    void ShowLoginSuccessPopup(UWORD user);
    void ResetEnteredPassword() { mEnteredPassword = EmptyPasswordValue(); }
    void UpdateLoginEnabled();

    cImageWidget *mBackground = nullptr;
    cStyledPanel *mPanel = nullptr;
    cQVTListboxWidget *mUserList = nullptr;
    cTextDisplay *mUserName = nullptr;
    cTextDisplay *mComment = nullptr;
    cTextDisplay *mScene = nullptr;
    cSwitchWidget *mLoginButton = nullptr;
    cSwitchWidget *mCancelButton = nullptr;
    cListboxControlDriverWrapper *mListDriver = nullptr;
    int mSelectedPosition = 0;
    cUserProfile mSelectedProfile;
    UWORD mSelectedUserId;
    cKeyboardForm *mKeyboard = nullptr;
    ULONG mEnteredPassword;
    cPopupMessage *mIncorrectPasswordPopup = nullptr;
    cPopupMessage *mLoginQuestionPopup = nullptr;
    cPopupMessage *mLoginSuccessPopup = nullptr;
    bool mGlobalMode;
    bool mCancellable;
    bool mKeyboardShown = false;
    bool mFormOpen = false;
    cFormBase *mParentForm;
};
