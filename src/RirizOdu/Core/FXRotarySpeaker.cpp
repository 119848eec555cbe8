// The rotary speaker: horn and drum rotation, mains hum, balance, back
// panel, width, deflectors, microphones and the drive's waveshaper, and the
// fixed all-pass and shelving filters of the cabinet written once with the
// constants.
#include "RirizOdu/Core/FXManagerDriver.h"

#include "RirizOdu/Core/BiquadFunctions.h"
#include "RirizOdu/Core/FXManagerNetObject.h"
#include "RirizOdu/Core/FXParameterSteps.h"
#include "RirizOdu/Core/FXWordConversions.h"

#include <cmath>

namespace FXRotarySpeakerDetail
{
constexpr ULONG UNITY = cFXManagerDriver::DSP_UNITY;
constexpr double SAMPLE_PERIOD = 1.0 / 48000.0;
// The horn and drum words written while "Motor STOP" is at step 0.
constexpr ULONG MOTOR_GLIDE = 112440;

// Rotation speed 1..20 in Hz.
constexpr float SPEEDS[20] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f,
                              1.2f, 1.4f, 1.6f, 1.8f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 6.66f};
// Balance 0..19 (and 40..21 for the other side): 0.01, then 0.05 to 0.95.
constexpr ULONG BALANCE[20] = {83886,   419430,  838860,  1258291, 1677721, 2097152, 2516582,
                               2936012, 3355443, 3774873, 4194304, 4613734, 5033164, 5452595,
                               5872025, 6291456, 6710886, 7130316, 7549747, 7969177};
constexpr int BALANCE_CENTRE = 20;

// The drive's waveshaper word: x * 0.125 * 2^23.
ULONG DriveWord(double x) { return FXTruncatedWord(x * 0.125 * 8388608.0); }
} // namespace FXRotarySpeakerDetail

void cFXManagerDriver::WriteFixedBiquad(ULONG first, const double (&coefficients)[5])
{
    for (ULONG k = 0; k < 5; ++k)
    {
        const ULONG word = FXTruncatedWord(coefficients[4 - k] * 8388608.0);
        WriteY(mRampedCoeffBase + first + k, word);
        WriteX(mRampedCoeffBase + first + k, word);
    }
}

void cFXManagerDriver::RotarySpeakerConstIni()
{
    using namespace FXRotarySpeakerDetail;
    WriteX(mEngineControlAddr, 0);
    WriteXWords(mXParamTableBase, {mFXNum & 1u, mPEQCoeffBase, mRampedCoeffBase + 119, mRegions[3], mRegions[4],
                                   mRegions[5], mRegions[6], mRegions[7], mRegions[4] + 0x2000, mRegions[4] + 0x2040,
                                   mRegions[8], mRegions[8] + 0x800, mYCoeffBase + 29});
    WriteYWords(mYCoeffBase, {0, 2048, 2048, 896, 2048, 2048, 128, 2048, 0,   UNITY, 0,  UNITY, 0, UNITY, 0,
                              UNITY, 0, UNITY, 0, 256, 0, 256, 0,   448, 0, 48,    0, 0,     0});
    const ULONG r = mRampedCoeffBase;
    WriteOscillator(0, 0x200000, 2048);
    WriteOscillator(2, 0x200000, 2048);
    WriteY(r + 4, UNITY);
    WriteOscillator(5, 0x200000, 2048);
    WriteYWords(r + 7, {0x2CCCCC, 0x266666, UNITY, 0, 0, 0, 0, 0, UNITY, 0, 29, 29, 0, UNITY, 0, 0, UNITY, 0,
                        0x5A8240, UNITY, UNITY, UNITY, 0});
    WriteY(r + 37, 0);

    double c[5] = {};
    const double bands[3] = {1500.0, 2000.0, 3000.0};
    for (ULONG band = 0; band < 3; ++band)
    {
        cBiquadFunctions::AllpassBPF(9.0, bands[band], 2.0, SAMPLE_PERIOD, c[0], c[1], c[2], c[3], c[4]);
        WriteFixedBiquad(119 + 5 * band, c);
    }
    cBiquadFunctions::AllpassHPF(3500.0, 2.0, SAMPLE_PERIOD, c[0], c[1], c[2], c[3], c[4]);
    WriteFixedBiquad(134, c);
    cBiquadFunctions::HFShelf(-15.0, 5500.0, 8.0, SAMPLE_PERIOD, c[0], c[1], c[2], c[3], c[4]);
    WriteFixedBiquad(139, c);
}

void cFXManagerDriver::RotarySpeakerSpeedControl()
{
    using namespace FXRotarySpeakerDetail;
    const SLONG speed = BoundedStep(99, 0, 1, 20);
    const bool stopAtZero = FXIsStepZero(Parameter(108, 0));
    ClearChanged({{99, 0}, {108, 0}});
    WriteY(mYCoeffBase + 1, FXWordConversions::LFOIncrement(SPEEDS[speed - 1], 1024.0f));
    WriteY(mYCoeffBase + 0, stopAtZero ? 1 : 0);
    if (!stopAtZero)
        return;
    WriteY(mYCoeffBase + 2, MOTOR_GLIDE);
    WriteY(mYCoeffBase + 5, MOTOR_GLIDE);
}

void cFXManagerDriver::RotarySpeakerMainsChange()
{
    const SLONG mains = FXStepNumber(FXTakeParameter(*mNetObject, 100, 0));
    WriteY(mRampedCoeffBase + 6, FXWordConversions::LFOIncrement(mains == 1 ? 60.0f : 50.0f));
}

void cFXManagerDriver::RotarySpeakerMainsWeightChange()
{
    const SLONG depth = FXStepNumber(FXTakeParameter(*mNetObject, 101, 0));
    WriteY(mRampedCoeffBase + 37, depth == 1 ? 66270 : depth == 2 ? 20971 : 0);
}

void cFXManagerDriver::RotarySpeakerBalanceChange()
{
    using namespace FXRotarySpeakerDetail;
    const SLONG balance = BoundedStep(102, 0, 0, 2 * BALANCE_CENTRE);
    ClearChanged(102, 0);
    const ULONG r = mRampedCoeffBase;
    WriteY(r + 26, balance < BALANCE_CENTRE ? BALANCE[balance] : UNITY);
    WriteY(r + 27, balance > BALANCE_CENTRE ? BALANCE[2 * BALANCE_CENTRE - balance] : UNITY);
}

void cFXManagerDriver::RotarySpeakerBackPanelChange()
{
    const bool open = FXIsStepZero(FXTakeParameter(*mNetObject, 103, 0));
    // SetPEQGain refreshes the band's coefficients.
    mNetObject->SetPEQGain(3, open ? 0x8000 : 0x8600);
    WriteY(mYCoeffBase + 17, open ? 0 : DSP_UNITY);
}

void cFXManagerDriver::RotarySpeakerWidthChange() { WriteOutputWidth(104, mRampedCoeffBase + 28); }

void cFXManagerDriver::RotarySpeakerDiffuserChange()
{
    const bool deflectors = FXIsStepZero(FXTakeParameter(*mNetObject, 105, 0));
    WriteY(mYCoeffBase + 18, deflectors ? DSP_UNITY : 0);
    WriteY(mRampedCoeffBase + 17, deflectors ? 19 : 29);
}

void cFXManagerDriver::RotarySpeakerMicrophonesChange()
{
    const SLONG microphones = FXStepNumber(FXTakeParameter(*mNetObject, 106, 0));
    if (microphones < 1 || microphones > 3)
        return;
    WriteY(mYCoeffBase + 15, microphones == 3 ? 0 : DSP_UNITY);
    WriteY(mYCoeffBase + 16, microphones == 1 ? 0 : DSP_UNITY);
}

void cFXManagerDriver::RotarySpeakerMicrophoneSeparationChange()
{
    WriteY(mYCoeffBase + 14, ULONG(SLONG(FXStepNumber(FXTakeParameter(*mNetObject, 107, 0)))));
}

void cFXManagerDriver::RotarySpeakerDriveChange()
{
    using namespace FXRotarySpeakerDetail;
    const double drive = FXStepNumber(Parameter(109, 0));
    const bool driven = (Parameter(110, 0) & 0xFFF0) == 0x8010;
    ClearChanged({{109, 0}, {110, 0}});
    const ULONG r = mRampedCoeffBase;
    if (!driven)
    {
        WriteYWords(r + 30, {0xC0000, 0, 0, 0, 0, 0, 0});
        return;
    }
    const double m = drive / 100.0;
    const double p = std::pow(2.0, 4.0 * m - 42.0), q = std::pow(2.0, 2.0 * m - 22.0);
    const double u = std::pow(2.0, 6.0 * m - 62.0), v = std::pow(2.0, 2.0 * m - 23.0);
    WriteYWords(r + 30, {DriveWord(5.0 * v - 3.0 * q + 1.0), DriveWord(2.0 * p - 8.0 * u),
                         DriveWord(4.0 * q - 20.0 * v), DriveWord(8.0 * u), DriveWord(16.0 * v), 0,
                         DriveWord(-(u - p))});
}
