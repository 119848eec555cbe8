// The editor's scene keys the moment it comes online: the scene managers
// are still taking in what the connection brought and the scene headers
// are still being read, and a user presses New once. The press waits for
// them instead of being turned away, and the scene is stored on the unit.
#include "ProgramOnline.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>

#include <cstdio>

namespace ProgramFixture
{
namespace ProgramOnlineFirstPressTestDetail
{
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
constexpr char CONNECTED[] = "Remote connection: Connected\t";
} // namespace ProgramOnlineFirstPressTestDetail

// Connect is pressed on the System tab; as soon as the connection reports
// Connected the surface's tab is opened and the New key pressed, once: the
// unit then holds scene 1, the editor's
// scene keys show it selected, and nothing printed an ERROR line from
// Connect until the editor is back offline.
TEST_F(KalixVantorOnline, OnePressOfNewRightAtConnectedStoresTheSceneOnTheUnit)
{
    using namespace ProgramOnlineFirstPressTestDetail;
    cRunningProgram unit(TestUnit(QStringLiteral("Stage Rack")));
    ASSERT_TRUE(unit.Running());
    cRunningProgram program(OnlineKalixVantor());
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT, START_LIMIT_MS));
    cProgramProbe probe(mProbePort, {&program, &unit});
    ASSERT_TRUE(OpenSystemTab(probe));
    const QString first = Online::RackSceneFile(mUnitHome.path(), 1);
    ASSERT_FALSE(QFile::exists(first));

    const int from = program.Output().size();
    ASSERT_TRUE(StartConnecting(probe, "Stage Rack"));
    ASSERT_TRUE(Online::AnswerPromptsUntilPrinted(probe, program, CONNECTED, from));
    const int pressed = program.Output().size();
    QElapsedTimer sincePress;
    sincePress.start();
    ASSERT_TRUE(probe.Click("tabTitle0"));
    ASSERT_TRUE(probe.WaitFor("sceneNewButton", "visible", "true"));
    ASSERT_TRUE(probe.Click("sceneNewButton"));

    // The one press stores scene 1 on the unit.
    const QByteArray stored = "Scene 1 of the mix rack: \"Scene 1\" stored";
    EXPECT_TRUE(cPeerUnit::WaitUntil(
        [&] {
            probe.Drain();
            return program.Output().indexOf(stored, pressed) >= 0 || probe.WindowEnded();
        },
        WaitLimits::FloodMs()))
        << program.Output().mid(pressed).right(4000).constData();
    EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return QFile::exists(first); })) << first.toStdString();
    const QByteArray after = program.Output().mid(pressed);
    EXPECT_FALSE(after.contains("Scene New key ignored")) << after.right(4000).constData();
    EXPECT_FALSE(after.contains("Scene 1 not stored")) << after.right(4000).constData();
    EXPECT_EQ(after.count("Scene New key held: "), after.count("Scene New key acts now, held for ")) << after.constData();
    // How long the keys were still getting ready when the press came.
    const QRegularExpressionMatch held =
        QRegularExpression("Scene New key acts now, held for (\\d+) ms").match(QString::fromLatin1(after));
    printf("New key pressed at Connected: %s; stored %lld ms after the press\n",
           held.hasMatch() ? qPrintable("held for " + held.captured(1) + " ms") : "acted at once",
           static_cast<long long>(sincePress.elapsed()));
    fflush(stdout);
    EXPECT_TRUE(probe.WaitFor("sceneSelectedBox", "text", "Selected: Scene 1"));

    ASSERT_TRUE(probe.Click("tabTitle1"));
    ASSERT_TRUE(probe.Call("connectionPage", "disconnectPressed"));
    ASSERT_TRUE(probe.WaitFor("connectionPage", "connection", "0", ONLINE_LIMIT_MS));
    probe.Drain();
    EXPECT_TRUE(NoErrorsBeyond(program.Output(), from));
}
} // namespace ProgramFixture
