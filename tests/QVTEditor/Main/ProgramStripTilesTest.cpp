// The running program's strip tiles with meters on the meters screen, as a
// second unit on loopback meets them: the first 24 inputs' main, compressor
// and gate gain-reduction meter drivers are published under the screen's
// prefix, and the program ends cleanly with them.
#include "ProgramFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace ProgramFixture
{
namespace ProgramStripTilesTest
{
std::string MeterDriver(int input, const char *meter)
{
    return "127.0.0.1/Un Metering 1 " + std::to_string(input) + " " + meter;
}
} // namespace ProgramStripTilesTest

TEST_F(KalixVantorProgram, APeerFindsTheMeteringStripsMeterDrivers)
{
    using namespace ProgramStripTilesTest;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        for (int input : {1, 24})
            for (const char *meter : {"Main Meter L-M Ch", "Comp GR Meter ", "Gate GR Meter "})
            {
                const std::string name = MeterDriver(input, meter);
                EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return finder.Find(name) != INVALID_HANDLE; })) << name;
            }
        // Only the first 24 inputs have strips on the screen.
        EXPECT_EQ(finder.Find(MeterDriver(25, "Comp GR Meter ")), INVALID_HANDLE);
    }
    EXPECT_TRUE(program.Stop());
}
} // namespace ProgramFixture
