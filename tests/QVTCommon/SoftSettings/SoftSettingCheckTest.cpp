// What an object that stores soft settings takes from a peer: every strip
// key must be one some configuration can have, whatever setting holds it.
#include "QVTCommon/SoftSettings/SoftSettingCheck.h"

#include "QVTCommon/SoftSettings/BookmarkSoftSetting.h"
#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"
#include "QVTCommon/SoftSettings/LevelSoftSetting.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"
#include "QVTCommon/SoftSettings/SendToggleSoftSetting.h"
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

// A send joins two strips that some configuration can send between; one not
// yet given both strips is taken as it is made.
TEST(SoftSettingCheck, ASendIsTakenOnlyBetweenKindsThatCanSend)
{
    struct sCase
    {
        const char *mName;
        std::function<cSoftSetting *()> mMake;
        const char *mRefusal;
    };
    const sCase cases[] = {
        {"an input's level to an aux",
         [] {
             return new cSendLevelSoftSetting(SOFT_FUNCTION_SEND_LEVEL_UP, {INPUT_CHANNEL, 1}, {MONO_AUX_CHANNEL, 0},
                                              0, 0, RGB_LED_BLUE);
         },
         nullptr},
        {"an aux's level to an aux",
         [] {
             return new cSendLevelSoftSetting(SOFT_FUNCTION_SEND_LEVEL_UP, {MONO_AUX_CHANNEL, 1},
                                              {MONO_AUX_CHANNEL, 0}, 0, 0, RGB_LED_BLUE);
         },
         "Cannot send channel type 4 to Aux/FX Send channel"},
        {"a level not yet given its strips",
         [] {
             return new cSendLevelSoftSetting(SOFT_FUNCTION_SEND_LEVEL_UP, {NO_CHANNEL_STRIP, 0},
                                              {NO_CHANNEL_STRIP, 0}, 0, 0, RGB_LED_BLUE);
         },
         nullptr},
        {"a group assigned to a group",
         [] {
             return new cSendToggleSoftSetting(SOFT_FUNCTION_SEND_ASSIGN_ON_OFF, {MONO_GROUP_CHANNEL, 0},
                                               {MONO_GROUP_CHANNEL, 1}, RGB_LED_BLUE);
         },
         "Cannot send channel type 2 to Group Send channel"},
        {"an input assigned to a DCA",
         [] {
             return new cSendToggleSoftSetting(SOFT_FUNCTION_SEND_ASSIGN_ON_OFF, {INPUT_CHANNEL, 0}, {DCA_CHANNEL, 2},
                                               RGB_LED_BLUE);
         },
         nullptr},
    };
    for (const sCase &c : cases)
    {
        cTraceCollector traces;
        const std::unique_ptr<cSoftSetting> setting(c.mMake());
        EXPECT_EQ(SoftSettingCheck::Accept(*setting, "Checker"), c.mRefusal == nullptr) << c.mName;
        EXPECT_EQ(traces.Count(QStringLiteral("")), c.mRefusal == nullptr ? 0 : 1) << c.mName;
        if (c.mRefusal != nullptr)
            EXPECT_EQ(traces.Count(QString::fromLatin1(c.mRefusal)), 1) << c.mName;
    }
}
