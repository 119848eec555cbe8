// The surface setup screen's USB audio page in the running program,
// offline on a temporary home: nothing of the page exists until its tab
// shows it (a "Surface/Audio/USBAudio" bookmark only says it is not valid
// here and makes nothing); then its USB audio object,
// list drivers and record meters are published under the screen's prefix,
// the object is linked to the surface's own "Surface USB Audio Manager",
// which serves no drive offline (state 0), and the page says so with every
// text in its place, without a trace of a missing object. Taken online to
// a console and back offline, the page goes on showing what the editor's
// surface tells it.
#include "ProgramFixture.h"
#include "ProgramHeldValue.h"
#include "ProgramIOScreenControls.h"
#include "ProgramOnline.h"
#include "SharedProgramFixture.h"

#include "QVTCommon/Protocol/USBAudioPageProtocol.h"
#include "QVTCommon/Protocol/USBAudioProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UISoftControlManager.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramUSBAudioPageTest
{
namespace U = USBAudioPageProtocol;
constexpr const char *LISTENER = "Program USB Audio Page Test Listener";
const std::string UNIT = "127.0.0.1/";
const std::string SCREEN = UNIT + "Un ";
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
constexpr char PAGE_PATH[] = "Surface/Audio/USBAudio";
// A page of the same main tab that a bookmark does open.
constexpr char AUDIO_SYNC_PATH[] = "Surface/Audio/AudioSync";

// Opens the surface setup screen's audio pages by a bookmark and presses
// the "USB Audio" tab, as a user does, until the page's object appears.
inline ::testing::AssertionResult OpenThePageByItsTab(cProgramProbe &probe, cNameFinder &finder,
                                                      cListener &listener)
{
    const UWORD softKeys = finder.Find(UNIT + cUISoftControlManager::OBJECT_NAME);
    if (softKeys == INVALID_HANDLE)
        return ::testing::AssertionFailure() << "no soft control manager";
    finder.Send(softKeys, listener, cUISoftControlManager::P_GO_TO_BOOKMARK,
                ProgramIOScreenControls::Bookmark(AUDIO_SYNC_PATH));
    if (!probe.WaitFor("SurfaceSetupForm", "visible", "true"))
        return ::testing::AssertionFailure() << "the surface setup screen never showed";
    const ::testing::AssertionResult pressed = probe.ClickTab("SurfaceSetupForm", "USB Audio");
    if (!pressed)
        return pressed;
    if (!finder.Appears(SCREEN + U::NET_OBJECT_NAME))
        return ::testing::AssertionFailure() << "the USB Audio tab never made its page";
    return ::testing::AssertionSuccess();
}
} // namespace ProgramUSBAudioPageTest

// A program of its own, with the probe: its case makes the page.
class SharedKalixVantorUSBAudio : public SharedKalixVantorProgram
{
protected:
    static void SetUpTestSuite() { StartProgram(nullptr, nullptr, true); }
};

TEST_F(SharedKalixVantorUSBAudio, ItsTabMakesThePageLinkedToTheSurfacesManagerWithNoDriveAndItsBookmarkIsNotValid)
{
    using namespace ProgramUSBAudioPageTest;
    ASSERT_TRUE(Program().WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    cProgramProbe probe = Probe();
    {
        cListeningPeer peer(mPort, LISTENER);
        cNameFinder &finder = peer.Finder();
        ASSERT_TRUE(finder.Appears(UNIT + cUISoftControlManager::OBJECT_NAME));
        ASSERT_TRUE(finder.Appears(UNIT + USBAudioProtocol::MANAGER_NAME));
        const char *names[] = {U::NET_OBJECT_NAME,           U::PLAY_LIST_DRIVER_NAME, U::REC_LIST_DRIVER_NAME,
                               U::PLAYBACK_MODE_DRIVER_NAME, U::LEFT_METER_NAME,       U::RIGHT_METER_NAME};
        for (const char *name : names)
            EXPECT_EQ(finder.Find(SCREEN + name), INVALID_HANDLE) << name << " before the page showed";

        // The page's bookmark is not one this program opens.
        ASSERT_EQ(probe.Count("TimedNotificationPopup").first, 0);
        finder.Send(finder.Find(UNIT + cUISoftControlManager::OBJECT_NAME), peer.Listener(),
                    cUISoftControlManager::P_GO_TO_BOOKMARK, ProgramIOScreenControls::Bookmark(PAGE_PATH));
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return probe.Count("TimedNotificationPopup").first > 0; }))
            << "no popup said the bookmark is not valid";
        EXPECT_EQ(finder.Find(SCREEN + U::NET_OBJECT_NAME), INVALID_HANDLE);

        ASSERT_TRUE(OpenThePageByItsTab(probe, finder, peer.Listener()));
        for (const char *name : names)
            EXPECT_TRUE(finder.Appears(SCREEN + name)) << name;

        // Offline the surface's manager has no drive, and the page says so.
        EXPECT_EQ(HeldValue(UNIT + USBAudioProtocol::MANAGER_NAME, USBAudioProtocol::P_STATE),
                  std::vector<UBYTE>{USB_AUDIO_NO_DRIVE});
        EXPECT_TRUE(probe.WaitFor("USBAudioManagerForm", "visible", "true"));
        EXPECT_TRUE(probe.WaitFor("USBAudioManagerForm", "StatusText", "USB - Unplugged"))
            << probe.Get("USBAudioManagerForm", "StatusText").constData();
        for (const char *disabled : {"PlayPauseButton", "RecordButton", "StopTrackButton", "FormatButton"})
            EXPECT_EQ(probe.Get(QByteArray("USBAudioManagerForm>") + disabled, "enabled"), "false") << disabled;
        EXPECT_EQ(probe.Ask({"fits", "USBAudioManagerForm", "USB audio"}).value(0), "0") << probe.LastAnswer().constData();
    }
    EXPECT_TRUE(NeverPrinted("Unable to handle USB Audio Screen State"));
    EXPECT_TRUE(NeverPrinted("Can't find"));
    EXPECT_TRUE(NeverPrinted("Invalid Playback Folder"));
}

// The console's surface and rack on addresses of their own: the editor
// connects, the tab makes the page, and the page is whole online and
// after the editor is back offline.
TEST_F(KalixVantorOnline, ThePageShowsTheSurfacesStateConnectedToAConsoleAndBackOffline)
{
    using namespace ProgramUSBAudioPageTest;
    const QHostAddress surfaceAddress = FreeUnitAddress(3);
    ASSERT_FALSE(surfaceAddress.isNull());
    cRunningProgram unit(ConsoleUnit(surfaceAddress));
    ASSERT_TRUE(unit.Running());
    cRunningProgram program(OnlineKalixVantor());
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT, START_LIMIT_MS));
    cProgramProbe probe(mProbePort, {&program, &unit});
    ASSERT_TRUE(OpenSystemTab(probe));
    ASSERT_TRUE(ConnectTo(probe, "Stage Surface")) << program.Output().right(4000).constData();

    auto showsNoDrive = [&] {
        EXPECT_TRUE(probe.WaitFor("USBAudioManagerForm", "StatusText", "USB - Unplugged"))
            << probe.Get("USBAudioManagerForm", "StatusText").constData();
        for (const char *disabled : {"PlayPauseButton", "RecordButton", "StopTrackButton", "FormatButton"})
            EXPECT_EQ(probe.Get(QByteArray("USBAudioManagerForm>") + disabled, "enabled"), "false") << disabled;
    };
    {
        cListeningPeer peer(mPort, LISTENER);
        cNameFinder &finder = peer.Finder();
        ASSERT_TRUE(finder.Appears(UNIT + cUISoftControlManager::OBJECT_NAME));
        ASSERT_TRUE(OpenThePageByItsTab(probe, finder, peer.Listener())) << "online";
        EXPECT_TRUE(probe.WaitFor("USBAudioManagerForm", "visible", "true"));
    }
    showsNoDrive();

    ASSERT_TRUE(probe.Call("connectionPage", "disconnectPressed"));
    ASSERT_TRUE(probe.WaitFor("connectionPage", "connection", "0", ONLINE_LIMIT_MS));
    {
        cListeningPeer peer(mPort, LISTENER);
        EXPECT_TRUE(peer.Finder().Appears(SCREEN + U::NET_OBJECT_NAME));
        EXPECT_EQ(HeldValue(UNIT + USBAudioProtocol::MANAGER_NAME, USBAudioProtocol::P_STATE),
                  std::vector<UBYTE>{USB_AUDIO_NO_DRIVE});
    }
    showsNoDrive();
    const QByteArray &output = program.Output();
    for (const char *never : {"Unable to handle USB Audio Screen State", "Can't find", "Invalid Playback Folder"})
        EXPECT_FALSE(output.contains(never)) << never;
}
} // namespace ProgramFixture
