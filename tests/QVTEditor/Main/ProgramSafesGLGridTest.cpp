// The running program with the scenes screen on show, its global safes page
// chosen with its tab's button and that page's grid of the first safes area
// in front: offline, with the software scene graph, the grid draws nothing
// and says nothing, two boots on one home alike; on a display with OpenGL
// the grid's renderer builds its shaders and textures and draws, without a
// message, its cells in their state's image: Global On's green once Safe
// All is pressed, Off's grey again after Safe None.
#include "ProgramCaughtUp.h"
#include "ProgramFixture.h"
#include "ProgramOnlineSupport.h"
#include "ProgramScenesScreen.h"
#include "ProgramVirtualDisplay.h"

#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QImage>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramSafesGLGridTest
{
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
// Time for the shown screen to lay out and draw a few frames.
constexpr int DRAW_MS = 3000;

// The program with the probe in its window, on discovery ports of its own.
sProgramToRun WithProbe(const sProgramToRun &program, quint16 probePort)
{
    const auto [find, announcement] = FreeDiscoveryPorts();
    return Online::WithProbe(program, probePort, find, announcement);
}

// The Scenes key, then the Global Safes tab's button: the global safes page
// and its grid in front.
::testing::AssertionResult ShowGlobalSafes(cNameFinder &finder, cProgramProbe &probe)
{
    return ProgramScenesScreen::ShowScenesPage(finder, probe, "Global SafesTab Styled", "GlobalSceneSafesForm");
}

// What the grid must never print: an error trace, its own Qt messages, or
// the framework's about a framebuffer without OpenGL.
void ExpectQuiet(const QByteArray &output)
{
    for (const char *text : {"ERROR", "Could not obtain required OpenGL context version", "Could not compile",
                             "Could not link shader program", "Could not open source file", "QOpenGLFramebufferObject",
                             "QQuickFramebufferObject", "Requires a valid current OpenGL context",
                             "QOpenGLShader", "QOpenGLTexture"})
        EXPECT_FALSE(output.contains(text)) << text << "\n" << output.constData();
}

// The state images' colours (see the textures' drawing script): Global
// On's fill and the grey of Off.
const QColor GLOBAL_ON(46, 184, 92);
const QColor OFF_GREY(70, 72, 78);
// The editor shows the touch screen scaled down into its window: there the
// shown part of the grid is some 4,000 pixels, a button a few hundred.
constexpr int GRID_PIXELS = 2000;

bool Near(QColor seen, QColor expected, int slack = 8)
{
    return std::abs(seen.red() - expected.red()) <= slack && std::abs(seen.green() - expected.green()) <= slack &&
           std::abs(seen.blue() - expected.blue()) <= slack;
}

// Pixels of the screen in each state's colour.
struct sStatePixels
{
    int mOn = 0;
    int mOff = 0;
};
sStatePixels StatePixels(const QImage &screen)
{
    sStatePixels pixels;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
        {
            const QColor pixel = screen.pixelColor(x, y);
            pixels.mOn += Near(pixel, GLOBAL_ON) ? 1 : 0;
            pixels.mOff += Near(pixel, OFF_GREY) ? 1 : 0;
        }
    return pixels;
}
} // namespace ProgramSafesGLGridTest

// Offline the touch screen runs the software scene graph: the safes grid has
// no framebuffer to draw into and draws nothing, without a message, on a
// fresh home and again on the same home.
TEST_F(KalixVantorProgram, TheScenesScreenWithItsSafesGridShowsWithoutAMessageOnTwoBoots)
{
    using namespace ProgramSafesGLGridTest;
    for (int boot = 1; boot <= 2; ++boot)
    {
        SCOPED_TRACE(boot);
        const quint16 probePort = FreeTcpPort();
        cRunningProgram program(WithProbe(KalixVantor(), probePort));
        ASSERT_TRUE(program.Running());
        ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT));
        {
            cProgramProbe probe(probePort, {&program});
            cPeerUnit peer(mPort);
            EXPECT_TRUE(ShowGlobalSafes(peer.Finder(), probe));
            EXPECT_TRUE(CaughtUp());
            program.ReadFor(DRAW_MS);
        }
        ASSERT_TRUE(program.Stop());
        ExpectQuiet(program.Output());
    }
}

// On a display with OpenGL (a virtual one here, Mesa's software OpenGL) the
// touch screen runs the OpenGL scene graph: the grid's renderer finds the
// instanced drawing it needs, compiles its shaders, loads its images and
// draws the shown area without a message, each cell in its state's image,
// redrawn when Safe All changes them all, and goes with the program.
TEST_F(KalixVantorProgram, OnAnOpenGLDisplayTheSafesGridDrawsEachCellInItsStatesImageWithoutAMessage)
{
    using namespace ProgramSafesGLGridTest;
#ifndef KV_PROGRAM_X11
    GTEST_SKIP() << "no X11 headers: the program's screen cannot be read back";
#else
    // The server outlives the connection to it.
    ProgramVirtualDisplay::cVirtualDisplay server;
    ProgramVirtualDisplay::cXlib x;
    if (!x.Loaded())
        GTEST_SKIP() << "no libX11: the program's screen cannot be read back";
    const QString display = server.Start();
    if (display.isEmpty())
        GTEST_SKIP() << "No virtual X display (Xvfb) can be started here: the OpenGL grid is not checked";
    ASSERT_TRUE(x.Open(display));
    ProgramVirtualDisplay::SkipInitialSetup(mHome.path());
    const quint16 probePort = FreeTcpPort();
    sProgramToRun run = WithProbe(KalixVantor(), probePort);
    run.mEnvironment.insert("QT_QPA_PLATFORM", "xcb");
    run.mEnvironment.insert("DISPLAY", display);
    run.mEnvironment.remove("QT_QUICK_BACKEND");
    run.mEnvironment.remove("XAUTHORITY");
    // The X platform plugin and the OpenGL driver leave allocations behind
    // once they are unloaded, where no suppression can name them; the
    // offscreen cases keep the check.
    run.mEnvironment.insert("ASAN_OPTIONS", "detect_leaks=0");
    cRunningProgram program(run);
    ASSERT_TRUE(program.Running()) << program.Output().constData();
    ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT));
    {
        cProgramProbe probe(probePort, {&program});
        cPeerUnit peer(mPort);
        ASSERT_TRUE(ShowGlobalSafes(peer.Finder(), probe));
        EXPECT_TRUE(CaughtUp());
        const auto screen = [&] {
            return x.Screen(ProgramVirtualDisplay::SCREEN.width(), ProgramVirtualDisplay::SCREEN.height());
        };
        // A fresh home has no safe: nothing shows Global On's green.
        const sStatePixels found = StatePixels(screen());
        EXPECT_LT(found.mOn, GRID_PIXELS / 10) << found.mOn << " pixels of Global On's green on a fresh home";
        // Safe All puts every cell in Global On: the grid draws it green.
        ASSERT_TRUE(probe.Click("GlobalSceneSafesForm>allOnButton"));
        sStatePixels safe;
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            safe = StatePixels(screen());
            return safe.mOn >= GRID_PIXELS;
        })) << "after Safe All " << safe.mOn << " pixels of Global On's green, " << safe.mOff << " of Off's grey";
        // Safe None puts them back in Off: the green goes, Off's grey comes.
        ASSERT_TRUE(probe.Click("GlobalSceneSafesForm>allOffButton"));
        sStatePixels none;
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            none = StatePixels(screen());
            return none.mOn < GRID_PIXELS / 10 && none.mOff >= safe.mOff + GRID_PIXELS;
        })) << "after Safe None " << none.mOn << " pixels of Global On's green, " << none.mOff
            << " of Off's grey (" << safe.mOff << " with every cell safe)";
        const QImage last = screen();
        if (HasFailure())
            last.save(QDir::tempPath() + "/program-safes-grid.png");
        program.ReadFor(DRAW_MS);
    }
    ASSERT_TRUE(program.Stop()) << program.Output().constData();
    ExpectQuiet(program.Output());
#endif
}
} // namespace ProgramFixture
