// The rack's custom controller service inside a booted rack root: it logs
// clients in against the rack's own user profiles, follows the rack scene
// manager through the links it asked for, and keeps its file beside the
// rack's store when the set-up names none.
#include "RirizOdu/Core/CustomController/ConfigManagerQVT.h"

#include "Constants/SharedDefaults.h"
#include "CustomController/Global/ReplyWorkerThread.h"
#include "JTNet/Core/RegistryRouter.h"
#include "QVTCommon/Protocol/CustomControllerProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/StrondStatusManagerParent.h"
#include "QVTCommon/Surface/SettingsSandbox.h"
#include "RirizOdu/Core/QVTStageBoxSceneManager.h"
#include "RirizOdu/Core/UserProfileManager/UserProfileManager.h"
#include "RirizOdu/Core/ZKBox.h"
#include "Support/CoreHarness.h"

#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ConfigManagerQVTTestDetail
{
namespace Protocol = CustomControllerProtocol;
using tBytes = std::vector<UBYTE>;

class cNoStatus : public cStrondStatusManagerParent
{
public:
    void StrondDeviceStatusChanging(int, const cStrondStatusManager::sStrondDeviceStatus &) override {}
    void StrondDeviceStatusChanged(int, const cStrondStatusManager::sStrondDeviceStatus &) override {}
};

tBytes Text(const std::string &text)
{
    const QByteArray digest =
        QCryptographicHash::hash(QByteArray::fromStdString(text), QCryptographicHash::Keccak_512).toBase64();
    tBytes bytes(digest.begin(), digest.end());
    bytes.push_back(0);
    return bytes;
}

tBytes Credentials(const std::string &user, const std::string &password)
{
    tBytes bytes = Text(user);
    const tBytes second = Text(password);
    bytes.insert(bytes.end(), second.begin(), second.end());
    return bytes;
}

class cConfigManagerQVTTest : public testing::Test
{
protected:
    void SetUp() override
    {
        testing::internal::CaptureStdout();
        {
            cSyscallPollLocker lock;
            QDir(mDir.path()).mkpath("UserProfiles");
            sZKBoxSetup setup;
            setup.mStorageFile = mDir.path() + "/Audio Core SRAM";
            setup.mUserProfilesFolder = mDir.path() + "/UserProfiles/";
            mBox = std::make_unique<cZKBox>(setup, &mParent);
            mClient = std::make_unique<cListener>("Custom Controller Test Client");
            mManager = dynamic_cast<CustomController::cConfigManagerQVT *>(
                gRegistryRouter->FindObjectByName(Protocol::CONFIG_MANAGER_NAME));
        }
        const bool settled = cCoreRunner::Settle();
        testing::internal::GetCapturedStdout();
        ASSERT_TRUE(settled);
        ASSERT_NE(mManager, nullptr);
    }
    void TearDown() override
    {
        if (mBox)
            mBox->DestroyTCPMIDIServerThread();
        cSyscallPollLocker lock;
        mBox.reset();
        mClient.reset();
    }
    UWORD LogIn(const std::string &user, const std::string &password)
    {
        mClient->Take();
        EXPECT_TRUE(cCoreRunner::Post(mManager->GetHandle(), Protocol::M_AUTHENTICATE, Credentials(user, password),
                                      mClient->GetHandle()));
        const std::vector<sReceived> got = mClient->Take();
        return got.size() == 1 ? got[0].mMethod : 0;
    }

    cSettingsSandbox mSettings;
    QTemporaryDir mDir;
    cCoreRunner mCore;
    cNoStatus mParent;
    std::unique_ptr<cZKBox> mBox;
    std::unique_ptr<cListener> mClient;
    CustomController::cConfigManagerQVT *mManager = nullptr;
};

TEST_F(cConfigManagerQVTTest, TheAdministratorLogsInWithTheDefaultPassword)
{
    EXPECT_EQ(mManager->GetNumberOfParameters(), Protocol::NUMBER_OF_PARAMETERS);
    EXPECT_EQ(mManager->UserName(0), "Admin");
    EXPECT_EQ(mManager->UserPassword(0), "1569401093");
    EXPECT_EQ(std::to_string(EMPTY_PASSWORD_HASH), "1569401093");
    EXPECT_EQ(LogIn("Admin", "1569401093"), M_REPLY_OK);
    EXPECT_EQ(LogIn("Admin", "1569401092"), M_REPLY_FAIL);
}

TEST_F(cConfigManagerQVTTest, ProfilesAnswerFromTheRacksUserProfiles)
{
    cUserProfileManager &profiles = *mBox->GetUserProfileManager();
    {
        cSyscallPollLocker lock;
        cUserProfile user = profiles.GetUserProfile(3);
        user.SetName("Engineer");
        user.SetPasswordValue(0);
        user.SetActive(true);
        profiles.SetUserProfile(user, 3);
        cUserProfile blank = profiles.GetUserProfile(4);
        blank.SetPasswordValue(EMPTY_PASSWORD_HASH);
        profiles.SetUserProfile(blank, 4);
    }
    EXPECT_EQ(mManager->NumberOfUserProfiles(), 10);
    EXPECT_EQ(mManager->UserName(3), "Engineer");
    EXPECT_EQ(mManager->UserPassword(3), "0");
    EXPECT_TRUE(mManager->UserHasPassword(3));
    EXPECT_FALSE(mManager->UserHasPassword(4));
    EXPECT_TRUE(mManager->UserIsActive(3));
    EXPECT_EQ(LogIn("Engineer", "0"), M_REPLY_OK);
    {
        cSyscallPollLocker lock;
        cUserProfile user = profiles.GetUserProfile(3);
        user.SetActive(false);
        profiles.SetUserProfile(user, 3);
    }
    EXPECT_EQ(LogIn("Engineer", "0"), M_REPLY_FAIL);
}

TEST_F(cConfigManagerQVTTest, EveryLastRecalledSceneOfTheSceneManagerReachesTheService)
{
    cQVTStageBoxSceneManager &scenes = *mBox->GetSceneManager();
    for (UBYTE role = 0; role < SceneManagerProtocol::NUMBER_OF_ROLES; ++role)
    {
        SCOPED_TRACE(int(role));
        cJTNetMessage change;
        change.mConnectionId = 0xFFFF;
        change.mSource = 0xFFFF;
        change.mMethod = UWORD(SceneManagerProtocol::P_LAST_RECALLED_ROLE_0 + role);
        change.SetLength(11);
        change.SetDataBufferUWORD(UWORD(20 + role), 0);
        {
            cSyscallPollLocker lock;
            scenes.InformOtherObjects(change);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
        EXPECT_EQ(mManager->GetCurrentSceneNumber(), 20 + role);
    }
    for (int i = 0; i <= CustomController::cConfigManager::SCENE_CHANGE_TICKS; ++i)
        ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(mManager->GetWorker().GetCurrentSceneNumber(), 24);
    EXPECT_EQ(mManager->GetWorker().GetCurrentSceneName(), scenes.GetSceneName(24));
    EXPECT_GE(scenes.GetNumberOfInformListItems(SceneManagerProtocol::P_HEADER_CHANGED), 1);
}

TEST_F(cConfigManagerQVTTest, PathsDoNotTranslateYet)
{
    ASSERT_EQ(LogIn("Admin", "1569401093"), M_REPLY_OK);
    tBytes request{0, 0, 0, 5};
    for (char c : std::string("mute/ip/1"))
        request.push_back(UBYTE(c));
    request.push_back(0);
    ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), Protocol::M_REQUEST_NAME_PARAM, request, mClient->GetHandle()));
    const std::vector<sReceived> got = mClient->Take();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].mPayload, (tBytes{0, 0, 0, 5, 0, 1, 0, 1, 0, 0, 0}));
}

TEST_F(cConfigManagerQVTTest, WithoutAPathTheFileLiesBesideTheStore)
{
    ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), Protocol::M_AUTHENTICATE, Credentials("Admin", "1569401093"),
                                  mClient->GetHandle()));
    const tBytes upload{0, 0, 0, 0, 'x', 'm', 'l'};
    ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), Protocol::M_STORE_CONFIG, upload, mClient->GetHandle()));
    QFile file(QDir(mDir.path()).filePath(Protocol::CONFIG_FILE_NAME));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("xml"));
}
} // namespace ConfigManagerQVTTestDetail
