// The words of the speaker matrix, an output processor: input mode, matrix
// coefficient set, a delay and a mute per output channel, and a crossover
// made of the unit's own PEQ bands 0..7 (left/right high-pass on bands 0
// and 1, bands 2 and 3 flat, sub high-pass on 4 and 5, sub low-pass on 6
// and 7), which compute their biquads themselves.
#include "RirizOdu/Core/FXManagerDriver.h"

#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/FXManagerNetObject.h"
#include "RirizOdu/Core/FXParameterSteps.h"

namespace FXSpeakerMatrixDetail
{
enum eSpkrMatrixParameter : ULONG
{
    INPUT = 69,
    COEFFICIENTS = 70,
    HPF_LR = 71,
    HPF_SUB = 72,
    LPF_SUB = 73,
    DELAY = 74,
    MUTE = 75,
    XOVER = 76,
    SLOPE_LR_HIGH = 77,
    SLOPE_SUB_HIGH = 78,
    SLOPE_SUB_LOW = 79,
};

constexpr ULONG FIRST_DELAY_SUB_TYPE = 39;
constexpr ULONG FIRST_MUTE_SUB_TYPE = 47;
constexpr ULONG CHANNELS = 8;
constexpr ULONG GAIN_OFFSET = 15;
constexpr ULONG DELAY_OFFSET = 7;
constexpr ULONG FIXED_WORDS[6] = {0x7147AE, 0xF147AE, 0x39BDA5, 0x39BDA5, 0xF147AE, 0x7147AE};
constexpr ULONG INPUT_MODE_WORDS[3] = {0, 0x2222222, 0x111111};
constexpr ULONG COEFFICIENT_SETS[3][15] = {
    {0x7FFFFF, 0, 0, 0, 0x7FFFFF, 0, 0, 0, 0x7FFFFF, 0, 0, 0, 0, 0, 0},
    {0x771412, 0xEF65FE, 0x06BEE0, 0x2A6B51, 0x58F909, 0xED119D, 0xED119D, 0x58F909, 0x2A6B51, 0x06BEE0, 0xEF65FE,
     0x771412, 0, 0, 0},
    {0x6B9C0F, 0xEC5048, 0x07212D, 0x43E426, 0x2EB1C4, 0xF4985F, 0xFC6DC6, 0x6A0C4A, 0xFC6DC6, 0xF4985F, 0x2EB1C4,
     0x43E426, 0x07212D, 0xEC5048, 0x6B9C0F},
};

// The ends of the crossover frequencies' range: a high-pass at the bottom
// or a low-pass at the top is off.
constexpr UWORD LOWEST_FREQ = 0x2253;
constexpr UWORD HIGHEST_FREQ = 0xDD2E;
constexpr UWORD F_1K = 0x8F63, F_50 = 0x4197, F_10K = 0xCB2E;
constexpr UWORD Q_0707 = 0xB5, Q_1 = 0x100, Q_0539 = 0x8A, Q_1305 = 0x14E;
constexpr UWORD G_0 = 0x8000;
constexpr int LAST_SLOPE = 5;

constexpr sPEQValues Flat(UWORD freq) { return {G_0, freq, Q_0707, FX_BIQUAD_BELL_0DB_SCALE_2}; }
constexpr sPEQValues Band(eFXBiquadType type, UWORD q) { return {G_0, F_1K, q, type}; }
constexpr eFXBiquadType HP2 = FX_BIQUAD_HPF_SCALE_2, HP1 = FX_BIQUAD_HPF_FIRST_ORDER_SCALE_2,
                        LP1 = FX_BIQUAD_LPF_FIRST_ORDER_SCALE_2, LP2 = FX_BIQUAD_LPF_NO_FLOOR_SCALE_2;

using tCrossover = sPEQValues[CHANNELS];
constexpr tCrossover XOVER_OFF = {Flat(F_1K), Flat(F_1K), Flat(F_1K), Flat(F_1K),
                                  Flat(F_1K), Flat(F_1K), Flat(F_1K), Flat(F_1K)};
constexpr tCrossover XOVER_LIMIT_OFF_LOW = {Flat(F_50), Flat(F_50), Flat(F_50), Flat(F_50),
                                            Flat(F_50), Flat(F_50), Flat(F_50), Flat(F_50)};
constexpr tCrossover XOVER_LIMIT_OFF_HIGH = {Flat(F_10K), Flat(F_10K), Flat(F_10K), Flat(F_10K),
                                             Flat(F_10K), Flat(F_10K), Flat(F_10K), Flat(F_10K)};
// Slopes 0..5: first order, second-order Butterworth, third order, fourth-
// order Butterworth, two first-order and two second-order sections.
constexpr tCrossover SLOPES[LAST_SLOPE + 1] = {
    {Band(HP1, Q_1), Flat(F_1K), Flat(F_1K), Flat(F_1K), Band(HP1, Q_1), Flat(F_1K), Band(LP1, Q_1), Flat(F_1K)},
    {Band(HP2, Q_0707), Flat(F_1K), Flat(F_1K), Flat(F_1K), Band(HP2, Q_0707), Flat(F_1K), Band(LP2, Q_0707),
     Flat(F_1K)},
    {Band(HP1, Q_1), Band(HP2, Q_1), Flat(F_1K), Flat(F_1K), Band(HP1, Q_1), Band(HP2, Q_1), Band(LP1, Q_1),
     Band(LP2, Q_1)},
    {Band(HP2, Q_0539), Band(HP2, Q_1305), Flat(F_1K), Flat(F_1K), Band(HP2, Q_0539), Band(HP2, Q_1305),
     Band(LP2, Q_0539), Band(LP2, Q_1305)},
    {Band(HP1, Q_1), Band(HP1, Q_1), Flat(F_1K), Flat(F_1K), Band(HP1, Q_1), Band(HP1, Q_1), Band(LP1, Q_1),
     Band(LP1, Q_1)},
    {Band(HP2, Q_0707), Band(HP2, Q_0707), Flat(F_1K), Flat(F_1K), Band(HP2, Q_0707), Band(HP2, Q_0707),
     Band(LP2, Q_0707), Band(LP2, Q_0707)},
};

// One section of the crossover: its bands, the slope and frequency
// parameters, and whether the frequency switches it off at the bottom or
// the top of the range.
struct sCrossoverSection
{
    UBYTE mFirstBand;
    UBYTE mBandCount;
    ULONG mSlopeType;
    ULONG mFreqType;
    bool mOffAtTop;
};
constexpr sCrossoverSection LEFT_RIGHT = {0, 4, SLOPE_LR_HIGH, HPF_LR, false};
constexpr sCrossoverSection SUB_HIGH = {4, 2, SLOPE_SUB_HIGH, HPF_SUB, false};
constexpr sCrossoverSection SUB_LOW = {6, 2, SLOPE_SUB_LOW, LPF_SUB, true};

void ApplySection(cFXManagerNetObject &unit, const sCrossoverSection &section)
{
    const SWORD slope = FXStepNumber(FXTakeParameter(unit, section.mSlopeType, IFX_SUB_NULL));
    const UWORD freq = FXTakeParameter(unit, section.mFreqType, IFX_SUB_NULL);
    if (slope < 0 || slope > LAST_SLOPE)
    {
        ERR_TRACE("Xover not selectable type 0x%X", unsigned(slope));
        return;
    }
    if (section.mOffAtTop ? freq >= HIGHEST_FREQ : freq <= LOWEST_FREQ)
    {
        FXConfigurePEQs(unit, section.mOffAtTop ? XOVER_LIMIT_OFF_HIGH : XOVER_LIMIT_OFF_LOW, section.mFirstBand,
                        section.mBandCount);
        return;
    }
    // The section's first band, and for slopes 2..5 its second too, take
    // the frequency; the flat bands keep their stored one.
    sPEQValues bands[CHANNELS];
    for (ULONG b = 0; b < CHANNELS; ++b)
        bands[b] = SLOPES[slope][b];
    bands[section.mFirstBand].mFreq = freq;
    if (slope >= 2)
        bands[section.mFirstBand + 1].mFreq = freq;
    FXConfigurePEQs(unit, bands, section.mFirstBand, section.mBandCount);
}
} // namespace FXSpeakerMatrixDetail

void cFXManagerDriver::SpkrMatrixConstIni()
{
    using namespace FXSpeakerMatrixDetail;
    // This program leaves the engine control word alone.
    WriteX(mXParamTableBase + 0, mFXNum & 1u);
    WriteX(mXParamTableBase + 1, mPEQCoeffBase);
    for (ULONG slot = 2; slot <= 6; ++slot)
        WriteX(mXParamTableBase + slot, mRegions[slot]);
    WriteX(mXParamTableBase + 7, 0);
    WriteX(mXParamTableBase + 8, 0);
    // Each unit of a DSP pair has its own block; all sixteen units use it,
    // as the SDRAM map does.
    ULONG block = 0x70;
    if (mFXNum < cFXManagerNetObject::NUMBER_OF_FX)
        block = 0x70 + 4u * (mFXNum % 4u);
    else
        ERR_TRACE("invalid fx num, %d", int(mFXNum));
    WriteX(mXParamTableBase + 8, block);
    WriteY(mYCoeffBase + 0, 0);
    for (ULONG k = 0; k < 6; ++k)
        WriteY(mYCoeffBase + 1 + k, FIXED_WORDS[k]);
    for (ULONG k = 0; k < CHANNELS; ++k)
        WriteY(mYCoeffBase + DELAY_OFFSET + k, 0);
    // Matrix and channel gains closed until the parameters are processed.
    for (ULONG k = 0; k < GAIN_OFFSET + CHANNELS; ++k)
        WriteY(mRampedCoeffBase + k, 0);
    FXConfigurePEQs(*mNetObject, XOVER_OFF, 0, CHANNELS);
}

void cFXManagerDriver::SpkrMatrixInputType()
{
    const SWORD mode = FXStepNumber(FXTakeParameter(*mNetObject, FXSpeakerMatrixDetail::INPUT, IFX_SUB_NULL));
    if (mode < 0 || mode > 2)
    {
        ERR_TRACE("Spkr Input Type not selectable type 0x%X", unsigned(mode));
        return;
    }
    WriteY(mYCoeffBase + 0, FXSpeakerMatrixDetail::INPUT_MODE_WORDS[mode]);
}

void cFXManagerDriver::SpkrMatrixCoefType()
{
    const SWORD set = FXStepNumber(FXTakeParameter(*mNetObject, FXSpeakerMatrixDetail::COEFFICIENTS, IFX_SUB_NULL));
    if (set < 0 || set > 2)
    {
        ERR_TRACE("Spkr Matrix Coef Type not selectable type 0x%X", unsigned(set));
        return;
    }
    for (ULONG k = 0; k < 15; ++k)
        WriteY(mRampedCoeffBase + k, FXSpeakerMatrixDetail::COEFFICIENT_SETS[set][k]);
}

void cFXManagerDriver::SpkrMatrixDelayOffset(ULONG subType)
{
    using namespace FXSpeakerMatrixDetail;
    if (subType < FIRST_DELAY_SUB_TYPE || subType >= FIRST_DELAY_SUB_TYPE + CHANNELS)
    {
        ERR_TRACE("DelayChannel Type not selectable type 0x%X", unsigned(subType));
        return;
    }
    WriteY(mYCoeffBase + DELAY_OFFSET + (subType - FIRST_DELAY_SUB_TYPE), FXTakeParameter(*mNetObject, DELAY, subType));
}

void cFXManagerDriver::SpkrMatrixChannelMutes(ULONG subType)
{
    using namespace FXSpeakerMatrixDetail;
    if (subType < FIRST_MUTE_SUB_TYPE || subType >= FIRST_MUTE_SUB_TYPE + CHANNELS)
    {
        ERR_TRACE("MuteChannel Type not selectable type 0x%X", unsigned(subType));
        return;
    }
    const UWORD word = FXTakeParameter(*mNetObject, MUTE, subType);
    const bool open = word >= 0x7FF1 && word <= 0x800F;
    WriteY(mRampedCoeffBase + GAIN_OFFSET + (subType - FIRST_MUTE_SUB_TYPE), open ? DSP_UNITY : 0);
}

void cFXManagerDriver::SpkrMatrixXoverSwitch()
{
    const SWORD on = FXStepNumber(FXTakeParameter(*mNetObject, FXSpeakerMatrixDetail::XOVER, IFX_SUB_NULL));
    switch (on)
    {
    case 1:
        SpkrMatrixXoverLeftRight();
        SpkrMatrixXoverSubHighPass();
        SpkrMatrixXoverSubLowPass();
        return;
    case 0:
        FXConfigurePEQs(*mNetObject, FXSpeakerMatrixDetail::XOVER_OFF, 0, FXSpeakerMatrixDetail::CHANNELS);
        return;
    default:
        ERR_TRACE("Xover not selectable type 0x%X", unsigned(on));
        return;
    }
}

void cFXManagerDriver::SpkrMatrixXoverLeftRight()
{
    FXSpeakerMatrixDetail::ApplySection(*mNetObject, FXSpeakerMatrixDetail::LEFT_RIGHT);
}

void cFXManagerDriver::SpkrMatrixXoverSubHighPass()
{
    FXSpeakerMatrixDetail::ApplySection(*mNetObject, FXSpeakerMatrixDetail::SUB_HIGH);
}

void cFXManagerDriver::SpkrMatrixXoverSubLowPass()
{
    FXSpeakerMatrixDetail::ApplySection(*mNetObject, FXSpeakerMatrixDetail::SUB_LOW);
}
