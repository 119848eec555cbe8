// The rack's "AutoMicMixer" in the running program, as a second unit on
// loopback meets it: a fresh home answers the first-start status; the mixer
// hears the input mixer's mutes, feeds the first PAFL bus's send source
// selects, and an input it makes active reaches the touch screen's manager.
// What the peer sets on the first boot is there on the second, which prints
// no error.
#include "ProgramFixture.h"
#include "ProgramHeldValue.h"
#include "SharedProgramFixture.h"

#include "QVTCommon/Protocol/AutoMicMixerProtocol.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/Protocol/SendSourceSelectProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIAutoMicMixerManager.h"
#include "RirizOdu/Core/AutoMicMixerFirstStart.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramAutoMicMixerTest
{
namespace A = AutoMicMixerProtocol;
using Bytes = std::vector<UBYTE>;
constexpr const char *LISTENER = "Program Auto Mic Mixer Test Listener";
const std::string UNIT = "127.0.0.1/";
const std::string AMM = UNIT + A::RACK_OBJECT_NAME;
const std::string MIXER = UNIT + InputMixerProtocol::OBJECT_NAME;
// -20 dB as a gain word.
const Bytes GATE_DEPTH = {0x6C, 0x00};

std::string PAFLSelect(const char *side)
{
    char name[64];
    snprintf(name, sizeof name, SendSourceSelectProtocol::UNIT_NAME, "PAFL", 1, side);
    return UNIT + name;
}

} // namespace ProgramAutoMicMixerTest

TEST_F(SharedKalixVantorEachBoot, TheAutoMicMixerKeepsItsSettingsAndMeetsItsPeers)
{
    using namespace ProgramAutoMicMixerTest;
    SCOPED_TRACE(Boot());
    cListeningPeer peer(mPort, LISTENER);
    cNameFinder &finder = peer.Finder();
    ASSERT_TRUE(finder.Appears(AMM));
    const UWORD amm = finder.Find(AMM);
    ASSERT_NE(amm, INVALID_HANDLE);

    if (Boot() == 1)
    {
        finder.AskForCurrentStore(amm, peer.Listener());
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !peer.Listener().ReceivedWithMethod(M_REPLY_OK).empty(); }));
        const Bytes status = peer.Listener().ReceivedWithMethod(M_REPLY_OK).front().mPayload;
        ASSERT_EQ(status.size(), size_t(A::STATUS_LENGTH));
        EXPECT_EQ(status, AutoMicMixerFirstStart::Status());

        // The input mixer's channel mute reaches the mixer's AMM mute.
        const UWORD mixer = finder.Find(MIXER);
        ASSERT_NE(mixer, INVALID_HANDLE);
        finder.Send(mixer, peer.Listener(), InputMixerProtocol::MainMute(3), {1});
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return HeldValue(AMM, UWORD(A::RACK_AMM_MUTE + 3)) == Bytes{1}; }));
        finder.Send(mixer, peer.Listener(), InputMixerProtocol::MainMute(3), {0});
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return HeldValue(AMM, UWORD(A::RACK_AMM_MUTE + 3)) == Bytes{0}; }));

        // The PAFL point: both sides of PAFL 1 follow, the left one back.
        finder.Send(amm, peer.Listener(), A::RACK_PAFL_SOURCE, {3});
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            return HeldValue(PAFLSelect("Left"), SendSourceSelectProtocol::P_AMM_PAFL_SOURCE) == Bytes{3} &&
                   HeldValue(PAFLSelect("Right"), SendSourceSelectProtocol::P_AMM_PAFL_SOURCE) == Bytes{3};
        }));
        const UWORD left = finder.Find(PAFLSelect("Left"));
        ASSERT_NE(left, INVALID_HANDLE);
        finder.Send(left, peer.Listener(), SendSourceSelectProtocol::P_AMM_PAFL_SOURCE, {4});
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return HeldValue(AMM, A::RACK_PAFL_SOURCE) == Bytes{4}; }));

        // Input 5 at channel 3, made active: the touch screen's manager
        // mirrors it. (The input mixer keeps the AMM state it is told on
        // AMMInput without answering listeners of it.)
        Bytes table(2 * A::NUMBER_OF_AMM_CHANNELS, 0xFF);
        table[6] = 0;
        table[7] = 5;
        ASSERT_NE(finder.Find(AMM), INVALID_HANDLE);
        finder.Send(amm, peer.Listener(), A::RACK_INPUT_ASSIGN, table);
        finder.Send(amm, peer.Listener(), UWORD(A::RACK_CHANNEL_ACTIVE + 5), {1});
        EXPECT_TRUE(cPeerUnit::WaitUntil(
            [&] { return HeldValue(UNIT + cUIAutoMicMixerManager::OBJECT_NAME, UWORD(cUIAutoMicMixerManager::P_CHANNEL_ACTIVE + 5)) == Bytes{1}; }));

        finder.Send(amm, peer.Listener(), A::RACK_GATE_DEPTH, GATE_DEPTH);
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return HeldValue(AMM, A::RACK_GATE_DEPTH) == GATE_DEPTH; }));
    }
    else
    {
        EXPECT_EQ(HeldValue(AMM, A::RACK_GATE_DEPTH), GATE_DEPTH) << "the gate depth did not survive";
        EXPECT_EQ(HeldValue(AMM, UWORD(A::RACK_CHANNEL_ACTIVE + 5)), Bytes{1});
        EXPECT_EQ(HeldValue(AMM, A::RACK_PAFL_SOURCE), Bytes{4});
        EXPECT_TRUE(NeverPrinted("ERROR"));
    }
    EXPECT_TRUE(NeverPrinted({"ERROR", "AutoMicMixer"}));
}
} // namespace ProgramFixture
