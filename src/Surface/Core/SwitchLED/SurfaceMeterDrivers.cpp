#include "Surface/Core/SwitchLED/SurfaceMeterDrivers.h"

#include "Surface/Core/DiagnosticModeManager/DiagnosticModeManager.h"
#include "Surface/Core/SwitchLED/SwitchLEDUSBDriver.h"

// The 21 thresholds of the full bar; the last three entries are not read.
const SWORD cSurfaceMeterDisplayDriver::METER_LOOKUP[24] = {
    -10240, -7680, -5120, -4608, -4096, -3584, -3072, -2688, -2304, -1920, -1536, -1152,
    -768,   -384,  0,     384,   768,   1152,  1536,  2304,  3072,  0,     0,     0};
const SWORD cSurfaceMeterDisplayDriver::METER_LOOKUP_KXL[9] = {-10240, -5120, -3072, -1536, -768,
                                                                0,      768,   1536,  3072};

namespace SurfaceMeterDriversDetail
{
constexpr int FULL_LEDS = 21;
constexpr int COMPACT_LEDS = 9;
constexpr int PADDED_FULL = 24;
constexpr int PADDED_COMPACT = 16;

struct sPaddedThresholds
{
    alignas(16) SWORD mFull[PADDED_FULL];
    alignas(16) SWORD mCompact[PADDED_COMPACT];
};

sPaddedThresholds MakePaddedThresholds()
{
    sPaddedThresholds padded{};
    for (int i = 0; i < PADDED_FULL; ++i)
        padded.mFull[i] = i < FULL_LEDS ? cSurfaceMeterDisplayDriver::METER_LOOKUP[i] : SWORD(32767);
    for (int i = 0; i < PADDED_COMPACT; ++i)
        padded.mCompact[i] = i < COMPACT_LEDS ? cSurfaceMeterDisplayDriver::METER_LOOKUP_KXL[i] : SWORD(32767);
    return padded;
}

// The tables above are constant-initialised, so they are whole before this.
const sPaddedThresholds gPadded = MakePaddedThresholds();
} // namespace SurfaceMeterDriversDetail

cSurfaceMeterDisplayDriver::cSurfaceMeterDisplayDriver(const char *name, cSwitchLEDUSBDriver *board, UBYTE meterId,
                                                       bool compact)
    : cMeterDisplayDriverBase(name, ATTACK_STEP, DECAY_STEP, false, HOLD_TIME), mBoard(board), mMeterId(meterId),
      mCompact(compact)
{
    board->SetMeterLEDs(meterId, 0, 0);
    if (cDiagnosticModeManager *diagnostics = board->GetDiagnosticModeManager())
        diagnostics->RegisterMeterLEDs(meterId);
}

cSurfaceMeterDisplayDriver::~cSurfaceMeterDisplayDriver() { DestroyAudioObject(); }

UBYTE cSurfaceMeterDisplayDriver::GetNumberOfLEDsforGain(SWORD gain) const
{
    // The tables ascend, so the thresholds below the gain are a count of
    // comparisons; padded with a level no gain exceeds, the count runs over
    // whole vector widths without a branch per threshold.
    const SWORD *table = mCompact ? SurfaceMeterDriversDetail::gPadded.mCompact : SurfaceMeterDriversDetail::gPadded.mFull;
    const int size = mCompact ? SurfaceMeterDriversDetail::PADDED_COMPACT : SurfaceMeterDriversDetail::PADDED_FULL;
    int count = 0;
    for (int i = 0; i < size; ++i)
        count += table[i] < gain ? 1 : 0;
    return UBYTE(count);
}

void cSurfaceMeterDisplayDriver::NewMeterValueLog(SWORD value, SWORD held)
{
    bool changed = false;
    if (value != mLastValue)
    {
        mLastValue = value;
        const UBYTE lit = GetNumberOfLEDsforGain(SWORD(int(value) + LEVEL_OFFSET > 32767 ? 32767
                                                                                          : int(value) + LEVEL_OFFSET));
        if (lit != mLitLEDs)
        {
            mLitLEDs = lit;
            changed = true;
        }
    }
    if (held != mLastHeldValue)
    {
        mLastHeldValue = held;
        const UBYTE peak = held < PEAK_LIMIT ? GetNumberOfLEDsforGain(SWORD(int(held) + LEVEL_OFFSET)) : 0;
        if (peak != mPeakLED)
        {
            mPeakLED = peak;
            mBoard->SetMeterLEDs(mMeterId, mLitLEDs, mPeakLED);
            return;
        }
    }
    if (changed)
        mBoard->SetMeterLEDs(mMeterId, mLitLEDs, mPeakLED);
}

cChannelGRMeterDisplay::cChannelGRMeterDisplay(const char *name, cSwitchLEDUSBDriver *board, UBYTE strip,
                                               bool fourLEDs)
    : cMeterDisplayDriverBase(name, 0x7FFF, -32767, false, 0), mBoard(board), mStrip(strip), mFourLEDs(fourLEDs)
{
    if (cDiagnosticModeManager *diagnostics = board->GetDiagnosticModeManager())
        diagnostics->RegisterGRMeter(strip);
}

cChannelGRMeterDisplay::~cChannelGRMeterDisplay() { DestroyAudioObject(); }

UBYTE cChannelGRMeterDisplay::GetNumberOfLEDs(SWORD value, bool fourLEDs)
{
    // The lowest reduction of each further LED, in 1/256 dB.
    static const SWORD FOUR[4] = {-257, -769, -1537, -3073};
    static const SWORD SIX[6] = {-257, -769, -1281, -2049, -4097, -5121};
    const SWORD *steps = fourLEDs ? FOUR : SIX;
    const int size = fourLEDs ? 4 : 6;
    // The steps descend, so the LEDs lit are the steps the value reaches.
    int count = 0;
    for (int i = 0; i < size; ++i)
        count += value <= steps[i] ? 1 : 0;
    return UBYTE(count);
}

void cChannelGRMeterDisplay::NewMeterValueLog(SWORD value, SWORD)
{
    mBoard->SetGRMeterLEDs(mStrip, GetNumberOfLEDs(value, mFourLEDs));
}
