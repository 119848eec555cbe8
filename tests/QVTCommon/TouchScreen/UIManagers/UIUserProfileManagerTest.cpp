/*
 * Runs the screen's user-profile manager together with the rack's profile manager and the
 * surface's user identification in one process, with probes standing in for the other objects. A
 * test that needs the units calls StartUnits before StartUI; without them the manager works from
 * its own defaults and nobody is logged in. Logins and edits change the manager at once and travel
 * to the units at the next tick. The tests deliver messages themselves through Drain, except the
 * last one, which leaves that to a dispatch thread. Signals are logged as lines of text, so their
 * order can be compared as well.
 */
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/Protocol/UserProfileManagerProtocol.h"
#include "Support/CoreHarness.h"

#include "Constants/SharedDefaults.h"
#include "QVTCommon/Protocol/UserIdentificationProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UserLoginListener.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "RirizOdu/Core/UserProfileManager/UserProfileManager.h"
#include "Surface/Core/SurfaceUserIdentification/SurfaceUserIdentification.h"
#include "JTNet/Core/SyscallThread.h"
#include "Support/QtPrinters.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace
{
// Keeps refusals as well as successes in call order. The manager is given a plain pointer to it,
// so it has to live as long as a login may still report.
class cRecordingListener : public cUserLoginListener
{
public:
    void LoginResult(UWORD id, bool success) override { mResults.push_back({id, success}); }
    std::vector<std::pair<UWORD, bool>> mResults;
};

// Every signal of the manager as one line, in order.
class cSignalLog
{
public:
    explicit cSignalLog(cUIUserProfileManager *manager)
    {
        // The connections name no context object, so the lambdas run on whichever thread emits.
        // That is why the list needs its mutex.
        QObject::connect(manager, &cUIUserProfileManager::UserProfileChanged,
                         [this](UWORD id) { Add(QString("UserProfileChanged %1").arg(id)); });
        QObject::connect(manager, &cUIUserProfileManager::NumberOfActiveUsersChanged,
                         [this] { Add("NumberOfActiveUsersChanged"); });
        QObject::connect(manager, &cUIUserProfileManager::UserLogin,
                         [this](UWORD id) { Add(QString("UserLogin %1").arg(id)); });
        QObject::connect(manager, &cUIUserProfileManager::CurrentUserChanged,
                         [this](UWORD id) { Add(QString("CurrentUserChanged %1").arg(id)); });
        QObject::connect(manager, &cUIUserProfileManager::PermissionChanged, [this](bool granted, eUserPermissions p) {
            // The number comes first and then 1 for granted or 0 for taken away, as in
            // "PermissionChanged 34 1".
            Add(QString("PermissionChanged %1 %2").arg(int(p)).arg(granted));
        });
        QObject::connect(manager, &cUIUserProfileManager::InitialLogin, [this] { Add("InitialLogin"); });
        QObject::connect(manager, &cUIUserProfileManager::UserProfileInquiryComplete,
                         [this] { Add("UserProfileInquiryComplete"); });
        QObject::connect(manager, &cUIUserProfileManager::NewTimedPopup, [this](const QString &text, int ms, int kind) {
            Add(QString("Popup %1 %2 %3").arg(text).arg(ms).arg(kind));
        });
    }
    void Add(const QString &line)
    {
        QMutexLocker lock(&mMutex);
        mLines << line;
    }
    QStringList Take()
    {
        // Copying and clearing happen under one hold of the mutex, so a line added from another
        // thread lands in this result or the next and is not lost between the two steps.
        QMutexLocker lock(&mMutex);
        QStringList lines = mLines;
        mLines.clear();
        return lines;
    }
    static QStringList WithoutPermissions(const QStringList &lines)
    {
        QStringList result;
        for (const QString &line : lines)
            if (!line.startsWith("PermissionChanged"))
                result << line;
        return result;
    }

private:
    QMutex mMutex;
    QStringList mLines;
};
} // namespace

class UIUserProfileManager : public cCoreTest
{
protected:
    void SetUp() override
    {
        // The base must be set up first, as the objects made later depend on it. The directory is
        // checked here because the rack reads and writes its profile files there.
        cCoreTest::SetUp();
        ASSERT_TRUE(mDir.isValid());
    }
    // The rack and the surface, settled, as the UI finds them after
    // discovery.
    void StartUnits(const std::function<void()> &configureRack = {})
    {
        // Keeps start-up traces out of the test output. Google Test allows one stdout capture at a
        // time, so configureRack must not start its own.
        testing::internal::CaptureStdout();
        mRack = Make<cUserProfileManager>(false, mDir.path() + "/UserProfiles/");
        // Runs before the surface and the screen's manager exist, so the profiles set here are the
        // ones they meet at start-up and not later changes.
        if (configureRack)
            configureRack();
        mSceneManager = Make<cProbe>(SceneManagerProtocol::SURFACE_OBJECT_NAME, 4);
        {
            // Construction and Init share one hold of the lock, so the object cannot be polled
            // half set up.
            cSyscallPollLocker lock;
            mSurface = new cSurfaceUserIdentification(nullptr, nullptr, UserProfileManagerProtocol::OBJECT_NAME);
            mObjects.emplace_back(mSurface);
            mSurface->Init();
        }
        Drain();
        testing::internal::GetCapturedStdout();
    }
    cUIUserProfileManager *StartUI()
    {
        testing::internal::CaptureStdout();
        mUI = new cUIUserProfileManager("", "");
        mObjects.emplace_back(mUI);
        // The log is attached before the first Drain and so also holds the signals of the start-up
        // exchange. Tests that started the units empty it before they compare whole lists.
        mLog.reset(new cSignalLog(mUI));
        Drain();
        Tick();
        testing::internal::GetCapturedStdout();
        return mUI;
    }
    void Tick()
    {
        // The tick is an ordinary message to destination 0, so it takes effect when Drain delivers
        // it. The same Drain also carries the messages that the tick sets off.
        Post(0, 0, 0xFFFF, M_REG_TICK);
        Drain();
    }
    void SetRackProfile(UWORD id, bool active, UWORD scene, ULONG password)
    {
        // Starts from the stored profile, so the name, comment and permissions stay as they were.
        // The rack takes the profile first and the id second, the reverse of the screen manager's
        // SetUserProfile.
        cUserProfile profile = mRack->GetUserProfile(id);
        profile.SetActive(active);
        profile.SetUserScene(scene);
        profile.SetPasswordValue(password);
        mRack->SetUserProfile(profile, id);
    }
    void PostUserId(UWORD id)
    {
        // Stands for the surface naming the current user, with the high byte of the id first. No
        // password is involved, and 0xFFFF means that nobody is logged in.
        Post(0, mUI->GetHandle(), 0xFFFF, 0x1000, {UBYTE(id >> 8), UBYTE(id)});
        Drain();
    }

    QTemporaryDir mDir;
    // These point at objects kept elsewhere and stay null until StartUnits or StartUI has run. A
    // test that skips StartUnits must not touch the rack, scene manager or surface.
    cUserProfileManager *mRack = nullptr;
    cProbe *mSceneManager = nullptr;
    cSurfaceUserIdentification *mSurface = nullptr;
    cUIUserProfileManager *mUI = nullptr;
    std::unique_ptr<cSignalLog> mLog;
};

TEST_F(UIUserProfileManager, MirrorsTheUsersOnceAllHaveArrived)
{
    StartUnits([this] { SetRackProfile(4, true, 0xFFFF, 0x4444); });
    cUIUserProfileManager *ui = StartUI();
    EXPECT_TRUE(ui->IsInquiryComplete());
    // The test logs nobody in, so user 0 being current comes from the units and not from a call
    // here.
    EXPECT_EQ(ui->GetCurrentUserID(), 0);
    EXPECT_FALSE(ui->CurrentUserNeedsLogin());
    EXPECT_EQ(ui->GetUserProfile(4).GetPasswordValue(), 0x4444u);
    // Ids count from 0 and the default names from 1, so id 7 is "User 8". Id 0 is the exception
    // and is named "Admin".
    EXPECT_EQ(ui->GetUserProfile(7).GetName(), QString("User 8"));
}

TEST_F(UIUserProfileManager, FirstLoginAnnouncesEverythingAndIsSentOnTheNextTick)
{
    // A silent stand-in for the surface: nobody gets logged in.
    cProbe *surface = Make<cProbe>(UserIdentificationProtocol::SURFACE_OBJECT_NAME, 14);
    cUIUserProfileManager *ui = StartUI();
    ASSERT_TRUE(ui->CurrentUserNeedsLogin());

    cRecordingListener listener;
    EXPECT_TRUE(ui->LoginUser(0, EMPTY_PASSWORD_HASH, &listener));
    EXPECT_EQ(listener.mResults, (std::vector<std::pair<UWORD, bool>>{{0, true}}));
    const QStringList lines = mLog->Take();
    EXPECT_EQ(cSignalLog::WithoutPermissions(lines),
              (QStringList{"InitialLogin", "UserLogin 0", "CurrentUserChanged 0"}));
    // The first login announces each of the 54 permissions, numbered 0 to 53, besides the three
    // lines above.
    EXPECT_EQ(lines.size(), 3 + 54);
    EXPECT_TRUE(surface->ReceivedWithMethod(0x1000).empty());
    Tick();
    ASSERT_EQ(surface->ReceivedWithMethod(0x1000).size(), 1u);
    EXPECT_EQ(surface->ReceivedWithMethod(0x1000)[0].mPayload, (std::vector<UBYTE>{0, 0}));

    // User 0 is already current, so just the login itself is announced. The surface is not told
    // again: the probe's count, which reading does not reset, is still 1 after another tick.
    EXPECT_TRUE(ui->LoginUser(0, EMPTY_PASSWORD_HASH, nullptr));
    EXPECT_EQ(mLog->Take(), QStringList{"UserLogin 0"});
    Tick();
    EXPECT_EQ(surface->ReceivedWithMethod(0x1000).size(), 1u);
}

TEST_F(UIUserProfileManager, RefusedLoginsTellTheListenerAndChangeNothing)
{
    // With no units started the manager's defaults apply: user 0 can log in with the empty
    // password's hash, and user 2 is not active.
    cUIUserProfileManager *ui = StartUI();
    cRecordingListener listener;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(ui->LoginUser(2, EMPTY_PASSWORD_HASH, &listener)); // not active
    EXPECT_FALSE(ui->LoginUser(0, EMPTY_PASSWORD_HASH + 1, &listener)); // wrong password
    EXPECT_FALSE(ui->LoginUser(10, EMPTY_PASSWORD_HASH, &listener));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Unknown User ID 10"), std::string::npos);
    // The listener hears of each refusal, the unknown id included, so a login dialog waiting for a
    // result is not left without one.
    EXPECT_EQ(listener.mResults, (std::vector<std::pair<UWORD, bool>>{{2, false}, {0, false}, {10, false}}));
    EXPECT_TRUE(mLog->Take().isEmpty());
    EXPECT_TRUE(ui->CurrentUserNeedsLogin());
}

TEST_F(UIUserProfileManager, ALoginFromTheScreenReachesTheSurfaceAndRecallsTheUserScene)
{
    StartUnits([this] { SetRackProfile(3, true, 12, 0x3333); });
    cUIUserProfileManager *ui = StartUI();
    // The answer depends on who is current. User 3 has scene 12 and is not logged in yet, so it is
    // true here; the same question after the login gives false, as logging in again changes no
    // user.
    EXPECT_TRUE(ui->LoginWillCauseSceneRecall(3));
    EXPECT_FALSE(ui->LoginWillCauseSceneRecall(0));
    EXPECT_TRUE(ui->LoginUser(3, 0x3333, nullptr));
    testing::internal::CaptureStdout();
    // One tick covers the whole chain: the manager sends the id to the surface, which then asks
    // the scene manager for the user's scene.
    Tick();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(mSurface->GetCurrentUserID(), 3);
    ASSERT_EQ(mSceneManager->ReceivedWithMethod(0x1000).size(), 1u);
    // Scene 12 is 0x000C, sent with the high byte first and followed by a zero byte.
    EXPECT_EQ(mSceneManager->ReceivedWithMethod(0x1000)[0].mPayload, (std::vector<UBYTE>{0x00, 0x0C, 0x00}));
    EXPECT_FALSE(ui->LoginWillCauseSceneRecall(3));
}

TEST_F(UIUserProfileManager, AnEditIsSentToTheRackWhichStoresItAndTellsTheSurface)
{
    StartUnits();
    cUIUserProfileManager *ui = StartUI();
    mLog->Take();
    cUserProfile edit = ui->GetUserProfile(5);
    // Storing a profile equal to the one held announces nothing, so callers may write back an
    // unedited copy.
    ui->SetUserProfile(5, edit);
    EXPECT_TRUE(mLog->Take().isEmpty());

    edit.SetActive(true);
    // The 20 leading letters push the text that matters past character 16. A comparison or copy
    // that stopped there would miss it.
    edit.SetComment(QString(20, 'a') + "changed only after character 16");
    ui->SetUserProfile(5, edit);
    // The second line comes from SetActive, which changes how many users are active. A change to
    // the comment alone would not alter that number.
    EXPECT_EQ(mLog->Take(), (QStringList{"UserProfileChanged 5", "NumberOfActiveUsersChanged"}));
    testing::internal::CaptureStdout();
    Tick();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(mRack->GetUserProfile(5), edit);
    // The rack must also have written the edit to the user's file, not just hold it in memory.
    QFile file(cUserProfileManager::GetUserProfileFilePath(5, mDir.path() + "/UserProfiles/"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    EXPECT_TRUE(file.readAll().contains("changed only after character 16"));

    // Only the comment's tail differs: still an edit that must reach the rack.
    edit.SetComment(QString(20, 'a') + "changed only after character 17");
    ui->SetUserProfile(5, edit);
    testing::internal::CaptureStdout();
    Tick();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(mRack->GetUserProfile(5).GetComment(), edit.GetComment());

    testing::internal::CaptureStdout();
    ui->SetUserProfile(10, edit);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Unknown User ID 10"), std::string::npos);
    // Reading an unknown id falls back to the administrator's profile. A write that took the same
    // path would have overwritten user 0, so its name is checked.
    EXPECT_EQ(ui->GetUserProfile(0).GetName(), QString("Admin"));
}

TEST_F(UIUserProfileManager, LoggingOutComparesWithTheLoggedOutProfile)
{
    StartUnits([this] {
        cUserProfile three = mRack->GetUserProfile(3);
        three.SetActive(true);
        // User 3 loses exactly two permissions, so the step to the logged-out profile has two
        // differences to report.
        three.SetPermission(false, PERMISSION_34_SCENE_STORE);
        three.SetPermission(false, PERMISSION_48_ROLES);
        mRack->SetUserProfile(three, 3);
    });
    cUIUserProfileManager *ui = StartUI();
    PostUserId(3);
    mLog->Take();
    EXPECT_FALSE(ui->GetCurrentUserPermission(PERMISSION_48_ROLES));

    PostUserId(0xFFFF);
    // Just the permissions that differ are announced, in rising order and after the change of
    // user. The logged-out profile grants both, hence the 1 at the end of each line.
    EXPECT_EQ(mLog->Take(),
              (QStringList{"CurrentUserChanged 65535", "PermissionChanged 34 1", "PermissionChanged 48 1"}));
    EXPECT_TRUE(ui->CurrentUserNeedsLogin());
    EXPECT_TRUE(ui->GetCurrentUserPermission(PERMISSION_48_ROLES));
    // Permissions run from 0 to 53, so 54 is the first number past them and must read as not
    // granted.
    EXPECT_FALSE(ui->GetCurrentUserPermission(eUserPermissions(54)));
}

TEST_F(UIUserProfileManager, AProfileFromTheRackThatChangesTheCurrentUserAnnouncesItsPermissions)
{
    StartUnits();
    cUIUserProfileManager *ui = StartUI();
    mLog->Take();
    cUserProfile edit = mRack->GetUserProfile(0);
    // Only the comment of the current user differs, so the expected log has the profile change and
    // no permission lines.
    edit.SetComment("from the rack");
    cJTNetMessage message;
    cUserProfile::PackJTNetMessage(edit, message);
    message.mConnectionId = 0;
    message.mDestination = ui->GetHandle();
    message.mSource = 0xFFFF;
    message.mMethod = 0x1002;
    // The message goes straight into the router's buffer, addressed to the screen's manager alone.
    // The rack's own stored profile is not changed.
    gRegistryRouter->AddMessageToMessageBuffer(message);
    Drain();
    EXPECT_EQ(mLog->Take(), QStringList{"UserProfileChanged 0"});
    EXPECT_EQ(ui->GetCurrentUserProfile().GetComment(), QString("from the rack"));
}

TEST_F(UIUserProfileManager, APermissionRefusedOnTheSurfaceShowsThePopup)
{
    StartUnits();
    StartUI();
    mLog->Take();
    {
        // The lock covers just the call into the surface and is released before Drain delivers
        // what the call sent.
        cSyscallPollLocker lock;
        mSurface->PermissionBlocked();
    }
    Drain();
    // No event loop runs in a test, so anything queued for this thread has to be run by hand
    // before the log is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(mLog->Take(), QStringList{"Popup Current user does not have permission to use these controls 2500 1"});
}

TEST_F(UIUserProfileManager, UnknownIdsFallBackToTheAdministrator)
{
    cUIUserProfileManager *ui = StartUI();
    testing::internal::CaptureStdout();
    EXPECT_EQ(ui->GetUserProfile(12).GetName(), QString("Admin"));
    // Unlike the getter above, an unknown id from the surface does not fall back to the
    // administrator. It is traced and nobody becomes logged in.
    PostUserId(12);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Unknown User ID 12"), std::string::npos);
    EXPECT_TRUE(ui->CurrentUserNeedsLogin());
}

// Edits and logins on this (GUI) thread while a real dispatch thread ticks
// and delivers: the rack must end with the last edit and the surface with
// the last login, and nothing may tear.
TEST_F(UIUserProfileManager, EditsFromTheGuiThreadWhileTheDispatchThreadRuns)
{
    StartUnits([this] { SetRackProfile(6, true, 0xFFFF, 0x6666); });
    cUIUserProfileManager *ui = StartUI();
    testing::internal::CaptureStdout();
    cSyscallThread dispatch;
    // From here until the thread is stopped, messages are delivered over there. This thread must
    // not call Drain, and it must hold the poll lock to look at the rack or the surface.
    dispatch.StartSyscall();
    cUserProfile edit = ui->GetUserProfile(6);
    for (int i = 0; i < 200; ++i)
    {
        edit.SetComment(QString("revision %1").arg(i));
        ui->SetUserProfile(6, edit);
        // Odd passes log in user 6 and even ones user 0, so the current user changes each time.
        // The last pass, 199, is odd, which gives the "revision 199" and user 6 awaited below.
        ui->LoginUser(UWORD(i % 2 ? 6 : 0), i % 2 ? 0x6666 : EMPTY_PASSWORD_HASH, nullptr);
        EXPECT_EQ(ui->GetUserProfile(6).GetPasswordValue(), 0x6666u);
        cJTNetMessage tick;
        tick.mConnectionId = 0;
        tick.mDestination = 0;
        tick.mSource = 0;
        tick.mMethod = M_REG_TICK;
        // The tick is queued for the dispatch thread. The fixture's Tick would deliver it on this
        // thread.
        SyscallSendMessage(tick);
    }
    cJTNetMessage tick;
    tick.mConnectionId = 0;
    tick.mDestination = 0;
    tick.mSource = 0;
    tick.mMethod = M_REG_TICK;
    SyscallSendMessage(tick);
    // The lock is taken anew for each look and released in between, since the dispatch thread
    // needs it to make progress. The outcome is kept in a variable so that the thread is stopped
    // even if the wait runs out.
    const bool settled = WaitFor([this] {
        cSyscallPollLocker lock;
        return mRack->GetUserProfile(6).GetComment() == QString("revision 199") && mSurface->GetCurrentUserID() == 6;
    });
    dispatch.QuitSyscallAndWait();
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(settled);
    EXPECT_EQ(ui->GetCurrentUserID(), 6);
}
