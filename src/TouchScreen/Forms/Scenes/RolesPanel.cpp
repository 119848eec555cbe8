/*
 * Changes leave the panel as posts and come back as signals: picking a list row or applying a name
 * posts to the role manager, whose queued signals rebuild the list and show or hide the controls.
 * The scene values take another path, through drivers linked to the manager's parameters. The
 * scene names beside them are looked up by 0-based index whenever a value or a stored name
 * changes. Construction order matters, because the later steps use widgets and drivers made by the
 * earlier ones.
 */
#include "TouchScreen/Forms/Scenes/RolesPanel.h"

#include "Constants/StyleKeys.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ScenesScreenProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QVTCommon/UserProfile/RoleProfile.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/KeyboardForm.h"
#include "TouchScreen/Forms/Scenes/ScenesScreenParts.h"

#include <QCoreApplication>
#include <QSignalBlocker>

namespace RolesPanelDetail
{
// The panel as designed for a scaling of 1; the title runs up its left side.
constexpr int TITLE_SIZE = 32;
// The left edge of the list and of both scene controls, which keeps them clear of the 32 wide
// title strip.
constexpr int LEFT = 60;
const QRect LIST_LABEL(LEFT, 12, 240, 30);
const QRect LIST(LEFT, 42, 230, 45);
// The list widget is 5 smaller than LIST in width and 10 smaller in height, as it sits inside the
// labelled component that gets that rectangle.
constexpr int LIST_WIDTH = 220;
constexpr int LIST_HEIGHT = 35;
const QRect EDIT_BUTTON(305, 47, 140, 35);
// The start and end rows share one layout 80 apart: 100 and 180 for the controls, 128 and 208 for
// the names. The names end at 180 + 265 = 445, the same right edge as the edit and close buttons.
const QRect START(LEFT, 100, 110, 70);
const QRect START_NAME(180, 128, 265, 30);
const QRect END(LEFT, 180, 110, 70);
const QRect END_NAME(180, 208, 265, 30);
const QRect CLOSE(305, 262, 140, 35);
constexpr int VALUE_WIDTH = 90;
constexpr int VALUE_HEIGHT = 40;
// The keyboard over the form area.
constexpr int KEYBOARD_X = 28;
// Across, the keyboard is centred in the 790 wide form area: 28 + 734 + 28 = 790.
constexpr int KEYBOARD_Y = 155;
constexpr int KEYBOARD_WIDTH = 734;
constexpr int KEYBOARD_HEIGHT = 327;
// The scene controls count from 1.
constexpr UWORD FIRST_NUMBER = 1;
// As the controls count from 1, this highest number stands for scene index
// FIRST_ALWAYS_ALLOWED_SCENE - 1. The scene at FIRST_ALWAYS_ALLOWED_SCENE itself can therefore not
// be chosen as either end of the range.
constexpr UWORD LAST_NUMBER = sRoleProfile::FIRST_ALWAYS_ALLOWED_SCENE;

// A free function has no tr() of its own, so the class name is given as the translation context.
// It has to match the context under which the texts are stored in the translation files.
QString Own(const char *text) { return QCoreApplication::translate("cRolesPanel", text); }

// The string is returned by value, so a c_str() taken from the result is valid only until the end
// of the constructor call it is written in.
std::string DriverName(int screen, const char *name) { return cControlData::ApplyPrefix(screen, name).mName; }
} // namespace RolesPanelDetail

// CreateUI comes first because the scene controls are placed on the styled panel it makes, and
// ShowControls needs the widgets of both. Scaling follows once those children exist, since their
// geometry is set in unscaled units. The keyboard is created after that, so this pass does not
// touch it.
cRolesPanel::cRolesPanel(QWidget *parent, cFormBase *form) : QWidget(parent), cControlData(*form), mForm(form)
{
    setAttribute(Qt::WA_AcceptTouchEvents);
    CreateUI();
    CreateSceneControls();
    ConnectRoleManager();
    ShowControls(CurrentRole() != sRoleProfile::NO_ROLE);
    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    // The keyboard lays itself out for the screen's scaling.
    mKeyboard = new cKeyboardForm(QString(), BUTTONS3_APPLY_CANCEL, CHAR_SET_FULL, NAME_LENGTH, this);
    mKeyboard->hide();
    connect(mKeyboard, &cKeyboardForm::KeyboardResult, this, &cRolesPanel::KeyboardResult);
    hide();
}

cRolesPanel::~cRolesPanel() = default;

void cRolesPanel::CreateUI()
{
    using namespace RolesPanelDetail;
    setObjectName(QStringLiteral("RolesPanel"));
    // The font manager may be absent. The labels then use a default style, and the calls that need
    // the manager's own styles are skipped.
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Exists() ? cTouchScreenFontManager::Instance()
                                                                             : nullptr;
    const sFontStyle label = fonts != nullptr ? fonts->mLabelStyle : sFontStyle();
    const double scale = cScreenScaling::GetScalingFactor();
    resize(WIDTH, HEIGHT);

    mRolesStyledPanel = new cStyledPanel(this);
    mRolesStyledPanel->setObjectName(QStringLiteral("mRolesStyledPanel"));
    mRolesStyledPanel->setGeometry(0, 0, WIDTH, HEIGHT);

    mButtonClose = new cSwitchWidget(mRolesStyledPanel);
    mButtonClose->setObjectName(QStringLiteral("mButtonClose"));
    mButtonClose->setGeometry(CLOSE);
    SetSwitchStyleAndFonts(mButtonClose, MOMENTARY_RED);
    mButtonClose->SetLabelText(QStringLiteral("Close"));
    connect(mButtonClose, &cSwitchWidget::Released, this, &cRolesPanel::CloseButtonPressed);

    // The connection is queued, so a name change cannot run SceneNameChanged during construction,
    // when the scene drivers it reads do not exist yet.
    if (cSceneManagerIntermediateClient *client = cUIManagerHolder::Instance()->GetSceneManagerClient())
        connect(client, qOverload<UWORD>(&cSceneManagerIntermediateClient::SceneHeaderChanged), this,
                &cRolesPanel::SceneNameChanged, Qt::QueuedConnection);
    else
        TRACE("roles panel: no scene client, scene names stay empty");
    const UBYTE role = CurrentRole();

    mRolesStyledPanel->SetStyle(QStringLiteral("POPUP_COMPRESSED_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    if (fonts != nullptr)
        mRolesStyledPanel->SetFont(fonts->mPanelTitleStyle);
    // Unlike the geometry, the title size is scaled here by hand: at a scaling of 1.5 it is 48.
    // The product has to fit a UBYTE, which holds for scalings below 8.
    mRolesStyledPanel->SetTitle(QStringLiteral("Roles"), UBYTE(TITLE_SIZE * scale), Qt::Vertical, Qt::AlignCenter);

    mRoleListSelectWidget = new cListSelectionWidget(*this, nullptr);
    mRoleListSelectWidget->setObjectName(QStringLiteral("mRoleListSelectWidget"));
    mRoleListSelectWidget->setFixedSize(LIST_WIDTH, LIST_HEIGHT);
    if (fonts != nullptr)
        mRoleListSelectWidget->Init(mForm, mForm, fonts->mListboxStyle1, fonts->mListboxStyle2,
                                    fonts->mListboxStyle1, fonts->mListboxStyle3, fonts->mListboxInactiveStyle);
    mRoleListSelect = new cLabeledComponent(QString(), label, mRoleListSelectWidget, mRolesStyledPanel);
    mRoleListSelect->setObjectName(QStringLiteral("mRoleListSelect"));
    mRoleListSelect->setGeometry(LIST);
    mRoleListDriver = new cListboxControlDriverWrapper(
        mRoleListSelectWidget->GetUserControl(),
        DriverName(GetTouchScreenType(), ScenesScreenProtocol::ROLE_LIST_SELECT_NAME).c_str(),
        GetExternalControllerManager(), cListboxControlDriverWrapper::SWITCH);
    // Being a child of the panel, the driver is deleted along with it.
    mRoleListDriver->setParent(this);
    connect(mRoleListSelectWidget, &cListSelectionWidget::CurrentIndexChanged, this,
            &cRolesPanel::RolesListCurrentIndexChanged);
    // The slot is already connected, but BuildRolesList blocks the list's signals, so selecting
    // the current role here posts nothing.
    BuildRolesList();
    if (mRoleListSelectWidget->CurrentIndex() != role)
        TRACE("roles panel: current role %d not listed", role);

    mRoleListSelectLabel = new cTextDisplay(Own("Current role profile"), label, mRolesStyledPanel);
    mRoleListSelectLabel->setObjectName(QStringLiteral("mRoleListSelectLabel"));
    mRoleListSelectLabel->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mRoleListSelectLabel->setGeometry(LIST_LABEL);

    mRoleNameEditButton = new cSwitchWidget(mRolesStyledPanel);
    mRoleNameEditButton->setObjectName(QStringLiteral("mRoleNameEditButton"));
    mRoleNameEditButton->setGeometry(EDIT_BUTTON);
    mRoleNameEditButton->SetStyle(QStringLiteral("TEXT_EDIT_BUTTON"));
    mRoleNameEditButton->SetNumberOfStates(1);
    mRoleNameEditButton->SetFonts(label, label, label);
    mRoleNameEditButton->SetLabelText(QString());
    connect(mRoleNameEditButton, &cSwitchWidget::Released, this, &cRolesPanel::RoleNameEditButtonPressed);
}

// Builds both scene controls from one table, so start and end differ only in their table row. For
// each row the driver is linked first, then its interpreter is connected to the value widget and
// to the row's change handler.
void cRolesPanel::CreateSceneControls()
{
    using namespace RolesPanelDetail;
    namespace P = ScenesScreenProtocol;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Exists() ? cTouchScreenFontManager::Instance()
                                                                             : nullptr;
    const sFontStyle label = fonts != nullptr ? fonts->mLabelStyle : sFontStyle();
    // The first four members are references to the panel's own pointers. Assigning c.mValue in the
    // first row therefore sets mStartSceneValue, and in the second row mEndSceneValue.
    struct sControl
    {
        cValueWidget *&mValue;
        cLabeledComponent *&mComponent;
        cUserControlDriverWrapper *&mDriver;
        cTextDisplay *&mName;
        const char *mValueName;
        const char *mComponentName;
        const char *mNameName;
        QString mLabel;
        QRect mComponentRect;
        QRect mNameRect;
        const char *mDriverName;
        UWORD mParameter;
        void (cRolesPanel::*mChanged)();
    };
    const sControl controls[] = {
        {mStartSceneValue, mStartScene, mStartSceneDriver, mStartSceneName, "mStartSceneValue", "mStartScene",
         "mStartSceneName", Own("Start Scene"), START, START_NAME, P::ROLES_PANEL_START_SCENE_NAME,
         cUIRoleManager::PARAM_START, &cRolesPanel::StartSceneChanged},
        {mEndSceneValue, mEndScene, mEndSceneDriver, mEndSceneName, "mEndSceneValue", "mEndScene", "mEndSceneName",
         Own("End Scene"), END, END_NAME, P::ROLES_PANEL_END_SCENE_NAME, cUIRoleManager::PARAM_END,
         &cRolesPanel::EndSceneChanged},
    };
    for (const sControl &c : controls)
    {
        c.mValue = new cValueWidget(GetControlFlags(), nullptr);
        c.mValue->setObjectName(QString::fromLatin1(c.mValueName));
        if (fonts != nullptr)
            c.mValue->Init(fonts->mValueStyle, cValueWidgetBase::VALUE_BOX);
        c.mValue->setFixedSize(VALUE_WIDTH, VALUE_HEIGHT);
        c.mComponent = new cLabeledComponent(c.mLabel, label, c.mValue, mRolesStyledPanel);
        c.mComponent->setObjectName(QString::fromLatin1(c.mComponentName));
        c.mComponent->setGeometry(c.mComponentRect);

        c.mDriver = new cUserControlDriverWrapper(&CC_FORMAT_NO_UNITS, c.mValue,
                                                  DriverName(GetTouchScreenType(), c.mDriverName).c_str(),
                                                  FIRST_NUMBER, LAST_NUMBER, false, GetExternalControllerManager());
        c.mDriver->setParent(this);
        {
            // The inner braces limit the lock to the Link call; the interpreter is connected after
            // it has been released.
            cSyscallPollLocker lock;
            c.mDriver->Link(cUIRoleManager::OBJECT_NAME, c.mParameter, 0, true);
        }
        if (cJTCCValueInterpreterQObject *interpreter = c.mDriver->GetValueInterpreter())
        {
            c.mValue->ConnectToValueInterpreter(interpreter);
            connect(interpreter, &cValueInterpreterQObject::ValueChanged, this, c.mChanged);
        }

        // The name display has to exist before the row's handler is called at the end of the loop,
        // because the handler writes into it without a check. That call fills in the name for the
        // value the control starts with, without waiting for a change.
        c.mName = new cTextDisplay(QString(), label, mRolesStyledPanel);
        c.mName->setObjectName(QString::fromLatin1(c.mNameName));
        c.mName->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        c.mName->setGeometry(c.mNameRect);
        (this->*c.mChanged)();
    }
}

// Both signals end in FollowRoles, which reads the state afresh from the manager and does not use
// the ID it is sent. Several queued signals in a row therefore all lead to the latest state.
void cRolesPanel::ConnectRoleManager()
{
    cUIRoleManager *roles = Roles();
    if (roles == nullptr)
    {
        TRACE("roles panel: no role manager, only \"No Role\" offered");
        return;
    }
    connect(roles, &cUIRoleManager::CurrentRoleIDChanged, this, &cRolesPanel::CurrentRoleIDChanged,
            Qt::QueuedConnection);
    connect(roles, &cUIRoleManager::RoleProfileChanged, this, &cRolesPanel::RoleProfileChanged,
            Qt::QueuedConnection);
}

cUIRoleManager *cRolesPanel::Roles()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetUIRoleManager() : nullptr;
}

// The result also serves as a list index, which relies on "No Role" being the first entry. Without
// a role manager the answer is NO_ROLE, so the scene and name controls stay hidden.
UBYTE cRolesPanel::CurrentRole() const
{
    const cUIRoleManager *roles = Roles();
    return roles != nullptr ? roles->GetCurrentRoleID() : sRoleProfile::NO_ROLE;
}

QString cRolesPanel::SceneName(UWORD scene)
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    cSceneManagerIntermediateClient *client = holder != nullptr ? holder->GetSceneManagerClient() : nullptr;
    return client != nullptr ? client->GetSceneName(scene) : QString();
}

// Takes whole characters off the end until the UTF-8 form fits. "Bühne Süd" has 9 characters but
// 11 bytes; dropping "d" leaves 10 and dropping "ü" leaves 8, so "Bühne S" is kept. The loop must
// end, as an empty text has 0 bytes.
QByteArray cRolesPanel::StoredName(const QString &name)
{
    // Cutting the bytes alone could leave half a character behind.
    QString kept = name;
    QByteArray bytes = kept.toUtf8();
    while (bytes.size() > NAME_LENGTH)
    {
        // A character outside the basic plane takes two QChar units, and both have to go together.
        // Seven plain letters and one such character make 11 bytes, and a single pass brings them
        // down to 7.
        kept.chop(kept.size() >= 2 && kept.at(kept.size() - 1).isLowSurrogate() ? 2 : 1);
        bytes = kept.toUtf8();
    }
    return bytes;
}

void cRolesPanel::Display()
{
    mDisplaying = true;
    // The rectangle is kept because ExternalCloseRequest uses it to tell touches inside the panel
    // from those outside.
    mShownRect = ScenesScreenParts::ShowCentredPopup(*mForm, this);
}

// Control value 1 becomes index 0. The control's range starts at 1, which keeps the subtraction
// from wrapping. Without an interpreter the result is 0 too, so it cannot be told apart from the
// first scene.
UWORD cRolesPanel::GetStartSceneIndex() const
{
    const cJTCCValueInterpreterQObject *interpreter = mStartSceneDriver->GetValueInterpreter();
    return interpreter != nullptr ? UWORD(interpreter->GetCurrentValue() - 1) : 0;
}

UWORD cRolesPanel::GetEndSceneIndex() const
{
    const cJTCCValueInterpreterQObject *interpreter = mEndSceneDriver->GetValueInterpreter();
    return interpreter != nullptr ? UWORD(interpreter->GetCurrentValue() - 1) : 0;
}

// The role list, its label and the close button are left alone, so a role can still be picked
// while "No Role" is current.
void cRolesPanel::ShowControls(bool show)
{
    for (QWidget *widget : {static_cast<QWidget *>(mRoleNameEditButton), static_cast<QWidget *>(mStartScene),
                            static_cast<QWidget *>(mEndScene), static_cast<QWidget *>(mStartSceneName),
                            static_cast<QWidget *>(mEndSceneName)})
        widget->setVisible(show);
}

// Row and role ID are the same number: "No Role" goes in first as row 0, then role 1 as row 1 and
// so on. Adding or reordering rows would break both the selection below and
// RolesListCurrentIndexChanged.
void cRolesPanel::BuildRolesList()
{
    // The list's own index signals while it is refilled are not choices.
    const QSignalBlocker quiet(mRoleListSelectWidget);
    mRoleListSelectWidget->RemoveAllItems();
    mRoleListSelectWidget->AddItemLater(RolesPanelDetail::Own("No Role"), true);
    const cUIRoleManager *roles = Roles();
    for (UBYTE role = 1; role < sRoleProfile::NUMBER_OF_ROLES; ++role)
    {
        const sRoleProfile profile = roles != nullptr ? roles->GetRoleProfile(role) : sRoleProfile();
        const QString name = QString::fromUtf8(profile.GetRoleName());
        // Role 3 named "Band" is listed as "3) Band", and without a name as "3) ". The number is
        // filled in before the name, so a "%1" inside a name is not replaced.
        const QString entry = name.isEmpty() ? QString::asprintf("%d) ", role)
                                             : QStringLiteral("%1) %2").arg(role).arg(name);
        mRoleListSelectWidget->AddItemLater(entry, true);
    }
    mRoleListSelectWidget->UpdateList();
    // The blocker is still in force here, so this selection does not reach
    // RolesListCurrentIndexChanged. That is why FollowRoles has to call ShowControls itself.
    mRoleListSelectWidget->SetCurrentIndex(CurrentRole());
}

void cRolesPanel::FollowRoles()
{
    BuildRolesList();
    ShowControls(CurrentRole() != sRoleProfile::NO_ROLE);
}

void cRolesPanel::RolesListCurrentIndexChanged(int ListIndex)
{
    if (ListIndex < 0 || ListIndex >= sRoleProfile::NUMBER_OF_ROLES)
    {
        TRACE("roles panel: no role at list index %d", ListIndex);
        return;
    }
    // Choosing the role that is already current posts nothing. A new choice is only posted here;
    // the list is rebuilt when the manager reports the change.
    if (ListIndex != CurrentRole())
    {
        if (cUIRoleManager *roles = Roles())
            roles->PostCurrentRoleID(UBYTE(ListIndex));
    }
    // The controls follow the chosen row at once, ahead of the manager's signal. FollowRoles later
    // sets them again from the role that is really current.
    ShowControls(ListIndex != sRoleProfile::NO_ROLE);
}

void cRolesPanel::CurrentRoleIDChanged(UBYTE) { FollowRoles(); }

void cRolesPanel::RoleProfileChanged(UBYTE) { FollowRoles(); }

void cRolesPanel::StartSceneChanged() { mStartSceneName->SetText(SceneName(GetStartSceneIndex())); }

void cRolesPanel::EndSceneChanged() { mEndSceneName->SetText(SceneName(GetEndSceneIndex())); }

// Both ends are tested, not one or the other, because the range may be a single scene. With start
// and end both at 5, index 4 has to refresh both names.
void cRolesPanel::SceneNameChanged(UWORD Index)
{
    if (GetStartSceneIndex() == Index)
        StartSceneChanged();
    if (GetEndSceneIndex() == Index)
        EndSceneChanged();
}

void cRolesPanel::RoleNameEditButtonPressed()
{
    using namespace RolesPanelDetail;
    // A second press while the keyboard is open must not replace the text being typed with the
    // stored name.
    if (mKeyboard->IsOpen())
        return;
    const cUIRoleManager *roles = Roles();
    const sRoleProfile profile = roles != nullptr ? roles->GetCurrentRoleProfile() : sRoleProfile();
    mKeyboard->SetMultiLine(false);
    mKeyboard->SetMaxLength(NAME_LENGTH);
    mKeyboard->SetText(QString::fromUtf8(profile.GetRoleName()));
    mKeyboard->Open(cQVTScreenScaling::GetScaledGeometry(KEYBOARD_X, KEYBOARD_Y, KEYBOARD_WIDTH, KEYBOARD_HEIGHT),
                    mForm, false);
}

// Every result other than Apply counts as a cancel, and the keyboard closes either way. Its text
// is read before it is closed.
void cRolesPanel::KeyboardResult(cKeyboardForm *Source, eMessageResult Result)
{
    if (Source != mKeyboard)
        return;
    if (Result == BUTTON_APPLY.mResult)
        KeyboardApplyPressed(mKeyboard->GetText());
    else
        KeyboardCancelPressed();
    CloseKeyboard();
}

void cRolesPanel::ApplyName(QString Name)
{
    ApplyNameChanges(Name);
    CloseKeyboard();
}

void cRolesPanel::KeyboardApplyPressed(const QString &text) { ApplyNameChanges(text); }

void cRolesPanel::ApplyNameChanges(const QString &text)
{
    cUIRoleManager *roles = Roles();
    if (roles == nullptr)
    {
        TRACE("roles panel: no role manager, name \"%s\" not stored", qPrintable(text));
        return;
    }
    const UBYTE role = roles->GetCurrentRoleID();
    // "No Role" is listed by that text alone; a name given to it would be
    // stored but never seen.
    if (role == sRoleProfile::NO_ROLE)
    {
        TRACE("roles panel: \"No Role\" is not renamed");
        return;
    }
    // The whole profile is posted back, so it starts as a copy of the current one and only the
    // name is replaced. Posting a fresh profile would lose the rest of the role's settings.
    sRoleProfile profile = roles->GetCurrentRoleProfile();
    profile.SetRoleName(StoredName(text).constData());
    roles->PostRoleProfile(role, profile);
    // This rebuild shows whatever name the manager returns right after the post; its
    // RoleProfileChanged signal rebuilds the list again.
    BuildRolesList();
}

void cRolesPanel::CloseKeyboard()
{
    if (mKeyboard->IsOpen())
        mKeyboard->Close();
}

// Shared by the close button and by touches outside. The external controller is disconnected
// first, so it does not go on driving a control of a panel that has been taken off its layer. The
// panel is not deleted here, and Display can show it again.
void cRolesPanel::Close()
{
    if (cExternalControllerManagerBase *manager = GetExternalControllerManager())
        manager->DisconnectCurrentWidget();
    mDisplaying = false;
    mForm->RemoveFromLocalLayer(this);
}

void cRolesPanel::CloseButtonPressed() { Close(); }

void cRolesPanel::ExternalCloseRequest(QPoint Point)
{
    // Points on the border count as inside. Before the first Display the rectangle is empty and
    // contains no point, so any request then goes on to Close.
    if (mShownRect.contains(Point))
        return;
    Close();
}
