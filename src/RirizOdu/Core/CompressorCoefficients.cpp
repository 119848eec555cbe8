// The compressor's words for the wet and dry paths and the manual, 27J,
// 27VU and ducker models, and which words each parameter rewrites.
#include "RirizOdu/Core/Compressor.h"

#include "AES-Standards/ValueConversions.h"
#include "RirizOdu/Core/CompressorDriver.h"
#include "RirizOdu/Core/CompressorMaths.h"

namespace CompressorCoefficientsDetail
{
// Words 1, 2 and 3 in the order ChangeKnee takes them, which is not the order of their entries:
// they land in entries 7, 5 and 6.
constexpr SLONG SOFT_KNEE[3] = {0x00D783A0, 0x0942CAE0, 0x086C8200};
constexpr SLONG HARD_KNEE[3] = {0, CompressorMaths::UNITY_LINEAR, 0};
// ATK(0.0015, 1) and ATK(0.0005, 1), as the fixed attack words of the
// 27J and 27VU models.
constexpr SLONG ATTACK_27J = 0x001C588D;
constexpr SLONG ATTACK_27VU = 0x00547359;
} // namespace CompressorCoefficientsDetail

using namespace CompressorCoefficientsDetail;

// The arguments are dry, then wet. Disabled passes the dry path at 0 dB with the wet path off,
// enabled does the reverse, and the stored dry and wet gains count only when the unit is both
// enabled and parallel.
void cCompressor::SetWetDry()
{
    if (!Field(F_ENABLE))
        mDriver.ChangeWetDry(0, CompressorMaths::GAIN_OFF);
    else if (!Field(F_PARALLEL))
        mDriver.ChangeWetDry(CompressorMaths::GAIN_OFF, 0);
    else
        mDriver.ChangeWetDry(Field(F_DRY), Field(F_WET));
}

void cCompressor::SendKnee(bool soft)
{
    const SLONG *words = soft ? SOFT_KNEE : HARD_KNEE;
    mDriver.ChangeKnee(words[0], words[1], words[2]);
}

// The driver takes 1/ratio - 1, so 4:1 becomes -0.75 and 1:1 becomes 0. The opto model has its own
// table, in which each ratio brings its own gain-reduction limit; the other models that come
// through here share the -90 dB limit.
void cCompressor::SendRatio()
{
    const UWORD index = UWORD(Field(F_RATIO));
    if (GetCompressType() == COMP_TYPE_OPTO)
    {
        const CompressorMaths::sOptoRatio &opto = CompressorMaths::OptoRatioEntry(index);
        mDriver.ChangeRatioAndGRLimit(1.0 / opto.mRatio - 1.0, SLONG(opto.mLimitWord));
        return;
    }
    mDriver.ChangeRatioAndGRLimit(1.0 / CompressorMaths::RatioEntry(GetCompressType(), index).mRatio - 1.0,
                                  CompressorMaths::LOG_MINUS_90_DB);
}

// Factor 1 puts the whole coefficient in the first attack word, and factor 0 is given for the
// second, which only the bus model's lower ratios use among the sets here and in the bus code.
void cCompressor::SendSimpleAttack(double seconds) { mDriver.ChangeExponentialAttack(seconds, 1.0, 0.0); }

// Models 0 and 1 differ in the detector words and the release.
void cCompressor::SendManualSet(bool rms)
{
    mDriver.ChangeCompUsesFeedback(false);
    if (rms)
        mDriver.ChangeRMSPk(0x000A0000, 0x00090000);
    else
        mDriver.ChangeRMSPk(0x03AB169F, 0x00088642);
    // Clears what the bus model's automatic release may have left in this entry.
    mDriver.ChangeTransientRelease(0);
    mDriver.WriteEntry(cCompressorDriver::HOLD, CompressorMaths::ONE_SECOND_HOLD);
    mDriver.WriteEntry(cCompressorDriver::DEPTH, 0);
    SendSimpleAttack(UWORDToTime(UWORD(Field(F_ATTACK))));
    // The peak model releases linearly and the RMS model exponentially. The P_RELEASE case in
    // ApplyParameter makes the same choice from the model number, so the two must be changed
    // together.
    if (rms)
        mDriver.UseExponentialRelease(UWORDToTime(UWORD(Field(F_RELEASE))), 1.0, 0.0);
    else
        mDriver.UseLinearRelease(UWORDToTime(UWORD(Field(F_RELEASE))));
    mDriver.ChangeThreshold(Field(F_THRESHOLD));
    SendRatio();
    mDriver.ChangeMakeupGain(Field(F_MAKEUP), 0);
    mDriver.ChangeInGain(0);
    SendKnee(Field(F_SOFT_KNEE) != 0);
}

void cCompressor::SendAll_ManualPeak_Settings_ToDriver() { SendManualSet(false); }

void cCompressor::SendAll_ManualRMS_Settings_ToDriver() { SendManualSet(true); }

// 27J and 27VU: fixed attack and linear release, their own ratio tables;
// the 27VU always has a hard knee.
void cCompressor::SendVintageSet(bool vu)
{
    mDriver.ChangeCompUsesFeedback(false);
    if (vu)
        mDriver.ChangeRMSPk(0x00048000, 0x00038000);
    else
        mDriver.ChangeRMSPk(0x00028000, 0x00020000);
    mDriver.ChangeTransientRelease(0);
    mDriver.WriteEntry(cCompressorDriver::HOLD, CompressorMaths::ONE_SECOND_HOLD);
    mDriver.WriteEntry(cCompressorDriver::DEPTH, 0);
    // The attack constants are finished words, so they go straight to the entry. The second attack
    // word must be cleared by hand, because ChangeExponentialAttack, which would have written it,
    // is not used.
    mDriver.WriteEntry(cCompressorDriver::ATTACK, vu ? ATTACK_27VU : ATTACK_27J);
    mDriver.WriteEntry(cCompressorDriver::ATTACK_2, 0);
    // Seconds: 80 ms for the 27VU and 130 ms for the 27J.
    mDriver.UseLinearRelease(vu ? 0.08 : 0.13);
    mDriver.ChangeThreshold(Field(F_THRESHOLD));
    SendRatio();
    mDriver.ChangeMakeupGain(Field(F_MAKEUP), 0);
    mDriver.ChangeInGain(0);
    SendKnee(!vu && Field(F_SOFT_KNEE) != 0);
}

void cCompressor::SendAll_27J_Settings_ToDriver() { SendVintageSet(false); }

void cCompressor::SendAll_27VU_Settings_ToDriver() { SendVintageSet(true); }

// Gain reduction is set by the depth and hold entries instead of a ratio, so these carry the
// user's values here where the sets above write fixed ones.
void cCompressor::SendAll_Ducker_Settings_ToDriver()
{
    mDriver.ChangeCompUsesFeedback(false);
    mDriver.ChangeRMSPk(0x028CCE1E, 0x00088642);
    mDriver.ChangeTransientRelease(0);
    mDriver.ChangeDuckHold(UWORDToTime(UWORD(Field(F_DUCK_HOLD))));
    mDriver.ChangeDuckDepth(Field(F_DUCK_DEPTH));
    SendSimpleAttack(UWORDToTime(UWORD(Field(F_ATTACK))));
    mDriver.UseExponentialRelease(UWORDToTime(UWORD(Field(F_RELEASE))), 1.0, 0.0);
    mDriver.ChangeThreshold(Field(F_THRESHOLD));
    // A value of 0 is 1/ratio - 1 for a ratio of 1:1, so the ratio stage adds no reduction of its
    // own.
    mDriver.ChangeRatioAndGRLimit(0.0, CompressorMaths::LOG_MINUS_90_DB);
    // Make-up is fixed at 0 dB; the F_MAKEUP field is deliberately left out of this set.
    mDriver.ChangeMakeupGain(0, 0);
    mDriver.ChangeInGain(0);
    SendKnee(false);
}

// Rewrites just the words that depend on one changed field, and reads the value back from that
// field, so the field must be stored before this is called. Where several fields feed the same
// words, their cases share one routine.
void cCompressor::ApplyParameter(UWORD parameter)
{
    const ULONG model = GetCompressType();
    switch (parameter)
    {
    case P_THRESHOLD:
        mDriver.ChangeThreshold(Field(F_THRESHOLD));
        break;
    case P_KNEE:
        SendKnee(Field(F_SOFT_KNEE) != 0);
        break;
    case P_RATIO:
        SendRatio();
        break;
    case P_ATTACK:
        SendSimpleAttack(UWORDToTime(UWORD(Field(F_ATTACK))));
        break;
    case P_RELEASE:
        // Only manual peak gets the linear form; every other model that reaches this case gets the
        // exponential one.
        if (model == COMP_TYPE_MANUAL_PEAK)
            mDriver.UseLinearRelease(UWORDToTime(UWORD(Field(F_RELEASE))));
        else
            mDriver.UseExponentialRelease(UWORDToTime(UWORD(Field(F_RELEASE))), 1.0, 0.0);
        break;
    case P_MAKEUP:
        mDriver.ChangeMakeupGain(Field(F_MAKEUP), 0);
        break;
    // Each of these four can change which pair of gains applies, so the pair is always worked out
    // afresh, even if only the wet or dry gain moved.
    case P_ENABLE:
    case P_WET:
    case P_DRY:
    case P_PARALLEL:
        SetWetDry();
        break;
    case P_ATTACK_STATE:
        Send_Opto_AttackState_ToDriver();
        break;
    case P_RECOVERY_STATE:
    case P_BURN_STATE:
    case P_TRANSIENT_STATE:
        Send_Opto_ReleaseTransient_ToDriver();
        break;
    case P_DEPTH:
        mDriver.ChangeDuckDepth(Field(F_DUCK_DEPTH));
        break;
    case P_HOLD:
        mDriver.ChangeDuckHold(UWORDToTime(UWORD(Field(F_DUCK_HOLD))));
        break;
    case P_AMP76_RATIO:
        Update_Amp76_Ratio();
        break;
    case P_AMP76_ATTACK:
        Send_Amp76_Attack_ToDriver();
        break;
    case P_AMP76_RELEASE:
        Send_Amp76_Release_ToDriver();
        break;
    // Two models share this parameter: the Amp76 refreshes its ratio, and any other model goes
    // through the level amp routine.
    case P_AB:
        if (model == COMP_TYPE_AMP76)
            Update_Amp76_Ratio();
        else
            Send_LevelAmp_ThresholdRatioAttackReleaseAndTransient_ToDriver();
        break;
    case P_IN_GAIN:
        // Half the field's value is sent: 2560, or 10 dB, becomes 1280, or 5 dB. The division is
        // on whole 1/256 dB, so an odd value loses its half unit.
        mDriver.ChangeInGain(Field(F_IN_GAIN) / 2);
        break;
    case P_OUT_GAIN:
        // Goes to the same make-up entries as P_MAKEUP, so whichever of the two was applied last
        // decides the gain.
        mDriver.ChangeMakeupGain(Field(F_OUT_GAIN), 0);
        break;
    // The threshold is sent again together with the detector words, since a detector change
    // affects both.
    case P_BRUVIK_DETECTOR:
        Send_Bruvik_RMSPeak_ToDriver();
        Send_Bruvik_Threshold_ToDriver();
        break;
    case P_BRUVIK_IN_GAIN:
        Send_Bruvik_Threshold_ToDriver();
        Send_Bruvik_InGain_ToDriver();
        break;
    // The detector words are sent again after a new release time, not only when the detector
    // switch changes.
    case P_BRUVIK_RELEASE:
        mDriver.UseLinearRelease(UWORDToTime(UWORD(Field(F_BRUVIK_RELEASE))));
        Send_Bruvik_RMSPeak_ToDriver();
        break;
    case P_LEVEL_AMP_R37:
        Send_LevelAmp_R37_ToSideChain();
        break;
    case P_LEVEL_AMP_LIMIT:
    case P_LEVEL_AMP_PEAK:
        Send_LevelAmp_ThresholdRatioAttackReleaseAndTransient_ToDriver();
        break;
    case P_LEVEL_AMP_GAIN:
        Send_LevelAmp_MakeupGain_ToDriver();
        break;
    // Any one of the four steps reruns the whole function, because the ratio step also moves the
    // release and attack rows.
    case P_BUS_THRESHOLD:
    case P_BUS_ATTACK:
    case P_BUS_RELEASE:
    case P_BUS_RATIO:
        Update_Bus_MasterFunction();
        break;
    // Parameters with no case, P_TYPE among them, write nothing here.
    default:
        break;
    }
}
