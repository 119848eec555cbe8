// The driver half of a meter (a meter widget or a surface meter). Create
// and delete it under the dispatch lock.
#pragma once

#include "JTNet/Core/AudioDriver.h"
#include "JTNet/Core/JTNetTypes.h"

class cMeterNet;

class cMeterDisplayDriverBase : public cAudioDriver
{
public:
    // With a name, creates the meter's net object with the same steps.
    cMeterDisplayDriverBase(const char *name, SWORD attackStep, SWORD decayStep, bool peakHold, UBYTE holdTime);
    ~cMeterDisplayDriverBase() override;

    // Dispatch thread. Levels in 1/256 dB, -32767 = off.
    virtual void NewMeterValueLog(SWORD displayLevel, SWORD peakLevel) = 0;
    virtual void SetDisplayStateToggle(bool) {}
    virtual void AttackStepSet(SWORD step) { mAttackStep = step; }
    virtual void DecayStepSet(SWORD step) { mDecayStep = step; }

    SWORD GetAttackStep() const { return mAttackStep; }
    SWORD GetDecayStep() const { return mDecayStep; }
    cMeterNet *GetMeterNet() const;

protected:
    SWORD mAttackStep;
    SWORD mDecayStep;
};
