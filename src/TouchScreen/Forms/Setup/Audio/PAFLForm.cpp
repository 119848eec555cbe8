/*
 * Shows and edits the settings of one PAFL bus at a time through control drivers linked to
 * parameters of net objects. The number control only asks for a bus: a change starts a timer, and
 * its timeout unlinks the old bus, stores and sends the new number and links the new bus. The
 * assignment methods that take an argument make links for 0 and remove them for another value.
 * Removal has to run while mAppliedPAFLNumber still holds the old bus, because parameters are
 * worked out from it. A new mixer configuration goes through a similar cycle with the bus number
 * unchanged.
 */
#include "TouchScreen/Forms/Setup/Audio/PAFLForm.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/DCALevelsAndMutesProtocol.h"
#include "QVTCommon/Protocol/DelayProtocol.h"
#include "QVTCommon/Protocol/MonitorMixerProtocol.h"
#include "QVTCommon/Protocol/PAFLFormProtocol.h"
#include "QVTCommon/Protocol/TouchScreenTalkbackProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "TouchScreen/Forms/Setup/Audio/PatchSourceChoice.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/ProjectCCFormat.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/RackConfiguration.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/ChannelSelectPopup.h"
#include "TouchScreen/Core/FormContextMenu.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/UITargetPAFLMixChannelControl.h"
#include "TouchScreen/Forms/DelayUnitsForm.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <string>

namespace PAFLFormDetail
{
// A panel title's band in design pixels.
constexpr int TITLE_HEIGHT = 32;
constexpr char SWITCH_STYLE[] = "LATCHING_GREY_GREEN";

std::string Named(const std::string &prefix, const char *name) { return prefix + name; }

// The texts are looked up in the shared "cUICommonTr" context, not in the form's own, so a new
// caption needs its translation there.
QString ButtonLabel(const char *text) { return QCoreApplication::translate("cUICommonTr", text, "Button label"); }
} // namespace PAFLFormDetail

cPAFLForm::cPAFLForm(const cControlData &controlData, cFormBase *parentForm) : cFormBase(controlData, parentForm)
{
    // 1. The form, its timer.
    mApplyTimer = new QTimer(this);
    // Starting a running timer begins the interval again, so stepping quickly through several
    // numbers applies only the one it stops on.
    mApplyTimer->setSingleShot(true);
    mApplyTimer->setInterval(PAFL_NUMBER_APPLY_TIMEOUT);
    setObjectName(QStringLiteral("PAFLForm"));
    SetHelpName(QStringLiteral("PAFL"));
    setWindowTitle(tr("PAFL"));
    resize(WIDTH, HEIGHT);

    // 2. The applied number, the shown target.
    if (cSurfaceDiscoveryObject *surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject())
    {
        // The lock covers just the read of the surface's number; the range check below works on
        // the copy.
        cSyscallPollLocker lock;
        mAppliedPAFLNumber = surface->GetPAFLNumber();
    }
    if (mAppliedPAFLNumber >= NUMBER_OF_PAFLS)
    {
        ERR_TRACE("Surface PAFL number %d out of range", int(mAppliedPAFLNumber));
        // The applied number counts from 0 and is used to pick parameters, so a value outside the
        // range falls back to the first bus.
        mAppliedPAFLNumber = 0;
    }
    // A starting value only; the end of the constructor compares it, or what has replaced it by
    // then, with the control's real target.
    mTargetMix = sChannelStripKey{MAIN_CHANNEL, 0};
    mPAFLMixChannelNumber = 0;

    // 3. The target control.
    const sNetObjectName name = ApplyPrefix(GetTouchScreenType(), TouchScreenTalkbackProtocol::PAFL_TARGET_OBJECT_NAME);
    {
        cSyscallPollLocker lock;
        mTarget = MakeNetObject<cUITargetPAFLMixChannelControl>(name, cDiscovery::NamePrefix());
    }

    // 4. The widgets, scaled once, then the menu at its scaled size.
    cQVTScreenScaling::ScaleWidget(this);
    // The panels are laid out in design pixels and scaled together afterwards. The number control
    // is made here as well, so mAppliedPAFLNumber must already be settled.
    CreateSettingsPanel();
    CreateTrimDelayPanel();
    CreateMixToPAFLPanel();
    CreateExtIpPanels();
    // Multiplies the design geometry of the widgets made so far. A widget created after this line
    // has to work out its own scaled size, as the setup menu does.
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    CreateSetupMenu();

    // 5. The whole page needs "Audio Settings".
    mPermission = new cPermissionBlockingWidget(this, PERMISSION_0_AUDIO_SETTINGS, true);

    // 6.
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    // The signal's flag is not used: every report runs the full unlink and relink.
    connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this, [this](bool) { MixerConfigurationChanged(); });

    // 8. As a configuration change, with nothing linked yet.
    mConfiguration = Configuration();
    MixToPAFLChanged();
    UpdateNumberCross();
    UpdateExtIpRecievePoint();
    // This has to come before the delay link, which copies the mix channel number worked out here.
    CreateDynamicPAFLAssignments(0);
    CreateSourcePointDynamicPAFLAssignments(0);
    UpdateExtIpRecievePoint();

    // 9.
    if (cSocketProxyManager *sockets = holder->GetSocketProxyManager())
    {
        connect(sockets, &cSocketProxyManager::TopologyChanged, this, &cPAFLForm::TopologyChanged);
        // Takes in the connection as it stands now, as the signal would deliver it later.
        TopologyChanged(sockets->GetZorvaneConnection());
    }

    // 10. Reports from the dispatch thread arrive queued.
    connect(holder, &cUIManagerHolder::SurfacePAFLNumberChanged, this, &cPAFLForm::SurfacePAFLNumberChangedSlot,
            Qt::QueuedConnection);
    // The control's change starts the timer and the timeout does the relinking, so nothing is
    // relinked while the number is still moving.
    connect(mApplyTimer, &QTimer::timeout, this, &cPAFLForm::PAFLNumberApplyTimeout);
    connect(mNumberDriver, &cUserControlDriverWrapper::ValueChangedSignal, this, &cPAFLForm::PAFLMixNumberChanged);

    // 11.
    CreateStaticAssignments();
    // Trim and monitor links depend on the applied number but not on the mixer configuration, so
    // they have a method of their own that a configuration change leaves alone.
    CreateMonitorProcPAFLAssignments(0);

    // 12.
    TestForDirtyStatus();

    // 13.
    connect(mTarget.get(), &cUITargetPAFLMixChannelControl::TargetPAFLMixChannelChanged, this,
            &cPAFLForm::UpdateTargetPAFLMixChannel, Qt::QueuedConnection);
    // A target that arrived before the connection above was made raised no call here, so the
    // current one is compared with the shown one.
    if (mTarget->GetTargetPAFLMixChannel(mAppliedPAFLNumber) != mTargetMix)
        MixToPAFLChanged();
}

cPAFLForm::~cPAFLForm()
{
    ListenToTargetName(false);
    // Any value other than 0 asks for removal; 255 is the one this form uses.
    CreateExtIpDynamicChannelAssignments(255);
    CreateExtIpDynamicSocketAssignments(255);
    disconnect(mExtIpReceiveConnection);
    disconnect(mExtIpPreampConnection);
    // NO_CHANNEL_STRIP means no name is being listened to, so there is nothing to take back.
    if (mExtIpNameKey.mChannelStripType != NO_CHANNEL_STRIP)
        if (cUINameColourManager *names = cUIManagerHolder::Instance()->GetUINameColourManager())
            names->StopListeningToNameChanges(this, mExtIpNameKey);
    // A number still waiting for its timeout is dropped: the surface keeps the one applied last.
    mApplyTimer->stop();
    // The column drivers go before the net object they are linked beside.
    ClearColumns();
}

// Reads the live configuration. The form works from its copy in mConfiguration, which changes only
// where it is assigned.
sMixerConfigurationSettings cPAFLForm::Configuration() const
{
    return sRackConfiguration::Current().mMixerConfiguration;
}

// Builds one caption and switch pair at height y, in design pixels, and links nothing yet: the
// row's driver is linked later by the assignment methods. The name forms the object names, so
// "OutputAFL" gives "mOutputAFLLabel" and "mOutputAFLSwitch".
cPAFLForm::sSwitchRow cPAFLForm::MakeSwitchRow(QWidget *parent, const char *name, const char *caption,
                                               const char *driverName, int y)
{
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    sSwitchRow row;
    row.mLabel = new cTextDisplay(PAFLFormDetail::ButtonLabel(caption), fonts->mLabelStyle, parent);
    row.mLabel->setObjectName(QStringLiteral("m%1Label").arg(QLatin1String(name)));
    row.mLabel->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row.mLabel->setGeometry(8, y, 150, 30);
    row.mSwitch = new cSwitchWidget(parent);
    row.mSwitch->setGeometry(165, y, 65, 30);
    SetSwitchStyleAndFonts(row.mSwitch, QString::fromLatin1(PAFLFormDetail::SWITCH_STYLE));
    row.mSwitch->SetLabelText(PAFLFormDetail::ButtonLabel("OFF"), PAFLFormDetail::ButtonLabel("ON"));
    row.mDriver = new cSwitchControlDriverWrapper(row.mSwitch, ApplyPrefix(GetTouchScreenType(), driverName));
    // The driver names its control after itself; the page's name goes back on.
    row.mSwitch->setObjectName(QStringLiteral("m%1Switch").arg(QLatin1String(name)));
    return row;
}

// Returns the widget and hands the driver back through the reference. The parent may be null when
// the widget is passed on to a labelled component, as for delay and trim.
cValueWidget *cPAFLForm::MakeValue(QWidget *parent, cUserControlDriverWrapper *&driver, const cJTCCFormat *format,
                                   const char *driverName, UWORD minimum, UWORD maximum, bool levelType, bool delta)
{
    auto *value = new cValueWidget(int(GetControlFlags()), parent);
    value->Init(cTouchScreenFontManager::Instance()->mValueStyle, cValueWidget::VALUE_BOX);
    driver = new cUserControlDriverWrapper(format, value, ApplyPrefix(GetTouchScreenType(), driverName), minimum,
                                           maximum, levelType, GetExternalControllerManager(),
                                           delta ? cUserControl::DELTA : cUserControl::LINEAR);
    // The widget shows what the driver's interpreter reports, so a change of format on the
    // interpreter reaches the display without touching the widget.
    value->ConnectToValueInterpreter(driver->GetValueInterpreter());
    return value;
}

void cPAFLForm::CreateSettingsPanel()
{
    using namespace PAFLFormDetail;
    namespace P = PAFLFormProtocol;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    const double factor = cScreenScaling::GetScalingFactor();
    mSettingsPanel = new cStyledPanel(this);
    mSettingsPanel->setGeometry(10, 10, 250, 335);
    mSettingsPanel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mSettingsPanel->SetFont(fonts->mPanelTitleStyle);
    // The title height is an argument and not widget geometry, so it is scaled here: 32 at a
    // factor of 1.5 is 48. The cast holds at most 255, which limits the factor to below 8.
    mSettingsPanel->SetTitle(tr("PAFL Settings"), static_cast<unsigned char>(TITLE_HEIGHT * factor), Qt::Horizontal,
                             Qt::AlignCenter);
    mSettingsPanel->setObjectName(QStringLiteral("mSettingsPanel"));

    mNumberLabel = new cTextDisplay(QStringLiteral("PAFL Number:"), fonts->mLabelStyle, mSettingsPanel);
    mNumberLabel->setObjectName(QStringLiteral("mPaflNumberLabel"));
    mNumberLabel->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mNumberLabel->setMinimumSize(75, 12);
    mNumberLabel->setGeometry(8, 40, 120, 30);
    mNumberCross = new cImageWidget(mSettingsPanel);
    mNumberCross->setObjectName(QStringLiteral("mPaflNumberLabelCross"));
    mNumberCross->SetIcon(QStringLiteral("CROSS"), cImageWidget::STRETCHED);
    mNumberCross->setGeometry(133, 43, 24, 24);
    // Stays hidden until UpdateNumberCross compares the number with the configuration.
    mNumberCross->hide();
    // The range covers all PAFL numbers, not just the buses in the present configuration; a number
    // without a bus can be chosen and is marked by the cross.
    mNumber = MakeValue(mSettingsPanel, mNumberDriver, &CC_FORMAT_NO_UNITS, P::NUMBER_NAME, 1, NUMBER_OF_PAFLS, false,
                        true);
    mNumber->setGeometry(175, 40, 40, 30);
    // The control counts from 1, so applied number 0 is posted as 1.
    mNumberDriver->PostContinuousControllerValue(UWORD(mAppliedPAFLNumber + 1));

    mMixFollowsMix = MakeSwitchRow(mSettingsPanel, "MixFollowsMixPAFL", "Mix Follows Mix PAFL", P::MIX_FOLLOWS_MIX_NAME,
                                   80);
    mMixFollowsInput =
        MakeSwitchRow(mSettingsPanel, "MixFollowsInputPAFL", "Mix Follows Input PAFL", P::MIX_FOLLOWS_INPUT_NAME, 120);
    mSelFollows = MakeSwitchRow(mSettingsPanel, "SelFollowsPAFL", "Sel Follows PAFL", P::SEL_FOLLOWS_NAME, 160);
    mAdditive = MakeSwitchRow(mSettingsPanel, "AdditiveMode", "Additive Mode", P::ADDITIVE_MODE_NAME, 200);

    // The two AFL rows sit in a panel of their own, so hiding that panel hides both of them when
    // the bus does not exist. The additive row lies outside it and is hidden piece by piece.
    mAFLPanel = new cStyledPanel(mSettingsPanel);
    mAFLPanel->setGeometry(5, 240, 240, 85);
    mAFLPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mAFLPanel->setObjectName(QStringLiteral("mAFLPanel"));
    mOutputAFL = MakeSwitchRow(mAFLPanel, "OutputAFL", "Output AFL", P::OUTPUT_AFL_NAME, 8);
    mInputAFL = MakeSwitchRow(mAFLPanel, "InputAFL", "Input AFL", P::INPUT_AFL_NAME, 47);
}

void cPAFLForm::CreateTrimDelayPanel()
{
    namespace P = PAFLFormProtocol;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mTrimDelayPanel = new cStyledPanel(this);
    mTrimDelayPanel->setGeometry(10, 355, 250, 145);
    mTrimDelayPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mTrimDelayPanel->setObjectName(QStringLiteral("mTrimDelayPanel"));

    // Starts in the first entry of the units table. Choosing other units swaps the format only;
    // the range stays 0 to DELAY_MAXIMUM.
    cValueWidget *delay = MakeValue(nullptr, mDelayDriver, DELAY_UNITS[0].mFormat, P::DELAY_NAME, 0, DELAY_MAXIMUM,
                                    false, true);
    delay->setFixedSize(80, 40);
    delay->setObjectName(QStringLiteral("mDelayValue"));
    mDelay = new cLabeledComponent(mTrimDelayPanel);
    mDelay->Init(tr("Delay"), fonts->mLabelStyle, delay, 2, LABEL_ALIGNMENT_ABOVE);
    mDelay->setObjectName(QStringLiteral("mDelay"));
    mDelay->setGeometry(15, 30, 100, 80);

    // The last argument makes this a linear control, where the delay and the number are delta
    // controls.
    cValueWidget *trim = MakeValue(nullptr, mTrimDriver, &CC_FORMAT_GAIN_DB_1DP, P::TRIM_NAME, TRIM_MINIMUM,
                                   TRIM_MAXIMUM, false, false);
    trim->setFixedSize(80, 40);
    trim->setObjectName(QStringLiteral("mTrimValue"));
    mTrim = new cLabeledComponent(mTrimDelayPanel);
    mTrim->Init(tr("PFL Trim"), fonts->mLabelStyle, trim, 2, LABEL_ALIGNMENT_ABOVE);
    mTrim->setObjectName(QStringLiteral("mTrim"));
    mTrim->setGeometry(135, 30, 100, 80);
}

void cPAFLForm::CreateSetupMenu()
{
    const double factor = cScreenScaling::GetScalingFactor();
    // The panels have already been scaled by now, so the menu applies the factor itself and rounds
    // to whole pixels.
    const QSize size(qRound(SETUP_MENU_WIDTH * factor), qRound(SETUP_MENU_HEIGHT * factor));
    auto *menu = new cFormContextMenu(size, this, tr("PAFL Options"), Qt::Vertical, QColor(0, 0, 255, 190).darker(200),
                                      false);
    SetContextMenu(menu);
    menu->SetMenuPanelTitle(tr("PAFL Options"));
    mDelayUnitsForm = new cDelayUnitsForm(cDelayUnitsForm::DELAY_UNITS_PAFL, *this, menu->GetMenuPanel());
    mDelayUnitsForm->setFixedSize(size);
    AddChildForm(mDelayUnitsForm);
    menu->SetMenuPanelTitle(tr("Delay Units"));
    // Both choices made in the menu end at the delay driver's interpreter: the units as its
    // format, the temperature as its exponent.
    connect(mDelayUnitsForm, &cDelayUnitsForm::DelayUnitsChanged, this, &cPAFLForm::DelayUnitsChanged);
    connect(mDelayUnitsForm, &cDelayUnitsForm::TemperatureChanged, this, &cPAFLForm::SetTemperature);
}

// Counts the mix channels in front of the bus, with each stereo mix and each PAFL taking two. With
// 8 mono mixes, 3 mains, 4 stereo mixes and PAFL 1 the result is 8 + 3 + 2 * (4 + 1) = 21, counted
// from 0. The remainder keeps the sum within a byte.
UBYTE cPAFLForm::PAFLMixChannelNumber(const sMixerConfigurationSettings &c, UBYTE pafl)
{
    const int mono = c.mNumberOfMonoGroups + c.mNumberOfMonoFXSends + c.mNumberOfMonoAuxes;
    const int stereo = c.mNumberOfStereoGroups + c.mNumberOfStereoFXSends + c.mNumberOfStereoAuxes;
    const int mains = sMixerConfigurationSettings::GetNumberOfMainMixChannels(c.mMainMixMode);
    return UBYTE((mono + mains + 2 * (stereo + pafl)) % 256);
}

// Counts from 1, as the control does; 0 means that no value has been reported yet. Callers must
// subtract 1 before comparing with a bus count or an applied number.
UBYTE cPAFLForm::ShownPAFLNumber() const
{
    return UBYTE(mNumberDriver->GetValueInterpreter()->GetCurrentValue());
}

void cPAFLForm::UpdateNumberCross()
{
    // Until the control reports its first value it shows the applied number.
    const int shown = ShownPAFLNumber() != 0 ? ShownPAFLNumber() : mAppliedPAFLNumber + 1;
    // With two PAFLs configured, number 2 gives 1 >= 2 and no cross, while number 3 gives 2 >= 2
    // and shows it.
    mNumberCross->setVisible(shown - 1 >= mConfiguration.mNumberOfPAFLs);
}

// These three follow neither the applied number nor the mixer configuration, so they are linked
// once and have no removal. They belong to the surface's object, while the bus parameters use the
// prefix from cDiscovery.
void cPAFLForm::CreateStaticAssignments()
{
    namespace B = BankSwitcherProtocol;
    const std::string bank = PAFLFormDetail::Named(cSurfaceDiscovery::NamePrefix(), B::OBJECT_NAME);
    mSelFollows.mDriver->Link(bank.c_str(), B::PARAM_LINK_PAFL_TO_SELECT, 0, 1);
    mMixFollowsInput.mDriver->Link(bank.c_str(), B::PARAM_LINK_INPUT_PAFL_TO_MIX, 0, 1);
    mMixFollowsMix.mDriver->Link(bank.c_str(), B::PARAM_LINK_MIX_PAFL_TO_MIX, 0, 1);
}

// Makes (0) or removes (any other value) the additive and AFL links of the applied bus, and hides
// their controls if the bus is not configured. Making has no test for links already present, so
// callers remove first, apart from the first call in the constructor.
void cPAFLForm::CreateDynamicPAFLAssignments(UBYTE remove)
{
    namespace D = DCALevelsAndMutesProtocol;
    mConfiguration = Configuration();
    const std::string dca = PAFLFormDetail::Named(cDiscovery::NamePrefix(), D::OBJECT_NAME);
    // The parameters are worked out from this number on removal as well, so it must not change
    // between making and removing.
    const int n = mAppliedPAFLNumber;
    if (remove != 0)
    {
        // Nothing was linked, either because the bus did not exist or because removal has already
        // run.
        if (!mPAFLStateLinked)
            return;
        mPAFLStateLinked = false;
        mAdditive.mDriver->Link(dca.c_str(), D::AddMode(n), remove, 1);
        mOutputAFL.mDriver->Link(dca.c_str(), D::OutputAFLMode(n), remove, 1);
        mInputAFL.mDriver->Link(dca.c_str(), D::InputAFLMode(n), remove, 1);
        return;
    }
    // The applied number counts from 0, so with two PAFLs configured the numbers 0 and 1 exist and
    // 2 does not.
    const bool exists = mAppliedPAFLNumber < mConfiguration.mNumberOfPAFLs;
    mAdditive.mLabel->setVisible(exists);
    mAdditive.mSwitch->setVisible(exists);
    mAFLPanel->setVisible(exists);
    mDelay->setVisible(exists);
    if (!exists)
    {
        mPAFLStateLinked = false;
        return;
    }
    mPAFLStateLinked = true;
    // Renewed only for a bus that exists. The delay link made afterwards reads it, and that method
    // makes its own test for a missing bus.
    mPAFLMixChannelNumber = PAFLMixChannelNumber(mConfiguration, mAppliedPAFLNumber);
    mAdditive.mDriver->Link(dca.c_str(), D::AddMode(n), 0, 1);
    mOutputAFL.mDriver->Link(dca.c_str(), D::OutputAFLMode(n), 0, 1);
    mInputAFL.mDriver->Link(dca.c_str(), D::InputAFLMode(n), 0, 1);
}

// Works like the method above, but the limit is the fixed count of PFL trims, whatever the mixer
// configuration. One flag covers both the trim and the external IP monitor link, so the two are
// made and removed together.
void cPAFLForm::CreateMonitorProcPAFLAssignments(UBYTE remove)
{
    namespace M = MonitorMixerProtocol;
    const std::string monitor = PAFLFormDetail::Named(cDiscovery::NamePrefix(), M::OBJECT_NAME);
    if (remove != 0)
    {
        if (!mMonitorProcLinked)
            return;
        mMonitorProcLinked = false;
        // The trim parameter comes from the applied number, so removal has to precede a change of
        // it.
        mTrimDriver->Link(monitor.c_str(), M::PFLTrim(mAppliedPAFLNumber), remove, true);
        LinkExtIpMonitor(remove);
        return;
    }
    const bool trimmed = mAppliedPAFLNumber < M::NUMBER_OF_PFL_TRIMS;
    mTrim->setVisible(trimmed);
    if (!trimmed)
    {
        mMonitorProcLinked = false;
        return;
    }
    mMonitorProcLinked = true;
    mTrimDriver->Link(monitor.c_str(), M::PFLTrim(mAppliedPAFLNumber), 0, true);
    LinkExtIpMonitor(0);
}

// Links the delay control to the mix object that belongs to the applied bus. Unlike the other
// links, its object depends on the configuration, because the bus moves when the number of mixes
// in front of it changes.
void cPAFLForm::CreateSourcePointDynamicPAFLAssignments(UBYTE remove)
{
    // The link that is made is the one taken away, whatever the
    // configuration has become since.
    if (remove != 0)
    {
        if (!mDelayLinked)
            return;
        mDelayLinked = false;
    }
    else
    {
        // Does nothing if a link is already there or the bus is not configured; in both cases
        // mLinkedDelayMix keeps its value.
        if (mDelayLinked || mAppliedPAFLNumber >= mConfiguration.mNumberOfPAFLs)
            return;
        mDelayLinked = true;
        // Remembered for the removal: if the bus moves from channel 21 to 23, the link to 21 is
        // still the one taken away.
        mLinkedDelayMix = mPAFLMixChannelNumber;
    }
    char name[128] = {};
    char object[64] = {};
    // Object names count from 1, so mix channel 21 is written as 22. Output longer than the buffer
    // would be cut off, so the name has to fit in 63 characters.
    std::snprintf(object, sizeof object, DelayProtocol::MIX_INTERMEDIATE_NAME, int(mLinkedDelayMix) + 1);
    std::snprintf(name, sizeof name, "%s%s", cDiscovery::NamePrefix().c_str(), object);
    mDelayDriver->Link(name, DelayProtocol::P_DELAY, remove, true);
}

void cPAFLForm::MixerConfigurationChanged()
{
    // Both removals run before the new configuration is put to use, and the links are made again
    // at the end. The delay comes last there because it needs the channel number worked out by the
    // call before it.
    CreateSourcePointDynamicPAFLAssignments(255);
    CreateDynamicPAFLAssignments(255);
    mConfiguration = Configuration();
    MixToPAFLChanged();
    UpdateNumberCross();
    UpdateExtIpRecievePoint();
    CreateDynamicPAFLAssignments(0);
    CreateSourcePointDynamicPAFLAssignments(0);
}

void cPAFLForm::PAFLMixNumberChanged()
{
    // The cross follows the control at once, while the links wait for the timer.
    UpdateNumberCross();
    // Turning back to the applied number starts no timer but does not stop one already running;
    // the timeout then finds the same number and returns.
    if (ShownPAFLNumber() != mAppliedPAFLNumber + 1)
        mApplyTimer->start(PAFL_NUMBER_APPLY_TIMEOUT);
}

void cPAFLForm::PAFLNumberApplyTimeout()
{
    // Read when the timer fires, so it is the number shown now and not the one that started the
    // timer.
    const UBYTE shown = ShownPAFLNumber();
    // A value of 0, before the first report, is refused too; subtracting 1 from it would not give
    // a bus.
    if (shown < 1 || shown > NUMBER_OF_PAFLS)
    {
        ERR_TRACE("PAFL number %d out of range", int(shown));
        return;
    }
    if (shown - 1 == mAppliedPAFLNumber)
        return;
    // All three removals come before the new number is stored. Going from applied 0 to a shown 3,
    // the links of bus 0 are removed, 2 is stored, and then the links of bus 2 are made.
    CreateDynamicPAFLAssignments(255);
    CreateMonitorProcPAFLAssignments(255);
    CreateSourcePointDynamicPAFLAssignments(255);
    mAppliedPAFLNumber = UBYTE(shown - 1);
    // Without a surface object the number still applies to this form. If the surface reports the
    // same number back, it matches the applied one and starts no new timer.
    if (cSurfaceDiscoveryObject *surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject())
        surface->SetPAFLNumber(mAppliedPAFLNumber);
    UpdateExtIpRecievePoint();
    MixToPAFLChanged();
    // The order matters for the first and last call: the delay link uses the mix channel number
    // that the first one sets.
    CreateDynamicPAFLAssignments(0);
    CreateMonitorProcPAFLAssignments(0);
    CreateSourcePointDynamicPAFLAssignments(0);
}

// Only moves the control. The applied number follows by the usual route of value change, timer and
// timeout, so a surface report is treated like a change made on the page.
void cPAFLForm::SurfacePAFLNumberChangedSlot(UBYTE PAFLNumber)
{
    // A number the surface cannot hold would be clamped by the control to
    // a bus the surface never chose.
    if (PAFLNumber >= NUMBER_OF_PAFLS)
    {
        ERR_TRACE("Surface PAFL number %d out of range, dropped", int(PAFLNumber));
        return;
    }
    // The surface counts from 0 and the control from 1.
    mNumberDriver->PostContinuousControllerValue(UWORD(PAFLNumber + 1));
}

// The number indexes the units table, so it is checked first. The stored delay and its link are
// not touched here, only the way the value is written.
void cPAFLForm::DelayUnitsChanged(UBYTE Units)
{
    if (Units >= NUMBER_OF_DELAY_UNITS)
    {
        ERR_TRACE("Unknown delay units %d", int(Units));
        return;
    }
    mDelayDriver->GetValueInterpreter()->SetFormat(DELAY_UNITS[Units].mFormat);
}

void cPAFLForm::SetTemperature(float DegreesCelsius)
{
    // The usual linear approximation for the speed of sound in air, in metres per second: 20
    // degrees gives 331.3 + 12.12 = 343.42. It is set whichever units are chosen at the time.
    mDelayDriver->GetValueInterpreter()->SetExponent(331.3f + 0.606f * DegreesCelsius);
}


