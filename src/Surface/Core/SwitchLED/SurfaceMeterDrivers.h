// The LED meters of the switch and LED board: a strip's or a main meter's
// bar (cSurfaceMeterDisplayDriver) and a strip's gain-reduction ladder
// (cChannelGRMeterDisplay). Each turns the levels its net object gives into
// a number of lit LEDs and writes them through the board.
//
// Create and delete under the dispatch lock; values arrive on the dispatch
// thread.
#pragma once

#include "JTNet/Core/MeterDisplayDriverBase.h"

class cSwitchLEDUSBDriver;

class cSurfaceMeterDisplayDriver : public cMeterDisplayDriverBase
{
public:
    static constexpr SWORD ATTACK_STEP = 0x7FFF;
    static constexpr SWORD DECAY_STEP = -384;
    static constexpr UBYTE HOLD_TIME = 20;
    // Levels are offset by this before the tables are read.
    static constexpr SWORD LEVEL_OFFSET = 4608;
    // A held level from this one up lights no peak LED.
    static constexpr SWORD PEAK_LIMIT = -767;
    static constexpr SWORD INITIAL_LEVEL = -32767;
    // The bars' thresholds, ascending; the last three entries of the full
    // bar's table are not read.
    static constexpr SWORD METER_LOOKUP[24] = {-10240, -7680, -5120, -4608, -4096, -3584, -3072, -2688,
                                               -2304,  -1920, -1536, -1152, -768,  -384,  0,     384,
                                               768,    1152,  1536,  2304,  3072,  0,     0,     0};
    static constexpr SWORD METER_LOOKUP_KXL[9] = {-10240, -5120, -3072, -1536, -768, 0, 768, 1536, 3072};

    // `compact`: the 9-LED bar of a compact model's strip.
    cSurfaceMeterDisplayDriver(const char *name, cSwitchLEDUSBDriver *board, UBYTE meterId, bool compact);
    ~cSurfaceMeterDisplayDriver() override;

    void NewMeterValueLog(SWORD value, SWORD held) override;
    // The thresholds of the bar's table below `gain`: 0 to 21, or 0 to 9.
    UBYTE GetNumberOfLEDsforGain(SWORD gain) const;

    UBYTE GetMeterId() const { return mMeterId; }
    UBYTE GetLitLEDs() const { return mLitLEDs; }
    UBYTE GetPeakLED() const { return mPeakLED; }

private:
    cSwitchLEDUSBDriver *mBoard;
    // Where the bar sits, resolved once: the board's image, the meter's
    // first byte (-1: an unknown meter, nothing is written) and its kind.
    UBYTE *mImage;
    SLONG mFirstByte;
    bool mFullBar;
    // A full bar that counts the full bar's LEDs and lies wholly inside
    // the image: its second byte, the first it writes (null otherwise).
    UBYTE *mBar;
    // By step of a level, for this meter's count of LEDs: the LEDs lit with
    // the full or compact bar's bytes, and the peak LED with its bit (each
    // pointing at level 0's step).
    const ULONG *mLitEntries;
    const ULONG *mPeakEntries;
    UBYTE mMeterId;
    bool mCompact;
    // What the bar shows; the initial level lights nothing.
    UBYTE mLitLEDs = 0;
    UBYTE mPeakLED = 0;
};

// A strip's gain-reduction ladder, six LEDs (four on a compact model).
// Values are reductions in 1/256 dB, 0 for none; the peak is not used.
class cChannelGRMeterDisplay : public cMeterDisplayDriverBase
{
public:
    cChannelGRMeterDisplay(const char *name, cSwitchLEDUSBDriver *board, UBYTE strip, bool fourLEDs);
    ~cChannelGRMeterDisplay() override;

    void NewMeterValueLog(SWORD value, SWORD peak) override;
    // The LEDs to light for a reduction.
    static UBYTE GetNumberOfLEDs(SWORD value, bool fourLEDs);

    UBYTE GetStrip() const { return mStrip; }

private:
    cSwitchLEDUSBDriver *mBoard;
    UBYTE *mImage;
    // The ladder's byte, resolved once; -1 for a strip the board lacks.
    SLONG mAddress;
    // The ladder's byte in the image; null when it lies outside.
    UBYTE *mByte;
    // The ladder's field by step of a reduction (pointing at reduction 0's
    // step), and the bits of its byte that are not the ladder's.
    const UBYTE *mFields;
    UBYTE mKeptBits;
    UBYTE mStrip;
    bool mFourLEDs;
};
