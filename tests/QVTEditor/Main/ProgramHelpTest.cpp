// The running program's help overlay: it reads the help bubbles shipped in
// its factory data at boot, shows those of the screen shown when the
// surface's help key is pressed over loopback, and turns help editing on
// when the marker file is on its USB drive.
#include "ProgramFixture.h"
#include "ProgramOnlineSupport.h"
#include "SharedProgramFixture.h"

#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <memory>

#include <string>

namespace ProgramFixture
{
namespace ProgramHelpTest
{
constexpr const char *PEER = "127.0.0.1/";
// The shipped file's bubbles, one a line.
constexpr int SHIPPED_BUBBLES = 10;

std::string OnProgram(const std::string &name)
{
    return PEER + name;
}

// The numbers of the last help lines of the output that match.
int LastCount(const QByteArray &output, const QString &pattern)
{
    const QRegularExpression expression(pattern);
    int count = -1;
    QRegularExpressionMatchIterator matches = expression.globalMatch(QString::fromUtf8(output));
    while (matches.hasNext())
        count = matches.next().captured(1).toInt();
    return count;
}
} // namespace ProgramHelpTest

TEST_F(SharedKalixVantorScreens, ABootReadsTheShippedHelpBubblesWithoutAnError)
{
    using namespace ProgramHelpTest;
    cRunningProgram &program = Program();
    ASSERT_TRUE(program.WaitForOutput("help bubbles read from '", WaitLimits::ConditionMs()));
    EXPECT_TRUE(program.WaitForOutput("Resources/Help/HelpBubbles.txt'", WaitLimits::ConditionMs()));
    EXPECT_EQ(LastCount(program.Output(), QStringLiteral("(\\d+) help bubbles read from")), SHIPPED_BUBBLES);
    EXPECT_TRUE(NeverPrinted("Could not open help"));
    EXPECT_TRUE(NeverPrinted("Unable to parse line"));
    EXPECT_TRUE(NeverPrinted("Help editing is on")) << "no marker, no editing";
}

TEST_F(KalixVantorProgram, TheSurfacesHelpKeyShowsTheBubblesOfTheScreenShown)
{
    using namespace ProgramHelpTest;
    const quint16 probePort = FreeTcpPort();
    cRunningProgram program(Online::WithProbe(KalixVantor(), probePort));
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput("UID Complete in:", WaitLimits::ConditionMs()));
    {
        // Help has a path once the screen's main and south forms are shown:
        // a press before that turns help off again.
        cProgramProbe probe(probePort, {&program});
        ASSERT_TRUE(probe.WaitFor("HomeFormHolder", "visible", "true"));
        ASSERT_TRUE(probe.WaitFor("SouthFormHolder", "visible", "true"));
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        std::unique_ptr<cListener> presser;
        {
            cSyscallPollLocker lock;
            presser = std::make_unique<cListener>("Program Help Key Presser", 4);
        }
        const UWORD key = finder.Find(OnProgram(SurfaceObjectNames::SETTINGS_HELP_SWITCH));
        ASSERT_NE(key, INVALID_HANDLE);
        // The touch screen's help switch listens to the key.
        ASSERT_TRUE(
            probe.WaitForListeners(SurfaceObjectNames::SETTINGS_HELP_SWITCH, SurfaceObjectNames::SWITCH_VALUE, 1));
        finder.Send(key, *presser, SurfaceObjectNames::SWITCH_VALUE, {1});
        ASSERT_TRUE(program.WaitForOutput("Help shown: ", WaitLimits::ConditionMs()))
            << "the help key never showed the help";
        EXPECT_GE(LastCount(program.Output(), QStringLiteral("Help shown: (\\d+) bubbles for '[^']*UnifiedScreen")), 1)
            << program.Output().constData();
        cSyscallPollLocker lock;
        presser.reset();
    }
    EXPECT_TRUE(program.Stop());
}

TEST_F(KalixVantorProgram, TheMarkerOnTheUSBDriveTurnsHelpEditingOn)
{
    using namespace ProgramHelpTest;
    const QString save = HomeRoots().mUSBDriveDirectory + HomeRoots().mUSBSaveDirectory;
    ASSERT_TRUE(QDir().mkpath(save));
    QFile marker(save + QStringLiteral("EnableHelpEdit.dat"));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    EXPECT_TRUE(program.WaitForOutput("Help editing is on", WaitLimits::ConditionMs()));
    EXPECT_TRUE(program.Stop());
    EXPECT_FALSE(program.Output().contains("Could not open help")) << program.Output().constData();
}
} // namespace ProgramFixture
