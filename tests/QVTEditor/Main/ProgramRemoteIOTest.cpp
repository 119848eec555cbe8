// The rack's preamps and remote I/O drivers in the running program, as a
// peer on loopback meets them: the local preamps, the own link's and the
// option-card ports' inputs and outputs are the drivers' objects under
// their protocol names (one digital object per stereo pair), a preamp
// answers its status, and a gain a peer sets is announced back and is
// still there after a restart.
#include "ProgramFixture.h"
#include "ProgramPeerMessages.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/AnalogueInputProtocol.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace ProgramRemoteIOTestDetail
{
constexpr const char *LISTENER_NAME = "Program Test Remote IO Listener";

std::string Numbered(const char *format, int number)
{
    char name[128];
    std::snprintf(name, sizeof name, format, number);
    return std::string("127.0.0.1/") + name;
}
} // namespace ProgramRemoteIOTestDetail

namespace ProgramFixture
{
using namespace ProgramRemoteIOTestDetail;

TEST_F(KalixVantorProgram, TheRacksPreampAndRemoteIODriversAnswerAndAGainSurvivesARestart)
{
    const std::string preamp = Numbered(IOObjectNames::RACK_LOCAL_ANALOGUE_INPUT, 64);
    const std::vector<UBYTE> fresh = {AnalogueInputProtocol::STATUS_VERSION1, 0x1B, 0x00, 0, 0};
    ASSERT_EQ(fresh.size(), size_t(AnalogueInputProtocol::STATUS_LENGTH));
    {
        cRunningProgram program(KalixVantor());
        ASSERT_TRUE(program.Running());
        {
            cPeerUnit peer(mPort);
            cNameFinder &finder = peer.Finder();
            const std::string present[] = {
                preamp, Numbered(IOObjectNames::RACK_STROND_DIGITAL_OUTPUT, 32),
                Numbered(IOObjectNames::RACK_SLOT_ANALOGUE_INPUT[1], 128),
                Numbered(IOObjectNames::RACK_SLOT_DIGITAL_OUTPUT[2], 64)};
            for (const std::string &name : present)
                EXPECT_NE(finder.Find(name), INVALID_HANDLE) << name;
            EXPECT_EQ(present[2], "127.0.0.1/RirizOdu Port B Strond Analogue Input, Slot 2 Number 128");
            EXPECT_EQ(present[3], "127.0.0.1/RirizOdu port B Strond Digital Output, Slot 3, Number 64");
            // One digital object per stereo pair: the own link has 32.
            EXPECT_EQ(finder.Find(Numbered(IOObjectNames::RACK_STROND_DIGITAL_OUTPUT, 33)), INVALID_HANDLE);

            std::unique_ptr<cListener> listener;
            {
                cSyscallPollLocker lock;
                listener = std::make_unique<cListener>(LISTENER_NAME, 1);
            }
            EXPECT_EQ(ProgramPeerMessages::CurrentStoreOf(finder, *listener, preamp), fresh);
            // A gain of 32 dB set by the peer is announced to what links to
            // the preamp's gain, and kept.
            auto heard = [&](const std::vector<UBYTE> &gain) {
                for (const sReceived &received : listener->ReceivedWithMethod(PARAMETER_BASE))
                    if (received.mPayload == gain)
                        return true;
                return false;
            };
            listener->Clear();
            {
                cSyscallPollLocker lock;
                RequestParameterLink(preamp, AnalogueInputProtocol::P_GAIN, LISTENER_NAME, PARAMETER_BASE, true,
                                     false);
            }
            // Parameter words carry a gain offset by 0x8000: 27 dB is 0x9B00.
            ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return heard({0x9B, 0x00}); })) << "no gain on linking";
            const UWORD object = finder.Find(preamp);
            ASSERT_NE(object, INVALID_HANDLE);
            // Sent as from the finder: the preamp tells the others, the
            // listener among them.
            finder.Send(object, finder, AnalogueInputProtocol::P_GAIN, {0xA0, 0x00});
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return heard({0xA0, 0x00}); })) << "the new gain was not announced";
            EXPECT_EQ(ProgramPeerMessages::CurrentStoreOf(finder, *listener, preamp),
                      (std::vector<UBYTE>{AnalogueInputProtocol::STATUS_VERSION1, 0x20, 0x00, 0, 0}));
            cSyscallPollLocker lock;
            listener.reset();
        }
        ASSERT_TRUE(program.Stop());
    }
    cRunningProgram again(KalixVantor());
    ASSERT_TRUE(again.Running());
    cPeerUnit peer(mPort);
    std::unique_ptr<cListener> listener;
    {
        cSyscallPollLocker lock;
        listener = std::make_unique<cListener>(LISTENER_NAME, 1);
    }
    const std::vector<UBYTE> kept = {AnalogueInputProtocol::STATUS_VERSION1, 0x20, 0x00, 0, 0};
    EXPECT_EQ(ProgramPeerMessages::CurrentStoreOf(peer.Finder(), *listener, preamp), kept);
    {
        cSyscallPollLocker lock;
        listener.reset();
    }
    ASSERT_TRUE(again.Stop());
}

} // namespace ProgramFixture
