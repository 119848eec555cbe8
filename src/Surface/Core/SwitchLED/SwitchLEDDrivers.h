// The small drivers that join one control of the switch and LED board to
// its net object: a key (with its own LED, if any), a fader bank's layer
// key, a single LED and an RGB LED. Each reads or writes its bits in the
// board's image (cSwitchLEDUSBDriver).
//
// Create, call and delete under the dispatch lock; their net objects call
// them on the dispatch thread.
#pragma once

#include "JTNet/Core/LEDBaseDriver.h"
#include "JTNet/Core/SwitchBaseDriver.h"
#include "JTNet/Core/SwitchObject.h"

class cSwitchLEDUSBDriver;

// A key. Momentary: the state follows the press. Latching: each new press
// toggles it, after `pressDelay` further held reads when that is not 0.
// Radio: latching, but a press on a key that is on leaves it on.
class cSwitchDriver : public cSwitchBaseDriver
{
public:
    cSwitchDriver(const char *name, cSwitchLEDUSBDriver *board, UBYTE switchByte, UBYTE switchMask, UWORD ledAddress,
                  UBYTE ledMask, bool latching, bool radio, bool ledInverted, UBYTE pressDelay);
    ~cSwitchDriver() override;

    UBYTE ReadSwitch() override;
    // The state becomes the value (a value above 1 is traced); the LED
    // follows while enabled.
    void WriteSwitch(UBYTE value) override;

    // Lights the LED from the state, when enabled.
    void UpdateLED();
    // Lights or darkens the LED whatever the state.
    void ShowLED(bool on);
    // Disabled: presses are not read and the LED is dark.
    void SetEnabled(bool enabled);
    // A key that is on and made momentary with `holdWhileOn` goes off at the
    // first read that finds it released.
    void SetLatching(bool latching, bool holdWhileOn);

    bool GetState() const { return mState; }
    bool IsEnabled() const { return mEnabled; }
    bool IsLatching() const { return mLatching; }
    bool IsRadio() const { return mRadio; }
    bool IsLEDInverted() const { return mLEDInverted; }
    UBYTE GetPressDelay() const { return mPressDelay; }
    UBYTE GetSwitchByte() const { return mSwitchByte; }
    UBYTE GetSwitchMask() const { return mSwitchMask; }
    UWORD GetLEDAddress() const { return mLEDAddress; }
    UBYTE GetLEDMask() const { return mLEDMask; }

protected:
    cSwitchLEDUSBDriver *mBoard;
    UBYTE mSwitchByte;
    UBYTE mSwitchMask;
    UWORD mLEDAddress;
    UBYTE mLEDMask;
    bool mLatching;
    bool mLEDInverted;
    bool mRadio;
    bool mEnabled = true;
    UBYTE mPressDelay;
    UBYTE mHoldCountdown = 0;
    bool mState = false;
    bool mLastPressed = false;
};

// A fader bank's layer key: a press always turns it on and marks a press
// as pending, so that its net object reports the press even when the key
// was already on; only a written value turns it off.
class cLayerSwitchDriver : public cSwitchDriver
{
public:
    cLayerSwitchDriver(const char *name, cSwitchLEDUSBDriver *board, UBYTE switchByte, UBYTE switchMask,
                       UWORD ledAddress, UBYTE ledMask);
    ~cLayerSwitchDriver() override;

    UBYTE ReadSwitch() override;
    virtual bool GetPressPending() const { return mPressPending; }
    void ClearPressPending() { mPressPending = false; }

private:
    bool mPressPending = false;
};

// The net object of a layer key: sends its value again on a pending press.
class cLayerSwitchNetObject : public cSwitchObject
{
public:
    cLayerSwitchNetObject(const char *name, cLayerSwitchDriver *driver);
    ~cLayerSwitchNetObject() override;
    void ActionTick() override;

private:
    cLayerSwitchDriver *mLayerDriver;
};

// One LED: one or more bits of one LED byte.
class cSurfaceLEDDriver : public cLEDBaseDriver
{
public:
    cSurfaceLEDDriver(const char *name, cSwitchLEDUSBDriver *board, UWORD address, UBYTE mask, int diagnosticId);
    ~cSurfaceLEDDriver() override;

    void WriteLed(UBYTE value) override;
    // Disabled: dark whatever the state; enabled: lit when the state is on.
    void SetEnabled(bool enabled);

    bool GetState() const { return mState; }
    bool IsEnabled() const { return mEnabled; }
    UWORD GetAddress() const { return mAddress; }
    UBYTE GetMask() const { return mMask; }

private:
    cSwitchLEDUSBDriver *mBoard;
    UWORD mAddress;
    UBYTE mMask;
    bool mEnabled = true;
    bool mState = false;
};

// One RGB LED: a colour code 0 to 7 in the low or the high nibble of an LED byte.
class cSurfaceRGBLEDDriver : public cLEDBaseDriver
{
public:
    cSurfaceRGBLEDDriver(const char *name, cSwitchLEDUSBDriver *board, UWORD address, bool highNibble,
                         int diagnosticId);
    ~cSurfaceRGBLEDDriver() override;

    void WriteLed(UBYTE colour) override;
    void SetEnabled(bool enabled);

    UBYTE GetColour() const { return mColour; }
    bool IsEnabled() const { return mEnabled; }
    UWORD GetAddress() const { return mAddress; }
    bool IsHighNibble() const { return mHighNibble; }

private:
    cSwitchLEDUSBDriver *mBoard;
    UWORD mAddress;
    bool mHighNibble;
    bool mEnabled = true;
    UBYTE mColour = 0;
};
