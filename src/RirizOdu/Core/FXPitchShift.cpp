// The two-voice pitch programs, vocal shifter and pitch doubler: each
// voice's pitch factor from cents, semitones and octaves, an LFO that
// modulates it, the voices' delays and levels, and the output width.
#include "RirizOdu/Core/FXManagerDriver.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/FXManagerNetObject.h"
#include "RirizOdu/Core/FXParameterSteps.h"
#include "RirizOdu/Core/FXWordConversions.h"

#include <cmath>

namespace FXPitchShiftDetail
{
constexpr ULONG UNITY = cFXManagerDriver::DSP_UNITY;
constexpr ULONG FIRST_VOICE = 55;
constexpr ULONG SECOND_VOICE = 56;
constexpr SWORD GAIN_OFF = -32767;
constexpr double PI = 3.141592654;
constexpr int RAMP_WORDS = 64;

// Per voice: pitch factor (C), delay (C), level (R), LFO speed (R), LFO
// depth factor (R).
constexpr ULONG FACTOR[2] = {50, 51};
constexpr ULONG DELAY[2] = {2, 26};
constexpr ULONG LEVEL[2] = {64, 65};
constexpr ULONG LFO_SPEED[2] = {69, 72};
constexpr ULONG LFO_DEPTH[2] = {70, 73};

// LFO speed 1..20 in Hz.
constexpr float LFO_SPEEDS[20] = {0.1f, 0.15f, 0.17f, 0.2f, 0.25f, 0.3f, 0.4f, 0.6f, 0.8f, 1.0f,
                                  1.2f, 1.5f,  1.8f,  2.0f, 3.5f,  4.0f, 5.0f, 6.0f, 8.0f, 10.0f};

// A pitch change of `cents` as the DSP's factor: (2^(cents/1200) - 1) * 8192.
ULONG PitchFactor(double cents) { return FXTruncatedWord((std::pow(2.0, cents / 1200.0) - 1.0) * 8192.0); }

// Cents, semitones and octaves as one signed 16-bit count of cents.
SWORD TotalCents(UWORD cents, UWORD semitones, UWORD octaves)
{
    return SWORD(SWORD(cents - 0x8000) + 100 * FXStepNumber(semitones) + 1200 * FXStepNumber(octaves));
}
} // namespace FXPitchShiftDetail

bool cFXManagerDriver::PitchShiftVoice(ULONG subType, int &voice)
{
    if (subType != FXPitchShiftDetail::FIRST_VOICE && subType != FXPitchShiftDetail::SECOND_VOICE)
    {
        ERR_TRACE("unhandled ParameterSubType: %d", int(subType));
        return false;
    }
    voice = subType == FXPitchShiftDetail::FIRST_VOICE ? 0 : 1;
    return true;
}

void cFXManagerDriver::PitchShiftConstIni()
{
    using namespace FXPitchShiftDetail;
    WriteX(mEngineControlAddr, 0);
    // Slots 10 to 12 are not used by these programs.
    WriteXWords(mXParamTableBase, {mFXNum & 1u, mPEQCoeffBase, mRegions[7], mRegions[3], mRegions[5], mRegions[6],
                                   mRegions[4], mRegions[4] + 0x2000, mRegions[8], mRegions[8] + 0x800});
    const ULONG c = mYCoeffBase, r = mRampedCoeffBase;
    WriteY(c + 2, 0);
    WriteY(c + 3, 0xFFFFFFFF);
    WriteY(c + 4, 256);
    WriteY(r + 64, UNITY);
    WriteY(c + 26, 0);
    WriteY(c + 27, 0xFFFFFFFF);
    WriteY(c + 28, 256);
    WriteY(r + 65, UNITY);
    WriteY(c + 11, 0);
    WriteY(c + 35, 0);
    WriteY(c + 12, 0);
    WriteY(c + 13, 0);
    WriteY(c + 36, 0);
    WriteY(c + 37, 0);
    WriteY(r + 66, UNITY);
    WriteY(r + 67, 0);
    WriteY(c + 48, 0);
    WriteY(c + 49, UNITY);
    WriteOscillator(68, 0x200000, 2048);
    WriteY(c + 52, 0);
    WriteY(c + 53, UNITY);
    WriteOscillator(71, 0x200000, 2048);
    // A raised-cosine ramp from 0 towards 1 over 64 words.
    for (int i = 0; i < RAMP_WORDS; ++i)
    {
        const double angle = PI + i * (PI / 65.0);
        const ULONG word = FXTruncatedWord((std::cos(angle) + 1.0) * 0.5 * 8388608.0);
        WriteY(r + ULONG(i), word);
        WriteX(r + ULONG(i), word);
    }
}

void cFXManagerDriver::PitchShiftFactorChange()
{
    using namespace FXPitchShiftDetail;
    UWORD cents[2], semitones[2], octaves[2];
    for (int voice = 0; voice < 2; ++voice)
    {
        const ULONG sub = FIRST_VOICE + ULONG(voice);
        cents[voice] = FXTakeParameter(*mNetObject, 80, sub);
        semitones[voice] = FXTakeParameter(*mNetObject, 81, sub);
        octaves[voice] = FXTakeParameter(*mNetObject, 82, sub);
    }
    const bool separate = FXIsStepZero(FXTakeParameter(*mNetObject, 88, 0));
    const SLONG depth[2] = {FXStepNumber(FXTakeParameter(*mNetObject, 87, FIRST_VOICE)),
                            FXStepNumber(FXTakeParameter(*mNetObject, 87, SECOND_VOICE))};
    const bool modulated[2] = {!FXIsStepZero(FXTakeParameter(*mNetObject, 89, FIRST_VOICE)),
                               !FXIsStepZero(FXTakeParameter(*mNetObject, 89, SECOND_VOICE))};

    const ULONG first = PitchFactor(TotalCents(cents[0], semitones[0], octaves[0]));
    const ULONG second = separate ? PitchFactor(TotalCents(cents[1], semitones[1], octaves[1])) : first;
    ULONG depthFactor[2];
    for (int voice = 0; voice < 2; ++voice)
    {
        const double x = modulated[voice] ? double(SWORD(cents[voice] - 0x8000)) * depth[voice] / 100.0 / 1200.0
                                          : 0.0;
        depthFactor[voice] = FXTruncatedWord((std::pow(2.0, x) - 1.0) * 8192.0);
    }
    WriteY(mYCoeffBase + FACTOR[0], first);
    WriteY(mYCoeffBase + FACTOR[1], second);
    WriteY(mRampedCoeffBase + LFO_DEPTH[0], depthFactor[0]);
    WriteY(mRampedCoeffBase + LFO_DEPTH[1], depthFactor[1]);
}

void cFXManagerDriver::PitchShiftDelayChange(ULONG subType)
{
    int voice = 0;
    if (!PitchShiftVoice(subType, voice))
        return;
    WriteY(mYCoeffBase + FXPitchShiftDetail::DELAY[voice], FXTakeParameter(*mNetObject, 83, subType));
}

void cFXManagerDriver::PitchShiftLevelChange(ULONG subType)
{
    int voice = 0;
    if (!PitchShiftVoice(subType, voice))
        return;
    const SWORD gain = SWORD(UWORDToGain(FXTakeParameter(*mNetObject, 84, subType)));
    WriteY(mRampedCoeffBase + FXPitchShiftDetail::LEVEL[voice],
           gain == FXPitchShiftDetail::GAIN_OFF ? 0 : GainWord(gain));
}

void cFXManagerDriver::PitchShiftOutputWidth() { WriteOutputWidth(85, mRampedCoeffBase + 66); }

void cFXManagerDriver::PitchShiftLFOSpeedChange(ULONG subType)
{
    int voice = 0;
    if (!PitchShiftVoice(subType, voice))
        return;
    const SLONG speed = BoundedStep(86, subType, 1, 20);
    ClearChanged(86, subType);
    WriteY(mRampedCoeffBase + FXPitchShiftDetail::LFO_SPEED[voice],
           FXWordConversions::LFOIncrement(FXPitchShiftDetail::LFO_SPEEDS[speed - 1]));
}
