// The running program's scene manager page, as a second unit on loopback
// meets it: the scenes screen is made when it first shows, with the page of
// its first tab, the scene manager's, whose drivers are published under the
// screen's prefix from then on; the surface's update key, which the scene
// client turns into a visit to the scenes screen, opens the update page,
// made then with its drivers; and a scene stored on the rack shows up as a
// row of the scene manager's list, shown with the surface's Scenes key.
#include "ProgramFixture.h"
#include "ProgramIOScreenControls.h"
#include "ProgramScenesScreen.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/SceneManagerIntermediateProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/Protocol/ScenesScreenProtocol.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QString>

#include <memory>
#include <string>

namespace ProgramFixture
{
namespace ProgramSceneManagerScreenTest
{
constexpr const char *LISTENER = "Program Scene Manager Screen Test Listener";

std::string OnScreen(const char *name) { return std::string("127.0.0.1/Un ") + name; }
std::string OnProgram(const char *name) { return std::string("127.0.0.1/") + name; }

// The update key as the surface's intermediate relays it to the client.
void PressUpdateKey(cNameFinder &finder, cListener &listener)
{
    const UWORD client = finder.Find(OnProgram(SceneManagerIntermediateProtocol::CLIENT_OBJECT_NAME));
    ASSERT_NE(client, INVALID_HANDLE);
    finder.Send(client, listener, SceneManagerIntermediateProtocol::P_UPDATE_KEY, {1});
}

std::unique_ptr<cListener> MakeListener()
{
    cSyscallPollLocker lock;
    return std::make_unique<cListener>(LISTENER, 2);
}

void DropListener(std::unique_ptr<cListener> &listener)
{
    cSyscallPollLocker lock;
    listener.reset();
}
} // namespace ProgramSceneManagerScreenTest

// On the suite's program, where no other case shows the scenes screen; the
// case goes back to the screen it found.
TEST_F(SharedKalixVantorProgram, TheSceneManagerPagesDriversComeWithTheScreenAndTheUpdateKeyBringsTheUpdatePages)
{
    using namespace ProgramSceneManagerScreenTest;
    namespace S = ScenesScreenProtocol;
    const std::string updateList = OnProgram(S::UPDATE_SCENES_LIST_NAME);
    const std::string updateRange = OnScreen(QString::asprintf(S::RANGE_START_FIELD_FORMAT, S::UPDATE_RANGE_NAME)
                                                 .toStdString()
                                                 .c_str());
    ASSERT_TRUE(Program().WaitForOutput("Remote scene-update scope: ", WaitLimits::ConditionMs()));
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        // The scenes screen is made when it first shows, on its scene
        // manager tab.
        EXPECT_EQ(finder.Find(OnScreen(S::SCENES_LIST_NAME)), INVALID_HANDLE) << "made before the screen showed";
        const int found = ProgramIOScreenControls::FirstShownState(finder);
        ASSERT_TRUE(found >= 0 && found < TFT_SWITCH_NONE && found != TFT_SWITCH_SCENES) << "state " << found;
        ASSERT_TRUE(ProgramScenesScreen::PressScenesKey(finder));
        for (const char *name : {S::SCENES_LIST_NAME, S::CROSS_FADE_NAME, S::STARTUP_SCENE_SELECTOR_NAME})
            EXPECT_TRUE(finder.Appears(OnScreen(name))) << name;
        // The update page waits for its tab.
        EXPECT_EQ(finder.Find(updateList), INVALID_HANDLE);
        EXPECT_EQ(finder.Find(updateRange), INVALID_HANDLE);
        std::unique_ptr<cListener> listener = MakeListener();
        PressUpdateKey(finder, *listener);
        EXPECT_TRUE(finder.Appears(updateList));
        EXPECT_TRUE(finder.Appears(updateRange));
        EXPECT_TRUE(ProgramIOScreenControls::BackTo(finder, *listener, found));
        DropListener(listener);
    }
    EXPECT_TRUE(NeverPrinted("not wired: the scenes page of the surface's update key"));
}

TEST_F(KalixVantorProgram, ASceneStoredOnTheRackBecomesARowOfTheScenesList)
{
    using namespace ProgramSceneManagerScreenTest;
    using namespace SceneManagerProtocol;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput("Scene headers of the mix rack: 0 scenes stored", WaitLimits::ConditionMs()));
    ASSERT_TRUE(program.WaitForOutput("Remote scene-update scope: ", WaitLimits::ConditionMs()));
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        std::unique_ptr<cListener> listener = MakeListener();
        ASSERT_TRUE(ProgramScenesScreen::PressScenesKey(finder));
        ASSERT_TRUE(finder.Appears(OnScreen(ScenesScreenProtocol::SCENES_LIST_NAME)));

        const UWORD manager = finder.Find(OnProgram(RACK_OBJECT_NAME));
        ASSERT_NE(manager, INVALID_HANDLE);
        finder.Send(manager, *listener, M_STORE_SCENE, {0, 11, 0});
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !listener->ReceivedWithMethod(M_REPLY_OK).empty(); },
                                         WaitLimits::ConditionMs()));
        EXPECT_TRUE(program.WaitForOutput("Scene list row 11: 12)", WaitLimits::ConditionMs()))
            << program.Output().constData();
        DropListener(listener);
    }
    EXPECT_TRUE(program.Stop());
}
} // namespace ProgramFixture
