/*
 * Keeps a copy of a meter's two ballistic steps on the display side and carries changes to the net
 * object. A setter compares with the copy first, stores through the virtual hooks, then hands the
 * steps over under the dispatch lock.
 */
#include "JTNet/Core/MeterDisplayDriverBase.h"

#include "JTNet/Core/MeterNet.h"
#include "JTNet/Core/Syscall.h"

cMeterDisplayDriverBase::cMeterDisplayDriverBase(const char *name, SWORD attackStep, SWORD decayStep, bool peakHold,
                                                 UBYTE holdTime)
    : mAttackStep(attackStep), mDecayStep(decayStep)
{
    if (name)
        mAudioObject = new cMeterNet(name, this, attackStep, decayStep, peakHold, holdTime);
}

cMeterDisplayDriverBase::~cMeterDisplayDriverBase()
{
    DestroyAudioObject();
}

cMeterNet *cMeterDisplayDriverBase::GetMeterNet() const
{
    // The unchecked cast holds because the constructor here stores a cMeterNet; without a name the
    // result stays null.
    return static_cast<cMeterNet *>(mAudioObject);
}

void cMeterDisplayDriverBase::SetAttackStep(SWORD step)
{
    SetAttackAndDecayStep(step, mDecayStep);
}

void cMeterDisplayDriverBase::SetDecayStep(SWORD step)
{
    SetAttackAndDecayStep(mAttackStep, step);
}

void cMeterDisplayDriverBase::SetAttackAndDecayStep(SWORD attack, SWORD decay)
{
    if (attack == mAttackStep && decay == mDecayStep)
        return;
    AttackStepSet(attack);
    DecayStepSet(decay);
    cMeterNet *meter = GetMeterNet();
    if (meter == nullptr)
        return;
    // One lock spans all three calls, so no level is metered with the new attack and the old
    // decay.
    cSyscallPollLocker lock;
    meter->SetAttackStep(attack);
    meter->SetDecayStep(decay);
    meter->ResetBallistics();
}

void cMeterDisplayDriverBase::ResetMeterBallistics()
{
    cMeterNet *meter = GetMeterNet();
    if (meter == nullptr)
        return;
    cSyscallPollLocker lock;
    meter->ResetBallistics();
}
