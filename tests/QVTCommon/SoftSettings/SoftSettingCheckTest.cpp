// What an object that stores soft settings takes from a peer: every strip
// key must be one some configuration can have, whatever setting holds it.
#include "QVTCommon/SoftSettings/SoftSettingCheck.h"

#include "QVTCommon/SoftSettings/BookmarkSoftSetting.h"
#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"
#include "QVTCommon/SoftSettings/LevelSoftSetting.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

TEST(SoftSettingCheck, AKeyIsTakenUpToTheMostAnyConfigurationHasOfItsKind)
{
    struct sCase
    {
        SLONG mType;
        UBYTE mNumber;
        bool mTaken;
    };
    const sCase cases[] = {
        {NO_CHANNEL_STRIP, 0, true},       {INPUT_CHANNEL, 127, true},     {INPUT_CHANNEL, 128, false},
        {MONO_GROUP_CHANNEL, 63, true},    {MONO_GROUP_CHANNEL, 245, false}, {STEREO_MATRIX_CHANNEL, 64, false},
        {MAIN_CHANNEL, 0, true},           {FX_RETURN_CHANNEL, 31, true},  {FX_RETURN_CHANNEL, 32, false},
        {DCA_CHANNEL, 31, true},           {DCA_CHANNEL, 32, false},       {STEREO_IEM_CHANNEL, 1, true},
        {MONO_WEDGE_CHANNEL, 2, false},    {9, 0, false},                  {MIDI_STRIP_CHANNEL, 0, false},
    };
    for (const sCase &c : cases)
        EXPECT_EQ(SoftSettingCheck::IsStripKey({eChannelStripType(c.mType), c.mNumber}), c.mTaken)
            << c.mType << " " << int(c.mNumber);
}

// Each family's key is looked at, and one refusal says what was refused.
TEST(SoftSettingCheck, EveryKeyASettingHoldsIsCheckedWithOneTraceForARefusal)
{
    const sChannelStripKey good{MONO_AUX_CHANNEL, 3};
    const sChannelStripKey far{MONO_GROUP_CHANNEL, 245};
    struct sCase
    {
        const char *mName;
        std::function<cSoftSetting *()> mMake;
        bool mTaken;
    };
    const sCase cases[] = {
        {"a mute", [&] { return new cChannelBasedSoftSetting(SOFT_FUNCTION_MUTE, good, RGB_LED_RED); }, true},
        {"a mute on a far group", [&] { return new cChannelBasedSoftSetting(SOFT_FUNCTION_MUTE, far, RGB_LED_RED); },
         false},
        {"a send to a far group",
         [&] {
             return new cSendLevelSoftSetting(SOFT_FUNCTION_SEND_LEVEL_UP, {INPUT_CHANNEL, 1}, far, 0, 0, RGB_LED_BLUE);
         },
         false},
        {"processing of a far group",
         [&] { return new cChannelProcessingSoftSetting(0, far, RGB_LED_GREEN); }, false},
        {"processing of an aux", [&] { return new cChannelProcessingSoftSetting(0, good, RGB_LED_GREEN); }, true},
    };
    for (const sCase &c : cases)
    {
        cTraceCollector traces;
        const std::unique_ptr<cSoftSetting> setting(c.mMake());
        EXPECT_EQ(SoftSettingCheck::Accept(*setting, "Checker"), c.mTaken) << c.mName;
        EXPECT_EQ(traces.Count(QStringLiteral("Checker: soft setting on strip 2 245 refused")), c.mTaken ? 0 : 1)
            << c.mName;
    }
}
