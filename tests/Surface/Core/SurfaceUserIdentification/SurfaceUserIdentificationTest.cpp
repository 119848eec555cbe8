/*
 * Runs the surface's user identification against a real profile manager, and checks who is logged
 * in, whether the surface is locked, which scene is recalled and what is stored. SetUp makes the
 * rack's profile manager and the probes; Start then creates the identification, links it and
 * drains the queue until the profiles have arrived. Rack profiles a test needs from the beginning
 * must therefore be set before Start. Logins are posted as messages, and their outcome is read
 * from the getters, the traces, the probes and a recording surface.
 */
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/Protocol/UserProfileManagerProtocol.h"
#include "Support/CoreHarness.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "QVTCommon/Protocol/UserIdentificationProtocol.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "RirizOdu/Core/UserProfileManager/UserProfileManager.h"
#include "Surface/Core/SurfaceUserIdentification/SurfaceUserHandler.h"
#include "Surface/Core/SurfaceUserIdentification/SurfaceUserIdentification.h"

#include <QTemporaryDir>

namespace
{
// Stands in for the surface and keeps each lock call in order, so a test can check the sequence as
// well as the final state.
class cRecordingSurface : public cSurfaceUserHandler
{
public:
    void SetSurfaceLock(bool locked) override { mLocks.push_back(locked); }
    void UserChanged() override { ++mUserChanges; }
    // A surface that has had no lock call yet counts as locked, so a test can't take silence for
    // an unlock.
    bool IsLocked() const { return mLocks.empty() || mLocks.back(); }
    std::vector<bool> mLocks;
    int mUserChanges = 0;
};

// User IDs travel as two bytes, high byte first: ID 3 becomes {0, 3}.
std::vector<UBYTE> Id(UWORD id) { return {UBYTE(id >> 8), UBYTE(id)}; }
} // namespace

// The rack's profile manager and the surface's identification joined by
// real links, with a probe standing in for the surface scene manager.
class SurfaceUserIdentification : public cCoreTest
{
protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
        ASSERT_TRUE(mDir.isValid());
        // The store is kept in the temporary directory, so each test starts without the data of
        // another.
        mStorage.reset(new cNonVolatileStorageManager(mDir.path() + "/SRAM/Surface SRAM",
                                                      cNonVolatileStorageManager::SURFACE_STORE_SIZE, false, false));
        // The profile manager's output while it starts on an empty profile folder is captured and
        // dropped, to keep it out of the test log.
        testing::internal::CaptureStdout();
        mRack = Make<cUserProfileManager>(false, mDir.path() + "/UserProfiles/");
        testing::internal::GetCapturedStdout();
        // The probe carries the scene manager's protocol name and is made before Start, so a scene
        // recall meant for the real object ends up in its record.
        mSceneManager = Make<cProbe>(SceneManagerProtocol::SURFACE_OBJECT_NAME, 4);
        mListener = Make<cProbe>("UI Probe", 16);
    }
    void TearDown() override
    {
        // The identification holds a raw pointer to the storage, so the objects go first and the
        // storage after them. The base class is torn down last.
        mObjects.clear();
        mStorage.reset();
        cCoreTest::TearDown();
    }
    void SetRackProfile(UWORD id, bool active, UWORD scene, ULONG password)
    {
        // Edits a copy of the profile and puts it back whole, so fields not named here keep their
        // values. It calls the rack directly and posts nothing itself.
        cUserProfile profile = mRack->GetUserProfile(id);
        profile.SetActive(active);
        profile.SetUserScene(scene);
        profile.SetPasswordValue(password);
        mRack->SetUserProfile(profile, id);
    }
    // Creates the identification as the surface does and lets every link
    // and profile arrive.
    cSurfaceUserIdentification *Start()
    {
        // The output is captured from before creation until the queue is empty, because the
        // automatic login and its trace happen in that time. Tests read it from mStartOutput.
        testing::internal::CaptureStdout();
        {
            cSyscallPollLocker lock;
            mIdentification =
                new cSurfaceUserIdentification(&mSurface, mStorage.get(), UserProfileManagerProtocol::OBJECT_NAME);
            // mObjects takes ownership; mIdentification is a plain pointer that is valid until the
            // list is cleared.
            mObjects.emplace_back(mIdentification);
            mIdentification->Init();
            // The UI probe is linked without a sync, so it hears what is passed on later, not the
            // current user. Permission blocked arrives at it on 0x100C.
            RequestParameterLink(cSurfaceUserIdentification::OBJECT_NAME, 0x1000, "UI Probe", 0x1000, false, false);
            RequestParameterLink(cSurfaceUserIdentification::OBJECT_NAME,
                                 UserIdentificationProtocol::PARAM_PERMISSION_BLOCKED, "UI Probe", 0x100C, false,
                                 false);
        }
        // Draining comes after the block above, so the lock is free while the links and profiles
        // are delivered.
        Drain();
        mStartOutput = testing::internal::GetCapturedStdout();
        return mIdentification;
    }
    std::string Login(UWORD id)
    {
        testing::internal::CaptureStdout();
        // The source 0xFFFF is not the handle of a linked listener, so the UI probe is not left
        // out as the sender.
        Post(0, mIdentification->GetHandle(), 0xFFFF, 0x1000, Id(id)); // from another screen
        Drain();
        return testing::internal::GetCapturedStdout();
    }
    // The index counts words, not bytes: index 1 is read from bytes 2 and 3. The store begins with
    // three words: a sentinel, the saved user ID and a second sentinel. memcpy reads them without
    // any need for alignment.
    UWORD StoredWord(int index) const
    {
        UWORD value;
        memcpy(&value, mStorage->GetStartAddress() + 2 * index, 2);
        return value;
    }

    // Declared before the storage, so the directory is removed after the storage is gone.
    QTemporaryDir mDir;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    cRecordingSurface mSurface;
    cUserProfileManager *mRack = nullptr;
    cProbe *mSceneManager = nullptr;
    cProbe *mListener = nullptr;
    cSurfaceUserIdentification *mIdentification = nullptr;
    std::string mStartOutput;
};

TEST_F(SurfaceUserIdentification, AdministratorWithoutPasswordIsLoggedInAndTheSurfaceUnlocks)
{
    cSurfaceUserIdentification *identification = Start();
    EXPECT_TRUE(identification->IsInquiryComplete());
    EXPECT_EQ(identification->GetCurrentUserID(), 0);
    // The surface is locked first and unlocked once, when the administrator has been logged in.
    EXPECT_EQ(mSurface.mLocks, (std::vector<bool>{true, false}));
    EXPECT_EQ(mSurface.mUserChanges, 1);
    EXPECT_NE(mStartOutput.find("Admin logged in"), std::string::npos);
    EXPECT_TRUE(mSceneManager->ReceivedWithMethod(0x1000).empty());
    EXPECT_TRUE(identification->GetCurrentUserPermission(PERMISSION_48_ROLES));
    ASSERT_NE(identification->GetCurrentUserProfile(), nullptr);
    EXPECT_EQ(identification->GetCurrentUserProfile()->GetName(), QString("Admin"));
}

TEST_F(SurfaceUserIdentification, AdministratorWithPasswordKeepsTheSurfaceLockedAndRefusesEverything)
{
    // Set before Start, so the password is already part of the profile that arrives during the
    // initial inquiry.
    SetRackProfile(0, true, 0xFFFF, 0x5151);
    cSurfaceUserIdentification *identification = Start();
    EXPECT_TRUE(identification->IsInquiryComplete());
    // 0xFFFF means that nobody is logged in. The inquiry is still complete, so the lock is not
    // just a sign of waiting.
    EXPECT_EQ(identification->GetCurrentUserID(), 0xFFFF);
    EXPECT_TRUE(mSurface.IsLocked());
    EXPECT_EQ(identification->GetCurrentUserProfile(), nullptr);
    // Without a current user there is no profile to ask, and each permission has to come back as
    // refused, not as a default.
    for (int p = 0; p < NUMBER_OF_USER_PERMISSIONS; ++p)
        EXPECT_FALSE(identification->GetCurrentUserPermission(eUserPermissions(p))) << p;
}

TEST_F(SurfaceUserIdentification, ANewUserRecallsTheirSceneOnceAndIsSaved)
{
    SetRackProfile(3, true, 12, 0x3333);
    cSurfaceUserIdentification *identification = Start();
    const std::string out = Login(3);
    EXPECT_EQ(identification->GetCurrentUserID(), 3);
    EXPECT_EQ(identification->GetPreviousUserID(), 0);
    EXPECT_NE(out.find("User 4 logged in"), std::string::npos);
    const auto recalls = mSceneManager->ReceivedWithMethod(0x1000);
    ASSERT_EQ(recalls.size(), 1u);
    // Scene 12 goes out as a word, high byte first (0x00, 0x0C), followed by a zero byte.
    EXPECT_EQ(recalls[0].mPayload, (std::vector<UBYTE>{0x00, 0x0C, 0x00}));
    EXPECT_EQ(StoredWord(0), cSurfaceUserIdentification::SENTINEL_BEGINNING);
    EXPECT_EQ(StoredWord(1), 3);
    EXPECT_EQ(StoredWord(2), cSurfaceUserIdentification::SENTINEL_END);
    // The count is 2 because the administrator's login during Start was the first change.
    EXPECT_EQ(mSurface.mUserChanges, 2);

    mSceneManager->Clear();
    // The same user logging in again is no change: the scene is not recalled and the surface is
    // not told.
    Login(3);
    EXPECT_TRUE(mSceneManager->ReceivedWithMethod(0x1000).empty());
    EXPECT_EQ(mSurface.mUserChanges, 2);
}

TEST_F(SurfaceUserIdentification, RefusedLoginsAreTracedChangeNothingAndAreStillPassedOn)
{
    cSurfaceUserIdentification *identification = Start();
    struct sCase
    {
        UWORD mId;
        const char *mTrace;
    } cases[] = {{2, "User ID 2 Profile is not active"}, {10, "User ID 10 is not valid"},
                 {0xFFFF, "User ID 65535 is not valid"}};
    // User 2 exists but is inactive; 10 is the first ID past the ten users, 0 to 9; 0xFFFF is the
    // value for nobody. The listener is cleared in each pass, so the count of 1 belongs to that
    // login alone.
    for (const sCase &c : cases)
    {
        mListener->Clear();
        const std::string out = Login(c.mId);
        EXPECT_NE(out.find(c.mTrace), std::string::npos) << c.mId;
        EXPECT_EQ(identification->GetCurrentUserID(), 0);
        EXPECT_EQ(mListener->ReceivedWithMethod(0x1000).size(), 1u) << c.mId;
    }
    EXPECT_TRUE(mSceneManager->ReceivedWithMethod(0x1000).empty());
}

TEST_F(SurfaceUserIdentification, AProfileChangeFromTheRackReachesTheSurface)
{
    cSurfaceUserIdentification *identification = Start();
    // The edit is sent as a message to the rack, not set there directly, so it takes the way a
    // change made by another screen would: to the rack, and from there over the link to the
    // surface.
    cUserProfile edit = mRack->GetUserProfile(0);
    edit.SetComment("edited on the rack");
    cJTNetMessage message;
    cUserProfile::PackJTNetMessage(edit, message);
    message.mConnectionId = 0;
    message.mDestination = mRack->GetHandle();
    message.mSource = 0xFFFF;
    // On the rack, the method is 0x1000 plus the user ID, so this addresses user 0, who is also
    // the user logged in on the surface.
    message.mMethod = 0x1000;
    testing::internal::CaptureStdout();
    gRegistryRouter->AddMessageToMessageBuffer(message);
    Drain();
    testing::internal::GetCapturedStdout();
    ASSERT_NE(identification->GetCurrentUserProfile(), nullptr);
    EXPECT_EQ(identification->GetCurrentUserProfile()->GetComment(), QString("edited on the rack"));
}

// A refused login is only traced: when an administrator later activates
// that user's profile, nobody is logged in, no scene is recalled and the
// surface keeps its user until a new login comes.
TEST_F(SurfaceUserIdentification, ALaterActivationOfARefusedUserLogsNobodyIn)
{
    // The profile has a scene, so a late login would show in the scene manager's record as well as
    // in the user ID.
    SetRackProfile(3, false, 12, 0x3333);
    cSurfaceUserIdentification *identification = Start();
    // Sends the rack's present copy of a profile with just the active flag changed, drains the
    // queue and returns the traces, where a login would leave its text.
    const auto sendProfile = [this](UWORD id, bool active) {
        cUserProfile edit = mRack->GetUserProfile(id);
        edit.SetActive(active);
        cJTNetMessage message;
        cUserProfile::PackJTNetMessage(edit, message);
        message.mConnectionId = 0;
        message.mDestination = mRack->GetHandle();
        message.mSource = 0xFFFF;
        message.mMethod = UWORD(0x1000 + id);
        testing::internal::CaptureStdout();
        gRegistryRouter->AddMessageToMessageBuffer(message);
        Drain();
        return testing::internal::GetCapturedStdout();
    };
    // Taken after Start, so the administrator's own login is already counted and any later
    // increase would be a new one.
    const int userChanges = mSurface.mUserChanges;
    EXPECT_NE(Login(3).find("User ID 3 Profile is not active"), std::string::npos);
    EXPECT_EQ(identification->GetCurrentUserID(), 0);
    mSceneManager->Clear();
    const std::string activated = sendProfile(3, true);
    EXPECT_EQ(identification->GetCurrentUserID(), 0) << "the refused login was taken late";
    EXPECT_EQ(activated.find("logged in"), std::string::npos) << activated;
    EXPECT_TRUE(mSceneManager->ReceivedWithMethod(0x1000).empty()) << "user 3's scene was recalled";
    EXPECT_EQ(mSurface.mUserChanges, userChanges);

    // A login once the profile is active is taken as any other.
    Login(3);
    EXPECT_EQ(identification->GetCurrentUserID(), 3);
    EXPECT_EQ(mSceneManager->ReceivedWithMethod(0x1000).size(), 1u);
}

TEST_F(SurfaceUserIdentification, AnUnreadableProfileInTheInitialInquiryStillLetsItComplete)
{
    // No profile manager under this name: the ten profiles come by hand,
    // the fifth of them unreadable.
    testing::internal::CaptureStdout();
    {
        cSyscallPollLocker lock;
        // No object carries this name, so the inquiry gets no answer of its own and the profiles
        // posted below are the only ones to arrive.
        mIdentification = new cSurfaceUserIdentification(&mSurface, mStorage.get(), "Absent User Profile Manager");
        mObjects.emplace_back(mIdentification);
        mIdentification->Init();
    }
    Drain();
    for (UWORD id = 0; id < UserIdentificationProtocol::NUMBER_OF_USERS; ++id)
    {
        cJTNetMessage packed;
        cUserProfile::PackJTNetMessage(mRack->GetUserProfile(id), packed);
        std::vector<UBYTE> payload(packed.GetDataBuffer(), packed.GetDataBuffer() + packed.GetLength());
        // The fifth profile loses its last three bytes, so it can't be unpacked in full.
        if (id == 4)
            payload.resize(payload.size() - 3);
        // The identification takes profile n on 0x1002 + n: 0x1002 for user 0 up to 0x100B for
        // user 9, with the cut one on 0x1006.
        Post(0, mIdentification->GetHandle(), 0xFFFF, UWORD(0x1002 + id), payload);
        Drain();
    }
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("User profile message malformed"), std::string::npos) << out;
    // The unreadable profile still counts as an answer. If it did not, the inquiry would wait for
    // a tenth profile and the surface would stay locked.
    EXPECT_TRUE(mIdentification->IsInquiryComplete());
    EXPECT_EQ(mIdentification->GetCurrentUserID(), 0);
    EXPECT_FALSE(mSurface.IsLocked());
    ASSERT_NE(mIdentification->GetCurrentUserProfile(), nullptr);
    EXPECT_EQ(mIdentification->GetCurrentUserProfile()->GetName(), QString("Admin"));
    EXPECT_TRUE(mIdentification->GetCurrentUserPermission(PERMISSION_48_ROLES));
}

TEST_F(SurfaceUserIdentification, ShortMessagesAreDropped)
{
    cSurfaceUserIdentification *identification = Start();
    mListener->Clear();
    testing::internal::CaptureStdout();
    // One byte where an ID needs two; read as an ID it would name user 3. The next message is a
    // profile for user 3 (0x1002 + 3) that ends after two bytes.
    Post(0, identification->GetHandle(), 0xFFFF, 0x1000, {0x03});
    Post(0, identification->GetHandle(), 0xFFFF, 0x1005, {0x01, 'X'});
    Drain();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(identification->GetCurrentUserID(), 0);
    // A short message is not passed on, unlike a refused login, which has a valid length and still
    // reaches the listeners.
    EXPECT_TRUE(mListener->ReceivedWithMethod(0x1000).empty());
    EXPECT_EQ(identification->GetCurrentUserProfile()->GetName(), QString("Admin"));
}

TEST_F(SurfaceUserIdentification, NewListenersLearnCurrentAndPreviousUser)
{
    SetRackProfile(3, true, 0xFFFF, 0x3333);
    Start();
    Login(3);
    cProbe *late = Make<cProbe>("Late Probe", 4);
    {
        cSyscallPollLocker lock;
        // Here the fifth argument is true, unlike in Start: it asks for a sync, so the late probe
        // gets the current values without a new login.
        RequestParameterLink(cSurfaceUserIdentification::OBJECT_NAME, 0x1000, "Late Probe", 0x1000, true, false);
        RequestParameterLink(cSurfaceUserIdentification::OBJECT_NAME, 0x1001, "Late Probe", 0x1001, true, false);
    }
    Drain();
    ASSERT_EQ(late->ReceivedWithMethod(0x1000).size(), 1u);
    EXPECT_EQ(late->ReceivedWithMethod(0x1000)[0].mPayload, Id(3));
    ASSERT_EQ(late->ReceivedWithMethod(0x1001).size(), 1u);
    // 0x1001 carries the previous user, here the administrator who was logged in during Start.
    EXPECT_EQ(late->ReceivedWithMethod(0x1001)[0].mPayload, Id(0));
}

TEST_F(SurfaceUserIdentification, PermissionBlockedReachesItsListeners)
{
    cSurfaceUserIdentification *identification = Start();
    {
        cSyscallPollLocker lock;
        // A direct call made under the lock; the message it queues is delivered by the Drain that
        // follows.
        identification->PermissionBlocked();
    }
    Drain();
    // The probe hears it on 0x100C, the method it was linked with in Start. The message has no
    // payload: its arrival is the whole content.
    const auto blocked = mListener->ReceivedWithMethod(0x100C);
    ASSERT_EQ(blocked.size(), 1u);
    EXPECT_TRUE(blocked[0].mPayload.empty());
}

TEST_F(SurfaceUserIdentification, DamagedStorageIsRepairedAndTheSavedUserIsAlwaysTheAdministrator)
{
    // Six bytes cover both sentinels and the user ID between them. The damage must be done before
    // Start, because the store is checked and repaired while the identification starts.
    memset(mStorage->GetStartAddress(), 0xAB, 6);
    Start();
    EXPECT_EQ(StoredWord(0), cSurfaceUserIdentification::SENTINEL_BEGINNING);
    EXPECT_EQ(StoredWord(2), cSurfaceUserIdentification::SENTINEL_END);
    EXPECT_EQ(mIdentification->GetSavedUserID(), 0);
}
