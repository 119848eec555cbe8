// The show and scene clients as the holder makes them, with the role
// manager and the popup proxy beside them: what one client hears reaches the
// other, the role limits the scenes, and the scene notices are shown.
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include "QVTCommon/ApplicationBase/ServicePaths.h"
#include "QVTCommon/Protocol/SceneManagerIntermediateProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/Protocol/ShowFileManagerProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTCommon/UserProfile/RoleProfile.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>
#include <set>
#include <vector>

namespace
{
using UIH = cUIManagerHolder;
namespace SMI = SceneManagerIntermediateProtocol;

// Polls with the GUI thread's events handled, as the screens see them.
bool WaitOnGui(const std::function<bool()> &condition)
{
    return WaitFor([&] {
        QCoreApplication::processEvents();
        return condition();
    });
}

void Send(UWORD handle, UWORD method, const std::vector<UBYTE> &payload)
{
    SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, handle, 0, method, payload));
}

class UIManagerHolderSceneClients : public testing::Test
{
protected:
    void SetUp() override
    {
        mPaths = GetServicePaths();
        sServicePaths paths = mPaths;
        paths.mPartialRecallFilePath = mDir.filePath(QStringLiteral("PartialRecallEnabled.dat"));
        SetServicePaths(paths);
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
        UIH::DeleteInstance();
        const std::set<int> made = {UIH::HELD_UI_ROLE_MANAGER,          UIH::HELD_UI_USER_PROFILE_MANAGER,
                                    UIH::HELD_PREFERENCES_MANAGER_CLIENT, UIH::HELD_SHOW_MANAGER_CLIENT,
                                    UIH::HELD_SCENE_MANAGER_INTERMEDIATE_CLIENT, UIH::HELD_NOTIFICATION_POPUP_PROXY};
        for (int which = 0; which < UIH::NUMBER_OF_HELD_OBJECTS; ++which)
            if (made.count(which) == 0)
                UIH::SetHeldObjectFactory(UIH::eHeldObject(which),
                                          [](const UIH::sHeldObjectContext &) -> QObject * { return nullptr; });
        cSyscallPollLocker lock;
        for (const char *name : {ShowFileManagerProtocol::OBJECT_NAME, SMI::OBJECT_NAME,
                                 SceneManagerProtocol::RACK_OBJECT_NAME, SceneManagerProtocol::SURFACE_OBJECT_NAME})
            mServers.push_back(std::make_unique<cProbe>(name, 44));
    }
    void TearDown() override
    {
        UIH::DeleteInstance();
        for (int which = 0; which < UIH::NUMBER_OF_HELD_OBJECTS; ++which)
            UIH::SetHeldObjectFactory(UIH::eHeldObject(which), {});
        cSocketSwitchDriver::SetFactory({});
        {
            cSyscallPollLocker lock;
            mServers.clear();
            cDiscovery::DeleteInstance();
            cSurfaceDiscovery::DeleteInstance();
        }
        SetServicePaths(mPaths);
        mCore.reset();
    }
    UIH *Holder()
    {
        UIH *holder = UIH::Instance();
        holder->InitialEnquiryComplete();
        return holder;
    }

    std::unique_ptr<cCoreRunner> mCore{new cCoreRunner};
    QTemporaryDir mDir;
    sServicePaths mPaths;
    std::vector<std::unique_ptr<cProbe>> mServers;
};

TEST_F(UIManagerHolderSceneClients, AShowRecalledEmptiesTheSceneClientsUpdateList)
{
    UIH *holder = Holder();
    cShowManagerClient *shows = holder->GetShowManagerClient();
    cSceneManagerIntermediateClient *scenes = holder->GetSceneManagerClient();
    ASSERT_NE(shows, nullptr);
    ASSERT_NE(scenes, nullptr);
    ASSERT_NE(scenes->GetRackData(), nullptr);
    scenes->SetScenesToUpdate({3, 4});
    Send(shows->GetHandle(), ShowFileManagerProtocol::P_RECALL_COMPLETE, {0, 'G', 'i', 'g', 0});
    EXPECT_TRUE(WaitOnGui([&] { return scenes->GetScenesToUpdate().isEmpty(); }));
    EXPECT_EQ(shows->GetLastRecalledShow(), QStringLiteral("Gig"));
}

TEST_F(UIManagerHolderSceneClients, TheCurrentRoleLimitsTheScenesBothEndsIncluded)
{
    UIH *holder = Holder();
    cSceneManagerIntermediateClient *scenes = holder->GetSceneManagerClient();
    cUIRoleManager *roles = holder->GetUIRoleManager();
    ASSERT_NE(scenes, nullptr);
    ASSERT_NE(roles, nullptr);
    for (UWORD scene : {UWORD(0), UWORD(9), UWORD(21), UWORD(499)})
        EXPECT_TRUE(scenes->GetSceneIsAllowed(scene)) << "no role: " << scene;

    sRoleProfile profile;
    profile.mAllowedScenesStart = 10;
    profile.mAllowedScenesEnd = 20;
    roles->PostRoleProfile(2, profile);
    roles->PostCurrentRoleID(2);
    ASSERT_TRUE(WaitOnGui([&] {
        return roles->GetCurrentRoleID() == 2 && scenes->GetRackData()->GetRoleID() == 2;
    })) << "the scene data took the new role";
    const std::pair<UWORD, bool> rows[] = {{9, false}, {10, true}, {15, true}, {20, true}, {21, false}};
    for (const auto &row : rows)
        EXPECT_EQ(scenes->GetSceneIsAllowed(row.first), row.second) << row.first;
}

TEST_F(UIManagerHolderSceneClients, StoresCopiesAndUndosAreShownAsTimedNoticesButTheCurrentSettingsAreNot)
{
    UIH *holder = Holder();
    cSceneManagerIntermediateClient *scenes = holder->GetSceneManagerClient();
    cNotificationPopupProxy *proxy = holder->GetNotificationPopupProxy();
    ASSERT_NE(scenes, nullptr);
    ASSERT_NE(proxy, nullptr);
    QSignalSpy popups(proxy, &cNotificationPopupProxy::NewTimedPopup);
    QSignalSpy current(scenes, &cSceneManagerIntermediateClient::CurrentSettingsStored);
    struct sRow
    {
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
        const char *mText;
    };
    const sRow rows[] = {{SMI::P_SCENE_STORED, {0, 3}, "Scene 4 stored"},
                         {SMI::P_SCENE_COPIED, {0, 0}, "Copied scene 1"},
                         {SMI::P_SCENE_PASTED, {1, 0xF3}, "Pasted to scene 500"},
                         {SMI::P_NO_FREE_SCENE, {}, "Scene list full"},
                         {SMI::P_UNDO_RECALL_DONE, {}, "Scene Undo Go"},
                         {SMI::P_UNDO_STORE_STARTED, {0, 8}, "Scene 9 store Undo"}};
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.mText);
        popups.clear();
        Send(scenes->GetHandle(), row.mMethod, row.mPayload);
        ASSERT_TRUE(WaitOnGui([&] { return popups.count() == 1; }));
        EXPECT_EQ(popups.at(0).at(0).toString(), QString::fromLatin1(row.mText));
        EXPECT_EQ(popups.at(0).at(1).toInt(), 2000);
        EXPECT_EQ(popups.at(0).at(2).toInt(), 0);
    }
    popups.clear();
    Send(scenes->GetHandle(), SMI::P_SCENE_STORED, {0xFF, 0xFE});
    EXPECT_TRUE(WaitOnGui([&] { return current.count() == 1; }));
    EXPECT_EQ(popups.count(), 0);
}

// The surface's update key opens the scenes page for a user who may store
// scenes, unless the preference has scenes disable the surface's controls.
TEST_F(UIManagerHolderSceneClients, TheSurfacesUpdateKeyOpensTheScenesPageUnlessScenesDisableTheControls)
{
    UIH *holder = Holder();
    cSceneManagerIntermediateClient *scenes = holder->GetSceneManagerClient();
    cPreferencesManagerClient *preferences = holder->GetPreferencesManagerClient();
    ASSERT_NE(scenes, nullptr);
    ASSERT_NE(preferences, nullptr);
    ASSERT_NE(holder->GetUserProfileManager(), nullptr);
    QSignalSpy popups(holder->GetNotificationPopupProxy(), &cNotificationPopupProxy::NewTimedPopup);
    int opened = 0;
    scenes->SetSceneStoreScreenHook([&] { ++opened; });

    Send(scenes->GetHandle(), SMI::P_UPDATE_KEY, {0});
    Send(scenes->GetHandle(), SMI::P_UPDATE_KEY, {1});
    ASSERT_TRUE(WaitOnGui([&] { return opened == 1; }));
    EXPECT_EQ(popups.count(), 0);

    Send(preferences->GetHandle(), PREF_SCENE_DISABLE_SURFACE_CONTROLS, {1});
    ASSERT_TRUE(WaitOnGui([&] { return preferences->GetBoolPreference(PREF_SCENE_DISABLE_SURFACE_CONTROLS); }));
    Send(scenes->GetHandle(), SMI::P_UPDATE_KEY, {1});
    ASSERT_TRUE(WaitOnGui([&] { return popups.count() == 1; }));
    EXPECT_EQ(popups.at(0).at(0).toString(), QStringLiteral("Control Disabled"));
    EXPECT_EQ(opened, 1);
}

// A user who may not store scenes is told so, and no page opens.
TEST_F(UIManagerHolderSceneClients, TheSurfacesUpdateKeyRefusesAUserWhoMayNotStoreScenes)
{
    UIH *holder = Holder();
    cSceneManagerIntermediateClient *scenes = holder->GetSceneManagerClient();
    cUIUserProfileManager *users = holder->GetUserProfileManager();
    ASSERT_NE(scenes, nullptr);
    ASSERT_NE(users, nullptr);
    cUserProfile profile = users->GetUserProfile(3);
    profile.SetActive(true);
    profile.SetPermission(false, PERMISSION_34_SCENE_STORE);
    users->SetUserProfile(3, profile);
    Send(users->GetHandle(), cUIUserProfileManager::PARAM_CURRENT_USER, {0, 3});
    ASSERT_TRUE(WaitOnGui([&] { return !users->GetCurrentUserPermission(PERMISSION_34_SCENE_STORE); }));
    QSignalSpy popups(holder->GetNotificationPopupProxy(), &cNotificationPopupProxy::NewTimedPopup);
    int opened = 0;
    scenes->SetSceneStoreScreenHook([&] { ++opened; });
    Send(scenes->GetHandle(), SMI::P_UPDATE_KEY, {1});
    ASSERT_TRUE(WaitOnGui([&] { return popups.count() == 1; }));
    EXPECT_EQ(popups.at(0).at(0).toString(), QStringLiteral("Current user does not have permission to use these controls"));
    EXPECT_EQ(opened, 0);
}
} // namespace
