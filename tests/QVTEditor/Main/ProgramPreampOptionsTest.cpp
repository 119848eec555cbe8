// The running program's global preamp options as a second unit on loopback
// meets them. Their questions are answered on the touch screen only: a
// message to the options object carries no answer and moves no input. What
// a confirmed "Disable" or "Enable Preamp on Surface" delivers, the set-all
// and clear-all requests on the rack's preamp option manager, reaches every
// input's flag, and a peer linked to an input's flag hears it.
#include "ProgramCaughtUp.h"
#include "ProgramFixture.h"
#include "ProgramPeerMessages.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/PreAmpOptionProtocol.h"
#include "QVTCommon/Protocol/PreampOptionsFormProtocol.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramPreampOptionsTest
{
constexpr const char *PEER = "127.0.0.1/";
constexpr const char *FLAG_LISTENER = "Program Test Preamp Flag Listener";
// The inputs whose flags the peer follows, at PARAMETER_BASE + their index.
constexpr UWORD INPUTS[] = {0, 63, 127};

std::string OnProgram(const std::string &name)
{
    return PEER + name;
}

// The last value the peer heard for each followed input, -1 before any.
std::vector<int> LastFlags(cListener &listener)
{
    std::vector<int> flags;
    for (size_t i = 0; i < std::size(INPUTS); ++i)
    {
        const std::vector<sReceived> heard = listener.ReceivedWithMethod(UWORD(PARAMETER_BASE + i));
        flags.push_back(heard.empty() || heard.back().mPayload.size() != 1 ? -1 : int(heard.back().mPayload[0]));
    }
    return flags;
}
} // namespace ProgramPreampOptionsTest

// The flags end cleared, as a fresh rack holds them: the case leaves the
// program as it found it.
TEST_F(SharedKalixVantorProcessing, APeerCannotAnswerThePreampOptionsButHearsEveryInputsFlagTheirRequestsSet)
{
    using namespace ProgramPreampOptionsTest;
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        const UWORD manager = finder.Find(OnProgram(PreAmpOptionProtocol::OBJECT_NAME));
        ASSERT_NE(manager, INVALID_HANDLE);
        std::unique_ptr<cListener> flags;
        {
            cSyscallPollLocker lock;
            flags = std::make_unique<cListener>(FLAG_LISTENER, UWORD(std::size(INPUTS)));
            for (size_t i = 0; i < std::size(INPUTS); ++i)
                RequestParameterLink(OnProgram(PreAmpOptionProtocol::OBJECT_NAME),
                                     UWORD(PreAmpOptionProtocol::P_FIRST_INPUT + INPUTS[i]), FLAG_LISTENER,
                                     UWORD(PARAMETER_BASE + i), true, false);
        }
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return LastFlags(*flags) == std::vector<int>{0, 0, 0}; }))
            << "the flags never answered their sync links";

        // The options object takes no request from the network: the peer's
        // "set every flag" is refused and traced, and no input moves.
        // The preamp page, and its options with it, comes with its tab.
        ASSERT_TRUE(ProgramPeerMessages::Open(finder, "Processing/Preamp",
                                              PreampOptionsFormProtocol::GLOBAL_OPTION_NAME, INPUT_CHANNEL));
        const UWORD options = finder.Find(OnProgram(PreampOptionsFormProtocol::GLOBAL_OPTION_NAME));
        ASSERT_NE(options, INVALID_HANDLE);
        const QByteArray refused =
            QByteArray("ObjectName: \"") + PreampOptionsFormProtocol::GLOBAL_OPTION_NAME + "\"";
        const int refusedBefore = Printed(refused);
        finder.Send(options, *flags, PreampOptionsFormProtocol::P_DISABLE_ON_SURFACE, {1});
        EXPECT_TRUE(PrintedAgain(refused, refusedBefore));
        EXPECT_TRUE(CaughtUp());
        Program().ReadFor(300);
        EXPECT_EQ(LastFlags(*flags), (std::vector<int>{0, 0, 0}));

        // The request a confirmed "Disable Preamp on Surface" sends sets
        // every input's flag; the one of "Enable" clears them again.
        finder.Send(manager, *flags, PreAmpOptionProtocol::M_SET_ALL, {1});
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return LastFlags(*flags) == std::vector<int>{1, 1, 1}; }))
            << "the peer never heard the flags set";
        finder.Send(manager, *flags, PreAmpOptionProtocol::M_CLEAR_ALL, {1});
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return LastFlags(*flags) == std::vector<int>{0, 0, 0}; }))
            << "the peer never heard the flags cleared";
        {
            cSyscallPollLocker lock;
            flags.reset();
        }
    }
}
} // namespace ProgramFixture
