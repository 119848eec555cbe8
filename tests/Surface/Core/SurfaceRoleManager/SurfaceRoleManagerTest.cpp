#include "JTNet/Core/NetObjectPtr.h"
#include "RackRoleManagerStandIn.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "Surface/Core/SurfaceRoleManager/SurfaceRoleHandler.h"
#include "Surface/Core/SurfaceRoleManager/SurfaceRoleManager.h"

#include <QTemporaryDir>

namespace
{
// Keeps roles in call order and counts profile changes, so a repeated or missing callback shows up
// as well as a wrong value.
class cRecordingSurface : public cSurfaceRoleHandler
{
public:
    void RoleChanged(UBYTE role) override { mRoles.push_back(role); }
    void CurrentRoleProfileChanged() override { ++mProfileChanges; }
    std::vector<UBYTE> mRoles;
    int mProfileChanges = 0;
};
} // namespace

class SurfaceRoleManager : public cCoreTest
{
protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
        ASSERT_TRUE(mDir.isValid());
        // The rack exists before any Start, so the manager's link request finds an object that can
        // answer with a profile.
        mRack = Make<cRackRoleManagerStandIn>();
        mRack->SetRange(2, 10, 20, "Monitors");
        mRack->SetRange(3, 100, 199, "Broadcst");
        mListener = Make<cProbe>("Role Listener", 4);
    }
    void TearDown() override
    {
        // The manager holds a reference to the storage, so the objects must go before the store
        // does.
        mObjects.clear();
        mStorage.reset();
        cCoreTest::TearDown();
    }
    UBYTE *Region() { return mStorage->GetStartAddress(); }
    // Opens the store as the surface does at every start, then builds and
    // initialises the role manager.
    cSurfaceRoleManager *Start(const std::function<void()> &beforeBuild = {})
    {
        mStorage.reset(new cNonVolatileStorageManager(mDir.path() + "/Surface SRAM",
                                                      cNonVolatileStorageManager::SURFACE_STORE_SIZE, false, false));
        // Runs while the store is open but not yet read by a manager, the one point where a test
        // can alter the stored bytes that the new manager will load.
        if (beforeBuild)
            beforeBuild();
        testing::internal::CaptureStdout();
        {
            cSyscallPollLocker lock;
            mRoles = new cSurfaceRoleManager(&mSurface, *mStorage);
            mObjects.emplace_back(mRoles);
            mRoles->Init();
            // Links the listener to the manager's role parameter, so later role changes reach it
            // as method 0x1000.
            RequestParameterLink(cSurfaceRoleManager::OBJECT_NAME, 0x1000, "Role Listener", 0x1000, false, false);
        }
        Drain();
        mStartOutput = testing::internal::GetCapturedStdout();
        return mRoles;
    }
    // Drops the owning pointer held in mObjects, which the raw mRoles merely mirrors. The store
    // stays open until the next Start replaces it.
    void Stop()
    {
        cSyscallPollLocker lock;
        mObjects.erase(std::remove_if(mObjects.begin(), mObjects.end(),
                                      [this](const tNetObjectPtr<cNetObject> &o) { return o.get() == mRoles; }),
                       mObjects.end());
        mRoles = nullptr;
    }
    // Returns what was printed while the message was handled. Pass the listener's handle as source
    // when a reply is expected, as method 11 needs.
    std::string Send(UWORD method, const std::vector<UBYTE> &payload, UWORD source = 0xFFFF)
    {
        testing::internal::CaptureStdout();
        Post(0, mRoles->GetHandle(), source, method, payload);
        Drain();
        return testing::internal::GetCapturedStdout();
    }

    QTemporaryDir mDir;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    cRecordingSurface mSurface;
    cRackRoleManagerStandIn *mRack = nullptr;
    cProbe *mListener = nullptr;
    cSurfaceRoleManager *mRoles = nullptr;
    std::string mStartOutput;
};

TEST_F(SurfaceRoleManager, AFreshSurfaceHasNoRoleAndAllowsEveryScene)
{
    cSurfaceRoleManager *roles = Start();
    EXPECT_EQ(roles->GetCurrentRoleID(), 0);
    EXPECT_EQ(mRack->GetNumberOfInformListItems(0x1000), 1);
    EXPECT_TRUE(mSurface.mRoles.empty());
    EXPECT_EQ(mSurface.mProfileChanges, 0); // the default profile arrived: no change
    EXPECT_TRUE(roles->IsSceneAllowed(0));
    EXPECT_TRUE(roles->IsSceneAllowed(499));
}

TEST_F(SurfaceRoleManager, ARoleMessageRelinksFollowsTheProfileAndIsPassedOn)
{
    cSurfaceRoleManager *roles = Start();
    Send(0x1000, {2});
    EXPECT_EQ(roles->GetCurrentRoleID(), 2);
    EXPECT_EQ(mSurface.mRoles, std::vector<UBYTE>{2});
    EXPECT_EQ(mSurface.mProfileChanges, 1);
    // The link has moved from role 0's profile at 0x1000 to role 2's at 0x1000 + 2, leaving
    // nothing behind on the old one.
    EXPECT_EQ(mRack->GetNumberOfInformListItems(0x1000), 0);
    EXPECT_EQ(mRack->GetNumberOfInformListItems(0x1002), 1);
    EXPECT_STREQ(roles->GetCurrentRoleProfile().GetRoleName(), "Monitors");
    EXPECT_EQ(Region()[2], 2);
    ASSERT_EQ(mListener->ReceivedWithMethod(0x1000).size(), 1u);

    const struct
    {
        UWORD mScene;
        // Both ends of the range 10 to 20 are allowed. Scene 499 is still held to the range, while
        // 500 is allowed despite lying outside it.
        bool mAllowed;
    } cases[] = {{9, false}, {10, true}, {20, true}, {21, false}, {499, false}, {500, true}};
    for (const auto &c : cases)
        EXPECT_EQ(roles->IsSceneAllowed(c.mScene), c.mAllowed) << c.mScene;

    // Repeating the current role must neither call the handler again nor add a second link.
    Send(0x1000, {2});
    EXPECT_EQ(mSurface.mRoles, std::vector<UBYTE>{2});
    EXPECT_EQ(mRack->GetNumberOfInformListItems(0x1002), 1);
}

TEST_F(SurfaceRoleManager, StatusMessages)
{
    cSurfaceRoleManager *roles = Start();
    EXPECT_NE(Send(10, {2, 3}).find("Bad version number in cSurfaceRoleManager message, Version = 2"),
              std::string::npos);
    EXPECT_EQ(roles->GetCurrentRoleID(), 0);

    // The payload is a version and then a role; version 1 is accepted. The single announcement
    // checked below also shows that the refused version 2 message announced nothing.
    Send(10, {1, 3});
    EXPECT_EQ(roles->GetCurrentRoleID(), 3);
    const auto announced = mListener->ReceivedWithMethod(0x1000);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].mPayload, std::vector<UBYTE>{3});

    Send(11, {}, mListener->GetHandle());
    const auto replies = mListener->ReceivedWithMethod(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].mPayload, (std::vector<UBYTE>{1, 3}));
}

TEST_F(SurfaceRoleManager, BadRolesAndShortMessagesChangeNothing)
{
    cSurfaceRoleManager *roles = Start();
    // In turn: a role above 4, a role message with no role, a status with a version but no role,
    // and a profile cut to one byte.
    Send(0x1000, {7});
    Send(0x1000, {});
    Send(10, {1});
    Send(0x1001, {0x00});
    EXPECT_EQ(roles->GetCurrentRoleID(), 0);
    EXPECT_TRUE(mSurface.mRoles.empty());
    EXPECT_TRUE(mListener->ReceivedWithMethod(0x1000).empty());
}

TEST_F(SurfaceRoleManager, ForceNoRoleReturnsToRoleZeroAndTellsTheListeners)
{
    cSurfaceRoleManager *roles = Start();
    Send(0x1000, {3});
    // Discards the announcement of role 3, so the one counted below can come only from
    // ForceNoRole.
    mListener->Clear();
    {
        cSyscallPollLocker lock;
        roles->ForceNoRole();
    }
    Drain();
    EXPECT_EQ(roles->GetCurrentRoleID(), 0);
    EXPECT_EQ(mListener->ReceivedWithMethod(0x1000).size(), 1u);
    EXPECT_TRUE(roles->IsSceneAllowed(150));
}

TEST_F(SurfaceRoleManager, TheRoleSurvivesARestartUnlessItsStorageIsDamaged)
{
    Start();
    Send(0x1000, {3});
    Stop();
    cSurfaceRoleManager *roles = Start();
    EXPECT_EQ(roles->GetCurrentRoleID(), 3);
    EXPECT_EQ(roles->GetCurrentRoleProfile().mAllowedScenesStart, 100);
    Stop();

    struct sCase
    {
        const char *mName;
        int mOffset;
        // Written over the stored byte at mOffset; the role itself sits at offset 2, between the
        // sentinels at 0 and 4.
        UBYTE mValue;
    } cases[] = {{"beginning sentinel", 0, 0x00}, {"end sentinel", 4, 0x00}, {"role beyond 4", 2, 7}};
    for (const sCase &c : cases)
    {
        roles = Start([&] { Region()[c.mOffset] = c.mValue; });
        EXPECT_EQ(roles->GetCurrentRoleID(), 0) << c.mName;
        EXPECT_EQ(mRack->GetNumberOfInformListItems(0x1000), 1) << c.mName;
        // Stores role 3 again, so the next case starts from a sound non-zero role and a result of
        // 0 must come from its own damage.
        Send(0x1000, {3});
        Stop();
        Drain();
    }
}

TEST_F(SurfaceRoleManager, EachRoleGetsItsSceneSafeManager)
{
    std::vector<std::string> names;
    cSurfaceRoleManager::SetSceneSafeManagerFactory([&](const char *name, cNonVolatileStorageManager &) {
        names.push_back(name);
        return tNetObjectPtr<cNetObject>(MakeNetObject<cProbe>(name, 1));
    });
    cSurfaceRoleManager *roles = Start();
    // The factory is static and its lambda refers to the local names, so it is cleared once Start
    // has used it, before it can outlive this test.
    cSurfaceRoleManager::SetSceneSafeManagerFactory({});
    EXPECT_EQ(names, (std::vector<std::string>{"Surface Role Scene Safe Manager 1", "Surface Role Scene Safe Manager 2",
                                               "Surface Role Scene Safe Manager 3", "Surface Role Scene Safe Manager 4",
                                               "Surface Role Scene Safe Manager 5"}));
    // Indexes run from 0 while the names count from 1, so index 4 gives manager 5 and index 5 is
    // past the end.
    ASSERT_NE(roles->GetSceneSafeManager(4), nullptr);
    EXPECT_STREQ(roles->GetSceneSafeManager(4)->GetName(), "Surface Role Scene Safe Manager 5");
    EXPECT_EQ(roles->GetSceneSafeManager(5), nullptr);
}
