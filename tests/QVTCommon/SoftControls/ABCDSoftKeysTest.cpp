// The active input source (A-D) keys against rack stand-ins that behave
// as the rack's objects do.
#include "SoftKeyRig.h"

#include "QVTCommon/SoftSettingFactory.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"

#include <gtest/gtest.h>

namespace ABCDSoftKeysTestDetail
{
using namespace SoftKeyRig;
namespace CM = ChannelMapperProtocol;
using tWrites = std::vector<std::vector<UBYTE>>;
constexpr UBYTE SOURCE_A = 1;
constexpr UBYTE SOURCE_B = 2;
constexpr UBYTE SOURCE_C = 3;

// Gives one channel the source and leaves all the others at 0.
std::vector<UBYTE> Table(UBYTE channel, UBYTE source)
{
    std::vector<UBYTE> table(CM::ACTIVE_INPUT_SOURCES_LENGTH, 0);
    table[channel] = source;
    return table;
}
} // namespace ABCDSoftKeysTestDetail

TEST(ABCDSoftKeys, AChannelKeyLightsWhileTheMapperGivesItsChannelItsSource)
{
    using namespace ABCDSoftKeysTestDetail;
    cSoftKeyRig rig;
    // Set before the key is built, so the key must light from a value that already exists, not
    // only from a change.
    rig.mMapper->Set(CM::P_ACTIVE_INPUT_SOURCES, Table(3, SOURCE_A));
    sKey &key = rig.Build(cABCDSetChannelSoftSetting(3, SOURCE_A, RGB_LED_GREEN), 0);
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_GREEN);
    rig.mMapper->Set(CM::P_ACTIVE_INPUT_SOURCES, Table(3, SOURCE_B));
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_OFF);
    // A table that ends before the channel says nothing of it.
    rig.mMapper->Set(CM::P_ACTIVE_INPUT_SOURCES, Table(3, SOURCE_A));
    ASSERT_TRUE(cCoreRunner::Settle());
    // Channel 3 is the fourth byte of the table, so three bytes end just before it. Such a table
    // must be traced and ignored, and the key stays lit.
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(
        key.mLED->GetHandle(),
        {{"three-byte table", PARAMETER_BASE + 1, {0, 0, 0}}, {"empty table", PARAMETER_BASE + 1, {}}}));
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_GREEN);
    rig.Switch(0, true);
    rig.Switch(0, false);
    // A single write for a press and a release: only the press sends.
    EXPECT_EQ(rig.mMapper->Written(CM::P_SET_CHANNEL_ACTIVE_INPUT_SOURCE), (tWrites{{3, SOURCE_A}}));
}

TEST(ABCDSoftKeys, EitherOfTwoDCAKeysOfOneSourceFlashesBothForTwentyTwoTicks)
{
    using namespace ABCDSoftKeysTestDetail;
    cSoftKeyRig rig;
    // Two keys share a source but have different DCAs, and the third shares a DCA but has another
    // source. Only the source decides which keys flash together.
    rig.Build(cABCDSetForDCASoftSetting(1, SOURCE_C, RGB_LED_GREEN), 0);
    rig.Build(cABCDSetForDCASoftSetting(2, SOURCE_C, RGB_LED_YELLOW), 1);
    rig.Build(cABCDSetForDCASoftSetting(2, SOURCE_B, RGB_LED_BLUE), 2);
    rig.Switch(1, true);
    rig.Switch(1, false);
    // The request carries the DCA of the pressed key, although the key of the other DCA lights
    // with it.
    EXPECT_EQ(rig.mInputMixer->Written(InputMixerProtocol::ABCD_REQUEST), (tWrites{{2, SOURCE_C}}));
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_GREEN);
    EXPECT_EQ(rig.mLEDs.Now(1), RGB_LED_YELLOW);
    EXPECT_EQ(rig.mLEDs.Now(2), RGB_LED_OFF);
    // Still lit after 21 ticks and dark after one more, which fixes the length of the flash at
    // exactly 22.
    cSoftKeyRig::Ticks(21);
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_GREEN);
    cSoftKeyRig::Ticks(1);
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_OFF);
    EXPECT_EQ(rig.mLEDs.Now(1), RGB_LED_OFF);
    // The other key starts the same flash.
    rig.Switch(0, true);
    EXPECT_EQ(rig.mLEDs.Now(1), RGB_LED_YELLOW);
    EXPECT_EQ(rig.mInputMixer->Written(InputMixerProtocol::ABCD_REQUEST).back(), (std::vector<UBYTE>{1, SOURCE_C}));
}

TEST(ABCDSoftKeys, ARangeKeySendsItsRangeAndFlashesWhenThatRangeIsSet)
{
    using namespace ABCDSoftKeysTestDetail;
    cSoftKeyRig rig;
    rig.Build(cABCDSetRangeSoftSetting(0, 7, SOURCE_B, RGB_LED_GREEN), 0);
    rig.Switch(0, true);
    // First channel, last channel and source.
    EXPECT_EQ(rig.mMapper->Written(CM::P_SET_RANGE_ACTIVE_INPUT_SOURCE), (tWrites{{0, 7, SOURCE_B}}));
    // The key flashes when the mapper's range parameter is set, which its own press does too.
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_GREEN);
    rig.Switch(0, false);
    EXPECT_EQ(rig.mMapper->Written(CM::P_SET_RANGE_ACTIVE_INPUT_SOURCE).size(), 1u) << "a release sent";
    cSoftKeyRig::Ticks(22);
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_OFF);
    // Another range, or the same one to another source, is not this key's.
    for (const std::vector<UBYTE> &other : {std::vector<UBYTE>{0, 8, SOURCE_B}, std::vector<UBYTE>{0, 7, SOURCE_A}})
    {
        // The first differs only in its end and the second only in its source, so the key must
        // compare all three bytes.
        rig.mMapper->Set(CM::P_SET_RANGE_ACTIVE_INPUT_SOURCE, other);
        ASSERT_TRUE(cCoreRunner::Settle());
        EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_OFF);
    }
}

TEST(ABCDSoftKeys, AnAllKeyFlashesOnlyWhenAllInputsGoToItsSource)
{
    using namespace ABCDSoftKeysTestDetail;
    cSoftKeyRig rig;
    rig.Build(cABCDSetAllActiveSoftSetting(SOURCE_A, RGB_LED_GREEN), 0);
    // Set by something other than the key, and to another source, so the key must stay dark.
    rig.mMapper->Set(CM::P_SET_ALL_ACTIVE_INPUT_SOURCE, {SOURCE_B});
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_OFF);
    rig.Switch(0, true);
    rig.Switch(0, false);
    // One write in all: the value set above does not count as the key's, and the release sends
    // nothing.
    EXPECT_EQ(rig.mMapper->Written(CM::P_SET_ALL_ACTIVE_INPUT_SOURCE), (tWrites{{SOURCE_A}}));
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_GREEN);
    cSoftKeyRig::Ticks(22);
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_OFF);
}

TEST(ABCDSoftKeys, BlankSettingsPackAsTheFactoryMakesThemWithAllOnSourceA)
{
    struct sCase
    {
        eSoftFunction mFunction;
        std::vector<UBYTE> mBytes;
    };
    // The first byte is different for each function. The range setting is one byte longer than the
    // channel and DCA ones, as it holds two ends where they hold one number.
    const sCase cases[] = {
        {SOFT_FUNCTION_ABCD_SET_ALL, {36, 1, 2, 1, 1}},
        {SOFT_FUNCTION_ABCD_SET_CHANNEL, {37, 1, 2, 1, 0, 0}},
        {SOFT_FUNCTION_ABCD_SET_RANGE, {40, 1, 2, 1, 0, 0, 0}},
        {SOFT_FUNCTION_ABCD_SET_FOR_DCA, {41, 1, 2, 1, 0, 0}},
    };
    const cSurfaceSoftSettingFactory factory;
    for (const sCase &c : cases)
    {
        // The factory hands over a plain pointer, which the caller owns and has to delete.
        std::unique_ptr<cSoftSetting> blank(factory.CreateBlankSoftSetting(c.mFunction));
        EXPECT_EQ(blank->GetBytes(), c.mBytes) << int(c.mFunction);
    }
}
