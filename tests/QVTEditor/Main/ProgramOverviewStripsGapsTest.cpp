// The running program's overview strips as a user meets them on two boots
// of one home: once the left bank's inputs show, the strip files (their pan,
// surround, split highlight and wireless status pieces among them) load
// without a QML complaint, and no view reports an empty scene address on
// the way; every driver of the first strip is there for a second unit on
// loopback.
#include "ProgramFixture.h"

#include "QVTCommon/Protocol/MultiChannelStripProtocol.h"

#include <gtest/gtest.h>

#include <string>

namespace ProgramFixture
{
namespace ProgramOverviewStripsGapsTest
{
constexpr const char *PEER = "127.0.0.1/";
constexpr int WAIT_MS = 30000;
// Long enough for the slots' strip files to load after the bank shows.
constexpr int LOAD_MS = 4000;
constexpr char SHOWN[] = "MultiChannel overview shows bank 0 layer 0 with 12 strips";

std::string InputObject(const char *function, int slot)
{
    return PEER + std::string(MultiChannelStripProtocol::INPUT_PREFIX) + function + " " + std::to_string(slot);
}
} // namespace ProgramOverviewStripsGapsTest

TEST_F(KalixVantorProgram, TheOverviewStripsLoadCleanlyOnEveryBoot)
{
    namespace T = ProgramOverviewStripsGapsTest;
    for (int boot = 0; boot < 2; ++boot)
    {
        SCOPED_TRACE(boot);
        cRunningProgram program(KalixVantor());
        ASSERT_TRUE(program.Running());
        ASSERT_TRUE(program.WaitForOutput(T::SHOWN, T::WAIT_MS)) << program.Output().constData();
        program.ReadFor(T::LOAD_MS);
        {
            cPeerUnit peer(mPort);
            cNameFinder &finder = peer.Finder();
            for (const char *function : MultiChannelStripProtocol::DRIVER_WORDS)
                EXPECT_NE(finder.Find(T::InputObject(function, 0)), INVALID_HANDLE) << function;
        }
        EXPECT_TRUE(program.Stop());
        const QByteArray output = program.Output();
        EXPECT_FALSE(output.contains("Invalid empty URL")) << output.constData();
        EXPECT_FALSE(output.contains(".qml:")) << output.constData();
        EXPECT_FALSE(output.contains("ERROR")) << output.constData();
    }
}
} // namespace ProgramFixture
