/*
 * Builds the page as three panels, two of which share one rectangle and are swapped by a single
 * toggle, ChooseDCA. CreateUI makes the widgets and a driver wrapper for each control bound to the
 * surface; CreateAssignments then links those wrappers to parameters of two named surface objects,
 * so it has to run second. If the surface or either object name is missing, linking is skipped and
 * the controls stay on screen unlinked. The bank switches depend on two pieces of state, the
 * layout list's index and the bank count read while building. A loss of the MCA permission reaches
 * the same toggle and brings the spill controls back.
 */
#include "TouchScreen/Forms/Setup/Control/SpillsSetupForm.h"

#include "Constants/StyleKeys.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/MCAActivationProtocol.h"
#include "QVTCommon/Protocol/SurfaceControlPagesProtocol.h"
#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripAssignContainerWidget.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Setup/Control/SurfaceObjectLinks.h"

#include <QCoreApplication>

namespace SpillsSetupFormDetail
{
constexpr char STYLE[] = "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER";
// Position of "Manual" in the item list given to mLayoutList: "Auto" is 0 and "Manual" is 1.
// Reordering those items without changing this would show the bank switches for the wrong layout.
constexpr int LAYOUT_MANUAL = 1;
constexpr int DCA_STRIP_WIDTH = 89;
constexpr int DCA_STRIP_HEIGHT = 56;

// The geometry is in unscaled page units, since CreateUI scales the finished page in one go. A
// panel with an empty title gets no title bar at all, which is how the selection panel is made.
cStyledPanel *MakePanel(QWidget *parent, const QRect &geometry, const QString &title, const char *name)
{
    auto *panel = new cStyledPanel(parent);
    panel->setGeometry(geometry);
    panel->SetStyle(QString::fromLatin1(STYLE));
    panel->setContentsMargins(0, 0, 0, 0);
    panel->SetFont(cTouchScreenFontManager::Instance()->mPanelTitleStyle);
    // The title height is scaled right here and has to fit one byte: a factor of 1.5 gives 48,
    // while a factor of 8 would give 256, which the mask turns into 0.
    if (!title.isEmpty())
        panel->SetTitle(title, static_cast<unsigned char>(int(32 * cScreenScaling::GetScalingFactor()) & 0xFF),
                        Qt::Horizontal, Qt::AlignCenter);
    panel->setObjectName(QString::fromLatin1(name));
    return panel;
}
// The same text goes in for both label arguments, so the caption does not depend on the switch
// state. The geometry is used as given: callers that run after the page was scaled must pass
// scaled values.
cSwitchWidget *MakeSwitch(QWidget *parent, const char *name, const QString &style, const QString &text,
                          const QRect &geometry)
{
    auto *widget = new cSwitchWidget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    // A second copy of the name, out of reach of the driver wrappers, which overwrite the object
    // name. CreateUI reads it back once the wrappers exist.
    widget->setProperty("pageName", QString::fromLatin1(name));
    widget->setGeometry(geometry);
    SetSwitchStyleAndFonts(widget, style);
    widget->SetLabelText(text, text);
    return widget;
}
cTextDisplay *MakeText(QWidget *parent, const QString &text, const QRect &geometry)
{
    auto *display = new cTextDisplay(text, cTouchScreenFontManager::Instance()->mLabelStyle, parent);
    display->setGeometry(geometry);
    display->SetAlignment(Qt::AlignCenter);
    return display;
}
} // namespace SpillsSetupFormDetail

// The order is fixed: CreateAssignments dereferences the drivers that CreateUI creates.
cSpillsSetupForm::cSpillsSetupForm(const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, WIDTH, HEIGHT)
{
    setObjectName(QStringLiteral("SpillsSetupForm"));
    SetHelpName(QStringLiteral("Spills"));
    CreateUI();
    CreateAssignments();
}

// The index is the switch's place on the page, 0 to 2, and not a bank identifier. Anything
// outside, such as -1 or 3, gives null, so callers must check.
cSwitchWidget *cSpillsSetupForm::BankSwitch(int index) const
{
    return index >= 0 && index < NUMBER_OF_BANK_SWITCHES ? mBanks[size_t(index)] : nullptr;
}

// Works in three stages: widgets at unscaled positions, then the scaling of the whole page, then
// the contents of the selection panel at positions already scaled. A widget moved across the
// scaling step needs its geometry converted to match. The start state is set at the end, when all
// that the toggle touches exists.
void cSpillsSetupForm::CreateUI()
{
    using namespace SpillsSetupFormDetail;
    namespace P = SurfaceControlPagesProtocol;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    // Each driver name below goes through ApplyPrefix with this type; the DCA grid takes its
    // switch name without it.
    const int type = GetTouchScreenType();
    // The page is scaled below; this keeps its unscaled size until then.
    resize(WIDTH, HEIGHT);
    // The spill and MCA panels are stacked with a gap of 7: 7 + 312 + 7 = 326 is the top of the
    // second one. With 7 on both sides, the width of 756 fills the page's 770.
    mSpillPanel = MakePanel(this, QRect(7, 7, 756, 312), QStringLiteral("DCA/MCA Spills"), "mBackgroundPanel");
    mMCAPanel = MakePanel(this, QRect(7, 326, 756, 170), QStringLiteral("MCA Activation -"), "MCAPanel");

    cSwitchWidget *freeze = MakeSwitch(mSpillPanel, "mFreezeControl", "LATCHING_GREY_GREEN",
                                       QStringLiteral("Frozen Strips In Spill"), QRect(57, 85, 180, 30));
    cSwitchWidget *placeDCA = MakeSwitch(mSpillPanel, "mPlaceDCAControl", "LATCHING_GREY_GREEN",
                                         QStringLiteral("Place DCA On Surface"), QRect(533, 85, 180, 30));
    MakeText(mSpillPanel, QStringLiteral("On Softkey Spill"), QRect(533, 52, 180, 30));
    // Makes a list and the captioned component around it. The plain name goes to the component and
    // the list gets "List" added, so "mLayoutCombo" is the component and "mLayoutComboList" the
    // list inside it.
    const auto makeList = [&](const char *name, const char *label, const QRect &geometry, const QStringList &items) {
        auto *list = new cListSelectionWidget(*this, this);
        list->setObjectName(QString::fromLatin1(name) + QStringLiteral("List"));
        list->setFixedHeight(35);
        list->Init(this, this, fonts->mValueStyle, fonts->mListboxStyle1, fonts->mListboxStyle2,
                   fonts->mListboxStyle3, fonts->mListboxInactiveStyle);
        for (const QString &item : items)
            list->AddItem(item, false);
        list->UpdateList();
        // Runs before any slot is connected to the list, so this first index triggers no
        // visibility update; the end of CreateUI makes that call itself.
        list->SetCurrentIndex(0);
        auto *component = new cLabeledComponent(mSpillPanel);
        component->setGeometry(geometry);
        component->Init(QCoreApplication::translate("cSpillsSetupForm", label), fonts->mLabelStyle, list, 2,
                        LABEL_ALIGNMENT_ABOVE);
        component->setObjectName(QString::fromLatin1(name));
        return list;
    };
    mOrderList = makeList("mOrderCombo", "Order", QRect(295, 57, 180, 70), {QStringLiteral("Numerical"), QStringLiteral("Strip")});
    mLayoutList = makeList("mLayoutCombo", "Layout", QRect(295, 147, 180, 70), {QStringLiteral("Auto"), QStringLiteral("Manual")});
    const char *bankNames[NUMBER_OF_BANK_SWITCHES] = {"mBank1", "mBank2", "mBank3"};
    const QRect bankPlaces[NUMBER_OF_BANK_SWITCHES] = {QRect(533, 177, 80, 30), QRect(633, 177, 80, 30),
                                                       QRect(583, 227, 80, 30)};
    // The three arrays run in parallel: entry i of each describes the switch captioned "Bank i+1".
    const char *bankDrivers[NUMBER_OF_BANK_SWITCHES] = {P::SPILL_BANK1_SWITCH_NAME, P::SPILL_BANK2_SWITCH_NAME,
                                                        P::SPILL_BANK3_SWITCH_NAME};
    // All three switches and drivers are made, however many banks the surface has. The bank count
    // decides later which are linked and shown, so mBanks has no null entries after this loop.
    for (int i = 0; i < NUMBER_OF_BANK_SWITCHES; ++i)
    {
        mBanks[size_t(i)] = MakeSwitch(mSpillPanel, bankNames[i], "LATCHING_GREY_GREEN",
                                       QStringLiteral("Bank %1").arg(i + 1), bankPlaces[i]);
        mBankDrivers[size_t(i)] = new cSwitchControlDriverWrapper(mBanks[size_t(i)], ApplyPrefix(type, bankDrivers[i]));
    }
    cSwitchWidget *rightToLeft = MakeSwitch(mSpillPanel, "mRightToLeft", "LATCHING_GREY_GREEN",
                                            QStringLiteral("Right to Left"), QRect(57, 177, 180, 30));
    cSwitchWidget *active = MakeSwitch(mSpillPanel, "mActive", "LATCHING_GREY_GREEN", QStringLiteral("Spill Active"),
                                       QRect(335, 247, 100, 30));
    mOrderDriver = new cListboxControlDriverWrapper(mOrderList->GetUserControl(), ApplyPrefix(type, P::SPILL_ORDER_SELECT_NAME),
                                                    GetExternalControllerManager(), cListboxControlDriverWrapper::SWITCH);
    mLayoutDriver = new cListboxControlDriverWrapper(mLayoutList->GetUserControl(), ApplyPrefix(type, P::SPILL_LAYOUT_SELECT_NAME),
                                                     GetExternalControllerManager(), cListboxControlDriverWrapper::SWITCH);
    // Whatever changes the list's index, the bank switches follow it, as the slot reads the list
    // and not the event.
    connect(mLayoutList, &cListSelectionWidget::CurrentIndexChanged, this, &cSpillsSetupForm::UpdateBankSwitchVisibility);
    const cSurfaceHardwareDiscoveryBase *hardware = SurfaceObjectLinks::SurfaceHardware();
    // Capped by the number of switches: a surface with 5 banks gives 3, one with 2 gives 2.
    // Without hardware it is 0, and no bank switch appears even in the manual layout.
    mNumberOfBanks = hardware != nullptr ? std::min(int(hardware->GetBankList().size()), NUMBER_OF_BANK_SWITCHES) : 0;
    mFreezeDriver = new cSwitchControlDriverWrapper(freeze, ApplyPrefix(type, P::SPILL_ALLOW_FREEZE_NAME));
    mPlaceDCADriver = new cSwitchControlDriverWrapper(placeDCA, ApplyPrefix(type, P::SPILL_PLACE_DCA_NAME));
    mRightToLeftDriver = new cSwitchControlDriverWrapper(rightToLeft, ApplyPrefix(type, P::SPILL_RIGHT_TO_LEFT_NAME));
    mActiveDriver = new cSwitchControlDriverWrapper(active, ApplyPrefix(type, P::SPILL_ACTIVE_SWITCH_NAME));

    auto *caption = MakeText(mMCAPanel, QStringLiteral("with Aux or Matrix as the active Mix"), QRect(446, 8, 220, 20));
    caption->setObjectName(QStringLiteral("mMCACaption"));
    cSwitchWidget *forced = MakeSwitch(mMCAPanel, "MCAForcedOnMix", "LATCHING_GREY_BLUE", QStringLiteral("All DCAs"),
                                       QRect(132, 90, 180, 30));
    cSwitchWidget *allow = MakeSwitch(mMCAPanel, "AllowMCA", "LATCHING_GREY_ORANGE", QStringLiteral("Individual DCAs"),
                                      QRect(444, 60, 180, 30));
    mForcedOnMixDriver = new cSwitchControlDriverWrapper(forced, ApplyPrefix(type, P::MCA_FORCE_ON_MIX_SWITCH_NAME));
    mAllowMCADriver = new cSwitchControlDriverWrapper(allow, ApplyPrefix(type, P::MCA_ALLOW_SWITCH_NAME));
    // This switch has no driver, because it only changes what the page shows. Its name is
    // therefore never overwritten and it is left out of the restoring loop below.
    mChooseDCA = MakeSwitch(mMCAPanel, "ChooseDCA", MOMENTARY_DEFAULT, QStringLiteral("Choose DCAs"),
                            QRect(444, 120, 180, 30));

    // Has the same rectangle as the spill panel, so only one of the two may be visible at a time;
    // ChooseDCA sees to that.
    mSelectionPanel = MakePanel(this, QRect(7, 7, 756, 312), QString(), "mBackgroundPanel");
    // Scales what exists so far. The grid, the close button and the two texts are made afterwards
    // from scaled sizes; made before this point, they would be scaled twice.
    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    std::string mca;
    // Without the object's name there is no grid: mDCAGrid stays null, and DCAGrid() returns null
    // to its callers.
    if (SurfaceObjectLinks::SurfaceObjectName(MCAActivationProtocol::OBJECT_NAME, "spills", mca))
    {
        // The panel's size is read after scaling, so the grid fills the panel as it appears on
        // screen.
        const QRect area(QPoint(0, 0), mSelectionPanel->size());
        // The container scales the strip size itself.
        mDCAGrid = new cChannelStripAssignContainerWidget(area, P::MCA_ASSIGN_SWITCH_NAME, mca.c_str(),
                                                          MCAActivationProtocol::P_FIRST_MCA_MODE, *this,
                                                          mSelectionPanel, {DCA_CHANNEL}, 8, DCA_STRIP_WIDTH,
                                                          DCA_STRIP_HEIGHT, true, false);
        mDCAGrid->setObjectName(QString::fromLatin1(P::MCA_ASSIGN_SWITCH_NAME));
    }
    cSwitchWidget *close = MakeSwitch(mSelectionPanel, "mCloseButton", MOMENTARY_RED, QStringLiteral("Close"),
                                      cQVTScreenScaling::GetScaledGeometry(681, 262, 55, 30));
    // The slot hides the panel this button sits on. Acting on the release means the press is over
    // by the time the button disappears.
    connect(close, &cSwitchWidget::Released, this, &cSpillsSetupForm::ChooseDCA);
    MakeText(mSelectionPanel, QStringLiteral("Choose which DCAs become MCAs"),
             cQVTScreenScaling::GetScaledGeometry(128, 222, 500, 30));
    MakeText(mSelectionPanel, QStringLiteral("DCAs can also be chosen in Bank View if Individual DCAs is active"),
             cQVTScreenScaling::GetScaledGeometry(128, 262, 500, 30));
    mSelectionPanel->hide();

    // Set to true only so that the ChooseDCA call below flips it to false. The page thus opens on
    // the spill controls, with label, help tag and visibility all set by the same code that later
    // toggles them.
    mDCASelectionActive = true;
    // The wrappers name their switches after themselves; the page's names go back on.
    for (cSwitchWidget *widget : {freeze, placeDCA, rightToLeft, active, forced, allow})
        widget->setObjectName(widget->property("pageName").toString());
    for (cSwitchWidget *widget : mBanks)
        widget->setObjectName(widget->property("pageName").toString());
    connect(mChooseDCA, &cSwitchWidget::Pressed, this, &cSpillsSetupForm::ChooseDCA);
    ChooseDCA();
    // Needs both the layout index and mNumberOfBanks. With the list at its first entry, "Auto",
    // all bank switches start hidden.
    UpdateBankSwitchVisibility();
    // The two panels depend on different permissions, so one can be blocked while the other works.
    // The selection panel gets no blocker of its own; PermissionChanged leaves it instead.
    new cPermissionBlockingWidget(mSpillPanel, this, PERMISSION_1_CONTROL_SETUP, true);
    new cPermissionBlockingWidget(mMCAPanel, this, PERMISSION_50_MCA, true);
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
        if (cUIUserProfileManager *users = holder->GetUserProfileManager())
            connect(users, &cUIUserProfileManager::PermissionChanged, this, &cSpillsSetupForm::PermissionChanged);
}

// Both object names are looked up before the first Link, so the page is linked either completely
// or not at all: a missing MCA object also leaves the spill controls unlinked.
void cSpillsSetupForm::CreateAssignments()
{
    namespace B = BankSwitcherProtocol;
    namespace M = MCAActivationProtocol;
    std::string banks;
    std::string mca;
    // Without a surface the page said so while it was built.
    if (SurfaceObjectLinks::SurfaceHardware() == nullptr)
        return;
    if (!SurfaceObjectLinks::SurfaceObjectName(B::OBJECT_NAME, "spills", banks) ||
        !SurfaceObjectLinks::SurfaceObjectName(M::OBJECT_NAME, "spills", mca))
        return;
    mOrderDriver->Link(banks.c_str(), B::PARAM_SPILL_ORDER, 0);
    mLayoutDriver->Link(banks.c_str(), B::PARAM_SPILL_LAYOUT, 0);
    const cSurfaceHardwareDiscoveryBase *hardware = SurfaceObjectLinks::SurfaceHardware();
    // The parameter follows the bank's value in the hardware list, not the switch's position. If
    // the second entry has the value 2, the switch "Bank 2" links to PARAM_FIRST_SPILL_BANK + 2.
    // mNumberOfBanks never exceeds the list size read while building, which keeps at(i) in range.
    for (int i = 0; hardware != nullptr && i < mNumberOfBanks; ++i)
        mBankDrivers[size_t(i)]->Link(banks.c_str(), UWORD(B::PARAM_FIRST_SPILL_BANK + hardware->GetBankList().at(i)),
                                      0, 1);
    mActiveDriver->Link(banks.c_str(), B::PARAM_SPILL_ACTIVE, 0, 1);
    mRightToLeftDriver->Link(banks.c_str(), B::PARAM_SPILL_DIRECTION, 0, 1);
    mFreezeDriver->Link(banks.c_str(), B::PARAM_SPILL_KEEP_FROZEN, 0, 1);
    mPlaceDCADriver->Link(banks.c_str(), B::PARAM_SPILL_PLACE_DCA, 0, 1);
    // From here on the drivers link to the MCA object instead of the bank switcher.
    mAllowMCADriver->Link(mca.c_str(), M::P_GLOBAL_ALLOW, 0, 1);
    mForcedOnMixDriver->Link(mca.c_str(), M::P_FORCE_ON_MIX, 0, 1);
}

// A switch shows only if the layout is manual and the surface has a bank for it. With "Manual" and
// two banks, switches 0 and 1 show and 2 stays hidden; with "Auto" none do.
void cSpillsSetupForm::UpdateBankSwitchVisibility()
{
    const bool manual = mLayoutList->CurrentIndex() == SpillsSetupFormDetail::LAYOUT_MANUAL;
    for (int i = 0; i < NUMBER_OF_BANK_SWITCHES; ++i)
        mBanks[size_t(i)]->setVisible(manual && i < mNumberOfBanks);
}

// A pure toggle, shared by the choose switch, the close button, PermissionChanged and CreateUI.
// Callers that want a certain state must check mDCASelectionActive first. The MCA panel is not
// touched, so the choose switch stays in reach in both states.
void cSpillsSetupForm::ChooseDCA()
{
    mDCASelectionActive = !mDCASelectionActive;
    mSpillPanel->setVisible(!mDCASelectionActive);
    mSelectionPanel->setVisible(mDCASelectionActive);
    // The label tells what the next press does, not what is shown now.
    const QString label = mDCASelectionActive ? QStringLiteral("Close DCA Selection") : QStringLiteral("Choose DCAs");
    mChooseDCA->SetLabelText(label, label);
    SetHelpTag(mDCASelectionActive ? QStringLiteral("MCASelectionActive") : QStringLiteral("SpillControlsActive"));
    // The bubbles shown belong to the panel that went: the screens that show
    // help take them away.
    const int screen = GetTouchScreenType();
    // On other screen types the help is left alone. The cast also gives null when no such dialog
    // exists, and the step is then skipped.
    if (screen == TOUCHSCREEN_SETTINGS || screen == TOUCHSCREEN_UNIFIED)
        if (auto *dialog = qobject_cast<cUserInterfaceDialog *>(GetUserInterfaceDialogForType(screen)))
            dialog->HideHelp();
}

// Leaves the selection when the MCA permission is taken away. The check of mDCASelectionActive is
// essential: ChooseDCA toggles, so without it a loss of permission would open the grid from the
// spill controls. Getting the permission back does not reopen the selection.
void cSpillsSetupForm::PermissionChanged(bool Granted, eUserPermissions Permission)
{
    if (Permission == PERMISSION_50_MCA && mDCASelectionActive && !Granted)
        ChooseDCA();
}
