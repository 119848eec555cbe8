// The value texts and segment scales of a strip LCD. Every text fits its
// 7-character buffer whatever word a peer sends: out-of-range values are
// clamped and the formatting is bounded.
#include "Surface/Core/SurfaceChannels/ChannelStripControl.h"

#include "AES-Standards/ValueConversions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ChannelStripValueTextsDetail
{
constexpr UWORD LEVEL_SCALE_LOWER = 0x5800;
// 0x8A00 - 0x5800 + 1, counting both ends of the scale.
constexpr float LEVEL_SCALE_SPAN = 12801.0F;
constexpr UBYTE MAX_SEGMENTS = 31;
constexpr UWORD PAN_CENTRE = 37;
constexpr UWORD PAN_MAX = 74;

// Flipping the top bit turns the offset word into a signed one of 256 steps to a dB: 0x8000 is 0
// dB, 0x5800 is -40 dB.
double GainInDecibels(UWORD gain) { return double(SWORD(UWORD(gain ^ 0x8000))) / 256.0; }

UBYTE ClampSegments(float segments)
{
    // Written as a negation so that NaN also ends up as 0.
    if (!(segments > 0.0F))
        return 0;
    return UBYTE(std::min<float>(segments, MAX_SEGMENTS));
}
} // namespace ChannelStripValueTextsDetail

void cChannelStripControl::GainToString(UWORD gain, char *text, size_t size)
{
    if (size == 0)
        return;
    if (gain == 0)
    {
        std::snprintf(text, size, "-Inf ");
        return;
    }
    // Tenths are cut towards zero first, since %5.1f alone would round: 0x8018 is 0.09 dB and
    // reads 0.0, not 0.1.
    const double tenths = std::trunc(ChannelStripValueTextsDetail::GainInDecibels(gain) * 10.0);
    std::snprintf(text, size, "%5.1f", tenths / 10.0);
}

void cChannelStripControl::GainValueToString(UWORD gain, char *text, size_t size)
{
    if (size == 0)
        return;
    if (gain == 0)
    {
        std::snprintf(text, size, "-Inf ");
        return;
    }
    float value = float(std::trunc(float(ChannelStripValueTextsDetail::GainInDecibels(gain)) * 10.0F)) / 10.0F;
    const double widened = double(value);
    // Of the tenths, only -0.1 and zero of either sign become 0.0. As a float, 0.1 widens to
    // slightly more than 0.1 and -0.2 to slightly less than -0.2, so both stay. 0x7FE0, -0.125 dB,
    // reads 0.0.
    if (widened > -0.2 && widened <= 0.1)
        value = 0.0F;
    std::snprintf(text, size, "%5.1f", double(value));
}

void cChannelStripControl::PanToString(UWORD pan, char *text, size_t size, bool frontRear)
{
    using namespace ChannelStripValueTextsDetail;
    // After the clamp the distance from the centre is at most 37: 0 reads "L   37" and 74 or more
    // "R   37".
    pan = std::min(pan, PAN_MAX);
    if (pan > PAN_CENTRE)
        std::snprintf(text, size, "R   %2u", unsigned(pan - PAN_CENTRE));
    else if (pan == PAN_CENTRE)
        std::snprintf(text, size, "     0");
    else
        std::snprintf(text, size, frontRear ? "F   %2u" : "L   %2u", unsigned(PAN_CENTRE - pan));
}

void cChannelStripControl::FrequencyToString(UWORD frequencyWord, char *text, size_t size)
{
    const double f = UWORDToFreq(frequencyWord);
    // The branch is chosen before rounding: 1234 Hz reads "1.23k", but 999.7 Hz reads "1000".
    if (f >= 1000.0)
        std::snprintf(text, size, "%.2fk", std::floor(f / 1000.0 * 100.0 + 0.5) / 100.0);
    else if (f >= 100.0)
        std::snprintf(text, size, "%d", int(std::floor(f + 0.5)));
    else
        std::snprintf(text, size, "%.1f", std::floor(f * 10.0 + 0.5) / 10.0);
}

void cChannelStripControl::PercentToString(unsigned percent, char *text, size_t size)
{
    std::snprintf(text, size, "%2u %%", std::min(percent, 100u));
}

void cChannelStripControl::MIDIToString(UWORD value, char *text, size_t size)
{
    // Capped at 255 and halved, the result stays within 0..127.
    std::snprintf(text, size, "%5d", int(std::min<UWORD>(value, 255) / 2));
}

UBYTE cChannelStripControl::CCValueToSegmentCount(UWORD lower, UWORD upper, UWORD value, bool ignoreLowBits)
{
    const UWORD v = ignoreLowBits ? UWORD(value & 0xFFF0) : value;
    if (upper < lower || v < lower)
        return 0;
    // The + 1 counts both ends. For 0x5200..0x9200, 0x7200 gives 8192 / 16385 * 31 = 15.499, so
    // 15.
    const float span = float(upper) - float(lower) + 1.0F;
    return ChannelStripValueTextsDetail::ClampSegments(float(v - lower) / span * 31.0F);
}

UBYTE cChannelStripControl::LevelToSegmentCount(UWORD level)
{
    using namespace ChannelStripValueTextsDetail;
    const UWORD v = UWORD(level & 0xFFF0);
    if (v < LEVEL_SCALE_LOWER)
        return 0;
    // 0x8000 gives 10240 / 12801 * 31 = 24.8, so 24; levels far above the scale stop at 31.
    return ClampSegments(float(v - LEVEL_SCALE_LOWER) / LEVEL_SCALE_SPAN * 31.0F);
}

UBYTE cChannelStripControl::ScaleToSegmentCount(UWORD value, unsigned range)
{
    if (range == 0)
        return 0;
    // range is the number of steps, one more than the top value.
    return ChannelStripValueTextsDetail::ClampSegments(float(value) / float(range) * 31.0F);
}
