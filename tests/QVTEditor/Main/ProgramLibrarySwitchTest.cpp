// The surface's Libraries switch in the running program, as a second unit
// on loopback presses it: the touch screens' intermediate takes the press
// to the library popups, and the switch's lamp follows what they do with it.
#include "ProgramCaughtUp.h"
#include "ProgramFixture.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/LibraryFormProtocol.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramLibrarySwitchTest
{
namespace P = LibraryFormProtocol;
constexpr const char *PEER = "127.0.0.1/";
constexpr const char *LISTENER = "Program Test Libraries Switch Listener";
constexpr UWORD HEARS_SWITCH = PARAMETER_BASE;
constexpr UWORD HEARS_INTERMEDIATE = PARAMETER_BASE + 1;

std::string OnProgram(const std::string &name) { return PEER + name; }

std::vector<std::vector<UBYTE>> Heard(cListener &listener, UWORD method)
{
    std::vector<std::vector<UBYTE>> heard;
    for (const sReceived &r : listener.ReceivedWithMethod(method))
        heard.push_back(r.mPayload);
    return heard;
}
} // namespace ProgramLibrarySwitchTest

TEST_F(SharedKalixVantorPages, APressOfTheLibrariesSwitchReachesThePopupsAndTheSwitchFollowsThem)
{
    using namespace ProgramLibrarySwitchTest;
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        UWORD librariesSwitch = INVALID_HANDLE;
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] {
            librariesSwitch = finder.Find(OnProgram(P::LIBRARIES_SWITCH_NAME));
            return librariesSwitch != INVALID_HANDLE;
        }));
        ASSERT_TRUE(cPeerUnit::WaitUntil(
            [&] { return finder.Find(OnProgram(P::INTERMEDIATE_NAME)) != INVALID_HANDLE; }));
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER, 4);
            RequestParameterLink(OnProgram(P::LIBRARIES_SWITCH_NAME), P::SWITCH_P_STATE, LISTENER, HEARS_SWITCH, true,
                                 false);
            RequestParameterLink(OnProgram(P::INTERMEDIATE_NAME), P::P_SWITCH_STATE, LISTENER, HEARS_INTERMEDIATE,
                                 true, false);
        }
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !Heard(*listener, HEARS_SWITCH).empty(); }));
        // The intermediate answers no sync: its link, asked for after the
        // switch's, must be in place before the press, or the relays are
        // missed on a loaded machine.
        ASSERT_TRUE(CaughtUp());
        // Offline no library popup is on a shown page with a channel that
        // suits it, so the intermediate hands the press on, the popups
        // refuse it and the switch is put out again.
        finder.Send(librariesSwitch, finder, P::SWITCH_P_STATE, {1});
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            const auto relayed = Heard(*listener, HEARS_INTERMEDIATE);
            return !relayed.empty() && relayed.back() == std::vector<UBYTE>{0};
        })) << "the intermediate never answered the press";
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            const auto states = Heard(*listener, HEARS_SWITCH);
            return states.size() >= 3 && states.back() == std::vector<UBYTE>{0};
        })) << "the switch stayed on with no popup to open";
        const auto states = Heard(*listener, HEARS_SWITCH);
        ASSERT_GE(states.size(), 2u);
        EXPECT_EQ(states[1], std::vector<UBYTE>{1}) << "the press itself";
        cSyscallPollLocker lock;
        listener.reset();
    }
    EXPECT_TRUE(NeverPrinted({"ERROR", "Librar"}));
}
} // namespace ProgramFixture
