/*
 * Checks the tables behind the setup screens: aux send pick-off points, surround modes, and the
 * display names and tags looked up by index.
 */
#include "Constants/SetupScreenTables.h"

#include <gtest/gtest.h>

TEST(SetupScreenTables, AuxSendsOfferTheirFourInputPickOffPoints)
{
    // A choice's position is not its id: position 2 holds id 4, and its name must be the one at
    // index 4 of the pick-off names.
    const int ids[] = {0, 3, 4, 7};
    for (int i = 0; i < NUMBER_OF_AUX_SEND_SOURCE_CHOICES; ++i)
    {
        EXPECT_EQ(AUX_SEND_SOURCE_CHOICES[i].mId, ids[i]);
        EXPECT_EQ(AUX_SEND_SOURCE_CHOICES[i].mName, INPUT_PICKOFF_NAMES[ids[i]].mName);
    }
}

TEST(SetupScreenTables, SurroundModesAreThreeHoweverOftenAsked)
{
    // The results of these first calls are dropped on purpose. A list that grew on each call would
    // hold six entries by the time it is compared below.
    SurroundModeValues();
    SurroundModeDescriptions();
    EXPECT_EQ(SurroundModeValues(), (QList<unsigned char>{0, 1, 2}));
    EXPECT_EQ(SurroundModeDescriptions(), (QStringList{"L R", "L C R", "L C R +"}));
}

TEST(SetupScreenTables, NamesAndTags)
{
    EXPECT_EQ(SCENES_UPDATE_HELP_TAG, "UpdateSceneSafes");
    EXPECT_EQ(USER_PROFILES_HELP_TAG, "UserProfiles");
    EXPECT_STREQ(MADI_AUX_BNC_MODE_NAMES[3], "Word Clock Out");
    EXPECT_STREQ(MADI_AUX_BNC_MODE_NAMES[2], "Word Clock In");
    EXPECT_STREQ(CUSTOM_ROTARY_MODE_NAMES[0], "Unused");
    EXPECT_STREQ(CUSTOM_ROTARY_MODE_NAMES[10], "L C R + Divergence");
    EXPECT_STREQ(CUSTOM_ROTARY_MODE_NAMES[12], "Stereo Width");
    EXPECT_EQ(SIG_GEN_TYPE_NAMES[0], "Sine");
    EXPECT_EQ(SIG_GEN_TYPE_NAMES[3], "Band Pass Noise");
    EXPECT_EQ(SIP_SETTINGS_SUBDIRECTORY, "SIPSettings");
    EXPECT_EQ(ChannelColourName(0), "Off");
    EXPECT_EQ(ChannelColourName(5), "Magenta");
    EXPECT_EQ(ChannelColourName(7), "White");
    // Names run from 0 to 7; the numbers just outside either end must give an empty text, not a
    // read past the table.
    EXPECT_TRUE(ChannelColourName(8).isEmpty());
    EXPECT_TRUE(ChannelColourName(-1).isEmpty());
}
