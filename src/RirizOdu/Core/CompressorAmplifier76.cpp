// The models with feedback and vintage control sets: the Amp76 feedback
// peak limiter, the Bruvik model and the LevelAmp levelling amplifier.
#include "RirizOdu/Core/Compressor.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/CompressorDriver.h"
#include "RirizOdu/Core/CompressorMaths.h"
#include "RirizOdu/Core/ParametricEQ/SideChainPEQUnit.h"

namespace CompressorAmplifier76Detail
{
// Turns the stored fields of three models into coefficient writes on the driver. Each model has
// one full send that writes its feedback switch, detector, times, ratio, threshold, gains and
// knee, and smaller sends for the groups that hang on a single control. Nothing is cached here: a
// send reads the fields afresh, so a new value must be stored before its send runs. Some fields
// feed several groups, and a change to one of them needs all of those sends. The LevelAmp also
// drives the side-chain filter.
constexpr SLONG BRUVIK_ATTACK = 0x003CC78A;
constexpr SLONG BRUVIK_ATTACK_2 = 0x0C588818;
constexpr double BRUVIK_RATIO = 80.0;

// The LevelAmp's attack and release words by limit and A/B.
struct sLevelAmpDynamics
{
    // The words go to the driver as they stand, with no conversion from seconds.
    SLONG mAttack;    // entry 12
    SLONG mAttack2;   // entry 22
    SLONG mRelease;   // entry 10
    SLONG mRelease2;  // entry 23
    // 0 with the limit on and A/B off, the same word the other two models pass for transient
    // release.
    SLONG mTransient; // entry 11
};
// [limit on ? 0 : 1][A/B on ? 0 : 1]
const sLevelAmpDynamics LEVEL_AMP_DYNAMICS[2][2] = {
    {{0x0000D7A2, 0x00BD8584, 0x00000AEC, SLONG(0xFFFF92C7), 0x000207FF},
     {0x0000D7A2, 0x00BD8584, 0x000000BA, SLONG(0xFFFA4FA6), 0}},
    {{0x0002D7EC, 0x0138C7BF, 0x0000018F, SLONG(0xFFFF63F8), 0x000207FF},
     {0x00019977, 0x00255239, 0x000002BB, SLONG(0xFFFF258E), 0x0000C693}},
};
constexpr double LEVEL_AMP_LIMIT_RATIO = 40.0;
} // namespace CompressorAmplifier76Detail

using namespace CompressorAmplifier76Detail;

// ---------------------------------------------------------------- Amp76

void cCompressor::SendAll_Amp76_Settings_ToDriver()
{
    // Feedback is stated in every full set, true here and false for the other two models, so the
    // setting of the model before does not linger.
    mDriver.ChangeCompUsesFeedback(true);
    Calculate_Amp76_FeedbackRatioAndThreshold();
    mDriver.ChangeRMSPk(CompressorMaths::UNITY_LINEAR, CompressorMaths::UNITY_LINEAR);
    mDriver.ChangeTransientRelease(0);
    mDriver.WriteEntry(cCompressorDriver::HOLD, CompressorMaths::ONE_SECOND_HOLD);
    mDriver.WriteEntry(cCompressorDriver::DEPTH, 0);
    Send_Amp76_Attack_ToDriver();
    Send_Amp76_Release_ToDriver();
    mDriver.ChangeMakeupGain(Field(F_OUT_GAIN), 0);
    mDriver.ChangeInGain(Field(F_IN_GAIN) / 2);
    SendKnee(false);
}

// The ratio step and A/B together select the feedback factor, the ratio and both thresholds, so
// these are written as one group.
void cCompressor::Calculate_Amp76_FeedbackRatioAndThreshold()
{
    CompressorMaths::sAmp76Feedback feedback{};
    // A step without an entry is traced and leaves the driver's feedback, ratio and threshold as
    // they were. Attack and release are still sent, treated like any step but 0.
    if (!CompressorMaths::Amp76Feedback(UBYTE(Field(F_AMP76_RATIO)), Field(F_AB) != 0, feedback))
    {
        TRACE("%s: Unhandled A76 Ratio: %d", GetName(), int(Field(F_AMP76_RATIO)));
        return;
    }
    mDriver.ChangeFeedbackFactor(feedback.mFactor, feedback.mFeedbackThreshold);
    mDriver.ChangeRatioAndGRLimit(1.0 / feedback.mRatio - 1.0, CompressorMaths::LOG_MINUS_90_DB);
    mDriver.ChangeThreshold(feedback.mThreshold);
}

void cCompressor::Send_Amp76_Attack_ToDriver()
{
    const bool stateZero = Field(F_AMP76_RATIO) == 0;
    // The control runs against the time word, so the 16 bits are inverted: a stored 0 is converted
    // as 0xFFFF and a stored 0xFFFF as 0.
    double seconds = UWORDToTime(UWORD(Field(F_AMP76_ATTACK) ^ 0xFFFF));
    if (stateZero)
        seconds *= 10.0;
    // A/B on selects the exponential attack, whose two shape values also depend on whether the
    // ratio step is 0.
    if (Field(F_AB))
        mDriver.ChangeExponentialAttack(seconds, stateZero ? 0.03 : 0.0005, stateZero ? 6.0 : 4.0);
    else
        SendSimpleAttack(seconds);
}

void cCompressor::Send_Amp76_Release_ToDriver()
{
    double seconds = UWORDToTime(UWORD(Field(F_AMP76_RELEASE) ^ 0xFFFF));
    // Ratio step 0 shortens the release although it lengthens the attack tenfold: 0.5 s becomes
    // 0.05 s, or 0.1 s with A/B on.
    if (Field(F_AMP76_RATIO) == 0)
        seconds *= Field(F_AB) ? 0.2 : 0.1;
    mDriver.UseExponentialRelease(seconds, 1.0, 0.0);
}

// Attack and release are scaled by ratio step 0, so a new step must resend both along with the
// feedback group.
void cCompressor::Update_Amp76_Ratio()
{
    Calculate_Amp76_FeedbackRatioAndThreshold();
    Send_Amp76_Attack_ToDriver();
    Send_Amp76_Release_ToDriver();
}

// ---------------------------------------------------------------- Bruvik

void cCompressor::SendAll_Bruvik_Settings_ToDriver()
{
    mDriver.ChangeCompUsesFeedback(false);
    Send_Bruvik_RMSPeak_ToDriver();
    mDriver.ChangeTransientRelease(0);
    mDriver.WriteEntry(cCompressorDriver::HOLD, CompressorMaths::ONE_SECOND_HOLD);
    mDriver.WriteEntry(cCompressorDriver::DEPTH, 0);
    mDriver.WriteEntry(cCompressorDriver::ATTACK, BRUVIK_ATTACK);
    mDriver.WriteEntry(cCompressorDriver::ATTACK_2, BRUVIK_ATTACK_2);
    mDriver.UseLinearRelease(UWORDToTime(UWORD(Field(F_BRUVIK_RELEASE))));
    Send_Bruvik_Threshold_ToDriver();
    // The driver takes the ratio as a slope, 1/ratio - 1: 80 gives -0.9875, and a ratio of 1 would
    // give 0.
    mDriver.ChangeRatioAndGRLimit(1.0 / BRUVIK_RATIO - 1.0, CompressorMaths::LOG_MINUS_90_DB);
    mDriver.ChangeMakeupGain(Field(F_MAKEUP), 0);
    Send_Bruvik_InGain_ToDriver();
    SendKnee(false);
}

// The detector word depends on the release time as well as the switch, so a new release needs this
// send in addition to the linear release.
void cCompressor::Send_Bruvik_RMSPeak_ToDriver()
{
    const bool detector = Field(F_BRUVIK_DETECTOR) != 0;
    const double milliseconds = UWORDToTime(UWORD(Field(F_BRUVIK_RELEASE))) * 1000.0;
    mDriver.ChangeRMSPk(
        detector ? 0x02100000 : 0x00038000,
        CompressorMaths::BruvikDetectorWord(detector, CompressorMaths::BruvikReleaseIndex(milliseconds)));
}

// 1024 steps are 4 dB, or 256 a dB. An input gain of 2560 gives 896 (3.5 dB) with the detector on
// and -128 (-0.5 dB) with it off.
void cCompressor::Send_Bruvik_Threshold_ToDriver()
{
    // Rises with the input gain; 4 dB lower with the detector off.
    mDriver.ChangeThreshold(Field(F_BRUVIK_IN_GAIN) - 1664 - (Field(F_BRUVIK_DETECTOR) ? 0 : 1024));
}

// The sign is opposite to the Amp76's input gain: 2560 is passed as -1280 while the threshold
// rises, so both sends must follow a change of this field.
void cCompressor::Send_Bruvik_InGain_ToDriver() { mDriver.ChangeInGain(-Field(F_BRUVIK_IN_GAIN) / 2); }

// ---------------------------------------------------------------- LevelAmp

void cCompressor::SendAll_LevelAmp_Settings_ToDriver()
{
    mDriver.ChangeCompUsesFeedback(false);
    Send_LevelAmp_ThresholdRatioAttackReleaseAndTransient_ToDriver();
    mDriver.ChangeRMSPk(0x01477F82, 0x00A728F5);
    mDriver.WriteEntry(cCompressorDriver::HOLD, CompressorMaths::ONE_SECOND_HOLD);
    mDriver.WriteEntry(cCompressorDriver::DEPTH, 0);
    Send_LevelAmp_MakeupGain_ToDriver();
    mDriver.ChangeInGain(0);
    SendKnee(false);
    Send_LevelAmp_R37_ToSideChain();
}

void cCompressor::Send_LevelAmp_ThresholdRatioAttackReleaseAndTransient_ToDriver()
{
    const CompressorMaths::sLevelAmpPeak peak = CompressorMaths::LevelAmpPeak(UWORD(Field(F_LEVEL_AMP_PEAK)));
    const bool limit = Field(F_LEVEL_AMP_LIMIT) != 0;
    // Both indexes are inverted, as the table lists the on case first: limit off with A/B on reads
    // entry [1][0].
    const sLevelAmpDynamics &words = LEVEL_AMP_DYNAMICS[limit ? 0 : 1][Field(F_AB) ? 0 : 1];
    mDriver.WriteEntry(cCompressorDriver::ATTACK, words.mAttack);
    mDriver.WriteEntry(cCompressorDriver::ATTACK_2, words.mAttack2);
    mDriver.SetReleaseCoeffs(0, words.mRelease, words.mRelease2);
    mDriver.ChangeTransientRelease(words.mTransient);
    mDriver.ChangeThreshold(peak.mThreshold);
    // The limit switch overrides only the ratio, giving a slope of -0.975; the threshold still
    // follows the peak control.
    const double ratio = limit ? LEVEL_AMP_LIMIT_RATIO : peak.mRatio;
    mDriver.ChangeRatioAndGRLimit(1.0 / ratio - 1.0, CompressorMaths::LOG_MINUS_32_DB);
}

void cCompressor::Send_LevelAmp_MakeupGain_ToDriver()
{
    // The gain is split over the two make-up stages.
    const int half = CompressorMaths::LevelAmpGain(UWORD(Field(F_LEVEL_AMP_GAIN))) / 2;
    // Integer halving drops the odd step: 2561 becomes 1280 in each stage.
    mDriver.ChangeMakeupGain(half, half);
}

// The emphasis is made with the side-chain bands, so sending it replaces the data they held.
void cCompressor::Send_LevelAmp_R37_ToSideChain()
{
    for (UBYTE band = 0; band < SIDE_CHAIN_BANDS; ++band)
    {
        const CompressorMaths::sEmphasisBand emphasis =
            CompressorMaths::LevelAmpEmphasis(UWORD(Field(F_LEVEL_AMP_R37)), band);
        mSideChain->SetBandDataWithQ(band, emphasis.mGain, FreqToUWORD(emphasis.mHertz), 0.0, emphasis.mType, 0, false);
    }
    // Called once, after the loop has set every band.
    mSideChain->CompleteParametricData(false, false, cSideChainPEQUnit::DEFAULT_BAND_PASS_FREQUENCY);
}
