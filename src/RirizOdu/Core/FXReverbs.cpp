// The four generic reverbs (Classic, Hall, EMT, Room): their constant
// initialisation, the muted update that size and predelay changes wait on,
// and the handlers of decay, levels, echoes, shape, diffusion and
// modulation. The reflection models are in FXReflectionModels.cpp.
#include "RirizOdu/Core/FXManagerDriver.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/FX/FXProgramDefine.h"
#include "RirizOdu/Core/FXManagerNetObject.h"
#include "RirizOdu/Core/FXWordConversions.h"

#include <cmath>

namespace FXReverbsDetail
{
// The size or predelay change waits this long with the FX return muted, so
// that the ramp down of the return has ended before every tap moves.
constexpr qint64 MUTED_UPDATE_MS = 160;

// The fixed delay lengths of the tank, C+45 .. C+81.
constexpr ULONG TANK_DELAYS[] = {2012, 0,    673,   0,    1801, 0,     909,  0,    86,   183,   252,  324,   528,
                                 638,  672,  1800,  908,  2656, 15552, 4453, 3720, 4217, 3163,  2673, 11664, 1856,
                                 8464, 3266, 15504, 5760, 12389, 2863, 9416, 4296, 6134, 6707, 13157};
// R+51 .. R+57 and R+59 .. R+65 (R+58 is a level).
constexpr ULONG TANK_GAINS_A[] = {0x400000, 0xC10000, 0x3E0000, 0xC40000, 0xBF0000, 0x3F0000, 0x3D0000};
constexpr ULONG TANK_GAINS_B[] = {0xC00000, 0xC30000, 0x390000, 0xBC0000, 0x410000, 0x3D0000, 0xC80000};

// Shape rows 1..20: three GAINs each; off reads 0.
constexpr SWORD OFF = -32767;
constexpr SWORD SHAPES[20][3] = {
    {0, -2560, OFF},        {-179, -1152, OFF},     {-332, -1024, -5632},  {-512, -947, -4608},
    {-768, -768, -3072},    {-1280, -384, -2560},   {-2048, -512, -1536},  {-2304, -768, -768},
    {-2304, -1024, -512},   {-2048, -1536, -256},   {-1792, -1792, -512},  {-1536, -2304, -512},
    {-1024, -3072, -640},   {-768, -4096, -768},    {-640, -4352, -819},   {-512, -4608, -896},
    {-435, -5120, -972},    {-384, -5632, -1024},   {-307, -6400, -1152},  {-256, -7168, -1280},
};

// Modulation steps 1..20: speed in Hz (single precision) and depth word.
constexpr float MOD_SPEEDS[20] = {0.15f, 0.2f, 0.25f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 1.0f,
                                  1.2f,  1.4f, 1.6f,  1.8f, 2.0f, 2.2f, 2.4f, 2.6f, 2.9f, 3.2f};
constexpr ULONG MOD_DEPTHS[20] = {3, 5, 7, 10, 14, 18, 22, 27, 32, 40, 50, 60, 70, 80, 90, 110, 130, 150, 180, 220};

// A Level word as a fraction; off is 0.
ULONG LevelWord(UWORD word)
{
    const GAIN gain = UWORDToGain(word);
    return gain == OFF ? 0 : cFXManagerDriver::GainWord(gain);
}
} // namespace FXReverbsDetail

void cFXManagerDriver::RevConstIni()
{
    using namespace FXReverbsDetail;
    WritePointerTable();
    WriteY(mYCoeffBase + 5, 256);
    WriteY(mYCoeffBase + 6, 512);
    const ULONG tank[] = {0, DSP_UNITY, 0x400000, 8046, DSP_UNITY};
    for (ULONG k = 0; k < 5; ++k)
        WriteY(mYCoeffBase + 40 + k, tank[k]);
    for (ULONG k = 0; k < sizeof TANK_DELAYS / sizeof TANK_DELAYS[0]; ++k)
        WriteY(mYCoeffBase + 45 + k, TANK_DELAYS[k]);
    const ULONG r = mRampedCoeffBase;
    WriteY(r + 0, 0);
    WriteY(r + 1, 0);
    WriteY(r + 2, 0);
    WriteY(r + 15, DSP_UNITY);
    WriteY(r + 16, 0);
    WriteY(r + 27, DSP_UNITY);
    WriteY(r + 28, DSP_UNITY);
    WriteY(r + 35, DSP_UNITY);
    for (ULONG k = 36; k <= 39; ++k)
        WriteY(r + k, 0);
    WriteY(r + 41, 0x200000);
    WriteY(r + 42, 0x800);
    WriteX(r + 41, 0x200000);
    WriteX(r + 42, 0x800);
    for (ULONG k = 0; k < 7; ++k)
        WriteY(r + 51 + k, TANK_GAINS_A[k]);
    for (ULONG k = 0; k < 7; ++k)
        WriteY(r + 59 + k, TANK_GAINS_B[k]);
}

bool cFXManagerDriver::ParameterStateMachineIsWaiting()
{
    if (!mNetObject)
        return false;
    switch (mNetObject->GetIFXProgramState())
    {
    case cFXManagerNetObject::PROGRAM_IDLE:
        mNetObject->EnableParameterLoadingIfIdle();
        mParameterChangeTimeMs = mNetObject->NowMs();
        MuteDSPFXReturn();
        return true;
    case cFXManagerNetObject::PROGRAM_PARAMETER_WAIT:
        return mNetObject->NowMs() - mParameterChangeTimeMs < FXReverbsDetail::MUTED_UPDATE_MS;
    case cFXManagerNetObject::PROGRAM_LOADING:
        return false;
    default:
        ERR_TRACE("Unknown State");
        return false;
    }
}

bool cFXManagerDriver::ReflectionModelStartServices()
{
    if (ParameterStateMachineIsWaiting())
        return true;
    SetEngineRunning(false);
    return false;
}

void cFXManagerDriver::Decay()
{
    const ULONG timeType = mNetObject && mNetObject->GetProgType() == IFX_EMT_REVERB ? 21 : 2;
    const UWORD timeWord = Parameter(timeType, 0);
    const UWORD lfWord = Parameter(13, 0);
    const UWORD colourWord = Parameter(14, 0);
    ClearChanged(timeType, 0);
    ClearChanged(13, 0);
    ClearChanged(14, 0);
    double seconds = UWORDToTime(timeWord);
    if (!(seconds > 0.0))
    {
        // No decay time the program allows; its shortest one is used.
        ERR_TRACE("FX %d decay time %f s is none", int(mFXNum), seconds);
        seconds = 0.1;
    }
    const double loop = std::pow(10.0, -1.383 / seconds);
    const double q = std::pow(loop, 0.25);
    const double attenuation = -20.0 * std::log10(loop);
    if (mNetObject)
    {
        // A shelf may not lift the loop gain above unity.
        const UWORD words[2] = {lfWord, colourWord};
        for (UBYTE band = 0; band < 2; ++band)
        {
            double db = (SLONG(words[band]) - 0x8000) / 16.0;
            if (db > 0 && attenuation <= 4 * db)
                db = attenuation / 4;
            mNetObject->SetPEQGain(band, GainToUWORD(GAIN(SLONG(256 * db))));
        }
    }
    const SLONG scaled = SLONG(q * 8388608.0);
    WriteY(mRampedCoeffBase + 49, FXWordConversions::Word(scaled - 1));
    WriteY(mRampedCoeffBase + 50, FXWordConversions::Word(1 - scaled));
}

void cFXManagerDriver::Levels()
{
    UWORD words[4];
    for (ULONG sub = 1; sub <= 4; ++sub)
        words[sub - 1] = Parameter(11, sub);
    for (ULONG sub = 1; sub <= 4; ++sub)
        ClearChanged(11, sub);
    const ULONG addresses[4] = {40, 1, 2, 58};
    for (int i = 0; i < 4; ++i)
        WriteY(mRampedCoeffBase + addresses[i], FXReverbsDetail::LevelWord(words[i]));
}

void cFXManagerDriver::EchoTimes()
{
    const SLONG first = BoundedStep(12, 5, 0, 170);
    const SLONG second = BoundedStep(12, 6, 0, 170);
    ClearChanged(12, 5);
    ClearChanged(12, 6);
    WriteY(mYCoeffBase + 5, ULONG(first * FXWordConversions::SAMPLES_PER_MS));
    WriteY(mYCoeffBase + 6, ULONG(second * FXWordConversions::SAMPLES_PER_MS));
}

void cFXManagerDriver::Shape()
{
    const SLONG n = BoundedStep(8, 0, 1, 20);
    ClearChanged(8, 0);
    const SWORD *row = FXReverbsDetail::SHAPES[n - 1];
    const ULONG c1 = GainWord(row[0]), c2 = GainWord(row[1]), c3 = GainWord(row[2]);
    const ULONG r = mRampedCoeffBase;
    WriteY(r + 15, c1);
    WriteY(r + 27, c2);
    WriteY(r + 35, c3);
    WriteY(r + 16, c1);
    WriteY(r + 28, c2);
    WriteY(r + 36, c3);
}

void cFXManagerDriver::RefDetail()
{
    const SLONG c = BoundedStep(9, 0, 0, 20);
    ClearChanged(9, 0);
    WriteY(mRampedCoeffBase + 38, FXWordConversions::Frac(-0.03 * c));
    WriteY(mRampedCoeffBase + 39, FXWordConversions::Frac(0.02 * c));
}

void cFXManagerDriver::DecayDiffusion()
{
    const SLONG e = BoundedStep(10, 7, 0, 20);
    const SLONG f = BoundedStep(10, 8, 0, 20);
    ClearChanged(10, 7);
    ClearChanged(10, 8);
    const ULONG r = mRampedCoeffBase;
    WriteY(r + 44, FXWordConversions::Frac(-0.035 * e));
    WriteY(r + 45, FXWordConversions::Frac(0.035 * e));
    WriteY(r + 46, FXWordConversions::Frac(0.025 * e));
    WriteY(r + 47, FXWordConversions::Frac(-0.03 * f));
    WriteY(r + 48, FXWordConversions::Frac(0.03 * f));
}

void cFXManagerDriver::SourceDiffusion()
{
    const SLONG c = BoundedStep(6, 0, 0, 20);
    ClearChanged(6, 0);
    WriteY(mRampedCoeffBase, FXWordConversions::Frac(0.028 * c));
}

void cFXManagerDriver::RevModulation()
{
    const SLONG speed = BoundedStep(19, 0, 1, 20);
    const SLONG depth = BoundedStep(18, 0, 1, 20);
    ClearChanged(19, 0);
    ClearChanged(18, 0);
    const double phase = double(FXReverbsDetail::MOD_SPEEDS[speed - 1]) * 2.0 * M_PI / 48000.0;
    WriteY(mRampedCoeffBase + 42, FXWordConversions::Frac(std::sin(phase)));
    WriteY(mRampedCoeffBase + 43, FXReverbsDetail::MOD_DEPTHS[depth - 1]);
}
