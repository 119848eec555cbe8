#include "Constants/CompressorModelTables.h"

#include "Common/Misc/NonLinearLookup.h"
#include "Common/Misc/VUMeterLookup.h"

#include <gtest/gtest.h>

namespace
{
bool Rising(const cNonLinearLookup &lookup)
{
    for (int i = 0; i < lookup.GetLastIndex(); ++i)
        if (lookup.GetTable()[i] >= lookup.GetTable()[i + 1])
            return false;
    return true;
}

bool Rising(const cVUMeterLookup &lookup)
{
    for (int i = 0; i < lookup.GetLastIndex(); ++i)
        if (lookup.GetTable()[i] >= lookup.GetTable()[i + 1])
            return false;
    return true;
}
} // namespace

TEST(CompressorModelTables, VUNeedlesStepAsEachModelsTableSays)
{
    struct sRow
    {
        const char *mName;
        const cVUMeterLookup &mLookup;
        int mLast;
    };
    const sRow rows[] = {
        {"27", COMP_27_VU_METER_LOOKUP, 68},          {"Opto", COMP_OPTO_VU_METER_LOOKUP, 116},
        {"76", COMP_AMPLIFIER_76_VU_METER_LOOKUP, 75}, {"LevelAmp", COMP_LEVEL_AMP_VU_METER_LOOKUP, 116},
        {"Bus", COMP_BUS_VU_METER_LOOKUP, 112},
    };
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.mName);
        EXPECT_EQ(row.mLookup.GetLastIndex(), row.mLast);
        EXPECT_EQ(row.mLookup.GetTable()[0], -32767);
        EXPECT_TRUE(Rising(row.mLookup));
        EXPECT_EQ(row.mLookup.GetMeterIndex(-32767), 0);
    }
    EXPECT_EQ(COMP_27_VU_METER_LOOKUP.GetMeterIndex(0), 47);
    EXPECT_EQ(COMP_27_VU_METER_LOOKUP.GetMeterIndex(-1), 47);
    EXPECT_EQ(COMP_27_VU_METER_LOOKUP.GetMeterIndex(26), 48);
    EXPECT_EQ(COMP_27_VU_METER_LOOKUP.GetMeterIndex(5120), 68);
    EXPECT_EQ(COMP_27_VU_METER_LOOKUP.GetMeterIndex(32767), 68);
    EXPECT_EQ(COMP_LEVEL_AMP_VU_METER_LOOKUP.GetMeterIndex(0), 71);
    EXPECT_EQ(COMP_LEVEL_AMP_VU_METER_LOOKUP.GetMeterIndex(25), 72);
    EXPECT_EQ(COMP_BUS_VU_METER_LOOKUP.GetMeterIndex(0), 112);
    EXPECT_EQ(COMP_BUS_VU_METER_LOOKUP.GetMeterIndex(3000), 112);
    EXPECT_EQ(COMP_BUS_VU_METER_LOOKUP.GetMeterIndex(-7936), 1);
}

TEST(CompressorModelTables, RotaryPointTablesRiseAndPlaceZeroDecibels)
{
    struct sRow
    {
        const char *mName;
        const cNonLinearLookup &mLookup;
        int mLast;
        UWORD mFirst;
        UWORD mLastWord;
    };
    const sRow rows[] = {
        {"76 output", PeakLimiter76OutputLookup(), 126, 12288, 37376},
        {"76 input", PeakLimiter76InputLookup(), 126, 22528, 37376},
        {"76 release", PeakLimiter76ReleaseLookup(), 126, 29661, 38116},
        {"76 attack", PeakLimiter76AttackLookup(), 126, 43497, 50305},
        {"Bruvik release", BruvikCompReleaseLookup(), 126, 22038, 36618},
        {"Bruvik threshold", BruvikCompInGainLookup(), 120, 23552, 37376},
    };
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.mName);
        EXPECT_EQ(row.mLookup.GetLastIndex(), row.mLast);
        EXPECT_TRUE(Rising(row.mLookup));
        EXPECT_EQ(row.mLookup.GetValue(0), row.mFirst);
        EXPECT_EQ(row.mLookup.GetValue(UBYTE(row.mLast)), row.mLastWord);
        // Below the first word: position 0; between two words: the higher.
        EXPECT_EQ(row.mLookup.GetIndex(0), 0);
        EXPECT_EQ(row.mLookup.GetIndex(UWORD(row.mLookup.GetValue(10) + 1)), 11);
    }
    EXPECT_EQ(PeakLimiter76OutputLookup().GetIndex(0x8000), 63);
    EXPECT_EQ(PeakLimiter76InputLookup().GetIndex(0x8000), 63);
    EXPECT_EQ(BruvikCompInGainLookup().GetIndex(0x8000), 85);
    EXPECT_EQ(BruvikCompReleaseLookup().GetValue(19), 27996); // 50 ms
    // -25.6 dB and -0.3 dB, truncated toward zero in 1/256 dB.
    EXPECT_EQ(BruvikCompInGainPoints()[15], 0x8000 - 6553);
    EXPECT_EQ(BruvikCompInGainPoints()[84], 0x8000 - 76);
}
