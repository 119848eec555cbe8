/*
 * Checks how a ZEL card's redundancy and input routing settings map to its modes, and that the
 * mode table's names and descriptions read as expected. The lookup is tried with the four
 * combinations of two settings, one of which has no mode. The table is also checked to be in mode
 * order, since the other checks index it by mode.
 */
#include "Constants/ZELModes.h"

#include <gtest/gtest.h>

TEST(ZELModes, EachPairOfSettingsNamesOneModeAndRedundancyWithSplitInputsNone)
{
    struct sRow
    {
        bool mRedundant;
        eZelInputRoutingMode mRouting;
        bool mFound;
        eZELMode mMode;
    };
    // In the last row mMode is only a filler: with mFound false it is not compared.
    const sRow rows[] = {
        {true, ZEL_INPUTS_1_TO_64_ON_LINK_1, true, ZEL_MODE_REDUNDANT},
        {false, ZEL_INPUTS_1_TO_64_ON_LINK_1, true, ZEL_MODE_LINK1_INPUTS},
        {false, ZEL_INPUTS_SPLIT_OVER_LINKS, true, ZEL_MODE_SPLIT_INPUTS},
        {true, ZEL_INPUTS_SPLIT_OVER_LINKS, false, ZEL_MODE_REDUNDANT},
    };
    for (const sRow &row : rows)
    {
        // -1 is not a mode in the table, so it shows whether the lookup wrote to its output. After
        // a failed lookup it must still be there.
        eZELMode mode = eZELMode(-1);
        EXPECT_EQ(FindZELMode(row.mRedundant, row.mRouting, mode), row.mFound) << row.mRedundant << row.mRouting;
        if (row.mFound)
            EXPECT_EQ(mode, row.mMode);
        else
            EXPECT_EQ(mode, eZELMode(-1)); // left alone
    }
    // Entry m must describe mode m; a reordered table would give a mode another one's name and
    // settings.
    for (int m = 0; m < NUMBER_OF_ZEL_MODES; ++m)
        EXPECT_EQ(ZEL_MODE_INFO[m].meMode, m);
    // A new card's settings are those of its default mode.
    EXPECT_FALSE(ZEL_MODE_INFO[ZEL_DEFAULT_MODE].mEnableRedundant);
    EXPECT_EQ(ZEL_MODE_INFO[ZEL_DEFAULT_MODE].meInputRoutingMode, ZEL_INPUTS_SPLIT_OVER_LINKS);
}

TEST(ZELModes, NamesAndExplanationsAreAsShown)
{
    EXPECT_EQ(ZEL_MODE_INFO[0].mName, "1- Redundancy On");
    EXPECT_EQ(ZEL_MODE_INFO[1].mName, "2- Redundancy Off: In1-64 from Link1");
    EXPECT_EQ(ZEL_MODE_INFO[2].mName, "3- Redundancy Off: In1-32 Link1, 33-64 Link2");
    EXPECT_STREQ(ZEL_MODE_NAMES_CONTEXT, "Zel Mode Names");

    // A blank line at index 2 separates the texts for the two uses, so the five parts are four
    // lines of text and one gap.
    const QStringList first = ZEL_MODE_INFO[0].mDescription.split('\n');
    ASSERT_EQ(first.size(), 5);
    EXPECT_TRUE(first[2].isEmpty());
    EXPECT_EQ(first[0], "Used for two cable redundant backup");
    EXPECT_EQ(first[4], "- 64 channel split (e.g. FOH/Monitor)");
    EXPECT_EQ(ZEL_MODE_INFO[1].mDescription.split('\n'),
              (QStringList{"Link 1 (inputs 1-64) Example:", "- 64 channel split (e.g. FOH/Monitor)",
                           "Link 2 (no inputs) Example:", "- Daisy chain 64 outputs to another ZEL card"}));
    const QStringList third = ZEL_MODE_INFO[2].mDescription.split('\n');
    // Must stop on failure, because index 6 is read below.
    ASSERT_EQ(third.size(), 7);
    EXPECT_TRUE(third[3].isEmpty());
    EXPECT_EQ(third[6], "Plus 64 output channels (same as Link 1)");
}
