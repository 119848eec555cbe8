// "MIDI MMC Mediator" on a running core: each transport switch press sends
// its MIDI Machine Control command on the machine-control parameter, every
// switch message is passed on as it came, and the device number follows
// the rack's MIDI manager through the links the rack root makes.
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Protocol/MIDIManagerProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "RirizOdu/Core/MIDIMMCMediatorNetObj.h"
#include "RirizOdu/Core/StageBoxMIDIManager.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace MIDIMMCMediatorTest
{
using tBytes = std::vector<UBYTE>;
// Runs the mediator on a live core with one listener linked to all its outputs: the six switches,
// the machine control commands and the device number. Tests post messages to the mediator through
// Send and read the listener's inbox through Heard. A device number sent first stays in the
// mediator and becomes the third byte of the commands that follow. The last test adds the rack's
// MIDI manager and a peer, so that the number and the commands travel over real links.
constexpr const char *LISTENER = "MMC Mediator Test Listener";
// The listener's parameters: the six switches, then the MMC out.
constexpr UWORD HEARS_SWITCH_0 = PARAMETER_BASE;
constexpr UWORD HEARS_MMC = PARAMETER_BASE + 6;
// Hears the device numbers sent to the mediator's MMC in parameter as they are passed on, kept
// apart from the commands it sends out.
constexpr UWORD HEARS_DEVICE = PARAMETER_BASE + 7;

// One switch: its name, the parameter it arrives on and the machine control command a press must
// send.
struct sSwitchCase
{
    const char *mName;
    UWORD mParameter;
    UBYTE mCommand;
};

class cMIDIMMCMediatorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        cSyscallPollLocker lock;
        mMediator = MakeNetObject<cMIDIMMCMediatorNetObj>();
        mListener = std::make_unique<cListener>(LISTENER, 8);
        // Counts up from the play parameter, so the six switch parameters have to stay consecutive
        // and in the listener's order.
        for (UWORD n = 0; n < 6; ++n)
            RequestParameterLink(RackObjectNames::MIDI_MMC_MEDIATOR, UWORD(MIDIManagerProtocol::MEDIATOR_P_PLAY + n),
                                 LISTENER, UWORD(HEARS_SWITCH_0 + n), false, false);
        RequestParameterLink(RackObjectNames::MIDI_MMC_MEDIATOR, MIDIManagerProtocol::MEDIATOR_P_MMC_OUT, LISTENER,
                             HEARS_MMC, false, false);
        RequestParameterLink(RackObjectNames::MIDI_MMC_MEDIATOR, MIDIManagerProtocol::MEDIATOR_P_MMC_IN, LISTENER,
                             HEARS_DEVICE, false, false);
    }
    void TearDown() override
    {
        // The net objects go under the lock and while the core still runs. mManager is empty
        // except in the test that makes one, where resetting it first takes the manager away
        // before the mediator it is linked to.
        cSyscallPollLocker lock;
        mManager.reset();
        mMediator.reset();
        mListener.reset();
    }
    void Send(UWORD method, const tBytes &payload)
    {
        // Settling first lets the links requested in SetUp take hold; a message posted before that
        // could reach the mediator with nobody listening.
        ASSERT_TRUE(cCoreRunner::Settle());
        ASSERT_TRUE(cCoreRunner::Post(mMediator->GetHandle(), method, payload));
    }
    std::vector<tBytes> Heard(UWORD method)
    {
        std::vector<tBytes> heard;
        for (const sReceived &r : mListener->ReceivedWithMethod(method))
            heard.push_back(r.mPayload);
        return heard;
    }
    UBYTE Device()
    {
        // The mediator belongs to the running core, so its state is read under the lock.
        cSyscallPollLocker lock;
        return mMediator->GetMIDIChannel();
    }

    // Declared first, so it is built before the net objects and destroyed after them.
    cCoreRunner mCore;
    tNetObjectPtr<cMIDIMMCMediatorNetObj> mMediator;
    tNetObjectPtr<cStageBoxMIDIManager> mManager;
    std::unique_ptr<cListener> mListener;
};

class cMIDIMMCMediatorSwitchTest : public cMIDIMMCMediatorTest, public testing::WithParamInterface<sSwitchCase>
{
};

TEST_P(cMIDIMMCMediatorSwitchTest, APressSendsItsCommandAndEveryMessageIsPassedOn)
{
    const sSwitchCase &c = GetParam();
    // A device other than 0 shows that the command carries the number received and not a fixed
    // byte.
    Send(MIDIManagerProtocol::MEDIATOR_P_MMC_IN, {3});
    Send(c.mParameter, {1});
    // The machine control frame: F0 7F, the device, 06 for a command, the command code and F7.
    // Play on device 3 gives F0 7F 03 06 02 F7.
    EXPECT_EQ(Heard(HEARS_MMC), (std::vector<tBytes>{{0xF0, 0x7F, 0x03, 0x06, c.mCommand, 0xF7}}));
    // A release is passed on too and sends no command; any non-zero byte
    // is a press.
    Send(c.mParameter, {0});
    Send(c.mParameter, {0x80});
    // Three messages but two commands, since the release between the presses adds none.
    EXPECT_EQ(Heard(HEARS_MMC).size(), 2u);
    // Turns the mediator's parameter into the listener's. Stop lies 2 above play, so it is heard
    // on HEARS_SWITCH_0 + 2.
    const UWORD heardAs = UWORD(HEARS_SWITCH_0 + (c.mParameter - MIDIManagerProtocol::MEDIATOR_P_PLAY));
    EXPECT_EQ(Heard(heardAs), (std::vector<tBytes>{{1}, {0}, {0x80}}));
    for (UWORD other = HEARS_SWITCH_0; other < HEARS_MMC; ++other)
        if (other != heardAs)
            EXPECT_TRUE(Heard(other).empty()) << "switch " << other - HEARS_SWITCH_0;
}

// Parameters and commands are written as plain numbers, so a renumbered protocol constant makes
// these cases fail. The names end up in the test names, where only letters, digits and underscores
// are allowed.
INSTANTIATE_TEST_SUITE_P(Switches, cMIDIMMCMediatorSwitchTest,
                         testing::Values(sSwitchCase{"Play", 0x1000, 0x02}, sSwitchCase{"Pause", 0x1001, 0x09},
                                         sSwitchCase{"Stop", 0x1002, 0x01}, sSwitchCase{"FastForward", 0x1003, 0x04},
                                         sSwitchCase{"Rewind", 0x1004, 0x05}, sSwitchCase{"Record", 0x1005, 0x06}),
                         [](const testing::TestParamInfo<sSwitchCase> &info) { return std::string(info.param.mName); });

TEST_F(cMIDIMMCMediatorTest, ADeviceNumberAbove15IsTracedAndZeroIsUsed)
{
    // 15 is the highest number accepted. It is set first so that the later 0 is seen to replace it
    // and is not just a starting value.
    Send(MIDIManagerProtocol::MEDIATOR_P_MMC_IN, {15});
    EXPECT_EQ(Device(), 15);
    testing::internal::CaptureStdout();
    Send(MIDIManagerProtocol::MEDIATOR_P_MMC_IN, {16});
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("MIDI Channel Out of range"), std::string::npos) << out;
    EXPECT_EQ(Device(), 0);
    // The press proves that the replacement 0 is what goes into the command, not the 16 or the
    // earlier 15.
    Send(MIDIManagerProtocol::MEDIATOR_P_PLAY, {1});
    EXPECT_EQ(Heard(HEARS_MMC), (std::vector<tBytes>{{0xF0, 0x7F, 0x00, 0x06, 0x02, 0xF7}}));
    // The device message is passed on as it came.
    EXPECT_EQ(Heard(HEARS_DEVICE), (std::vector<tBytes>{{15}, {16}}));
}

TEST_F(cMIDIMMCMediatorTest, MessagesItMustNotTakeAreTracedAndChangeNothing)
{
    // Sets a number that none of the messages below carries, so any change to the device would be
    // noticed at the end.
    Send(MIDIManagerProtocol::MEDIATOR_P_MMC_IN, {7});
    testing::internal::CaptureStdout();
    // A complete command arriving on the parameter the mediator itself sends on: it is traced and
    // must not be passed on to the MMC listener.
    Send(MIDIManagerProtocol::MEDIATOR_P_MMC_OUT, {0xF0, 0x7F, 0x01, 0x06, 0x02, 0xF7});
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("EM - M_MIDI_MMC_MEDIATOR_OFF_NODE_MESSAGE should not come!"), std::string::npos) << out;
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(mMediator->GetHandle(),
                                                          {{"empty play", MIDIManagerProtocol::MEDIATOR_P_PLAY, {}},
                                                           {"empty record", MIDIManagerProtocol::MEDIATOR_P_RECORD, {}},
                                                           {"empty device", MIDIManagerProtocol::MEDIATOR_P_MMC_IN, {}},
                                                           {"machine control in", MIDIManagerProtocol::MEDIATOR_P_MMC_OUT, {2}}}));
    EXPECT_TRUE(Heard(HEARS_MMC).empty());
    // Stops short of HEARS_DEVICE, which did rightly hear the 7 sent at the start.
    for (UWORD n = HEARS_SWITCH_0; n < HEARS_MMC; ++n)
        EXPECT_TRUE(Heard(n).empty());
    EXPECT_EQ(Device(), 7);
}

// As the rack root links them: the mediator's commands go into the MIDI
// manager, which passes them on to its linked managers, and the device
// number follows the manager's base channel.
TEST_F(cMIDIMMCMediatorTest, CommandsReachTheMIDIManagersLinksOnItsBaseChannel)
{
    constexpr const char *PEER = "MMC Mediator Test MIDI Peer";
    std::unique_ptr<cListener> peer;
    {
        cSyscallPollLocker lock;
        mManager = MakeNetObject<cStageBoxMIDIManager>(RackObjectNames::MIDI_MANAGER);
        // Set before the links are made, so the sync requested below already carries 5.
        mManager->SetBaseMIDIChannel(5);
        peer = std::make_unique<cListener>(PEER, 1);
        RequestParameterLink(RackObjectNames::MIDI_MMC_MEDIATOR, MIDIManagerProtocol::MEDIATOR_P_MMC_OUT,
                             RackObjectNames::MIDI_MANAGER, MIDIManagerProtocol::P_MMC_IN, false, false);
        // The first true asks for a sync, so the mediator learns the base channel without waiting
        // for it to change.
        RequestParameterLink(RackObjectNames::MIDI_MANAGER, MIDIManagerProtocol::P_MMC_OUT,
                             RackObjectNames::MIDI_MMC_MEDIATOR, MIDIManagerProtocol::MEDIATOR_P_MMC_IN, true, false);
        RequestParameterLink(RackObjectNames::MIDI_MANAGER, MIDIManagerProtocol::P_MIDI, PEER, PARAMETER_BASE, false,
                             false);
    }
    // The press must wait for this, or the command could still go out with the device number the
    // mediator had before the sync.
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return Device() == 5; })) << "the sync never set the device";
    Send(MIDIManagerProtocol::MEDIATOR_P_STOP, {1});
    ASSERT_TRUE(cCoreRunner::Tick());
    const tBytes stop = {0xF0, 0x7F, 0x05, 0x06, 0x01, 0xF7};
    EXPECT_TRUE(cCoreRunner::WaitFor([&] { return !peer->ReceivedWithMethod(PARAMETER_BASE).empty(); }));
    std::vector<tBytes> heard;
    for (const sReceived &r : peer->ReceivedWithMethod(PARAMETER_BASE))
        heard.push_back(r.mPayload);
    // Exactly one copy: the links between mediator and manager run both ways, yet the command must
    // not come round again.
    EXPECT_EQ(heard, std::vector<tBytes>{stop});
    // Taken only now, after the waits that need the core to run. Locals are destroyed in reverse
    // order, so without the explicit reset the peer would go after the lock was released.
    cSyscallPollLocker lock;
    peer.reset();
}
} // namespace MIDIMMCMediatorTest
