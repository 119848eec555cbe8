// The optical-cell model: fixed attack states and release words for each
// recovery state, transient and burn switch.
#include "RirizOdu/Core/Compressor.h"

#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/CompressorDriver.h"
#include "RirizOdu/Core/CompressorMaths.h"

namespace CompressorOptoDetail
{
struct sAttackState
{
    SLONG mDetectorA;
    SLONG mDetectorB;
    double mSeconds;
};
// Indexed directly by the attack state, so the range accepted by IsInRange must not exceed these
// three entries. State 0 is the one with two different detector words.
const sAttackState ATTACK_STATES[3] = {
    {0x10000000, 0x00088642, 0.003},
    {0x00140000, 0x00140000, 0.005},
    {0x00050000, 0x00050000, 0.010},
};
// 0.1 ms, shorter than any attack in the table.
constexpr double UNKNOWN_STATE_ATTACK = 0.0001;

struct sReleaseWords
{
    SLONG mTransient; // entry 11
    SLONG mRelease;   // entry 10
    SLONG mSecond;    // entry 23
};
// By recovery state, then transient on/off and burn on/off.
const sReleaseWords RELEASE_WORDS[3][2][2] = {
    {{{0x000347DE, 0x000015D8, 0}, {0x000347DE, 0x000015D8, SLONG(0xFFFA4FB2)}},
     {{0x00012F5D, 0x00001844, 0}, {0, 0x00016C06, 0}}},
    {{{0x00008886, 0x0000037C, 0}, {0x00008886, 0x0000037C, SLONG(0xFFFF8BCE)}},
     {{0x00004443, 0x000001DF, SLONG(0xFFFFC196)}, {0, 0x00001B4E, 0}}},
    {{{0x000027B7, 0x00000207, SLONG(0xFFFFF9C3)}, {0x00003402, 0x00000136, SLONG(0xFFFFC964)}},
     {{0x00005404, 0x00000308, 0}, {0, 0x00000AEC, 0}}},
};
} // namespace CompressorOptoDetail

using namespace CompressorOptoDetail;

// Hold, depth and input gain are given fixed values here, so settings written for another model do
// not linger. Attack and release come from the state tables below, not from F_ATTACK and
// F_RELEASE.
void cCompressor::SendAll_Opto_Settings_ToDriver()
{
    mDriver.ChangeCompUsesFeedback(false);
    mDriver.WriteEntry(cCompressorDriver::HOLD, CompressorMaths::ONE_SECOND_HOLD);
    mDriver.WriteEntry(cCompressorDriver::DEPTH, 0);
    mDriver.ChangeThreshold(Field(F_THRESHOLD));
    SendRatio();
    mDriver.ChangeMakeupGain(Field(F_MAKEUP), 0);
    mDriver.ChangeInGain(0);
    SendKnee(false);
    Send_Opto_AttackState_ToDriver();
    Send_Opto_ReleaseTransient_ToDriver();
}

void cCompressor::Send_Opto_AttackState_ToDriver()
{
    const SLONG state = Field(F_ATTACK_STATE);
    if (!IsInRange(F_ATTACK_STATE, state))
    {
        TRACE("%s: mAttackState out of range = %d", GetName(), int(state));
        // This path makes no ChangeRMSPk call of its own, as there is no table row to take the
        // detector words from.
        SendSimpleAttack(UNKNOWN_STATE_ATTACK);
        return;
    }
    const sAttackState &words = ATTACK_STATES[state];
    mDriver.ChangeRMSPk(words.mDetectorA, words.mDetectorB);
    SendSimpleAttack(words.mSeconds);
}

void cCompressor::Send_Opto_ReleaseTransient_ToDriver()
{
    const SLONG recovery = Field(F_RECOVERY_STATE);
    if (!IsInRange(F_RECOVERY_STATE, recovery))
    {
        TRACE("%s: mRecoveryState out of range = %d", GetName(), int(recovery));
        // No release word is sent for an unknown recovery state.
        return;
    }
    // A switch that is on selects index 0, the reverse of the usual order. Recovery 0 with
    // transient off and burn on reads [0][1][0], that is 0x00012F5D, 0x00001844 and 0. With both
    // off the transient word is 0 in each recovery state.
    const sReleaseWords &words = RELEASE_WORDS[recovery][Field(F_TRANSIENT_STATE) ? 0 : 1][Field(F_BURN_STATE) ? 0 : 1];
    mDriver.ChangeTransientRelease(words.mTransient);
    mDriver.SetReleaseCoeffs(0, words.mRelease, words.mSecond);
}
