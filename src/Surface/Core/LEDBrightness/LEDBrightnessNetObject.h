// "LED Brightness": the six brightness values the user sets for the
// surface (parameters 0x1000-0x1005, u16, 0 to 1024 in use): LEDs, switch
// backlights, strip LCDs, touch screen, LED strip and LED strip balance.
// They are kept in the surface's store (begin sentinel, six values, end
// sentinel; defaults 512, 20, 512, 512, 512, 512) and turned into the ten
// PWM channel values of its driver. Scenes read and write them as a
// 13-byte status of version 1 (the six values big-endian).
//
// Created and owned by cLEDBrightnessUSBDriver; dispatch thread.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"

class cLEDBrightnessUSBDriver;
class cNonVolatileStorageManager;

class cLEDBrightnessNetObject : public cNetObject
{
public:
    static constexpr const char *OBJECT_NAME = SurfaceObjectNames::LED_BRIGHTNESS;
    static constexpr int NUMBER_OF_VALUES = SurfaceObjectNames::LED_BRIGHTNESS_VALUES;
    static constexpr UWORD NUMBER_OF_PARAMETERS = NUMBER_OF_VALUES;
    static constexpr UWORD FIRST_VALUE = SurfaceObjectNames::LED_BRIGHTNESS_FIRST;
    static constexpr int NUMBER_OF_CHANNELS = 10;
    static constexpr UBYTE LED_BRIGHTNESS_VERSION = 1;
    static constexpr int STATUS_LENGTH = 1 + 2 * NUMBER_OF_VALUES;
    static constexpr UWORD SENTINEL_BEGINNING = 0xFACE;
    static constexpr UWORD SENTINEL_END = 0xAC31;
    enum eValue : int
    {
        LEDS,
        SWITCH_BACKLIGHTS,
        STRIP_LCDS,
        TOUCH_SCREEN,
        LED_STRIP,
        LED_STRIP_BALANCE
    };
    static const UWORD DEFAULTS[NUMBER_OF_VALUES];

    cLEDBrightnessNetObject(cLEDBrightnessUSBDriver &driver, cNonVolatileStorageManager &storage);
    ~cLEDBrightnessNetObject() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Computes the ten channel values and hands the changed ones to the driver.
    void SetBrightnessArray();
    void SetRecallFilter(bool filter) { mRecallFilter = filter; }

    UWORD GetValue(eValue value) const { return *mValues[value]; }
    UWORD GetChannelValue(int channel) const { return mBrightness[channel % NUMBER_OF_CHANNELS]; }

private:
    void SetStatus(const cJTNetMessage &message);
    void GetStatus(const cJTNetMessage &request);
    void UpdateCurrentStore(const cJTNetMessage &request);
    void SetTrackingChanges(const cJTNetMessage &message);

    cLEDBrightnessUSBDriver &mDriver;
    UWORD *mSentinelBeginning = nullptr;
    UWORD *mValues[NUMBER_OF_VALUES] = {};
    UWORD *mSentinelEnd = nullptr;
    UWORD mBrightness[NUMBER_OF_CHANNELS] = {};
    bool mRecallFilter = false;
    bool mTrackingChanges = false;
    bool mChangedSinceTracking = false;
};
