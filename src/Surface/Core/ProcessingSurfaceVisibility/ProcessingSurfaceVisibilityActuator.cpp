/*
 * Passes the enabling of the preamp, filter and PEQ controls to the switch and rotary drivers and
 * shows it on the LEDs beside the rotaries. The switch calls reach only the switch driver; the
 * rotary calls also publish LED states, which travel over the links queued by CreateAssignments.
 * On a compact surface the width shift switch decides whether a band's frequency or width LED is
 * lit, so the PEQ calls and SetWidthShift share the shift state and the two stored outer-width
 * flags. Either driver may be null, and the LEDs still follow.
 */
#include "Surface/Core/ProcessingSurfaceVisibility/ProcessingSurfaceVisibilityActuator.h"

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "Surface/Core/Rotary/RotaryUSBDriver.h"
#include "Surface/Core/SwitchLED/SwitchLEDUSBDriver.h"

#include <string>

namespace ProcessingSurfaceVisibilityActuatorDetail
{
namespace N = SurfaceObjectNames;
// The LED object of each parameter 0x1000-0x100F: the preamp's and the
// filters', then each PEQ band's gain, frequency and width LEDs.
const char *const SECTION_LEDS[4] = {N::PREAMP_GAIN_ROTARY_LED, N::PREAMP_TRIM_ROTARY_LED, N::HPF_FREQ_ROTARY_LED,
                                     N::LPF_FREQ_ROTARY_LED};
// From 4 on, the LEDs run in threes per band. LED 9, for example, gives band (9 - 4) / 3 = 1 and
// remainder 5 % 3 = 2, the width LED of band 1.
std::string LEDName(int led)
{
    if (led < 4)
        return SECTION_LEDS[led];
    const int band = (led - 4) / 3;
    switch ((led - 4) % 3)
    {
    case 0: return N::PEQGainRotaryLED(band);
    case 1: return N::PEQFreqRotaryLED(band);
    default: return N::PEQWidthRotaryLED(band);
    }
}
} // namespace ProcessingSurfaceVisibilityActuatorDetail

cProcessingSurfaceVisibilityActuator::cProcessingSurfaceVisibilityActuator(cSwitchLEDUSBDriver *switches,
                                                                           cRotaryUSBDriver *rotaries)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS), mSwitches(switches), mRotaries(rotaries)
{
    // These calls go straight to the drivers, so nothing is published before the LED links have
    // been queued.
    if (mSwitches != nullptr)
    {
        mSwitches->EnablePreAmpControls(false);
        mSwitches->EnablePreAmpTrimControls(false);
        mSwitches->EnableHPFControls(false);
        mSwitches->EnablePEQControls(false);
    }
    if (mRotaries != nullptr)
    {
        mRotaries->EnablePreAmpGainControl(false);
        mRotaries->EnablePreAmpTrimControl(false);
        mRotaries->EnableHPFControls(false);
        mRotaries->EnablePEQControls(false);
    }
}

cProcessingSurfaceVisibilityActuator::~cProcessingSurfaceVisibilityActuator()
{
    // Held until the destructor ends, so Unregister runs under the dispatch lock.
    cSyscallPollLocker lock;
    Unregister();
}

void cProcessingSurfaceVisibilityActuator::CreateAssignments()
{
    using namespace ProcessingSurfaceVisibilityActuatorDetail;
    // The LED is matched to the parameter by position alone, so LEDName must keep the order of the
    // LED parameter ids.
    for (UWORD i = 0; i < 16; ++i)
    {
        const std::string led = LEDName(i);
        QueueControlLink(GetName(), UWORD(PARAMETER_BASE + i), led.c_str(), SurfaceObjectNames::LED_STATE, false, false,
                         false);
    }
    // This link runs the other way: the switch is the source and this object receives its value in
    // EntrypointMessage.
    QueueControlLink(WIDTH_SHIFT_SWITCH, SurfaceObjectNames::SWITCH_VALUE, GetName(), PARAM_WIDTH_SHIFT, false, true,
                     false);
}

// Without a switch driver the surface counts as full size, so frequency and width LEDs are then
// enabled together.
bool cProcessingSurfaceVisibilityActuator::IsCompact() const { return mSwitches != nullptr && mSwitches->GetIsKlite(); }

void cProcessingSurfaceVisibilityActuator::LightLED(UWORD parameter, bool on)
{
    // Keeps ids that are not LEDs, the shift parameter included, from indexing mLEDs.
    if (parameter < PARAMETER_BASE || parameter >= PARAM_WIDTH_SHIFT)
        return;
    mLEDs[parameter - PARAMETER_BASE] = on;
    mInformMessage.SetLength(1);
    mInformMessage.SetDataBufferUBYTE(on ? 1 : 0, 0);
    // Published even when the state is unchanged; there is no comparison with the old one.
    Publish(parameter, mInformMessage);
}

bool cProcessingSurfaceVisibilityActuator::IsLEDLit(UWORD parameter) const
{
    // Reports the state last given to LightLED, not one read back from the LED object.
    return parameter >= PARAMETER_BASE && parameter < PARAM_WIDTH_SHIFT && mLEDs[parameter - PARAMETER_BASE];
}

void cProcessingSurfaceVisibilityActuator::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != PARAM_WIDTH_SHIFT)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!ControlMessageHasLength(*this, message, 1))
        return;
    SetWidthShift(message.GetDataBufferUBYTE(0) != 0);
}

void cProcessingSurfaceVisibilityActuator::SetWidthShift(bool on)
{
    // Stored first because later enable calls on a compact surface choose their LEDs by it.
    mWidthShift = on;
    if (on)
    {
        LightLED(LED_LM_FREQUENCY, false);
        LightLED(LED_LM_WIDTH, true);
        LightLED(LED_HM_FREQUENCY, false);
        LightLED(LED_HM_WIDTH, true);
        LightLED(LED_LF_FREQUENCY, false);
        // The outer bands may have no width control, so their width LED depends on the stored
        // flag. With mLFWidthEnabled false, pressing shift leaves both the LF frequency and LF
        // width LEDs dark, while the two middle bands always switch to width.
        LightLED(LED_LF_WIDTH, mLFWidthEnabled);
        LightLED(LED_HF_FREQUENCY, false);
        LightLED(LED_HF_WIDTH, mHFWidthEnabled);
        return;
    }
    // The stored outer-width flags are left alone, so the next press of shift shows the same width
    // LEDs again.
    for (UWORD led : {LED_LF_FREQUENCY, LED_LM_FREQUENCY, LED_HM_FREQUENCY, LED_HF_FREQUENCY})
        LightLED(led, true);
    for (UWORD led : {LED_LF_WIDTH, LED_LM_WIDTH, LED_HM_WIDTH, LED_HF_WIDTH})
        LightLED(led, false);
}

void cProcessingSurfaceVisibilityActuator::EnableSwitchLEDPEQControls(bool on)
{
    if (mSwitches != nullptr)
        mSwitches->EnablePEQControls(on);
}

void cProcessingSurfaceVisibilityActuator::EnableRotaryPEQControls(bool on)
{
    if (mRotaries != nullptr)
        mRotaries->EnablePEQControls(on);
    // Gain LEDs do not depend on the shift, so they are set before the compact and full-size cases
    // part.
    for (UWORD led : {LED_LF_GAIN, LED_LM_GAIN, LED_HM_GAIN, LED_HF_GAIN})
        LightLED(led, on);
    if (!IsCompact())
    {
        for (UWORD led : {LED_LF_WIDTH, LED_LF_FREQUENCY, LED_LM_WIDTH, LED_LM_FREQUENCY, LED_HM_WIDTH,
                          LED_HM_FREQUENCY, LED_HF_WIDTH, LED_HF_FREQUENCY})
            LightLED(led, on);
        return;
    }
    if (!on)
    {
        // Relies on the PEQ LED ids being consecutive from LED_LF_GAIN to LED_HF_WIDTH. The gain
        // LEDs are skipped because they were already switched off above.
        for (UWORD led = LED_LF_GAIN; led <= LED_HF_WIDTH; ++led)
            if (led != LED_LF_GAIN && led != LED_LM_GAIN && led != LED_HM_GAIN && led != LED_HF_GAIN)
                LightLED(led, false);
        return;
    }
    // The outer bands start on frequency whatever the shift, while the middle bands follow it at
    // once. EnablePEQLFWidthControl and EnablePEQHFWidthControl apply the shift to the outer
    // bands, so a call made before this one has its LEDs overwritten here.
    LightLED(LED_LF_FREQUENCY, true);
    LightLED(LED_LF_WIDTH, false);
    LightLED(LED_HF_FREQUENCY, true);
    LightLED(LED_HF_WIDTH, false);
    LightLED(LED_LM_FREQUENCY, !mWidthShift);
    LightLED(LED_HM_FREQUENCY, !mWidthShift);
    LightLED(LED_LM_WIDTH, mWidthShift);
    LightLED(LED_HM_WIDTH, mWidthShift);
}

// `stored` is the caller's outer-width flag, written only on a compact surface, where
// SetWidthShift needs it later.
void cProcessingSurfaceVisibilityActuator::EnableOuterWidth(bool on, bool &stored, UWORD frequencyLED,
                                                            UWORD widthLED)
{
    if (!IsCompact())
    {
        LightLED(widthLED, on);
        return;
    }
    stored = on;
    // With `on` true, shift released lights frequency and shift held lights width. With `on`
    // false, shift held leaves both dark.
    LightLED(frequencyLED, !mWidthShift);
    LightLED(widthLED, on && mWidthShift);
}

void cProcessingSurfaceVisibilityActuator::EnablePEQLFWidthControl(bool on)
{
    if (mRotaries != nullptr)
        mRotaries->EnablePEQLFWidthControl(on);
    EnableOuterWidth(on, mLFWidthEnabled, LED_LF_FREQUENCY, LED_LF_WIDTH);
}

void cProcessingSurfaceVisibilityActuator::EnablePEQHFWidthControl(bool on)
{
    if (mRotaries != nullptr)
        mRotaries->EnablePEQHFWidthControl(on);
    EnableOuterWidth(on, mHFWidthEnabled, LED_HF_FREQUENCY, LED_HF_WIDTH);
}

void cProcessingSurfaceVisibilityActuator::EnablePEQLFGainControl(bool on)
{
    if (mRotaries != nullptr)
        mRotaries->EnablePEQLFGainControl(on);
    LightLED(LED_LF_GAIN, on);
}

void cProcessingSurfaceVisibilityActuator::EnablePEQHFGainControl(bool on)
{
    if (mRotaries != nullptr)
        mRotaries->EnablePEQHFGainControl(on);
    LightLED(LED_HF_GAIN, on);
}

// Lights no LED: the preamp LEDs belong to the two rotary calls below, so a caller that enables
// the whole section needs those as well.
void cProcessingSurfaceVisibilityActuator::EnableSwitchLEDPreAmpControls(bool on)
{
    if (mSwitches != nullptr)
        mSwitches->EnablePreAmpControls(on);
}

void cProcessingSurfaceVisibilityActuator::EnableSwitchLEDPreAmpTrimControls(bool on)
{
    if (mSwitches != nullptr)
        mSwitches->EnablePreAmpTrimControls(on);
}

void cProcessingSurfaceVisibilityActuator::EnableRotaryPreAmpGainControl(bool on)
{
    if (mRotaries != nullptr)
        mRotaries->EnablePreAmpGainControl(on);
    LightLED(LED_PREAMP_GAIN, on);
}

void cProcessingSurfaceVisibilityActuator::EnableRotaryPreAmpTrimControl(bool on)
{
    if (mRotaries != nullptr)
        mRotaries->EnablePreAmpTrimControl(on);
    LightLED(LED_PREAMP_TRIM, on);
}

// Affects the switches only; the HPF LED follows EnableRotaryHPFControls, and the LPF pair below
// is split the same way.
void cProcessingSurfaceVisibilityActuator::EnableSwitchLEDHPFControls(bool on)
{
    if (mSwitches != nullptr)
        mSwitches->EnableHPFControls(on);
}

void cProcessingSurfaceVisibilityActuator::EnableRotaryHPFControls(bool on)
{
    if (mRotaries != nullptr)
        mRotaries->EnableHPFControls(on);
    LightLED(LED_HPF, on);
}

void cProcessingSurfaceVisibilityActuator::EnableSwitchLEDLPFControls(bool on)
{
    if (mSwitches != nullptr)
        mSwitches->EnableLPFControls(on);
}

void cProcessingSurfaceVisibilityActuator::EnableRotaryLPFControls(bool on)
{
    if (mRotaries != nullptr)
        mRotaries->EnableLPFControls(on);
    // Outside the null check, so the LED shows the requested state even without a rotary driver.
    LightLED(LED_LPF, on);
}
