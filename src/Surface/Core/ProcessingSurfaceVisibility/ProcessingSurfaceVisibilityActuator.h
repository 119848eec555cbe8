// "Surface Processing Visibilty Actuator" (so spelt on the wire): carries
// out what the processing visibility manager decides. It enables or
// disables the processing section's switches and LEDs (switch and LED
// board) and rotaries (rotary board), and lights each rotary's LED through
// its own parameters 0x1000-0x100F, each linked to the LED object
// "Control Surface <name> Rotary LED". Parameter 0x1010 follows the width
// shift switch (one byte): on the compact surfaces the LM and HM bands'
// LEDs then show width instead of frequency.
//
// Either board may be null (a surface without it): nothing is switched on
// it. Create and delete under the dispatch lock; dispatch thread.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "Surface/Core/ProcessingSurfaceVisibility/ProcessingSurfaceVisibilityActuatorInterface.h"

class cSwitchLEDUSBDriver;
class cRotaryUSBDriver;

class cProcessingSurfaceVisibilityActuator : public cProcessingSurfaceVisibilityActuatorInterface, public cNetObject
{
public:
    static constexpr const char *OBJECT_NAME = "Surface Processing Visibilty Actuator";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 17;
    enum eLEDParameter : UWORD
    {
        LED_PREAMP_GAIN = 0x1000,
        LED_PREAMP_TRIM = 0x1001,
        LED_HPF = 0x1002,
        LED_LPF = 0x1003,
        LED_LF_GAIN = 0x1004,
        LED_LF_FREQUENCY = 0x1005,
        LED_LF_WIDTH = 0x1006,
        LED_LM_GAIN = 0x1007,
        LED_LM_FREQUENCY = 0x1008,
        LED_LM_WIDTH = 0x1009,
        LED_HM_GAIN = 0x100A,
        LED_HM_FREQUENCY = 0x100B,
        LED_HM_WIDTH = 0x100C,
        LED_HF_GAIN = 0x100D,
        LED_HF_FREQUENCY = 0x100E,
        LED_HF_WIDTH = 0x100F,
    };
    static constexpr UWORD PARAM_WIDTH_SHIFT = 0x1010;
    static constexpr const char *WIDTH_SHIFT_SWITCH = SurfaceObjectNames::WIDTH_SHIFT_SWITCH;

    cProcessingSurfaceVisibilityActuator(cSwitchLEDUSBDriver *switches, cRotaryUSBDriver *rotaries);
    ~cProcessingSurfaceVisibilityActuator() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    // Links each LED parameter to its LED and the width shift switch to
    // 0x1000 (synced). Its owner asks for them once the object is made.
    void CreateAssignments();

    void EnableSwitchLEDPEQControls(bool on) override;
    void EnableRotaryPEQControls(bool on) override;
    void EnablePEQLFWidthControl(bool on) override;
    void EnablePEQLFGainControl(bool on) override;
    void EnablePEQHFWidthControl(bool on) override;
    void EnablePEQHFGainControl(bool on) override;
    void EnableSwitchLEDPreAmpControls(bool on) override;
    void EnableSwitchLEDPreAmpTrimControls(bool on) override;
    void EnableRotaryPreAmpGainControl(bool on) override;
    void EnableRotaryPreAmpTrimControl(bool on) override;
    void EnableSwitchLEDHPFControls(bool on) override;
    void EnableRotaryHPFControls(bool on) override;
    void EnableSwitchLEDLPFControls(bool on) override;
    void EnableRotaryLPFControls(bool on) override;

    void LightLED(UWORD parameter, bool on);
    // The last state each LED parameter was given (false before any).
    bool IsLEDLit(UWORD parameter) const;
    bool GetWidthShift() const { return mWidthShift; }

    cSwitchLEDUSBDriver *GetSwitchDriver() const { return mSwitches; }
    cRotaryUSBDriver *GetRotaryDriver() const { return mRotaries; }

private:
    void SetWidthShift(bool on);
    bool IsCompact() const;
    // The LF or HF band's width: enabled, and its LEDs.
    void EnableOuterWidth(bool on, bool &stored, UWORD frequencyLED, UWORD widthLED);

    cSwitchLEDUSBDriver *mSwitches;
    cRotaryUSBDriver *mRotaries;
    bool mWidthShift = false;
    bool mLFWidthEnabled = false;
    bool mHFWidthEnabled = false;
    bool mLEDs[16] = {};
};
