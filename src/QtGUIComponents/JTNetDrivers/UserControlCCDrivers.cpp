/*
 * Converts between a touch control's position and a parameter value for the absolute and delta
 * drivers. The shared helpers do the arithmetic, so both driver kinds read, write and predict
 * values alike. The QObject forms wrap the reads and writes to pass the value to the interpreter
 * as well, and register the control with an external controller manager if one is given. That
 * registration needs the net object's name, so it runs after the net object is made.
 */
#include "QtGUIComponents/JTNetDrivers/UserControlCCDrivers.h"

#include "JTNet/Core/ContinuousController.h"
#include "QtGUIComponents/JTNetDrivers/DelayedContinuousControllerWithDelta.h"
#include "QtGUIComponents/Widgets/UserControl.h"

namespace UserControlCCDriverDetail
{
// Scales the position over the range and rounds to the nearest value: with minimum 10 and span
// 100, position 0.254 gives 10 + 25.4 + 0.5 = 35.9, which is cut to 35. The clamp works on plain
// values, so the level type encoding has to come last.
UWORD ValueAtPosition(const cContinuousControllerDriver &driver, float position)
{
    if (!(position > 0.0f)) // NaN reads as the bottom
        position = 0.0f;
    if (position > 1.0f)
        position = 1.0f;
    // Single precision, as the position itself.
    const float scaled = float(driver.GetMinimum()) + float(driver.GetSpan()) * position + 0.5f;
    return driver.EncodeLevelTypeValue(UWORD(driver.ClampValue(int(scaled))));
}

UWORD ReadPosition(const cContinuousControllerDriver &driver, const cUserControl &control)
{
    return ValueAtPosition(driver, control.GetPosition());
}

// What ReadPosition answers once WritePosition(value) is stored.
UWORD PositionAfterWrite(const cContinuousControllerDriver &driver, UWORD value)
{
    // Makes the same decode and conversion as WritePosition, then reads the result as ReadPosition
    // would. A change to either of them has to be made here too, or the predicted value differs
    // from the one read back.
    return ValueAtPosition(driver, driver.GetFloatForUWORD(driver.DecodeLevelTypeValue(value)));
}

void WritePosition(const cContinuousControllerDriver &driver, cUserControl &control, UWORD value)
{
    control.UpdateToPos(driver.GetFloatForUWORD(driver.DecodeLevelTypeValue(value)));
}

void NameControl(cUserControl *control, const char *name)
{
    if (control != nullptr && name != nullptr)
        control->setObjectName(QString::fromLocal8Bit(name));
}

// Whether the driver now watches the control's state.
bool Watch(cUserControl *control, const cControlStateWatcher *driver)
{
    // A null control or a refused watch gives false, and the driver then reports through
    // WakesAudioObjectOnChange that it has to be polled.
    return control != nullptr && control->SetStateWatcher(driver);
}

const char *NetObjectName(const cAudioDriver &driver)
{
    return driver.GetAudioObject() != nullptr ? driver.GetAudioObject()->GetName() : nullptr;
}
} // namespace UserControlCCDriverDetail

cUserControlCCDriver::cUserControlCCDriver(cUserControl *control, const char *name, UWORD minimum, UWORD maximum,
                                           bool levelType)
    : cContinuousControllerDriver(name, minimum, maximum, levelType, true), mControl(control),
      mWatching(UserControlCCDriverDetail::Watch(control, this))
{
    UserControlCCDriverDetail::NameControl(control, name);
}

cUserControlCCDriver::~cUserControlCCDriver()
{
    // ControlWatchEnded clears the flag, after which the control is not touched here. A driver
    // that did not get the watch must not remove another driver's watcher.
    if (mWatching.load(std::memory_order_acquire))
        mControl->SetStateWatcher(nullptr);
}

UBYTE cUserControlCCDriver::ReadControllerTouched()
{
    // A control has to exist here, unlike in NameControl and Watch, which accept null.
    return mControl->IsDragging() ? 1 : 0;
}

UWORD cUserControlCCDriver::ReadControllerValue()
{
    return UserControlCCDriverDetail::ReadPosition(*this, *mControl);
}

void cUserControlCCDriver::WriteControllerValue(UWORD value)
{
    UserControlCCDriverDetail::WritePosition(*this, *mControl, value);
}

UWORD cUserControlCCDriver::ReadAfterWrite(UWORD value)
{
    return UserControlCCDriverDetail::PositionAfterWrite(*this, value);
}

// The net object is made only when it is both asked for and named; the delayed form passes false
// and installs its own.
cUserControlCCDeltaDriver::cUserControlCCDeltaDriver(cUserControl *control, const char *name, UWORD minimum,
                                                     UWORD maximum, bool levelType, bool createNetObject)
    : cContinuousControllerWithDeltaDriver(name, minimum, maximum, levelType, createNetObject && name != nullptr),
      mControl(control), mWatching(UserControlCCDriverDetail::Watch(control, this))
{
    UserControlCCDriverDetail::NameControl(control, name);
}

cUserControlCCDeltaDriver::~cUserControlCCDeltaDriver()
{
    if (mWatching.load(std::memory_order_acquire))
        mControl->SetStateWatcher(nullptr);
}

UBYTE cUserControlCCDeltaDriver::ReadControllerTouched()
{
    return mControl->IsDragging() ? 1 : 0;
}

UWORD cUserControlCCDeltaDriver::ReadControllerValue()
{
    return UserControlCCDriverDetail::ReadPosition(*this, *mControl);
}

void cUserControlCCDeltaDriver::WriteControllerValue(UWORD value)
{
    UserControlCCDriverDetail::WritePosition(*this, *mControl, value);
}

UWORD cUserControlCCDeltaDriver::ReadAfterWrite(UWORD value)
{
    return UserControlCCDriverDetail::PositionAfterWrite(*this, value);
}

void cUserControlCCDeltaDriver::WriteControllerDelta(SWORD delta)
{
    mDeltaSteps.Apply(*this, delta);
}

cUserControlCCDriverQObject::cUserControlCCDriverQObject(const cJTCCFormat *format, cUserControl *control,
                                                         const char *name, UWORD minimum, UWORD maximum,
                                                         bool levelType, cExternalControllerManagerBase *manager)
    : cJTCCValueInterpreterQObject(minimum, format, control),
      cUserControlCCDriver(control, name, minimum, maximum, levelType)
{
    // The driver base is already built here, so its net object can supply the name; without a net
    // object the name passed on is null.
    if (manager != nullptr)
        SetExternalControllerParams(control, UserControlCCDriverDetail::NetObjectName(*this), manager,
                                    cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE,
                                    cContinuousController::M_CONTINUOUS_CONTROLLER_RANGE,
                                    cExternalControllerManagerBase::ABSOLUTE_VALUE);
}

UWORD cUserControlCCDriverQObject::ReadControllerValue()
{
    const UWORD value = cUserControlCCDriver::ReadControllerValue();
    // The value read for the net object also goes to the interpreter, so the displays follow a
    // touch without a message from the network.
    EmitInterpretedValue(value);
    return value;
}

void cUserControlCCDriverQObject::WriteControllerValue(UWORD value)
{
    cUserControlCCDriver::WriteControllerValue(value);
    // The interpreter gets the value as received, not the position read back, which may round
    // differently.
    EmitInterpretedValue(value);
}

cUserControlCCDeltaDriverQObject::cUserControlCCDeltaDriverQObject(const cJTCCFormat *format, cUserControl *control,
                                                                   const char *name, UWORD minimum, UWORD maximum,
                                                                   bool levelType,
                                                                   cExternalControllerManagerBase *manager)
    : cJTCCValueInterpreterQObject(minimum, format, control),
      cUserControlCCDeltaDriver(control, name, minimum, maximum, levelType, true)
{
    ConnectManager(control, manager);
}

// The tag selects a form without a net object. ConnectManager is left to the derived constructor,
// because there is no name to register yet.
cUserControlCCDeltaDriverQObject::cUserControlCCDeltaDriverQObject(sOwnNetObject, const cJTCCFormat *format,
                                                                   cUserControl *control, const char *name,
                                                                   UWORD minimum, UWORD maximum, bool levelType)
    : cJTCCValueInterpreterQObject(minimum, format, control),
      cUserControlCCDeltaDriver(control, name, minimum, maximum, levelType, false)
{
}

void cUserControlCCDeltaDriverQObject::ConnectManager(cUserControl *control, cExternalControllerManagerBase *manager)
{
    if (manager != nullptr)
        SetExternalControllerParams(control, UserControlCCDriverDetail::NetObjectName(*this), manager,
                                    cContinuousControllerWithDelta::M_CONTINUOUS_CONTROLLER_DELTA, 0,
                                    cExternalControllerManagerBase::DELTA_VALUE);
}

UWORD cUserControlCCDeltaDriverQObject::ReadControllerValue()
{
    const UWORD value = cUserControlCCDeltaDriver::ReadControllerValue();
    EmitInterpretedValue(value);
    return value;
}

void cUserControlCCDeltaDriverQObject::WriteControllerValue(UWORD value)
{
    cUserControlCCDeltaDriver::WriteControllerValue(value);
    EmitInterpretedValue(value);
}

cUserControlDelayedCCDeltaDriverQObject::cUserControlDelayedCCDeltaDriverQObject(
    const cJTCCFormat *format, cUserControl *control, const char *name, UWORD minimum, UWORD maximum,
    bool levelType, cExternalControllerManagerBase *manager)
    : cUserControlCCDeltaDriverQObject(sOwnNetObject(), format, control, name, minimum, maximum, levelType)
{
    // Has to come before ConnectManager, which takes the name from the net object; in the other
    // order a null name would be registered.
    if (name != nullptr)
        mAudioObject = new cDelayedContinuousControllerWithDelta(name, this);
    ConnectManager(control, manager);
}
