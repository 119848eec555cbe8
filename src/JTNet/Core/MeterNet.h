// The net object of a meter: takes levels and shows them through its driver
// with attack and decay ballistics and an optional peak hold. No ticks: the
// ballistics advance one step per level message. Dispatch thread only.
#pragma once

#include "JTNet/Core/NetObject.h"

class cMeterDisplayDriverBase;

class cMeterNet : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 7;
    static constexpr UWORD M_METER_VALUE_LOG = PARAMETER_BASE + 0;       // s16 level, u8 jump
    static constexpr UWORD M_METER_VALUE_NO_BALLISTICS = PARAMETER_BASE + 1; // s16 display, s16 peak
    static constexpr UWORD M_METER_ATTACK_STEP = PARAMETER_BASE + 2;     // UWORD gain form
    static constexpr UWORD M_METER_DECAY_STEP = PARAMETER_BASE + 3;      // UWORD gain form
    static constexpr UWORD M_METER_HOLD_TIME = PARAMETER_BASE + 4;       // u8
    static constexpr UWORD M_METER_PEAK_HOLD = PARAMETER_BASE + 5;       // u8 boolean
    static constexpr UWORD M_METER_DISPLAY_TOGGLE = PARAMETER_BASE + 6;  // u8 boolean
    static constexpr SWORD JUMP_ATTACK = 0x7FFF;
    static constexpr SWORD JUMP_DECAY = -0x7FFF;
    static constexpr SWORD LEVEL_OFF = -32767;

    cMeterNet(const char *name, cMeterDisplayDriverBase *driver, SWORD attackStep, SWORD decayStep, bool peakHold,
              UBYTE holdTime);

    void EntrypointMessage(cJTNetMessage &message) final;

    void SetAttackStep(SWORD step) { mAttackStep = step; }
    void SetDecayStep(SWORD step) { mDecayStep = step; }
    // The next level is shown as it is, without the ballistics. Dispatch
    // lock held.
    void ResetBallistics() { mJump = true; }

    SWORD GetDisplayLevel() const { return mDisplayLevel; }
    SWORD GetPeakLevel() const { return mPeakLevel; }
    SWORD GetAttackStep() const { return mAttackStep; }
    SWORD GetDecayStep() const { return mDecayStep; }
    bool GetPeakHold() const { return mPeakHold; }
    UBYTE GetHoldTime() const { return mHoldTime; }

private:
    // Every message but a whole value without ballistics.
    void OtherMessage(cJTNetMessage &message);
    // Takes and shows a value without ballistics of a checked length.
    void ShowWithoutBallistics(const cJTNetMessage &message);
    void MeterDisplayValueLog(SWORD level, bool jump);
    void CalculateNewMeterValues(SWORD level);

    cMeterDisplayDriverBase *mDriver;
    SWORD mDisplayLevel = LEVEL_OFF;
    SWORD mPeakLevel = LEVEL_OFF;
    SWORD mAttackStep;
    SWORD mDecayStep;
    bool mPeakHold;
    UBYTE mHoldTime;
    UBYTE mHoldCountdown = 0;
    bool mJump = true; // the first level is taken as it is
};
