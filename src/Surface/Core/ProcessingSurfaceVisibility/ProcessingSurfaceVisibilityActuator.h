// Shows or hides the controls of a surface's processing section through its
// switch and LED driver and its rotary driver. Either driver may be null
// (a surface without that board): nothing is shown or hidden on it.
#pragma once

class cSwitchLEDUSBDriver;
class cRotaryUSBDriver;

class cProcessingSurfaceVisibilityActuator
{
public:
    cProcessingSurfaceVisibilityActuator(cSwitchLEDUSBDriver *switches, cRotaryUSBDriver *rotaries)
        : mSwitches(switches), mRotaries(rotaries)
    {
    }

    cSwitchLEDUSBDriver *GetSwitchDriver() const { return mSwitches; }
    cRotaryUSBDriver *GetRotaryDriver() const { return mRotaries; }

private:
    cSwitchLEDUSBDriver *mSwitches;
    cRotaryUSBDriver *mRotaries;
};
