/*
 * Checks how raw 16-bit parameter values become the value and units texts shown on the FX panels.
 * sFXCCFormat::GetJTCCFormat turns a parameter format number into a shared format object, either a
 * standard one or one carrying an FX rule, and InterpretValue on that object yields the two texts.
 * The first tests pin the table from format number to object; the later ones push raw values
 * through it and look at rounding, Off limits and the split between value and units. Messages for
 * unknown rules are caught with a trace collector.
 */
#include "QVTQtGUIComponents/FXCCFormat.h"

#include "AES-Standards/ValueConversions.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Gives null for the standard formats, which are not sFXCCFormat objects. The tests use that null
// to tell the two kinds apart, so check it before using the result.
const sFXCCFormat *FXFormat(ULONG format)
{
    return dynamic_cast<const sFXCCFormat *>(sFXCCFormat::GetJTCCFormat(eIFXDSPParamFormat(format)));
}

std::string ValueText(ULONG format, UWORD value)
{
    return sFXCCFormat::GetJTCCFormat(eIFXDSPParamFormat(format))->InterpretValue(value, 1.0)->GetValueText().toStdString();
}

// The units text brings its own leading space and sometimes more: format 9 puts the half decibel
// here, so 1.5 dB is "1" followed by ".5 dB".
std::string UnitsText(ULONG format, UWORD value)
{
    return sFXCCFormat::GetJTCCFormat(eIFXDSPParamFormat(format))->InterpretValue(value, 1.0)->GetUnitsText().toStdString();
}
} // namespace

// Every FX parameter format: which rule, places and unit spacing it shows
// values with (-1: a standard format, named separately below).
TEST(FXCCFormat, EachParameterFormatHasItsRulePlacesAndSpacing)
{
    struct sRow
    {
        int rule;
        int places;
        bool compress;
    };
    // The index is the format number. The array takes its size from the class, so formats added
    // there without a row here are filled with zeros and compared against rule 0.
    const sRow rows[sFXCCFormat::NUMBER_OF_FORMATS] = {
        {0, 0, false},  {-1, 0, false}, {1, 0, true},   {2, 0, false},  {3, 0, false},  {3, 1, false},
        {4, 0, false},  {5, 0, false},  {6, 0, false},  {7, 1, false},  {8, 1, false},  {9, 0, false},
        {10, 2, false}, {11, 0, false}, {-1, 0, false}, {-1, 0, false}, {12, 0, false}, {13, 0, false},
        {14, 0, false}, {15, 2, false}, {-1, 1, false}, {16, 1, false}, {17, 1, false}, {-1, 1, false},
        {18, 1, false}, {19, 2, false}, {20, 2, false}, {21, 3, false}, {22, 0, false}, {23, 0, false},
        {24, 2, false}};
    for (ULONG format = 0; format < ULONG(sFXCCFormat::NUMBER_OF_FORMATS); ++format)
    {
        const sRow &row = rows[format];
        const cJTCCFormat *object = sFXCCFormat::GetJTCCFormat(eIFXDSPParamFormat(format));
        ASSERT_NE(object, nullptr) << format;
        EXPECT_EQ(object->GetDecimalPlaces(), row.places) << format;
        EXPECT_EQ(object->GetCompressUnits(), row.compress) << format;
        if (row.rule < 0)
        {
            // A standard format has no FX rule to ask for, so the row ends here; the five of them
            // are identified by address after the loop.
            EXPECT_EQ(FXFormat(format), nullptr) << format;
            continue;
        }
        ASSERT_NE(FXFormat(format), nullptr) << format;
        EXPECT_EQ(object->GetJTCCType(), cJTCCFormat::DERIVED_TYPE) << format;
        EXPECT_EQ(FXFormat(format)->GetFXFormat(), row.rule) << format;
    }
    EXPECT_EQ(sFXCCFormat::GetJTCCFormat(eIFXDSPParamFormat(1)), &CC_FORMAT_NO_UNITS);
    EXPECT_EQ(sFXCCFormat::GetJTCCFormat(eIFXDSPParamFormat(14)), &CC_FORMAT_TIME_SEC);
    EXPECT_EQ(sFXCCFormat::GetJTCCFormat(eIFXDSPParamFormat(15)), &CC_FORMAT_FREQ_HZ);
    EXPECT_EQ(sFXCCFormat::GetJTCCFormat(eIFXDSPParamFormat(20)), &CC_FORMAT_GAIN_DB_1DP);
    EXPECT_EQ(sFXCCFormat::GetJTCCFormat(eIFXDSPParamFormat(23)), &CC_FORMAT_GAIN_DB_NO_UNITS_1DP);
    // Formats 4 and 5 share one rule at 0 and 1 places; 30 is rule 24.
    EXPECT_NE(FXFormat(4), FXFormat(5));
    EXPECT_EQ(FXFormat(30), &FX_CC_FORMATS[9]);
}

TEST(FXCCFormat, FormatsPastTheTableGetThePlainFormat)
{
    // 31 is the first number past the last row, and ULONG(-1) wraps to the largest value, so the
    // range check must hold at both ends.
    for (ULONG format : {ULONG(31), ULONG(255), ULONG(-1)})
        EXPECT_EQ(sFXCCFormat::GetJTCCFormat(eIFXDSPParamFormat(format)), &CC_FORMAT_NO_UNITS) << format;
}

TEST(FXCCFormat, RawValuesBecomeTheirTexts)
{
    struct sRow
    {
        ULONG format;
        UWORD value;
        const char *valueText;
        const char *unitsText;
    };
    // Signed formats take 32768 as zero. Format 5 has 16 raw steps to a unit, so 24 above shows
    // 1.5. Format 7 drops the fraction: 15 above is still "0" and 16 is "+1". Format 9 has 32
    // steps to a decibel in halves, so 16 below gives "-0" and ".5 dB", keeping the sign that a
    // plain zero would lose. Tempo is 60000 divided by the milliseconds: 500 gives 120.
    const sRow rows[] = {
        {0, 1234, "Null", ""},
        {2, 250, "250", "ms"},
        {3, 42, "0042", ""},
        {3, 12345, "12345", ""},
        {4, 32768 - 40, "-2", ""},
        {5, 32768 + 24, "1.5", ""},
        {6, 32768 + 160, "10", " ms"},
        {7, 32768 + 16, "+1", ""},
        {7, 32768 + 15, "0", ""},
        {7, 32768 - 16, "-1", ""},
        {8, 32768, "0", ""},
        {8, 32769, "+1", ""},
        {8, 32767, "-1", ""},
        {9, 32768 + 48, "1", ".5 dB"},
        {9, 32768 - 16, "-0", ".5 dB"},
        {9, 32768 - 32, "-1", ".0 dB"},
        {9, 32768 - 48, "-1", ".5 dB"},
        {9, 32753, "0", ".0 dB"},
        {10, 32768 + 25, "2.5", " dB"},
        {11, 32768 + 33, "4", ""},
        {16, 8787, "Off", ""},
        {17, 10698, "Off", ""},
        {18, 56622, "Off", ""},
        {24, 128, "0.3", ""},
        {25, 0, "0.00", " ms"},
        {25, 48, "1.00", " ms"},
        {26, 96, "2.00", ""},
        {27, 500, "  500 ms  ", "  120 BPM  "},
        {28, 500, "120", ""},
        {29, 500, "120", " BPM"},
        {30, 1234, "12.34", " s"},
    };
    for (const sRow &row : rows)
    {
        EXPECT_EQ(ValueText(row.format, row.value), row.valueText) << row.format << " " << row.value;
        EXPECT_EQ(UnitsText(row.format, row.value), row.unitsText) << row.format << " " << row.value;
    }
    // Longer tap times switch from milliseconds to seconds with three places.
    EXPECT_EQ(ValueText(27, 2500), "  2.500 s  ");
}

TEST(FXCCFormat, FrequenciesShowOffOnlyPastTheirThresholds)
{
    // Each value is one step inside the audible side; the neighbours 8787, 10698 and 56622 read
    // "Off" in the table above. Format 18 is off at the high end, the other two at the low end.
    for (const auto &[format, on] : {std::pair<ULONG, UWORD>{16, 8788}, {17, 10699}, {18, 56621}})
    {
        EXPECT_NE(ValueText(format, on), "Off") << format;
        EXPECT_NE(UnitsText(format, on).find("Hz"), std::string::npos) << format;
    }
    EXPECT_EQ(UnitsText(19, FreqToUWORD(1000.0)), " k");
    EXPECT_EQ(ValueText(19, FreqToUWORD(1000.0)), "1.00");
}

TEST(FXCCFormat, TimesAndGainsRoundHalfAwayAndShowOffAtTheirEnds)
{
    // Format 13 chooses its unit by size: half a second is shown as 500 ms, 2.347 s as seconds
    // with two places. Format 12 stays in seconds even for 0.25.
    EXPECT_EQ(ValueText(13, TimeToUWORD(0.5)), "500");
    EXPECT_EQ(UnitsText(13, TimeToUWORD(0.5)), " ms");
    EXPECT_EQ(ValueText(13, TimeToUWORD(2.347)), "2.35");
    EXPECT_EQ(UnitsText(13, TimeToUWORD(2.347)), " s");
    EXPECT_EQ(ValueText(12, TimeToUWORD(0.25)), "0.25");
    EXPECT_EQ(UnitsText(12, TimeToUWORD(0.25)), " s");

    EXPECT_EQ(ValueText(21, GainToUWORD(-40 * 256)), "Off");
    EXPECT_EQ(UnitsText(21, GainToUWORD(-40 * 256)), "");
    // Gains are given in 256ths of a decibel, so -39 * 256 - 128 is -39.5 dB, half a decibel above
    // the Off point.
    EXPECT_EQ(ValueText(21, GainToUWORD(-39 * 256 - 128)), "-39.5");
    EXPECT_EQ(UnitsText(21, GainToUWORD(-39 * 256 - 128)), " dB");
    EXPECT_EQ(ValueText(22, GainToUWORD(20 * 256)), "Off");
    EXPECT_EQ(ValueText(22, GainToUWORD(0)), "-20.0");
}

TEST(FXCCFormat, AnUnknownRuleShowsTheRawValue)
{
    // The table's rules run from 0 to 24, so this is rule 25, the first unknown one. It is built
    // directly because no parameter format leads to it.
    const sFXCCFormat unknown(sFXCCFormat::NUMBER_OF_FX_FORMATS, cJTCCFormat::NO_DECIMAL_PLACES, false);
    cTraceCollector traces;
    const auto texts = unknown.InterpretValue(321, 1.0);
    EXPECT_EQ(traces.Count("Unhandled type: 25"), 1);
    EXPECT_EQ(texts->GetValueText(), "321");
    EXPECT_EQ(texts->GetUnitsText(), "");
}

TEST(FXCCFormat, HalfASecondAndTwoAndAHalfHundredthsRoundOnTheirOwnSides)
{
    EXPECT_EQ(ValueText(13, TimeToUWORD(0.5)) + UnitsText(13, TimeToUWORD(0.5)), "500 ms");
    // Time words are steps of a logarithmic scale: the first at or past 2.345 s.
    UWORD word = TimeToUWORD(2.345);
    // The conversion may land on a word just below 2.345 s, which would rightly round down to
    // 2.34. Stepping up finds the first word that has to round up.
    while (UWORDToTime(word) < 2.345)
        ++word;
    // If the steps were so coarse that the word reached 2.35, the text would be right without any
    // rounding and the check below would prove nothing.
    ASSERT_LT(UWORDToTime(word), 2.35);
    EXPECT_EQ(ValueText(13, word) + UnitsText(13, word), "2.35 s");
}

// A tap time of 0 ms is the fastest tempo, not a division by zero.
TEST(FXCCFormat, ATapTimeOfNothingIsTheFastestTempo)
{
    EXPECT_EQ(ValueText(27, 0), "  0 ms  ");
    EXPECT_EQ(UnitsText(27, 0), "  12000 BPM  ");
    EXPECT_EQ(ValueText(28, 0), "12000");
    EXPECT_EQ(ValueText(29, 0) + UnitsText(29, 0), "12000 BPM");
}

TEST(FXCCFormat, GainOffAtMinusFortyHasNoUnits)
{
    // Joined with a bar so that an empty units text is visible in the comparison: "Off|".
    const UWORD off = GainToUWORD(-40 * 256);
    EXPECT_EQ(ValueText(21, off) + "|" + UnitsText(21, off), "Off|");
}
