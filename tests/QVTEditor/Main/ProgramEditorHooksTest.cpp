// The running program fills the hooks its parts leave to it: a boot names,
// as not wired, only the requests the program has no part for yet.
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

// Booted and with its surface connected, the program has traced as not
// wired only the requests it has no part for yet: the gain-reduction
// histograms. The IP controller inhibits reach the rack's and the
// surface's holders.
TEST_F(KalixVantorProgram, OnlyTheRequestsWithoutAPartYetAreTracedAsNotWired)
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
    const std::set<std::string> allowed = {"NewInputConfiguration"};
    const std::set<std::string> found = NotWired(program.Output());
    for (const std::string &hook : found)
        EXPECT_EQ(allowed.count(hook), 1u) << "not wired: " << hook;
    EXPECT_EQ(found.count("PostRackInhibitIPControllerConnections"), 0u)
        << "the rack's inhibit is applied at start, to its holder";
}
} // namespace ProgramFixture
