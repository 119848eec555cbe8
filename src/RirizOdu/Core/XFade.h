// Gain and position cross-fades: a value that moves to its target in steps
// instead of jumping. Owners set a target, then advance the ramp on every
// fourth action tick, so a step is four times the per-tick distance.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

struct sGainXFade
{
    static constexpr GAIN GAIN_OFF = -32767;
    // Stands for off while ramping, so a fade from or to off moves through
    // audible levels instead of across 128 dB of silence.
    static constexpr GAIN RAMP_FLOOR = -18432; // -72 dB

    // Frames 0: the gain jumps to the target at once. Otherwise the step
    // toward it is worked out and RampGain does the moving.
    void SetGain(GAIN gain, UWORD frames);
    // Step toward the stored target over `frames` frames; 0 frames jumps.
    void CalculateFrameDelta(UWORD frames);
    // One step; never passes the target, and a fade to off drops to off
    // once it falls below the ramp floor.
    void RampGain();
    bool IsRamping() const { return mGain != mTarget; }

    GAIN mGain = GAIN_OFF;
    GAIN mTarget = GAIN_OFF;
    SWORD mDelta = 0;
};

struct sPanXFade
{
    // Step toward the stored target (the owner writes mTarget first); 0
    // frames jumps.
    void CalculateFrameDelta(UWORD frames);
    void RampPan();
    bool IsRamping() const { return mPan != mTarget; }

    UWORD mPan = 0;
    UWORD mTarget = 0;
    SWORD mDelta = 0;
};

// A gain with a mix-control offset: off stays off, anything else is kept
// within -32766..32767 so an offset never turns a level into off.
GAIN GetMCAClampedGain(GAIN gain, GAIN offset);
