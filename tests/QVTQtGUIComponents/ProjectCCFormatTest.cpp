#include "QVTQtGUIComponents/ProjectCCFormat.h"

#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include <cmath>
#include <limits>
#include <string>

TEST(ProjectCCFormat, ConversionsByType)
{
    struct sRow
    {
        const sProjectCCFormat &format;
        UWORD value;
        double scale;
        const char *valueText;
        const char *unitsText;
    };
    const sRow rows[] = {
        {PROJECT_CC_FORMAT_DB_OFFSET, 37, 0.0, "0", " dB"},
        {PROJECT_CC_FORMAT_DB_OFFSET, 0, 0.0, "-37", " dB"},
        {PROJECT_CC_FORMAT_DB_OFFSET, 65535, 0.0, "65498", " dB"},
        {PROJECT_CC_FORMAT_DELAY_MS, 96, 0.0, "1.00", " ms"},
        {PROJECT_CC_FORMAT_DELAY_MS, 100, 0.0, "1.04", " ms"},
        {PROJECT_CC_FORMAT_DELAY_MS, 0, 0.0, "0.00", " ms"},
        {PROJECT_CC_FORMAT_DELAY_DISTANCE_M, 96000 / 2, 343.0, "171.50", " m"},
        {PROJECT_CC_FORMAT_DELAY_DISTANCE_M, 9600, 343.42, "34.34", " m"},
        // 3.28 is held in single precision and the result cut, not rounded.
        {PROJECT_CC_FORMAT_DELAY_DISTANCE_FT, 9600, 343.42, "112.64", " ft"},
        {PROJECT_CC_FORMAT_DECAY_MS, 32768 + 2560, 0.0, "20.00", " ms"},
        {PROJECT_CC_FORMAT_DECAY_MS, 32768 - 5120, 0.0, "10.00", " ms"},
        {PROJECT_CC_FORMAT_DECAY_MS, 32768 + 256, 0.0, "200.0", " ms"},
        {PROJECT_CC_FORMAT_DECAY_MS, 32768 + 10, 0.0, "5120", " ms"},
        {PROJECT_CC_FORMAT_DECAY_MS, 32768, 0.0, "Inf", ""},
        {PROJECT_CC_FORMAT_PEAK_HOLD, 0, 0.0, "20", " ms"},
        {PROJECT_CC_FORMAT_PEAK_HOLD, 10, 0.0, "220", " ms"},
        {PROJECT_CC_FORMAT_PEAK_HOLD, 48, 0.0, "980", " ms"},
        {PROJECT_CC_FORMAT_PEAK_HOLD, 49, 0.0, "1.00", " s"},
        {PROJECT_CC_FORMAT_PEAK_HOLD, 499, 0.0, "10.00", " s"},
        {PROJECT_CC_FORMAT_PEAK_HOLD, 500, 0.0, "Inf", ""},
        {PROJECT_CC_FORMAT_PEAK_HOLD, 65535, 0.0, "Inf", ""},
    };
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(testing::Message() << row.format.GetProjectType() << " " << row.value);
        const auto strings = row.format.InterpretValue(row.value, row.scale);
        EXPECT_EQ(strings->GetValueText().toStdString(), row.valueText);
        EXPECT_EQ(strings->GetUnitsText().toStdString(), row.unitsText);
    }
}

TEST(ProjectCCFormat, DistanceOfAFullSecondAtTheSpeedOfSound)
{
    EXPECT_EQ(PROJECT_CC_FORMAT_DELAY_DISTANCE_M.InterpretValue(65535, 343.0)->GetValueText(), "234.15");
    // 96000 samples do not fit a value word; the conversion is linear, so a
    // second is checked through the metres and feet of half a second.
    EXPECT_EQ(PROJECT_CC_FORMAT_DELAY_DISTANCE_FT.InterpretValue(48000, 343.0)->GetValueText(), "562.51");
}

TEST(ProjectCCFormat, NoBlankFlagAndUnknownType)
{
    const sProjectCCFormat compact(cJTCCFormat::ONE_DECIMAL_PLACE, true, sProjectCCFormat::DB_OFFSET);
    EXPECT_EQ(compact.InterpretValue(40, 0.0)->GetUnitsText(), "dB");
    EXPECT_EQ(compact.InterpretValue(40, 0.0)->GetValueText(), "3");

    const sProjectCCFormat unknown(cJTCCFormat::ONE_DECIMAL_PLACE, false, 7);
    testing::internal::CaptureStdout();
    const auto strings = unknown.InterpretValue(1234, 0.0);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Unhandled type: 7"), std::string::npos);
    EXPECT_EQ(strings->GetValueText(), "1234");
    EXPECT_EQ(strings->GetUnitsText(), "");
}

TEST(ProjectCCFormat, RecordsAndDelayUnits)
{
    const sProjectCCFormat *formats[] = {&PROJECT_CC_FORMAT_DB_OFFSET,        &PROJECT_CC_FORMAT_DELAY_MS,
                                         &PROJECT_CC_FORMAT_DELAY_DISTANCE_FT, &PROJECT_CC_FORMAT_DELAY_DISTANCE_M,
                                         &PROJECT_CC_FORMAT_DECAY_MS,          &PROJECT_CC_FORMAT_PEAK_HOLD};
    const int decimals[] = {1, 2, 2, 2, 2, 0};
    for (int type = 0; type < 6; ++type)
    {
        EXPECT_EQ(formats[type]->GetJTCCType(), cJTCCFormat::DERIVED_TYPE);
        EXPECT_EQ(formats[type]->GetProjectType(), type);
        EXPECT_EQ(int(formats[type]->GetDecimalPlaces()), decimals[type]);
        EXPECT_FALSE(formats[type]->GetCompressUnits());
    }
    EXPECT_EQ(DELAY_UNITS[0].mFormat, &PROJECT_CC_FORMAT_DELAY_MS);
    EXPECT_EQ(DELAY_UNITS[1].mFormat, &PROJECT_CC_FORMAT_DELAY_DISTANCE_M);
    EXPECT_EQ(DELAY_UNITS[2].mFormat, &PROJECT_CC_FORMAT_DELAY_DISTANCE_FT);
    EXPECT_EQ(DELAY_UNITS[3].mFormat, &CC_FORMAT_DELAY_SAMPLES_2DP);
    EXPECT_EQ(DELAY_UNITS[1].mName, "Metres (m)");
    EXPECT_EQ(DELAY_UNITS[0].mFormat->InterpretValue(96, 0.0)->GetValueText(), "1.00");
}

TEST(JTCCValueInterpreter, TruncateCutsTowardZero)
{
    struct sRow
    {
        int places;
        double value;
        double expected;
    };
    const sRow rows[] = {
        {0, 2.9, 2.0},       {0, -2.9, -2.0},     {1, 1.99, 1.9},     {2, 1.0416, 1.04},
        {2, -1.0416, -1.04}, {3, 0.12345, 0.123}, {4, 0.123456, 0.1234}, {5, 0.123456, 0.123456},
        {-1, 7.77, 7.77},
    };
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(testing::Message() << row.places << " " << row.value);
        EXPECT_DOUBLE_EQ(JTCCValueInterpreter::Truncate(row.places, row.value), row.expected);
    }
    EXPECT_TRUE(std::isinf(JTCCValueInterpreter::Truncate(2, std::numeric_limits<double>::infinity())));
}

namespace
{
// Gives every unit in the "QObject" context with a comment a marked text.
class cUnitTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *comment, int) const override
    {
        if (QByteArray(context) != "QObject" || !source)
            return QString();
        if (QByteArray(source) == "Inf")
            return QStringLiteral("<Inf>");
        return comment && *comment ? QString("<%1:%2>").arg(source, comment) : QString();
    }
    bool isEmpty() const override { return false; }
};
} // namespace

TEST(ProjectCCFormat, UnitsAreTranslatedWithTheirComments)
{
    cUnitTranslator translator;
    QCoreApplication::installTranslator(&translator);
    struct sRow
    {
        const sProjectCCFormat &format;
        UWORD value;
        const char *valueText;
        const char *unitsText;
    };
    const sRow rows[] = {
        {PROJECT_CC_FORMAT_DB_OFFSET, 40, "3", " <dB:Units: Decibels>"},
        {PROJECT_CC_FORMAT_DELAY_MS, 96, "1.00", " <ms:Units: milliseconds>"},
        {PROJECT_CC_FORMAT_DELAY_DISTANCE_FT, 0, "0.00", " <ft:Units: feet>"},
        {PROJECT_CC_FORMAT_DELAY_DISTANCE_M, 0, "0.00", " <m:Units: meters>"},
        {PROJECT_CC_FORMAT_PEAK_HOLD, 49, "1.00", " <s:Units: seconds>"},
        {PROJECT_CC_FORMAT_PEAK_HOLD, 500, "<Inf>", ""},
        {PROJECT_CC_FORMAT_DECAY_MS, 32768, "<Inf>", ""},
    };
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.unitsText);
        const auto strings = row.format.InterpretValue(row.value, 343.0);
        EXPECT_EQ(strings->GetValueText().toStdString(), row.valueText);
        EXPECT_EQ(strings->GetUnitsText().toStdString(), row.unitsText);
    }
    QCoreApplication::removeTranslator(&translator);
}
