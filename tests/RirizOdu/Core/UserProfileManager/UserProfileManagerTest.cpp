/*
 * Checks one set of user profiles from three sides: the record in memory, the 60-line text file in
 * a temporary folder, and the messages that linked objects receive. Constructing the manager
 * through Start() reads, resets or creates the files, so a test that needs particular contents
 * writes them first. A restart is played by clearing mObjects and calling Start() again on the
 * same folder. Edits arrive either by a direct call or as a message sent through the router and
 * drained, after which record, file and probe are compared.
 */
#include "Support/CoreHarness.h"

#include "Constants/SharedDefaults.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "RirizOdu/Core/UserProfileManager/UserProfileManager.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

namespace
{
// An unopenable file gives an empty list, the same as an empty file, so callers that index into
// the result check its size first or rely on the file having been written. A final line break adds
// no extra entry: 60 terminated lines read as 60.
QStringList ReadLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines;
    QTextStream stream(&file);
    // Without this the stream would decode by the system's locale, and the result would depend on
    // the machine.
    stream.setCodec("UTF-8");
    while (!stream.atEnd())
        lines << stream.readLine();
    return lines;
}

// Returns void because ASSERT_TRUE needs it. A failed open ends only this function; the calling
// test runs on.
void WriteLines(const QString &path, const QStringList &lines)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
    QTextStream stream(&file);
    for (const QString &line : lines)
        stream << line << '\n';
}

// The 60 lines of a profile with the given head and every permission set to
// `permission`.
QStringList ProfileLines(const QString &version, const QString &name, const QString &password, const QString &active,
                         const QString &comment, const QString &scene, const QString &permission = "1")
{
    QStringList lines = {version, name, password, active, comment, scene};
    for (int i = 0; i < 54; ++i)
        lines << permission;
    return lines;
}
} // namespace

// The manager under test is held by mObjects, not by a member here, so a test can destroy it and
// start another while mDir keeps the files between the two.
class UserProfileManager : public cCoreTest
{
protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
        ASSERT_TRUE(mDir.isValid());
        // Only the path is set; the folder is not created. A first start therefore finds none, and
        // tests that place files beforehand call mkpath themselves. The closing slash matters, as
        // the file name is appended directly to it.
        mFolder = mDir.path() + "/UserProfiles/";
    }
    // Captures what is printed during construction alone. Captures cannot be nested, so a test
    // that captures later output begins only after this returns.
    cUserProfileManager *Start()
    {
        testing::internal::CaptureStdout();
        cUserProfileManager *manager = Make<cUserProfileManager>(false, mFolder);
        mStartOutput = testing::internal::GetCapturedStdout();
        return manager;
    }
    QString PathOf(UWORD id) const { return cUserProfileManager::GetUserProfileFilePath(id, mFolder); }
    // Makes the destination's parameter follow one of the manager's, where 0x1000 + id stands for
    // profile id. With `sync` the current value is sent as well, not just later changes. The tests
    // drain after this, before they look at the probe or send edits.
    void Link(UWORD sourceParameter, const char *destination, UWORD destinationParameter, bool sync)
    {
        cSyscallPollLocker lock;
        RequestParameterLink(cUserProfileManager::OBJECT_NAME, sourceParameter, destination, destinationParameter,
                             sync, false);
    }
    // Works on a copy, so the caller can shorten the same payload and send it again. The drain
    // means the edit has been handled by the time this returns.
    void Send(cUserProfileManager *manager, UWORD method, const cJTNetMessage &payload)
    {
        cJTNetMessage message(payload);
        message.mConnectionId = 0;
        message.mDestination = manager->GetHandle();
        message.mSource = 0xFFFF;
        message.mMethod = method;
        gRegistryRouter->AddMessageToMessageBuffer(message);
        Drain();
    }

    QTemporaryDir mDir;
    QString mFolder;
    std::string mStartOutput;
};

// The id counts from 0 and the file number from 1: id 9 gives 010. Id 0 has a name of its own
// without a number, and backslashes in the folder come out as slashes.
TEST_F(UserProfileManager, FileNamesCarryTheNumberWithThreeDigits)
{
    EXPECT_EQ(cUserProfileManager::GetUserProfileFilePath(0, "/p/"), QString("/p/Admin.prof"));
    EXPECT_EQ(cUserProfileManager::GetUserProfileFilePath(1, "/p/"), QString("/p/User 002.prof"));
    EXPECT_EQ(cUserProfileManager::GetUserProfileFilePath(9, "C:\\p\\"), QString("C:/p/User 010.prof"));
}

TEST_F(UserProfileManager, FirstStartWritesTheTenDefaultProfiles)
{
    cUserProfileManager *manager = Start();
    const QStringList admin = ReadLines(PathOf(0));
    ASSERT_EQ(admin.size(), 60);
    // The scene 65535 is 0xFFFF as it is written in the file.
    EXPECT_EQ(admin.mid(0, 6), (QStringList{"1", "Admin", QString::number(EMPTY_PASSWORD_HASH), "1", "", "65535"}));
    EXPECT_EQ(admin.mid(6), QStringList(QVector<QString>(54, "1").toList()));
    for (UWORD id = 1; id < 10; ++id)
    {
        const QStringList lines = ReadLines(PathOf(id));
        ASSERT_EQ(lines.size(), 60) << id;
        // The profile's name is not padded as the file's is: id 1 is "User 2" in "User 002.prof".
        EXPECT_EQ(lines[1], QString("User %1").arg(id + 1));
        EXPECT_EQ(lines[3], "0");
        EXPECT_EQ(manager->GetUserProfile(id).GetName(), QString("User %1").arg(id + 1));
    }
    EXPECT_NE(mStartOutput.find("Admin User Profile reset"), std::string::npos);
}

// Password 77, the comment and scene 3 are all valid values, so their loss comes from the reset
// and not from a rejected file.
TEST_F(UserProfileManager, EveryStartResetsTheAdministrator)
{
    ASSERT_TRUE(QDir().mkpath(mFolder));
    WriteLines(PathOf(0), ProfileLines("1", "Admin", "77", "1", "gone after restart", "3"));
    cUserProfileManager *manager = Start();
    const cUserProfile admin = manager->GetUserProfile(0);
    EXPECT_EQ(admin.GetPasswordValue(), EMPTY_PASSWORD_HASH);
    EXPECT_EQ(admin.GetComment(), QString());
    EXPECT_EQ(admin.GetUserScene(), 0xFFFF);
    EXPECT_EQ(ReadLines(PathOf(0)).mid(2, 4), (QStringList{QString::number(EMPTY_PASSWORD_HASH), "1", "", "65535"}));
}

// Each row places one file for id 3 and starts a manager on it. Permissions 10 and 53 are the two
// samples because one lies before and one after the point where the short file ends.
TEST_F(UserProfileManager, ReadsFilesByTheirRules)
{
    struct sCase
    {
        const char *mName;
        QStringList mLines;
        bool mRewritten; // replaced by the default profile of the user
        QString mExpectedName;
        bool mPermission10;
        bool mPermission53;
    };
    // Twenty lines are six head lines and permissions 0 to 13. Permission 10 is thus read as "0"
    // and denied, while 53 has no line and is granted.
    QStringList shortFile = ProfileLines("1", "Old file", "5", "1", "", "65535", "0").mid(0, 20);
    QStringList damaged = ProfileLines("1", "Damaged", "5", "1", "", "65535");
    // An unreadable value and an empty one are treated differently: "x" denies, the empty line
    // grants.
    damaged[6 + 10] = "x";
    damaged[6 + 53] = "";
    // Version 257 is 256 + 1 and passes as 1, while 2 is refused and the file replaced. The long
    // name is cut after 16 characters, which ends it at "user".
    const sCase cases[] = {
        {"version 2 is corrupt", ProfileLines("2", "Newer", "5", "1", "", "12"), true, "User 4", true, true},
        {"version 257 reads as 1", ProfileLines("257", "Wrapped", "5", "1", "", "12"), false, "Wrapped", true, true},
        {"missing permission lines grant", shortFile, false, "Old file", false, true},
        {"bad line denies, empty line grants", damaged, false, "Damaged", false, true},
        {"long name is cut", ProfileLines("1", "A very long user name", "5", "1", "", "12"), false,
         "A very long user", true, true},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        ASSERT_TRUE(QDir().mkpath(mFolder));
        WriteLines(PathOf(3), c.mLines);
        cUserProfileManager *manager = Start();
        const cUserProfile profile = manager->GetUserProfile(3);
        EXPECT_EQ(profile.GetName(), c.mExpectedName);
        EXPECT_EQ(profile.HasPermission(PERMISSION_10_PREAMP), c.mPermission10);
        EXPECT_EQ(profile.HasPermission(PERMISSION_53_MIDI_SECURITY), c.mPermission53);
        // Every row stores password 5, so the empty password can only come from the default
        // profile. Comparing with the flag checks both directions at once.
        EXPECT_EQ(profile.GetPasswordValue() == EMPTY_PASSWORD_HASH, c.mRewritten);
        EXPECT_EQ(ReadLines(PathOf(3))[1] == "User 4", c.mRewritten);
        if (c.mRewritten)
        {
            EXPECT_NE(mStartOutput.find("Bad version number 2. User profile file is corrupt"), std::string::npos);
        }
        // Destroys this row's manager before the next row writes the file and starts another.
        mObjects.clear();
    }
}

// A line longer than the reader keeps, or exactly as long, is read whole:
// every later value still comes from its own line.
TEST_F(UserProfileManager, AnOverLongLineLeavesEveryLaterFieldOnItsOwnLine)
{
    struct sCase
    {
        const char *mName;
        QString mVersion;
        QString mNameLine;
        QString mComment;
        QString mExpectedName;
        QString mExpectedComment;
    };
    // Kept lengths are 154 characters for a comment and 16 for a name. The names of 1024 and 1025
    // characters sit on both sides of the length boundary, and the version line has 41 characters
    // against its 32.
    const sCase cases[] = {
        {"a comment of 2000 characters", "1", "Engineer", QString(2000, 'c'), "Engineer", QString(154, 'c')},
        {"a name of exactly 1024 characters", "1", QString(1024, 'n'), "Note", QString(16, 'n'), "Note"},
        {"a name of 1025 characters", "1", QString(1025, 'n'), "Note", QString(16, 'n'), "Note"},
        {"a version line past its 32 characters", "1" + QString(40, ' '), "Engineer", "Note", "Engineer", "Note"},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        ASSERT_TRUE(QDir().mkpath(mFolder));
        // Password 4242 and scene 12 differ from the defaults, so a value taken from a
        // neighbouring line or a default profile shows up.
        QStringList lines = ProfileLines(c.mVersion, c.mNameLine, "4242", "1", c.mComment, "12");
        // A single denied permission marks the position: had the reader slipped by one line, the
        // denial would turn up at 9 or 11 instead of 10.
        lines[6 + 10] = "0";
        WriteLines(PathOf(3), lines);
        cUserProfileManager *manager = Start();
        const cUserProfile profile = manager->GetUserProfile(3);
        EXPECT_EQ(profile.GetName(), c.mExpectedName);
        EXPECT_EQ(profile.GetPasswordValue(), 4242u);
        EXPECT_TRUE(profile.IsActive());
        EXPECT_EQ(profile.GetComment(), c.mExpectedComment);
        EXPECT_EQ(profile.GetUserScene(), 12);
        for (int i = 0; i < NUMBER_OF_USER_PERMISSIONS; ++i)
            EXPECT_EQ(profile.HasPermission(eUserPermissions(i)), i != 10) << "permission " << i;
        EXPECT_EQ(mStartOutput.find("Bad version number"), std::string::npos);
        mObjects.clear();
    }
}

TEST_F(UserProfileManager, DeletedUserFileComesBackAsTheDefault)
{
    Start();
    // The first manager must be gone before the file is removed, so that only the second start can
    // bring it back.
    mObjects.clear();
    ASSERT_TRUE(QFile::remove(PathOf(5)));
    cUserProfileManager *manager = Start();
    EXPECT_EQ(manager->GetUserProfile(5).GetName(), QString("User 6"));
    EXPECT_EQ(ReadLines(PathOf(5)).size(), 60);
}

// The profile is changed before the link exists, so the one message the probe gets must come from
// the sync and not from the edit.
TEST_F(UserProfileManager, ASyncedLinkGetsTheProfileAtOnce)
{
    cUserProfileManager *manager = Start();
    cUserProfile edited = manager->GetUserProfile(3);
    edited.SetComment("Stage left");
    manager->SetUserProfile(edited, 3);
    cProbe *probe = Make<cProbe>("Surface Probe", 16);
    Link(0x1003, "Surface Probe", 0x1005, true);
    Drain();
    const auto received = probe->ReceivedWithMethod(0x1005);
    ASSERT_EQ(received.size(), 1u);
    // Rebuilds a message from the recorded bytes so that the profile can be unpacked and compared
    // as a whole.
    cJTNetMessage message(UWORD(received[0].mPayload.size()));
    memcpy(message.GetDataBuffer(), received[0].mPayload.data(), received[0].mPayload.size());
    EXPECT_EQ(cUserProfile::UnpackJTNetMessage(message), edited);
}

TEST_F(UserProfileManager, AnEditByMessageIsStoredWrittenAndPassedOn)
{
    cUserProfileManager *manager = Start();
    cProbe *probe = Make<cProbe>("Surface Probe", 16);
    // Linked without sync, so the single message counted at the end can only be the edit passed
    // on.
    Link(0x1002, "Surface Probe", 0x1004, false);
    Drain();
    cUserProfile edited = manager->GetUserProfile(2);
    edited.SetActive(true);
    edited.SetPasswordValue(99);
    // Forty characters stay below the 154 that are kept, so record and file must hold the comment
    // uncut.
    edited.SetComment(QString(40, 'm'));
    edited.SetPermission(false, PERMISSION_2_SHOW_MANAGER);
    cJTNetMessage payload;
    cUserProfile::PackJTNetMessage(edited, payload);
    Send(manager, 0x1002, payload);
    EXPECT_EQ(manager->GetUserProfile(2), edited);
    const QStringList lines = ReadLines(PathOf(2));
    EXPECT_EQ(lines.mid(2, 3), (QStringList{"99", "1", QString(40, 'm')}));
    EXPECT_EQ(lines[6 + 2], "0");
    ASSERT_EQ(probe->ReceivedWithMethod(0x1004).size(), 1u);
}

// The edit tries to change everything. Name, active flag and permissions must stay as
// CreateAdminProfile sets them, otherwise one message could lock the administrator out.
TEST_F(UserProfileManager, TheAdministratorTakesOnlyPasswordCommentAndScene)
{
    cUserProfileManager *manager = Start();
    cProbe *probe = Make<cProbe>("Surface Probe", 16);
    Link(0x1000, "Surface Probe", 0x1002, false);
    Drain();
    cUserProfile edit;
    edit.SetName("Boss");
    edit.SetActive(false);
    edit.SetPasswordValue(1234);
    edit.SetComment("Chief");
    edit.SetUserScene(7);
    for (int p = 0; p < 54; ++p)
        edit.SetPermission(false, eUserPermissions(p));
    cJTNetMessage payload;
    cUserProfile::PackJTNetMessage(edit, payload);
    Send(manager, 0x1000, payload);

    cUserProfile expected;
    expected.CreateAdminProfile();
    expected.SetPasswordValue(1234);
    expected.SetComment("Chief");
    expected.SetUserScene(7);
    EXPECT_EQ(manager->GetUserProfile(0), expected);
    EXPECT_EQ(ReadLines(PathOf(0)).mid(1, 5), (QStringList{"Admin", "1234", "1", "Chief", "7"}));
    // The surface learns the administrator as stored, so it can still log in.
    const auto forwarded = probe->ReceivedWithMethod(0x1002);
    ASSERT_EQ(forwarded.size(), 1u);
    cJTNetMessage message(UWORD(forwarded[0].mPayload.size()));
    memcpy(message.GetDataBuffer(), forwarded[0].mPayload.data(), forwarded[0].mPayload.size());
    EXPECT_EQ(cUserProfile::UnpackJTNetMessage(message), expected);
}

TEST_F(UserProfileManager, AnUnreadableMessageChangesNothing)
{
    cUserProfileManager *manager = Start();
    cProbe *probe = Make<cProbe>("Surface Probe", 16);
    Link(0x1004, "Surface Probe", 0x1006, false);
    Drain();
    const QStringList before = ReadLines(PathOf(4));
    cJTNetMessage payload;
    cUserProfile::PackJTNetMessage(cUserProfile(), payload);
    // Cuts the packed profile short; the second send carries no bytes at all. Both must leave
    // record and file alone and tell the probe nothing.
    payload.SetLength(30);
    testing::internal::CaptureStdout();
    Send(manager, 0x1004, payload);
    payload.SetLength(0);
    Send(manager, 0x1004, payload);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(ReadLines(PathOf(4)), before);
    EXPECT_EQ(manager->GetUserProfile(4).GetName(), QString("User 5"));
    EXPECT_TRUE(probe->ReceivedWithMethod(0x1006).empty());
}

// Ids run from 0 to 9, so 10 is the first one outside. Reading it gives a default-constructed
// profile, which would differ if "Eleventh" had been stored.
TEST_F(UserProfileManager, InvalidIdsAreTracedAndChangeNothing)
{
    cUserProfileManager *manager = Start();
    cUserProfile edit;
    edit.SetName("Eleventh");
    testing::internal::CaptureStdout();
    manager->SetUserProfile(edit, 10);
    const cUserProfile got = manager->GetUserProfile(10);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Invalid User ID 10"), std::string::npos);
    EXPECT_EQ(got, cUserProfile());
}

TEST_F(UserProfileManager, AFolderThatCannotBeMadeLeavesDefaultRecords)
{
    // A plain file takes the folder's name, so the directory cannot be created.
    QFile blocker(mDir.path() + "/UserProfiles");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    cUserProfileManager *manager = Start();
    EXPECT_NE(mStartOutput.find("Could not create directory"), std::string::npos);
    EXPECT_EQ(manager->GetUserProfile(0).GetName(), QString("Admin"));
    // The administrator is still set up in memory, but the other records stay default-constructed
    // and do not even get their "User 2" style names.
    EXPECT_EQ(manager->GetUserProfile(1), cUserProfile());
}

TEST_F(UserProfileManager, LineBreaksInNameOrCommentCannotShiftTheFile)
{
    cUserProfileManager *manager = Start();
    cUserProfile profile = manager->GetUserProfile(1);
    profile.SetName("Two\nLines");
    profile.SetComment("line one\r\nline two");
    profile.SetUserScene(9);
    manager->SetUserProfile(profile, 1);
    manager->WriteUserProfile(1);
    const QStringList lines = ReadLines(PathOf(1));
    ASSERT_EQ(lines.size(), 60);
    EXPECT_EQ(lines[1], "Two Lines");
    EXPECT_EQ(lines[4], "line one  line two");
    EXPECT_EQ(lines[5], "9");
    mObjects.clear();
    // The scene follows both altered fields in the file, so reading 9 after a restart proves that
    // neither moved it.
    EXPECT_EQ(Start()->GetUserProfile(1).GetUserScene(), 9);
}
