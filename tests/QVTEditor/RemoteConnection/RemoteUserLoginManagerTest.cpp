// The editor's mirror of a unit's user profiles: when all ten are in, which
// users it offers, and which typed passwords open a profile.
#include "QVTEditor/RemoteConnection/RemoteUserLoginManager.h"

#include "Constants/SharedDefaults.h"
#include "JTNet/Core/JTNetMessage.h"
#include "QVTCommon/UserProfile/PasswordText.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <vector>

namespace RemoteUserLoginManagerTest
{
// Builds user profiles, packs them to bytes and posts them to a real manager, then reads back its
// answers and counts its two signals. Profile() makes the object, Packed() serialises it, and the
// fixture's SendProfile() posts the bytes under id 0x1000 + user and drains the queue before
// returning. The manager is made anew before each test, so a test deals only with the profiles it
// sent itself.
cUserProfile Profile(const char *name, bool active, const QString &password = QString())
{
    cUserProfile profile;
    profile.SetName(QString::fromLatin1(name));
    profile.SetActive(active);
    profile.SetPasswordValue(cPasswordText::PasswordValue(password));
    return profile;
}

std::vector<UBYTE> Packed(const cUserProfile &profile)
{
    cJTNetMessage message;
    cUserProfile::PackJTNetMessage(profile, message);
    // Copied out, because the message and its buffer end with this function.
    return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
}
} // namespace RemoteUserLoginManagerTest

using namespace RemoteUserLoginManagerTest;

class RemoteUserLogin : public cCoreTest
{
protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
        mManager = Make<cRemoteUserLoginManager>();
        // The spies are attached before any profile is sent, so their counts take in every signal
        // from the first message on.
        mAll = std::make_unique<QSignalSpy>(mManager, &cRemoteUserLoginManager::AllUserProfilesReceived);
        mUpdated = std::make_unique<QSignalSpy>(mManager, &cRemoteUserLoginManager::ActiveUsersUpdated);
    }
    void SendProfile(UWORD user, const cUserProfile &profile)
    {
        // The id carries the user: user 9 goes out as 0x1009. The sum is an int, hence the cast.
        Post(LOCAL_CONNECTION_ID, mManager->GetHandle(), 0, UWORD(0x1000 + user), Packed(profile));
        Drain();
    }
    cRemoteUserLoginManager *mManager = nullptr;
    std::unique_ptr<QSignalSpy> mAll;
    std::unique_ptr<QSignalSpy> mUpdated;
};

TEST_F(RemoteUserLogin, TheTenthDistinctProfileCompletesTheSetAndNineNeverDo)
{
    EXPECT_STREQ(mManager->GetName(), "Editor User Login Manager");
    // Twenty-seven messages but only nine users: a manager that counted messages instead of
    // distinct users would signal here.
    for (int round = 0; round < 3; ++round)
        for (UWORD user = 0; user < 9; ++user)
            SendProfile(user, Profile("User", true));
    EXPECT_EQ(mAll->count(), 0);
    // The tenth profile is inactive and still completes the set: it only has to have arrived.
    SendProfile(9, Profile("Last", false));
    EXPECT_EQ(mAll->count(), 1);
    EXPECT_EQ(mUpdated->count(), 1);
    SendProfile(3, Profile("Changed", true));
    EXPECT_EQ(mAll->count(), 2) << "a later profile signals again";
    EXPECT_EQ(mUpdated->count(), 2);
}

TEST_F(RemoteUserLogin, OffersTheActiveUsersWithTheirPushPermission)
{
    cUserProfile admin = Profile("Admin", true);
    cUserProfile engineer = Profile("Engineer", true, QStringLiteral("mix"));
    engineer.SetPermission(false, cRemoteUserLoginManager::PUSH_SETTINGS_PERMISSION);
    SendProfile(0, admin);
    SendProfile(4, engineer);
    SendProfile(5, Profile("Idle", false));
    const QList<cUserProfileLoginInfo> users = mManager->GetActiveUsers();
    ASSERT_EQ(users.size(), 2);
    EXPECT_EQ(users[0].mUserIndex, 0);
    EXPECT_EQ(users[0].mUserName, QStringLiteral("Admin"));
    EXPECT_TRUE(users[0].mHasPushPermission);
    // The index is the unit's, not the place in the list: the second entry is user 4.
    EXPECT_EQ(users[1].mUserIndex, 4);
    EXPECT_EQ(users[1].mUserName, QStringLiteral("Engineer"));
    EXPECT_FALSE(users[1].mHasPushPermission);
    EXPECT_FALSE(mManager->OnlyAdminActive());
}

TEST_F(RemoteUserLogin, ChecksTypedPasswordsAgainstTheUnitsValues)
{
    SendProfile(0, Profile("Admin", true));
    SendProfile(1, Profile("Engineer", true, QStringLiteral("secret")));
    cUserProfile zero = Profile("Zero", true);
    zero.SetPasswordValue(0);
    SendProfile(2, zero);

    EXPECT_FALSE(mManager->UserHasPassword(0));
    EXPECT_TRUE(mManager->CheckPassword(QStringLiteral("anything at all"), 0)) << "no password accepts any text";
    EXPECT_TRUE(mManager->UserHasPassword(1));
    EXPECT_TRUE(mManager->CheckPassword(QStringLiteral("secret"), 1));
    EXPECT_FALSE(mManager->CheckPassword(QStringLiteral("Secret"), 1));
    EXPECT_FALSE(mManager->CheckPassword(QString(), 1));
    // The text is 27 characters long. If it were turned into the value 0, it would equal the 0
    // stored for user 2 and open that profile.
    EXPECT_FALSE(mManager->CheckPassword(QStringLiteral("far more than sixteen bytes"), 2))
        << "an over-long text must not open a profile whose value is 0";
}

TEST_F(RemoteUserLogin, UsersOutOfRangeAreTracedAndGiveTheSafeAnswer)
{
    testing::internal::CaptureStdout();
    EXPECT_FALSE(mManager->UserIsActive(10));
    EXPECT_FALSE(mManager->UserHasPassword(10));
    EXPECT_EQ(mManager->UserPasswordHash(10), 0u);
    // The empty text must fail here although a user without a password accepts any text: an index
    // past the last user, 9, is not such a user.
    EXPECT_FALSE(mManager->CheckPassword(QString(), 10));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("User 10 out of range"), std::string::npos) << out;
}

TEST_F(RemoteUserLogin, AProfileItCannotReadChangesNothing)
{
    SendProfile(1, Profile("Engineer", true, QStringLiteral("secret")));
    testing::internal::CaptureStdout();
    // Posted directly, since SendProfile() packs a whole profile. The three bytes go to 0x1001,
    // which is user 1, whose earlier profile must survive.
    Post(LOCAL_CONNECTION_ID, mManager->GetHandle(), 0, 0x1001, {1, 0, 0});
    Drain();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_GE(CountTraceLines(out), 1u);
    EXPECT_TRUE(mManager->UserIsActive(1));
    EXPECT_TRUE(mManager->CheckPassword(QStringLiteral("secret"), 1));
}
