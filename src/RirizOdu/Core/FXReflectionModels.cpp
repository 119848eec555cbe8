// The early reflections of the generic reverbs: the Plate (Classic), Hall,
// EMT and Room models lay out the input diffusers, 28 taps in three groups
// and the output diffusers at once, with the FX return muted while idle.
#include "RirizOdu/Core/FXManagerDriver.h"

#include "RirizOdu/Core/FXManagerNetObject.h"
#include "RirizOdu/Core/FXWordConversions.h"

#include <algorithm>

namespace FXReflectionModelsDetail
{
constexpr int TAPS = 28; // C+7 .. C+34
constexpr SLONG SPARE = -1;
constexpr ULONG SPARE_DELAY = 1365;
// The reflection delay line holds 8190 samples.
constexpr SLONG DELAY_LIMIT = 8190;
constexpr SLONG LAST_DELAY = DELAY_LIMIT - 1;
constexpr ULONG GROUP_HEADS[] = {0, 12, 22}; // C+7, C+19, C+29

// trunc(K * factor) in single precision.
SLONG Scaled(SLONG k, float factor) { return SLONG(float(k) * factor); }
} // namespace FXReflectionModelsDetail

struct cFXManagerDriver::sReflectionLayout
{
    SLONG mInput[4] = {};
    // A delay of SPARE marks a spare tap (written 1365 with gain 0).
    SLONG mDelays[FXReflectionModelsDetail::TAPS] = {};
    SLONG mGains[FXReflectionModelsDetail::TAPS] = {};
    // Taps written as they stand, without the delay limit.
    bool mUnlimited[FXReflectionModelsDetail::TAPS] = {};
    SLONG mOutputTotal = 0;
    SLONG mOutput[4] = {};

    // The diffusers of Hall and Room, which stop growing at size 6.
    void SetHallDiffusers(SLONG n)
    {
        const SLONG j = std::min<SLONG>(n, 6);
        const SLONG input[4] = {8 * j, 30 * j, 23 * j, 45 * j};
        const SLONG output[4] = {416, 308, 114 * j, 137 * j};
        std::copy(input, input + 4, mInput);
        std::copy(output, output + 4, mOutput);
        mOutputTotal = 114 * j + 137 * j + 723;
    }
};

bool cFXManagerDriver::BeginReflectionModel(ULONG predelaySub, ULONG secondType, ULONG secondSub, SLONG secondLo,
                                            SLONG secondHi, SLONG &predelay, SLONG &second)
{
    if (ReflectionModelStartServices())
        return true;
    predelay = BoundedStep(1, predelaySub, 0, 170) * FXWordConversions::SAMPLES_PER_MS;
    second = BoundedStep(secondType, secondSub, secondLo, secondHi);
    ClearChanged(1, predelaySub);
    ClearChanged(secondType, secondSub);
    return false;
}

void cFXManagerDriver::SizeLimitedLoad(ULONG delayAddr, ULONG gainAddr, SLONG delay, SLONG gain)
{
    const bool fits = delay < FXReflectionModelsDetail::DELAY_LIMIT;
    WriteY(delayAddr, fits ? ULONG(delay) : 0);
    WriteY(gainAddr, fits ? ULONG(gain) : 0);
}

void cFXManagerDriver::WriteReflectionLayout(const sReflectionLayout &layout)
{
    using namespace FXReflectionModelsDetail;
    for (ULONG slot = 9; slot <= 12; ++slot)
        WriteX(mXParamTableBase + slot, 0);
    WriteY(mYCoeffBase, ULONG(layout.mInput[0] + layout.mInput[1] + layout.mInput[2] + layout.mInput[3] - 1));
    for (ULONG k = 0; k < 4; ++k)
        WriteY(mYCoeffBase + 1 + k, ULONG(layout.mInput[k]));
    for (ULONG i = 0; i < ULONG(TAPS); ++i)
    {
        const ULONG k = 7 + i;
        const ULONG gainAddr = mRampedCoeffBase + (k <= 18 ? k - 4 : k <= 28 ? k - 2 : k);
        if (layout.mDelays[i] == SPARE)
        {
            WriteY(mYCoeffBase + k, SPARE_DELAY);
            WriteY(gainAddr, 0);
        }
        else if (layout.mUnlimited[i])
        {
            WriteY(mYCoeffBase + k, ULONG(layout.mDelays[i]));
            WriteY(gainAddr, ULONG(layout.mGains[i]));
        }
        else
            SizeLimitedLoad(mYCoeffBase + k, gainAddr, layout.mDelays[i], layout.mGains[i]);
    }
    // A silenced group head still marks where its group would begin.
    for (ULONG head : GROUP_HEADS)
        if (layout.mDelays[head] > LAST_DELAY)
            WriteY(mYCoeffBase + 7 + head, ULONG(LAST_DELAY));
    WriteY(mRampedCoeffBase + 37, 0);
    WriteY(mYCoeffBase + 35, ULONG(layout.mOutputTotal));
    for (ULONG k = 0; k < 4; ++k)
        WriteY(mYCoeffBase + 36 + k, ULONG(layout.mOutput[k]));
    if (mNetObject)
        mNetObject->ConditionalUnmuteAndIdle();
    SetEngineRunning(true);
}

bool cFXManagerDriver::ReflectionModelPlate()
{
    using namespace FXReflectionModelsDetail;
    SLONG p = 0, n = 1;
    if (BeginReflectionModel(9, 7, 10, 1, 10, p, n))
        return true;
    const float s = float(1.0 + (n - 1) * 0.3334);
    auto t = [s](SLONG k) { return Scaled(k, s); };
    sReflectionLayout layout;
    const SLONG input[4] = {t(8), t(30), t(23), t(45)};
    const SLONG output[4] = {t(416), t(308), t(105), t(132)};
    std::copy(input, input + 4, layout.mInput);
    std::copy(output, output + 4, layout.mOutput);
    layout.mOutputTotal = output[0] + output[1] + output[2] + output[3] - 1;
    const SLONG b2 = p + t(624);
    const SLONG b3 = p + t(1538);
    const SLONG delays[TAPS] = {p + t(1),    p + t(121),  p + t(321),  SPARE,       SPARE,      SPARE,
                                p + t(33),   p + t(160),  p + t(361),  SPARE,       SPARE,      SPARE,
                                b2,          b2 + t(313), b2 + t(672), SPARE,       SPARE,      b2 + t(64),
                                b2 + t(406), b2 + t(628), SPARE,       SPARE,       b3,         b3 + t(359),
                                b3 + t(548), b3 + t(32),  b3 + t(313), b3 + t(659)};
    const SLONG gains[TAPS] = {0x220000,  0x170000, -0x170000, 0, 0,         0, 0x190000, -0x210000, 0x230000, 0,
                               0,         0,        0x190000,  0x220000,  -0x160000, 0, 0,        -0x180000,
                               0x210000,  0x140000, 0,         0,         0x210000,  -1376256,  0x160000,
                               0x230000,  0x130000, -0x140000};
    std::copy(delays, delays + TAPS, layout.mDelays);
    std::copy(gains, gains + TAPS, layout.mGains);
    WriteReflectionLayout(layout);
    return false;
}

bool cFXManagerDriver::ReflectionModelHall()
{
    using namespace FXReflectionModelsDetail;
    SLONG p = 0, n = 1;
    if (BeginReflectionModel(11, 7, 12, 1, 10, p, n))
        return true;
    sReflectionLayout layout;
    layout.SetHallDiffusers(n);
    const SLONG first[12] = {1, 192, 464, 1289, 1936, 2569, 96, 289, 505, 1383, 2192, 2928};
    const SLONG firstGains[12] = {0xC0000,  0xF0000, -322437, 720371,  655097, -0x30000,
                                  0xF0000,  0xC0000, 0x60000, 655097,  720371, 0x30000};
    for (int i = 0; i < 12; ++i)
    {
        layout.mDelays[i] = p + first[i];
        layout.mGains[i] = firstGains[i];
    }
    const SLONG b = p + 2800 + 230 * n;
    const float r = float(0.02 * n + 0.98);
    const float a = float(0.1 * n + 0.9);
    layout.mDelays[12] = b - (800 + 80 * n);
    layout.mGains[12] = SLONG(float(0x80000) * a);
    const SLONG second[15] = {169, 385, 626, 841, 32, 329, 528, 752, 921, 1065, 1209, 1440, 1040, 1264, 1392};
    const SLONG secondGains[15] = {0x1A0000, 0x1C0000, 0x1B0000, 0x1A0000, -0x80000, 0x1B0000, 0x1A0000, 0x1C0000,
                                   0x1B0000, 0x1B0000, 0x180000, 0xA0000,  0x1A0000, -0x70000, 0x90000};
    for (int i = 0; i < 15; ++i)
    {
        layout.mDelays[13 + i] = b + Scaled(second[i], r);
        // The two negative gains are scaled in double precision.
        layout.mGains[13 + i] = secondGains[i] < 0 ? SLONG(double(secondGains[i]) * double(a))
                                                   : SLONG(float(secondGains[i]) * a);
    }
    WriteReflectionLayout(layout);
    return false;
}

bool cFXManagerDriver::ReflectionModelRoom()
{
    using namespace FXReflectionModelsDetail;
    SLONG p = 0, n = 1;
    if (BeginReflectionModel(14, 7, 15, 1, 10, p, n))
        return true;
    sReflectionLayout layout;
    layout.SetHallDiffusers(n);
    const float m = float(0.045 * n + 0.7);
    const SLONG w0 = SLONG(float(1 - 0.03 * n) * 4194304.0f);
    const SLONG first[12] = {2, 144, 480, 624, 864, 1104, 16, 240, 480, 768, 912, 1136};
    const double firstFactors[12] = {1, 0.9, -0.8, 0.65, 0.7, -0.5, -1, -0.9, 0.8, -0.65, -0.7, 0.5};
    for (int i = 0; i < 12; ++i)
    {
        layout.mDelays[i] = p + Scaled(first[i], m);
        layout.mGains[i] = SLONG(firstFactors[i] * w0);
    }
    const float y = float(0.14 * n + 0.86);
    const SLONG a = p + SLONG(800.0f * y);
    const SLONG g = SLONG(393216.0f * y);
    layout.mDelays[12] = a - (700 + 70 * n);
    layout.mGains[12] = g;
    const SLONG second[15] = {169, 385, 626, 841, 32, 329, 528, 752, 921, 1065, 1209, 1440, 1040, 1264, 1392};
    const double secondFactors[15] = {3.5, 3.2, 3.2, 3.0, -1, 3.5, 3.3, -3.1, 3.0, 2.7, 2.5, 1.8, 2.6, -1.9, 1.3};
    for (int i = 0; i < 15; ++i)
    {
        layout.mDelays[13 + i] = a + second[i];
        layout.mGains[13 + i] = SLONG(secondFactors[i] * g);
    }
    WriteReflectionLayout(layout);
    return false;
}

bool cFXManagerDriver::ReflectionModelEMT()
{
    using namespace FXReflectionModelsDetail;
    SLONG p = 0, decayDelayMs = 0;
    if (BeginReflectionModel(13, 20, 0, 0, 40, p, decayDelayMs))
        return true;
    const SLONG e = decayDelayMs * FXWordConversions::SAMPLES_PER_MS;
    sReflectionLayout layout;
    std::fill(layout.mInput, layout.mInput + 4, 1);
    std::fill(layout.mOutput, layout.mOutput + 4, 1);
    layout.mOutputTotal = 3;
    const SLONG first[12] = {480, 1344, 1872, 2048, 3008, 3337, 16, 782, 1152, 1296, 3088, 3728};
    const SLONG firstGains[12] = {0x200000, -0x180000, 0x100000,  2097,    2097, 2097,
                                  -2516582, 1258291,   -0x100000, 0x80000, 2097, 2097};
    for (int i = 0; i < 12; ++i)
    {
        layout.mDelays[i] = p + first[i];
        layout.mGains[i] = firstGains[i];
    }
    layout.mDelays[12] = p + 960 + e;
    layout.mGains[12] = 0;
    for (int i = 13; i < TAPS; ++i)
    {
        layout.mDelays[i] = 16;
        layout.mUnlimited[i] = true;
    }
    WriteReflectionLayout(layout);
    return false;
}
