// The Kiv6 library pull-out of the insert page in the running program: once
// a peer patches input 1's insert A into unit 1 and selects input 1, the
// pull-out's list is on the network under its own name, the surface's
// Libraries switch opens it (its lamp lights) and closes it, and nothing
// is left unbuilt or goes wrong on the way.
#include "ProgramDynamicsPage.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/LibraryFormProtocol.h"
#include "QVTCommon/Surface/LibraryKey.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ProgramFixture
{
namespace ProgramDynamicsLibraryTest
{
constexpr const char *LISTENER = "Program Test Dynamics Library Listener";

// The last lamp state the Libraries switch relay told its listeners, or -1.
int LastLamp(cListener &listener)
{
    const std::vector<sReceived> records = listener.ReceivedWithMethod(PARAMETER_BASE);
    for (auto record = records.rbegin(); record != records.rend(); ++record)
        if (record->mPayload.size() == 1)
            return record->mPayload[0];
    return -1;
}
} // namespace ProgramDynamicsLibraryTest

TEST_F(KalixVantorProgram, TheKiv6LibraryListIsOnTheNetworkAndTheLibrariesSwitchOpensIt)
{
    using namespace ProgramDynamicsPage;
    using namespace ProgramDynamicsLibraryTest;
    namespace L = LibraryFormProtocol;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER, 1);
        }
        ASSERT_TRUE(ShowUnitOnesPage(finder, *listener)) << "input 1's insert A page never showed unit 1";
        const std::string alias = sLibraryKey::GetTypeAlias(LIBRARY_TYPE_KIV6, false).toStdString();
        EXPECT_TRUE(finder.Appears(OnProgram(L::UnitListBoxName(alias.c_str(), HOST))));

        // The relay tells its listeners the lamp; a press while the page
        // shows a unit opens the pull-out, which keeps the lamp lit.
        const std::string relay = OnProgram(L::INTERMEDIATE_NAME);
        ASSERT_TRUE(finder.Appears(relay));
        {
            cSyscallPollLocker lock;
            RequestParameterLink(relay, L::P_SWITCH_STATE, LISTENER, PARAMETER_BASE, false, false);
        }
        const UWORD handle = finder.Find(relay);
        ASSERT_NE(handle, INVALID_HANDLE);
        const bool lit = cPeerUnit::WaitUntil([&] {
            finder.Send(handle, *listener, L::P_SWITCH_STATE, {1});
            return cPeerUnit::WaitUntil([&] { return LastLamp(*listener) == 1; }, 1000);
        });
        EXPECT_TRUE(lit) << "the Libraries switch never opened the pull-out";
        listener->Take();
        finder.Send(handle, *listener, L::P_SWITCH_STATE, {0});
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return LastLamp(*listener) == 0; }, 20000));
        cSyscallPollLocker lock;
        listener.reset();
    }
    EXPECT_TRUE(program.Stop());
    EXPECT_FALSE(program.Output().contains("not wired: Kiv6 library")) << program.Output().constData();
    EXPECT_FALSE(program.Output().contains("ERROR")) << program.Output().constData();
}

} // namespace ProgramFixture
