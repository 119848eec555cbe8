#include "Surface/Core/SwitchLED/SurfaceMeterDrivers.h"

#include "Surface/Core/DiagnosticModeManager/DiagnosticModeManager.h"
#include "Surface/Core/SwitchLED/SwitchLEDMeterBars.h"
#include "Surface/Core/SwitchLED/SwitchLEDUSBDriver.h"

namespace SurfaceMeterDriversDetail
{
constexpr int FULL_LEDS = 21;
constexpr int COMPACT_LEDS = 9;
// Every threshold is a whole multiple of this, so all gains from one
// multiple (exclusive) to the next (inclusive) light the same LEDs.
constexpr int STEP_SHIFT = 7;
constexpr int STEP = 1 << STEP_SHIFT;
// (gain - 1) >> 7 over the whole range of gains: -257 to 255.
constexpr int LOWEST_STEP = (-32768 - 1) >> STEP_SHIFT;
constexpr int STEPS = ((32767 - 1) >> STEP_SHIFT) - LOWEST_STEP + 1;

constexpr bool AllWholeSteps(const SWORD *table, int size)
{
    for (int i = 0; i < size; ++i)
        if (table[i] % STEP != 0)
            return false;
    return true;
}
static_assert(AllWholeSteps(cSurfaceMeterDisplayDriver::METER_LOOKUP, FULL_LEDS) &&
                  AllWholeSteps(cSurfaceMeterDisplayDriver::METER_LOOKUP_KXL, COMPACT_LEDS),
              "the LED counts are tabled by whole steps of the thresholds");

// The number of LEDs lit, by step of the gain: the thresholds below it.
struct sLEDCounts
{
    UBYTE mFull[STEPS] = {};
    UBYTE mCompact[STEPS] = {};
};

constexpr sLEDCounts MakeLEDCounts()
{
    sLEDCounts counts;
    for (int step = 0; step < STEPS; ++step)
    {
        // The lowest gain of the step: a threshold lies below every gain of
        // the step exactly when it lies below this one.
        const int gain = (step + LOWEST_STEP) * STEP + 1;
        for (int i = 0; i < FULL_LEDS; ++i)
            counts.mFull[step] = UBYTE(counts.mFull[step] + (cSurfaceMeterDisplayDriver::METER_LOOKUP[i] < gain));
        for (int i = 0; i < COMPACT_LEDS; ++i)
            counts.mCompact[step] =
                UBYTE(counts.mCompact[step] + (cSurfaceMeterDisplayDriver::METER_LOOKUP_KXL[i] < gain));
    }
    return counts;
}

constexpr sLEDCounts gLEDCounts = MakeLEDCounts();

int StepOf(SWORD gain)
{
    return ((int(gain) - 1) >> STEP_SHIFT) - LOWEST_STEP;
}
} // namespace SurfaceMeterDriversDetail

cSurfaceMeterDisplayDriver::cSurfaceMeterDisplayDriver(const char *name, cSwitchLEDUSBDriver *board, UBYTE meterId,
                                                       bool compact)
    : cMeterDisplayDriverBase(name, ATTACK_STEP, DECAY_STEP, false, HOLD_TIME), mBoard(board),
      mImage(board->GetImage()), mFirstByte(board->GetMeterIndex(meterId)), mFullBar(board->IsFullBar(meterId)),
      mMeterId(meterId), mCompact(compact)
{
    if (mFirstByte >= 0)
        SwitchLEDMeterBars::WriteMeterBar(mImage, mFirstByte, mFullBar, 0, 0);
    if (cDiagnosticModeManager *diagnostics = board->GetDiagnosticModeManager())
        diagnostics->RegisterMeterLEDs(meterId);
}

cSurfaceMeterDisplayDriver::~cSurfaceMeterDisplayDriver() { DestroyAudioObject(); }

UBYTE cSurfaceMeterDisplayDriver::GetNumberOfLEDsforGain(SWORD gain) const
{
    using namespace SurfaceMeterDriversDetail;
    return mCompact ? gLEDCounts.mCompact[StepOf(gain)] : gLEDCounts.mFull[StepOf(gain)];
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
            changed = true;
        }
    }
    if (!changed)
        return;
    if (mFirstByte >= 0)
        SwitchLEDMeterBars::WriteMeterBar(mImage, mFirstByte, mFullBar, mLitLEDs, mPeakLED);
    else
        mBoard->SetMeterLEDs(mMeterId, mLitLEDs, mPeakLED); // traces the unknown meter
}

cChannelGRMeterDisplay::cChannelGRMeterDisplay(const char *name, cSwitchLEDUSBDriver *board, UBYTE strip,
                                               bool fourLEDs)
    : cMeterDisplayDriverBase(name, 0x7FFF, -32767, false, 0), mBoard(board), mImage(board->GetImage()),
      mAddress(board->GetStripData(strip) != nullptr ? board->GetStripData(strip)->mGRMeterAddress : -1),
      mStrip(strip), mFourLEDs(fourLEDs)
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
    if (mAddress >= 0)
        SwitchLEDMeterBars::WriteGRMeter(mImage, mAddress, mFourLEDs, GetNumberOfLEDs(value, mFourLEDs));
    else
        mBoard->SetGRMeterLEDs(mStrip, GetNumberOfLEDs(value, mFourLEDs)); // traces the unknown strip
}
