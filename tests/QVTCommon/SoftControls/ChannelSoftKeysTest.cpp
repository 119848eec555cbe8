// Mute and on, mute group, PAFL, PAFL clear, level and send level keys
// against rack stand-ins that behave as the rack's objects do.
#include "SoftKeyRig.h"

#include "QVTCommon/SoftControls/LevelSoftControl.h"
#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"
#include "QVTCommon/SoftSettings/LevelSoftSetting.h"
#include "QVTCommon/SoftSettings/PAFLSoftSetting.h"
#include "QVTCommon/SoftSettings/SendToggleSoftSetting.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ChannelSoftKeysTestDetail
{
using namespace SoftKeyRig;
namespace IM = InputMixerProtocol;
namespace D = DCALevelsAndMutesProtocol;

// The cast lets a test ask for a strip type that does not exist, such as 99. Numbers count from 0,
// so input 1 is number 0.
constexpr sChannelStripKey Key(SLONG type, UBYTE number) { return {eChannelStripType(type), number}; }

// A word as the two payload bytes of a gain message, high byte first: 0x60C0 becomes 0x60, 0xC0.
std::vector<UBYTE> Word(UWORD value) { return {UBYTE(value >> 8), UBYTE(value)}; }
} // namespace ChannelSoftKeysTestDetail

TEST(ChannelSoftKeys, MuteAndOnKeysOfOneInputLightOppositelyAndToggleTheSameMute)
{
    using namespace ChannelSoftKeysTestDetail;
    cSoftKeyRig rig;
    // The mute is set before the keys are built, so both have to learn it from the rack when they
    // link.
    rig.mInputMixer->Set(IM::MainMute(0), {1});
    rig.Build(cChannelBasedSoftSetting(SOFT_FUNCTION_MUTE, Key(INPUT_CHANNEL, 0), RGB_LED_RED), 0);
    rig.Build(cChannelBasedSoftSetting(SOFT_FUNCTION_ON, Key(INPUT_CHANNEL, 0), RGB_LED_GREEN), 1);
    // The sync brought the rack's mute: the mute key is lit, the on key dark.
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_RED);
    EXPECT_EQ(rig.mLEDs.Now(1), RGB_LED_OFF);
    // Two keys with a switch and an LED control each make four listeners on the one parameter.
    EXPECT_EQ(rig.mInputMixer->Listeners(IM::MainMute(0)), 4);

    rig.Press(0);
    EXPECT_EQ(rig.mInputMixer->Written(IM::MainMute(0)), (std::vector<std::vector<UBYTE>>{{0}}));
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_OFF);
    EXPECT_EQ(rig.mLEDs.Now(1), RGB_LED_GREEN);
    // The on key heard the unmute too: its press mutes again.
    rig.Press(1);
    EXPECT_EQ(rig.mInputMixer->Written(IM::MainMute(0)), (std::vector<std::vector<UBYTE>>{{0}, {1}}));
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_RED);
    EXPECT_EQ(rig.mLEDs.Now(1), RGB_LED_OFF);
    // A mute made elsewhere reaches both.
    rig.mInputMixer->Set(IM::MainMute(0), {0});
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_OFF);
    EXPECT_EQ(rig.mLEDs.Now(1), RGB_LED_GREEN);
    rig.Press(0);
    // The outside change to 0 is not among the writes, so the last entry is this press. It mutes,
    // because the key follows the rack's value and not its own last write.
    EXPECT_EQ(rig.mInputMixer->Written(IM::MainMute(0)).back(), std::vector<UBYTE>{1});
}

// Each key reaches the mute of its strip: a right-hand input its pair's,
// a mute group key the DCA object's.
TEST(ChannelSoftKeys, EachMuteKeyPressWritesItsStripsMute)
{
    using namespace ChannelSoftKeysTestDetail;
    struct sCase
    {
        const char *mName;
        eSoftFunction mFunction;
        sChannelStripKey mKey;
        bool mOnDCA;
        UWORD mParameter;
    };
    // Strip numbers are one below the names. Input 6 is number 5, the right half of the pair that
    // starts at number 4, so its mute is MainMute(4).
    const sCase cases[] = {
        {"input 1", SOFT_FUNCTION_MUTE, Key(INPUT_CHANNEL, 0), false, IM::MainMute(0)},
        {"input 6 of the pair 5/6", SOFT_FUNCTION_MUTE, Key(INPUT_CHANNEL, 5), false, IM::MainMute(4)},
        {"mute group 25", SOFT_FUNCTION_MUTE_GROUP, Key(DCA_CHANNEL, 24), true, 0x1038},
        {"mute group on 25", SOFT_FUNCTION_MUTE_GROUP_ON, Key(DCA_CHANNEL, 24), true, D::Mute(24)},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        // A new rig for each case, so writes and listeners start from nothing.
        cSoftKeyRig rig;
        cEchoRack &rack = c.mOnDCA ? *rig.mDCA : *rig.mInputMixer;
        rig.Build(cChannelBasedSoftSetting(c.mFunction, c.mKey, RGB_LED_RED), 2);
        rig.Press(2);
        // No mute was set beforehand, so the first press goes from unmuted to muted and writes 1,
        // for the mute group on key as well.
        EXPECT_EQ(rack.Written(c.mParameter), (std::vector<std::vector<UBYTE>>{{1}}));
        EXPECT_EQ(rack.Listeners(c.mParameter), 2);
    }
}

TEST(ChannelSoftKeys, AMuteMessageWithoutItsByteIsRefused)
{
    using namespace ChannelSoftKeysTestDetail;
    cSoftKeyRig rig;
    sKey &key = rig.Build(cChannelBasedSoftSetting(SOFT_FUNCTION_MUTE, Key(INPUT_CHANNEL, 0), RGB_LED_RED), 0);
    ASSERT_NO_FATAL_FAILURE(
        ExpectEachRefusedWithOneTrace(key.mLED->GetHandle(), {{"mute without payload", PARAMETER_BASE, {}}}));
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_OFF);
}

TEST(ChannelSoftKeys, AMuteByteAboveOneIsAMuteNamedAsABadBoolean)
{
    using namespace ChannelSoftKeysTestDetail;
    cSoftKeyRig rig;
    rig.Build(cChannelBasedSoftSetting(SOFT_FUNCTION_MUTE, Key(INPUT_CHANNEL, 0), RGB_LED_RED), 0);
    // Started after the build, so the count covers the conversions of the byte set below and
    // nothing from the first sync.
    cTraceCollector traces;
    rig.mInputMixer->Set(IM::MainMute(0), {2});
    ASSERT_TRUE(cCoreRunner::Settle());
    // A value of 2 is complained about but still taken as true, so the mute key lights.
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_RED);
    // The key's switch and LED controls each read the byte.
    EXPECT_EQ(traces.Count(QStringLiteral("Bad conversion to boolean for UBYTE with value 0x2")), 2);
}

TEST(ChannelSoftKeys, AMuteKeyOfAStripTypeTheMixerDoesNotHaveLinksNothingAndTracesNothing)
{
    using namespace ChannelSoftKeysTestDetail;
    cSoftKeyRig rig;
    // Everything printed during the two builds is captured, which catches an error line whatever
    // its wording. The capture has to be fetched before the checks so that output goes back to
    // normal.
    testing::internal::CaptureStdout();
    rig.Build(cChannelBasedSoftSetting(SOFT_FUNCTION_MUTE, Key(99, 0), RGB_LED_RED), 0);
    // The second way to miss: the strip type exists, but number 200 does not.
    rig.Build(cChannelBasedSoftSetting(SOFT_FUNCTION_MUTE, Key(INPUT_CHANNEL, 200), RGB_LED_RED), 1);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find("ERROR"), std::string::npos) << out;
    // Neither key may fall back to the first input's mute.
    EXPECT_EQ(rig.mInputMixer->Listeners(IM::MainMute(0)), 0);
}

TEST(ChannelSoftKeys, APAFLKeyTogglesItsStripsSwitchOfItsBusAndShowsIt)
{
    using namespace ChannelSoftKeysTestDetail;
    cSoftKeyRig rig;
    rig.Build(cPAFLSoftSetting(Key(INPUT_CHANNEL, 2), 3, false, RGB_LED_YELLOW), 0);
    // Each strip has ten switches in a row, one per bus. Strip 2 and bus 3 give 0x3500 + 20 + 3 =
    // 0x3517.
    const UWORD parameter = 0x3500 + 2 * 10 + 3;
    EXPECT_EQ(rig.mInputMixer->Listeners(parameter), 2);
    rig.Press(0);
    EXPECT_EQ(rig.mInputMixer->Written(parameter), (std::vector<std::vector<UBYTE>>{{1}}));
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_YELLOW);
    rig.mInputMixer->Set(parameter, {0});
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_OFF);
    rig.Press(0);
    // The rack had switched it off in between, so this press switches it on again instead of
    // writing 0.
    EXPECT_EQ(rig.mInputMixer->Written(parameter).back(), std::vector<UBYTE>{1});
}

// A PAFL key's switches end at bus 9; bus 10 would be the next strip's.
TEST(ChannelSoftKeys, APAFLKeyOfBusTenLinksNothingAndAFollowSurfaceFlagIsOnlyTraced)
{
    using namespace ChannelSoftKeysTestDetail;
    cSoftKeyRig rig;
    {
        cTraceCollector traces;
        rig.Build(cPAFLSoftSetting(Key(INPUT_CHANNEL, 2), 10, false, RGB_LED_YELLOW), 0);
        // The switch and the LED control each refuse the bus, which gives one trace apiece.
        EXPECT_EQ(traces.Count(QStringLiteral("PAFL 10 out of range")), 2);
    }
    rig.Press(0);
    // Strip 2 with bus 10 would come to offset 2 * 10 + 10 = 30, which is bus 0 of strip 3.
    EXPECT_EQ(rig.mInputMixer->Listeners(IM::PAFLState(3, 0)), 0);
    EXPECT_TRUE(rig.mInputMixer->Written(IM::PAFLState(3, 0)).empty());
    // Bus 10 must not wrap round to bus 0 of its own strip either.
    EXPECT_TRUE(rig.mInputMixer->Written(IM::PAFLState(2, 0)).empty());

    cTraceCollector traces;
    rig.Build(cPAFLSoftSetting(Key(INPUT_CHANNEL, 2), 1, true, RGB_LED_YELLOW), 1);
    EXPECT_EQ(traces.Count(QStringLiteral("mFollowSurface NYI!")), 2);
    rig.Press(1);
    // The flag does not stop the link: the key still switches bus 1 of its strip.
    EXPECT_EQ(rig.mInputMixer->Written(IM::PAFLState(2, 1)), (std::vector<std::vector<UBYTE>>{{1}}));
}

TEST(ChannelSoftKeys, APAFLClearKeyClearsItsBusWithAnEmptyMessageAndLightsWhileItIsInUse)
{
    using namespace ChannelSoftKeysTestDetail;
    cSoftKeyRig rig;
    // The LED follows the bus's in-use state, while the press goes to a different parameter, the
    // clear of the same bus.
    rig.mDCA->Set(D::PAFLActive(2), {1});
    rig.Build(cPAFLClearSoftSetting(2, false, RGB_LED_MAGENTA), 0);
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_MAGENTA);
    rig.Press(0);
    // One write with no bytes in it, which is not the same as no write: the outer list has one
    // entry and that entry is empty.
    EXPECT_EQ(rig.mDCA->Written(0x12D6), (std::vector<std::vector<UBYTE>>{{}}));
    // The in-use state of bus 2 lies ten below its clear at 0x12D6, one place for each of the ten
    // buses.
    rig.mDCA->Set(0x12CC, {0});
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_OFF);
    // Only the switch control sends: one clear per press.
    rig.Press(0);
    // The key is dark at this press, so a clear goes out even when the bus is not in use. If the
    // LED control sent too, there would be four writes after two presses.
    EXPECT_EQ(rig.mDCA->Written(D::Clear(2)).size(), 2u);
}

// Bus 10 would light from the clear of bus 0 and clear what follows bus 9.
TEST(ChannelSoftKeys, APAFLClearKeyOfBusTenLinksNothing)
{
    using namespace ChannelSoftKeysTestDetail;
    cSoftKeyRig rig;
    {
        cTraceCollector traces;
        rig.Build(cPAFLClearSoftSetting(10, false, RGB_LED_MAGENTA), 0);
        EXPECT_EQ(traces.Count(QStringLiteral("PAFL 10 out of range")), 2);
    }
    // This would light the key if bus 10 were taken as an in-use number, since the clears start
    // right after the ten in-use states.
    rig.mDCA->Set(D::Clear(0), {1});
    rig.Press(0);
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_OFF);
    // Thirty parameters cover the ten in-use states, the ten clears and the ten after them, where
    // the clear of bus 10 would fall.
    for (UWORD method = D::PAFL_ACTIVE; method < D::PAFL_ACTIVE + 30; ++method)
        EXPECT_EQ(rig.mDCA->Listeners(method), 0) << std::hex << method;
    EXPECT_EQ(rig.mDCA->ParameterWrites(), 0u);
}

// Held from off: the minimum at the press, after 12 ticks one step, then a
// step every tick up to the maximum, which is sent again on every tick.
TEST(ChannelSoftKeys, AHeldLevelUpKeyRepeatsAfterTwelveTicksUpToItsMaximum)
{
    using namespace ChannelSoftKeysTestDetail;
    cSoftKeyRig rig;
    rig.Build(cLevelSoftSetting(SOFT_FUNCTION_LEVEL_UP, Key(INPUT_CHANNEL, 0), 0x6000, 0x8000, RGB_LED_GREEN), 0);
    // The LED control makes no link.
    EXPECT_EQ(rig.mInputMixer->Listeners(IM::MainGain(0)), 1);
    // Switch holds the key down until it is told otherwise, while Press would release it at once
    // and leave nothing to repeat.
    rig.Switch(0, true);
    EXPECT_EQ(rig.mInputMixer->Written(IM::MainGain(0)), (std::vector<std::vector<UBYTE>>{Word(0x6000)}));
    cSoftKeyRig::Ticks(11);
    EXPECT_EQ(rig.mInputMixer->Written(IM::MainGain(0)).size(), 1u) << "repeated before the 12th tick";
    cSoftKeyRig::Ticks(1);
    // One step is 0xC0, so 0x6000 becomes 0x60C0.
    EXPECT_EQ(rig.mInputMixer->Written(IM::MainGain(0)).back(), Word(0x60C0));
    cSoftKeyRig::Ticks(1);
    EXPECT_EQ(rig.mInputMixer->Written(IM::MainGain(0)).back(), Word(0x6180));
    cSoftKeyRig::Ticks(1);
    EXPECT_EQ(rig.mInputMixer->Written(IM::MainGain(0)).back(), Word(0x6240));
    cSoftKeyRig::Ticks(45);
    const std::vector<std::vector<UBYTE>> written = rig.mInputMixer->Written(IM::MainGain(0));
    // One write at the press, three from the single ticks above and one for each of the 45 ticks
    // make 49.
    ASSERT_EQ(written.size(), 1u + 3 + 45);
    // 0x7F80 is the last step below the maximum; from there on the maximum.
    const auto last = std::find(written.begin(), written.end(), Word(0x7F80));
    // The loop below starts one past this entry, so it must exist.
    ASSERT_NE(last, written.end());
    // 0x1F80 / 0xC0 = 42 steps after the minimum at index 0. One more step would give 0x8040, so
    // the six entries from 43 to 48 are held at 0x8000.
    EXPECT_EQ(last - written.begin(), (0x7F80 - 0x6000) / 0xC0);
    for (auto it = last + 1; it != written.end(); ++it)
        EXPECT_EQ(*it, Word(0x8000));
    rig.Switch(0, false);
    // A key still held would repeat on each of these ticks, so three are enough to show that the
    // release stopped it.
    cSoftKeyRig::Ticks(3);
    EXPECT_EQ(rig.mInputMixer->Written(IM::MainGain(0)).size(), written.size()) << "stepped after the release";
    // The key stays dark even though it was given green and was pressed.
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_OFF);
}

// One press from a gain the rack reported.
TEST(ChannelSoftKeys, ALevelKeyPressStepsFromTheRacksGainWithinItsLimits)
{
    using namespace ChannelSoftKeysTestDetail;
    // mFrom is the gain the rack reports before the press, mSent the one word the press must send.
    struct sCase
    {
        const char *mName;
        eSoftFunction mFunction;
        UWORD mMinimum;
        UWORD mMaximum;
        UWORD mFrom;
        UWORD mSent;
    };
    // Above off the scale starts at 0x5800, and a step is 0xC0. Up from off lands on 0x5800 or the
    // minimum. Down from 0x5880 would give 0x57C0, under that start, so it goes to 0. Up from
    // 0xFFB0 would give 0x10070, which no longer fits in 16 bits, and is held at 0xFFFF instead of
    // wrapping to a low gain. A gain already outside the limits is not moved further out: up from
    // 0x9000 stays, and down from 0x5900 stays under a minimum of 0x6000.
    const sCase cases[] = {
        {"up from off, no minimum", SOFT_FUNCTION_LEVEL_UP, 0, 0x8000, 0, 0x5800},
        {"up from below the minimum", SOFT_FUNCTION_LEVEL_UP, 0x6000, 0x8000, 0x5900, 0x6000},
        {"up one step", SOFT_FUNCTION_LEVEL_UP, 0x6000, 0x8000, 0x7000, 0x70C0},
        {"up at the maximum", SOFT_FUNCTION_LEVEL_UP, 0x6000, 0x8000, 0x8000, 0x8000},
        {"up above the maximum", SOFT_FUNCTION_LEVEL_UP, 0x6000, 0x8000, 0x9000, 0x9000},
        {"up near the top of 16 bits", SOFT_FUNCTION_LEVEL_UP, 0x6000, 0xFFFF, 0xFFB0, 0xFFFF},
        {"down to off", SOFT_FUNCTION_LEVEL_DOWN, 0, 0x8000, 0x5880, 0},
        {"down one step", SOFT_FUNCTION_LEVEL_DOWN, 0x6000, 0x8000, 0x7000, 0x6F40},
        {"down to the minimum", SOFT_FUNCTION_LEVEL_DOWN, 0x6000, 0x8000, 0x6050, 0x6000},
        {"down from below the minimum", SOFT_FUNCTION_LEVEL_DOWN, 0x6000, 0x8000, 0x5900, 0x5900},
        {"down from below the minimum and off", SOFT_FUNCTION_LEVEL_DOWN, 0x6000, 0x8000, 0x5000, 0},
        {"down from a tiny gain", SOFT_FUNCTION_LEVEL_DOWN, 0, 0x8000, 0xC0, 0},
        {"down from above the maximum", SOFT_FUNCTION_LEVEL_DOWN, 0x6000, 0x8000, 0x9000, 0x8000},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        cSoftKeyRig rig;
        rig.mInputMixer->Set(IM::MainGain(3), Word(c.mFrom));
        rig.Build(cLevelSoftSetting(c.mFunction, Key(INPUT_CHANNEL, 3), c.mMinimum, c.mMaximum, RGB_LED_GREEN), 0);
        rig.Press(0);
        // Exactly one write: a short press does not repeat, and a gain that cannot change is sent
        // all the same.
        EXPECT_EQ(rig.mInputMixer->Written(IM::MainGain(3)), (std::vector<std::vector<UBYTE>>{Word(c.mSent)}));
    }
}

TEST(ChannelSoftKeys, ASendLevelKeyStepsItsSendAndAShortGainIsRefused)
{
    using namespace ChannelSoftKeysTestDetail;
    cSoftKeyRig rig;
    const sChannelStripKey source = Key(INPUT_CHANNEL, 1);
    const sChannelStripKey aux = Key(MONO_AUX_CHANNEL, 1);
    UWORD parameter = 0;
    {
        cSyscallPollLocker lock;
        ASSERT_EQ(rig.mHelpers->GetSendGainNetObjectName(source, aux), Rack(IM::OBJECT_NAME));
        parameter = rig.mHelpers->GetSendGainParameter(source, aux);
    }
    // A parameter of 0 would mean that no send was found, and the rest of the test would check the
    // wrong place.
    ASSERT_NE(parameter, 0);
    rig.mInputMixer->Set(parameter, Word(0x7000));
    sKey &key =
        rig.Build(cSendLevelSoftSetting(SOFT_FUNCTION_SEND_LEVEL_DOWN, source, aux, 0, 0x8000, RGB_LED_BLUE), 0);
    // As with the level key, the switch control alone links.
    EXPECT_EQ(rig.mInputMixer->Listeners(parameter), 1);
    // A gain needs two bytes. The message goes to the switch control, because that is the one that
    // keeps the gain to step from.
    ASSERT_NO_FATAL_FAILURE(
        ExpectEachRefusedWithOneTrace(key.mSwitch->GetHandle(), {{"one-byte gain", PARAMETER_BASE, {0x10}}}));
    rig.Press(0);
    // 0x7000 less one step of 0xC0. The refused byte therefore left the stored gain alone.
    EXPECT_EQ(rig.mInputMixer->Written(parameter), (std::vector<std::vector<UBYTE>>{Word(0x6F40)}));
    // A send the configuration does not have links nothing.
    rig.Build(cSendLevelSoftSetting(SOFT_FUNCTION_SEND_LEVEL_UP, Key(MONO_AUX_CHANNEL, 0), aux, 0, 0x8000,
                                    RGB_LED_BLUE),
              1);
    // Declared after the rig, so it is released before the rig is torn down.
    cSyscallPollLocker lock;
    EXPECT_FALSE(rig.mKeys[1].mSwitch->GetLinksMade());
}

// What the owner rebuilds on a configuration change.
TEST(ChannelSoftKeys, KeysSayWhichConfigurationTheirLinksDependOn)
{
    using namespace ChannelSoftKeysTestDetail;
    const cChannelBasedSoftSetting inputMute(SOFT_FUNCTION_MUTE, Key(INPUT_CHANNEL, 0), RGB_LED_RED);
    const cChannelBasedSoftSetting mixMute(SOFT_FUNCTION_MUTE, Key(MAIN_CHANNEL, 0), RGB_LED_RED);
    const cPAFLSoftSetting mixPAFL(Key(MONO_AUX_CHANNEL, 0), 0, false, RGB_LED_RED);
    const cLevelSoftSetting inputLevel(SOFT_FUNCTION_LEVEL_UP, Key(INPUT_CHANNEL, 0), 0, 0x8000, RGB_LED_RED);
    const cSendLevelSoftSetting inputSend(SOFT_FUNCTION_SEND_LEVEL_UP, Key(INPUT_CHANNEL, 0),
                                          Key(MONO_AUX_CHANNEL, 0), 0, 0x8000, RGB_LED_RED);
    const cSendToggleSoftSetting toggle(SOFT_FUNCTION_SEND_ASSIGN_ON_OFF, Key(INPUT_CHANNEL, 0),
                                        Key(MONO_AUX_CHANNEL, 0), RGB_LED_RED);
    const cPAFLClearSoftSetting clear(0, false, RGB_LED_RED);
    // The table holds references, so the settings are named locals above it that live until the
    // end of the test.
    struct sCase
    {
        const char *mName;
        const cSoftSetting &mSetting;
        bool mMixer;
        bool mInput;
    };
    // A send runs from an input to a mix and so depends on both configurations. The PAFL clear
    // belongs to a bus and not to a strip, and depends on neither.
    const sCase cases[] = {
        {"input mute", inputMute, false, true},  {"main mute", mixMute, true, false},
        {"aux PAFL", mixPAFL, true, false},      {"input level", inputLevel, false, true},
        {"input send level", inputSend, true, true}, {"input send toggle", toggle, true, true},
        {"PAFL clear", clear, false, false},
    };
    cSoftKeyRig rig;
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        sKey &key = rig.Build(c.mSetting, 0);
        // Taken after the build and given up at the end of each round, so the next build does not
        // run under it.
        cSyscallPollLocker lock;
        EXPECT_EQ(key.mSwitch->MixerConfigurationDependent(), c.mMixer);
        EXPECT_EQ(key.mSwitch->InputConfigurationDependent(), c.mInput);
    }
}
