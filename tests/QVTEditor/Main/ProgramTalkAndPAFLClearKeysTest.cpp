// The main window's Talk and PAFL Clear keys in the running program, pressed
// as a user presses them: the talk key turns the rack's talk on and off, the
// rack's talkback-active state follows while a mix is assigned in an active
// talkback group, and the surface's and the window's talk-active LEDs light
// with it; the clear key turns off the listen a peer selected on the rack.
#include "ProgramFixture.h"
#include "ProgramHeldValue.h"
#include "ProgramOnlineSupport.h"
#include "ProgramPeerMessages.h"
#include "SharedProgramFixture.h"

#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/DCALevelsAndMutesProtocol.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramTalkAndPAFLClearKeysTest
{
using namespace ProgramPeerMessages;
namespace C = ChannelMapperProtocol;
namespace D = DCALevelsAndMutesProtocol;

// What the overview's talk panel and PAFL panel call their items.
constexpr char TALK_KEY[] = "talkButton";
constexpr char TALK_ACTIVE_LED[] = "talkActiveLed";
constexpr char PAFL_CLEAR_KEY[] = "paflClearButton";
constexpr int GROUP = 0;
constexpr int MIX_BUS = 0;
constexpr int INPUT = 0;
constexpr int PAFL_BUS = 0; // the surface's PAFL number on a fresh home

// Whether the last value the ear has heard comes to be `value`.
bool LastComesToBe(const cParameterEar &ear, const std::vector<UBYTE> &value)
{
    std::vector<UBYTE> last;
    return cPeerUnit::WaitUntil([&] {
        ear.Heard([](const std::vector<UBYTE> &) { return false; }, last);
        return last == value;
    });
}

// The rack's talk state, written to the channel mapper by the peer, comes
// back through the surface's talk key once the two are linked: on a fresh
// home the key is what listens to the mapper's talk, so a value of talk off,
// as the rack already holds it, is sent once the mapper has a listener
// there. The ear's own first value, which its link brings, is heard out
// first.
::testing::AssertionResult TalkKeyLinkedToTheRack(cNameFinder &finder, cProgramProbe &probe,
                                                  cParameterEar &surfaceTalkKey)
{
    const auto off = [](const std::vector<UBYTE> &value) { return value == std::vector<UBYTE>{0}; };
    std::vector<UBYTE> last;
    if (!cPeerUnit::WaitUntil([&] { return surfaceTalkKey.Heard(off, last); }))
        return ::testing::AssertionFailure() << "the surface's talk key never told its state";
    if (::testing::AssertionResult linked = probe.WaitForListeners(C::OBJECT_NAME, C::P_TALK_1, 1); !linked)
        return linked << ": the surface's talk key never linked to the rack's talk";
    surfaceTalkKey.Forget();
    if (::testing::AssertionResult sent = SendTo(finder, C::OBJECT_NAME, C::P_TALK_1, {0}); !sent)
        return sent;
    if (cPeerUnit::WaitUntil([&] { return surfaceTalkKey.Heard(off, last); }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the surface's talk key never passed on the rack's talk state";
}
} // namespace ProgramTalkAndPAFLClearKeysTest

// On the suite's program, with its probe: talkback group 1's active state
// and mix bus 1's assignment in it are put back as the case found them,
// and the talk and the listen it turns on it turns off again.
TEST_F(SharedKalixVantorOverview, TheWindowsTalkKeyTalksOnTheRackAndItsPAFLClearKeyClearsTheRacksListen)
{
    using namespace ProgramTalkAndPAFLClearKeysTest;
    ASSERT_TRUE(Program().WaitForOutput("UID Complete in:", WaitLimits::ConditionMs()));
    {
        cProgramProbe probe = Probe();
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        std::unique_ptr<cListener> state;
        ASSERT_TRUE(SurfaceReportsConnected(state)) << "the surface never reported the connected state";
        {
            cSyscallPollLocker lock;
            state.reset();
        }
        ASSERT_TRUE(probe.WaitFor(TALK_KEY, "visible", "true"));
        ASSERT_TRUE(probe.WaitFor(PAFL_CLEAR_KEY, "visible", "true"));
        {
            cParameterEar surfaceTalkKey(OnProgram(SurfaceObjectNames::TALK_SWITCH), SurfaceObjectNames::SWITCH_VALUE,
                                         "Talk Key Ear");
            ASSERT_TRUE(TalkKeyLinkedToTheRack(finder, probe, surfaceTalkKey));
        }

        // Mix bus 1 assigned in talkback group 1, made active: talk reaches
        // a mix, so the rack's talkback is active while talk is on.
        const UWORD groupActive = UWORD(C::P_FIRST_TALKBACK_GROUP_ACTIVE + GROUP);
        const UWORD mixAssign = UWORD(C::P_FIRST_TALKBACK_MIX_ASSIGN + MIX_BUS);
        const std::vector<UBYTE> activeFound = HeldValue(OnProgram(C::OBJECT_NAME), groupActive);
        const std::vector<UBYTE> assignFound = HeldValue(OnProgram(C::OBJECT_NAME), mixAssign);
        ASSERT_EQ(activeFound.size(), 1u) << "the rack told no active state of talkback group 1";
        ASSERT_EQ(assignFound.size(), 1u) << "the rack told no assignment of mix bus 1";
        cParameterEar assigned(OnProgram(C::OBJECT_NAME), UWORD(C::P_FIRST_TALKBACK_MIX_ASSIGN + MIX_BUS),
                               "Assign Ear");
        ASSERT_TRUE(SendTo(finder, C::OBJECT_NAME, UWORD(C::P_FIRST_TALKBACK_GROUP_ACTIVE + GROUP), {1}));
        ASSERT_TRUE(SendTo(finder, C::OBJECT_NAME, UWORD(C::P_FIRST_TALKBACK_MIX_ASSIGN + MIX_BUS), {1}));
        ASSERT_TRUE(LastComesToBe(assigned, {1})) << "mix bus 1 was never assigned in the active group";

        cParameterEar talk(OnProgram(C::OBJECT_NAME), C::P_TALK_1, "Talk Ear");
        cParameterEar talking(OnProgram(C::OBJECT_NAME), C::P_TALKING, "Talking Ear");
        cParameterEar activeLed(OnProgram(SurfaceObjectNames::TALK_ACTIVE_LED), SurfaceObjectNames::LED_STATE,
                                "Talk Active LED Ear");
        ASSERT_TRUE(LastComesToBe(talk, {0}));
        ASSERT_TRUE(LastComesToBe(activeLed, {0}));
        EXPECT_EQ(probe.Get(TALK_ACTIVE_LED, "on"), "false");

        // The talk key latches on a fresh home: one press talks, the next
        // stops.
        ASSERT_TRUE(probe.Click(TALK_KEY));
        EXPECT_TRUE(LastComesToBe(talk, {1})) << "the rack's talk never went on";
        EXPECT_TRUE(LastComesToBe(talking, {1})) << "the rack's talkback never went active";
        EXPECT_TRUE(LastComesToBe(activeLed, {1})) << "the surface's talk-active LED never lit";
        EXPECT_TRUE(probe.WaitFor(TALK_ACTIVE_LED, "on", "true"));

        ASSERT_TRUE(probe.Click(TALK_KEY));
        EXPECT_TRUE(LastComesToBe(talk, {0})) << "the rack's talk never went off";
        EXPECT_TRUE(LastComesToBe(talking, {0})) << "the rack's talkback stayed active";
        EXPECT_TRUE(LastComesToBe(activeLed, {0})) << "the surface's talk-active LED stayed lit";
        EXPECT_TRUE(probe.WaitFor(TALK_ACTIVE_LED, "on", "false"));

        // Input 1 listened on the surface's PAFL bus, then the clear key.
        cParameterEar listen(OnProgram(InputMixerProtocol::OBJECT_NAME), InputMixerProtocol::PAFLState(INPUT, PAFL_BUS),
                             "Listen Ear");
        cParameterEar paflActive(OnProgram(D::OBJECT_NAME), D::PAFLActive(PAFL_BUS), "PAFL Active Ear");
        ASSERT_TRUE(LastComesToBe(paflActive, {0})) << "a listen was on before the case chose one";
        ASSERT_TRUE(
            SendTo(finder, InputMixerProtocol::OBJECT_NAME, InputMixerProtocol::PAFLState(INPUT, PAFL_BUS), {1}));
        ASSERT_TRUE(LastComesToBe(listen, {1})) << "the input's listen never went on";
        ASSERT_TRUE(LastComesToBe(paflActive, {1})) << "the PAFL bus never showed a listen";

        ASSERT_TRUE(probe.Click(PAFL_CLEAR_KEY));
        EXPECT_TRUE(LastComesToBe(listen, {0})) << "the clear key left the input's listen on";
        EXPECT_TRUE(LastComesToBe(paflActive, {0})) << "the PAFL bus still shows a listen";

        // The group and the mix bus back as they were found.
        ASSERT_TRUE(SendTo(finder, C::OBJECT_NAME, mixAssign, assignFound));
        ASSERT_TRUE(SendTo(finder, C::OBJECT_NAME, groupActive, activeFound));
        EXPECT_TRUE(LastComesToBe(assigned, assignFound));
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return HeldValue(OnProgram(C::OBJECT_NAME), groupActive) == activeFound; }));
        EXPECT_EQ(HeldValue(OnProgram(C::OBJECT_NAME), C::P_TALK_1), std::vector<UBYTE>{0});
    }
}

} // namespace ProgramFixture
