#include "RirizOdu/Core/XFade.h"

#include <algorithm>

namespace XFade
{
// Steps are worked out in 32 bits: a 16-bit difference wraps for fades
// across more than half the gain range (off to +10 dB, say).
SWORD StepFor(int difference, UWORD frames)
{
    int step = (difference / int(frames)) * 4;
    if (step == 0)
        step = difference > 0 ? 1 : -1;
    return SWORD(std::max(-32768, std::min(32767, step)));
}

// The shared start of both step computations; true when a step is still to
// be worked out.
template <typename T> bool NeedsStep(T &value, T target, SWORD &delta, UWORD frames)
{
    if (frames == 0)
        value = target;
    if (frames == 0 || value == target)
    {
        delta = 0;
        return false;
    }
    return true;
}
} // namespace XFade

void sGainXFade::SetGain(GAIN gain, UWORD frames)
{
    mTarget = gain;
    if (frames == 0)
    {
        mGain = gain;
        return;
    }
    CalculateFrameDelta(frames);
}

void sGainXFade::CalculateFrameDelta(UWORD frames)
{
    if (!XFade::NeedsStep(mGain, mTarget, mDelta, frames))
        return;
    if (mGain == GAIN_OFF)
        mGain = RAMP_FLOOR;
    const int target = mTarget == GAIN_OFF ? RAMP_FLOOR : mTarget;
    const int difference = target - int(mGain);
    if (difference == 0)
    {
        // Standing on the floor: a fade to off takes one step below it, a
        // fade to the floor itself is done.
        mDelta = mTarget == GAIN_OFF ? -1 : 0;
        return;
    }
    mDelta = XFade::StepFor(difference, frames);
}

void sGainXFade::RampGain()
{
    int next = int(mGain) + mDelta;
    if (mTarget > mGain)
    {
        mGain = GAIN(std::min(next, int(mTarget)));
        return;
    }
    if (mTarget == GAIN_OFF && next < RAMP_FLOOR)
        next = GAIN_OFF;
    mGain = GAIN(std::max(next, int(mTarget)));
}

void sPanXFade::CalculateFrameDelta(UWORD frames)
{
    if (!XFade::NeedsStep(mPan, mTarget, mDelta, frames))
        return;
    mDelta = XFade::StepFor(int(mTarget) - int(mPan), frames);
}

void sPanXFade::RampPan()
{
    const int next = int(mPan) + mDelta;
    if (mTarget > mPan)
        mPan = UWORD(std::min(next, int(mTarget)));
    else
        mPan = UWORD(std::max(next, int(mTarget)));
}

GAIN GetMCAClampedGain(GAIN gain, GAIN offset)
{
    if (gain == sGainXFade::GAIN_OFF)
        return gain;
    return GAIN(std::max(-32766, std::min(32767, int(gain) + int(offset))));
}
