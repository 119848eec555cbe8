// The rack's custom controller service inside a booted rack root: it logs
// clients in against the rack's own user profiles, follows the rack scene
// manager through the links it asked for, and keeps its file beside the
// rack's store when the set-up names none.
#include "RackServiceFixture.h"

#include "RirizOdu/Core/CustomController/AssignmentHelper.h"
#include "RirizOdu/Core/CustomController/TapTempoInterface.h"
#include "Support/MixerConfigurations.h"

namespace ConfigManagerQVTTestDetail
{
using namespace RackServiceFixture;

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

TEST_F(cConfigManagerQVTTest, PathsTranslateAgainstTheRacksConfiguration)
{
    ASSERT_EQ(LogIn("Admin", "1569401093"), M_REPLY_OK);
    // u32 id, u16 status, u16 count, "Input Mixer", u16 0x3181.
    tBytes expected{0, 0, 0, 5, 0, 0, 0, 1};
    for (char c : std::string("Input Mixer"))
        expected.push_back(UBYTE(c));
    expected.insert(expected.end(), {0, 0x31, 0x81});
    const std::vector<sReceived> got = RequestPath("mute/ip/1");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].mPayload, expected);
    const std::vector<sReceived> refused = RequestPath("mute/ip/128", 6);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].mPayload, (tBytes{0, 0, 0, 6, 0, 1, 0, 1, 0, 0, 0}));
    EXPECT_NE(mManager->GetSceneNames(), nullptr);
    EXPECT_NE(mManager->GetTapTempoInterface(), nullptr);
}

// The status of a change message: after the path's text and its NUL.
UWORD ChangeStatus(const sReceived &change, const std::string &path)
{
    return change.Word(int(path.size()) + 1);
}

std::string ChangePath(const sReceived &change)
{
    return std::string(reinterpret_cast<const char *>(change.mPayload.data()));
}

TEST_F(cConfigManagerQVTTest, AnAuxWhoseMixMovesOrGoesTellsItsClientOnce)
{
    ASSERT_EQ(LogIn("Admin", "1569401093"), M_REPLY_OK);
    RequestPath("mute/aux/3");
    sMixerConfigurationSettings mixer = sMixerConfigurationSettings::Default();
    mixer.mNumberOfMonoGroups = 8;
    SetMixerConfiguration(mixer);
    std::vector<sReceived> changes = Changes();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(ChangePath(changes[0]), "mute/aux/3");
    EXPECT_EQ(ChangeStatus(changes[0], "mute/aux/3"), 0);

    // The same configuration again moves nothing.
    SetMixerConfiguration(mixer);
    EXPECT_TRUE(Changes().empty());

    mixer.mNumberOfMonoAuxes = 3;
    SetMixerConfiguration(mixer);
    changes = Changes();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(ChangeStatus(changes[0], "mute/aux/3"), 1);
    EXPECT_EQ(mManager->GetMixerConfiguration(), mixer);
    EXPECT_EQ(mManager->GetAssignmentHelper().GetMixerConfiguration(), mixer);
}

TEST_F(cConfigManagerQVTTest, PairingTwoInputsTellsOnlyTheClientOfTheRightHandInput)
{
    ASSERT_EQ(LogIn("Admin", "1569401093"), M_REPLY_OK);
    RequestPath("levelup/ip/6");
    RequestPath("levelup/ip/7");
    sInputConfigurationSettings input;
    input.mStereo[3] = 1;
    SetInputConfiguration(input);
    const std::vector<sReceived> changes = Changes();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(ChangePath(changes[0]), "levelup/ip/7");
    EXPECT_EQ(ChangeStatus(changes[0], "levelup/ip/7"), 0);
    // The pair is now input 6's gain.
    tBytes tail{0x30, 0x06};
    EXPECT_TRUE(std::equal(tail.rbegin(), tail.rend(), changes[0].mPayload.rbegin()));
}

TEST_F(cConfigManagerQVTTest, ATapDelayProgramOpensTheUnitsLocalTapTempo)
{
    ASSERT_EQ(LogIn("Admin", "1569401093"), M_REPLY_OK);
    RequestPath("taptempo/2/local/lefths");
    const UWORD tapTempo = mManager->GetTapTempoInterface()->GetHandle();
    ASSERT_TRUE(cCoreRunner::Post(tapTempo, UWORD(Protocol::TAP_P_PROGRAM_TYPE + 2), {0, 34}));
    std::vector<sReceived> changes = Changes();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(ChangeStatus(changes[0], "taptempo/2/local/lefths"), 0);
    EXPECT_EQ(changes[0].Word(int(std::string("taptempo/2/local/lefths").size()) + 3), 2);
    EXPECT_TRUE(mManager->GetFXTapFlags()[2]);

    // Another tap-delay program leaves the answer as it was.
    ASSERT_TRUE(cCoreRunner::Post(tapTempo, UWORD(Protocol::TAP_P_PROGRAM_TYPE + 2), {0, 35}));
    EXPECT_TRUE(Changes().empty());
    ASSERT_TRUE(cCoreRunner::Post(tapTempo, UWORD(Protocol::TAP_P_PROGRAM_TYPE + 2), {0, 1}));
    changes = Changes();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(ChangeStatus(changes[0], "taptempo/2/local/lefths"), 1);
}

TEST_F(cConfigManagerQVTTest, WithoutRememberedPathsTheHelperStillFollows)
{
    sMixerConfigurationSettings mixer = sMixerConfigurationSettings::Default();
    mixer.mNumberOfMonoAuxes = 2;
    SetMixerConfiguration(mixer);
    EXPECT_EQ(mManager->GetAssignmentHelper().GetMixerConfiguration(), mixer);
    sInputConfigurationSettings input;
    input.mStereo[0] = 1;
    SetInputConfiguration(input);
    EXPECT_EQ(mManager->GetInputConfiguration(), input);
    EXPECT_EQ(mManager->GetAssignmentHelper().AdjustInputNumber(1), 0);
}

TEST_F(cConfigManagerQVTTest, ANullPreviousConfigurationChangesNothing)
{
    ASSERT_EQ(LogIn("Admin", "1569401093"), M_REPLY_OK);
    RequestPath("mute/aux/3");
    const sMixerConfigurationSettings before = mManager->GetMixerConfiguration();
    testing::internal::CaptureStdout();
    {
        cSyscallPollLocker lock;
        mManager->NewMixerConfiguration(nullptr);
        mManager->NewInputStereoConfiguration(nullptr);
    }
    const std::string traces = testing::internal::GetCapturedStdout();
    EXPECT_EQ(CountTraceLines(traces), 2u) << traces;
    EXPECT_NE(traces.find("Old config null"), std::string::npos);
    EXPECT_EQ(mManager->GetMixerConfiguration(), before);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(Changes().empty());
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
