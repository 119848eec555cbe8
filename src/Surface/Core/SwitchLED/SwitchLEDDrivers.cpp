/*
 * Turns key bits in the board's image into switch states and writes LED states back to it. Net
 * objects poll ReadSwitch, which compares the bit with the previous read to find new presses, and
 * hand values from the network to WriteSwitch or WriteLed. Each driver remembers its state apart
 * from what is shown, so disabling darkens the LED and enabling restores it. The layer key adds a
 * pending flag, set by its driver and cleared by its net object once the press is published.
 */
#include "Surface/Core/SwitchLED/SwitchLEDDrivers.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/LEDObject.h"
#include "Surface/Core/DiagnosticModeManager/DiagnosticModeManager.h"
#include "Surface/Core/SwitchLED/SwitchLEDUSBDriver.h"

// The board must not be null: it is used here at once and kept for later reads and writes, so it
// must outlive the driver.
cSwitchDriver::cSwitchDriver(const char *name, cSwitchLEDUSBDriver *board, UBYTE switchByte, UBYTE switchMask,
                             UWORD ledAddress, UBYTE ledMask, bool latching, bool radio, bool ledInverted,
                             UBYTE pressDelay)
    : cSwitchBaseDriver(name, true), mBoard(board), mSwitchByte(switchByte), mSwitchMask(switchMask),
      mLEDAddress(ledAddress), mLEDMask(ledMask), mLatching(latching), mLEDInverted(ledInverted), mRadio(radio),
      mPressDelay(pressDelay)
{
    if (cDiagnosticModeManager *diagnostics = board->GetDiagnosticModeManager())
        diagnostics->RegisterSwitchLED(switchByte, switchMask, ledAddress, ledMask);
}

// Done in each driver's own destructor, while the overrides that the net object calls are still in
// place.
cSwitchDriver::~cSwitchDriver() { DestroyAudioObject(); }

UBYTE cSwitchDriver::ReadSwitch()
{
    // The key is not sampled while disabled, so mLastPressed keeps its old value. A latching key
    // pressed meanwhile and still held on enabling counts as a new press.
    if (!mEnabled)
        return mState ? 1 : 0;
    const bool pressed = mBoard->GetSwitchValue(mSwitchByte, mSwitchMask);
    if (!mLatching)
    {
        // Only a change of the key moves the state, so a value set by WriteSwitch lasts until the
        // key is next pressed or released.
        if (pressed != mLastPressed)
        {
            mState = pressed;
            UpdateLED();
        }
        mLastPressed = pressed;
        return mState ? 1 : 0;
    }
    if (!pressed)
    {
        mLastPressed = false;
        return mState ? 1 : 0;
    }
    // First read of a new press. Without a delay the state toggles now; otherwise the countdown
    // starts and the toggle waits.
    if (!mLastPressed)
    {
        if (mState && mRadio)
        {
            // A radio key that is on stays on.
        }
        else if (mPressDelay != 0)
            mHoldCountdown = mPressDelay;
        else
        {
            mState = !mState;
            UpdateLED();
        }
    }
    else if (mHoldCountdown != 0 && --mHoldCountdown == 0)
    {
        mState = !mState;
        UpdateLED();
    }
    mLastPressed = true;
    return mState ? 1 : 0;
}

void cSwitchDriver::WriteSwitch(UBYTE value)
{
    mState = UBYTEToBool(value);
    UpdateLED();
}

void cSwitchDriver::UpdateLED()
{
    // An inverted LED is lit while the state is off. The enabled test keeps written values from
    // lighting a disabled key.
    if (mEnabled)
        ShowLED(mState != mLEDInverted);
}

void cSwitchDriver::ShowLED(bool on) { mBoard->SetLedValue(mLEDAddress, mLEDMask, on); }

void cSwitchDriver::SetEnabled(bool enabled)
{
    // Set before UpdateLED, which does nothing while the flag is false. Disabling uses ShowLED
    // directly, so an inverted LED goes dark too.
    mEnabled = enabled;
    if (enabled)
        UpdateLED();
    else
        ShowLED(false);
}

void cSwitchDriver::SetLatching(bool latching, bool holdWhileOn)
{
    mLatching = latching;
    // A momentary key acts only on a change, so a key already released would stay on. Pretending
    // it was last seen pressed makes the next released read a change, which clears the state.
    if (mState && !latching && holdWhileOn)
        mLastPressed = true;
}

cLayerSwitchDriver::cLayerSwitchDriver(const char *name, cSwitchLEDUSBDriver *board, UBYTE switchByte,
                                       UBYTE switchMask, UWORD ledAddress, UBYTE ledMask)
    : cSwitchDriver(nullptr, board, switchByte, switchMask, ledAddress, ledMask, true, true, false, 0)
{
    // The base gets no name, because this key needs its own kind of net object, which also watches
    // the pending press.
    if (name)
        mAudioObject = new cLayerSwitchNetObject(name, this);
}

cLayerSwitchDriver::~cLayerSwitchDriver() { DestroyAudioObject(); }

UBYTE cLayerSwitchDriver::ReadSwitch()
{
    if (!mEnabled)
        return mState ? 1 : 0;
    const bool pressed = mBoard->GetSwitchValue(mSwitchByte, mSwitchMask);
    // Only the step from released to pressed counts, so holding the key marks one press. The mark
    // is set even when the state is already on, where the value alone would show no change.
    if (pressed && !mLastPressed)
    {
        mPressPending = true;
        if (!mState)
        {
            mState = true;
            UpdateLED();
        }
    }
    mLastPressed = pressed;
    return mState ? 1 : 0;
}

cLayerSwitchNetObject::cLayerSwitchNetObject(const char *name, cLayerSwitchDriver *driver)
    : cSwitchObject(name, driver, true), mLayerDriver(driver)
{
}

cLayerSwitchNetObject::~cLayerSwitchNetObject() = default;

void cLayerSwitchNetObject::ActionTick()
{
    const UBYTE value = mLayerDriver->ReadSwitch();
    // The first tick only records the starting value. A press seen in it stays pending and is
    // published on the next tick.
    if (mFirstTick)
    {
        mFirstTick = false;
        mLastValue = value;
        return;
    }
    if (value == mLastValue && !mLayerDriver->GetPressPending())
        return;
    mLastValue = value;
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(value, 0);
    Publish(M_SWITCH_VALUE, mMessage);
    // Cleared only after publishing, so each marked press leads to a message.
    mLayerDriver->ClearPressPending();
}

cSurfaceLEDDriver::cSurfaceLEDDriver(const char *name, cSwitchLEDUSBDriver *board, UWORD address, UBYTE mask,
                                     int diagnosticId)
    : cLEDBaseDriver(name), mBoard(board), mAddress(address), mMask(mask)
{
    // Darkens the LED so that the image agrees with the initial state, which is off.
    board->SetLedValue(address, mask, false);
    if (cDiagnosticModeManager *diagnostics = board->GetDiagnosticModeManager())
        diagnostics->RegisterLED(address, mask, diagnosticId);
}

cSurfaceLEDDriver::~cSurfaceLEDDriver() { DestroyAudioObject(); }

void cSurfaceLEDDriver::WriteLed(UBYTE value)
{
    // Stored even while disabled, so SetEnabled can show the latest value later.
    mState = value != 0;
    if (mEnabled)
        mBoard->SetLedValue(mAddress, mMask, mState);
}

void cSurfaceLEDDriver::SetEnabled(bool enabled)
{
    mEnabled = enabled;
    mBoard->SetLedValue(mAddress, mMask, mState && enabled);
}

cSurfaceRGBLEDDriver::cSurfaceRGBLEDDriver(const char *name, cSwitchLEDUSBDriver *board, UWORD address,
                                           bool highNibble, int diagnosticId)
    : cLEDBaseDriver(name), mBoard(board), mAddress(address), mHighNibble(highNibble)
{
    board->SetRGBLEDValue(address, highNibble, RGB_LED_OFF);
    if (cDiagnosticModeManager *diagnostics = board->GetDiagnosticModeManager())
        diagnostics->RegisterRGBLED(address, highNibble, diagnosticId);
}

cSurfaceRGBLEDDriver::~cSurfaceRGBLEDDriver() { DestroyAudioObject(); }

void cSurfaceRGBLEDDriver::WriteLed(UBYTE colour)
{
    mColour = colour;
    if (mEnabled)
        mBoard->SetRGBLEDValue(mAddress, mHighNibble, colour);
}

void cSurfaceRGBLEDDriver::SetEnabled(bool enabled)
{
    mEnabled = enabled;
    // mColour is kept while the LED is off, so enabling brings back the last colour written, even
    // one written while disabled.
    mBoard->SetRGBLEDValue(mAddress, mHighNibble, enabled ? mColour : UBYTE(RGB_LED_OFF));
}
