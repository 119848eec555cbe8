// The unconnected touch-screen pages in the running program. Offline, the
// program connects both discovery objects to its own units at start, so its
// touch screen passes its connecting pages and never shows the failure
// page: the failure page's network-connection counters, which live only
// while that page is shown, are absent from a program that is up, and a
// fresh home boots twice without an error line. (The failure page and the
// end or restart a new target brings are driven through the program's own
// assembly in tests/QVTEditor/ApplicationLauncher.)
#include "ProgramCaughtUp.h"
#include "ProgramFixture.h"
#include "SharedProgramFixture.h"

#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/ControlData.h"

namespace ProgramFixture
{
namespace ProgramNotConnectedTest
{
std::string OnProgram(const char *name)
{
    return std::string("127.0.0.1/") + name;
}

std::string CounterOnProgram(const char *name)
{
    // The program's touch screen is the unified one.
    return OnProgram(cControlData::ApplyPrefix(TOUCHSCREEN_UNIFIED, name));
}
} // namespace ProgramNotConnectedTest

TEST_F(SharedKalixVantorEachBoot, AConnectedProgramKeepsNoFailurePageCountersAndBootsTwiceWithoutAnError)
{
    using namespace ProgramNotConnectedTest;
    SCOPED_TRACE(Boot());
    const QSet<quint16> linksBefore = RunningProgramDetail::LinksToLoopbackPort(mPort);
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        ASSERT_TRUE(finder.Appears(OnProgram(IdentificationProtocol::SURFACE_IDENTIFICATION_NAME)));
        EXPECT_EQ(finder.Find(CounterOnProgram(cUIManagerHolder::SURFACE_COUNTER_NAME)), INVALID_HANDLE);
        EXPECT_EQ(finder.Find(CounterOnProgram(cUIManagerHolder::RACK_COUNTER_NAME)), INVALID_HANDLE);
    }
    // Errors that would follow the peer's going come within a while of the
    // program noticing it.
    EXPECT_TRUE(LetGoOfPeers(mPort, linksBefore));
    Program().ReadFor(2000);
    if (Boot() == 2)
        EXPECT_TRUE(NeverPrinted("ERROR"));
}
} // namespace ProgramFixture
