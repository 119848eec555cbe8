/*
 * Builds one setup page in code and keeps it in step with the managers behind it. The constructor
 * makes the panels, scales them, links two switches to their parameters and then connects the bank
 * switches, and each step relies on the widgets made before it. Bank link changes run both ways: a
 * switch goes through BankSwitchChanged to the bank manager, and the manager's signal comes back
 * through LayerLinkChanged. The role texts run one way, with several signals ending in
 * UpdateRoleDetails, which reads everything afresh from the role manager. Either manager may be
 * absent, and the page then shows defaults.
 */
#include "TouchScreen/Forms/Setup/Control/SurfacePreferencesForm.h"

#include "Constants/StyleKeys.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/SurfaceControlPagesProtocol.h"
#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Scenes/RolesPanel.h"
#include "TouchScreen/Forms/Setup/Control/CustomRotarySelectWidget.h"
#include "TouchScreen/Forms/Setup/Control/SurfaceObjectLinks.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace SurfacePreferencesFormDetail
{
// Handed to SurfaceObjectName, which puts it in its trace when the surface cannot be reached.
constexpr char PAGE[] = "surface preferences";
// Scenes are counted from 1 on screen; the role's range lies below 500.
constexpr UWORD SCENES_IN_RANGE = 500;

// The helpers here are free functions without the class's own tr(), so the context is spelled out.
// It has to match the class name, or the lookup falls back to the source text.
QString Tr(const char *text)
{
    return QCoreApplication::translate("cSurfacePreferencesForm", text);
}
QString CommonText(const char *text, const char *comment)
{
    return QCoreApplication::translate("cUICommonTr", text, comment);
}
// The title height is scaled by hand because it is passed as a number and not as a widget
// geometry. At a factor of 1.5 the result is 48. Only the low eight bits are kept, so the factor
// has to stay below 8 for the height to come through whole.
unsigned char TitleHeight()
{
    return static_cast<unsigned char>(int(32 * cScreenScaling::GetScalingFactor()) & 0xFF);
}
// Geometry is given in unscaled units, since the constructor runs the scaling pass once all the
// panels exist. The object name is set here so that Title can find it and put it back.
cStyledPanel *MakePanel(QWidget *parent, const char *name, const QRect &geometry, const char *style)
{
    auto *panel = new cStyledPanel(parent);
    panel->setGeometry(geometry);
    panel->SetStyle(QString::fromLatin1(style));
    panel->SetFont(cTouchScreenFontManager::Instance()->mPanelTitleStyle);
    panel->setObjectName(QString::fromLatin1(name));
    return panel;
}
// Expects a panel that already has its object name, as MakePanel leaves it. The name is read
// before SetTitle and restored after it.
void Title(cStyledPanel *panel, const QString &title, Qt::Orientation orientation)
{
    const QString name = panel->objectName();
    panel->SetTitle(title, TitleHeight(), orientation, Qt::AlignCenter);
    // A titled panel takes its title as its name.
    panel->setObjectName(name);
}
cTextDisplay *MakeText(QWidget *parent, const char *name, const QString &text, const QRect &geometry)
{
    auto *display = new cTextDisplay(text, cTouchScreenFontManager::Instance()->mLabelStyle, parent);
    display->setObjectName(QString::fromLatin1(name));
    display->setGeometry(geometry);
    display->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return display;
}
cSwitchWidget *MakeSwitch(QWidget *parent, const char *name, const QRect &geometry, const char *style)
{
    auto *widget = new cSwitchWidget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    SetSwitchStyleAndFonts(widget, QString::fromLatin1(style));
    return widget;
}
// May be null, so Banks, Roles and the direct users in this page test it before going on. The
// managers are asked for at each use and no pointer to them is stored in the form.
cUIManagerHolder *Holder()
{
    return cUIManagerHolder::Instance();
}
cUIBankSwitcherManager *Banks()
{
    return Holder() != nullptr ? Holder()->GetBankSwitcherManager() : nullptr;
}
cUIRoleManager *Roles()
{
    return Holder() != nullptr ? Holder()->GetUIRoleManager() : nullptr;
}
} // namespace SurfacePreferencesFormDetail

// The order counts. Scaling follows CreateUI so that it finds the children in place, linking needs
// the two drivers made with the settings panel, and connecting needs the three bank switches. The
// roles panel is made on a later button press and so is not part of this scaling pass.
cSurfacePreferencesForm::cSurfacePreferencesForm(const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, WIDTH, HEIGHT)
{
    SetHelpName(QStringLiteral("SurfacePreferences"));
    setObjectName(QStringLiteral("SurfacePreferencesForm"));
    CreateUI();
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    LinkPreferenceSwitches();
    ConnectSignalSlots();
}

cCustomRotarySelectWidget *cSurfacePreferencesForm::RotaryRow(int id) const
{
    // The range is checked on the signed value before the cast, because -1 cast to size_t would
    // become a huge index. With four rows, 0 to 3 give a row, while -1 and 4 give null.
    return id >= 0 && id < NUMBER_OF_ROTARY_ROWS ? mRotaryRows[size_t(id)] : nullptr;
}

cSwitchWidget *cSurfacePreferencesForm::BankSwitch(int bank) const
{
    return bank >= 0 && bank < NUMBER_OF_BANK_SWITCHES ? mBankSwitches[size_t(bank)] : nullptr;
}

// Runs once, from the constructor. The role manager's signals are connected after CreateRolesPanel
// because their slots write to the labels made there.
void cSurfacePreferencesForm::CreateUI()
{
    using namespace SurfacePreferencesFormDetail;
    CreateRotaryPanel();
    CreateSettingsPanel();
    CreateLayerLinkPanel();
    // Made after the first three panels and before the roles panel. Qt stacks a new child above
    // its older siblings, so moving this line changes which panels lie under the cover. The roles
    // part has a cover of its own with a different permission.
    mPageCover = new cPermissionBlockingWidget(this, PERMISSION_1_CONTROL_SETUP, true);
    CreateRolesPanel();
    if (cUIRoleManager *roles = Roles())
    {
        connect(roles, &cUIRoleManager::CurrentRoleIDChanged, this, &cSurfacePreferencesForm::CurrentRoleIDChanged);
        connect(roles, &cUIRoleManager::RoleProfileChanged, this, &cSurfacePreferencesForm::RoleProfileChanged);
    }
    // The signal is overloaded, so qOverload picks the version that carries a scene number.
    if (cSceneManagerIntermediateClient *scenes = Holder() != nullptr ? Holder()->GetSceneManagerClient() : nullptr)
        connect(scenes, qOverload<UWORD>(&cSceneManagerIntermediateClient::SceneHeaderChanged), this,
                &cSurfacePreferencesForm::SceneHeaderChanged);
    // Fills the role texts for the first time, as the signals report only later changes. It also
    // runs without a role manager and then shows "No Role".
    UpdateRoleDetails();
}

void cSurfacePreferencesForm::CreateRotaryPanel()
{
    using namespace SurfacePreferencesFormDetail;
    mCustomRotaryPanel = MakePanel(this, "mCustomRotaryPanel", QRect(7, 7, 549, 490),
                                   "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    mCustomRotaryPanel->setFixedSize(549, 490);
    Title(mCustomRotaryPanel, Tr("Custom Rotary Functions"), Qt::Horizontal);
    // A plain widget carries the layout so that the rows stay below the title bar. It starts at y
    // 36, under a title 32 high, and ends at 488 of the panel's 490.
    auto *holder = new QWidget(mCustomRotaryPanel);
    holder->setObjectName(QStringLiteral("layoutWidget"));
    holder->setGeometry(0, 36, 549, 452);
    auto *layout = new QVBoxLayout(holder);
    layout->setObjectName(QStringLiteral("mCustomRotaryLayout"));
    layout->setContentsMargins(6, 2, 6, 6);
    for (int id = 0; id < NUMBER_OF_ROTARY_ROWS; ++id)
    {
        // The loop index is both the rotary's id and its place in mRotaryRows, which RotaryRow
        // relies on. The panel is only the first parent: adding the row to the layout moves it to
        // the holder widget, which then owns it.
        auto *row = new cCustomRotarySelectWidget(eCustomRotaryId(id), this, mCustomRotaryPanel);
        row->setObjectName(QStringLiteral("CustomRotarySelectWidget%1").arg(id));
        layout->addWidget(row);
        mRotaryRows[size_t(id)] = row;
    }
}

void cSurfacePreferencesForm::CreateSettingsPanel()
{
    using namespace SurfacePreferencesFormDetail;
    namespace P = SurfaceControlPagesProtocol;
    mSettingsPanel =
        MakePanel(this, "mSettingsPanel", QRect(570, 7, 204, 120), "GREY_BLUE_BACKGROUND_SILVER_BORDER");
    MakeText(mSettingsPanel, "mParameterOnLCDLabel", Tr("Display Parameter Values On LCD"), QRect(8, 8, 140, 50));
    MakeText(mSettingsPanel, "mNoSendsOnFadersLabel", Tr("No Sends On Faders"), QRect(8, 64, 140, 50));
    // Each switch sits in a small container with the same top and height as its label, 8 and 64
    // with a height of 50. Inside it the switch is 30 high at y 10, which centres it on the
    // label's line.
    auto *first = new QWidget(mSettingsPanel);
    first->setObjectName(QStringLiteral("widget"));
    first->setGeometry(150, 8, 48, 50);
    auto *second = new QWidget(mSettingsPanel);
    second->setObjectName(QStringLiteral("widget_2"));
    second->setGeometry(150, 64, 48, 50);
    const QString off = CommonText("OFF", "Button label");
    const QString on = CommonText("ON", "Button label");
    mParameterOnLCDSwitch = MakeSwitch(first, "mParameterOnLCDSwitch", QRect(2, 10, 44, 30), "LATCHING_GREY_GREEN");
    mNoSendsOnFadersSwitch = MakeSwitch(second, "mNoSendsOnFadersSwitch", QRect(2, 10, 44, 30), "LATCHING_GREY_GREEN");
    for (cSwitchWidget *widget : {mParameterOnLCDSwitch, mNoSendsOnFadersSwitch})
    {
        widget->setMinimumSize(40, 30);
        widget->SetLabelText(off, on);
    }
    // The drivers are only created here, under names prefixed for this touch screen type. They get
    // their parameters later, in LinkPreferenceSwitches.
    mParameterOnLCDDriver = new cSwitchControlDriverWrapper(
        mParameterOnLCDSwitch, ApplyPrefix(GetTouchScreenType(), P::PARAMETER_ON_LCD_SWITCH_NAME));
    mNoSendsOnFadersDriver = new cSwitchControlDriverWrapper(
        mNoSendsOnFadersSwitch, ApplyPrefix(GetTouchScreenType(), P::NO_SENDS_ON_FADERS_SWITCH_NAME));
}

// Makes the three switches whatever the hardware, then labels or hides them by unit type. As
// mBankSwitches is thus filled completely, the connecting code and LayerLinkChanged can use its
// entries without null checks.
void cSurfacePreferencesForm::CreateLayerLinkPanel()
{
    using namespace SurfacePreferencesFormDetail;
    mLayerLinkPanel = MakePanel(this, "mLayerLinkPanel", QRect(570, 134, 204, 160),
                                "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    mLayerLinkPanel->setMaximumSize(204, 243);
    Title(mLayerLinkPanel, Tr("Layer Link"), Qt::Horizontal);
    const char *names[NUMBER_OF_BANK_SWITCHES] = {"mLeftBankLinkSwitch", "mMiddleBankLinkSwitch",
                                                  "mRightBankLinkSwitch"};
    for (int bank = 0; bank < NUMBER_OF_BANK_SWITCHES; ++bank)
    {
        // The switches start at x 5, 71 and 137. Each is 62 wide, so the last ends at 199 within
        // the panel's 204.
        cSwitchWidget *widget =
            MakeSwitch(mLayerLinkPanel, names[bank], QRect(5 + bank * 66, 50, 62, 30), "LATCHING_GREY_GREEN");
        widget->setMinimumHeight(30);
        mBankSwitches[size_t(bank)] = widget;
    }
    // Without a discovery object the type is UNIT_TYPE_UNKNOWN, which ends in the default case: a
    // trace, with the switches left visible and unlabelled.
    const cSurfaceHardwareDiscoveryBase *hardware = SurfaceObjectLinks::SurfaceHardware();
    const eUnitType type = hardware != nullptr ? hardware->GetUnitType() : UNIT_TYPE_UNKNOWN;
    const auto label = [](int bank) {
        const QString text = QCoreApplication::translate("cUICommonTr", "Bank %1", "%1:Bank number").arg(bank);
        return text;
    };
    // Takes one number for each switch from left to right, where 0 hides the switch. The list must
    // not be longer than the array, as the index simply counts up. The text is passed twice so
    // that the label does not change with the switch's state.
    const auto labelAll = [&](std::initializer_list<int> numbers) {
        int bank = 0;
        for (int number : numbers)
        {
            cSwitchWidget *widget = mBankSwitches[size_t(bank++)];
            if (number == 0)
                widget->hide();
            else
                widget->SetLabelText(label(number), label(number));
        }
    };
    switch (type)
    {
    case UNIT_TYPE_V4200:
    case UNIT_TYPE_L2800:
    // The left switch reads "Bank 1", the middle one is hidden and the right one reads "Bank 2".
    // The label is not the index: that right switch still stands for bank index 2 towards the
    // manager, while on the three-bank units "Bank 2" is index 1.
    case UNIT_TYPE_L3800: labelAll({1, 0, 2}); break;
    case UNIT_TYPE_V6200:
    case UNIT_TYPE_V8200: labelAll({1, 2, 3}); break;
    // Hides the whole panel, but its switches still exist and are connected like the others.
    case UNIT_TYPE_L1800: mLayerLinkPanel->hide(); break;
    default: ERR_TRACE("Unhandled unit type"); break;
    }
}

// The value texts start empty and are filled by UpdateRoleDetails, so this has to run before the
// first call of that method.
void cSurfacePreferencesForm::CreateRolesPanel()
{
    using namespace SurfacePreferencesFormDetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mRolesOverviewContainer = MakePanel(this, "mRolesOverviewContainer", QRect(570, 301, 204, 196),
                                        "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    Title(mRolesOverviewContainer, QStringLiteral("Roles"), Qt::Vertical);
    mLabelCurrentRole = MakeText(mRolesOverviewContainer, "mLabelCurrentRole", Tr("Current Role:"),
                                 QRect(40, 8, 100, 26));
    mRoleNumber = MakeText(mRolesOverviewContainer, "mRoleNumber", QString(), QRect(140, 8, 24, 26));
    mRoleName = MakeText(mRolesOverviewContainer, "mRoleName", QString(), QRect(40, 36, 158, 24));
    mLabelStartScene = MakeText(mRolesOverviewContainer, "mLabelStartScene", QStringLiteral("Start Scene:"),
                                QRect(40, 66, 100, 24));
    mStartSceneNumber = MakeText(mRolesOverviewContainer, "mStartSceneNumber", QString(), QRect(140, 66, 58, 24));
    mStartSceneName = MakeText(mRolesOverviewContainer, "mStartSceneName", QString(), QRect(40, 92, 158, 24));
    mLabelEndScene = MakeText(mRolesOverviewContainer, "mLabelEndScene", QStringLiteral("End Scene:"),
                              QRect(40, 124, 100, 24));
    mEndSceneNumber = MakeText(mRolesOverviewContainer, "mEndSceneNumber", QString(), QRect(140, 124, 58, 24));
    mEndSceneName = MakeText(mRolesOverviewContainer, "mEndSceneName", QString(), QRect(40, 150, 158, 24));
    mRolesEditButton = new cSwitchWidget(mRolesOverviewContainer);
    mRolesEditButton->setObjectName(QStringLiteral("mRolesEditButton"));
    mRolesEditButton->setGeometry(164, 6, 36, 30);
    mRolesEditButton->setMinimumSize(30, 30);
    mRolesEditButton->SetStyle(MOMENTARY_DEFAULT);
    mRolesEditButton->SetMomentary(true);
    mRolesEditButton->SetNumberOfStates(1);
    mRolesEditButton->SetFonts(fonts->mSmallWhiteTextStyle, fonts->mSmallWhiteTextStyle, fonts->mSmallGreyTextStyle);
    mRolesEditButton->SetLabelText(Tr("Edit"), Tr("Edit"));
    // The slot runs on release, despite its name.
    connect(mRolesEditButton, &cSwitchWidget::Released, this, &cSurfacePreferencesForm::RolesEditButtonPressed);
    // Guards the Edit button by the roles permission, apart from the setup permission used for the
    // page cover.
    mEditButtonCover = new cPermissionBlockingWidget(mRolesEditButton, this, PERMISSION_48_ROLES, true);
}

// Called once, from the constructor. If the surface cannot be named at that moment, both drivers
// stay unlinked and nothing here tries again.
void cSurfacePreferencesForm::LinkPreferenceSwitches()
{
    namespace B = BankSwitcherProtocol;
    std::string manager;
    if (!SurfaceObjectLinks::SurfaceObjectName(B::OBJECT_NAME, SurfacePreferencesFormDetail::PAGE, manager))
        return;
    mParameterOnLCDDriver->Link(manager.c_str(), B::PARAM_GEQ_VALUES_ON_DISPLAYS, 0, 1);
    mNoSendsOnFadersDriver->Link(manager.c_str(), B::PARAM_NO_SENDS_ON_FADERS, 0, 1);
}

// Each switch has a slot of its own because the signal carries a state but no bank.
void cSurfacePreferencesForm::ConnectSignalSlots()
{
    using namespace SurfacePreferencesFormDetail;
    connect(mBankSwitches[0], &cSwitchWidget::StateChangedSignal, this,
            &cSurfacePreferencesForm::LeftBankLinkSwitchStateChanged);
    connect(mBankSwitches[1], &cSwitchWidget::StateChangedSignal, this,
            &cSurfacePreferencesForm::MiddleBankLinkSwitchStateChanged);
    connect(mBankSwitches[2], &cSwitchWidget::StateChangedSignal, this,
            &cSurfacePreferencesForm::RightBankLinkSwitchStateChanged);
    cUIBankSwitcherManager *banks = Banks();
    // Without a manager the switches keep the state they were made with, and BankSwitchChanged
    // drops their changes.
    if (banks == nullptr)
        return;
    connect(banks, &cUIBankSwitcherManager::LayerLinkChanged, this, &cSurfacePreferencesForm::LayerLinkChanged);
    // Takes over the manager's present state, as LayerLinkChanged reports only what changes from
    // now on. The switches are already connected, so a signal caused by SetState reaches
    // BankSwitchChanged, which finds both sides equal and stops.
    for (int bank = 0; bank < NUMBER_OF_BANK_SWITCHES; ++bank)
        mBankSwitches[size_t(bank)]->SetState(banks->GetBankLayerLinked(UBYTE(bank)) ? 1 : 0);
}

// Passes a switch's state to the manager only if the two differ, which ends the loop between them.
// If the left switch goes to 1 while the manager holds false, SetBankLayerLinked(0, true) is
// called. When LayerLinkChanged then sets the switch to 1 again, the values match and nothing more
// is sent. Any state other than 0 counts as linked.
void cSurfacePreferencesForm::BankSwitchChanged(UBYTE bank, UBYTE state)
{
    cUIBankSwitcherManager *banks = SurfacePreferencesFormDetail::Banks();
    const bool linked = state != 0;
    // A state the page set itself from the manager does not travel back.
    if (banks != nullptr && linked != banks->GetBankLayerLinked(bank))
        banks->SetBankLayerLinked(bank, linked);
}

void cSurfacePreferencesForm::LeftBankLinkSwitchStateChanged(UBYTE State)
{
    BankSwitchChanged(0, State);
}

void cSurfacePreferencesForm::MiddleBankLinkSwitchStateChanged(UBYTE State)
{
    BankSwitchChanged(1, State);
}

void cSurfacePreferencesForm::RightBankLinkSwitchStateChanged(UBYTE State)
{
    BankSwitchChanged(2, State);
}

// The index comes from the manager and is used directly on the array, so 3 and above are traced
// and dropped. Being unsigned, it needs no lower check.
void cSurfacePreferencesForm::LayerLinkChanged(UBYTE BankIndex, bool Linked)
{
    if (BankIndex >= NUMBER_OF_BANK_SWITCHES)
    {
        ERR_TRACE("Unknown bank %d", int(BankIndex));
        return;
    }
    mBankSwitches[BankIndex]->SetState(Linked ? 1 : 0);
}

// The id in the signal is ignored, since UpdateRoleDetails asks the manager for the current role
// itself.
void cSurfacePreferencesForm::CurrentRoleIDChanged(UBYTE)
{
    UpdateRoleDetails();
}

// Refreshes whichever role's profile changed. For a role other than the current one this just
// writes the same texts again.
void cSurfacePreferencesForm::RoleProfileChanged(UBYTE)
{
    UpdateRoleDetails();
}

// Rebuilds the whole role display from the managers and keeps nothing between calls, so it can be
// called repeatedly and from any of the signals.
void cSurfacePreferencesForm::UpdateRoleDetails()
{
    using namespace SurfacePreferencesFormDetail;
    cUIRoleManager *roles = Roles();
    const UBYTE role = roles != nullptr ? roles->GetCurrentRoleID() : sRoleProfile::NO_ROLE;
    // Held by value for the length of the method, as the name and both scene limits are read from
    // it below.
    const sRoleProfile profile = roles != nullptr ? roles->GetCurrentRoleProfile() : sRoleProfile();
    const bool hasRole = role != sRoleProfile::NO_ROLE;
    for (cTextDisplay *text : RoleDetailTexts())
        text->setVisible(hasRole);
    // The eight detail texts are hidden by now and may keep old contents. They are written again
    // before they matter, because the next call with a role sets each value text.
    if (!hasRole)
    {
        mLabelCurrentRole->SetText(QStringLiteral("No Role"));
        return;
    }
    // Has to be set again each time, because the branch above may have replaced it with "No Role".
    mLabelCurrentRole->SetText(Tr("Current Role:"));
    mRoleNumber->SetText(QString::asprintf(" %d", int(role)));
    mRoleName->SetText(QString::fromLatin1(profile.GetRoleName()));
    const UWORD start = profile.mAllowedScenesStart;
    const UWORD end = profile.mAllowedScenesEnd;
    // Stored scenes count from 0, so 9 is shown as 10 and 499 as 500. A start of 500 or more is
    // shown as 1 and such an end as 500, so a pair of unset limits reads as the full range. The
    // name next to such a number stays empty.
    mStartSceneNumber->SetText(QString::asprintf(" %d", start < SCENES_IN_RANGE ? int(start) + 1 : 1));
    mEndSceneNumber->SetText(QString::asprintf(" %d", end < SCENES_IN_RANGE ? int(end) + 1 : int(SCENES_IN_RANGE)));
    // A stored index outside the range names no scene.
    const cSceneManagerIntermediateClient *scenes = Holder() != nullptr ? Holder()->GetSceneManagerClient() : nullptr;
    const auto name = [scenes](UWORD scene) {
        return scenes != nullptr && scene < SCENES_IN_RANGE ? scenes->GetSceneName(scene) : QString();
    };
    mStartSceneName->SetText(name(start));
    mEndSceneName->SetText(name(end));
}

// Scene changes can concern any scene, so the texts are rebuilt only for the first or last allowed
// one. The signal's number is compared with the stored limits as it is, without the 1 added for
// display.
void cSurfacePreferencesForm::SceneHeaderChanged(UWORD SceneNumber)
{
    cUIRoleManager *roles = SurfacePreferencesFormDetail::Roles();
    if (roles == nullptr)
        return;
    const sRoleProfile profile = roles->GetCurrentRoleProfile();
    if (SceneNumber == profile.mAllowedScenesStart || SceneNumber == profile.mAllowedScenesEnd)
        UpdateRoleDetails();
}

void cSurfacePreferencesForm::RolesEditButtonPressed()
{
    // Releases the widget held by the external controller before the roles panel comes up.
    if (cExternalControllerManagerBase *controller = GetExternalControllerManager())
        controller->DisconnectCurrentWidget();
    // Panel and cover are made together on the first press, the panel first because the cover is
    // built on it. Later presses reuse both and go straight to Display.
    if (mRolesPanel == nullptr)
    {
        mRolesPanel = new cRolesPanel(this, this);
        mRolesPanelCover = new cPermissionBlockingWidget(mRolesPanel, this, PERMISSION_48_ROLES, true);
    }
    mRolesPanel->Display();
}
