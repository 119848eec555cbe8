// The running program's scene import page, as a second unit on loopback and
// a user at the window meet it: nothing of the page exists until its tab is
// first shown; the soft key bookmark of the scenes screen's Import tab shows
// it, and its two scene lists and the show select popup's two lists then
// appear under the screen's prefix; the page's local list names the scenes
// the home holds, so a scene stored and named on the first boot is listed
// by its name on the next, with no error line on the way (the suite asks
// that its second boot print none). The surface preferences page's "Roles"
// button opens the roles panel, whose role list and scene range drivers
// then appear.
#include "ProgramIOScreenControls.h"
#include "SharedProgramFixture.h"

#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/Protocol/ScenesScreenProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UISoftControlManager.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramSceneImportTest
{
namespace S = ScenesScreenProtocol;
namespace SM = SceneManagerProtocol;
constexpr const char *LISTENER = "Program Scene Import Test Listener";
constexpr UWORD SCENE = 11;
constexpr char SCENE_NAME[] = "Verse Two";
// Row 11 of a scene list, as painted: the scene's number, then its name.
const QByteArray ROW = QByteArray("12)  ") + SCENE_NAME;

std::string OnProgram(const char *name) { return std::string("127.0.0.1/") + name; }
std::string OnScreen(const char *name) { return std::string("127.0.0.1/Un ") + name; }
QByteArray Widget(const char *name) { return QByteArray("Un ") + name; }

std::vector<UBYTE> SceneNumber(UWORD scene) { return {UBYTE(scene >> 8), UBYTE(scene & 0xFF)}; }

// Stores scene 11 on the rack and names it, as another console does.
void StoreNamedScene(cNameFinder &finder, cListener &listener)
{
    const UWORD manager = finder.Find(OnProgram(SM::RACK_OBJECT_NAME));
    ASSERT_NE(manager, INVALID_HANDLE);
    std::vector<UBYTE> store = SceneNumber(SCENE);
    store.push_back(0);
    finder.Send(manager, listener, SM::M_STORE_SCENE, store);
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return listener.ReceivedWithMethod(M_REPLY_OK).size() >= 1; },
                                     WaitLimits::ConditionMs()));
    std::vector<UBYTE> name = SceneNumber(SCENE);
    name.insert(name.end(), SCENE_NAME, SCENE_NAME + sizeof SCENE_NAME);
    finder.Send(manager, listener, SM::M_SET_SCENE_NAME, name);
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return listener.ReceivedWithMethod(M_REPLY_OK).size() >= 2; },
                                     WaitLimits::ConditionMs()));
}
} // namespace ProgramSceneImportTest

TEST_F(SharedKalixVantorEachBoot, TheImportTabsBookmarkOpensTheImportPageWhoseLocalListNamesTheStoredScenes)
{
    using namespace ProgramSceneImportTest;
    SCOPED_TRACE(Boot());
    ASSERT_TRUE(Program().WaitForOutput("Remote scene-update scope: ", WaitLimits::ConditionMs()));
    cProgramProbe probe = Probe();
    cListeningPeer peer(mPort, LISTENER);
    cNameFinder &finder = peer.Finder();
    cListener &listener = peer.Listener();
    const char *drivers[] = {S::SCENE_IMPORT_LOCAL_LIST_NAME, S::SCENE_IMPORT_SHOW_LIST_NAME,
                             S::SHOW_SELECT_SHOW_LIST_NAME, S::SHOW_SELECT_LOCATION_LIST_NAME};
    ASSERT_TRUE(finder.Appears(OnProgram(cUISoftControlManager::OBJECT_NAME)));
    if (Boot() == 1)
    {
        // Nothing of the page before its tab shows.
        for (const char *name : drivers)
            EXPECT_EQ(finder.Find(OnScreen(name)), INVALID_HANDLE) << name;
        ASSERT_NO_FATAL_FAILURE(StoreNamedScene(finder, listener));
    }
    const UWORD softKeys = finder.Find(OnProgram(cUISoftControlManager::OBJECT_NAME));
    finder.Send(softKeys, listener, cUISoftControlManager::P_GO_TO_BOOKMARK,
                ProgramIOScreenControls::Bookmark("Scenes/Import"));
    ASSERT_TRUE(probe.WaitFor("SceneImportForm", "visible", "true", WaitLimits::ConditionMs()));
    for (const char *name : drivers)
        EXPECT_TRUE(finder.Appears(OnScreen(name))) << name;
    EXPECT_EQ(probe.Get("SceneImportForm>ShowScenesLabel", "Text"), "No Show Selected")
        << probe.LastAnswer().constData();

    // The local list names the stored scene; the row before it is empty.
    const QByteArray local = Widget(S::SCENE_IMPORT_LOCAL_LIST_NAME);
    EXPECT_TRUE(cPeerUnit::WaitUntil(
        [&] { return probe.Ask({"call", local, "ItemDescription", QByteArray::number(SCENE)}).value(0) == ROW; },
        WaitLimits::ConditionMs()))
        << probe.LastAnswer().constData();
    // (The probe's answer loses the row's trailing blanks.)
    EXPECT_EQ(probe.Ask({"call", local, "ItemDescription", QByteArray::number(SCENE - 1)}).value(0), "11)");
}

TEST_F(SharedKalixVantorEachBoot, TheRolesButtonOfTheSurfacePreferencesOpensTheRolesPanelWithItsDrivers)
{
    using namespace ProgramSceneImportTest;
    cProgramProbe probe = Probe();
    cListeningPeer peer(mPort, LISTENER);
    cNameFinder &finder = peer.Finder();
    ASSERT_TRUE(finder.Appears(OnProgram(cUISoftControlManager::OBJECT_NAME)));
    const UWORD softKeys = finder.Find(OnProgram(cUISoftControlManager::OBJECT_NAME));
    finder.Send(softKeys, peer.Listener(), cUISoftControlManager::P_GO_TO_BOOKMARK,
                ProgramIOScreenControls::Bookmark("Surface/Control/SurfacePrefs"));
    ASSERT_TRUE(probe.WaitFor("SurfacePreferencesForm", "visible", "true", WaitLimits::ConditionMs()));
    ASSERT_TRUE(probe.Click("SurfacePreferencesForm>RolesEditButton"));
    ASSERT_TRUE(probe.WaitFor("RolesPanel", "visible", "true", WaitLimits::ConditionMs()));
    for (const char *name : {S::ROLE_LIST_SELECT_NAME, S::ROLES_PANEL_START_SCENE_NAME, S::ROLES_PANEL_END_SCENE_NAME})
        EXPECT_TRUE(finder.Appears(OnScreen(name))) << name;
    // No role on a fresh home: only the role list shows.
    EXPECT_EQ(probe.Get("RolesPanel>RoleNameEditButton", "visible"), "false");
    ASSERT_TRUE(probe.Click("RolesPanel>ButtonClose"));
    EXPECT_TRUE(probe.WaitFor("RolesPanel", "visible", "false", WaitLimits::ConditionMs()));
}
} // namespace ProgramFixture
