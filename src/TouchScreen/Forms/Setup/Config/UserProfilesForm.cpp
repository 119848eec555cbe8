/*
 * Lists the user profiles and edits the selected one's name, comment, scene, active flag and
 * permissions. Edits follow one pattern: fetch a copy of the profile from the manager, change one
 * part, and hand the copy back. The manager's change signals come back queued and refill the
 * controls through SetUIFromUserProfile. mSelectedProfile names the profile being edited and
 * mAdministrator decides whether the controls accept edits, so both have to be current before the
 * controls are updated. The permissions page is made on first use, placed on the global layer, and
 * has to be taken off it when this form hides or goes away.
 */
#include "TouchScreen/Forms/Setup/Config/UserProfilesForm.h"

#include "Constants/SetupScreenTables.h"
#include "Constants/SharedDefaults.h"
#include "Constants/StyleKeys.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/UserProfilesScreenProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTCommon/UserProfile/UserProfile.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/SceneListItemPainters.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/KeyboardForm.h"
#include "TouchScreen/Forms/Setup/Config/SetPermissionsForm.h"
#include "TouchScreen/Forms/Setup/Config/UserProfileEditListItem.h"

#include <QEvent>
#include <QPainter>
#include <QPlainTextEdit>

const QString &cUserProfilesForm::HELP_TAG = USER_PROFILES_HELP_TAG;
// Unscaled coordinates; OpenKeyboard scales them at the time of use. Both keyboard rectangles end
// at the same bottom edge: 155 + 327 and 135 + 347 are each 482.
const QRect cUserProfilesForm::KEYBOARD_POSITION(28, 155, 734, 327);
const QRect cUserProfilesForm::PASSWORD_KEYBOARD_POSITION(28, 135, 734, 347);

namespace UserProfilesFormDetail
{
constexpr int PANEL_TITLE_HEIGHT = 32;
constexpr int COMMENT_LINES = 6;
// The administrator is the user with ID 0, which is also row 0 of the user list.
constexpr UWORD ADMINISTRATOR = 0;
const QColor COMMENT_BORDER(185, 223, 249);
// Partly transparent on purpose: BlendColors lays it over the comment box's colours to get the
// dimmed ones.
const QColor DIM_COVER(50, 50, 50, 180);

const sFontStyle &Style(const sFontStyle cTouchScreenFontManager::*member)
{
    return cTouchScreenFontManager::StyleOf(member);
}

// Makes a caption for the left column, in unscaled coordinates. It ends at x = 108, leaving a gap
// of 12 before the edit controls at 120. CreateUI scales it later with the other children.
cTextDisplay *RowLabel(QWidget *parent, const char *name, const QString &text, int y, int height)
{
    auto *label = new cTextDisplay(text, Style(&cTouchScreenFontManager::mLabelStyle), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(8, y, 100, height);
    label->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// A button that looks like a text field: it shows the current value, and pressing it starts the
// editing elsewhere. With a single state it does not latch.
cSwitchWidget *EditButton(QWidget *parent, const char *name, int y)
{
    auto *button = new cSwitchWidget(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(120, y, 250, 30);
    button->SetStyle(QStringLiteral("TEXT_EDIT_BUTTON"));
    button->SetNumberOfStates(1);
    const sFontStyle &font = Style(&cTouchScreenFontManager::mLabelStyle);
    button->SetFonts(font, font, font);
    button->SetLabelText(QString());
    return button;
}

// Builds the sheet from the border and background colours, scaling the border width and corner
// radius with the screen; a factor of 1.5 gives a radius of 9px. Only red, green and blue are
// written, so an alpha value in either colour is lost.
QString CommentStyleSheet(const QColor &border, const QColor &background)
{
    const double factor = cScreenScaling::GetScalingFactor();
    const QString rgb = QStringLiteral("rgb(%1,%2,%3);");
    QString sheet = QStringLiteral("QPlainTextEdit {");
    sheet += QStringLiteral("border: %1px solid;").arg(factor);
    sheet += QStringLiteral("border-color: ") + rgb.arg(border.red()).arg(border.green()).arg(border.blue());
    sheet += QStringLiteral("border-radius: %1px;").arg(6 * factor);
    sheet += QStringLiteral("padding-top: 0px;padding-left: 0px;padding-right: 0px;");
    sheet += QStringLiteral("background-color: ") +
             rgb.arg(background.red()).arg(background.green()).arg(background.blue());
    // The selection gets the same colours as ordinary text, so a selection would not show.
    sheet += QStringLiteral("selection-background-color: ") +
             rgb.arg(background.red()).arg(background.green()).arg(background.blue());
    sheet += QStringLiteral("color: white;");
    sheet += QStringLiteral("selection-color: white;");
    sheet += QStringLiteral("}");
    return sheet;
}
} // namespace UserProfilesFormDetail

// A missing manager is traced but does not stop construction. The form then shows default
// profiles, and the editing slots return without doing anything.
cUserProfilesForm::cUserProfilesForm(const cControlData &controlData, QWidget *parent)
    : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("UserProfilesForm"));
    SetHelpName(HELP_TAG);
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    mManager = holder != nullptr ? holder->GetUserProfileManager() : nullptr;
    if (mManager == nullptr)
        ERR_TRACE("No user profile manager");
    CreateUI();
    ConnectSignalSlots();
}

// The permissions page sits on the global layer, outside this form's own area, so it is removed
// from there explicitly. That needs a form holder, hence the second test.
cUserProfilesForm::~cUserProfilesForm()
{
    if (mPermissionsForm != nullptr && GetFormHolder() != nullptr)
        RemoveFromGlobalLayer(mPermissionsForm);
}

// Builds the form in unscaled coordinates and then scales it. The offline panel covers the same
// area as the two online panels together: they span x = 12 to 362 and 362 to 768, and it spans 12
// to 768.
void cUserProfilesForm::CreateUI()
{
    using namespace UserProfilesFormDetail;
    const double factor = cScreenScaling::GetScalingFactor();
    resize(WIDTH, HEIGHT);
    mOfflinePanel = new cStyledPanel(this);
    mOfflinePanel->setObjectName(QStringLiteral("mOfflinePanel"));
    mOfflinePanel->setGeometry(12, 11, 756, 488);
    mUnavailableLabel = new cTextDisplay(mOfflinePanel);
    mUnavailableLabel->setObjectName(QStringLiteral("mUnavailableLabel"));
    mUnavailableLabel->setGeometry(128, 180, 500, 128);

    mUserProfilePanel = new cStyledPanel(this);
    mUserProfilePanel->setObjectName(QStringLiteral("mUserProfilePanel"));
    mUserProfilePanel->setGeometry(12, 11, 350, 488);
    mUserProfileSelect = new cQVTListboxWidget(int(GetControlFlags()), mUserProfilePanel);
    mUserProfileSelect->setObjectName(QStringLiteral("mUserProfileSelect"));
    mUserProfileSelect->setGeometry(8, 36, 333, 405);
    mActiveButton = new cSwitchWidget(mUserProfilePanel);
    mActiveButton->setObjectName(QStringLiteral("mActiveButton"));
    mActiveButton->setGeometry(105, 449, 140, 30);

    mSettingsPanel = new cStyledPanel(this);
    mSettingsPanel->setObjectName(QStringLiteral("mSettingsPanel"));
    mSettingsPanel->setGeometry(362, 11, 406, 488);
    cQVTScreenScaling::ScaleWidget(this);

    const QString panelStyle = QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    // The title height is passed as an unsigned char, so the scaled value must stay below 256. At
    // a factor of 1.5 it is 48.
    const auto titleHeight = static_cast<unsigned char>(PANEL_TITLE_HEIGHT * factor);
    mUserProfilePanel->SetStyle(panelStyle);
    mUserProfilePanel->SetTitle(tr("Users"), titleHeight, Qt::Horizontal, Qt::AlignCenter);
    mUserProfileSelect->SetFontStyles(Style(&cTouchScreenFontManager::mListboxStyle2),
                                      Style(&cTouchScreenFontManager::mListboxStyle1),
                                      Style(&cTouchScreenFontManager::mListboxStyle3),
                                      Style(&cTouchScreenFontManager::mListboxInactiveStyle));
    // Rows are added in ID order with none left out, so a row's index is its user ID. SelectedItem
    // and SelectedUserProfileChanged rely on this; sorting or filtering the list would make them
    // address the wrong user.
    for (UWORD id = 0; id < cUIUserProfileManager::NUMBER_OF_USERS; ++id)
    {
        const cUserProfile profile = mManager != nullptr ? mManager->GetUserProfile(id) : cUserProfile();
        auto *item = new cUserProfileEditListItem(profile, id, mUserProfileSelect);
        connect(item, &cUserProfileEditListItem::UserActiveChanged, this, &cUserProfilesForm::UserActiveChanged);
        mUserProfileSelect->AddItemLater(item);
    }
    // The rows above were only queued, so the list is brought up to date once after the last of
    // them.
    mUserProfileSelect->UpdateList();

    mOfflinePanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mOfflinePanel->hide();
    mUnavailableLabel->SetFontStyle(Style(&cTouchScreenFontManager::mLargeWhiteTextStyle));
    mUnavailableLabel->SetAlignment(Qt::AlignCenter);
    mUnavailableLabel->SetText(tr("User profiles unavailable when offline"));
    mSettingsPanel->SetStyle(panelStyle);
    mSettingsPanel->SetTitle(tr("Settings"), titleHeight, Qt::Horizontal, Qt::AlignCenter);
    // Has to come before the lines below: it creates the permissions button they style and the
    // scene selector the second driver wraps. Its children must also exist before
    // ScaleWidgetUIChildren runs.
    CreateSettingsPanel();

    SetSwitchStyleAndFonts(mSetPermissionsButton, MOMENTARY_DEFAULT);
    mSetPermissionsButton->SetLabelText(tr("Set Permissions"), tr("Set Permissions"));
    SetSwitchStyleAndFonts(mActiveButton, QStringLiteral("LATCHING_GREY_GREEN"));
    mActiveButton->SetLabelText(tr("Inactive"), tr("Active"));
    cQVTScreenScaling::ScaleWidgetUIChildren(this);

    mMismatchPopup = new cPopupMessage(this, tr("Passwords Do Not Match"), tr("Try again?"), BUTTONS_OK_CANCEL,
                                       MESSAGE_ICON_NONE, true, true, nullptr, false);
    mIncorrectPasswordPopup = new cPopupMessage(this, tr("Incorrect Password"), tr("Try again?"), BUTTONS_OK_CANCEL,
                                                MESSAGE_ICON_NONE, true, true, nullptr, false);
    namespace P = UserProfilesScreenProtocol;
    // The drivers tie the two lists to the external controllers, under names prefixed for this
    // touch screen type. Both are given this form as parent, so they are deleted with it.
    mUserListDriver = new cListboxControlDriverWrapper(
        mUserProfileSelect, ApplyPrefix(GetTouchScreenType(), P::USER_SELECT_DRIVER_NAME).mName,
        GetExternalControllerManager(), cListboxControlDriverWrapper::CONTINUOUS_WITH_DELTAS);
    mUserListDriver->setParent(this);
    mSceneListDriver = new cListboxControlDriverWrapper(
        mSceneSelect->GetUserControl(), ApplyPrefix(GetTouchScreenType(), P::SCENE_SELECT_DRIVER_NAME).mName,
        GetExternalControllerManager(), cListboxControlDriverWrapper::CONTINUOUS_WITH_DELTAS);
    mSceneListDriver->setParent(this);
}

// Fills the settings panel with unscaled geometry, counting on CreateUI to scale the children
// afterwards. The captions and their controls share y positions, so a row has to be moved in both
// places.
void cUserProfilesForm::CreateSettingsPanel()
{
    using namespace UserProfilesFormDetail;
    mUserNameLabel = RowLabel(mSettingsPanel, "mUserNameLabel", tr("User Name"), 50, 30);
    mPasswordLabel = RowLabel(mSettingsPanel, "mPasswordLabel", tr("Password"), 95, 30);
    mCommentLabel = RowLabel(mSettingsPanel, "mCommentLabel", tr("Comment"), 140, 30);
    mSceneLabel = RowLabel(mSettingsPanel, "mSceneLabel", tr("User Scene"), 276, 35);
    mUserNameEdit = EditButton(mSettingsPanel, "mUserNameEdit", 50);
    mPasswordEdit = EditButton(mSettingsPanel, "mPasswordEdit", 95);

    // The box only displays the comment: focus, scroll bars and text interaction are all off.
    // Typing happens in the on-screen keyboard, which eventFilter opens on a release over the box.
    mCommentEdit = new QPlainTextEdit(mSettingsPanel);
    mCommentEdit->setObjectName(QStringLiteral("mCommentEdit"));
    mCommentEdit->setGeometry(120, 140, 250, 121);
    mCommentEdit->setFocusPolicy(Qt::NoFocus);
    mCommentEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mCommentEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mCommentEdit->setTextInteractionFlags(Qt::NoTextInteraction);
    // Both sheets are made once here, and UpdateControlsEnabled switches between them. They have
    // to exist before the next line uses one.
    BuildCommentStyleSheets();
    mCommentEdit->setStyleSheet(mNormalCommentStyleSheet);
    // The box's viewport takes the presses.
    mCommentEdit->installEventFilter(this);
    mCommentEdit->viewport()->installEventFilter(this);
    const sFontStyle &font = Style(&cTouchScreenFontManager::mLabelStyle);
    // The style may carry no font, in which case the box keeps its default.
    if (font.mFont != nullptr)
        mCommentEdit->setFont(font.mFont->mFont);

    // Drawn faint on a clear image of its own size, before the children
    // are scaled; it lets presses through to the box under it.
    mCommentEditIcon = new cImageWidget(mSettingsPanel);
    mCommentEditIcon->setObjectName(QStringLiteral("mCommentEditIcon"));
    mCommentEditIcon->setGeometry(345, 140, 25, 25);
    mCommentEditIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    const QImage edit =
        cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::Icon>(mCommentEditIcon->size(),
                                                                              QStringLiteral("EDIT"));
    QImage faint(mCommentEditIcon->size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it is cleared before the icon is drawn over it.
    faint.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image is handed on.
        QPainter painter(&faint);
        painter.setOpacity(0.3);
        painter.drawImage(0, 0, edit);
    }
    mCommentEditIcon->SetImage(faint, cImageWidget::STRETCHED);

    CreateSceneSelector();

    mSetPermissionsButton = new cSwitchWidget(mSettingsPanel);
    mSetPermissionsButton->setObjectName(QStringLiteral("mSetPermissionsButton"));
    mSetPermissionsButton->setGeometry(133, 440, 140, 30);
    mSetPermissionsButton->setFixedHeight(30);
}

// Row 0 of the selector means no scene, and scene n sits in row n + 1, so scene 4 is row 5.
// SetUIFromUserProfile and SelectedSceneChanged convert in opposite directions and depend on this
// offset.
void cUserProfilesForm::CreateSceneSelector()
{
    using namespace UserProfilesFormDetail;
    using F = cTouchScreenFontManager;
    mSceneSelect = new cListSelectionWidget(*this, mSettingsPanel);
    mSceneSelect->setObjectName(QStringLiteral("mSceneSelect"));
    mSceneSelect->setGeometry(120, 276, 250, 35);
    mSceneSelect->Init(this, this, Style(&F::mListboxStyle1), Style(&F::mListboxStyle2), Style(&F::mListboxStyle1),
                       Style(&F::mListboxStyle3), Style(&F::mListboxInactiveStyle));
    mSceneSelect->setFixedHeight(35);
    mSceneSelect->AddItemLater(tr("No Scene"), false);
    sSceneListWidgetAttributes attributes;
    attributes.mCrossFadeProgress = false;
    attributes.mStoredTick = true;
    attributes.mLock = true;
    attributes.mFilter = true;
    attributes.mCrossFadeIcon = true;
    attributes.mEmbeddedRecalls = true;
    attributes.mLastRecalledAndStartUp = true;
    attributes.mUpdating = false;
    attributes.mDimWhenNotAllowed = true;
    for (UWORD scene = 0; scene < NUMBER_OF_SCENES; ++scene)
        mSceneSelect->AddItemLater(new cSceneListWidgetPainter(scene, mSceneSelect, attributes), false);
    // The scenes and the "No Scene" entry were added without refreshing the list, so one update
    // here covers them all.
    mSceneSelect->UpdateList();
}

// The background is the border colour at a third of its brightness. The dimmed sheet puts both
// colours under the same translucent cover, so they darken together.
void cUserProfilesForm::BuildCommentStyleSheets()
{
    using namespace UserProfilesFormDetail;
    const QColor background = COMMENT_BORDER.darker(300);
    mNormalCommentStyleSheet = CommentStyleSheet(COMMENT_BORDER, background);
    mDimmedCommentStyleSheet =
        CommentStyleSheet(BlendColors(COMMENT_BORDER, DIM_COVER), BlendColors(background, DIM_COVER));
}

// Lays top over base, weighting each colour by its alpha. With the opaque comment border, red 185,
// under the dim cover, red 50 at alpha 180, the result is 50 * 0.706 + 185 * 0.294 = 89.7, cut to
// 89.
QColor cUserProfilesForm::BlendColors(QColor base, QColor top)
{
    const double a1 = base.alphaF();
    const double a2 = top.alphaF();
    const double t = (1.0 - a2) * a1;
    const double a = a2 + t;
    // Two fully transparent colours would lead to a division by zero below, so they give an
    // invalid colour instead.
    if (a <= 0.0)
        return QColor();
    const auto blend = [&](int cTop, int cBase) { return int((cTop * a2 + cBase * t) / a); };
    const int red = blend(top.red(), base.red());
    const int green = blend(top.green(), base.green());
    const int blue = blend(top.blue(), base.blue());
    const int alpha = int(a * 255);
    for (int value : {red, green, blue, alpha})
        if (value < 0 || value > 255)
            return QColor();
    return QColor(red, green, blue, alpha);
}

// Connects the controls first and then sets the starting state, so the first selection already
// passes through the normal slots.
void cUserProfilesForm::ConnectSignalSlots()
{
    using C = cUserProfilesForm;
    connect(mUserProfileSelect, &cListboxWidget::SelectedItemChanged, this, &C::SelectedUserProfileChanged);
    connect(mUserNameEdit, &cSwitchWidget::Released, this, &C::UserNameButtonPressed);
    connect(mPasswordEdit, &cSwitchWidget::Released, this, &C::PasswordButtonPressed);
    connect(mSceneSelect, &cListSelectionWidget::CurrentIndexChanged, this, &C::SelectedSceneChanged);
    connect(mSetPermissionsButton, &cSwitchWidget::Released, this, &C::SetPermissionsButtonPressed);
    connect(mActiveButton, &cSwitchWidget::StateChangedSignal, this, &C::ActiveButtonStateChanged);
    if (mManager != nullptr)
    {
        // Queued, so the refresh runs from the event loop and not in the middle of a slot that is
        // just calling SetUserProfile. The receiving slots fetch the profile again, so they show
        // its state at that later time.
        connect(mManager, &cUIUserProfileManager::UserProfileChanged, this, &C::UserProfileChanged,
                Qt::QueuedConnection);
        connect(mManager, &cUIUserProfileManager::CurrentUserChanged, this, &C::LoggedInUserChanged,
                Qt::QueuedConnection);
    }
    mUserProfileSelect->SetSelectedIndex(0);
    // Called directly to set the starting rights, as the signal reports only later changes.
    // Without a manager NO_USER is passed, which is not the administrator, so the controls start
    // read-only.
    LoggedInUserChanged(mManager != nullptr ? mManager->GetCurrentUserID() : cUIUserProfileManager::NO_USER);

    // The remote connection lives above the touch screen: it is followed
    // through its state. Without one the panels stay shown.
    if (cRemoteConnectionState *remote = cUIManagerHolder::GetRemoteConnectionState())
        remote->FollowConnectionState(this, [this] { HideIfOffline(); });
    // Sets the starting visibility, since the callback above is for changes in the connection.
    HideIfOffline();
}

// Gives null when there is no such row or it is of another type, so callers have to check.
cUserProfileEditListItem *cUserProfilesForm::SelectedItem() const
{
    return qobject_cast<cUserProfileEditListItem *>(mUserProfileSelect->GetItemAtIndex(mSelectedProfile));
}

// Shows the profile in the controls without storing anything. It expects mSelectedProfile to be
// the profile's ID already, because the administrator's restrictions are taken from that and not
// from the argument.
void cUserProfilesForm::SetUIFromUserProfile(const cUserProfile &profile)
{
    mUserNameEdit->SetLabelText(profile.GetName(), profile.GetName());
    const QString password =
        profile.GetPasswordValue() == EMPTY_PASSWORD_HASH ? tr("Set Password") : tr("Change Password");
    mPasswordEdit->SetLabelText(password, password);
    mCommentEdit->setPlainText(profile.GetComment());
    const UWORD scene = profile.GetUserScene();
    // Moving the selector can run SelectedSceneChanged, which would take it for a user's choice
    // and store it. The flag makes that slot return at once.
    mRestoringScene = true;
    // A scene number outside the range is shown as "No Scene", like a profile that has none; the
    // stored number itself is not altered.
    mSceneSelect->SetCurrentIndex(scene == cUserProfile::NO_USER_SCENE || scene >= NUMBER_OF_SCENES ? 0
                                                                                                     : scene + 1);
    mRestoringScene = false;
    mActiveButton->SetState(profile.IsActive() ? 1 : 0);
    // The administrator's own permissions cannot be opened. For other profiles the button stays
    // enabled for every user, since the page can be viewed without the right to edit.
    mSetPermissionsButton->setEnabled(mSelectedProfile != UserProfilesFormDetail::ADMINISTRATOR);
    UpdateControlsEnabled();
}

// Only the administrator may edit, and even then the administrator's own name and active flag stay
// fixed. The password, comment and scene of that profile can still be changed.
void cUserProfilesForm::UpdateControlsEnabled()
{
    const bool other = mSelectedProfile != UserProfilesFormDetail::ADMINISTRATOR;
    mUserNameEdit->setEnabled(mAdministrator && other);
    mPasswordEdit->setEnabled(mAdministrator);
    mCommentEdit->setEnabled(mAdministrator);
    mCommentEdit->setStyleSheet(mAdministrator ? mNormalCommentStyleSheet : mDimmedCommentStyleSheet);
    mCommentEditIcon->setVisible(mAdministrator);
    // The selector is not disabled but made deaf to the mouse. The encoder can still move it,
    // which SelectedSceneChanged deals with.
    mSceneSelect->setAttribute(Qt::WA_TransparentForMouseEvents, !mAdministrator);
    mActiveButton->setEnabled(mAdministrator && other);
}

// Applies the rights of the user now logged in. mAdministrator is set first because filling the
// controls already reads it through UpdateControlsEnabled.
void cUserProfilesForm::LoggedInUserChanged(UWORD id)
{
    mLoggedInUser = id;
    mAdministrator = id == UserProfilesFormDetail::ADMINISTRATOR;
    if (mManager != nullptr)
        SetUIFromUserProfile(mManager->GetUserProfile(mSelectedProfile));
    // Needed for the case without a manager, where the controls are not refilled above.
    UpdateControlsEnabled();
    const QString label = mAdministrator ? tr("Set Permissions") : tr("View Permissions");
    mSetPermissionsButton->SetLabelText(label, label);
    // A permissions page that already exists follows the login as well, so it turns read-only or
    // editable even while it is open.
    if (mPermissionsForm != nullptr)
        mPermissionsForm->SetModificationsEnabled(mAdministrator);
}

// The list may report no selection as a negative index. The last valid profile then stays
// selected, so mSelectedProfile can be used as an ID without another check.
void cUserProfilesForm::SelectedUserProfileChanged(bool)
{
    const int index = mUserProfileSelect->GetSelectedIndex();
    if (index < 0 || index >= cUIUserProfileManager::NUMBER_OF_USERS)
        return;
    mSelectedProfile = UWORD(index);
    if (mManager != nullptr)
        SetUIFromUserProfile(mManager->GetUserProfile(mSelectedProfile));
}

// Refreshes only for the profile on display. The list rows need no help here, as they follow the
// manager themselves.
void cUserProfilesForm::UserProfileChanged(UWORD id)
{
    if (id == mSelectedProfile && mManager != nullptr)
        SetUIFromUserProfile(mManager->GetUserProfile(id));
}

// Keyboards are made after the form itself has been scaled, so each one is scaled here. All
// results go to KeyboardResult, which tells the keyboards apart by pointer.
cKeyboardForm *cUserProfilesForm::MakeKeyboard(eCharSet charSet, int maxLength)
{
    auto *keyboard = new cKeyboardForm(QString(), BUTTONS3_APPLY_CANCEL, charSet, maxLength, this);
    cQVTScreenScaling::ScaleWidget(keyboard);
    cQVTScreenScaling::ScaleWidgetUIChildren(keyboard);
    connect(keyboard, &cKeyboardForm::KeyboardResult, this, &cUserProfilesForm::KeyboardResult);
    return keyboard;
}

void cUserProfilesForm::OpenKeyboard(cKeyboardForm *keyboard, const QString &text)
{
    keyboard->SetText(text);
    keyboard->Open(cQVTScreenScaling::GetScaledGeometry(KEYBOARD_POSITION), this, false);
}

// The keyboard is created at the first press and reused afterwards. Its text is set again at each
// opening, so text left from an earlier, cancelled edit does not reappear.
void cUserProfilesForm::UserNameButtonPressed()
{
    if (mUserNameKeyboard == nullptr)
    {
        mUserNameKeyboard = MakeKeyboard(CHAR_SET_ALPHANUMERIC, cUserProfile::MAX_NAME_LENGTH);
        mUserNameKeyboard->SetTitleText(tr("User Name"));
    }
    OpenKeyboard(mUserNameKeyboard, mUserNameEdit->GetLabelText());
}

// Limits the comment both in length and to six lines. The text comes from the box, which shows the
// stored comment of the selected profile.
void cUserProfilesForm::CommentButtonPressed()
{
    if (mCommentKeyboard == nullptr)
    {
        mCommentKeyboard = MakeKeyboard(CHAR_SET_FULL, cUserProfile::MAX_COMMENT_LENGTH);
        mCommentKeyboard->SetMultiLine(true);
        mCommentKeyboard->mMaxLines = UserProfilesFormDetail::COMMENT_LINES;
        mCommentKeyboard->SetMaxLength(cUserProfile::MAX_COMMENT_LENGTH);
        mCommentKeyboard->SetTitleText(tr("Comment"));
    }
    OpenKeyboard(mCommentKeyboard, mCommentEdit->toPlainText());
}

void cUserProfilesForm::KeyboardResult(cKeyboardForm *keyboard, eMessageResult result)
{
    // The null test matters because mPasswordKeyboard may itself still be null, and two null
    // pointers would compare equal.
    if (keyboard != nullptr && keyboard == mPasswordKeyboard)
    {
        PasswordKeyboardResult(result);
        return;
    }
    if (keyboard == nullptr || (keyboard != mUserNameKeyboard && keyboard != mCommentKeyboard))
        return;
    if (result == MESSAGE_RESULT_POSITIVE)
    {
        // The text is taken before the keyboard closes, then stored in the profile selected at
        // this moment.
        const QString text = keyboard->GetText();
        keyboard->Close();
        if (keyboard == mUserNameKeyboard)
            SetUserName(text);
        else
            SetComment(text);
    }
    else if (result == MESSAGE_RESULT_NO_ACTION)
        keyboard->Close();
}

// Changes only the name in a fresh copy, so the other settings go back as the manager holds them.
// The button shows what the profile returns instead of the typed text, so any adjustment made by
// SetName is visible.
void cUserProfilesForm::SetUserName(const QString &text)
{
    if (mManager == nullptr)
        return;
    cUserProfile profile = mManager->GetUserProfile(mSelectedProfile);
    profile.SetName(text);
    mManager->SetUserProfile(mSelectedProfile, profile);
    mUserNameEdit->SetLabelText(profile.GetName(), profile.GetName());
}

void cUserProfilesForm::SetComment(const QString &text)
{
    if (mManager == nullptr)
        return;
    cUserProfile profile = mManager->GetUserProfile(mSelectedProfile);
    profile.SetComment(text);
    mManager->SetUserProfile(mSelectedProfile, profile);
    mCommentEdit->setPlainText(profile.GetComment());
}

// Stores the chosen scene for the administrator, and for anyone else puts the selector back to the
// stored one. It returns at once while the form itself is moving the selector.
void cUserProfilesForm::SelectedSceneChanged()
{
    if (mRestoringScene || mManager == nullptr)
        return;
    cUserProfile profile = mManager->GetUserProfile(mSelectedProfile);
    const int index = mSceneSelect->CurrentIndex();
    if (!mAdministrator)
    {
        // The encoder may move the selector for anyone; only the
        // administrator's choice is stored.
        const UWORD scene = profile.GetUserScene();
        // Guarded because putting the selector back can call this slot again, and it would then
        // restore without end or to no purpose.
        mRestoringScene = true;
        mSceneSelect->SetCurrentIndex(scene == cUserProfile::NO_USER_SCENE || scene >= NUMBER_OF_SCENES ? 0
                                                                                                         : scene + 1);
        mRestoringScene = false;
        return;
    }
    // The upper bound is inclusive because row 0 is taken by "No Scene": the last scene,
    // NUMBER_OF_SCENES - 1, is at index NUMBER_OF_SCENES.
    if (index < 0 || index > NUMBER_OF_SCENES)
        return;
    profile.SetUserScene(index == 0 ? cUserProfile::NO_USER_SCENE : UWORD(index - 1));
    mManager->SetUserProfile(mSelectedProfile, profile);
}

// Stores the button's state in the selected profile, then updates its row directly from the same
// copy instead of waiting for the manager's notice.
void cUserProfilesForm::ActiveButtonStateChanged()
{
    if (mManager == nullptr)
        return;
    cUserProfile profile = mManager->GetUserProfile(mSelectedProfile);
    profile.SetActive(mActiveButton->GetState() != 0);
    mManager->SetUserProfile(mSelectedProfile, profile);
    if (cUserProfileEditListItem *item = SelectedItem())
        item->SetFromProfile(profile);
}

// Handles a change made in a list row, which need not be the selected one. The button is therefore
// moved only when the row's ID is the profile on display.
void cUserProfilesForm::UserActiveChanged(UWORD id, bool active)
{
    if (mManager == nullptr || id >= cUIUserProfileManager::NUMBER_OF_USERS)
        return;
    cUserProfile profile = mManager->GetUserProfile(id);
    profile.SetActive(active);
    mManager->SetUserProfile(id, profile);
    if (id == mSelectedProfile)
        mActiveButton->SetState(active ? 1 : 0);
}

// Opens the permissions page for the selected profile, creating it the first time and reloading it
// later. This form's help name is cleared for as long as the page is up; applying, cancelling or
// hiding the form sets it again.
void cUserProfilesForm::SetPermissionsButtonPressed()
{
    if (mManager == nullptr)
        return;
    const cUserProfile profile = mManager->GetUserProfile(mSelectedProfile);
    SetHelpName(QString());
    if (mPermissionsForm != nullptr)
        mPermissionsForm->SetUserProfile(profile);
    else
    {
        mPermissionsForm = new cSetPermissionsForm(profile, this);
        mPermissionsForm->SetParentForm(this);
        mPermissionsForm->SetModificationsEnabled(mAdministrator);
        connect(mPermissionsForm, &cSetPermissionsForm::Applied, this, &cUserProfilesForm::PermissionsSet);
        connect(mPermissionsForm, &cSetPermissionsForm::Cancelled, this,
                &cUserProfilesForm::PermissionsFormCancelled);
    }
    // PermissionsSet stores into whatever profile is selected when it runs. The user list is
    // therefore detached from the external controller, as a selection moved under the page would
    // send the permissions to another user.
    if (cExternalControllerManagerBase *external = GetExternalControllerManager())
        external->DisconnectThisWidget(mUserProfileSelect);
    const double factor = cScreenScaling::GetScalingFactor();
    const QSize size = mPermissionsForm->size();
    // Centres the page on the point 512, 384, scaled to the screen. At a factor of 1, a page of
    // 840 by 463 is placed at 92, 153.
    const QRect location(int(512 * factor) - size.width() / 2, int(384 * factor) - size.height() / 2, size.width(),
                         size.height());
    mPermissionsForm->SetLocation(location);
    AddToGlobalLayer(mPermissionsForm, location, UI_LAYER_SETUP, true);
}

// Copies only the permissions into a freshly fetched profile, so a name or comment changed while
// the page was open is kept. The rights are tested again because the logged-in user may have
// changed since it opened.
void cUserProfilesForm::PermissionsSet()
{
    if (mAdministrator && mManager != nullptr && mPermissionsForm != nullptr)
    {
        cUserProfile profile = mManager->GetUserProfile(mSelectedProfile);
        profile.CopyPermissions(mPermissionsForm->GetWorkingProfile());
        mManager->SetUserProfile(mSelectedProfile, profile);
    }
    SetHelpName(HELP_TAG);
}

void cUserProfilesForm::PermissionsFormCancelled()
{
    SetHelpName(HELP_TAG);
}

// Swaps the two online panels for the offline notice according to the connection. With no remote
// connection state it changes nothing, which leaves the panels as CreateUI set them.
void cUserProfilesForm::HideIfOffline()
{
    const cRemoteConnectionState *remote = cUIManagerHolder::GetRemoteConnectionState();
    if (remote == nullptr)
        return;
    const bool online = remote->IsConnected();
    mUserProfilePanel->setVisible(online);
    mSettingsPanel->setVisible(online);
    mOfflinePanel->setVisible(!online);
}

// The page on the global layer would otherwise stay on screen after this form is hidden. The
// object is kept, so the next opening reuses it.
void cUserProfilesForm::AboutToHideForm()
{
    if (mPermissionsForm != nullptr)
    {
        RemoveFromGlobalLayer(mPermissionsForm);
        // The permissions page goes untold, so the page takes its help
        // back itself.
        SetHelpName(HELP_TAG);
    }
    cFormBase::AboutToHideForm();
}

// Opens the comment keyboard on a mouse release over the box or its viewport, and consumes that
// event. While the box is disabled, as for users other than the administrator, the release goes on
// to the base class and no keyboard opens.
bool cUserProfilesForm::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == mCommentEdit || (mCommentEdit != nullptr && watched == mCommentEdit->viewport())) &&
        event->type() == QEvent::MouseButtonRelease && mCommentEdit->isEnabled())
    {
        CommentButtonPressed();
        return true;
    }
    return cFormBase::eventFilter(watched, event);
}
