#include "AES-Standards/ValueConversions.h"

#include "JTNet/Core/Trace.h"

#include <cmath>

namespace
{
constexpr GAIN GAIN_OFF = -32767;
constexpr UWORD GAIN_ZERO_DB_WORD = 0x8000;

// Written out rather than computed so that every unit truncates alike:
// log10(2) in double precision, and exactly 11/65536.
constexpr double LOG10_OF_2 = 0.3010299956639812;
constexpr double TIME_DECADES_PER_STEP = 0.0001678466796875;
constexpr double FREQ_STEPS_PER_OCTAVE = 4608.0;
constexpr double LOWEST_FREQUENCY = 4.0;
constexpr double ONE_MICROSECOND = 1e-6;

// Truncates toward zero, but keeps NaN, negatives and overflow out of the
// float-to-integer conversion, whose result would be undefined.
UWORD TruncateToUWORD(double value)
{
    if (!(value > 0.0))
        return 0;
    if (value >= 65535.0)
        return 0xFFFF;
    return static_cast<UWORD>(value);
}
} // namespace

UWORD GainToUWORD(GAIN gain)
{
    if (gain == GAIN_OFF)
        return 0;
    return static_cast<UWORD>(static_cast<UWORD>(gain) ^ GAIN_ZERO_DB_WORD);
}

GAIN UWORDToGain(UWORD word)
{
    if (word == 0)
        return GAIN_OFF;
    return static_cast<GAIN>(static_cast<SWORD>(word ^ GAIN_ZERO_DB_WORD));
}

UWORD FreqToUWORD(double hertz)
{
    return TruncateToUWORD(std::log10(hertz * 0.25) / LOG10_OF_2 * FREQ_STEPS_PER_OCTAVE);
}

double UWORDToFreq(UWORD word)
{
    return std::pow(2.0, word / FREQ_STEPS_PER_OCTAVE) * LOWEST_FREQUENCY;
}

UWORD TimeToUWORD(double seconds)
{
    if (seconds == 0.0)
        return 0;
    return TruncateToUWORD(std::log10(seconds / ONE_MICROSECOND) / TIME_DECADES_PER_STEP + 1.0);
}

double UWORDToTime(UWORD word)
{
    if (word == 0)
        return 0.0;
    return std::pow(10.0, (word - 1.0) * TIME_DECADES_PER_STEP) * ONE_MICROSECOND;
}

UBYTE BoolToUBYTE(bool value)
{
    return value ? 1 : 0;
}

bool UBYTEToBool(UBYTE value)
{
    if (value > 1)
        ERR_TRACE("Bad conversion to boolean for UBYTE with value 0x%X", value);
    return value != 0;
}
