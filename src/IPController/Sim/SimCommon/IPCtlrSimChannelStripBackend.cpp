/*
 * Builds the simulated controls of one channel strip and keeps its rotary push switch in step with
 * its two controllers. The model and the strip's index give a set of object numbers; each number
 * that is not 0 becomes a driver under a formatted, prefixed name, and the rest stay null. Where
 * there is a push switch and a shift controller, signals run both ways: the switch toggles a
 * controller's external control, and a controller's connected display sets the switch. Both ways
 * act only while the latching switch is on, and ToggleExternalControl keeps its own request from
 * coming back through the slots.
 */
#include "IPController/Sim/SimCommon/IPCtlrSimChannelStripBackend.h"

#include "IPController/Common/QtSignalSlotLCDScreenDriver.h"
#include "IPController/Sim/SimCommon/IPCtlrSimTypes.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/GPIOUnitProtocol.h"
#include "QVTCommon/Protocol/IPControllerScreenProtocol.h"
#include "QVTCommon/Protocol/NRUnitObjectsProtocol.h"
#include "QVTQtGUIComponents/QmlBackEnds/QMLContinuousControllerBackend.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"

#include <cstdio>

namespace IPCtlrSimChannelStripBackendDetail
{
// The numbers ("%02d") of one strip's objects; 0 where the strip has none.
struct sStripNumbers
{
    // Objects are numbered from 1, which leaves 0 free to mean none.
    int mUpperKey;
    int mLowerKey;
    int mUpperLED;
    int mLowerLED;
    int mMainController;
    int mShiftController;
    int mPushSwitch;
    int mScreen;
};

// `n` counts from 0. The lower row goes on after the upper one: on an NR5 strip 0 has keys 1 and 7
// and strip 5 has 6 and 12; on an NR9 strip 0 has 1 and 9. False for an unknown model, with
// `numbers` left as it was.
bool StripNumbers(int model, int n, sStripNumbers &numbers)
{
    switch (model)
    {
    case IPCTLR_TYPE_NR5: numbers = {n + 1, n + 7, n + 1, n + 7, n + 1, n + 7, n + 1, n + 1}; return true;
    case IPCTLR_TYPE_NR9: numbers = {n + 1, n + 9, n + 1, n + 9, n + 1, 0, 0, n + 1}; return true;
    // One fixed set: `n` is not used, so every index gives the same objects.
    case IPCTLR_TYPE_NR2: numbers = {0, 0, 0, 0, 1, 2, 1, 1}; return true;
    // The input key, and the output lamp as the lower LED.
    case IPCTLR_TYPE_NRGP9: numbers = {n + 1, 0, 0, n + 1, 0, 0, 0, 0}; return true;
    default: return false;
    }
}

// The controllers span the whole 16-bit range.
constexpr UWORD CONTROLLER_MINIMUM = 0;
constexpr UWORD CONTROLLER_MAXIMUM = 0xFFFF;
} // namespace IPCtlrSimChannelStripBackendDetail

cIPCtlrSimChannelStripBackend::cIPCtlrSimChannelStripBackend(int index, int model, const std::string &namePrefix,
                                                             const cControlData &controlData, QObject *parent)
    : QObject(parent), cControlData(controlData), mIndex(index), mNamePrefix(namePrefix)
{
    using namespace IPCtlrSimChannelStripBackendDetail;
    namespace GPIO = GPIOUnitProtocol;
    namespace Unit = NRUnitObjectsProtocol;
    // Zeroed, so that a number nobody sets counts as absent.
    sStripNumbers numbers{};
    if (!StripNumbers(model, index, numbers))
    {
        ERR_TRACE("Unknown IPControllerType type: %d", model);
        // The strip still exists, but without any driver: its object getters return null and no
        // slot is connected.
        return;
    }
    if (numbers.mUpperKey != 0)
        mUpperKey = MakeKey(GPIO::UNIT_SOFT_SWITCH, numbers.mUpperKey);
    if (numbers.mLowerKey != 0)
        mLowerKey = MakeKey(GPIO::UNIT_SOFT_SWITCH, numbers.mLowerKey);
    if (numbers.mUpperLED != 0)
        mUpperLED = MakeLED(GPIO::UNIT_SOFT_LED, numbers.mUpperLED);
    if (numbers.mLowerLED != 0)
        mLowerLED = MakeLED(GPIO::UNIT_SOFT_LED, numbers.mLowerLED);
    if (numbers.mMainController != 0)
        mMainController = MakeController(numbers.mMainController);
    if (numbers.mShiftController != 0)
        mShiftController = MakeController(numbers.mShiftController);
    if (numbers.mPushSwitch != 0)
    {
        // Two switches share one number and differ by name format. They are made together, so a
        // strip with a push switch has its latching switch as well.
        mPushSwitch = MakeKey(Unit::MULTI_CC_SWITCH, numbers.mPushSwitch);
        mLatching = MakeKey(Unit::LATCHING_SWITCH_CONTROL, numbers.mPushSwitch);
    }
    if (numbers.mScreen != 0)
    {
        // The screen's name must not be empty, or the driver would have no net object and receive
        // nothing.
        const std::string name = ObjectName(IPControllerScreenProtocol::SCREEN_OBJECT_NAME_FORMAT, numbers.mScreen);
        mScreen = std::make_unique<cQtSignalSlotLCDScreenDriver>(name.c_str());
    }
    // In the table, the models with a push switch and a shift controller also have a main
    // controller. The slots connected here rely on that and use both controllers without a null
    // test; a new model has to keep to it.
    if (mPushSwitch && mShiftController)
    {
        connect(mPushSwitch.get(), &cQtBooleanSwitchDriver::valueChanged, this,
                &cIPCtlrSimChannelStripBackend::RotaryShiftSwitchChanged);
        connect(mLatching.get(), &cQtBooleanSwitchDriver::valueChanged, this,
                &cIPCtlrSimChannelStripBackend::RotaryShiftLatchingSwitchChanged);
        for (cQMLContinuousControllerBackend *controller : {mMainController.get(), mShiftController.get()})
            connect(controller, &cQMLUserControl::displayAsConnectedChanged, this,
                    &cIPCtlrSimChannelStripBackend::RotaryDisplayAsConnectedChanged);
    }
}

// The members are destroyed after this body but before QObject drops its connections, so a signal
// from a dying controller would still reach a slot that reads the other members.
cIPCtlrSimChannelStripBackend::~cIPCtlrSimChannelStripBackend()
{
    // The controllers announce their end to the slots above: let go first.
    for (cQMLContinuousControllerBackend *controller : {mMainController.get(), mShiftController.get()})
        if (controller != nullptr)
            disconnect(controller, nullptr, this, nullptr);
}

// `format` must take exactly one int: "IP Controller LCD Screen %02d" with 3 gives "IP Controller
// LCD Screen 03". The length limit cuts only this part, since the prefixes are added afterwards.
std::string cIPCtlrSimChannelStripBackend::ObjectName(const char *format, int number) const
{
    char object[MAX_OBJECT_NAME_LENGTH + 1] = {};
    std::snprintf(object, sizeof object, format, number);
    const std::string prefixed = mNamePrefix + object;
    return std::string(ApplyPrefix(GetTouchScreenType(), prefixed.c_str()));
}

std::unique_ptr<cQtBooleanSwitchDriver> cIPCtlrSimChannelStripBackend::MakeKey(const char *format, int number)
{
    const std::string name = ObjectName(format, number);
    // The period is narrowed to a byte, so it has to stay within 255 to arrive whole.
    return std::make_unique<cQtBooleanSwitchDriver>(nullptr, name.c_str(), UBYTE(DRIVER_READ_PERIOD), true);
}

std::unique_ptr<cQtIntegerSwitchDriver> cIPCtlrSimChannelStripBackend::MakeLED(const char *format, int number)
{
    const std::string name = ObjectName(format, number);
    return std::make_unique<cQtIntegerSwitchDriver>(nullptr, name.c_str(), UBYTE(DRIVER_READ_PERIOD), true);
}

std::unique_ptr<cQMLContinuousControllerBackend> cIPCtlrSimChannelStripBackend::MakeController(int number)
{
    using namespace IPCtlrSimChannelStripBackendDetail;
    const std::string name = ObjectName(NRUnitObjectsProtocol::CONTINUOUS_CTLR, number);
    // Passes the strip itself as well; its cControlData base is already built when the constructor
    // body gets here.
    return std::make_unique<cQMLContinuousControllerBackend>(name.c_str(), *this, CONTROLLER_MINIMUM,
                                                             CONTROLLER_MAXIMUM, false);
}

// The strip keeps ownership, so a returned pointer is good only as long as the strip lives. Null
// where the model has no such object.
QObject *cIPCtlrSimChannelStripBackend::GetUpperSwitchDriverObject() const { return mUpperKey.get(); }
QObject *cIPCtlrSimChannelStripBackend::GetLowerSwitchDriverObject() const { return mLowerKey.get(); }
QObject *cIPCtlrSimChannelStripBackend::GetUpperLEDDriverObject() const { return mUpperLED.get(); }
QObject *cIPCtlrSimChannelStripBackend::GetLowerLEDDriverObject() const { return mLowerLED.get(); }
QObject *cIPCtlrSimChannelStripBackend::GetMainControllerObject() const { return mMainController.get(); }
QObject *cIPCtlrSimChannelStripBackend::GetShiftControllerObject() const { return mShiftController.get(); }
QObject *cIPCtlrSimChannelStripBackend::GetLCDScreenDriverObject() const { return mScreen.get(); }

// False too when the strip has no such switches, so the slots that test it first may use the push
// switch freely.
bool cIPCtlrSimChannelStripBackend::Latching() const
{
    return mLatching && mPushSwitch && mLatching->GetValue();
}

void cIPCtlrSimChannelStripBackend::ToggleExternalControl(cQMLContinuousControllerBackend *controller)
{
    // The request may change the connected display during the call. With the slot still connected,
    // that change would be taken for an outside one and could set the push switch again.
    disconnect(controller, &cQMLUserControl::displayAsConnectedChanged, this,
               &cIPCtlrSimChannelStripBackend::RotaryDisplayAsConnectedChanged);
    controller->requestToggleExternalControl();
    // Has to name the same signal and slot as the constructor. Without it, later changes of this
    // controller would no longer move the switch.
    connect(controller, &cQMLUserControl::displayAsConnectedChanged, this,
            &cIPCtlrSimChannelStripBackend::RotaryDisplayAsConnectedChanged);
}

void cIPCtlrSimChannelStripBackend::RotaryShiftSwitchChanged()
{
    if (!Latching())
        return;
    // Pressed stands for the shift controller and released for the main one. The controller being
    // left is toggled if it shows as connected: pressing with main connected toggles main,
    // releasing with shift connected toggles shift.
    const bool pressed = mPushSwitch->GetValue();
    if (pressed && mMainController->IsDisplayedAsConnected())
        ToggleExternalControl(mMainController.get());
    else if (!pressed && mShiftController->IsDisplayedAsConnected())
        ToggleExternalControl(mShiftController.get());
}

void cIPCtlrSimChannelStripBackend::RotaryDisplayAsConnectedChanged(bool connected)
{
    if (!Latching())
        return;
    const bool pressed = mPushSwitch->GetValue();
    if (!connected)
    {
        // A controller that disconnects puts the switch back to released, the main controller's
        // side.
        if (pressed)
            mPushSwitch->setValue(false);
        return;
    }
    // Brings the switch to the side of the connected controller. If main is connected, the switch
    // is released and shift connects too, the second test presses the switch; a valueChanged from
    // that then makes RotaryShiftSwitchChanged toggle main.
    if (mMainController->IsDisplayedAsConnected() && pressed)
        mPushSwitch->setValue(false);
    else if (mShiftController->IsDisplayedAsConnected() && !pressed)
        mPushSwitch->setValue(true);
}

void cIPCtlrSimChannelStripBackend::RotaryShiftLatchingSwitchChanged()
{
    if (!mPushSwitch)
        return;
    // Runs when latching goes on and when it goes off, so Latching() is not asked. Each controller
    // is tested at its own turn, after any toggle of the one before; the push switch is not
    // written here.
    for (cQMLContinuousControllerBackend *controller : {mMainController.get(), mShiftController.get()})
        if (controller->IsDisplayedAsConnected())
            ToggleExternalControl(controller);
}
