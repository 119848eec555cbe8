/*
 * Turns a 16-bit controller word into a value text and a units text. The static InterpretValue
 * does the work: it switches on the type, converts the word to decibels, time, frequency,
 * temperature or a plain number, and formats it with the requested places. The member overloads
 * feed it from the format's fields, and the QML-callable ones return one half of the result. Two
 * rounding rules run side by side: gains and temperatures are cut toward zero, while times and
 * frequencies are rounded half away from zero.
 */
#include "QtGUIComponents/JTNetDrivers/JTCCFormat.h"

#include "AES-Standards/ValueConversions.h"

#include <QCoreApplication>

#include <cmath>

namespace JTCCFormatText
{
// The lookup key for the translations: changing this string, or a text or disambiguation passed
// with it, makes the lookup fall back to the source text.
const char *const UNITS_CONTEXT = "cValueInterpreterUnitsTr";

QString Units(const char *text, const char *disambiguation)
{
    return QCoreApplication::translate(UNITS_CONTEXT, text, disambiguation);
}

QString Fixed(double value, int places)
{
    // The 'f' format rounds to the given places by itself, so a caller that wants truncation has
    // to cut the value first.
    return QString("%1").arg(value, 0, 'f', places);
}

// Half away from zero, as the formats round.
double RoundHalfAway(double value)
{
    // The two branches mirror each other: 2.5 gives 3 and -2.5 gives -3, where floor(value + 0.5)
    // alone would give -2.
    return value >= 0.0 ? std::floor(value + 0.5) : std::ceil(value - 0.5);
}

struct sTimeBand
{
    // Inclusive: a word equal to this limit still belongs to the band.
    UWORD mLastWord;
    const char *mUnit;
    const char *mDisambiguation;
    // Factor from seconds to the band's unit.
    double mScale;
    int mDecimals;
};

const char *const MICROSECONDS = "\u00b5s";

// Where the time reaches the next power of ten, by raw word.
const sTimeBand TIME_BANDS[] = {
    {5957, MICROSECONDS, "Units: microseconds", 1000000.0, 2},
    {11915, MICROSECONDS, "Units: microseconds", 1000000.0, 1},
    {17873, MICROSECONDS, "Units: microseconds", 1000000.0, 0},
    {23831, "ms", "Units: milliseconds", 1000.0, 2},
    {29789, "ms", "Units: milliseconds", 1000.0, 1},
    {35746, "ms", "Units: milliseconds", 1000.0, 0},
    {41704, "s", "Units: seconds", 1.0, 2},
    {47662, "s", "Units: seconds", 1.0, 1},
    {65535, "s", "Units: seconds", 1.0, 0},
};

// The same for twice the time.
const sTimeBand DOUBLED_TIME_BANDS[] = {
    {4164, MICROSECONDS, "Units: microseconds", 1000000.0, 2},
    {10122, MICROSECONDS, "Units: microseconds", 1000000.0, 1},
    {16079, MICROSECONDS, "Units: microseconds", 1000000.0, 0},
    {22037, "ms", "Units: milliseconds", 1000.0, 2},
    {27995, "ms", "Units: milliseconds", 1000.0, 1},
    {33953, "ms", "Units: milliseconds", 1000.0, 0},
    {39911, "s", "Units: seconds", 1.0, 2},
    {45869, "s", "Units: seconds", 1.0, 1},
    {65535, "s", "Units: seconds", 1.0, 0},
};

// Takes the first band whose limit the word does not exceed, so a table must be in ascending
// order. The word picks the band and the seconds supply the number: 0.00234 s in the first
// millisecond band is scaled to 2.34 and shown as "2.34" with "ms". Both arguments must therefore
// describe the same time.
template <size_t N>
std::unique_ptr<cValueUnitStrings> TimeStrings(UWORD word, double seconds, const sTimeBand (&bands)[N],
                                               const QString &separator)
{
    for (const sTimeBand &band : bands)
    {
        if (word > band.mLastWord)
            continue;
        const double shown = JTCCValueInterpreter::RoundAndTruncate(band.mDecimals, seconds * band.mScale);
        return std::make_unique<cValueUnitStrings>(Fixed(shown, band.mDecimals),
                                                   separator + Units(band.mUnit, band.mDisambiguation));
    }
    // Reached only with a table that ends below the word; both tables here end at 65535, which
    // covers every UWORD.
    return std::make_unique<cValueUnitStrings>(QString::number(word), QString());
}
} // namespace JTCCFormatText

cValueUnitStrings::cValueUnitStrings(const QString &valueText, const QString &unitsText)
    : QObject(nullptr), mValueText(valueText), mUnitsText(unitsText)
{
}

cValueUnitStrings::~cValueUnitStrings() = default;

double JTCCValueInterpreter::Truncate(int decimalPlaces, double value)
{
    static const double SCALES[] = {1.0, 10.0, 100.0, 1000.0, 10000.0};
    // The check keeps the index inside SCALES and passes infinities and NaN through untouched.
    if (decimalPlaces < 0 || decimalPlaces > 4 || !std::isfinite(value))
        return value;
    const double scale = SCALES[decimalPlaces];
    // Adding 0.0 turns -0.0 into 0.0: a small negative never shows as "-0.0".
    return std::trunc(value * scale) / scale + 0.0;
}

double JTCCValueInterpreter::RoundAndTruncate(int decimalPlaces, double value)
{
    static const double SCALES[] = {1.0, 10.0, 100.0, 1000.0, 10000.0};
    if (decimalPlaces < 0 || decimalPlaces > 4 || !std::isfinite(value))
        return value;
    const double scale = SCALES[decimalPlaces];
    return JTCCFormatText::RoundHalfAway(value * scale) / scale + 0.0;
}

std::unique_ptr<cValueUnitStrings> JTCCValueInterpreter::GetFrequencyStrings(double hertz, bool compress)
{
    using namespace JTCCFormatText;
    const QString separator = compress ? QString() : QString(" ");
    // The number of places falls as the frequency rises: 55.25 Hz shows as "55.3", 440.4 Hz as
    // "440" and 1234.5 Hz as "1.23" with kHz. Scaling by 100 or 10 before rounding, and back after
    // it, applies the half-away rule at that decimal place.
    if (hertz >= 1000.0)
        return std::make_unique<cValueUnitStrings>(Fixed(RoundHalfAway(hertz / 1000.0 * 100.0) / 100.0, 2),
                                                   separator + Units("kHz", "Units: kilohertz"));
    if (hertz >= 100.0)
        return std::make_unique<cValueUnitStrings>(Fixed(RoundHalfAway(hertz), 0),
                                                   separator + Units("Hz", "Units: Hertz"));
    return std::make_unique<cValueUnitStrings>(Fixed(RoundHalfAway(hertz * 10.0) / 10.0, 1),
                                               separator + Units("Hz", "Units: Hertz"));
}

std::unique_ptr<cValueUnitStrings> JTCCValueInterpreter::GetCompactFrequencyStrings(double hertz, bool compress)
{
    using namespace JTCCFormatText;
    const QString separator = compress ? QString() : QString(" ");
    // One place instead of two: 1250 Hz is 1.25 k, scaled to 12.5, rounded to 13 and shown as
    // "1.3".
    if (hertz >= 1000.0)
        return std::make_unique<cValueUnitStrings>(Fixed(RoundHalfAway(hertz / 1000.0 * 10.0) / 10.0, 1),
                                                   separator + Units("k", "Units: kilohertz"));
    if (hertz >= 100.0)
        return std::make_unique<cValueUnitStrings>(Fixed(RoundHalfAway(hertz), 0),
                                                   separator + Units("Hz", "Units: Hertz"));
    return std::make_unique<cValueUnitStrings>(Fixed(RoundHalfAway(hertz * 10.0) / 10.0, 1),
                                               separator + Units("Hz", "Units: Hertz"));
}

QString JTCCValueInterpreter::GetFrequencyString(double hertz, bool compact)
{
    using namespace JTCCFormatText;
    if (hertz >= 1000.0)
    {
        const int places = compact ? 0 : 2;
        // Plain arg() drops trailing zeros, unlike Fixed: 2000 Hz gives "2k" and 1250 Hz gives
        // "1.25k". In compact form 1500 Hz rounds to "2k".
        return QString("%1k").arg(RoundAndTruncate(places, hertz / 1000.0));
    }
    // From 99.95 Hz one decimal place would round up to "100.0", so the whole-number form starts
    // there. Compact labels have no decimals on either side of their limit.
    if (hertz >= (compact ? 100.0 : 99.95))
        return Fixed(RoundHalfAway(hertz), 0);
    const int places = compact ? 0 : 1;
    return Fixed(RoundAndTruncate(places, hertz), places);
}

QString JTCCValueInterpreter::GetOffsetGainString(UWORD word, float factor)
{
    // The gain counts in 1/256 dB: a gain of 1536 with factor 1 gives 6 and the text "+6". Only
    // the plus sign is added by hand, as a negative number brings its own.
    const float offset = factor * float(UWORDToGain(word)) / 256.0f;
    const QString text = JTCCFormatText::Fixed(double(offset), 0);
    return offset > 0.0f ? QString("+") + text : text;
}

cJTCCFormat::cJTCCFormat() : QObject(nullptr) {}

cJTCCFormat::cJTCCFormat(eJTCCType type, eJTCCTypeDecimalPlaces decimalPlaces, bool compressUnits) : QObject(nullptr)
{
    SetJTCCType(type);
    SetDecimalPlaces(decimalPlaces);
    SetCompressUnits(compressUnits);
}

cJTCCFormat::~cJTCCFormat() = default;

std::unique_ptr<cValueUnitStrings> cJTCCFormat::InterpretValue(UWORD value, double exponent) const
{
    return InterpretValue(value, exponent, mJTCCType, mDecimalPlaces, mCompressUnits);
}

QString cJTCCFormat::interpretValue(int value, double exponent, cJTCCFormat::eJTCCType type) const
{
    // This overload and its units counterpart call the static function directly, so a derived
    // format's InterpretValue is not consulted. The cast keeps the low 16 bits: 65536 is read as 0
    // and -1 as 65535.
    return InterpretValue(UWORD(value), exponent, type, mDecimalPlaces, mCompressUnits)->GetValueText();
}

QString cJTCCFormat::interpretUnits(int value, double exponent, cJTCCFormat::eJTCCType type) const
{
    return InterpretValue(UWORD(value), exponent, type, mDecimalPlaces, mCompressUnits)->GetUnitsText();
}

QString cJTCCFormat::interpretValue(int value, double exponent) const
{
    // The text is copied into the returned QString before the temporary result is destroyed at the
    // end of the statement.
    return InterpretValue(UWORD(value), exponent)->GetValueText();
}

QString cJTCCFormat::interpretUnits(int value, double exponent) const
{
    return InterpretValue(UWORD(value), exponent)->GetUnitsText();
}

// Each type returns from its own case; whatever leaves the switch is shown as the bare number. The
// decimal places have no effect on times, frequencies or whole-number types, which set their own.
std::unique_ptr<cValueUnitStrings> cJTCCFormat::InterpretValue(UWORD value, double exponent, eJTCCType type,
                                                               eJTCCTypeDecimalPlaces decimalPlaces,
                                                               bool compressUnits)
{
    using namespace JTCCFormatText;
    using JTCCValueInterpreter::Truncate;
    const int places = decimalPlaces;
    const QString separator = compressUnits ? QString() : QString(" ");
    // Gain words convert to 1/256 dB steps, so a gain of -384 is -1.5 dB.
    const double gainDb = UWORDToGain(value) / 256.0;
    // Word 32768 is the zero point of the offset types; the range runs from -32768 to 32767.
    const double offsetWord = double(int(value) - 32768);
    auto make = [](const QString &valueText, const QString &unitsText) {
        return std::make_unique<cValueUnitStrings>(valueText, unitsText);
    };
    const QString decibels = separator + Units("dB", "Units: Decibels");
    const QString minusInfinity = QCoreApplication::translate(UNITS_CONTEXT, "-Inf");

    // The switch runs on an int so that a number outside the enum simply reaches the default.
    switch (int(type))
    {
    case GAIN_OFFSET_DB:
        // Word 0 is the bottom of the scale and shows as text instead of a number. Other gains are
        // cut, not rounded: -3.47 dB with one place shows "-3.4".
        return make(value == 0 ? minusInfinity : Fixed(Truncate(places, gainDb), places), decibels);
    case PADDED_GAIN_OFFSET_DB:
        // The offset is added after the gain is cut, and word 0 gets no special text here. An
        // exponent of -5120 is -20 dB, so a gain of 6.37 dB with one place becomes 6.3 and shows
        // "-13.7".
        return make(Fixed(exponent / 256.0 + Truncate(places, gainDb), places), decibels);
    case GAIN_OFFSET_DB_FORCE_ZERO:
    {
        if (value == 0)
            return make(minusInfinity, decibels);
        // Within 0.2 dB of 0 dB shows as 0.
        const int gain = UWORDToGain(value);
        // The test uses whole 1/256 steps: 51 is about 0.199 dB and shows as 0, while 52 is about
        // 0.203 dB and is shown as it is.
        const double shown = gain >= -51 && gain <= 51 ? 0.0 : gainDb;
        return make(Fixed(Truncate(places, shown), places), decibels);
    }
    case GAIN_OFFSET_DB_NO_UNITS:
        return make(value == 0 ? minusInfinity : Fixed(Truncate(places, gainDb), places), QString());
    case GAIN_OFFSET_DB_SUB_40:
        return make(value == 0 ? QCoreApplication::translate(UNITS_CONTEXT, "<-40")
                               : Fixed(Truncate(places, gainDb), places),
                    decibels);
    case TIME_SEC:
        return TimeStrings(value, UWORDToTime(value), TIME_BANDS, separator);
    case TIME_SEC_INVERTED:
    {
        // Word and time are both taken from the inverted word, so the band fits the number; word 0
        // is shown as the time of 65535.
        const UWORD inverted = UWORD(0xFFFF - value);
        return TimeStrings(inverted, UWORDToTime(inverted), TIME_BANDS, separator);
    }
    case TIME_SEC_DOUBLED:
        // The undoubled word goes with the doubled time, which is why this type has its own table:
        // its limits lie about 1793 words lower, where twice the time reaches the same power of
        // ten.
        return TimeStrings(value, 2.0 * UWORDToTime(value), DOUBLED_TIME_BANDS, separator);
    case FREQ_HZ:
        return JTCCValueInterpreter::GetFrequencyStrings(UWORDToFreq(value), compressUnits);
    case FREQ_HZ_COMPACT:
        return JTCCValueInterpreter::GetCompactFrequencyStrings(UWORDToFreq(value), compressUnits);
    case DELAY_TIME_SAMPLES:
        return make(QString::number(value), separator + Units("S", "Units: samples"));
    case TEMP_C:
        // Steps of 1/256 degree around word 32768: word 39168 is 6400 steps above it and shows 25
        // degrees.
        return make(Fixed(Truncate(places, offsetWord / 256.0), places),
                    separator + Units("\u00b0C", "Units: degrees Celsius"));
    case TEMP_F:
    {
        // Word 39168 is 25 degrees Celsius, times 1.8 is 45, plus 32 is 77.
        const float fahrenheit = float(offsetWord / 256.0 * 1.8) + 32.0f;
        return make(Fixed(Truncate(places, double(fahrenheit)), places),
                    separator + Units("\u00b0F", "Units: degrees Fahrenheit"));
    }
    case DOUBLED_VALUE:
        // Computed as int, so 65535 gives 131070 instead of wrapping at 16 bits.
        return make(QString::number(2 * int(value)), QString());
    case TIME_8_DOT_8_SECONDS:
        // The high byte counts whole seconds and the low byte 1/256 s: word 384 is 1.5 s.
        return make(Fixed(Truncate(places, value / 256.0), places), separator + Units("s", "Units: seconds"));
    case RAW_DIVIDED_10:
        // The divided types skip Truncate, so Fixed rounds them: word 1239 divided by 100 with one
        // place shows "12.4".
        return make(Fixed(value / 10.0, places), QString());
    case RAW_DIVIDED_100:
        return make(Fixed(value / 100.0, places), QString());
    case RAW_DIVIDED_1000:
        return make(Fixed(value / 1000.0, places), QString());
    case RAW_DIVIDED_10000:
        return make(Fixed(value / 10000.0, places), QString());
    case RAW_PLUS_1:
        return make(QString::number(int(value) + 1), QString());
    case RAW_OFFSET:
        return make(QString::number(int(value) - 32768), QString());
    case RAW_OFFSET_DIVIDED_10:
        return make(Fixed(offsetWord / 10.0, places), QString());
    case RAW_OFFSET_DIVIDED_100:
        return make(Fixed(offsetWord / 100.0, places), QString());
    case RAW_HEX:
        // Padded with zeros to four digits: 255 shows as "0x00ff".
        return make(QString("0x%1").arg(value, 4, 16, QChar('0')), QString());
    case RAW_HEX_SHIFTED_1:
        // The extra digit shows the word times 16 without computing it: 0x12ab becomes "0x12ab0".
        return make(QString("0x%1").arg(value, 4, 16, QChar('0')) + "0", QString());
    case PERCENTAGE:
        // Never separated and never translated.
        return make(QString::number(value), QString("%")); // contract-literal: the unit's sign
    default:
        // NO_UNITS, DONT_INTERPRET, DERIVED_TYPE and numbers outside the list.
        break;
    }
    return make(QString::number(value), QString());
}
