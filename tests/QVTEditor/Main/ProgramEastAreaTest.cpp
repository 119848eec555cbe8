// The running program's east column, as a second unit on loopback meets it:
// its three page objects linked to the surface's soft pages, the blocks'
// objects of the default processing pages, and the surface's east page keys
// sliding the pages: the page that ends up shown is the one linked to the
// surface's soft rotaries, and its rings light in its colours.
#include "ProgramFixture.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/EastAreaProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Protocol/TFTSoftRotaryProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramEastAreaTest
{
namespace T = TFTSoftRotaryProtocol;
namespace E = EastAreaProtocol;
constexpr const char *PEER = "127.0.0.1/";
constexpr const char *LISTENER = "Program East Area Listener";
// The program's one screen is the unified one.
constexpr const char *SCREEN = "Un";
// The listener's parameters: the upper row's first two rings, the current
// page.
constexpr UWORD HEARS_FIRST_RING = PARAMETER_BASE;
constexpr UWORD HEARS_SECOND_RING = PARAMETER_BASE + 2;
constexpr UWORD HEARS_PAGE = PARAMETER_BASE + 1;

std::string OnProgram(const std::string &name)
{
    return PEER + name;
}

std::string Prefixed(const std::string &name)
{
    return std::string(SCREEN) + " " + name;
}

std::vector<UBYTE> Last(cListener &listener, UWORD method)
{
    const std::vector<sReceived> heard = listener.ReceivedWithMethod(method);
    return heard.empty() ? std::vector<UBYTE>() : heard.back().mPayload;
}

// Presses a key of the surface's radio group (its release would hand the
// selection back, as a latching key does).
void Press(cNameFinder &finder, const cNetObject &from, const std::string &key)
{
    const UWORD handle = finder.Find(OnProgram(key));
    ASSERT_NE(handle, INVALID_HANDLE) << key;
    finder.Send(handle, from, PARAMETER_BASE, {1});
}
} // namespace ProgramEastAreaTest

TEST_F(SharedKalixVantorScreens, APeerFindsTheEastPagesAndTheBlocksOfTheDefaultProcessingPages)
{
    using namespace ProgramEastAreaTest;
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        std::vector<std::string> names;
        for (int page = 1; page <= E::PAGES; ++page)
            names.push_back(E::PageObjectName(page, SCREEN));
        // Page 1 is gate over compressor, both following the selected channel.
        names.push_back(Prefixed(E::BlockName(E::GATE_TYPE_WATCHER, 1, true)));
        names.push_back(Prefixed(E::BlockName(E::GATE_IN_OUT_SWITCH, 1, true)));
        names.push_back(Prefixed(E::BlockName(E::IN_SWITCH, 1, true)));
        names.push_back(Prefixed(E::BlockName(E::COMP_TYPE_WATCHER, 1, false)));
        names.push_back(Prefixed(E::BlockName(E::PEAK_LED, 1, false)));
        char control[64];
        std::snprintf(control, sizeof control, E::PARAM_CONTROL, SCREEN, 1, E::TOP, 2);
        names.push_back(control);
        for (const std::string &name : names)
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return finder.Find(OnProgram(name)) != INVALID_HANDLE; })) << name;
        // A gate part 1 of gate type 0 has no first control, and a gate
        // block has no peak light.
        std::snprintf(control, sizeof control, E::PARAM_CONTROL, SCREEN, 1, E::TOP, 1);
        EXPECT_EQ(finder.Find(OnProgram(control)), INVALID_HANDLE);
        EXPECT_EQ(finder.Find(OnProgram(Prefixed(E::BlockName(E::PEAK_LED, 1, true)))), INVALID_HANDLE);
    }
    EXPECT_TRUE(NeverPrinted("Unkown app mode"));
}

TEST_F(KalixVantorProgram, TheSurfacesEastPageKeysSlideThePagesAndTheShownPageLightsTheRings)
{
    using namespace ProgramEastAreaTest;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        const std::string manager = T::SETTINGS_MANAGER_NAME;
        ASSERT_TRUE(cPeerUnit::WaitUntil(
            [&] { return finder.Find(OnProgram(E::PageObjectName(E::PAGES, SCREEN))) != INVALID_HANDLE; }));
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER, 4);
            RequestParameterLink(OnProgram(manager), T::P_ROTARY_LED, LISTENER, HEARS_FIRST_RING, true, false);
            RequestParameterLink(OnProgram(manager), UWORD(T::P_ROTARY_LED + 1), LISTENER, HEARS_SECOND_RING, true,
                                 false);
            RequestParameterLink(OnProgram(manager), T::P_CURRENT_PAGE, LISTENER, HEARS_PAGE, false, false);
        }
        // Input 1 selected: the pages follow it.
        const UWORD select = finder.Find(OnProgram(cUIChannelSelectListener::OBJECT_NAME));
        ASSERT_NE(select, INVALID_HANDLE);
        finder.Send(select, *listener, cUIChannelSelectListener::PARAM_SELECTED_CHANNEL, {UBYTE(INPUT_CHANNEL), 0});
        // Page 1 shown: its gate has no first control, so the first ring is
        // dark; the threshold lights the second yellow.
        const std::vector<UBYTE> off{0}, green{2}, yellow{3}, cyan{6};
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return Last(*listener, HEARS_SECOND_RING) == yellow; }))
            << "page 1 never took the surface's rotaries";
        EXPECT_EQ(Last(*listener, HEARS_FIRST_RING), off);

        // Page 3 (compressor over compressor): once it has slid in, its
        // ratio control takes the first rotary and lights it cyan.
        ASSERT_NO_FATAL_FAILURE(Press(finder, *listener, SurfaceObjectNames::SettingsEastPageSwitch(3)));
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return Last(*listener, HEARS_PAGE) == std::vector<UBYTE>{2}; }))
            << "the surface's page key never reached the screen's manager";
        EXPECT_TRUE(cPeerUnit::WaitUntil(
            [&] { return Last(*listener, HEARS_FIRST_RING) == cyan && Last(*listener, HEARS_SECOND_RING) == green; }))
            << "page 3 never took the surface's rotaries";

        // Back to page 1: page 3 slides out and the gate's rings return.
        ASSERT_NO_FATAL_FAILURE(Press(finder, *listener, SurfaceObjectNames::SettingsEastPageSwitch(1)));
        EXPECT_TRUE(cPeerUnit::WaitUntil(
            [&] { return Last(*listener, HEARS_FIRST_RING) == off && Last(*listener, HEARS_SECOND_RING) == yellow; }))
            << "page 1 never took the surface's rotaries back";
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return Last(*listener, HEARS_PAGE) == std::vector<UBYTE>{0}; }));
        {
            cSyscallPollLocker lock;
            listener.reset();
        }
    }
    EXPECT_TRUE(program.Stop());
    EXPECT_FALSE(program.Output().contains("ERROR")) << program.Output().constData();
}
} // namespace ProgramFixture
