// The surface's ten PWM brightness channels on the processing board: their
// duty cycles (0 to 1024) and the PWM enable, each marked pending when it
// changes. It owns the "LED Brightness" net object, whose values decide
// the channels; the diagnostic mode manager drives the channels directly
// through SetGenBrightness during a hardware test.
//
// No board is served: a service only clears the pending marks.
//
// Create, call and delete under the dispatch lock.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/USBManager.h"

class cLEDBrightnessNetObject;
class cNonVolatileStorageManager;

class cLEDBrightnessUSBDriver : public cUSBDriverBase
{
public:
    static constexpr int NUMBER_OF_CHANNELS = 10;
    static constexpr UWORD MAX_DUTY_CYCLE = 1024;
    static constexpr UBYTE USB_ORDER = 32;
    static constexpr UBYTE USB_PERIOD = 0;
    static const UWORD mLINE_BRIGHTNESS_MINIMUMS[NUMBER_OF_CHANNELS];

    cLEDBrightnessUSBDriver(cUSBManager *link, cNonVolatileStorageManager &storage);
    ~cLEDBrightnessUSBDriver() override;

    // A changed value is stored capped at 1024, or as 0 below the channel's
    // minimum, and marked pending. Channels above 9 are ignored.
    void SetGenBrightness(UBYTE channel, UWORD value);
    void LEDPWMEnable(bool on);
    void ResetBrightnessFromNetObject();
    void SetRecallFilter(bool filter);

    bool USBSetup() override;
    void USBReturn() override {}
    void USBWritePWMEnable();
    void USBWriteDutyCycle(UBYTE channel);

    UWORD GetDutyCycle(int channel) const { return mDutyCycles[channel % NUMBER_OF_CHANNELS]; }
    bool IsPWMEnabled() const { return mPWMEnabled; }
    bool IsPWMEnablePending() const { return mPWMEnablePending; }
    UWORD GetDutyCyclesPending() const { return mDutyCyclesPending; }
    cLEDBrightnessNetObject *GetNetObject() const { return mNetObject.get(); }

private:
    void WriteRecord(const UBYTE *record, int length);

    bool mPWMEnabled = false;
    UWORD mDutyCycles[NUMBER_OF_CHANNELS] = {};
    bool mPWMEnablePending = false;
    UWORD mDutyCyclesPending = 0;
    tNetObjectPtr<cLEDBrightnessNetObject> mNetObject;
};
