#include "TouchScreen/Forms/Home/LoginForm.h"

#include "Constants/SharedDefaults.h"
#include "Constants/StyleKeys.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/LoginFormProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UIUtility.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Home/HomeManagers.h"
#include "TouchScreen/Forms/Home/UserProfileDisplayListItem.h"
#include "TouchScreen/Forms/KeyboardForm.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace LoginFormDetail
{
constexpr int FULL_WIDTH = 1024;
constexpr int FULL_HEIGHT = 768;
constexpr int KEYBOARD_WIDTH = 734;
constexpr int KEYBOARD_HEIGHT = 327;
constexpr int TITLE_HEIGHT = 32;
constexpr int BUTTON_HEIGHT = 30;
constexpr int ROW_HEIGHT = 34;
constexpr int COMMENT_HEIGHT = 120;
constexpr int SPACING = 10;
constexpr UWORD LISTED_USERS = 10;

int Scaled(int value)
{
    return cQVTScreenScaling::GetScaledGeometry(0, 0, value, value).width();
}

cStyledPanel *TitledPanel(const QString &title, QWidget *parent)
{
    auto *panel = new cStyledPanel(parent);
    panel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    if (cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance())
        panel->SetFont(fonts->mPanelTitleStyle, false);
    panel->SetTitle(title, UBYTE(Scaled(TITLE_HEIGHT)));
    panel->setObjectName(title + QStringLiteral(" Panel"));
    return panel;
}

// A value in a text-entry panel, with its caption above it.
cTextDisplay *LabelledValue(const QString &label, int height, QVBoxLayout *into, QWidget *parent)
{
    cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    auto *caption = fonts != nullptr ? new cTextDisplay(label, fonts->mLabelStyle, parent) : new cTextDisplay(parent);
    caption->setObjectName(label + QStringLiteral(" Label"));
    caption->SetText(label);
    auto *frame = new cStyledPanel(parent);
    frame->SetStyle(QStringLiteral("TEXT_ENTRY"), false);
    frame->setFixedHeight(Scaled(height));
    auto *value = fonts != nullptr ? new cTextDisplay(QString(), fonts->mLabelStyle, frame) : new cTextDisplay(frame);
    value->setObjectName(label + QStringLiteral(" Value"));
    value->SetAlignment(height > ROW_HEIGHT ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignLeft | Qt::AlignVCenter);
    value->SetTextWrapMode(Qt::TextWrapAnywhere);
    auto *inside = new QVBoxLayout(frame);
    inside->setContentsMargins(Scaled(6), Scaled(4), Scaled(6), Scaled(4));
    inside->addWidget(value);
    into->addWidget(caption);
    into->addWidget(frame);
    return value;
}

cSwitchWidget *Button(const QString &caption, const QString &style, QWidget *parent)
{
    auto *button = new cSwitchWidget(parent);
    button->setObjectName(caption + QStringLiteral(" Button"));
    SetSwitchStyleAndFonts(button, style);
    button->SetLabelText(caption, caption);
    button->setFixedHeight(Scaled(BUTTON_HEIGHT));
    return button;
}
} // namespace LoginFormDetail

cLoginForm::cLoginForm(bool globalMode, bool cancellable, const QString &name, const cControlData &controlData,
                       cFormBase *parentForm)
    : cFormBase(controlData, parentForm), mSelectedUserId(cUIUserProfileManager::NO_USER),
      mEnteredPassword(EmptyPasswordValue()), mGlobalMode(globalMode), mCancellable(cancellable),
      mParentForm(parentForm)
{
    using namespace LoginFormDetail;
    setObjectName(name);
    SetHelpTag(QStringLiteral("Login"));
    setAttribute(Qt::WA_AcceptTouchEvents);
    resize(cQVTScreenScaling::GetScaledGeometry(0, 0, FULL_WIDTH, FULL_HEIGHT).size());
    CreateUI();
    ConnectSignalSlots();
    if (!mGlobalMode)
        CreateDrivers();
}

cLoginForm::~cLoginForm()
{
    if (mKeyboardShown)
        HideKeyboard();
    delete mListDriver;
    mListDriver = nullptr;
}

ULONG cLoginForm::EmptyPasswordValue()
{
    return EMPTY_PASSWORD_HASH;
}

void cLoginForm::CreateDrivers()
{
    if (mListDriver != nullptr)
        return;
    mListDriver = new cListboxControlDriverWrapper(mUserList, LoginFormProtocol::USER_SELECT_NAME,
                                                   GetExternalControllerManager(),
                                                   cListboxControlDriverWrapper::CONTINUOUS_WITH_DELTAS);
}

void cLoginForm::CreateUI()
{
    using namespace LoginFormDetail;
    cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mBackground = new cImageWidget(this);
    mBackground->setObjectName(QStringLiteral("Login Background"));
    auto *backgroundLayout = new QVBoxLayout(this);
    backgroundLayout->setContentsMargins(0, 0, 0, 0);
    backgroundLayout->addWidget(mBackground);

    mPanel = new cStyledPanel(mBackground);
    mPanel->setObjectName(QStringLiteral("Login Panel"));
    mPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    auto *panelHolder = new QVBoxLayout(mBackground);
    panelHolder->setContentsMargins(0, 0, 0, 0);
    panelHolder->addWidget(mPanel);

    auto *columns = new QHBoxLayout(mPanel);
    columns->setContentsMargins(Scaled(SPACING), Scaled(SPACING), Scaled(SPACING), Scaled(SPACING));
    columns->setSpacing(Scaled(SPACING));

    cStyledPanel *users = TitledPanel(tr("Users"), mPanel);
    auto *usersLayout = new QVBoxLayout(users);
    usersLayout->setContentsMargins(Scaled(SPACING), Scaled(TITLE_HEIGHT + 6), Scaled(SPACING), Scaled(SPACING));
    mUserList = new cQVTListboxWidget(int(GetControlFlags()), users);
    mUserList->setObjectName(QStringLiteral("Login User List"));
    if (fonts != nullptr)
        mUserList->SetFontStyles(fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle3,
                                 fonts->mListboxInactiveStyle);
    usersLayout->addWidget(mUserList);
    columns->addWidget(users, 1);

    cStyledPanel *settings = TitledPanel(tr("Settings"), mPanel);
    auto *settingsLayout = new QVBoxLayout(settings);
    settingsLayout->setContentsMargins(Scaled(SPACING), Scaled(TITLE_HEIGHT + 6), Scaled(SPACING), Scaled(SPACING));
    settingsLayout->setSpacing(Scaled(4));
    mUserName = LabelledValue(tr("User Name"), ROW_HEIGHT, settingsLayout, settings);
    mComment = LabelledValue(tr("Comment"), COMMENT_HEIGHT, settingsLayout, settings);
    mScene = LabelledValue(tr("Scene"), ROW_HEIGHT, settingsLayout, settings);
    settingsLayout->addStretch(1);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(Scaled(SPACING));
    mLoginButton = Button(tr("Login"), MOMENTARY_GREEN, settings);
    mCancelButton = Button(tr("Cancel"), MOMENTARY_RED, settings);
    buttons->addWidget(mLoginButton);
    if (mCancellable)
        buttons->addWidget(mCancelButton);
    else
        mCancelButton->hide();
    settingsLayout->addLayout(buttons);
    columns->addWidget(settings, 1);

    const bool local = !mGlobalMode;
    mIncorrectPasswordPopup = new cPopupMessage(this, tr("Incorrect Password"), tr("Try Again?"), BUTTONS_YES_NO,
                                                MESSAGE_ICON_WARNING, local, true, nullptr, false);
    mLoginQuestionPopup =
        new cPopupMessage(this, tr("Login?"), tr("This will cause a scene recall.\nContinue?"), BUTTONS_YES_NO,
                          MESSAGE_ICON_QUESTION, local, true, nullptr, false);
}

void cLoginForm::ConnectSignalSlots()
{
    connect(mUserList, &cListboxWidget::SelectedItemChanged, this, &cLoginForm::UserProfileSelectionChanged);
    connect(mLoginButton, &cSwitchWidget::Released, this, &cLoginForm::LoginButtonPressed, Qt::QueuedConnection);
    connect(mCancelButton, &cSwitchWidget::Released, this, &cLoginForm::Close);
    if (cUIUserProfileManager *users = HomeManagers::Users())
    {
        connect(users, &cUIUserProfileManager::UserProfileChanged, this, &cLoginForm::UserProfileChanged);
        // The marks follow the new user; outside global mode so does Login.
        connect(users, &cUIUserProfileManager::CurrentUserChanged, this, &cLoginForm::UpdateLoginEnabled);
    }
    if (cSceneManagerIntermediateClient *scenes = HomeManagers::Scenes())
        connect(scenes, qOverload<UWORD>(&cSceneManagerIntermediateClient::SceneHeaderChanged), this, &cLoginForm::SceneNameChanged,
                Qt::QueuedConnection);
    RefreshUsersList();
}

void cLoginForm::RefreshUsersList()
{
    using namespace LoginFormDetail;
    mUserList->RemoveAndDeleteAllItems();
    cUIUserProfileManager *users = HomeManagers::Users();
    if (users == nullptr)
        return;
    const UWORD current = users->GetCurrentUserID();
    int position = 0;
    for (UWORD id = 0; id < LISTED_USERS; ++id)
    {
        const cUserProfile profile = users->GetUserProfile(id);
        if (!profile.IsActive())
            continue;
        if (id == current)
            mSelectedPosition = position;
        mUserList->AddItemLater(new cUserProfileDisplayListItem(profile, id, mUserList));
        ++position;
    }
    mUserList->UpdateingListIsComplete();
    if (mUserList->IndexIsInBounds(mSelectedPosition))
        mUserList->SetSelectedIndex(mSelectedPosition, true);
    else if (mUserList->Count() > 0)
        mUserList->SetSelectedIndex(0, true);
}

void cLoginForm::UserProfileChanged()
{
    RefreshUsersList();
}

void cLoginForm::UserProfileSelectionChanged(bool)
{
    ResetEnteredPassword();
    auto *row = qobject_cast<cUserProfileDisplayListItem *>(mUserList->GetSelectedItem());
    if (row == nullptr)
        return;
    mSelectedUserId = row->GetUserId();
    if (cUIUserProfileManager *users = HomeManagers::Users())
        mSelectedProfile = users->GetUserProfile(mSelectedUserId);
    SetUIFromUserProfile(mSelectedProfile);
    UpdateLoginEnabled();
}

void cLoginForm::UpdateLoginEnabled()
{
    if (mGlobalMode)
        return;
    cUIUserProfileManager *users = HomeManagers::Users();
    mLoginButton->setEnabled(users == nullptr || users->GetCurrentUserID() != mSelectedUserId);
}

void cLoginForm::SetUIFromUserProfile(const cUserProfile &profile)
{
    mUserName->SetText(profile.GetName());
    mComment->SetText(profile.GetComment());
    SetUISceneNameFromUserProfile(profile);
}

void cLoginForm::SetUISceneNameFromUserProfile(const cUserProfile &profile)
{
    const UWORD scene = profile.GetUserScene();
    if (scene >= FIRST_NO_RECALL_SCENE)
    {
        mScene->SetText(tr("No Scene Recall"));
        return;
    }
    cSceneManagerIntermediateClient *scenes = HomeManagers::Scenes();
    const QString name = scenes != nullptr ? scenes->GetSceneName(scene) : QString();
    mScene->SetText(QStringLiteral("%1)  %2").arg(scene + 1).arg(name));
}

void cLoginForm::SceneNameChanged(UWORD scene)
{
    if (mSelectedUserId != cUIUserProfileManager::NO_USER && scene == mSelectedProfile.GetUserScene())
        SetUISceneNameFromUserProfile(mSelectedProfile);
}

void cLoginForm::LoginButtonPressed()
{
    if (mSelectedUserId == cUIUserProfileManager::NO_USER)
        return;
    if (mSelectedProfile.GetPasswordValue() != EmptyPasswordValue())
    {
        DisplayPasswordKeyboard();
        return;
    }
    mEnteredPassword = mSelectedProfile.GetPasswordValue();
    AskOrLogIn();
}

void cLoginForm::AskOrLogIn()
{
    cUIUserProfileManager *users = HomeManagers::Users();
    if (users != nullptr && users->LoginWillCauseSceneRecall(mSelectedUserId))
        mLoginQuestionPopup->Display(UI_LAYER_POPUP);
    else
        PerformLogin();
}

void cLoginForm::DisplayPasswordKeyboard()
{
    if (mKeyboard == nullptr)
    {
        mKeyboard = new cKeyboardForm(QString(), BUTTONS3_APPLY_CANCEL, CHAR_SET_ALPHANUMERIC, PASSWORD_LENGTH, this);
        mKeyboard->SetPasswordEchoMode(true);
        mKeyboard->SetTitleText(tr("Enter Password"));
        connect(mKeyboard, &cKeyboardForm::KeyboardResult, this, &cLoginForm::KeyboardResult);
    }
    mKeyboard->SetText(QString());
    ShowKeyboard();
}

void cLoginForm::KeyboardResult(cKeyboardForm *keyboard, eMessageResult result)
{
    if (keyboard != mKeyboard)
        return;
    if (result != MESSAGE_RESULT_POSITIVE)
    {
        ResetEnteredPassword();
        HideKeyboard();
        return;
    }
    mEnteredPassword = cProjectUIUtility::EncryptPassword(keyboard->GetText());
    HideKeyboard();
    if (mEnteredPassword != mSelectedProfile.GetPasswordValue())
    {
        mIncorrectPasswordPopup->Display(UI_LAYER_POPUP);
        ResetEnteredPassword();
        return;
    }
    AskOrLogIn();
}

void cLoginForm::ActionPopupResult(cPopupMessage *source, eMessageResult result)
{
    if (result != MESSAGE_RESULT_POSITIVE)
        return;
    if (source == mLoginQuestionPopup)
        PerformLogin();
    else if (source == mIncorrectPasswordPopup)
        DisplayPasswordKeyboard();
}

void cLoginForm::PerformLogin()
{
    cUIUserProfileManager *users = HomeManagers::Users();
    const bool loggedIn =
        users != nullptr && users->LoginUser(mSelectedUserId, mEnteredPassword, mGlobalMode ? nullptr : this);
    if (!loggedIn)
    {
        mIncorrectPasswordPopup->Display(UI_LAYER_POPUP);
        ResetEnteredPassword();
    }
    mUserList->PublicRequestDisconnection();
    RemoveFromLayer();
}

void cLoginForm::LoginResult(UWORD user, bool success)
{
    ResetEnteredPassword();
    if (success)
        ShowLoginSuccessPopup(user);
}

QString cLoginForm::GetLoginString(UWORD user) const
{
    cUIUserProfileManager *users = HomeManagers::Users();
    const QString name = users != nullptr ? users->GetUserProfile(user).GetName() : QString();
    //: %1:User name
    return tr("The user %1 has logged in").arg(name);
}

void cLoginForm::ShowLoginSuccessPopup(UWORD user)
{
    if (mLoginSuccessPopup != nullptr)
    {
        // Off its layer first: a deleted popup must leave no record behind.
        mLoginSuccessPopup->Close();
        delete mLoginSuccessPopup;
        mLoginSuccessPopup = nullptr;
    }
    // The form closes as the user logs in; the message stays on the form
    // that opened it.
    cFormBase *host = mParentForm != nullptr ? mParentForm : this;
    mLoginSuccessPopup = new cPopupMessage(host, tr("Login Successful"), GetLoginString(user), BUTTONS_OK,
                                           MESSAGE_ICON_INFORMATION, !mGlobalMode, true, nullptr, false);
    mLoginSuccessPopup->Display(UI_LAYER_POPUP);
    HISTORY_TRACE("Login from user %d", int(user));
}

QRect cLoginForm::KeyboardPosition() const
{
    using namespace LoginFormDetail;
    const QSize size = cQVTScreenScaling::GetScaledGeometry(0, 0, KEYBOARD_WIDTH, KEYBOARD_HEIGHT).size();
    QRect rect(QPoint(0, 0), size);
    rect.moveCenter(geometry().center());
    return rect;
}

void cLoginForm::ShowKeyboard()
{
    if (GetFormHolder() == nullptr || mKeyboard == nullptr)
        return;
    if (mKeyboardShown)
        HideKeyboard();
    mKeyboard->Open(KeyboardPosition(), this, mGlobalMode);
    mKeyboardShown = true;
}

void cLoginForm::HideKeyboard()
{
    if (mKeyboard != nullptr && mKeyboard->IsOpen())
        mKeyboard->Close();
    mKeyboardShown = false;
}

void cLoginForm::Open()
{
    if (mParentForm == nullptr || mFormOpen)
        return;
    mParentForm->AddToLocalLayer(this, geometry(), UI_LAYER_SUB_FORM, true);
    mFormOpen = true;
    // Its own keyboard and popups show on its layers only while it is shown.
    AboutToShowForm();
}

void cLoginForm::Close()
{
    mUserList->PublicRequestDisconnection();
    RemoveFromLayer();
}

void cLoginForm::ExternalCloseRequest(QPoint)
{
    Close();
}

void cLoginForm::RemoveFromLayer()
{
    if (!mFormOpen || mParentForm == nullptr)
        return;
    HideKeyboard();
    AboutToHideForm();
    mParentForm->RemoveFromLocalLayer(this);
    mFormOpen = false;
}

void cLoginForm::SetBackgroundImage(const QImage &image)
{
    mBackground->SetImage(image, cImageWidget::STRETCHED);
}

void cLoginForm::SetBackgroundMargin(int margin)
{
    mBackground->layout()->setContentsMargins(margin, margin, margin, margin);
}

bool cLoginForm::event(QEvent *event)
{
    // What lies beneath the form must not take a touch meant for it.
    if (cUIUtility::IsPointerEvent(event))
    {
        event->accept();
        return true;
    }
    return cFormBase::event(event);
}
