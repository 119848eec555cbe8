// The stepped bus compressor: threshold calibration per ratio, knee, ratio,
// release and attack words from the four steps.
//
// The threshold calibration is measured at steps 0, 60, 86 and 120 (and
// the 2:1 table's ratio at step 100); the steps between are interpolated
// linearly in level (rounded to whole 1/256 dB) and in ratio. The levels
// rise through the measured rows, so no step lies below the one before.
#include "RirizOdu/Core/Compressor.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/CompressorDriver.h"
#include "RirizOdu/Core/CompressorMaths.h"

#include <array>
#include <cmath>

namespace CompressorBusDetail
{
// Step and ratio indices start at 0, so each count is the last valid index plus one. RATIOS also
// sizes the four tables below, so a new ratio needs a row in every one of them.
constexpr int STEPS = CompressorMaths::BUS_LAST_THRESHOLD + 1;
constexpr int RATIOS = CompressorMaths::BUS_LAST_RATIO + 1;

struct sKnot
{
    int mStep;
    double mValue;
};
// One ratio's calibration. The level row has four knots, while the ratio row has room for a fifth;
// mRatioKnots says how many are filled, and the zero-filled remainder must stay outside that
// count.
struct sMeasured
{
    sKnot mLevels[4];
    sKnot mRatios[5];
    int mRatioKnots;
};
// Levels are in 1/256 dB, so -896 is -3.5 dB. Knots must ascend in step and begin at step 0, since
// Interpolate takes the first knot at or above the step and has no case for a step before the
// first one.
const sMeasured MEASURED[RATIOS] = {
    {{{0, -6425}, {60, -896}, {86, 1664}, {120, 4608}}, {{0, 1.51}, {60, 1.7}, {86, 1.8}, {120, 2.0}}, 4},
    {{{0, -6425}, {60, -896}, {86, 1792}, {120, 4608}}, {{0, 5.5}, {60, 6.4}, {86, 5.0}, {100, 4.5}, {120, 2.0}}, 5},
    {{{0, -7808}, {60, -2304}, {86, 307}, {120, 3584}}, {{0, 4.0}, {60, 3.9}, {86, 3.7}, {120, 4.6}}, 4},
    {{{0, -6784}, {60, -1331}, {86, 1280}, {120, 4096}}, {{0, 10.0}, {60, 10.0}, {86, 10.0}, {120, 10.0}}, 4},
};

// Step 30 of the first level row lies halfway between -6425 and -896 and gives -3660.5. A step on
// a knot takes that knot's value, and a step past the last knot holds the last value.
double Interpolate(const sKnot *knots, int count, int step)
{
    for (int k = 1; k < count; ++k)
        if (step <= knots[k].mStep)
        {
            const sKnot &a = knots[k - 1];
            const sKnot &b = knots[k];
            return a.mValue + (b.mValue - a.mValue) * double(step - a.mStep) / double(b.mStep - a.mStep);
        }
    return knots[count - 1].mValue;
}

using tCalibration = std::array<std::array<CompressorMaths::sBusCalibration, STEPS>, RATIOS>;
// Levels are rounded with lround, which takes halves away from zero: the -3660.5 of ratio 0, step
// 30 is stored as -3661. Ratios stay unrounded, 1.605 at that same step.
tCalibration BuildCalibration()
{
    tCalibration tables{};
    for (int r = 0; r < RATIOS; ++r)
        for (int s = 0; s < STEPS; ++s)
            tables[size_t(r)][size_t(s)] = {GAIN(std::lround(Interpolate(MEASURED[r].mLevels, 4, s))),
                                            Interpolate(MEASURED[r].mRatios, MEASURED[r].mRatioKnots, s)};
    return tables;
}
// Filled once by this file's start-up initialisation and constant afterwards, so a lookup is a
// plain array read with no interpolation.
const tCalibration CALIBRATION = BuildCalibration();

const double RELEASE_MS[RATIOS][4] = {
    {85, 130, 250, 410}, {85, 130, 250, 410}, {85, 130, 250, 410}, {90, 130, 255, 430}};
const double ATTACK_MS[RATIOS][CompressorMaths::BUS_LAST_ATTACK + 1] = {
    {0.08, 0.2, 0.5, 2.5, 6, 24},
    {0.05, 0.15, 0.4, 1.7, 4.3, 18},
    {0.027, 0.09, 0.22, 0.7, 2.4, 7.5},
    {0.03, 0.15, 0.3, 1.0, 4.1, 12},
};

// Threshold offset and knee words (entries 7, 5, 6) of each ratio.
struct sRatioShape
{
    int mThresholdOffset;
    SLONG mKnee1;
    SLONG mKnee2;
    SLONG mKnee3;
};
// The offset is added to the calibrated level in 1/256 dB. Ratio 1 at step 60 gives -896 - 3328 =
// -4224, a threshold of -16.5 dB.
const sRatioShape SHAPES[RATIOS] = {
    {0, 0x00D783DF, 0x0942CB20, 0x086C81D3},
    {-3328, 0, 0x083D70A3, 0x04CCCCCC},
    {-102, 0, 0x0E147AE1, 0x08F5C28F},
    {-53, 0, 0x0F6872B0, 0x02B851EB},
};
// Stands in for the table's ratio when the ratio index is past the last row; 1/1.6 - 1 sends
// -0.375 to the driver.
constexpr double UNHANDLED_RATIO = 1.6;
constexpr SLONG AUTO_RELEASE = 0x0000020C;
constexpr SLONG AUTO_RELEASE_2 = SLONG(0xFFFFF514);
constexpr SLONG AUTO_TRANSIENT = 0x0000E85F;

// The values are unsigned, so only the upper end needs holding.
UWORD Clamp(UWORD value, UWORD last) { return value > last ? last : value; }
} // namespace CompressorBusDetail

namespace CompressorMaths
{
// Indices past either end of the table read its last row or column, so the lookup stays in bounds
// for whatever step a peer has sent.
sBusCalibration BusCalibration(UWORD ratio, UWORD step)
{
    using namespace CompressorBusDetail;
    return CALIBRATION[Clamp(ratio, BUS_LAST_RATIO)][Clamp(step, BUS_LAST_THRESHOLD)];
}

double BusReleaseMilliseconds(UWORD ratio, UWORD step)
{
    using namespace CompressorBusDetail;
    return RELEASE_MS[Clamp(ratio, BUS_LAST_RATIO)][Clamp(step, 3)];
}

double BusAttackMilliseconds(UWORD ratio, UWORD step)
{
    using namespace CompressorBusDetail;
    return ATTACK_MS[Clamp(ratio, BUS_LAST_RATIO)][Clamp(step, BUS_LAST_ATTACK)];
}
} // namespace CompressorMaths

using namespace CompressorBusDetail;

// The words written here do not depend on the four steps, which is why ApplyParameter calls only
// Update_Bus_MasterFunction when a step changes. Hold and depth are set as well because the ducker
// model uses the same entries for its own values.
void cCompressor::SendAll_Bus_Settings_ToDriver()
{
    mDriver.ChangeCompUsesFeedback(false);
    mDriver.ChangeRMSPk(0x067EDF4E, 0x028CCE1E);
    mDriver.WriteEntry(cCompressorDriver::HOLD, CompressorMaths::ONE_SECOND_HOLD);
    mDriver.WriteEntry(cCompressorDriver::DEPTH, 0);
    Update_Bus_MasterFunction();
    mDriver.ChangeMakeupGain(Field(F_MAKEUP), 0);
    mDriver.ChangeInGain(0);
}

// Rewrites everything that depends on the steps in one go, because the ratio index also selects
// the row of the release and attack tables.
void cCompressor::Update_Bus_MasterFunction()
{
    // Unlike the other three steps, an out-of-range threshold is corrected in the field itself, so
    // the lookup below and later readers see step 0.
    if (Field(F_BUS_THRESHOLD) > CompressorMaths::BUS_LAST_THRESHOLD)
    {
        TRACE("%s: Resetting mBusThreshold: %d to zero", GetName(), int(Field(F_BUS_THRESHOLD)));
        SetField(F_BUS_THRESHOLD, 0);
    }
    // A step past its table is kept as it came, from a peer or the store,
    // and written as the tables below say: the traces are notes, since they
    // come again at every boot.
    const UWORD ratio = UWORD(Field(F_BUS_RATIO));
    const bool ratioKnown = ratio <= CompressorMaths::BUS_LAST_RATIO;
    if (!ratioKnown)
        TRACE("%s: Unhandled Ratio: %d", GetName(), int(ratio));
    const CompressorMaths::sBusCalibration calibration =
        CompressorMaths::BusCalibration(ratio, UWORD(Field(F_BUS_THRESHOLD)));
    // An unknown ratio borrows the knee of ratio 0, but takes the 1.6 ratio and a threshold of 0
    // instead of that row's values.
    const sRatioShape &shape = SHAPES[ratioKnown ? ratio : 0];
    mDriver.ChangeKnee(shape.mKnee1, shape.mKnee2, shape.mKnee3);
    mDriver.ChangeRatioAndGRLimit(1.0 / (ratioKnown ? calibration.mRatio : UNHANDLED_RATIO) - 1.0,
                                  CompressorMaths::LOG_MINUS_90_DB);
    mDriver.ChangeThreshold(ratioKnown ? calibration.mLevel + shape.mThresholdOffset : 0);

    const UWORD release = UWORD(Field(F_BUS_RELEASE));
    if (release < CompressorMaths::BUS_AUTO_RELEASE)
    {
        // The tables hold milliseconds and the driver takes seconds. The transient word is cleared
        // after it, or the one from an earlier automatic release would stay in force.
        mDriver.UseExponentialRelease(CompressorMaths::BusReleaseMilliseconds(ratio, release) / 1000.0, 1.0, 0.0);
        mDriver.ChangeTransientRelease(0);
    }
    else if (release == CompressorMaths::BUS_AUTO_RELEASE)
    {
        mDriver.SetReleaseCoeffs(0, AUTO_RELEASE, AUTO_RELEASE_2);
        mDriver.ChangeTransientRelease(AUTO_TRANSIENT);
    }
    else
    {
        // Nothing is written for a release step past the automatic one, so the previous release
        // words stay in place.
        TRACE("%s: Unhandled Release: %d", GetName(), int(release));
    }

    const double attack = CompressorMaths::BusAttackMilliseconds(ratio, UWORD(Field(F_BUS_ATTACK))) / 1000.0;
    // Ratios 0 to 2 use both attack words, with factors 0.1 and 2.0; ratio 3 uses the single-word
    // form. An unknown ratio leaves the attack words as they were.
    if (!ratioKnown)
        TRACE("%s: Unhandled Ratio: %d", GetName(), int(ratio));
    else if (ratio < 3)
        mDriver.ChangeExponentialAttack(attack, 0.1, 2.0);
    else
        SendSimpleAttack(attack);
}
