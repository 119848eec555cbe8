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

    // GUI thread: a changed step goes to the meter net object with its
    // reset flag (the next value is shown directly), under the dispatch
    // lock; an unchanged one does nothing. Without a net object only the
    // steps are stored.
    void SetAttackStep(SWORD step);
    void SetDecayStep(SWORD step);
    void SetAttackAndDecayStep(SWORD attack, SWORD decay);
    void ResetMeterBallistics();

    SWORD GetAttackStep() const { return mAttackStep; }
    SWORD GetDecayStep() const { return mDecayStep; }
    cMeterNet *GetMeterNet() const;

protected:
    SWORD mAttackStep;
    SWORD mDecayStep;
};
