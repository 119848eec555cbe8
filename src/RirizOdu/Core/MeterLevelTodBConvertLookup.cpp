/*
 * Builds the level-to-dB table in the constructor from a fixed list for the lowest entries, three
 * polynomials for the ranges above and a set value for the last entry. After that a lookup is a
 * bounds check and one array read, with nothing written.
 */
#include "RirizOdu/Core/MeterLevelTodBConvertLookup.h"

#include <cstdint>
#include <cstring>
#include <limits>

cMeterLevelTodBConvertLookup *gMeterTodBLookup = nullptr;

namespace MeterLevelTodBConvertLookupDetail
{
// The lowest entries, where the polynomials are too coarse.
constexpr SWORD FIXED[63] = {
    -32767, -21551, -20038, -19109, -18497, -18025, -17602, -17174, -16927, -16695, -16476, -16271, -16078,
    -15896, -15726, -15565, -15414, -15272, -15139, -15014, -14895, -14784, -14678, -14579, -14485, -14395,
    -14310, -14230, -14152, -14078, -14007, -13939, -13873, -13809, -13747, -13686, -13627, -13569, -13512,
    -13456, -13401, -13346, -13292, -13239, -13186, -13133, -13081, -13029, -12978, -12928, -12878, -12829,
    -12781, -12734, -12688, -12644, -12602, -12561, -12523, -12487, -12454, -12424, -12397};

// The ends are inclusive: the low polynomial serves entries 63 to 510, the middle one 511 to 4094
// and the top one 4095 to 16382.
constexpr int LOW_END = 510;
constexpr int MIDDLE_END = 4094;
constexpr int TOP_END = 16382;
constexpr SWORD TOP_ENTRY = 14;

// The coefficients as the rack has them, bit for bit.
float Bits(std::uint32_t bits)
{
    float value;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}

// Highest power first.
float Horner(const float *coefficients, int count, float x)
{
    float sum = coefficients[0];
    for (int k = 1; k < count; ++k)
    {
        // The product is kept in a float of its own so that it is rounded before the addition;
        // merging the two lines could change the last bit.
        const float product = sum * x;
        sum = product + coefficients[k];
    }
    return sum;
}

SWORD Saturated(float value)
{
    // Truncated toward zero, then held to 16 bits.
    const double truncated = double(value);
    // The limits are tested before the cast, because converting a float outside the integer's
    // range is undefined.
    if (truncated >= double(std::numeric_limits<SWORD>::max()))
        return std::numeric_limits<SWORD>::max();
    if (truncated <= double(std::numeric_limits<SWORD>::min()))
        return std::numeric_limits<SWORD>::min();
    return SWORD(std::int32_t(value));
}
} // namespace MeterLevelTodBConvertLookupDetail

cMeterLevelTodBConvertLookup::cMeterLevelTodBConvertLookup()
{
    using namespace MeterLevelTodBConvertLookupDetail;
    const float low[5] = {Bits(0xD0697EB8), Bits(0x4EA17F46), Bits(0xCC2B3CDB), Bits(0x493F138F), Bits(0xC66684E5)};
    const float middle[5] = {Bits(0xCA697EB9), Bits(0x4A217F46), Bits(0xC92B3CDB), Bits(0x47BF138F),
                             Bits(0xC61E459C)};
    const float top[4] = {Bits(0x458B8C23), Bits(0xC639BD42), Bits(0x464CD0DC), Bits(0xC5B13D0A)};
    const int fixed = int(sizeof(FIXED) / sizeof(FIXED[0]));
    for (int i = 0; i < fixed; ++i)
        mTable[i] = FIXED[i];
    for (int i = fixed; i <= TOP_END; ++i)
    {
        // Dividing by 16384, a power of two, is exact in float: entry 8192 gives precisely 0.5.
        const float x = float(i) / float(NUMBER_OF_ENTRIES);
        const float value = i <= LOW_END ? Horner(low, 5, x) : i <= MIDDLE_END ? Horner(middle, 5, x) : Horner(top, 4, x);
        mTable[i] = Saturated(value);
    }
    mTable[NUMBER_OF_ENTRIES - 1] = TOP_ENTRY;
}

SWORD cMeterLevelTodBConvertLookup::GetdBFromMeter(ULONG level) const
{
    if (level > 0x7FFF)
        return 0;
    // Neighbouring levels share an entry, 100 and 101 both reading entry 50. The highest level let
    // through, 0x7FFF, reads 16383, the last one.
    return mTable[level / 2];
}
