// The running program's strip tiles with meters on the meters screen, as a
// second unit on loopback meets them: once the screen has shown, every
// visible input's main, compressor and gate gain-reduction meter drivers are
// published under the screen's prefix, and the program ends cleanly with them.
#include "ProgramFixture.h"
#include "ProgramScreenVisit.h"
#include "SharedProgramFixture.h"

#include "QVTCommon/Protocol/ChannelStripMeterProtocol.h"

#include <gtest/gtest.h>

#include <string>

namespace ProgramFixture
{
namespace ProgramStripTilesTest
{
// Input `input`'s driver of `meter`, with what follows the meter's name.
std::string MeterDriver(int input, const char *meter, const std::string &after = " ")
{
    return "127.0.0.1/Un Input 1 " + std::to_string(input) + " " + meter + after;
}
} // namespace ProgramStripTilesTest

TEST_F(SharedKalixVantorProgram, APeerFindsTheMeteringStripsMeterDrivers)
{
    using namespace ProgramStripTilesTest;
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        ASSERT_TRUE(ProgramScreenVisit::VisitMetersScreen(finder));
        using namespace ChannelStripMeterProtocol;
        for (int input : {1, 24})
            for (const std::string &name :
                 {MeterDriver(input, MAIN_METER, " " + std::string(STEREO_LEFT_SUFFIX)),
                  MeterDriver(input, COMP_GR_METER), MeterDriver(input, GATE_GR_METER)})
            {
                EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return finder.Find(name) != INVALID_HANDLE; })) << name;
            }
        // Only inputs have strips on the input page: no input beyond the
        // largest input configuration.
        EXPECT_EQ(finder.Find(MeterDriver(129, ChannelStripMeterProtocol::COMP_GR_METER)), INVALID_HANDLE);
    }
}
} // namespace ProgramFixture
