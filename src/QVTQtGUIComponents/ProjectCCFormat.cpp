/*
 * Turns a 16-bit control value into a number text and a unit text, by a rule chosen with the
 * project type. InterpretValue first works out what several types share, such as the decimals, the
 * blank before the unit and the delay in seconds, and then one case builds the pair. The constant
 * format objects differ in project type and decimals, and DELAY_UNITS refers to them by address.
 */
#include "QVTQtGUIComponents/ProjectCCFormat.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Trace.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"

#include <cmath>

const sProjectCCFormat PROJECT_CC_FORMAT_DB_OFFSET(cJTCCFormat::ONE_DECIMAL_PLACE, false, sProjectCCFormat::DB_OFFSET);
const sProjectCCFormat PROJECT_CC_FORMAT_DELAY_MS(cJTCCFormat::TWO_DECIMAL_PLACES, false, sProjectCCFormat::DELAY_MS);
const sProjectCCFormat PROJECT_CC_FORMAT_DELAY_DISTANCE_FT(cJTCCFormat::TWO_DECIMAL_PLACES, false,
                                                           sProjectCCFormat::DELAY_DISTANCE_FT);
const sProjectCCFormat PROJECT_CC_FORMAT_DELAY_DISTANCE_M(cJTCCFormat::TWO_DECIMAL_PLACES, false,
                                                          sProjectCCFormat::DELAY_DISTANCE_M);
const sProjectCCFormat PROJECT_CC_FORMAT_DECAY_MS(cJTCCFormat::TWO_DECIMAL_PLACES, false, sProjectCCFormat::DECAY_MS);
const sProjectCCFormat PROJECT_CC_FORMAT_PEAK_HOLD(cJTCCFormat::NO_DECIMAL_PLACES, false, sProjectCCFormat::PEAK_HOLD);

// The rows take only the addresses of the formats, which are valid even if a format object is
// constructed after this table.
const sDelayUnitInfo DELAY_UNITS[NUMBER_OF_DELAY_UNITS] = {
    {QStringLiteral("Milliseconds (ms)"), &PROJECT_CC_FORMAT_DELAY_MS},
    {QStringLiteral("Metres (m)"), &PROJECT_CC_FORMAT_DELAY_DISTANCE_M},
    {QStringLiteral("Feet (ft)"), &PROJECT_CC_FORMAT_DELAY_DISTANCE_FT},
    {QStringLiteral("Samples (S)"), &CC_FORMAT_DELAY_SAMPLES_2DP},
};

namespace ProjectCCFormatText
{
constexpr double SAMPLE_RATE = 96000.0;
constexpr float FEET_PER_METRE = 3.28f;

// The value goes through Truncate before it is printed, because 'f' formatting by itself rounds:
// 1.239 with two decimals would print as 1.24.
QString Fixed(double value, int decimals)
{
    return QString("%1").arg(JTCCValueInterpreter::Truncate(decimals, value), 0, 'f', decimals);
}
} // namespace ProjectCCFormatText

// The base is given DERIVED_TYPE for every project format, so mProjectType alone selects the rule
// in InterpretValue.
sProjectCCFormat::sProjectCCFormat(eJTCCTypeDecimalPlaces decimalPlaces, bool compressUnits, SLONG projectType)
    : cJTCCFormat(DERIVED_TYPE, decimalPlaces, compressUnits), mProjectType(projectType)
{
}

sProjectCCFormat::~sProjectCCFormat() = default;

std::unique_ptr<cValueUnitStrings> sProjectCCFormat::InterpretValue(UWORD value, double scale) const
{
    using ProjectCCFormatText::Fixed;
    const int decimals = GetDecimalPlaces();
    // The blank belongs to the unit text: " ms" normally, "ms" with compressed units.
    const QString blank = GetCompressUnits() ? QString() : QStringLiteral(" ");
    // Delay in seconds, held in single precision as the console does.
    const float seconds = float(double(value) / ProjectCCFormatText::SAMPLE_RATE);
    const QString infinite = QObject::tr("Inf");

    switch (mProjectType)
    {
    case DB_OFFSET:
        // Value 37 is 0 dB: 0 shows as -37 and 40 as 3.
        return std::make_unique<cValueUnitStrings>(QString("%1").arg(int(value) - 37),
                                                   blank + QObject::tr("dB", "Units: Decibels"));
    case DELAY_MS:
    {
        // 48000 samples are 0.5 s, shown as 500.00 ms with two decimals.
        const float milliseconds = seconds * 1000.0f;
        return std::make_unique<cValueUnitStrings>(Fixed(milliseconds, decimals),
                                                   blank + QObject::tr("ms", "Units: milliseconds"));
    }
    case DELAY_DISTANCE_FT:
        // With a scale of 340, 0.5 s is 170 m, or about 557.6 ft.
        return std::make_unique<cValueUnitStrings>(
            Fixed(double(seconds) * scale * double(ProjectCCFormatText::FEET_PER_METRE), decimals),
            blank + QObject::tr("ft", "Units: feet"));
    case DELAY_DISTANCE_M:
        return std::make_unique<cValueUnitStrings>(Fixed(double(seconds) * scale, decimals),
                                                   blank + QObject::tr("m", "Units: meters"));
    case DECAY_MS:
    {
        // The gain word counts 1/256 dB around 32768; 0 dB would divide by
        // zero and is shown as infinite.
        const float gain = float(UWORDToGain(value));
        // A gain of -5120 is -20 dB; divided by 20 it gives -1, and 10 / 1 below shows as 10.00
        // ms. fabs drops the sign, so cuts and boosts of equal size read the same.
        const double decibels = (double(gain) * 0.00390625) / 20.0;
        if (gain == 0.0f)
            return std::make_unique<cValueUnitStrings>(infinite, QString());
        const double release = std::fabs(10.0 / decibels);
        if (!std::isfinite(release))
            return std::make_unique<cValueUnitStrings>(infinite, QString());
        // The decimals shrink as the time grows (12.34, 123.4, 1234), so the format's own decimal
        // places are not used here.
        const int places = release < 100.0 ? 2 : (release < 1000.0 ? 1 : 0);
        return std::make_unique<cValueUnitStrings>(Fixed(release, places), blank + QObject::tr("ms", "Units: milliseconds"));
    }
    case PEAK_HOLD:
    {
        // These two values mean no end to the hold and must be caught before the sum, which would
        // show 500 as 10.02 s.
        if (value == 500 || value == 65535)
            return std::make_unique<cValueUnitStrings>(infinite, QString());
        // The steps start at 20 ms: 0 is 20 ms, 48 is 980 ms, and 49 reaches 1000 ms and shows as
        // 1.00 s.
        const float milliseconds = float(value + 1) * 20.0f;
        if (milliseconds < 1000.0f)
            return std::make_unique<cValueUnitStrings>(Fixed(milliseconds, 0), blank + QObject::tr("ms", "Units: milliseconds"));
        return std::make_unique<cValueUnitStrings>(Fixed(milliseconds / 1000.0f, 2), blank + QObject::tr("s", "Units: seconds"));
    }
    default:
        ERR_TRACE("Unhandled type: %d", int(mProjectType));
        // An unknown type still gives the plain number without a unit, so the caller gets an
        // object in every case.
        return std::make_unique<cValueUnitStrings>(QString("%1").arg(value), QString());
    }
}
