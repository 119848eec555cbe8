// The running program's developer overlay of frames per second, as a user
// and a second unit on loopback meet it: the program runs on a virtual X
// display of its own, Alt+F is typed into its windows, the red strip
// appears at the top left of the screen and a peer finds the overlay's net
// object; Alt+F again takes both away.
#include "ProgramFixture.h"
#include "ProgramVirtualDisplay.h"

#include "QVTCommon/ApplicationBase/ProductVersion.h"
#include "QVTEditor/Application/ApplicationSettings.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>

#include <dlfcn.h>
#include <cstdlib>
#include <memory>
#include <string>

namespace ProgramFixture
{
namespace ProgramReadoutsTest
{
constexpr const char *OVERLAY = "127.0.0.1/Global FPS Widget";
constexpr const char *INTERFACE_BUILT = "UID Complete in:";
using ProgramVirtualDisplay::DISPLAY_LIMIT_MS;
using ProgramVirtualDisplay::SCREEN;

using ProgramVirtualDisplay::cVirtualDisplay;
#ifdef KV_PROGRAM_X11
using ProgramVirtualDisplay::cXlib;
#endif
} // namespace ProgramReadoutsTest

TEST_F(KalixVantorProgram, AltFShowsTheRedFramesStripThatAPeerFindsAndAltFAgainTakesItAway)
{
    using namespace ProgramReadoutsTest;
#ifndef KV_PROGRAM_X11
    GTEST_SKIP() << "no X11 headers: keys cannot be typed into the program";
#else
    // The server outlives the connection to it: Xlib ends the process when
    // its server goes first.
    cVirtualDisplay server;
    cXlib x;
    if (!x.Loaded())
        GTEST_SKIP() << "no libX11: keys cannot be typed into the program";
    const QString display = server.Start();
    if (display.isEmpty())
        GTEST_SKIP() << "no Xvfb: the program cannot run on a display of its own";
    ASSERT_TRUE(x.Open(display));

    // On a display the first start would ask for the system first.
    ProgramVirtualDisplay::SkipInitialSetup(mHome.path());
    sProgramToRun run = KalixVantor();
    ProgramVirtualDisplay::PutOnDisplay(run.mEnvironment, display);
    cRunningProgram program(run);
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT));
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        EXPECT_EQ(finder.Find(OVERLAY), INVALID_HANDLE) << "the overlay is off until asked for";
        const int redBefore = x.RedPixels(SCREEN);

        x.TypeAltF();
        EXPECT_TRUE(finder.Appears(OVERLAY));
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return x.RedPixels(SCREEN) > redBefore + 20; }, DISPLAY_LIMIT_MS))
            << "no red strip on the screen: " << redBefore << " red pixels before, " << x.RedPixels(SCREEN)
            << " after";
        x.Screen(SCREEN.width(), SCREEN.height()).save(QDir::tempPath() + "/program-fps-overlay.png");

        x.TypeAltF();
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return x.RedPixels(SCREEN) <= redBefore; }, DISPLAY_LIMIT_MS))
            << "the second Alt+F left the strip on the screen";
    }
    EXPECT_TRUE(program.Stop());
    const QByteArray &output = program.Output();
    EXPECT_FALSE(output.contains("Request to AddToGlobalLayer when user interface dialog is NULL"));
    EXPECT_FALSE(output.contains("Request to RemoveFromGlobalLayer when user interface dialog is NULL"));
#endif
}
} // namespace ProgramFixture
