// The RTA screen's drivers and their links to the surface's and the rack's
// RTA control objects and to the surface's bank switcher, and the wiring of
// its controls to the form.
#include "TouchScreen/Forms/Metering/RTAForm.h"

#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/RTAButtonRotary.h"
#include "QVTQtGUIComponents/RTAListSelectionWidget.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/SwitchWidgetDriver.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Forms/Processing/ProcessingLinks.h"

namespace RTAFormLinksDetail
{
namespace P = RTAControlProtocol;
// Every driver's value, its first parameter.
constexpr UWORD VALUE = PARAMETER_BASE;
constexpr UWORD PAFL_NUMBER_MIN = 1;
constexpr UWORD PAFL_NUMBER_MAX = 10;
constexpr UBYTE READ_REPORT_PERIOD = 50;

std::string NameOf(const cNetObject *object)
{
    return ProcessingLinks::NameOf(object);
}
} // namespace RTAFormLinksDetail

// Reads the controls out of widgets, so those must exist already. CreateStaticAssignments and
// ConnectSignals dereference or connect to what is made here and have to run later.
void cRTAForm::CreateWrappers()
{
    using namespace RTAFormLinksDetail;
    cExternalControllerManagerBase *manager = GetExternalControllerManager();
    mSourceModeWrapper = new cListboxControlDriverWrapper(mSourceModeList->GetUserControl(),
                                                          WrapperName(P::RTA_FORM_SOURCE_COMBO), manager,
                                                          cListboxControlDriverWrapper::SWITCH);
    // The PAFL number is set up as a DELTA control, unlike the attack and peak rotaries below,
    // which are LINEAR.
    mPAFLNumberWrapper = new cUserControlDriverWrapper(&CC_FORMAT_NO_UNITS, mPAFLNumber,
                                                       WrapperName(P::RTA_FORM_PAFL_OVERRIDE_NUMBER), PAFL_NUMBER_MIN,
                                                       PAFL_NUMBER_MAX, false, manager, cUserControl::DELTA);
    // Takes a second step because the interpreter belongs to the wrapper, which itself needs the
    // widget to be built.
    mPAFLNumber->ConnectToValueInterpreter(mPAFLNumberWrapper->GetValueInterpreter());
    mChannelTypeWrapper = new cListboxControlDriverWrapper(mChannelTypeList->GetUserControl(),
                                                           WrapperName(P::RTA_FORM_CHANNEL_LOCKED_LIST), manager,
                                                           cListboxControlDriverWrapper::SWITCH);
    // No limits are passed here; the choices come from the represented input channel data instead
    // of a numeric range.
    mChannelNumberRepresenter = new cUserControlDataRepresenter(
        mChannelNumber, WrapperName(P::RTA_FORM_CHANNEL_LOCKED_NUMBER),
        cProjectUIUtility::GetRepresentedData(INPUT_CHANNEL), manager, cUserControl::LINEAR, false, nullptr);
    {
        // Held for creating the driver and giving it its first value; the block ends the lock
        // before further wrappers are made.
        cSyscallPollLocker lock;
        mFollowDriver.reset(
            new cQtSignalSlotSwitchDriver(WrapperName(P::RTA_FORM_ENABLE_FOLLOW_SWITCH), READ_REPORT_PERIOD, true));
        // Following starts switched on. ConnectSignals has not yet connected this driver, so the
        // call does not reach UpdateControlModeList, and the synchronised link made later can
        // replace the value.
        mFollowDriver->setValue(true);
    }

    // The average and peak widgets each feed two wrappers: the button switches the curve's
    // display, and the rotary sets its attack or peak value further down.
    mAvgSwitchWrapper = new cSwitchControlDriverWrapper(mAvg->GetButton(), WrapperName(P::RTA_FORM_SHOW_RMS));
    mPkSwitchWrapper = new cSwitchControlDriverWrapper(mPk->GetButton(), WrapperName(P::RTA_FORM_SHOW_PEAK));
    mMaximumWrapper = new cSwitchControlDriverWrapper(mMaximum, WrapperName(P::RTA_FORM_SHOW_MAX));
    mLFDampWrapper = new cSwitchControlDriverWrapper(mLFDamp, WrapperName(P::RTA_FORM_LF_DAMPING));
    mAttackWrapper = new cUserControlDriverWrapper(&CC_FORMAT_NO_UNITS, mAvg->GetRotary(),
                                                   WrapperName(P::RTA_FORM_ATTACK_RMS), P::RMS_ATTACK_MIN,
                                                   P::RMS_ATTACK_MAX, false, manager, cUserControl::LINEAR);
    {
        cSyscallPollLocker lock;
        // Unlike the attack, the decay is given no widget, just a driver with a range, so its
        // value has to be set and read through signals and slots.
        mDecayDriver.reset(new cQtSignalSlotContinuousControllerDriver(
            WrapperName(P::RTA_FORM_DECAY_RMS), P::RMS_DECAY_MIN, P::RMS_DECAY_MAX, false, READ_REPORT_PERIOD));
    }
    mPeakWrapper = new cUserControlDriverWrapper(&CC_FORMAT_NO_UNITS, mPk->GetRotary(), WrapperName(P::RTA_FORM_PEAK),
                                                 P::PEAK_ALPHA_MIN, P::PEAK_ALPHA_MAX, false, manager,
                                                 cUserControl::LINEAR);
    mClearWrapper = new cSwitchControlDriverWrapper(mClear, WrapperName(P::RTA_FORM_RESET));
    mFreezeWrapper = new cSwitchControlDriverWrapper(mFreeze, WrapperName(P::RTA_FORM_PAUSE));
    mClearAllWrapper = new cSwitchControlDriverWrapper(mClearAll, WrapperName(P::RTA_FORM_RESET_ALL));
    mFreezeAllWrapper = new cSwitchControlDriverWrapper(mFreezeAll, WrapperName(P::RTA_FORM_PAUSE_ALL));
}

// Has to run before CreateStaticAssignments, which asks this driver for its switch object's name.
void cRTAForm::CreateDrivers()
{
    {
        cSyscallPollLocker lock;
        // No widget is attached: the driver only brings in the surface's PAFL number, which the
        // form receives through SurfacePAFLChanged.
        mSurfacePAFLDriver.reset(
            new cSwitchWidgetDriver(nullptr, WrapperName(RTAControlProtocol::RTA_FORM_SURFACE_PAFL_NUMBER)));
    }
    // Queued, so the handler runs later from the form's event loop rather than inside the code
    // that emitted the signal. The connection ends with the driver, so replacing the driver means
    // connecting again.
    connect(mSurfacePAFLDriver.get(), &cSwitchWidgetDriver::Pressed, this, &cRTAForm::SurfacePAFLChanged,
            Qt::QueuedConnection);
}

// Needs the results of CreateWrappers and CreateDrivers, and also mPeakBandWrapper, which neither
// of them makes, because each link is queued under its driver's name.
void cRTAForm::CreateStaticAssignments()
{
    using namespace RTAFormLinksDetail;
    using ProcessingLinks::Queue;
    const std::string banks = ProcessingLinks::SurfacePrefix() + BankSwitcherProtocol::OBJECT_NAME;
    const std::string surface = ProcessingLinks::SurfacePrefix() + P::SURFACE_RTA_CONTROL_NAME;
    const std::string rack = ProcessingLinks::RackPrefix() + P::RACK_RTA_CONTROL_NAME;
    // Per-analyser parameters lie next to each other, so the analyser number is added to the
    // first: number 1 follows through P_FOLLOW_ENABLE + 1. A new parameter of this kind needs a
    // slot for each analyser.
    const UWORD n = mRTANumber;
    const std::string follow = mFollowDriver->netObjectName().toStdString();
    // Building a std::string from a null pointer is undefined, so a missing name is turned into an
    // empty string first.
    const std::string decay = mDecayDriver->GetObjectName() != nullptr ? mDecayDriver->GetObjectName() : "";
    const std::string surfacePAFL = NameOf(mSurfacePAFLDriver->GetSwitchObject());
    // The table of the screen's links, in the order they are made: from the
    // control object's parameter to the driver's value and back. The reset
    // buttons are momentary and take no value when linked.
    struct sLink
    {
        // Refers to one of the three object names above, which outlive the table.
        const std::string &mObject;
        UWORD mParameter;
        std::string mDriver;
        bool mSync;
    };
    // Entries without n are shared by both analysers: the two bank switcher values and the two
    // "all" buttons. The damping and the common reset go to the rack, the other control links to
    // the surface. The UWORD casts are required, since adding n yields an int, which braces refuse
    // to narrow. Source mode, PAFL override and channel choice are absent because they reach the
    // form through the handlers in ConnectSignals.
    const sLink links[] = {
        {banks, P::BANK_SWITCHER_P_RTA_PEAK_BAND, NameOf(mPeakBandWrapper->GetAudioObject()), true},
        {banks, BankSwitcherProtocol::PARAM_PAFL_NUMBER, surfacePAFL, true},
        {surface, UWORD(P::P_FOLLOW_ENABLE + n), follow, true},
        {surface, UWORD(P::P_SHOW_RMS + n), NameOf(mAvgSwitchWrapper->GetAudioObject()), true},
        {surface, UWORD(P::P_SHOW_CURRENT_PEAK + n), NameOf(mPkSwitchWrapper->GetAudioObject()), true},
        {surface, UWORD(P::P_SHOW_MAX + n), NameOf(mMaximumWrapper->GetAudioObject()), true},
        {rack, UWORD(P::P_LF_DAMPING + n), NameOf(mLFDampWrapper->GetAudioObject()), true},
        {surface, UWORD(P::P_RMS_ATTACK_ALPHA + n), NameOf(mAttackWrapper->GetAudioObject()), true},
        {surface, UWORD(P::P_RMS_DECAY_ALPHA + n), decay, true},
        {surface, UWORD(P::P_PEAK_ALPHA + n), NameOf(mPeakWrapper->GetAudioObject()), true},
        {surface, UWORD(P::P_CONTROL_RESET + n), NameOf(mClearWrapper->GetAudioObject()), false},
        {surface, UWORD(P::P_METER_DATA_PAUSED + n), NameOf(mFreezeWrapper->GetAudioObject()), true},
        {surface, P::P_METER_DATA_PAUSED_ALL, NameOf(mFreezeAllWrapper->GetAudioObject()), true},
        {rack, P::P_CONTROL_RESET_ALL, NameOf(mClearAllWrapper->GetAudioObject()), false},
    };
    // Object and parameter name the control side, driver and VALUE the screen side; exchanging the
    // pairs would point the link the wrong way.
    for (const sLink &link : links)
        Queue(link.mObject, link.mParameter, link.mDriver, VALUE, true, link.mSync);
}

// Meant to run once, after the wrappers and drivers exist: a null sender makes connect fail with
// no more than a warning, and a second run would call each handler twice per signal.
void cRTAForm::ConnectSignals()
{
    connect(mControlTab, &cSwitchWidget::Pressed, this, &cRTAForm::ViewPressed);
    connect(mSourceTab, &cSwitchWidget::Pressed, this, &cRTAForm::SetupPressed);
    connect(mSigGenTab, &cSwitchWidget::Pressed, this, &cRTAForm::SigGenPressed);
    // ValueChanged has several overloads, so the bool one must be named for the member pointer to
    // be unambiguous.
    connect(mFollowDriver.get(), qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cRTAForm::UpdateControlModeList);
    // Acts when the button is let go, whereas the tabs and view buttons act when pressed.
    connect(mSetToSurfacePAFL, &cSwitchWidget::Released, this, &cRTAForm::SetPAFLOverrideToSurface);
    // The source list and the override switch share one handler, so a change to either has the
    // form look at its data source again.
    connect(mSourceModeList, &cListSelectionWidget::CurrentIndexChanged, this, &cRTAForm::RTADataUIChanged);
    connect(mPAFLOverrideSwitch, &cSwitchWidget::StateChangedSignal, this, &cRTAForm::RTADataUIChanged);
    connect(mPAFLNumberWrapper, &cUserControlDriverWrapper::ValueChangedSignal, this,
            &cRTAForm::PAFLOverrideNumberChanged);
    // The lambda supplies the handler's second argument, which the signal does not carry. Naming
    // this as context drops the connection when the form is destroyed.
    connect(mChannelTypeList, &cListSelectionWidget::CurrentIndexChanged, this,
            [this](int index) { ChannelLockedListChanged(index, 0); });
    connect(mChannelNumberRepresenter, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cRTAForm::ChannelLockedChannelNumberChanged);
    connect(mLine, &cSwitchWidget::Pressed, this, &cRTAForm::PostLine);
    connect(mBar, &cSwitchWidget::Pressed, this, &cRTAForm::PostBar);
    connect(mSono, &cSwitchWidget::Pressed, this, &cRTAForm::PostSono);
    if (mManager != nullptr)
        connect(mManager, &cUIRTAControlManager::RTAVisualisationModeUpdated, this,
                &cRTAForm::RTAVisualisationModeUpdated);
    // The signal reports later changes only, so the present mode is fed through the same handler
    // by hand. Connecting first means that no change falls between the two steps. Without a
    // manager the form starts in RTA_VISUALISATION_MODE_0.
    RTAVisualisationModeUpdated(mRTANumber, mManager != nullptr ? mManager->GetRTAVisualisationMode(mRTANumber)
                                                                : RTA_VISUALISATION_MODE_0);
    connect(mCollapse, &cSwitchWidget::Pressed, this, &cRTAForm::ClosePressed);
    connect(mAttackWrapper, &cUserControlDriverWrapper::ValueChangedSignal, this, &cRTAForm::RMSAttackChanged);
    connect(mSubtract, &cSwitchWidget::Pressed, this, &cRTAForm::PostSonogramMode);
    if (mManager != nullptr)
        connect(mManager, &cUIRTAControlManager::RTASonogramModeUpdated, this, &cRTAForm::RTASonogramModeUpdated);
    // Follows the same pattern as the view mode: connect first, then fetch the current state, and
    // only then refresh what depends on it.
    SetSonogramSwitchFromManager();
    UpdateDualLinkVisuals();
    // Schedules a repaint for the event loop, so it draws with the state set above instead of
    // painting at once.
    update();
    // Connected last, so a state that the calls above may give this switch does not run its
    // handler during set-up.
    connect(mRange, &cSwitchWidget::StateChangedSignal, this, &cRTAForm::SonoScalePositionButtonStateChanged);
}
