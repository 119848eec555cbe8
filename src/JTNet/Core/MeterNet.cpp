/*
 * Turns meter messages into levels for the display driver. A value without ballistics passes
 * straight through; a logged level first moves the shown level one step towards it and updates the
 * held peak. Both paths write the same pair of stored levels, so each continues from what the
 * other last showed. Handled messages then go on to listeners, after the change has taken effect
 * here.
 */
#include "JTNet/Core/MeterNet.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/MeterDisplayDriverBase.h"
#include "JTNet/Core/Syscall.h"

#include <algorithm>

cMeterNet::cMeterNet(const char *name, cMeterDisplayDriverBase *driver, SWORD attackStep, SWORD decayStep,
                     bool peakHold, UBYTE holdTime)
    : cNetObject(name, NUMBER_OF_PARAMETERS, false, false), mDriver(driver), mAttackStep(attackStep),
      mDecayStep(decayStep), mPeakHold(peakHold), mHoldTime(holdTime)
{
}

void cMeterNet::EntrypointMessage(cJTNetMessage &message)
{
    // The metering path, tested first and kept apart from the others so
    // that it saves no registers and ends in the driver's call: a whole
    // value without ballistics that nobody listens to. A short one (traced)
    // and one with listeners go the other way.
    if (message.mMethod != M_METER_VALUE_NO_BALLISTICS || message.GetLength() < 4 ||
        HasListeners(M_METER_VALUE_NO_BALLISTICS))
    {
        OtherMessage(message);
        return;
    }
    ShowWithoutBallistics(message);
}

void cMeterNet::ShowWithoutBallistics(const cJTNetMessage &message)
{
    // The two words are read in place, as one; the length has been checked.
    const UBYTE *payload = message.GetDataBuffer();
    const ULONG words = (ULONG(payload[0]) << 24) | (ULONG(payload[1]) << 16) | (ULONG(payload[2]) << 8) | payload[3];
    // Narrowing to UWORD first keeps 16 bits, and the signed cast brings negative levels back:
    // 0xFF000080 gives display -256 and peak 128.
    const SWORD display = SWORD(UWORD(words >> 16));
    const SWORD peak = SWORD(UWORD(words));
    mDisplayLevel = display;
    mPeakLevel = peak;
    mDriver->NewMeterValueLog(display, peak);
}

// Out of line, so that the metering path above saves no registers.
__attribute__((noinline)) void cMeterNet::OtherMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case M_METER_VALUE_NO_BALLISTICS:
        if (message.GetLength() < 4)
        {
            // Called here for its handling of the short message; the return keeps listeners from
            // receiving a cut-off value.
            ControlMessageHasLength(*this, message, 4);
            return;
        }
        ShowWithoutBallistics(message);
        break;
    case M_METER_VALUE_LOG:
        if (!ControlMessageHasLength(*this, message, 3))
            return;
        MeterDisplayValueLog(message.GetDataBufferSWORD(0), message.GetDataBufferUBYTE(2) != 0);
        break;
    case M_METER_ATTACK_STEP:
        if (!ControlMessageHasLength(*this, message, 2))
            return;
        mAttackStep = UWORDToGain(message.GetDataBufferUWORD(0));
        mDriver->AttackStepSet(mAttackStep);
        break;
    case M_METER_DECAY_STEP:
        if (!ControlMessageHasLength(*this, message, 2))
            return;
        mDecayStep = UWORDToGain(message.GetDataBufferUWORD(0));
        mDriver->DecayStepSet(mDecayStep);
        break;
    case M_METER_HOLD_TIME:
        if (!ControlMessageHasLength(*this, message, 1))
            return;
        mHoldTime = message.GetDataBufferUBYTE(0);
        break;
    case M_METER_PEAK_HOLD:
        if (!ControlMessageHasLength(*this, message, 1))
            return;
        mPeakHold = UBYTEToBool(message.GetDataBufferUBYTE(0));
        break;
    case M_METER_DISPLAY_TOGGLE:
        if (!ControlMessageHasLength(*this, message, 1))
            return;
        mDriver->SetDisplayStateToggle(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        break;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Only cases that break arrive here. Messages of a wrong length and those left to the base
    // class have returned already.
    InformOtherObjects(message);
}

void cMeterNet::MeterDisplayValueLog(SWORD level, bool jump)
{
    // Either the sender's flag or a pending reset skips the ballistics. The hold countdown is left
    // as it was.
    if (jump || mJump)
    {
        mJump = false;
        mDisplayLevel = level;
        mPeakLevel = level;
        mDriver->NewMeterValueLog(level, level);
        return;
    }
    CalculateNewMeterValues(level);
    mDriver->NewMeterValueLog(mDisplayLevel, mPeakLevel);
}

void cMeterNet::CalculateNewMeterValues(SWORD level)
{
    if (mDisplayLevel < level)
    {
        // The sum is made in SLONG so that it cannot wrap at 16 bits, and min stops an overshoot:
        // from -1000 with step 300 towards -800, -700 becomes -800.
        if (mAttackStep == JUMP_ATTACK)
            mDisplayLevel = level;
        else
            mDisplayLevel = SWORD(std::min<SLONG>(SLONG(mDisplayLevel) + mAttackStep, level));
    }
    else
    {
        // The decay step is added, so a falling meter needs a negative one: from 0 with step -50
        // towards -200 the display shows -50.
        if (mDecayStep == JUMP_DECAY)
            mDisplayLevel = level;
        else
            mDisplayLevel = SWORD(std::max<SLONG>(SLONG(mDisplayLevel) + mDecayStep, level));
    }

    if (!mPeakHold)
    {
        mPeakLevel = mDisplayLevel;
        return;
    }
    // The peak is compared with the incoming level, not the slowed display, so a short burst shows
    // in full.
    if (mPeakLevel < level)
    {
        mPeakLevel = level;
        mHoldCountdown = mHoldTime;
    }
    else if (mHoldCountdown != 0 && --mHoldCountdown == 0)
    {
        mPeakLevel = level;
        mHoldCountdown = mHoldTime;
    }
}
