// The words of the de-esser: two channels, each with a reduction depth, a
// response time and a detector frequency, channel 58 following channel 57
// when linked. The detector filters are PEQ bands 0 and 1 (channel 57) and
// 2 and 3 (channel 58), shaped by the global filter type.
#include "RirizOdu/Core/FXManagerDriver.h"

#include "RirizOdu/Core/FXManagerNetObject.h"
#include "RirizOdu/Core/FXParameterSteps.h"

#include <cmath>

namespace FXDeesserDetail
{
constexpr ULONG FIRST_CHANNEL = 57;
constexpr ULONG SECOND_CHANNEL = 58;

enum eDeesserParameter : ULONG
{
    REDUCTION = 93,
    LPF_FREQ = 94,
    RESPONSE = 95,
    LINK = 96,
    FILTER_TYPE = 98,
};

constexpr int LAST_REDUCTION_STEP = 40;
constexpr ULONG SHALLOWEST_REDUCTION = 0x150000;

// Response times by step 1..20.
constexpr float RESPONSES[20] = {0.00390625f, 0.0055f, 0.0063f, 0.0072f, 0.0081f, 0.009f,  0.0095f,
                                 0.01f,       0.015625f, 0.03125f, 0.041f, 0.05f,  0.0625f, 0.075f,
                                 0.0875f,     0.1f,    0.125f,  0.25f,   0.375f, 0.5f};

// Frequency-word offsets of the detector shapes and the fixed upper
// frequency (12 kHz) of the plain low-pass pair.
constexpr int SHELF_OFFSET = 7200;
constexpr int LOW_OFFSET = -2237;
constexpr int HIGH_OFFSET = 5098;
constexpr UWORD UPPER_FREQ = 0xCFEA;
constexpr UWORD MINUS_15_DB = 0x7100;
constexpr UWORD ZERO_DB = 0x8000;

struct sDeesserChannel
{
    ULONG mReduction;
    ULONG mResponse;
    UWORD mFreq;
};

// 0.6 dB per step below the shallowest depth, which steps 0 and 1 share.
ULONG ReductionWord(int step)
{
    if (step <= 1)
        return SHALLOWEST_REDUCTION;
    const double gain = std::trunc(-153.6 * step);
    return FXTruncatedWord(gain / 256.0 * 17476.0 + 720896.0);
}

ULONG ResponseWord(int step)
{
    const float scaled = RESPONSES[step - 1] * 8388608.0f;
    return FXTruncatedWord(double(scaled) * 0.11);
}

UWORD Offset(UWORD freq, int offset) { return UWORD(int(freq) + offset); }

// One detector band: frequency, gain and type in the order the filter
// type sets them, then the band is recomputed by each setter.
void SetBand(cFXManagerNetObject &unit, UBYTE band, UWORD freq, UWORD gain, eFXBiquadType type, bool gainFirst)
{
    if (gainFirst)
    {
        unit.SetPEQGain(band, gain);
        unit.SetPEQFreq(band, freq);
    }
    else
    {
        unit.SetPEQFreq(band, freq);
        unit.SetPEQGain(band, gain);
    }
    unit.SetPEQType(band, type);
}
} // namespace FXDeesserDetail

void cFXManagerDriver::DeesserConstIni()
{
    WriteX(mEngineControlAddr, 0);
    const ULONG pointers[10] = {mFXNum & 1u, mPEQCoeffBase, mYCoeffBase + 32, mYCoeffBase + 41, mYCoeffBase,
                                mRegions[5], mRegions[6],   mYCoeffBase + 16, 0,                0};
    for (ULONG slot = 0; slot < 10; ++slot)
        WriteX(mXParamTableBase + slot, pointers[slot]);
    for (ULONG k = 0; k <= 3; ++k)
        WriteY(mYCoeffBase + k, 0);
    WriteY(mYCoeffBase + 16, 0);
    WriteY(mYCoeffBase + 17, 0);
    for (ULONG k = 32; k <= 51; ++k)
        WriteY(mYCoeffBase + k, 0);
}

void cFXManagerDriver::DeesserParameterChange()
{
    using namespace FXDeesserDetail;
    sDeesserChannel channels[2];
    const ULONG subTypes[2] = {FIRST_CHANNEL, SECOND_CHANNEL};
    for (int c = 0; c < 2; ++c)
    {
        const int reduction = FXBoundedStep(FXStepNumber(FXTakeParameter(*mNetObject, REDUCTION, subTypes[c])), 0,
                                            LAST_REDUCTION_STEP, "Reduction");
        const UWORD freq = FXTakeParameter(*mNetObject, LPF_FREQ, subTypes[c]);
        const int response =
            FXBoundedStep(FXStepNumber(FXTakeParameter(*mNetObject, RESPONSE, subTypes[c])), 1, 20, "Response");
        channels[c] = {ReductionWord(reduction), ResponseWord(response), freq};
    }
    const bool linked = !FXIsStepZero(FXTakeParameter(*mNetObject, LINK, IFX_SUB_NULL));
    const UWORD filterType = FXTakeParameter(*mNetObject, FILTER_TYPE, IFX_SUB_NULL);
    if (linked)
        channels[1] = channels[0];

    WriteY(mYCoeffBase + 39, channels[0].mReduction);
    WriteY(mYCoeffBase + 49, channels[1].mReduction);
    WriteY(mRampedCoeffBase + 0, channels[0].mResponse);
    WriteY(mRampedCoeffBase + 1, channels[1].mResponse);

    for (UBYTE c = 0; c < 2; ++c)
    {
        const UWORD f = channels[c].mFreq;
        const UBYTE low = UBYTE(2 * c);
        switch (filterType)
        {
        case 1:
            SetBand(*mNetObject, low, Offset(f, SHELF_OFFSET), MINUS_15_DB, FX_BIQUAD_HIGH_SHELF, false);
            SetBand(*mNetObject, UBYTE(low + 1), f, ZERO_DB, FX_BIQUAD_BELL_0DB, false);
            break;
        case 2:
            SetBand(*mNetObject, low, Offset(f, LOW_OFFSET), ZERO_DB, FX_BIQUAD_LPF_Q, false);
            SetBand(*mNetObject, UBYTE(low + 1), Offset(f, HIGH_OFFSET), ZERO_DB, FX_BIQUAD_LPF_Q, false);
            break;
        default:
            SetBand(*mNetObject, low, f, ZERO_DB, FX_BIQUAD_LPF_Q, true);
            SetBand(*mNetObject, UBYTE(low + 1), UPPER_FREQ, ZERO_DB, FX_BIQUAD_LPF_Q, true);
            break;
        }
    }
}
