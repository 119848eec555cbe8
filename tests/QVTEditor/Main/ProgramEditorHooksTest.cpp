// The running program fills the hooks its parts leave to it: a boot names
// no request as not wired.
#include "ProgramFixture.h"

#include "JTNet/Core/Syscall.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <memory>
#include <set>
#include <string>

namespace ProgramFixture
{
namespace ProgramEditorHooksTest
{
// The "not wired: <hook>" names in the program's output.
std::set<std::string> NotWired(const QByteArray &output)
{
    std::set<std::string> hooks;
    const QRegularExpression line(QStringLiteral("not wired: (\\S+)"));
    auto match = line.globalMatch(QString::fromUtf8(output));
    while (match.hasNext())
        hooks.insert(match.next().captured(1).toStdString());
    return hooks;
}
} // namespace ProgramEditorHooksTest

// Booted and with its surface connected, the program has traced no
// request as not wired: the gain-reduction histograms follow the rack's
// configurations from the application itself. The IP controller inhibits
// reach the rack's and the surface's holders.
TEST_F(KalixVantorProgram, NoRequestIsTracedAsNotWired)
{
    using namespace ProgramEditorHooksTest;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    {
        cPeerUnit peer(mPort);
        std::unique_ptr<cListener> state;
        ASSERT_TRUE(SurfaceReportsConnected(state)) << program.Output().constData();
        cSyscallPollLocker lock;
        state.reset();
    }
    ASSERT_TRUE(program.Stop());
    const std::set<std::string> found = NotWired(program.Output());
    for (const std::string &hook : found)
        ADD_FAILURE() << "not wired: " << hook;
    EXPECT_EQ(found.count("PostRackInhibitIPControllerConnections"), 0u)
        << "the rack's inhibit is applied at start, to its holder";
}
} // namespace ProgramFixture
