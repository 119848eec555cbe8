/*
 * Checks how cJTCCFormat and the JTCCValueInterpreter functions turn a 16-bit controller word into
 * a value text and a units text. A table runs one word per row through InterpretValue(), a second
 * test calls the helper functions directly, and the last one reaches the same conversion from QML.
 * The texts are compared exactly, including the leading space of the units.
 */
#include "QtGUIComponents/JTNetDrivers/JTCCFormat.h"

#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QmlDriverRegistration.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>

#include <memory>

namespace
{
struct sFormatCase
{
    const char *mName;
    cJTCCFormat::eJTCCType mType;
    int mPlaces;
    bool mCompress;
    UWORD mWord;
    // The meaning depends on the type. For the padded gain it is an offset in 1/256 dB, so -5120
    // shifts the result by -20 dB; the other rows pass 1.0.
    double mExponent;
    const char *mValue;
    // UTF-8 bytes, matching what toStdString() returns. The degree sign is a separate literal
    // before "C" and "F" because these are hex digits and would otherwise be read as part of the
    // \xb0 escape.
    const char *mUnits;
};


// Gains count 256 steps per dB from 32768: 32768 - 2688 is -10.5 dB, and word 0 means off, shown
// as "-Inf" or "<-40". Small values must not show a minus sign: -13 steps is -0.05 dB and becomes
// "0.0". The force zero type widens this to 51 steps either way, so -52 is the first to show
// "-0.2".
TEST(JTCCFormatTest, ValueAndUnitsTextsPerType)
{
    using F = cJTCCFormat;
    // Time is logarithmic: 17874 is 1.00 ms, and 65535 - 29788 = 35747, about twice as far, is
    // 1.00 s. Word 0 is shown as 0.00. Temperatures and 8.8 seconds use 256 steps per unit, so
    // 6400 is 25.0 and 640 is 2.5. Compressing removes the space before the units. Types without a
    // conversion of their own print the plain word.
    const sFormatCase cases[] = {
        {"gain off", F::GAIN_OFFSET_DB, 1, false, 0, 1.0, "-Inf", " dB"},
        {"gain 0 dB", F::GAIN_OFFSET_DB, 1, false, 32768, 1.0, "0.0", " dB"},
        {"gain -0.05 dB cut to 0.0", F::GAIN_OFFSET_DB, 1, false, 32768 - 13, 1.0, "0.0", " dB"},
        {"gain -10.5 dB", F::GAIN_OFFSET_DB, 1, false, 32768 - 2688, 1.0, "-10.5", " dB"},
        {"gain compressed", F::GAIN_OFFSET_DB, 0, true, 32768 + 1536, 1.0, "6", "dB"},
        {"padded by -20 dB", F::PADDED_GAIN_OFFSET_DB, 0, false, 32768, -5120.0, "-20", " dB"},
        {"force zero +51", F::GAIN_OFFSET_DB_FORCE_ZERO, 1, false, 32768 + 51, 1.0, "0.0", " dB"},
        {"force zero -51", F::GAIN_OFFSET_DB_FORCE_ZERO, 1, false, 32768 - 51, 1.0, "0.0", " dB"},
        {"force zero -52", F::GAIN_OFFSET_DB_FORCE_ZERO, 1, false, 32768 - 52, 1.0, "-0.2", " dB"},
        {"force zero off", F::GAIN_OFFSET_DB_FORCE_ZERO, 1, false, 0, 1.0, "-Inf", " dB"},
        {"gain without units", F::GAIN_OFFSET_DB_NO_UNITS, 1, false, 0, 1.0, "-Inf", ""},
        {"gain below -40", F::GAIN_OFFSET_DB_SUB_40, 1, false, 0, 1.0, "<-40", " dB"},
        {"time 0", F::TIME_SEC, 0, false, 0, 1.0, "0.00", " \xc2\xb5s"},
        {"time 999 us", F::TIME_SEC, 0, false, 17873, 1.0, "999", " \xc2\xb5s"},
        {"time 1.00 ms", F::TIME_SEC, 0, false, 17874, 1.0, "1.00", " ms"},
        {"time compressed", F::TIME_SEC, 0, true, 17874, 1.0, "1.00", "ms"},
        {"time top in seconds", F::TIME_SEC, 0, false, 65535, 1.0, "99923", " s"},
        {"inverted time", F::TIME_SEC_INVERTED, 0, false, 65535 - 17874, 1.0, "1.00", " ms"},
        {"inverted 29788 in seconds", F::TIME_SEC_INVERTED, 0, false, 29788, 1.0, "1.00", " s"},
        {"frequency 20 kHz", F::FREQ_HZ, 0, false, 56622, 1.0, "20.00", " kHz"},
        {"frequency 4 Hz", F::FREQ_HZ, 0, false, 0, 1.0, "4.0", " Hz"},
        {"compact 20 kHz", F::FREQ_HZ_COMPACT, 0, false, 56622, 1.0, "20.0", " k"},
        {"samples", F::DELAY_TIME_SAMPLES, 2, false, 480, 1.0, "480", " S"},
        {"temperature C", F::TEMP_C, 1, false, 32768 + 6400, 1.0, "25.0", " \xc2\xb0" "C"},
        {"temperature F at 0 C", F::TEMP_F, 0, false, 32768, 1.0, "32", " \xc2\xb0" "F"},
        {"doubled", F::DOUBLED_VALUE, 0, false, 21, 1.0, "42", ""},
        {"8.8 seconds", F::TIME_8_DOT_8_SECONDS, 1, false, 640, 1.0, "2.5", " s"},
        {"raw / 10", F::RAW_DIVIDED_10, 1, false, 125, 1.0, "12.5", ""},
        {"raw / 100", F::RAW_DIVIDED_100, 2, false, 125, 1.0, "1.25", ""},
        {"raw / 1000", F::RAW_DIVIDED_1000, 3, false, 125, 1.0, "0.125", ""},
        {"raw / 10000", F::RAW_DIVIDED_10000, 4, false, 125, 1.0, "0.0125", ""},
        {"raw + 1", F::RAW_PLUS_1, 0, false, 0, 1.0, "1", ""},
        {"raw offset", F::RAW_OFFSET, 0, false, 32760, 1.0, "-8", ""},
        {"raw offset / 10", F::RAW_OFFSET_DIVIDED_10, 1, false, 32783, 1.0, "1.5", ""},
        {"raw offset / 100", F::RAW_OFFSET_DIVIDED_100, 2, false, 32743, 1.0, "-0.25", ""},
        {"hex", F::RAW_HEX, 0, false, 10, 1.0, "0x000a", ""},
        {"hex shifted", F::RAW_HEX_SHIFTED_1, 0, false, 10, 1.0, "0x000a0", ""},
        {"percentage", F::PERCENTAGE, 0, false, 5, 1.0, "5", "%"},
        {"percentage compressed", F::PERCENTAGE, 0, true, 5, 1.0, "5", "%"},
        {"no units", F::NO_UNITS, 2, false, 1234, 1.0, "1234", ""},
        {"derived falls back", F::DERIVED_TYPE, 2, false, 77, 1.0, "77", ""},
        {"unknown type", F::eJTCCType(30), 0, false, 77, 1.0, "77", ""},
    };
    for (const sFormatCase &row : cases)
    {
        // All rows share the same two checks, so the name is what identifies a failing row.
        SCOPED_TRACE(row.mName);
        // The cast lets the table pass a type outside the enum, such as 30, to reach the fallback.
        const cJTCCFormat format(row.mType, cJTCCFormat::eJTCCTypeDecimalPlaces(row.mPlaces), row.mCompress);
        const std::unique_ptr<cValueUnitStrings> strings = format.InterpretValue(row.mWord, row.mExponent);
        EXPECT_EQ(strings->GetValueText().toStdString(), row.mValue);
        EXPECT_EQ(strings->GetUnitsText().toStdString(), row.mUnits);
    }
}

TEST(JTCCFormatTest, FrequencyTextsChooseTheUnitBeforeRounding)
{
    // 999.99 is below 1000, so it stays in Hz and then rounds to "1000" instead of becoming "1.00
    // kHz". One decimal is shown for 99.94 and none for 150.4.
    struct
    {
        double mHertz;
        const char *mValue;
        const char *mUnits;
    } rows[] = {{999.99, "1000", " Hz"}, {1000.0, "1.00", " kHz"}, {99.94, "99.9", " Hz"}, {150.4, "150", " Hz"}};
    for (const auto &row : rows)
    {
        const auto strings = JTCCValueInterpreter::GetFrequencyStrings(row.mHertz, false);
        EXPECT_EQ(strings->GetValueText().toStdString(), row.mValue) << row.mHertz;
        EXPECT_EQ(strings->GetUnitsText().toStdString(), row.mUnits) << row.mHertz;
    }
    EXPECT_EQ(JTCCValueInterpreter::GetFrequencyString(1250.0, true), QString("1k"));
    EXPECT_EQ(JTCCValueInterpreter::GetFrequencyString(1250.0, false), QString("1.25k"));
    // 99.96 rounds up to 100 and then loses its decimal, unlike 99.94 above.
    EXPECT_EQ(JTCCValueInterpreter::GetFrequencyString(99.96, false), QString("100"));
    EXPECT_EQ(JTCCValueInterpreter::GetOffsetGainString(32768 + 1536, 1.0f), QString("+6"));
    EXPECT_EQ(JTCCValueInterpreter::GetOffsetGainString(32768 - 3072, 1.0f), QString("-12"));
    // A half is rounded away from zero, so -0.25 gives -0.3 and not -0.2. Asking for more places
    // than the value has leaves it unchanged.
    EXPECT_DOUBLE_EQ(JTCCValueInterpreter::RoundAndTruncate(1, -0.25), -0.3);
    EXPECT_DOUBLE_EQ(JTCCValueInterpreter::RoundAndTruncate(7, 1.23456), 1.23456);
}

TEST(JTCCFormatTest, QmlFormatInterpretsWithItsOwnAndAnotherType)
{
    // Must run before the component is loaded, or the JTDrivers import cannot be resolved.
    RegisterQmlDriverTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The optional third argument replaces the type for that one call: hexText and percentUnits
    // use another type while gainText still uses the gain format.
    component.setData("import QtQml 2.15\nimport JTDrivers 1.0\n"
                      "JTCCFormat { jtCCType: JTCCFormat.GAIN_OFFSET_DB; decimalPlaces: JTCCFormat.ONE_DECIMAL_PLACE\n"
                      "  property string gainText: interpretValue(32768 - 13) + interpretUnits(32768)\n"
                      "  property string offText: interpretValue(0)\n"
                      "  property string hexText: interpretValue(10, 1.0, JTCCFormat.RAW_HEX)\n"
                      "  property string percentUnits: interpretUnits(5, 1.0, JTCCFormat.PERCENTAGE)\n"
                      "}",
                      QUrl());
    // The caller owns what create() returns. The engine is declared first and is therefore
    // destroyed after the object that depends on it.
    std::unique_ptr<QObject> format(component.create());
    ASSERT_NE(format, nullptr) << component.errorString().toStdString();
    EXPECT_EQ(format->property("gainText").toString(), QString("0.0 dB"));
    EXPECT_EQ(format->property("offText").toString(), QString("-Inf"));
    EXPECT_EQ(format->property("hexText").toString(), QString("0x000a"));
    EXPECT_EQ(format->property("percentUnits").toString(), QString("%"));
}
} // namespace
