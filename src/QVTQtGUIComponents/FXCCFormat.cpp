/*
 * Turns 16-bit parameter words into a value text and a units text. GetJTCCFormat takes a parameter
 * format number through FX_PARAM_FORMAT_TABLE to a shared format object, which is either a
 * standard one or a row of FX_CC_FORMATS. InterpretValue on such a row picks the rule by mFXFormat
 * and builds the texts with the helpers of FXCCFormatText. Many rules read the word as a signed
 * count round 32768. The format objects are constant and shared, so nothing is kept between calls.
 */
#include "QVTQtGUIComponents/FXCCFormat.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/FX/FXTapUtility.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"

#include <QCoreApplication>

#include <cmath>

namespace FXCCFormatText
{
const char *const UNITS_CONTEXT = "cValueInterpreterUnitsTr";

QString Units(const char *text, const char *comment)
{
    // Context, text and comment together are the key of a translation, so a change to one of them
    // loses the translated text.
    return QCoreApplication::translate(UNITS_CONTEXT, text, comment);
}

QString Milliseconds() { return Units("ms", "Units: milliseconds"); }
QString Seconds() { return Units("s", "Units: seconds"); }
QString Off() { return Units("Off", "Button label"); }
QString BeatsPerMinute() { return Units("BPM", "Units: beats per minute"); }

QString Fixed(double value, int places) { return QString("%1").arg(value, 0, 'f', places); }

QString Rounded(double value, int places)
{
    return Fixed(JTCCValueInterpreter::RoundAndTruncate(places, value), places);
}

std::unique_ptr<cValueUnitStrings> Texts(const QString &value, const QString &units)
{
    return std::make_unique<cValueUnitStrings>(value, units);
}

// The samples of a delay in milliseconds at 48 samples a millisecond, less
// half a hundredth so that the shown value rounds as the console's does.
float SamplesToMilliseconds(UWORD value)
{
    // Zero is kept apart, as it would otherwise come out at -0.005. 4800 samples give 100 - 0.005
    // = 99.995.
    return value == 0 ? 0.0f : float(value) / 48.0f - 0.005f;
}

// A gain word in dB, as a signed 1/256 dB count.
double GainDecibels(UWORD value) { return double(UWORDToGain(value)) / 256.0; }

// The frequency texts of a word, or "Off" past a threshold.
std::unique_ptr<cValueUnitStrings> FrequencyOrOff(UWORD value, bool off, bool compress)
{
    if (off)
        return Texts(Off(), QString());
    return JTCCValueInterpreter::GetFrequencyStrings(UWORDToFreq(value), compress);
}

// x thirty-seconds of a dB, in steps of 0.5 dB cut toward zero.
std::unique_ptr<cValueUnitStrings> HalfDecibels(UWORD value)
{
    const int x = int(value) - 32768;
    // Words 32737 to 32752 are x = -31 to -16, shown as -0.5; x / 32 is 0 there and would drop the
    // minus sign.
    const QString whole = (value >= 32737 && value <= 32752) ? QStringLiteral("-0") : QString::number(x / 32);
    // With 15 added below zero, bit 4 tells the half step for both signs: x = -16 becomes -1, bit
    // set, -0.5; x = -32 becomes -17, bit clear, -1.0; x = 48 keeps its set bit, 1.5.
    const int h = x >= 0 ? x : x + 15;
    const bool half = (UWORD(h) & 0x10) != 0;
    return Texts(whole, QString(half ? ".5 " : ".0 ") + Units("dB", "Units: Decibels"));
}

std::unique_ptr<cValueUnitStrings> TapTempo(UWORD value, int places)
{
    // The time goes in the value text and the tempo in the units text. Up to 1000 the word shows
    // as milliseconds; 1001 with three places shows as 1.001 s.
    const QString pattern = QStringLiteral("  %1 %2  ");
    const QString time = value < 1001 ? pattern.arg(value).arg(Milliseconds())
                                      : pattern.arg(Rounded(double(value) / 1000.0, places)).arg(Seconds());
    const UWORD bpm = cFXTapUtility::MsToBPMQuaterNote(double(value));
    return Texts(time, pattern.arg(bpm).arg(BeatsPerMinute()));
}
} // namespace FXCCFormatText

// FX_PARAM_FORMAT_TABLE picks these rows by position, so a row put in or moved here changes the
// format of the slots that point to later rows. Only the MILLISECONDS row compresses its units, so
// 250 shows as 250ms without a blank.
const sFXCCFormat FX_CC_FORMATS[NUMBER_OF_FX_CC_FORMATS] = {
    {sFXCCFormat::NULL_TEXT, cJTCCFormat::NO_DECIMAL_PLACES, false},
    {sFXCCFormat::SIXTEENTHS, cJTCCFormat::NO_DECIMAL_PLACES, false},
    {sFXCCFormat::SIXTEENTHS, cJTCCFormat::ONE_DECIMAL_PLACE, false},
    {sFXCCFormat::SIXTEENTHS_MS, cJTCCFormat::NO_DECIMAL_PLACES, false},
    {sFXCCFormat::SIGNED_SIXTEENTHS, cJTCCFormat::NO_DECIMAL_PLACES, false},
    {sFXCCFormat::SIGNED_OFFSET, cJTCCFormat::NO_DECIMAL_PLACES, false},
    {sFXCCFormat::HALF_DB, cJTCCFormat::ONE_DECIMAL_PLACE, false},
    {sFXCCFormat::TENTHS_DB, cJTCCFormat::ONE_DECIMAL_PLACE, false},
    {sFXCCFormat::EIGHTHS, cJTCCFormat::NO_DECIMAL_PLACES, false},
    {sFXCCFormat::DECIMAL_SECONDS, cJTCCFormat::TWO_DECIMAL_PLACES, false},
    {sFXCCFormat::TIME_SECONDS, cJTCCFormat::TWO_DECIMAL_PLACES, false},
    {sFXCCFormat::TIME_MS_OR_SECONDS, cJTCCFormat::NO_DECIMAL_PLACES, false},
    {sFXCCFormat::FREQ_OFF_BELOW_15HZ, cJTCCFormat::NO_DECIMAL_PLACES, false},
    {sFXCCFormat::FREQ_OFF_BELOW_20HZ, cJTCCFormat::NO_DECIMAL_PLACES, false},
    {sFXCCFormat::FREQ_OFF_ABOVE_20KHZ, cJTCCFormat::NO_DECIMAL_PLACES, false},
    {sFXCCFormat::FREQ_KILOHERTZ, cJTCCFormat::TWO_DECIMAL_PLACES, false},
    {sFXCCFormat::GAIN_OFF_AT_MINUS_40, cJTCCFormat::ONE_DECIMAL_PLACE, false},
    {sFXCCFormat::INVERTED_GAIN_OFF_AT_PLUS_20, cJTCCFormat::ONE_DECIMAL_PLACE, false},
    {sFXCCFormat::SQUARED_FRACTION, cJTCCFormat::ONE_DECIMAL_PLACE, false},
    {sFXCCFormat::SAMPLES_MS, cJTCCFormat::TWO_DECIMAL_PLACES, false},
    {sFXCCFormat::SAMPLES_MS_NO_UNITS, cJTCCFormat::TWO_DECIMAL_PLACES, false},
    {sFXCCFormat::TAP_TEMPO, cJTCCFormat::THREE_DECIMAL_PLACES, false},
    {sFXCCFormat::BPM_NO_UNITS, cJTCCFormat::NO_DECIMAL_PLACES, false},
    {sFXCCFormat::BPM, cJTCCFormat::NO_DECIMAL_PLACES, false},
    {sFXCCFormat::MILLISECONDS, cJTCCFormat::NO_DECIMAL_PLACES, true},
    {sFXCCFormat::FOUR_DIGITS, cJTCCFormat::NO_DECIMAL_PLACES, false},
};

// Slot and row numbers differ: format 2 is row 24, format 5 is row 2 and the last, 30, goes back
// to row 9. The slots hold addresses of static objects, so callers must not delete them.
const cJTCCFormat *const FX_PARAM_FORMAT_TABLE[sFXCCFormat::NUMBER_OF_FORMATS] = {
    &FX_CC_FORMATS[0],  &CC_FORMAT_NO_UNITS, &FX_CC_FORMATS[24], &FX_CC_FORMATS[25],
    &FX_CC_FORMATS[1],  &FX_CC_FORMATS[2],   &FX_CC_FORMATS[3],  &FX_CC_FORMATS[4],
    &FX_CC_FORMATS[5],  &FX_CC_FORMATS[6],   &FX_CC_FORMATS[7],  &FX_CC_FORMATS[8],
    &FX_CC_FORMATS[10], &FX_CC_FORMATS[11],  &CC_FORMAT_TIME_SEC, &CC_FORMAT_FREQ_HZ,
    &FX_CC_FORMATS[12], &FX_CC_FORMATS[13],  &FX_CC_FORMATS[14], &FX_CC_FORMATS[15],
    &CC_FORMAT_GAIN_DB_1DP, &FX_CC_FORMATS[16], &FX_CC_FORMATS[17], &CC_FORMAT_GAIN_DB_NO_UNITS_1DP,
    &FX_CC_FORMATS[18], &FX_CC_FORMATS[19],  &FX_CC_FORMATS[20], &FX_CC_FORMATS[21],
    &FX_CC_FORMATS[22], &FX_CC_FORMATS[23],  &FX_CC_FORMATS[9],
};

sFXCCFormat::sFXCCFormat(SLONG fxFormat, eJTCCTypeDecimalPlaces decimalPlaces, bool compressUnits)
    : cJTCCFormat(DERIVED_TYPE, decimalPlaces, compressUnits), mFXFormat(fxFormat)
{
}

sFXCCFormat::~sFXCCFormat() = default;

const cJTCCFormat *sFXCCFormat::GetJTCCFormat(eIFXDSPParamFormat format)
{
    if (ULONG(format) >= ULONG(NUMBER_OF_FORMATS))
        return &CC_FORMAT_NO_UNITS;
    return FX_PARAM_FORMAT_TABLE[format];
}

std::unique_ptr<cValueUnitStrings> sFXCCFormat::InterpretValue(UWORD value, double /*exponent*/) const
{
    using namespace FXCCFormatText;
    const int places = GetDecimalPlaces();
    const bool compress = GetCompressUnits();
    const QString blank = compress ? QString() : QStringLiteral(" ");
    const int x = int(value) - 32768;

    switch (mFXFormat)
    {
    case NULL_TEXT:
        return Texts(QStringLiteral("Null"), QString());
    case MILLISECONDS:
        return Texts(QString::number(value), blank + Milliseconds());
    case FOUR_DIGITS:
        return Texts(QString("%1").arg(value, 4, 10, QLatin1Char('0')), QString());
    case SIXTEENTHS:
        // Without decimals the division cuts toward zero: x = 23 gives 1, and 1.4 with one place.
        return Texts(places == 0 ? QString::number(x / 16) : Fixed(double(x) / 16.0, places), QString());
    case SIXTEENTHS_MS:
        return Texts(QString::number(x / 16), blank + Milliseconds());
    case SIGNED_SIXTEENTHS:
        // The plus sign starts at x = 16, the first whose whole part is 1; words 32769 to 32783
        // show a bare 0.
        if (places == 0)
            return Texts((value >= 32784 ? QStringLiteral("+") : QString()) + QString::number(x / 16), QString());
        return Texts((x > 0 ? QStringLiteral("+") : QString()) + Fixed(double(x) / 16.0, places), QString());
    case SIGNED_OFFSET:
        return Texts((x > 0 ? QStringLiteral("+") : QString()) + QString::number(x), QString());
    case HALF_DB:
        return HalfDecibels(value);
    case TENTHS_DB:
        return Texts(Fixed(double(x) / 10.0, places), blank + Units("dB", "Units: Decibels"));
    case EIGHTHS:
        // Without decimals the text moves in steps of two: x = 32 to 47 gives 4.
        return Texts(places == 0 ? QString::number(2 * (x / 16)) : Fixed(double(x) / 8.0, places), QString());
    case TIME_SECONDS:
        return Texts(Rounded(UWORDToTime(value), places), blank + Seconds());
    case TIME_MS_OR_SECONDS:
    {
        const double seconds = UWORDToTime(value);
        // Below a second the object's own places apply to the milliseconds; from 1.0 on the text
        // has two places whatever the object says.
        if (seconds < 1.0)
            return Texts(Rounded(seconds * 1000.0, places), blank + Milliseconds());
        return Texts(Rounded(seconds, 2), blank + Seconds());
    }
    case FREQ_OFF_BELOW_15HZ:
        // The limits are compared with the raw word before it is converted, so 8787 still shows
        // Off and 8788 a frequency.
        return FrequencyOrOff(value, value <= 8787, compress);
    case FREQ_OFF_BELOW_20HZ:
        return FrequencyOrOff(value, value <= 10698, compress);
    case FREQ_OFF_ABOVE_20KHZ:
        return FrequencyOrOff(value, value >= 56622, compress);
    case FREQ_KILOHERTZ:
        return Texts(Rounded(UWORDToFreq(value) / 1000.0, places), blank + Units("k", "Units: kilo (Hertz)"));
    case GAIN_OFF_AT_MINUS_40:
    case INVERTED_GAIN_OFF_AT_PLUS_20:
    {
        const double gain = GainDecibels(value);
        // The inverted rule mirrors the gain about -10: 0 dB shows as -20 and +20 dB becomes -40,
        // which is Off.
        const double shown = mFXFormat == GAIN_OFF_AT_MINUS_40 ? gain : -gain - 20.0;
        // An exact test works because gains are whole 256ths, which a double holds without
        // rounding.
        if (shown == -40.0)
            return Texts(Off(), QString());
        return Texts(Rounded(shown, places), blank + Units("dB", "Units: decibels"));
    }
    case SQUARED_FRACTION:
    {
        // Word 0 gives 1, word 64 gives 0.75 squared, 0.5625, and word 256 gives 0.
        const float fraction = 1.0f - float(value) / 256.0f;
        return Texts(Rounded(double(fraction * fraction), places), QString());
    }
    case SAMPLES_MS:
        return Texts(Rounded(double(SamplesToMilliseconds(value)), places), blank + Milliseconds());
    case SAMPLES_MS_NO_UNITS:
        return Texts(Rounded(double(SamplesToMilliseconds(value)), places), QString());
    case TAP_TEMPO:
        return TapTempo(value, places);
    case BPM_NO_UNITS:
        return Texts(QString::number(cFXTapUtility::MsToBPMQuaterNote(double(value))), QString());
    case BPM:
        return Texts(QString::number(cFXTapUtility::MsToBPMQuaterNote(double(value))), blank + BeatsPerMinute());
    case DECIMAL_SECONDS:
        // The word is read as a number with its point moved: 150 with two places is 1.50 s. Above
        // four places both texts stay empty.
        if (places > 4)
            return Texts(QString(), QString());
        return Texts(places == 0 ? QString::number(value) : Fixed(double(value) / std::pow(10.0, places), places),
                     blank + Seconds());
    default:
        break;
    }
    // A rule without a case still gives the caller texts, the bare number, after the trace.
    ERR_TRACE("Unhandled type: %d", int(mFXFormat));
    return Texts(QString::number(value), QString());
}
