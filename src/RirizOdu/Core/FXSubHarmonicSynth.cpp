// The words of the sub-harmonic synthesiser: the infra and sub levels and
// the phase type, which also moves PEQ band 5 (the input bell and the
// harmonic frequency are PEQ bands 0 and 6, set by the unit itself).
#include "RirizOdu/Core/FXManagerDriver.h"

#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/FXManagerNetObject.h"
#include "RirizOdu/Core/FXParameterSteps.h"

namespace FXSubHarmonicSynthDetail
{
constexpr ULONG LEVEL = 50;
constexpr ULONG PHASE = 51;
constexpr ULONG INFRA = 31;
constexpr ULONG SUB = 32;
constexpr ULONG FIXED_WORD = 0xC50000;
constexpr ULONG PHASE_NORMAL = 0x800000;
constexpr UBYTE PHASE_BAND = 5;
constexpr UWORD PHASE_NORMAL_FREQ = 0x3A76; // 38 Hz
constexpr UWORD PHASE_INVERTED_FREQ = 0x4A54; // 70 Hz

// GAINs of the level steps 1..20: off, then -50 dB .. 0 dB.
constexpr SWORD LEVELS[20] = {-32767, -12800, -11520, -10240, -8960, -7680, -6400, -5632, -5120, -4608,
                              -4096,  -3584,  -3072,  -2560,  -2048, -1536, -1024, -512,  -256,  0};

int LevelStep(UWORD word, const char *what) { return FXBoundedStep(FXStepNumber(word), 1, 20, what); }
} // namespace FXSubHarmonicSynthDetail

void cFXManagerDriver::SubHarmonicSynthConstIni()
{
    using namespace FXSubHarmonicSynthDetail;
    WriteX(mEngineControlAddr, 0);
    const ULONG pointers[8] = {mFXNum & 1u, mPEQCoeffBase, 0, 0, mRegions[5], mRegions[6], 0, 0};
    for (ULONG slot = 0; slot < 8; ++slot)
        WriteX(mXParamTableBase + slot, pointers[slot]);
    for (ULONG k = 0; k <= 3; ++k)
        WriteY(mYCoeffBase + k, 0);
    WriteY(mRampedCoeffBase + 0, PHASE_NORMAL);
    WriteY(mRampedCoeffBase + 1, FIXED_WORD);
    WriteY(mRampedCoeffBase + 2, 0);
    WriteY(mRampedCoeffBase + 3, 0);
}

void cFXManagerDriver::SubHarmonicLevelsPhaseType()
{
    using namespace FXSubHarmonicSynthDetail;
    const int infra = LevelStep(FXTakeParameter(*mNetObject, LEVEL, INFRA), "Infra level");
    const int sub = LevelStep(FXTakeParameter(*mNetObject, LEVEL, SUB), "Sub level");
    const SWORD phase = FXStepNumber(FXTakeParameter(*mNetObject, PHASE, IFX_SUB_NULL));
    ULONG infraWord = infra == 1 ? 0 : GainWord(LEVELS[infra - 1]);
    const ULONG subWord = GainWord(LEVELS[sub - 1]);
    switch (phase)
    {
    case 0:
        WriteY(mRampedCoeffBase + 0, PHASE_NORMAL);
        mNetObject->SetPEQFreq(PHASE_BAND, PHASE_NORMAL_FREQ);
        break;
    case 1:
        // Inverted phase runs without the infra component.
        WriteY(mRampedCoeffBase + 0, DSP_UNITY);
        mNetObject->SetPEQFreq(PHASE_BAND, PHASE_INVERTED_FREQ);
        infraWord = 0;
        break;
    default:
        ERR_TRACE("phase type not selectable type 0x%X", unsigned(phase));
        break;
    }
    WriteY(mRampedCoeffBase + 2, infraWord);
    WriteY(mRampedCoeffBase + 3, subWord);
}
