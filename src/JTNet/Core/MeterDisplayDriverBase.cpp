#include "JTNet/Core/MeterDisplayDriverBase.h"

#include "JTNet/Core/MeterNet.h"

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
    return static_cast<cMeterNet *>(mAudioObject);
}
