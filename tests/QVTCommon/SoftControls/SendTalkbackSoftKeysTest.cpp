// Send toggle, solo-in-place and talkback keys against rack stand-ins that
// behave as the rack's objects do.
#include "SoftKeyRig.h"

#include "QVTCommon/SoftSettings/PlainSoftSettings.h"
#include "QVTCommon/SoftSettings/SendToggleSoftSetting.h"
#include "QVTCommon/SoftSettings/TalkbackSoftSetting.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

namespace SendTalkbackSoftKeysTestDetail
{
using namespace SoftKeyRig;
namespace D = DCALevelsAndMutesProtocol;
namespace CM = ChannelMapperProtocol;
using tWrites = std::vector<std::vector<UBYTE>>;

constexpr sChannelStripKey Key(SLONG type, UBYTE number) { return {eChannelStripType(type), number}; }
// Groups count from 0 and their parameters follow one another, so group 3 is the first one plus 3.
constexpr UWORD GROUP_3 = CM::P_FIRST_TALKBACK_GROUP_ACTIVE + 3;
constexpr UWORD GROUP_5 = CM::P_FIRST_TALKBACK_GROUP_ACTIVE + 5;
} // namespace SendTalkbackSoftKeysTestDetail

TEST(SendTalkbackSoftKeys, AnAssignOffKeyIsDarkWhileTheSendIsOnAndLightsOnceTheMixerSaysOff)
{
    using namespace SendTalkbackSoftKeysTestDetail;
    cSoftKeyRig rig;
    const sChannelStripKey source = Key(INPUT_CHANNEL, 1);
    const sChannelStripKey aux = Key(MONO_AUX_CHANNEL, 0);
    UWORD parameter = 0;
    {
        cSyscallPollLocker lock;
        ASSERT_EQ(rig.mHelpers->GetSendOnNetObjectName(source, aux), Rack(InputMixerProtocol::OBJECT_NAME));
        parameter = rig.mHelpers->GetSendOnParameter(source, aux);
    }
    // 0 is the helpers' answer for a send they cannot reach; the checks below would then watch no
    // real parameter.
    ASSERT_NE(parameter, 0);
    rig.mInputMixer->Set(parameter, {1});
    // Both keys share one send with opposite LED sense: key 0 lights while it is off, key 1 while
    // it is on.
    rig.Build(cSendToggleSoftSetting(SOFT_FUNCTION_SEND_ASSIGN_OFF, source, aux, RGB_LED_RED), 0);
    rig.Build(cSendToggleSoftSetting(SOFT_FUNCTION_SEND_ASSIGN_ON_OFF, source, aux, RGB_LED_BLUE), 1);
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_OFF);
    EXPECT_EQ(rig.mLEDs.Now(1), RGB_LED_BLUE);
    rig.Press(0);
    // Written lists the writes since the rig was made, so later expectations repeat the earlier
    // values.
    EXPECT_EQ(rig.mInputMixer->Written(parameter), (tWrites{{0}}));
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_RED);
    EXPECT_EQ(rig.mLEDs.Now(1), RGB_LED_OFF);
    // The send is 0 by now, so the on/off key inverts it to 1 and key 0 goes dark again.
    rig.Press(1);
    EXPECT_EQ(rig.mInputMixer->Written(parameter), (tWrites{{0}, {1}}));
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_OFF);
}

TEST(SendTalkbackSoftKeys, ASIPKeyArmsOnlyWhenHeldForFiftyTicksAndCancelsAtOnce)
{
    using namespace SendTalkbackSoftKeysTestDetail;
    cSoftKeyRig rig;
    rig.Build(cSoloInPlaceSoftSetting(RGB_LED_CYAN), 0);
    // Two listeners: the key's switch control and its LED control.
    EXPECT_EQ(rig.mDCA->Listeners(D::SIP_STATE), 2);
    // A short press while off sends nothing.
    rig.Switch(0, true);
    // 49 ticks are one short of arming. The 5 after the release show that the hold count stops
    // with it, since 49 + 5 would pass 50.
    cSoftKeyRig::Ticks(49);
    rig.Switch(0, false);
    cSoftKeyRig::Ticks(5);
    EXPECT_TRUE(rig.mDCA->Written(D::SIP_STATE).empty());
    // Held: armed on the 50th tick.
    rig.Switch(0, true);
    cSoftKeyRig::Ticks(49);
    EXPECT_TRUE(rig.mDCA->Written(D::SIP_STATE).empty());
    cSoftKeyRig::Ticks(1);
    EXPECT_EQ(rig.mDCA->Written(D::SIP_STATE), (tWrites{{1}}));
    // Letting go does not disarm. No tick passes here, so the flash phases below count from the
    // arming tick.
    rig.Switch(0, false);
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_CYAN);
    // Armed flashes: 22 ticks lit, 22 dark.
    for (eRGBLEDColours phase : {RGB_LED_OFF, RGB_LED_CYAN, RGB_LED_OFF})
    {
        // 21 ticks leave the LED as it was and the 22nd flips it: dark at 22, lit at 44, dark at
        // 66 ticks after arming.
        cSoftKeyRig::Ticks(21);
        EXPECT_NE(rig.mLEDs.Now(0), phase);
        cSoftKeyRig::Ticks(1);
        EXPECT_EQ(rig.mLEDs.Now(0), phase);
    }
    // Active is steady; a press cancels at once.
    rig.mDCA->Set(D::SIP_STATE, {2});
    ASSERT_TRUE(cCoreRunner::Settle());
    // Taken after settling, so that the call showing the new state is not mistaken for a flash.
    // The 50 ticks that follow span two phases of 22.
    const size_t shown = rig.mLEDs.Shown(0).size();
    cSoftKeyRig::Ticks(50);
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_CYAN);
    EXPECT_EQ(rig.mLEDs.Shown(0).size(), shown + 0) << "an active key flashed";
    // No ticks run between the press and the check: cancelling needs no hold, unlike arming.
    rig.Switch(0, true);
    EXPECT_EQ(rig.mDCA->Written(D::SIP_STATE), (tWrites{{1}, {0}}));
    rig.Switch(0, false);
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_OFF);
}

TEST(SendTalkbackSoftKeys, ASIPStateBeyondActiveLeavesTheLEDAndAnEmptyStateIsRefused)
{
    using namespace SendTalkbackSoftKeysTestDetail;
    cSoftKeyRig rig;
    // The states are 0 off, 1 armed and 2 active. Set before the build, so the key starts out lit.
    rig.mDCA->Set(D::SIP_STATE, {2});
    sKey &key = rig.Build(cSoloInPlaceSoftSetting(RGB_LED_CYAN), 0);
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_CYAN);
    rig.mDCA->Set(D::SIP_STATE, {3});
    ASSERT_TRUE(cCoreRunner::Settle());
    // 30 ticks outlast a phase of 22, so a key that took state 3 for armed would have gone dark.
    cSoftKeyRig::Ticks(30);
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_CYAN);
    ASSERT_NO_FATAL_FAILURE(
        ExpectEachRefusedWithOneTrace(key.mLED->GetHandle(), {{"state without payload", PARAMETER_BASE, {}}}));
    // State 3 is held: a press cancels it.
    rig.Switch(0, true);
    EXPECT_EQ(rig.mDCA->Written(D::SIP_STATE), (tWrites{{0}}));
}

TEST(SendTalkbackSoftKeys, AMomentaryGroupKeyTalksWhileHeldInItsGroupsColour)
{
    using namespace SendTalkbackSoftKeysTestDetail;
    cSoftKeyRig rig;
    rig.mMapper->Set(CM::P_FIRST_TALKBACK_GROUP_COLOUR + 3, {RGB_LED_MAGENTA});
    // The setting's own colour is off, so the magenta below has to come from the group's colour on
    // the rack.
    rig.Build(cTalkbackSoftSetting(3, false, RGB_LED_OFF), 0);
    EXPECT_EQ(rig.mMapper->Listeners(GROUP_3), 2);
    EXPECT_EQ(rig.mMapper->Listeners(CM::P_TALK_1), 2);
    // Talking takes two writes, the group's switch and the talk switch, and the release takes both
    // back.
    rig.Switch(0, true);
    EXPECT_EQ(rig.mMapper->Written(GROUP_3), (tWrites{{1}}));
    EXPECT_EQ(rig.mMapper->Written(CM::P_TALK_1), (tWrites{{1}}));
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_MAGENTA);
    rig.Switch(0, false);
    EXPECT_EQ(rig.mMapper->Written(GROUP_3), (tWrites{{1}, {0}}));
    EXPECT_EQ(rig.mMapper->Written(CM::P_TALK_1), (tWrites{{1}, {0}}));
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_OFF);
    // A colour changed on the rack shows at once while lit.
    rig.Switch(0, true);
    // Sent while the key is held, with no further press: the LED control must follow the colour
    // itself.
    rig.mMapper->Set(CM::P_FIRST_TALKBACK_GROUP_COLOUR + 3, {RGB_LED_WHITE});
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_WHITE);
}

// Groups 3 and 5 talking: a latching key of group 3 in additive mode drops
// only its group; in single-group mode it stops the talk.
TEST(SendTalkbackSoftKeys, ALatchingGroupKeyDropsItsGroupOrStopsTheTalkByMode)
{
    using namespace SendTalkbackSoftKeysTestDetail;
    for (bool additive : {true, false})
    {
        SCOPED_TRACE(additive ? "additive" : "single group");
        cSoftKeyRig rig;
        rig.mMapper->Set(CM::P_TALKBACK_ADDITIVE_MODE, {UBYTE(additive)});
        rig.mMapper->Set(GROUP_3, {1});
        rig.mMapper->Set(GROUP_5, {1});
        rig.mMapper->Set(CM::P_FIRST_TALKBACK_GROUP_COLOUR + 3, {RGB_LED_WHITE});
        rig.Build(cTalkbackSoftSetting(3, true, RGB_LED_OFF), 0);
        // Group 3 is active already, but the LED needs talk to be on as well.
        EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_OFF) << "lit before talk was reported";
        // Talk is not synced: the rack reports it when it changes.
        rig.mMapper->Set(CM::P_TALK_1, {1});
        ASSERT_TRUE(cCoreRunner::Settle());
        EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_WHITE);
        rig.Press(0);
        // Additive mode clears group 3 and leaves talk on for group 5; single-group mode clears
        // talk and leaves the group's switch at 1. Either way one of the LED's two conditions is
        // gone, so it goes dark.
        EXPECT_EQ(rig.mMapper->Written(GROUP_3), additive ? tWrites{{0}} : tWrites{});
        EXPECT_EQ(rig.mMapper->Written(CM::P_TALK_1), additive ? tWrites{} : tWrites{{0}});
        EXPECT_TRUE(rig.mMapper->Written(GROUP_5).empty());
        EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_OFF);
        // The next press talks to the group again: it switches on what is off.
        rig.Press(0);
        // The switch that the first press cleared is set again, and the other one still has no
        // write after two presses.
        EXPECT_EQ(rig.mMapper->Written(additive ? GROUP_3 : UWORD(CM::P_TALK_1)), (tWrites{{0}, {1}}));
        EXPECT_EQ(rig.mMapper->Written(additive ? UWORD(CM::P_TALK_1) : GROUP_3), tWrites{});
        EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_WHITE);
    }
}

// Group 12 would be the control's own colour parameter.
TEST(SendTalkbackSoftKeys, AGroupKeyBeyondTheTwelveGroupsLinksNothingAndStaysDark)
{
    using namespace SendTalkbackSoftKeysTestDetail;
    cSoftKeyRig rig;
    {
        // The collector covers the build alone; the two traces are one from each control.
        cTraceCollector traces;
        rig.Build(cTalkbackSoftSetting(12, false, RGB_LED_GREEN), 0);
        EXPECT_EQ(traces.Count(QStringLiteral("Talkback group 12 out of range")), 2);
    }
    EXPECT_EQ(rig.mMapper->Listeners(CM::P_TALK_1), 0);
    // Group 0 gets no listener either, so the number is not replaced by a valid one.
    EXPECT_EQ(rig.mMapper->Listeners(CM::P_FIRST_TALKBACK_GROUP_ACTIVE), 0);
    rig.Press(0);
    EXPECT_EQ(rig.mMapper->ParameterWrites(), 0u);
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_OFF);
}

TEST(SendTalkbackSoftKeys, TheAdditiveKeySwitchesTheModeAndLightsWhileAdditive)
{
    using namespace SendTalkbackSoftKeysTestDetail;
    cSoftKeyRig rig;
    rig.mMapper->Set(CM::P_TALKBACK_ADDITIVE_MODE, {1});
    rig.Build(cTalkbackAdditiveSoftSetting(RGB_LED_GREEN), 0);
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_GREEN);
    rig.Press(0);
    // The key started from the 1 set above, so its first press inverts to 0 and its second back to
    // 1.
    EXPECT_EQ(rig.mMapper->Written(CM::P_TALKBACK_ADDITIVE_MODE), (tWrites{{0}}));
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_OFF);
    rig.Press(0);
    EXPECT_EQ(rig.mMapper->Written(CM::P_TALKBACK_ADDITIVE_MODE), (tWrites{{0}, {1}}));
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_GREEN);
}
