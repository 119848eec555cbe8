#include "Surface/Core/SwitchLED/SurfaceMeterDrivers.h"

#include "Surface/Core/DiagnosticModeManager/DiagnosticModeManager.h"
#include "Surface/Core/SwitchLED/SwitchLEDMeterBars.h"
#include "Surface/Core/SwitchLED/SwitchLEDUSBDriver.h"

#include <cstddef>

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

// The same counts by step of the level a meter is given, with the offset,
// the top limit and (for the held level) the peak limit applied: a held
// level from the limit up lights no peak LED, and the limit lies just above
// a step's end, so the whole of each step is on one side of it.
constexpr int LEVEL_OFFSET_STEPS = cSurfaceMeterDisplayDriver::LEVEL_OFFSET / STEP;
static_assert(cSurfaceMeterDisplayDriver::LEVEL_OFFSET % STEP == 0 &&
                  (cSurfaceMeterDisplayDriver::PEAK_LIMIT - 1) % STEP == 0,
              "the offset and the peak limit keep the steps whole");

// Per step, the LED count in bits 24 to 31 and, below, the bar's bytes
// (for the lit LEDs) or the peak LED's bit, in the form of the bar tables.
constexpr int COUNT_SHIFT = 24;
struct sLevelEntries
{
    ULONG mFullLit[STEPS] = {};
    ULONG mFullPeak[STEPS] = {};
    ULONG mCompactLit[STEPS] = {};
    ULONG mCompactPeak[STEPS] = {};
};

constexpr sLevelEntries MakeLevelEntries()
{
    sLevelEntries entries;
    const SwitchLEDMeterBars::sBarTables &bars = SwitchLEDMeterBars::gBarTables;
    constexpr int TOP_STEP = STEPS - 1;
    for (int step = 0; step < STEPS; ++step)
    {
        const int gainStep = step + LEVEL_OFFSET_STEPS > TOP_STEP ? TOP_STEP : step + LEVEL_OFFSET_STEPS;
        const bool peak = (step + LOWEST_STEP + 1) * STEP < cSurfaceMeterDisplayDriver::PEAK_LIMIT;
        const UBYTE full = gLEDCounts.mFull[gainStep];
        const UBYTE compact = gLEDCounts.mCompact[gainStep];
        const UBYTE fullPeak = peak ? full : 0;
        const UBYTE compactPeak = peak ? compact : 0;
        entries.mFullLit[step] = (ULONG(full) << COUNT_SHIFT) | bars.mFullWord[full];
        entries.mCompactLit[step] = (ULONG(compact) << COUNT_SHIFT) | bars.mCompactWord[compact];
        entries.mFullPeak[step] = (ULONG(fullPeak) << COUNT_SHIFT) | bars.mFullPeakWord[fullPeak];
        entries.mCompactPeak[step] = (ULONG(compactPeak) << COUNT_SHIFT) | bars.mCompactPeakWord[compactPeak];
    }
    return entries;
}

constexpr sLevelEntries gLevelEntries = MakeLevelEntries();

// A ladder's LEDs by reduction: each lowest reduction of a further LED is
// one below a whole multiple of 256, so the count is tabled by value / 256.
constexpr int GR_SHIFT = 8;
constexpr int GR_STEPS = 1 << (16 - GR_SHIFT);
constexpr SWORD GR_FOUR[4] = {-257, -769, -1537, -3073};
constexpr SWORD GR_SIX[6] = {-257, -769, -1281, -2049, -4097, -5121};

constexpr bool AllJustBelowWholeSteps(const SWORD *steps, int size)
{
    for (int i = 0; i < size; ++i)
        if ((steps[i] + 1) % (1 << GR_SHIFT) != 0)
            return false;
    return true;
}
static_assert(AllJustBelowWholeSteps(GR_FOUR, 4) && AllJustBelowWholeSteps(GR_SIX, 6),
              "the ladders' LED counts are tabled by whole steps");

// The counts, and the ladders' fields in their byte, by step.
struct sGRCounts
{
    UBYTE mFour[GR_STEPS] = {};
    UBYTE mSix[GR_STEPS] = {};
    UBYTE mFourField[GR_STEPS] = {};
    UBYTE mSixField[GR_STEPS] = {};
};

constexpr sGRCounts MakeGRCounts()
{
    sGRCounts counts;
    for (int step = 0; step < GR_STEPS; ++step)
    {
        // The highest value of the step: a step is reached by every value
        // of the step exactly when it is reached by this one.
        const int value = (step - GR_STEPS / 2) * (1 << GR_SHIFT) + (1 << GR_SHIFT) - 1;
        for (int i = 0; i < 4; ++i)
            counts.mFour[step] = UBYTE(counts.mFour[step] + (value <= GR_FOUR[i]));
        for (int i = 0; i < 6; ++i)
            counts.mSix[step] = UBYTE(counts.mSix[step] + (value <= GR_SIX[i]));
        counts.mFourField[step] = SwitchLEDMeterBars::GRField(true, counts.mFour[step]);
        counts.mSixField[step] = SwitchLEDMeterBars::GRField(false, counts.mSix[step]);
    }
    return counts;
}

constexpr sGRCounts gGRCounts = MakeGRCounts();

int GRStepOf(SWORD value)
{
    return (int(value) >> GR_SHIFT) + GR_STEPS / 2;
}

// The metering path reads its tables through pointers to the entry of
// level 0's (reduction 0's) step, by these steps: they run negative, from
// LOWEST_STEP (-GR_STEPS / 2) up.
std::ptrdiff_t LevelStep(SWORD level)
{
    return (std::ptrdiff_t(level) - 1) >> STEP_SHIFT;
}
std::ptrdiff_t ReductionStep(SWORD value)
{
    return std::ptrdiff_t(value) >> GR_SHIFT;
}
} // namespace SurfaceMeterDriversDetail

cSurfaceMeterDisplayDriver::cSurfaceMeterDisplayDriver(const char *name, cSwitchLEDUSBDriver *board, UBYTE meterId,
                                                       bool compact)
    : cMeterDisplayDriverBase(name, ATTACK_STEP, DECAY_STEP, false, HOLD_TIME), mBoard(board),
      mImage(board->GetImage()), mFirstByte(board->GetMeterIndex(meterId)), mFullBar(board->IsFullBar(meterId)),
      mBar(mFullBar && !compact && mFirstByte >= 0 && mFirstByte + 3 <= SwitchLEDMeterBars::MAX_ADDRESS
               ? mImage + mFirstByte + 1
               : nullptr),
      mLitEntries((compact ? SurfaceMeterDriversDetail::gLevelEntries.mCompactLit
                           : SurfaceMeterDriversDetail::gLevelEntries.mFullLit) -
                  SurfaceMeterDriversDetail::LOWEST_STEP),
      mPeakEntries((compact ? SurfaceMeterDriversDetail::gLevelEntries.mCompactPeak
                            : SurfaceMeterDriversDetail::gLevelEntries.mFullPeak) -
                   SurfaceMeterDriversDetail::LOWEST_STEP),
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
    using namespace SurfaceMeterDriversDetail;
    // The LEDs of both levels, and the bar's bytes, by their steps; the bar
    // is written only when what it shows changes.
    const ULONG litEntry = mLitEntries[LevelStep(value)];
    const ULONG peakEntry = mPeakEntries[LevelStep(held)];
    const UBYTE lit = UBYTE(litEntry >> COUNT_SHIFT);
    const UBYTE peak = UBYTE(peakEntry >> COUNT_SHIFT);
    if (lit == mLitLEDs && peak == mPeakLED)
        return;
    mLitLEDs = lit;
    mPeakLED = peak;
    if (mBar != nullptr)
        SwitchLEDMeterBars::WriteFullBarBytes(mBar, litEntry & ~peakEntry);
    else if (mFirstByte >= 0)
        SwitchLEDMeterBars::WriteMeterBar(mImage, mFirstByte, mFullBar, lit, peak);
    else
        mBoard->SetMeterLEDs(mMeterId, lit, peak); // traces the unknown meter
}

cChannelGRMeterDisplay::cChannelGRMeterDisplay(const char *name, cSwitchLEDUSBDriver *board, UBYTE strip,
                                               bool fourLEDs)
    : cMeterDisplayDriverBase(name, 0x7FFF, -32767, false, 0), mBoard(board), mImage(board->GetImage()),
      mAddress(board->GetStripData(strip) != nullptr ? board->GetStripData(strip)->mGRMeterAddress : -1),
      mByte(mAddress >= 0 && mAddress <= SwitchLEDMeterBars::MAX_ADDRESS ? mImage + mAddress : nullptr),
      mFields((fourLEDs ? SurfaceMeterDriversDetail::gGRCounts.mFourField
                        : SurfaceMeterDriversDetail::gGRCounts.mSixField) +
              SurfaceMeterDriversDetail::GR_STEPS / 2),
      mKeptBits(SwitchLEDMeterBars::GRKeptBits(fourLEDs)), mStrip(strip), mFourLEDs(fourLEDs)
{
    if (cDiagnosticModeManager *diagnostics = board->GetDiagnosticModeManager())
        diagnostics->RegisterGRMeter(strip);
}

cChannelGRMeterDisplay::~cChannelGRMeterDisplay() { DestroyAudioObject(); }

UBYTE cChannelGRMeterDisplay::GetNumberOfLEDs(SWORD value, bool fourLEDs)
{
    using namespace SurfaceMeterDriversDetail;
    return fourLEDs ? gGRCounts.mFour[GRStepOf(value)] : gGRCounts.mSix[GRStepOf(value)];
}

void cChannelGRMeterDisplay::NewMeterValueLog(SWORD value, SWORD)
{
    using namespace SurfaceMeterDriversDetail;
    if (mByte != nullptr)
        *mByte = UBYTE((*mByte & mKeptBits) | mFields[ReductionStep(value)]);
    else if (mAddress < 0)
        mBoard->SetGRMeterLEDs(mStrip, GetNumberOfLEDs(value, mFourLEDs)); // traces the unknown strip
}
