/*
 * Checks the gain and pan ramps step by step with exact numbers. A ramp holds its current value,
 * its target and a signed step, in that order of fields. SetGain or CalculateFrameDelta works out
 * the step from the distance and a frame count, and RampGain or RampPan then moves the value until
 * IsRamping turns false. The step is the whole-number distance per frame times four, so one ramp
 * call covers four frames.
 */
#include "RirizOdu/Core/XFade.h"

#include <gtest/gtest.h>

namespace
{
constexpr GAIN XFADE_OFF = -32767;

// Ramps until settled; returns the number of steps (bounded).
int RampToTarget(sGainXFade &fade)
{
    // A step too small to move the gain fails here instead of looping on; the bound ends the loop
    // either way.
    int steps = 0;
    while (fade.IsRamping() && steps < 100000)
    {
        const GAIN before = fade.mGain;
        fade.RampGain();
        EXPECT_NE(fade.mGain, before) << "stuck at " << before;
        ++steps;
    }
    return steps;
}
} // namespace

TEST(XFade, ZeroFramesJumps)
{
    sGainXFade fade{-6000, -6000, 7};
    fade.SetGain(0, 0);
    EXPECT_EQ(fade.mGain, 0);
    EXPECT_EQ(fade.mTarget, 0);
}

TEST(XFade, FromOffStartsAtTheRampFloor)
{
    sGainXFade fade{XFADE_OFF, XFADE_OFF, 0};
    fade.SetGain(0, 100);
    // The floor gives the step: 18432 / 100 is 184, times 4 is 736. After 25 steps 32 are left,
    // which the 26th cuts short.
    EXPECT_EQ(fade.mGain, -18432);
    EXPECT_EQ(fade.mDelta, 736);
    EXPECT_EQ(RampToTarget(fade), 26);
    EXPECT_EQ(fade.mGain, 0);
}

TEST(XFade, ToOffDropsBelowTheFloor)
{
    sGainXFade fade{0, 0, 0};
    fade.SetGain(XFADE_OFF, 50);
    EXPECT_EQ(fade.mDelta, -1472);
    fade.RampGain();
    EXPECT_EQ(fade.mGain, -1472);
    RampToTarget(fade);
    EXPECT_EQ(fade.mGain, XFADE_OFF);
}

TEST(XFade, SmallDifferenceStepsByOne)
{
    sGainXFade fade{0, 0, 0};
    // 3 / 100 is 0, which would never arrive, so the step becomes 1 with the sign of the distance.
    fade.SetGain(3, 100);
    EXPECT_EQ(fade.mDelta, 1);
    fade.SetGain(-3, 100);
    EXPECT_EQ(fade.mDelta, -1);
}

TEST(XFade, LargeFadesNeitherWrapNorOvershoot)
{
    // A 16-bit difference would wrap: 10000 over one frame is 40000 a step.
    sGainXFade up{0, 0, 0};
    up.SetGain(10000, 1);
    EXPECT_GT(up.mDelta, 0);
    up.RampGain();
    EXPECT_EQ(up.mGain, 10000);

    // The distance of 35326 is itself more than 16 bits hold.
    sGainXFade wide{-32766, -32766, 0};
    wide.SetGain(2560, 10);
    EXPECT_GT(wide.mDelta, 0);
    RampToTarget(wide);
    EXPECT_EQ(wide.mGain, 2560);

    sGainXFade down{2560, 2560, 0};
    down.SetGain(-32766, 3);
    EXPECT_LT(down.mDelta, 0);
    RampToTarget(down);
    EXPECT_EQ(down.mGain, -32766);
}

TEST(XFade, CalculateFrameDeltaWithNoFramesJumps)
{
    sGainXFade gain{-1000, 500, 0};
    gain.CalculateFrameDelta(0);
    EXPECT_EQ(gain.mGain, 500);
    sPanXFade pan{0x1000, 0x4A00, 0};
    pan.CalculateFrameDelta(0);
    EXPECT_EQ(pan.mPan, 0x4A00);
}

TEST(XFade, PanRampsBothWaysWithoutPassingTheTarget)
{
    sPanXFade pan{0, 0x4A00, 0};
    pan.CalculateFrameDelta(7);
    EXPECT_EQ(pan.mDelta, (0x4A00 / 7) * 4);
    int steps = 0;
    while (pan.IsRamping() && steps++ < 100)
        pan.RampPan();
    EXPECT_EQ(pan.mPan, 0x4A00);
    pan.mTarget = 0x2500;
    pan.CalculateFrameDelta(1000);
    // 9472 / 1000 is 9, so the step is -36 and 264 steps cover the 9472.
    EXPECT_EQ(pan.mDelta, -((0x2500 / 1000) * 4));
    steps = 0;
    while (pan.IsRamping() && steps++ < 1000)
        pan.RampPan();
    EXPECT_EQ(pan.mPan, 0x2500);
    pan.CalculateFrameDelta(5);
    EXPECT_EQ(pan.mDelta, 0);
}

TEST(XFade, MCAClamp)
{
    EXPECT_EQ(GetMCAClampedGain(XFADE_OFF, 500), XFADE_OFF);
    // The sum of -33000 stops one above the off value, so a very low gain does not turn into off.
    EXPECT_EQ(GetMCAClampedGain(-32000, -1000), -32766);
    EXPECT_EQ(GetMCAClampedGain(32000, 1000), 32767);
    EXPECT_EQ(GetMCAClampedGain(-1000, 250), -750);
}
