// What a physical strip drives, seen from its listener: the strip LCD
// module (texts, icons, the lower bar), the switch and LED board (LCD
// backlight and peak LED) and the bank switcher that publishes the strip's
// values as its own parameters. And the surface-wide settings the strip
// controls read from the bank switcher manager.
//
// Dispatch thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "Surface/Core/SurfaceChannels/StripConfig.h"

// A display module of four strip LCDs.
class cStripDisplay
{
public:
    enum eLCDRect : int
    {
        RECT_TOP = 0,
        RECT_MAIN = 1,
        RECT_ROTARY_NAME = 2,
        RECT_BOTTOM = 3,
        RECT_COUNT = 4
    };
    enum eLCDIcon : int
    {
        ICON_STEREO = 0,
        ICON_SAFE = 2,
        ICON_ON = 3,
        ICON_PRE = 4,
        ICON_COUNT = 5
    };
    virtual ~cStripDisplay() = default;
    virtual void SetText(UBYTE position, eLCDRect rect, const char *text) = 0;
    virtual void SetIcon(UBYTE position, eLCDIcon icon, bool on) = 0;
    virtual void SetDCA(UBYTE position, bool on) = 0;
    // The lower bar: `type` 1 to 7 (gain, trim, pan, level, generic, AMM,
    // stereo width) with 0 to 31 segments; type 0 clears it.
    virtual void ShowLower(UBYTE position, UBYTE type, UBYTE segments) = 0;
};

// The switch and LED board as far as a strip lights it.
class cStripLEDs
{
public:
    virtual ~cStripLEDs() = default;
    virtual void SetLCDBacklight(UBYTE surfaceStrip, UBYTE colour) = 0;
    virtual void SetPeakLED(UBYTE surfaceStrip, bool on) = 0;
};

// The bank switcher a listener publishes through.
class cChannelListenerOutput
{
public:
    virtual ~cChannelListenerOutput() = default;
    // Informs the bank switcher's parameter `parameter` (base + strip).
    virtual void PublishStripValue(UWORD parameter, const UBYTE *payload, UWORD length) = 0;
    // The strip's stored fader position; false when the bank keeps none.
    virtual bool GetFaderPosition(UBYTE strip, UWORD &position) const = 0;
    // Stores the position; true when it differs from the stored one.
    virtual bool StoreFaderPosition(UBYTE strip, UWORD position) = 0;
    // Publishes a custom rotary range (ids 0 to 3).
    virtual void UpdateCustomRotaryRange(UBYTE id, UBYTE strip, UWORD lower, UWORD upper, bool level) = 0;
};

// One of the four custom rotaries the user assigns for the whole surface.
struct sStripCustomRotary
{
    UBYTE mMode = 0; // 8: channel level
    sStripConfig mChannel;
    UBYTE mColour = 0;
};

// The surface-wide settings of the bank switcher manager the strips read.
struct sStripSurfaceSettings
{
    static constexpr int NUMBER_OF_CUSTOM_ROTARIES = 4;
    static constexpr UBYTE NO_CUSTOM_ROTARY = 4;
    static constexpr UBYTE MODE_CHANNEL_LEVEL = 8;

    UBYTE mRotaryFunction = 0; // 2 to 5: custom rotary 0 to 3
    sStripCustomRotary mCustomRotaries[NUMBER_OF_CUSTOM_ROTARIES];
    bool mDisplayParameterValues = false;
    UBYTE mTextDisplayMode = 0; // 0 name, 1 level, 2 socket, 3 DSP channel
    bool mSceneSafeAssign = false;
    bool mTalkbackAssign = false;
    // Sends to the selected aux or matrix stay off the faders.
    bool mNoSendsOnFaders = false;

    // The custom rotary on the strip rotaries, or NO_CUSTOM_ROTARY.
    UBYTE CurrentCustomRotary() const
    {
        return mRotaryFunction >= 2 && mRotaryFunction <= 5 ? UBYTE(mRotaryFunction - 2) : NO_CUSTOM_ROTARY;
    }
};
