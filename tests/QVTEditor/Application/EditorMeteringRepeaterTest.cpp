// The editor's metering repeater with a real storage file.
#include "Common/Misc/NonVolatileStorageManager.h"
#include "QVTEditor/Application/EditorMeteringRepeater.h"

#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>

namespace
{
class EditorMeteringRepeaterTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(mDir.isValid()); }
    QString StorePath() const { return mDir.path() + QStringLiteral("/SRAM/Surface SRAM"); }

    QTemporaryDir mDir;
};

UWORD WordAt(const cNonVolatileStorageManager &storage, int offset)
{
    UWORD value;
    std::memcpy(&value, storage.GetStartAddress() + offset, sizeof(value));
    return value;
}
} // namespace

TEST_F(EditorMeteringRepeaterTest, BadSentinelsRestoreDefaultsAndWriteTheSentinels)
{
    {
        cNonVolatileStorageManager storage(StorePath(), 64, false, false);
        UBYTE *start = storage.GetStartAddress();
        const UWORD junk[5] = {0x1234, 7, 8, 9, 0x4321};
        std::memcpy(start, junk, sizeof(junk));
        cEditorMeteringRepeater repeater("Metering Repeater", storage);
        EXPECT_EQ(WordAt(storage, 0), cEditorMeteringRepeater::BEGINNING_SENTINEL);
        EXPECT_EQ(WordAt(storage, 8), cEditorMeteringRepeater::END_SENTINEL);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(repeater.GetMeterSetting(i), 0);
        repeater.SetMeterSetting(1, 0x0A0B);
    }
    // A second start finds the settings kept.
    cNonVolatileStorageManager storage(StorePath(), 64, false, false);
    cEditorMeteringRepeater repeater("Metering Repeater", storage);
    EXPECT_EQ(repeater.GetMeterSetting(1), 0x0A0B);
}

struct sPAFLCase
{
    const char *mName;
    UBYTE mPAFLNumber;
    sPAFLMixCounts mCounts;
    cEditorMeteringRepeater::ePAFLPeakMeterBlock mBlock;
    int mLeft;
};

class PAFLIndexes : public EditorMeteringRepeaterTest, public testing::WithParamInterface<sPAFLCase>
{
};

TEST_P(PAFLIndexes, FollowThePAFLNumberAndMixCounts)
{
    const sPAFLCase &c = GetParam();
    cNonVolatileStorageManager storage(StorePath(), 64, false, false);
    cEditorMeteringRepeater repeater("Metering Repeater", storage, [&c] { return c.mCounts; });
    repeater.SetPAFLNumber(c.mPAFLNumber);
    EXPECT_EQ(repeater.GetPAFLPeakMeterBlock(), c.mBlock);
    EXPECT_EQ(repeater.GetLeftPAFLPeakIndex(), c.mLeft);
    EXPECT_EQ(repeater.GetRightPAFLPeakIndex(), (c.mLeft + 1) & 0xFF);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PAFLIndexes,
    testing::Values(
        sPAFLCase{"PaflZero", 0, {{9, 9, 9, 9, 9, 9}, 2}, cEditorMeteringRepeater::PAFL_PEAK_IN_FIRST_BLOCK, 0},
        sPAFLCase{"PaflOneIgnoresConfiguration", 1, {{9, 9, 9, 9, 9, 9}, 2},
                  cEditorMeteringRepeater::PAFL_PEAK_IN_FIRST_BLOCK, 16},
        sPAFLCase{"StereoMixesCountTwice", 2, {{2, 2, 0, 0, 0, 0}, 2}, cEditorMeteringRepeater::PAFL_PEAK_IN_MIX_BLOCK,
                  12},
        sPAFLCase{"AllCounts", 3, {{1, 1, 1, 1, 1, 1}, 1}, cEditorMeteringRepeater::PAFL_PEAK_IN_MIX_BLOCK,
                  1 + 2 + 1 + 2 + 1 + 2 + 1 + 6},
        sPAFLCase{"WrapsAtByte", 2, {{200, 30, 0, 0, 0, 0}, 0}, cEditorMeteringRepeater::PAFL_PEAK_IN_MIX_BLOCK,
                  (200 + 60 + 4) & 0xFF}),
    [](const testing::TestParamInfo<sPAFLCase> &info) { return std::string(info.param.mName); });

TEST_F(EditorMeteringRepeaterTest, WrappedIndexesAreReportedOutsideTheBlock)
{
    cNonVolatileStorageManager storage(StorePath(), 64, false, false);
    sPAFLMixCounts counts;
    counts.mMixCounts = {250, 0, 0, 0, 0, 0};
    cEditorMeteringRepeater repeater("Metering Repeater", storage, [&counts] { return counts; });
    repeater.SetPAFLNumber(2); // 254, 255
    EXPECT_TRUE(repeater.ArePAFLPeakIndexesInBlock(256));
    EXPECT_FALSE(repeater.ArePAFLPeakIndexesInBlock(100));
    counts.mMixCounts[0] = 251; // 255, then 0 after the wrap
    repeater.NewMixerConfiguration();
    EXPECT_EQ(repeater.GetRightPAFLPeakIndex(), 0);
    EXPECT_FALSE(repeater.ArePAFLPeakIndexesInBlock(255));
}
