/*
 * Converts gate settings to fixed-point words and hands them to the FPGA processor through
 * WriteEntry, the one place here that touches coefficient memory. Levels, depths and curve terms
 * go through Word, while hold, attack and release arrive as integers and are only shifted or
 * masked. The driver keeps no copy of what it wrote.
 */
#include "RirizOdu/Core/GateDriver.h"

#include "QVTCommon/RirizOdu/GateExpanderLimits.h"
#include "RirizOdu/Core/FPGAAudioProc.h"
#include "RirizOdu/Core/Gate.h"

#include <cmath>

namespace GateDriverDetail
{
constexpr double SCALE_2_28 = 268435456.0;
constexpr double LN_10 = 2.302585092994046;
const double CURVES[2][4] = {{1.0, -1.0, 0.0, 0.0}, {1.0, 0.0, -3.0, 2.0}};
} // namespace GateDriverDetail

cGateDriver::cGateDriver(UBYTE channelIndex, const char *name, cNonVolatileStorageManager &storage,
                         cFPGAAudioProc *processor, const sGateParamAddressList *addresses)
    : mProcessor(processor), mAddresses(addresses)
{
    // The unit is handed this driver, so it is made in the body, once both pointers are set.
    mAudioObject = new cGate(channelIndex, name, storage, *this);
}

cGateDriver::~cGateDriver() { DestroyAudioObject(); }

cGate *cGateDriver::GetUnit() const { return static_cast<cGate *>(mAudioObject); }

SLONG cGateDriver::Word(double value)
{
    const double product = std::trunc(value * GateDriverDetail::SCALE_2_28);
    // NaN becomes 0 and the ends are held before the cast, because converting an out-of-range
    // double to an integer is undefined. 1.0 gives 0x10000000, while 8.0 is held and then masked
    // to 0x7FFFFFF0.
    const double held = std::isnan(product)         ? 0.0
                        : product > 2147483647.0    ? 2147483647.0
                        : product < -2147483648.0 ? -2147483648.0
                                                    : product;
    return SLONG(ULONG(SLONG(held)) & ~0xFu);
}

double cGateDriver::LevelOf(GAIN gain)
{
    // ln(10^((g - 7690) / 5120)) / 16
    return (double(gain) - 7690.0) / 5120.0 * GateDriverDetail::LN_10 / 16.0;
}

SLONG cGateDriver::SlopeWord(GAIN first, GAIN second)
{
    const double gap = LevelOf(second) - LevelOf(first);
    // Equal or crossed levels would divide by zero or turn the slope negative.
    if (!(gap > 0.0))
        return MAX_SLOPE_WORD;
    // The dividend is 2^25, so the result reaches the maximum once the gap falls to about 1/64,
    // which is 555 GAIN steps or fewer.
    const double slope = std::trunc(33554432.0 / gap);
    if (slope >= double(MAX_SLOPE_WORD))
        return MAX_SLOPE_WORD;
    return SLONG(ULONG(SLONG(slope)) & ~0xFu);
}

void cGateDriver::WriteEntry(int entry, SLONG word)
{
    if (mProcessor && mAddresses && entry >= 0 && entry < NUMBER_OF_ENTRIES)
        mProcessor->WriteCoefficientMemory(mAddresses->mEntries[entry], ULONG(word));
}

void cGateDriver::ChangeThresholds(GAIN first, GAIN second, bool expander)
{
    // The raised value feeds both the lower level and the slope, so the two words describe the
    // same line.
    const GAIN raised =
        first < cGateExpanderLimits::EXPANDER_THRESHOLD_MIN ? cGateExpanderLimits::EXPANDER_THRESHOLD_MIN : first;
    WriteEntry(UPPER_LEVEL, Word(LevelOf(second)));
    WriteEntry(LOWER_LEVEL, Word(LevelOf(raised)));
    WriteEntry(SLOPE, expander ? SlopeWord(raised, second) : 0);
}

void cGateDriver::ChangePSECurve(UBYTE curve)
{
    const double *c = GateDriverDetail::CURVES[curve > 1 ? 1 : curve];
    for (int i = 0; i < 4; ++i)
        WriteEntry(CURVE_0 + i, Word(c[i]));
}

void cGateDriver::ChangeDepth(GAIN gateDepth, GAIN duckerDepth)
{
    // A depth is a difference between levels, so 7690 is not subtracted here; a positive depth
    // gives a negative word.
    auto depthWord = [](GAIN d) { return Word(-double(d) / 5120.0 * GateDriverDetail::LN_10 / 16.0); };
    WriteEntry(GATE_DEPTH, depthWord(gateDepth));
    WriteEntry(DUCKER_DEPTH, depthWord(duckerDepth));
}

// The shift leaves the low four bits clear, as in the other words: 48 samples become 768. The
// count must stay below 2^28 to keep its top bits.
void cGateDriver::ChangeHold(ULONG samples) { WriteEntry(HOLD, SLONG(samples << 4)); }

void cGateDriver::ChangeAttack(SLONG a, SLONG b)
{
    // Both arguments are already scaled, so they are masked without passing through Word.
    WriteEntry(ATTACK_K, SLONG(ULONG(b) & ~0xFu));
    WriteEntry(ATTACK_1_MINUS_K, SLONG(ULONG(a) & ~0xFu));
}

void cGateDriver::ChangeRelease(SLONG a, SLONG b)
{
    WriteEntry(RELEASE_K, SLONG(ULONG(b) & ~0xFu));
    WriteEntry(RELEASE_1_MINUS_K, SLONG(ULONG(a) & ~0xFu));
}

void cGateDriver::ChangeBypass(bool on) { WriteEntry(ENABLE, on ? 0x10000000 : 0); }

void cGateDriver::Reset()
{
    if (cGate *unit = GetUnit())
        unit->Reset();
}

void cGateDriver::SetRecallFilter(bool safe)
{
    if (cGate *unit = GetUnit())
        unit->SetRecallFilter(safe);
}
