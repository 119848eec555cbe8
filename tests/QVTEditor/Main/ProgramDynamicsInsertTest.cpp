// The Kiv6 insert page in the running program: once a peer patches input
// 1's insert A into unit 1 and selects input 1, the page shows the unit's
// control form beside its library pull-out.
#include "ProgramDynamicsPage.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/DynamicsFormProtocol.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ProgramFixture
{
namespace ProgramDynamicsInsertTest
{
constexpr const char *LISTENER = "Program Test Dynamics Insert Listener";
} // namespace ProgramDynamicsInsertTest

TEST_F(KalixVantorProgram, ShowingUnitOnesInsertPageHandsTheUnitToItsLibraryPullOut)
{
    using namespace ProgramDynamicsPage;
    using namespace ProgramDynamicsInsertTest;
    namespace F = DynamicsFormProtocol;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    EXPECT_FALSE(program.Output().contains("not wired: Kiv6 library list"));
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER, 1);
        }
        ASSERT_TRUE(ShowUnitOnesPage(finder, *listener)) << "input 1's insert A page never showed unit 1";
        // The unit's page is the insert page's own child, under the insert's name.
        EXPECT_TRUE(finder.Appears(OnProgram(F::ParamControlName(F::FormName(HOST, 0), 0))));
        cSyscallPollLocker lock;
        listener.reset();
    }
    EXPECT_TRUE(program.Stop());
    EXPECT_FALSE(program.Output().contains("not wired: Kiv6 library list"));
    EXPECT_FALSE(program.Output().contains("ERROR")) << program.Output().constData();
}

} // namespace ProgramFixture
