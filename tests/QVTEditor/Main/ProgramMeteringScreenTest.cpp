// The running program's metering screen as a second unit on loopback meets
// it: the input page's sources slave, pick-off point menu and list driver,
// and every visible input's meter drivers under the "Input" prefix, are
// published once the screen has shown; the mix page's objects wait for the
// Mix tab; a pick-off report without its byte is refused and the program
// ends cleanly.
#include "ProgramFixture.h"
#include "ProgramScreenVisit.h"
#include "SharedProgramFixture.h"

#include "QVTCommon/Protocol/ChannelStripMeterProtocol.h"
#include "QVTCommon/Protocol/MeteringSourceSelectMenuProtocol.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace ProgramFixture
{
namespace ProgramMeteringScreenTest
{
constexpr const char *PEER = "127.0.0.1/Un ";
constexpr const char *LISTENER = "Program Test Metering Listener";

std::string Named(const char *format, const char *kind)
{
    char text[64];
    std::snprintf(text, sizeof(text), format, kind);
    return PEER + std::string(text);
}

std::string MeterDriver(int input, const char *meter, const std::string &after = " ")
{
    return PEER + std::string("Input 1 ") + std::to_string(input) + " " + meter + after;
}
} // namespace ProgramMeteringScreenTest

TEST_F(SharedKalixVantorProgram, APeerFindsTheInputMeteringPageAndNotYetTheMixPage)
{
    using namespace ProgramMeteringScreenTest;
    namespace M = MeteringSourceSelectMenuProtocol;
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        ASSERT_TRUE(ProgramScreenVisit::VisitMetersScreen(finder));
        for (const std::string &name : {Named(M::SLAVE_NAME_FORMAT, "Input"), Named(M::MENU_NAME_FORMAT, "Input"),
                                        Named(M::LIST_NAME_FORMAT, "Input")})
            EXPECT_TRUE(finder.Appears(name)) << name;
        using namespace ChannelStripMeterProtocol;
        // Every visible input has its strip, the 25th too: the page's rows
        // go on below the first.
        for (int input : {1, 24, 25})
            for (const std::string &name :
                 {MeterDriver(input, MAIN_METER, " " + std::string(STEREO_LEFT_SUFFIX)),
                  MeterDriver(input, COMP_GR_METER), MeterDriver(input, GATE_GR_METER)})
                EXPECT_TRUE(finder.Appears(name)) << name;
        // The mix page is made when its tab is first chosen.
        for (const std::string &name : {Named(M::SLAVE_NAME_FORMAT, "Mix"), Named(M::MENU_NAME_FORMAT, "Mix")})
            EXPECT_EQ(finder.Find(name), INVALID_HANDLE) << name;
        // The input list never appears on the mix side.
        EXPECT_EQ(finder.Find(Named(M::LIST_NAME_FORMAT, "Mix")), INVALID_HANDLE);
    }
}

// The menu refuses both reports and keeps its pick-off points: the case
// leaves the program as it found it.
TEST_F(SharedKalixVantorProgram, AnEmptyPickOffPointReportIsRefusedAndTheProgramGoesOn)
{
    using namespace ProgramMeteringScreenTest;
    namespace M = MeteringSourceSelectMenuProtocol;
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        const std::string menuName = Named(M::MENU_NAME_FORMAT, "Input");
        ASSERT_TRUE(ProgramScreenVisit::VisitMetersScreen(finder));
        ASSERT_TRUE(finder.Appears(menuName));
        const UWORD menu = finder.Find(menuName);
        ASSERT_NE(menu, INVALID_HANDLE);
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER, 1);
        }
        const QByteArray refused = "metering source point without its byte";
        const int before = Printed(refused);
        finder.Send(menu, *listener, M::P_INPUT_METER_TYPE, {});
        finder.Send(menu, *listener, M::P_MIX_METER_TYPE, {});
        EXPECT_TRUE(PrintedAgain(refused, before));
        // Still answering by name afterwards.
        EXPECT_NE(finder.Find(Named(M::SLAVE_NAME_FORMAT, "Input")), INVALID_HANDLE);
        {
            cSyscallPollLocker lock;
            listener.reset();
        }
    }
}
} // namespace ProgramFixture
