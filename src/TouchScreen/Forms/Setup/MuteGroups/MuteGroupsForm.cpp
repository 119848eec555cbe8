/*
 * Builds the setup page for one mute group at a time and ties its mute and PAFL switches to that
 * group's parameters on the rack. Links depend on the group and, for PAFL, on the bus, so a change
 * of either removes the old link with the old numbers before requesting the new one. A separate
 * driver follows the surface's PAFL number and reports changes to PAFLChannelChanged. Construction
 * leaves the mute switch unlinked; SetMuteGroupNumber links it. The poll lock is held wherever
 * network objects are made, linked, read or deleted.
 */
#include "TouchScreen/Forms/Setup/MuteGroups/MuteGroupsForm.h"

#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/SwitchObject.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/MuteGroupsScreenProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/ScreenStateHost.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/SwitchWidgetDriver.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/MuteGroups/MuteGroupsQuickWidget.h"

#include <string>

namespace MuteGroupsFormDetail
{
// The soft keys: the surface setup's TFT state and its page.
constexpr int SOFT_KEYS_TFT_STATE = 7;

// The prefix is read at each call, so the name follows what discovery currently reports.
std::string RackName(const char *object)
{
    return cDiscovery::NamePrefix() + object;
}

// Gives the bus to start with; without a surface it is bus 0. The lock is held while the discovery
// object is fetched and read.
UBYTE SurfacePAFLNumber()
{
    cSyscallPollLocker lock;
    const cSurfaceDiscoveryObject *surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    return surface != nullptr ? surface->GetPAFLNumber() : 0;
}
} // namespace MuteGroupsFormDetail

// Lays the widgets out in unscaled coordinates, then sets up texts, drivers and links. The drivers
// need the switches to exist, and the starting bus is read before the surface driver can report a
// new one.
cMuteGroupsForm::cMuteGroupsForm(const cControlData &controlData, QWidget *parent) : cFormBase(controlData, parent)
{
    setWindowTitle(QStringLiteral("Form"));
    resize(770, 502);
    mMainPanel = new cStyledPanel(this);
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    mMainPanel->setGeometry(0, 0, 770, 502);
    mTitleLabel = new cTextDisplay(mMainPanel);
    mTitleLabel->setObjectName(QStringLiteral("mTitleLabel"));
    mTitleLabel->setGeometry(12, 14, 300, 40);
    mMuteSwitch = new cSwitchWidget(mMainPanel);
    mMuteSwitch->setObjectName(QStringLiteral("mMuteSwitch"));
    mMuteSwitch->setGeometry(400, 14, 110, 40);
    mPAFLSwitch = new cSwitchWidget(mMainPanel);
    mPAFLSwitch->setObjectName(QStringLiteral("mPAFLSwitch"));
    mPAFLSwitch->setGeometry(520, 14, 110, 40);
    mJumpToSoftKeyButton = new cSwitchWidget(mMainPanel);
    mJumpToSoftKeyButton->setObjectName(QStringLiteral("mJumpToSoftKeyButton"));
    mJumpToSoftKeyButton->setGeometry(640, 14, 118, 40);

    mQuickWidget = new cMuteGroupsQuickWidget(*this, mMainPanel);
    mQuickWidget->setObjectName(QStringLiteral("mMuteGroupsQuickWidget"));
    // A QRect made from two points includes both corners, so this one is 764 wide and 429 high.
    mQuickWidget->setGeometry(QRect(QPoint(3, 70), QPoint(766, 498)));
    cQVTScreenScaling::ScaleWidget(this);
    setObjectName(QStringLiteral("Mute Groups Form"));
    SetHelpName(QStringLiteral("MuteGroups"));
    mPAFLBusNumber = MuteGroupsFormDetail::SurfacePAFLNumber();
    CreateUI();
    CreateSurfacePAFLDriver();
    // The children are scaled last, after CreateUI has given them their styles and texts.
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
}

cMuteGroupsForm::~cMuteGroupsForm()
{
    // The driver owns a network object, so it is deleted here under the lock and not left to the
    // later destruction of the widgets.
    cSyscallPollLocker lock;
    delete mSurfacePAFLDriver;
    mSurfacePAFLDriver = nullptr;
}

// Styles the widgets and makes the drivers for the two switches. The drivers are not linked to a
// group yet.
void cMuteGroupsForm::CreateUI()
{
    using namespace MuteGroupsScreenProtocol;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mMainPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    if (fonts != nullptr)
        mTitleLabel->SetFontStyle(fonts->mPanelTitleStyle);
    mTitleLabel->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SetSwitchStyleAndFonts(mMuteSwitch, QStringLiteral("LATCHING_GREY_RED"));
    mMuteSwitch->SetLabelText(tr("Mute"));
    SetSwitchStyleAndFonts(mPAFLSwitch, QStringLiteral("LATCHING_GREY_YELLOW"));
    mPAFLSwitch->SetLabelText(tr("PAFL"));
    SetSwitchStyleAndFonts(mJumpToSoftKeyButton, QStringLiteral("MOMENTARY_YELLOW"));
    mJumpToSoftKeyButton->SetLabelText(tr("SoftKey Setup"));
    {
        // The inner block keeps the lock only for the making of the two drivers.
        cSyscallPollLocker lock;
        mMuteDriver = new cSwitchControlDriverWrapper(mMuteSwitch, ApplyPrefix(GetTouchScreenType(), MUTE_SWITCH_NAME));
        mPAFLDriver = new cSwitchControlDriverWrapper(mPAFLSwitch, ApplyPrefix(GetTouchScreenType(), PAFL_SWITCH_NAME));
    }
    const int screen = GetTouchScreenType();
    // On the other screen types the button is hidden and stays unconnected.
    if (screen == TOUCHSCREEN_SETTINGS || screen == TOUCHSCREEN_UNIFIED)
        connect(mJumpToSoftKeyButton, &cSwitchWidget::Released, this, &cMuteGroupsForm::JumpToSoftKeysPressed);
    else
        mJumpToSoftKeyButton->hide();
}

void cMuteGroupsForm::CreateSurfacePAFLDriver()
{
    // A second driver would replace the pointer to the first, which would then not be deleted, and
    // both would report each change.
    if (mSurfacePAFLDriver != nullptr)
    {
        ERR_TRACE("Surface PAFL Driver alredy exists");
        return;
    }
    cSyscallPollLocker lock;
    mSurfacePAFLDriver = new cSwitchWidgetDriver(
        ApplyPrefix(GetTouchScreenType(), MuteGroupsScreenProtocol::SURFACE_PAFL_DRIVER_NAME), nullptr, nullptr);
    // Connected before the link is requested, so the first value to arrive is not missed.
    connect(mSurfacePAFLDriver, &cSwitchWidgetDriver::Pressed, this, &cMuteGroupsForm::PAFLChannelChanged);
    // The surface may be absent (a mix rack alone): the link is dropped
    // then rather than holding up every later one.
    if (cNetObject *driver = mSurfacePAFLDriver->GetAudioObject())
        mSurfacePAFLLinked = RequestOptionalParameterLink(
            cSurfaceDiscovery::NamePrefix() + BankSwitcherProtocol::OBJECT_NAME,
            BankSwitcherProtocol::PARAM_PAFL_NUMBER, driver->GetName(), cSwitchObject::M_SWITCH_VALUE, 0, true);
}

// Makes or removes the link between a rack parameter and a switch. To remove one, the caller has
// to pass the same parameter it was made with, which is why the old group and bus are needed.
void cMuteGroupsForm::LinkSwitch(cSwitchControlDriverWrapper *wrapper, UWORD parameter, UBYTE remove)
{
    cSyscallPollLocker lock;
    cNetObject *driver = wrapper->GetAudioObject();
    if (driver == nullptr)
        return;
    RequestOptionalParameterLink(MuteGroupsFormDetail::RackName(DCALevelsAndMutesProtocol::OBJECT_NAME), parameter,
                                 driver->GetName(), cSwitchObject::M_SWITCH_VALUE, 1, true, remove != 0);
}

void cMuteGroupsForm::LinkMuteSwitch(UBYTE group, UBYTE remove)
{
    LinkSwitch(mMuteDriver, MuteGroupsScreenProtocol::Mute(group), remove);
    // Remembers the last request, so that SetMuteGroupNumber knows whether there is a link to
    // remove.
    mMuteLinked = remove == 0;
}

void cMuteGroupsForm::LinkPAFLSwitch(UBYTE paflBus, UBYTE group, UBYTE remove)
{
    // Mind the order: this method takes the bus before the group, while the protocol's PAFL takes
    // the group first. Both are UBYTE, so the compiler would not notice a swap.
    LinkSwitch(mPAFLDriver, MuteGroupsScreenProtocol::PAFL(group, paflBus), remove);
    mPAFLLinked = remove == 0;
}

// Moves both switches to another group. Going from 2 to 5 removes the links for group 2, requests
// those for group 5, and shows "Mute Group 6", as groups count from zero inside and from one on
// the screen.
void cMuteGroupsForm::SetMuteGroupNumber(UBYTE group)
{
    // A number out of range leaves the current group and its links untouched.
    if (group >= MuteGroupsScreenProtocol::NUMBER_OF_MUTE_GROUPS)
    {
        ERR_TRACE("Invalid Mute Group - %i", int(group));
        return;
    }
    // Kept because the old links can only be named by the old group, which the next line
    // overwrites.
    const UBYTE previous = mMuteGroupNumber;
    mMuteGroupNumber = group;
    if (mMuteLinked)
        LinkMuteSwitch(previous, 1);
    if (mPAFLLinked)
        LinkPAFLSwitch(mPAFLBusNumber, previous, 1);
    LinkMuteSwitch(group, 0);
    LinkPAFLSwitch(mPAFLBusNumber, group, 0);
    mQuickWidget->SetMuteGroupNumber(group);
    mTitleLabel->SetText(tr("Mute Group %1").arg(int(group) + 1));
}

void cMuteGroupsForm::PAFLChannelChanged(UBYTE PAFLNumber)
{
    // The bus comes from the network: a number past the last bus would name
    // another object's parameter.
    if (PAFLNumber >= DCALevelsAndMutesProtocol::NUMBER_OF_PAFLS)
    {
        ERR_TRACE("Mute groups: PAFL bus %d out of range", int(PAFLNumber));
        return;
    }
    // Removed while mPAFLBusNumber still holds the old bus. After the assignment below, the old
    // link could no longer be named.
    if (mPAFLLinked)
        LinkPAFLSwitch(mPAFLBusNumber, mMuteGroupNumber, 1);
    mPAFLBusNumber = PAFLNumber;
    LinkPAFLSwitch(mPAFLBusNumber, mMuteGroupNumber, 0);
}

void cMuteGroupsForm::JumpToSoftKeysPressed()
{
    // The cast gives null when the page's dialog cannot switch screen states, and the press then
    // does nothing.
    auto *host = dynamic_cast<cScreenStateHost *>(GetUserInterfaceDialog());
    if (host == nullptr)
        return;
    host->SetTFTState(MuteGroupsFormDetail::SOFT_KEYS_TFT_STATE);
    host->SetScreenState(SCREEN_STATE_SURFACE_SOFT_KEYS);
}
