// What the processing visibility manager switches on or off: the switches
// and LEDs and the rotaries of each group of the surface's processing
// section.
#pragma once

class cProcessingSurfaceVisibilityActuatorInterface
{
public:
    virtual ~cProcessingSurfaceVisibilityActuatorInterface() = default;
    virtual void EnableSwitchLEDPEQControls(bool on) = 0;
    virtual void EnableRotaryPEQControls(bool on) = 0;
    virtual void EnablePEQLFWidthControl(bool on) = 0;
    virtual void EnablePEQLFGainControl(bool on) = 0;
    virtual void EnablePEQHFWidthControl(bool on) = 0;
    virtual void EnablePEQHFGainControl(bool on) = 0;
    virtual void EnableSwitchLEDPreAmpControls(bool on) = 0;
    virtual void EnableSwitchLEDPreAmpTrimControls(bool on) = 0;
    virtual void EnableRotaryPreAmpGainControl(bool on) = 0;
    virtual void EnableRotaryPreAmpTrimControl(bool on) = 0;
    virtual void EnableSwitchLEDHPFControls(bool on) = 0;
    virtual void EnableRotaryHPFControls(bool on) = 0;
    virtual void EnableSwitchLEDLPFControls(bool on) = 0;
    virtual void EnableRotaryLPFControls(bool on) = 0;
};
