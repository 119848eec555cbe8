// The IP controllers' user-interface utility: the strip key settings and
// rotary functions made for a dropped channel, the names and colours, and
// which channels exist in a configuration, each against a real channel
// model of a configuration with mono and stereo auxes, groups and matrices.
#include "QVTCommon/IPCtlrContinuousControllerSetting.h"
#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"
#include "QVTCommon/SoftSettings/LevelSoftSetting.h"
#include "QVTCommon/SoftSettings/PAFLSoftSetting.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"
#include "QVTCommon/SoftSettings/SendToggleSoftSetting.h"
#include "QVTCommon/SoftSettings/SoftSetting.h"
#include "QVTCommon/TouchScreen/IPCtlrUIUtility.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "Support/MixerConfigurations.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <memory>

namespace IPCtlrUIUtilityTestDetail
{
using U = cIPCtlrUIUtility;
// Stands for "no channel" as well as "no mix", depending on which argument it is passed as.
constexpr sChannelStripKey NONE{eChannelStripType(0), 0};

// Lets the tables below write strip types as plain numbers, including ones that no setting
// accepts.
sChannelStripKey Key(SLONG type, UBYTE number)
{
    return {eChannelStripType(type), number};
}

// Two mono and one stereo group, one mono and one stereo FX send, two mono
// and one stereo aux, an LR main, one mono and one stereo matrix.
class cIPCtlrUIUtilityTest : public testing::Test
{
protected:
    // The channel manager is built from the mixer and input parts, so the mixer has to be filled
    // in first. The configuration then gets a plain pointer to the manager, which mChannels owns
    // and which must live as long as the configuration is used.
    cIPCtlrUIUtilityTest()
    {
        mConfiguration.mMixer = MakeMixerConfiguration(2, 1, 1, 1, 2, 1, MAIN_MIX_MODE_LR, true, 1, 1, 1);
        mChannels = std::make_unique<cChannelManager>(mConfiguration.mMixer, mConfiguration.mInput, nullptr);
        mConfiguration.mChannels = mChannels.get();
    }
    // The caller owns the setting that is returned. The PAFL number defaults to 0 because it
    // matters just for the PAFL function.
    std::unique_ptr<cSoftSetting> Make(int function, const sChannelStripKey &channel, const sChannelStripKey &mix,
                                       UBYTE pafl = 0)
    {
        return std::unique_ptr<cSoftSetting>(U::CreateSoftSetting(eSoftFunction(function), channel, mix, pafl,
                                                                  mConfiguration));
    }

    sIPCtlrUIConfiguration mConfiguration;
    std::unique_ptr<cChannelManager> mChannels;
};
} // namespace IPCtlrUIUtilityTestDetail

namespace
{
using namespace IPCtlrUIUtilityTestDetail;

TEST_F(cIPCtlrUIUtilityTest, ADroppedChannelMakesTheSettingOfItsFunction)
{
    // Each row gives a function, the dropped channel and the selected mix, then what must come
    // out. A combination that is refused gives a setting with function 0 and colour 0, not a null
    // pointer, so callers can use the result without a check.
    struct sCase
    {
        const char *mName;
        int mFunction;
        sChannelStripKey mChannel;
        sChannelStripKey mMix;
        int mResultFunction;
        int mColour;
        // How often the trace about function 12 is expected. Tap tempo is no channel function and
        // is traced once, but the same function without a channel is not, as the missing channel
        // is dealt with before the function is looked at.
        int mTraces;
    } cases[] = {
        {"mute", 2, Key(1, 3), NONE, 2, 1, 0},
        {"fader start", 26, Key(1, 3), NONE, 26, 1, 0},
        {"sel", 3, Key(1, 3), NONE, 3, 2, 0},
        {"mix", 4, Key(4, 0), NONE, 4, 4, 0},
        {"PAFL", 5, Key(1, 3), NONE, 5, 3, 0},
        {"PAFL of a wedge", 5, Key(14, 0), NONE, 0, 0, 0},
        {"level up", 7, Key(1, 3), NONE, 7, 2, 0},
        {"send level to a main", 9, Key(1, 3), Key(8, 0), 0, 0, 0},
        {"send level without a mix", 10, Key(1, 3), NONE, 0, 0, 0},
        {"send level to an aux", 9, Key(1, 3), Key(4, 1), 9, 2, 0},
        {"talkback to an aux", 11, Key(4, 0), NONE, 11, 2, 0},
        {"talkback to an FX send", 11, Key(6, 0), NONE, 0, 0, 0},
        {"talkback to an input", 11, Key(1, 0), NONE, 0, 0, 0},
        {"send toggle", 29, Key(1, 3), Key(4, 1), 29, 4, 0},
        {"solo in place", 30, Key(1, 3), NONE, 30, 6, 0},
        {"ABCD all", 36, Key(1, 3), NONE, 36, 2, 0},
        {"channel processing", 42, Key(1, 3), NONE, 42, 2, 0},
        {"virtual sound check", 43, Key(1, 3), NONE, 43, 2, 0},
        {"tap tempo", 12, Key(1, 3), NONE, 0, 0, 1},
        {"no channel", 2, NONE, NONE, 0, 0, 0},
        {"no channel, unknown function", 12, NONE, NONE, 0, 0, 0},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        // Made anew for each row, so a trace from one row is not counted in the next.
        cTraceCollector traces;
        const std::unique_ptr<cSoftSetting> setting = Make(c.mFunction, c.mChannel, c.mMix, 2);
        // Stops the test here if there is no setting, since the lines below dereference it.
        ASSERT_NE(setting, nullptr);
        EXPECT_EQ(int(setting->GetFunction()), c.mResultFunction);
        EXPECT_EQ(int(setting->GetLEDColour()), c.mColour);
        EXPECT_EQ(traces.Count(QStringLiteral("Invalid channel based soft key function: 12")), c.mTraces);
    }
}

TEST_F(cIPCtlrUIUtilityTest, TheMadeSettingsCarryTheirChannelsAndNumbers)
{
    const auto pafl = Make(5, Key(1, 3), NONE, 2);
    // Make returns the base type. The cast proves which class was made, and gives null for any
    // other, which the next line catches before the pointer is used.
    const auto *paflSetting = dynamic_cast<const cPAFLSoftSetting *>(pafl.get());
    ASSERT_NE(paflSetting, nullptr);
    EXPECT_EQ(paflSetting->GetChannelStripKey(), Key(1, 3));
    // The 2 given to Make as its last argument has to arrive in the setting unchanged.
    EXPECT_EQ(paflSetting->GetPAFLNumber(), 2);
    EXPECT_FALSE(paflSetting->GetFollowSurface());

    const auto send = Make(9, Key(1, 3), Key(4, 1));
    const auto *sendSetting = dynamic_cast<const cSendLevelSoftSetting *>(send.get());
    ASSERT_NE(sendSetting, nullptr);
    EXPECT_EQ(sendSetting->GetDestination(), Key(4, 1));
    // The gain range is not passed to Make; the utility fills it in, from 0 up to 0x8A00, which is
    // 35328.
    EXPECT_EQ(sendSetting->GetMinimumGain(), 0);
    EXPECT_EQ(sendSetting->GetMaximumGain(), 0x8A00);

    // A send toggle without a mix sends to the main.
    const auto toggle = Make(29, Key(1, 3), NONE);
    const auto *toggleSetting = dynamic_cast<const cSendToggleSoftSetting *>(toggle.get());
    ASSERT_NE(toggleSetting, nullptr);
    // A missing mix is handled differently by the two send functions: the toggle falls back to the
    // main, strip (8, 0), whereas a send level without a mix is refused with function 0, as the
    // table in the test before shows.
    EXPECT_EQ(toggleSetting->GetDestination(), Key(8, 0));
}

// Needs no fixture, because the level function follows from the two strip keys alone and no
// configuration is asked whether the channels exist.
TEST(IPCtlrUIUtilityLevelTest, TheRotaryLevelsWhatTheDropOnItSends)
{
    // Without a mix the type of the dropped channel picks the function: an input gives 1 and a
    // main gives 2. With a mix the send is levelled instead, so the same input gives 4, 5 or 6 for
    // mix types 5, 7 and 10. The main is accepted as a dropped channel but refused as a mix.
    struct sCase
    {
        sChannelStripKey mChannel;
        sChannelStripKey mMix;
        int mFunction;
        // Null means that the row does not check traces, not that none may appear.
        const char *mTrace;
    } cases[] = {
        {NONE, NONE, 0, nullptr},
        {Key(1, 3), NONE, 1, nullptr},
        {Key(12, 1), NONE, 1, nullptr},
        {Key(3, 0), NONE, 2, nullptr},
        {Key(8, 0), NONE, 2, nullptr},
        {Key(15, 0), NONE, 2, nullptr},
        {Key(13, 4), NONE, 3, nullptr},
        {Key(9, 0), NONE, 0, "Invalid Channel Level Type"},
        {Key(16, 0), NONE, 0, "Invalid Channel Level Type"},
        {Key(1, 3), Key(5, 0), 4, nullptr},
        {Key(1, 3), Key(7, 0), 5, nullptr},
        {Key(1, 3), Key(10, 0), 6, nullptr},
        {Key(1, 3), Key(2, 0), 0, "Invalid Mix Type: 2"},
        {Key(1, 3), Key(8, 0), 0, "Invalid Mix Type: 8"},
    };
    for (const sCase &c : cases)
    {
        // The rows have no names, so a failure is told apart by the two strip types.
        SCOPED_TRACE(testing::Message() << int(c.mChannel.mChannelStripType) << " to " << int(c.mMix.mChannelStripType));
        cTraceCollector traces;
        EXPECT_EQ(int(U::GetChannelLevelFunctionType(c.mChannel, c.mMix)), c.mFunction);
        if (c.mTrace != nullptr)
            EXPECT_EQ(traces.Count(QString::fromLatin1(c.mTrace)), 1);
    }
}

TEST_F(cIPCtlrUIUtilityTest, TheShiftRotaryPansWhatTheRotaryLevels)
{
    // Each row gives the channel, the level function already on the rotary, the chosen shift
    // function and the pan function that must result. The first two rows differ in the shift
    // alone: 0 leaves the result at 0 and 1 turns input level 1 into pan 7.
    struct sCase
    {
        sChannelStripKey mChannel;
        int mLevel;
        int mShift;
        // Depends on the channel as well as on the level function: level 4 gives 8 for an input
        // but 0 for a mono aux, and level 6 gives 10 for the main but 0 for a strip of type 10.
        int mResult;
    } cases[] = {
        {Key(1, 3), 1, 0, 0},  {Key(1, 3), 1, 1, 7},   {Key(2, 0), 2, 1, 7},  {Key(4, 0), 2, 1, 0},
        {Key(1, 3), 4, 1, 8},  {Key(4, 0), 4, 1, 0},   {Key(12, 0), 5, 1, 9}, {Key(10, 0), 6, 1, 0},
        {Key(8, 0), 6, 1, 10}, {Key(1, 3), 3, 1, 0},   {Key(1, 3), 11, 1, 0}, {Key(1, 3), 12, 1, 13},
        {Key(1, 3), 7, 1, 0},  {Key(4, 5), 2, 1, 0}, // an aux the configuration does not have
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(testing::Message() << int(c.mChannel.mChannelStripType) << " level " << c.mLevel);
        EXPECT_EQ(int(U::GetCCShiftFunctionType(c.mChannel, eIPCtlrContinuousControllerFunction(c.mLevel),
                                                eIPControllerCCShiftFunction(c.mShift), mConfiguration)),
                  c.mResult);
    }
    // Starts after the loop so that it counts the trace of the one call below, whose shift value 2
    // is not a known shift function.
    cTraceCollector traces;
    EXPECT_EQ(U::GetCCShiftFunctionType(Key(1, 3), IPCTLR_CC_INPUT_LEVEL, eIPControllerCCShiftFunction(2),
                                        mConfiguration),
              IPCTLR_CC_UNUSED);
    EXPECT_EQ(traces.Count(QStringLiteral("Invalid Selected CC Shift Function Type: 2")), 1);
    // Without a channel model no channel exists.
    EXPECT_EQ(U::GetCCShiftFunctionType(Key(1, 3), IPCTLR_CC_INPUT_LEVEL, IPCTLR_CC_SHIFT_PAN,
                                        sIPCtlrUIConfiguration()),
              IPCTLR_CC_UNUSED);
}

TEST(IPCtlrUIUtilityNamesTest, NamesAndColours)
{
    EXPECT_EQ(U::GetContinuousControllerFunctionName(IPCTLR_CC_UNUSED), QStringLiteral("Unused"));
    EXPECT_EQ(U::GetContinuousControllerFunctionName(IPCTLR_CC_MATRIX_SEND_PAN), QStringLiteral("Matrix Send Pan"));
    EXPECT_EQ(U::GetContinuousControllerFunctionName(IPCTLR_CC_SCENE_SELECT), QStringLiteral("Scene Select"));
    {
        // The block limits the collector to these two calls. 15 lies above the named functions and
        // -1 below them, so both ends of the range are checked; each gives an empty name and one
        // trace.
        cTraceCollector traces;
        EXPECT_TRUE(U::GetContinuousControllerFunctionName(eIPCtlrContinuousControllerFunction(15)).isEmpty());
        EXPECT_TRUE(U::GetContinuousControllerFunctionName(eIPCtlrContinuousControllerFunction(-1)).isEmpty());
        EXPECT_EQ(traces.Count(QStringLiteral("Unknown Fader Function")), 2);
    }
    EXPECT_EQ(U::GetCCShiftFunctionName(IPCTLR_CC_SHIFT_UNUSED), QStringLiteral("Unused"));
    EXPECT_EQ(U::GetCCShiftFunctionName(IPCTLR_CC_SHIFT_PAN), QStringLiteral("Pan"));
    {
        cTraceCollector traces;
        EXPECT_TRUE(U::GetCCShiftFunctionName(eIPControllerCCShiftFunction(2)).isEmpty());
        EXPECT_EQ(traces.Count(QStringLiteral("Invalid eIPControllerCCShiftFunction type: 2")), 1);
    }
    // The last row passes 8, which has no colour of its own and gets the same dark grey as 0.
    const struct
    {
        int mColour;
        QColor mExpected;
    } colours[] = {{0, QColor(30, 30, 30)},     {1, QColor(255, 69, 74)},   {2, QColor(46, 204, 113)},
                   {3, QColor(245, 215, 110)},  {4, QColor(68, 108, 179)},  {5, QColor(200, 80, 200)},
                   {6, QColor(78, 205, 196)},   {7, QColor(225, 225, 225)}, {8, QColor(30, 30, 30)}};
    for (const auto &c : colours)
        EXPECT_EQ(U::GetQColour(eRGBLEDColours(c.mColour)), c.mExpected) << c.mColour;
}

TEST_F(cIPCtlrUIUtilityTest, OnlyChannelsOfTheConfigurationAreVisible)
{
    // Where a type has a limit, the rows come in pairs around it: input 127 exists and 128 does
    // not, and with two mono groups, (2, 1) exists and (2, 2) does not. Types 0, 9 and 16 are not
    // visible even with number 0.
    struct sCase
    {
        sChannelStripKey mKey;
        bool mVisible;
    } cases[] = {
        {Key(1, 0), true},   {Key(1, 127), true},  {Key(1, 128), false}, {Key(2, 1), true},  {Key(2, 2), false},
        {Key(5, 0), true},   {Key(5, 1), false},   {Key(8, 0), true},    {Key(8, 1), false}, {Key(11, 0), true},
        {Key(12, 31), true}, {Key(12, 32), false}, {Key(13, 31), true},  {Key(13, 32), false},
        {Key(14, 1), true},  {Key(15, 2), false},  {Key(0, 0), false},   {Key(9, 0), false}, {Key(16, 0), false},
    };
    for (const sCase &c : cases)
        EXPECT_EQ(U::ChannelIsVisible(c.mKey, mConfiguration), c.mVisible)
            << int(c.mKey.mChannelStripType) << "/" << int(c.mKey.mChannelStripNumber);

    // The second input of a linked pair has no strip; the first always has.
    EXPECT_TRUE(U::ChannelIsVisible(Key(1, 1), mConfiguration));
    // Entry 0 links inputs 0 and 1 into one stereo strip. The next call sees the change although
    // the channel manager was built before it.
    mConfiguration.mInput.mStereo[0] = 1;
    EXPECT_FALSE(U::ChannelIsVisible(Key(1, 1), mConfiguration));
    EXPECT_TRUE(U::ChannelIsVisible(Key(1, 0), mConfiguration));
}

TEST_F(cIPCtlrUIUtilityTest, ASettingIsVisibleWhenEveryChannelItNamesIs)
{
    // Hides input 1 for this whole test, so rows that need a present input use input 2 and rows
    // that need a missing one can use input 1.
    mConfiguration.mInput.mStereo[0] = 1;
    // A setting may name several channels, and one missing channel is enough to hide it: input 2
    // is present in each send row, so there the destination decides. The range from 0 to 200 fails
    // at its end, past input 127. Solo in place names no channel and stays visible.
    struct sCase
    {
        const char *mName;
        // The table owns the settings; the check below borrows them as plain pointers.
        std::unique_ptr<cSoftSetting> mSetting;
        bool mVisible;
    } cases[] = {
        {"mute of a present input", std::make_unique<cChannelBasedSoftSetting>(SOFT_FUNCTION_MUTE, Key(1, 2), RGB_LED_RED), true},
        {"mute of a linked input's right half",
         std::make_unique<cChannelBasedSoftSetting>(SOFT_FUNCTION_MUTE, Key(1, 1), RGB_LED_RED), false},
        {"send level to a missing aux",
         std::make_unique<cSendLevelSoftSetting>(SOFT_FUNCTION_SEND_LEVEL_UP, Key(1, 2), Key(4, 7), 0, 1, RGB_LED_RED), false},
        {"send level to a present aux",
         std::make_unique<cSendLevelSoftSetting>(SOFT_FUNCTION_SEND_LEVEL_UP, Key(1, 2), Key(4, 1), 0, 1, RGB_LED_RED), true},
        {"send toggle to a missing matrix",
         std::make_unique<cSendToggleSoftSetting>(SOFT_FUNCTION_SEND_ASSIGN_OFF, Key(1, 2), Key(10, 3), RGB_LED_RED), false},
        {"ABCD of a linked input's right half", std::make_unique<cABCDSetChannelSoftSetting>(1, 0, RGB_LED_GREEN), false},
        {"ABCD range ending past the inputs", std::make_unique<cABCDSetRangeSoftSetting>(0, 200, 0, RGB_LED_GREEN), false},
        {"ABCD of DCA 31", std::make_unique<cABCDSetForDCASoftSetting>(31, 0, RGB_LED_GREEN), true},
        {"ABCD of DCA 32", std::make_unique<cABCDSetForDCASoftSetting>(32, 0, RGB_LED_GREEN), false},
        {"processing of a missing group",
         std::make_unique<cChannelProcessingSoftSetting>(0, Key(2, 9), RGB_LED_GREEN), false},
        {"solo in place", std::make_unique<cSoloInPlaceSoftSetting>(RGB_LED_CYAN), true},
    };
    for (const sCase &c : cases)
        EXPECT_EQ(U::ChannelsAreVisibleInSoftSetting(c.mSetting.get(), mConfiguration), c.mVisible) << c.mName;

    // NONE as the mix means that there is no second channel to check. The setting is therefore
    // visible, although strip (0, 0) asked for by itself is not.
    const cIPCtlrContinuousControllerSetting level(IPCTLR_CC_INPUT_LEVEL, Key(1, 2), NONE, 0, 1, false, 0, false);
    // Aux 7 is past the two mono auxes, so this is hidden although its input 2 is present.
    const cIPCtlrContinuousControllerSetting send(IPCTLR_CC_AUX_SEND_LEVEL, Key(1, 2), Key(4, 7), 0, 1, false, 0, false);
    // Input 1 is the right half of the linked pair, so here the channel itself is missing.
    const cIPCtlrContinuousControllerSetting right(IPCTLR_CC_INPUT_LEVEL, Key(1, 1), NONE, 0, 1, false, 0, false);
    EXPECT_TRUE(U::ChannelsAreVisibleInCCSetting(&level, mConfiguration));
    EXPECT_FALSE(U::ChannelsAreVisibleInCCSetting(&send, mConfiguration));
    EXPECT_FALSE(U::ChannelsAreVisibleInCCSetting(&right, mConfiguration));
}
} // namespace
