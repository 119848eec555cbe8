// The running program's soft-rotary set-up, as a second unit on loopback
// meets it: with the surface's Setup switch on, the set-up's three page
// objects and the option panels' controls are there by name, the page
// objects refuse a short page, and the surface's pages the set-up mirrors
// stay the surface's until the set-up applies an edit.
#include "ProgramFixture.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/EastAreaProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Protocol/TFTSoftRotaryProtocol.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramEastSetupTest
{
namespace T = TFTSoftRotaryProtocol;
namespace E = EastAreaProtocol;
constexpr const char *PEER = "127.0.0.1/";
constexpr const char *LISTENER = "Program East Setup Listener";
// The program's one screen is the unified one.
constexpr const char *SCREEN = "Un";
constexpr UWORD HEARS_PAGE_1 = PARAMETER_BASE;
constexpr const char *SWITCH_READER = "Program East Setup Switch Reader";

std::string OnProgram(const std::string &name)
{
    return PEER + name;
}

std::string SetupPage(int page)
{
    return E::SetupPageObjectName(page, SCREEN);
}

// A panel control's name: the screen's prefix, then the name with the
// page number and the screen.
std::string PanelControl(const char *format, int page)
{
    char name[64];
    std::snprintf(name, sizeof name, format, page, SCREEN);
    return std::string(SCREEN) + " " + name;
}

std::string SendRowControl(const char *format, const char *half, int rotary, int page)
{
    char name[64];
    std::snprintf(name, sizeof name, format, half, rotary, page, SCREEN);
    return std::string(SCREEN) + " " + name;
}

void SetSetupSwitch(cNameFinder &finder, const cNetObject &from, bool on)
{
    const UWORD handle = finder.Find(OnProgram(SurfaceObjectNames::SETUP_SWITCH));
    ASSERT_NE(handle, INVALID_HANDLE);
    finder.Send(handle, from, PARAMETER_BASE, {UBYTE(on ? 1 : 0)});
}

// The last value `reader` heard on `method`; empty before the first.
std::vector<UBYTE> Last(cListener &reader, UWORD method)
{
    const std::vector<sReceived> heard = reader.ReceivedWithMethod(method);
    return heard.empty() ? std::vector<UBYTE>() : heard.back().mPayload;
}
} // namespace ProgramEastSetupTest

// The Setup switch goes off again at the end, and reads off: the case
// leaves the surface as it found it.
TEST_F(SharedKalixVantorEastArea, WithTheSurfacesSetupSwitchOnAPeerFindsTheSetupsPageObjectsAndOptionControls)
{
    using namespace ProgramEastSetupTest;
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER, 2);
        }
        ASSERT_TRUE(cPeerUnit::WaitUntil(
            [&] { return finder.Find(OnProgram(E::PageObjectName(E::PAGES, SCREEN))) != INVALID_HANDLE; }));
        // What the Setup switch holds, before the case and as it changes.
        std::unique_ptr<cListener> setupSwitch;
        {
            cSyscallPollLocker lock;
            setupSwitch = std::make_unique<cListener>(SWITCH_READER, 1);
            RequestParameterLink(OnProgram(SurfaceObjectNames::SETUP_SWITCH), SurfaceObjectNames::SWITCH_VALUE,
                                 SWITCH_READER, PARAMETER_BASE, true, false);
        }
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !Last(*setupSwitch, PARAMETER_BASE).empty(); }))
            << "the Setup switch never told its value";
        ASSERT_EQ(Last(*setupSwitch, PARAMETER_BASE), std::vector<UBYTE>{0}) << "the Setup switch was not off";
        ASSERT_NO_FATAL_FAILURE(SetSetupSwitch(finder, *listener, true));

        std::vector<std::string> names;
        for (int page = 1; page <= E::PAGES; ++page)
        {
            names.push_back(SetupPage(page));
            for (const char *format : {E::SETUP_CHANNEL_LOCKED_LIST_DRIVER, E::SETUP_SENDS_CHANNEL_LOCKED_LIST_DRIVER,
                                       E::SETUP_CHANNEL_LOCKED_NUMBER_DRIVER, E::SETUP_FX_UNIT_DRIVER})
                names.push_back(PanelControl(format, page));
            for (const char *half : {E::TOP, E::BOTTOM})
                for (int rotary = 1; rotary <= 3; ++rotary)
                {
                    names.push_back(SendRowControl(E::SETUP_SENDS_LIST_DRIVER, half, rotary, page));
                    names.push_back(SendRowControl(E::SETUP_SENDS_NUMBER_DRIVER, half, rotary, page));
                }
        }
        for (const std::string &name : names)
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return finder.Find(OnProgram(name)) != INVALID_HANDLE; })) << name;

        // The surface still holds its own first page: gate over compressor.
        {
            cSyscallPollLocker lock;
            RequestParameterLink(OnProgram(T::SOFT_ROTARIES_CONTROL_MANAGER_NAME),
                                 T::CONTROL_MANAGER_P_FIRST_PROCESSING_PAGE, LISTENER, HEARS_PAGE_1, true, false);
        }
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return !listener->ReceivedWithMethod(HEARS_PAGE_1).empty(); }));
        const std::vector<sReceived> heard = listener->ReceivedWithMethod(HEARS_PAGE_1);
        ASSERT_FALSE(heard.empty());
        ASSERT_EQ(heard.back().mPayload.size(), 28u);
        EXPECT_EQ(heard.back().mPayload[0], SOFT_ROTARY_BLOCK_GATE_1);
        EXPECT_EQ(heard.back().mPayload[14], SOFT_ROTARY_BLOCK_COMP_1);

        ASSERT_NO_FATAL_FAILURE(SetSetupSwitch(finder, *listener, false));
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            return setupSwitch->ReceivedWithMethod(PARAMETER_BASE).size() >= 3 &&
                   Last(*setupSwitch, PARAMETER_BASE) == std::vector<UBYTE>{0};
        })) << "the Setup switch stayed on";
        {
            cSyscallPollLocker lock;
            listener.reset();
            setupSwitch.reset();
        }
    }
    EXPECT_TRUE(NeverPrinted("ERROR"));
    EXPECT_TRUE(NeverPrinted("not wired: east setup"));
}

// A send-levels page whose destinations are all (0, 0), as one made on the
// surface or by an older show, reaches the set-up's page object through the
// surface's manager while the Setup switch is on, and the set-up takes it
// without a word; the surface gets its own page back at the end.
TEST_F(SharedKalixVantorEastArea, ASendLevelsPageWithoutDestinationsFromThePeerIsTakenQuietlyByTheSetup)
{
    using namespace ProgramEastSetupTest;
    constexpr UWORD PAGE_3 = T::CONTROL_MANAGER_P_FIRST_PROCESSING_PAGE + 2;
    constexpr UWORD HEARS_PAGE_3 = PARAMETER_BASE + 1;
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER, 2);
        }
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return finder.Find(OnProgram(SetupPage(3))) != INVALID_HANDLE; }));
        const UWORD manager = finder.Find(OnProgram(T::SOFT_ROTARIES_CONTROL_MANAGER_NAME));
        ASSERT_NE(manager, INVALID_HANDLE);
        {
            cSyscallPollLocker lock;
            RequestParameterLink(OnProgram(T::SOFT_ROTARIES_CONTROL_MANAGER_NAME), PAGE_3, LISTENER, HEARS_PAGE_3,
                                 true, false);
        }
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return Last(*listener, HEARS_PAGE_3).size() == 28; }))
            << "the surface's page 3 was never heard";
        const std::vector<UBYTE> original = Last(*listener, HEARS_PAGE_3);
        ASSERT_NO_FATAL_FAILURE(SetSetupSwitch(finder, *listener, true));

        std::vector<UBYTE> sends(28, 0);
        sends[0] = sends[14] = SOFT_ROTARY_BLOCK_SENDS;
        sends[1] = sends[15] = SOFT_ROTARY_BEHAVIOUR_FOLLOW_SEL;
        const UBYTE colours[6] = {6, 3, 1, 4, 5, 2};
        for (int i = 0; i < 3; ++i)
            sends[size_t(11 + i)] = colours[i], sends[size_t(25 + i)] = colours[i + 3];
        finder.Send(manager, finder, PAGE_3, sends);
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return Last(*listener, HEARS_PAGE_3) == sends; }))
            << "the surface never took the page";
        // Still answering, and nothing said of the page.
        EXPECT_NE(finder.Find(OnProgram(SetupPage(3))), INVALID_HANDLE);

        finder.Send(manager, finder, PAGE_3, original);
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return Last(*listener, HEARS_PAGE_3) == original; }))
            << "the surface's own page 3 did not come back";
        ASSERT_NO_FATAL_FAILURE(SetSetupSwitch(finder, *listener, false));
        // The next case finds the switch off.
        std::unique_ptr<cListener> setupSwitch;
        {
            cSyscallPollLocker lock;
            setupSwitch = std::make_unique<cListener>(SWITCH_READER, 1);
            RequestParameterLink(OnProgram(SurfaceObjectNames::SETUP_SWITCH), SurfaceObjectNames::SWITCH_VALUE,
                                 SWITCH_READER, PARAMETER_BASE, true, false);
        }
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return Last(*setupSwitch, PARAMETER_BASE) == std::vector<UBYTE>{0}; }))
            << "the Setup switch stayed on";
        {
            cSyscallPollLocker lock;
            listener.reset();
            setupSwitch.reset();
        }
    }
    EXPECT_TRUE(NeverPrinted("Unsaved Changes"));
    EXPECT_TRUE(NeverPrinted("ERROR"));
}

// The page refuses what it is sent and stays as it was: the case leaves
// the program as it found it.
TEST_F(SharedKalixVantorScreens, TheSetupsPageObjectsRefuseAShortPageAndTheProgramCarriesOn)
{
    using namespace ProgramEastSetupTest;
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER, 2);
        }
        ASSERT_TRUE(
            cPeerUnit::WaitUntil([&] { return finder.Find(OnProgram(SetupPage(2))) != INVALID_HANDLE; }));
        const UWORD page = finder.Find(OnProgram(SetupPage(2)));
        const QByteArray refused = (SetupPage(2) + ": soft page of 3 bytes refused").c_str();
        const int before = Printed(refused);
        finder.Send(page, *listener, E::PAGE_P_PAGE, {1, 1, 0});
        EXPECT_TRUE(PrintedAgain(refused, before));
        // Still answering.
        EXPECT_NE(finder.Find(OnProgram(SetupPage(3))), INVALID_HANDLE);
        {
            cSyscallPollLocker lock;
            listener.reset();
        }
    }
}
} // namespace ProgramFixture
