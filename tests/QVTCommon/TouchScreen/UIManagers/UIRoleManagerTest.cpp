#include "Surface/Core/SurfaceRoleManager/RackRoleManagerStandIn.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "Surface/Core/SurfaceRoleManager/SurfaceRoleManager.h"

#include <QStringList>
#include <QTemporaryDir>

namespace
{
// High byte first, as scene numbers travel in the messages: Word(31) gives {0, 31} and Word(501)
// gives {1, 245}.
std::vector<UBYTE> Word(UWORD value) { return {UBYTE(value >> 8), UBYTE(value)}; }
} // namespace

// The surface role manager, a stand-in rack role manager, the UI role
// manager and a probe for the controls bound to the scene range.
class UIRoleManager : public cCoreTest
{
protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
        ASSERT_TRUE(mDir.isValid());
        // Must exist before the surface manager, whose constructor takes a reference to it. The
        // path lies in the temporary directory, so nothing stored by one test reaches the next.
        mStorage.reset(new cNonVolatileStorageManager(mDir.path() + "/Surface SRAM",
                                                      cNonVolatileStorageManager::SURFACE_STORE_SIZE, false, false));
        mRack = Make<cRackRoleManagerStandIn>();
        // Set before the surface and UI managers start, so that a test can expect this range and
        // name for role 2 as soon as SetUp ends.
        mRack->SetRange(2, 10, 20, "Monitors");
        testing::internal::CaptureStdout();
        {
            cSyscallPollLocker lock;
            mSurface = new cSurfaceRoleManager(nullptr, *mStorage);
            mObjects.emplace_back(mSurface);
            mSurface->Init();
        }
        mUI = new cUIRoleManager("");
        mObjects.emplace_back(mUI);
        mControls = Make<cProbe>("Scene Range Control", 4);
        {
            // The parameter numbers are the same on both sides of each link, 0x1001 for the start
            // and 0x1002 for the end, so ControlValues can look values up by the UI manager's own
            // numbers. The inner scope ends the lock before Drain runs.
            cSyscallPollLocker lock;
            RequestParameterLink(cUIRoleManager::OBJECT_NAME, 0x1001, "Scene Range Control", 0x1001, true, true);
            RequestParameterLink(cUIRoleManager::OBJECT_NAME, 0x1002, "Scene Range Control", 0x1002, true, true);
        }
        Drain();
        testing::internal::GetCapturedStdout();
        // Connected after Drain, and followed by clearing both receivers, so that start-up traffic
        // does not count in a test.
        QObject::connect(mUI, &cUIRoleManager::CurrentRoleIDChanged,
                         [this](UBYTE role) { mSignals << QString("role %1").arg(role); });
        QObject::connect(mUI, &cUIRoleManager::RoleProfileChanged,
                         [this](UBYTE role) { mSignals << QString("profile %1").arg(role); });
        mControls->Clear();
        mRack->Clear();
    }
    void TearDown() override
    {
        // The managers go before the storage, because the surface manager was built on a reference
        // to it.
        mObjects.clear();
        mStorage.reset();
        cCoreTest::TearDown();
    }
    // Plays a range control: the message names the probe as its source, and the result is whatever
    // was traced while it was handled. Only one stdout capture can be open at a time, so a caller
    // must have closed its own first.
    std::string SendFromControl(UWORD method, const std::vector<UBYTE> &payload)
    {
        testing::internal::CaptureStdout();
        Post(0, mUI->GetHandle(), mControls->GetHandle(), method, payload);
        Drain();
        return testing::internal::GetCapturedStdout();
    }
    // Leaves the receivers and the signal list empty, so later checks see just the effects of the
    // step under test.
    void ChangeRole(UBYTE role)
    {
        mUI->PostCurrentRoleID(role);
        Drain();
        mControls->Clear();
        mRack->Clear();
        mSignals.clear();
    }
    // Payloads in order of arrival. Comparing them with a one-element list also proves that no
    // second value was sent.
    std::vector<std::vector<UBYTE>> ControlValues(UWORD method)
    {
        std::vector<std::vector<UBYTE>> values;
        for (const sReceived &r : mControls->ReceivedWithMethod(method))
            values.push_back(r.mPayload);
        return values;
    }

    QTemporaryDir mDir;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    cRackRoleManagerStandIn *mRack = nullptr;
    cSurfaceRoleManager *mSurface = nullptr;
    cUIRoleManager *mUI = nullptr;
    cProbe *mControls = nullptr;
    QStringList mSignals;
};

TEST_F(UIRoleManager, MirrorsTheRolesAndTheirProfiles)
{
    EXPECT_EQ(mUI->GetCurrentRoleID(), 0);
    EXPECT_EQ(mUI->GetRoleAllowedScenesStartNumber(2), 10);
    EXPECT_EQ(mUI->GetRoleAllowedScenesEndNumber(2), 20);
    EXPECT_STREQ(mUI->GetRoleProfile(2).GetRoleName(), "Monitors");
    testing::internal::CaptureStdout();
    // An unknown role is traced and answered with 499 instead of failing.
    EXPECT_EQ(mUI->GetRoleAllowedScenesEndNumber(9), 499);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Unknown Role ID 9"), std::string::npos);
}

TEST_F(UIRoleManager, ARoleChosenOnScreenReachesTheSurfaceAndTheRangeControls)
{
    mUI->PostCurrentRoleID(2);
    Drain();
    EXPECT_EQ(mUI->GetCurrentRoleID(), 2);
    EXPECT_EQ(mSurface->GetCurrentRoleID(), 2);
    EXPECT_EQ(mSignals, QStringList{"role 2"});
    // Scenes 10 and 20 are shown one higher, as 11 and 21.
    EXPECT_EQ(ControlValues(0x1001), std::vector<std::vector<UBYTE>>{Word(11)});
    EXPECT_EQ(ControlValues(0x1002), std::vector<std::vector<UBYTE>>{Word(21)});
    EXPECT_FALSE(mUI->IsSceneAllowed(9));
    EXPECT_TRUE(mUI->IsSceneAllowed(20));
    // 500 lies outside 10 to 20 and is still allowed, unlike 9, so the role's range does not bar
    // it.
    EXPECT_TRUE(mUI->IsSceneAllowed(500));

    testing::internal::CaptureStdout();
    mUI->PostCurrentRoleID(5);
    Drain();
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Unknown Role ID 5"), std::string::npos);
    EXPECT_EQ(mSurface->GetCurrentRoleID(), 2);
}

TEST_F(UIRoleManager, AStartPastTheEndMovesTheEndAndTheRackStoresTheProfile)
{
    ChangeRole(2);
    // Control value 31 is scene 30, past the old end of 20. The end is pulled up to 30 and both
    // controls are told 31.
    SendFromControl(0x1001, Word(31));
    EXPECT_EQ(mUI->GetCurrentRoleAllowedScenesStartNumber(), 30);
    EXPECT_EQ(mUI->GetCurrentRoleAllowedScenesEndNumber(), 30);
    EXPECT_EQ(ControlValues(0x1001), std::vector<std::vector<UBYTE>>{Word(31)});
    EXPECT_EQ(ControlValues(0x1002), std::vector<std::vector<UBYTE>>{Word(31)});
    // The rack's parameter number is 0x1000 plus the role. One message carries start, end and the
    // NUL-terminated name, so moving both bounds costs a single store.
    const auto stored = mRack->ReceivedWithMethod(0x1002);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].mPayload, (std::vector<UBYTE>{0, 30, 0, 30, 'M', 'o', 'n', 'i', 't', 'o', 'r', 's', 0}));
    EXPECT_EQ(mSignals, QStringList{"profile 2"});
}

TEST_F(UIRoleManager, AnEndBeforeTheStartMovesTheStart)
{
    ChangeRole(2);
    // Value 5 is scene 4, below the old start of 10, so the start drops to 4 as well.
    SendFromControl(0x1002, Word(5));
    EXPECT_EQ(mUI->GetCurrentRoleAllowedScenesStartNumber(), 4);
    EXPECT_EQ(mUI->GetCurrentRoleAllowedScenesEndNumber(), 4);
    EXPECT_EQ(mRack->ReceivedWithMethod(0x1002).size(), 1u);
}

TEST_F(UIRoleManager, RefusedScenesAreTracedAndGoNowhere)
{
    // The trace shows the value after one is subtracted: 2 becomes 1, 501 becomes 500, and 0 wraps
    // round to 65535 in 16 bits.
    struct sCase
    {
        const char *mName;
        UBYTE mRole;
        UWORD mMethod;
        UWORD mValue;
        const char *mTrace;
    } cases[] = {
        {"role 0 start", 0, 0x1001, 2, "Attempted to change role 0 start scene to 1"},
        {"role 0 end", 0, 0x1002, 400, "Attempted to change role 0 end scene to 399"},
        {"start value 0", 2, 0x1001, 0, "Invalid Scene Number 65535"},
        {"end beyond 500", 2, 0x1002, 501, "Invalid Scene Number 500"},
    };
    for (const sCase &c : cases)
    {
        ChangeRole(c.mRole);
        const sRoleProfile before = mUI->GetCurrentRoleProfile();
        EXPECT_NE(SendFromControl(c.mMethod, Word(c.mValue)).find(c.mTrace), std::string::npos) << c.mName;
        EXPECT_EQ(mUI->GetCurrentRoleProfile(), before) << c.mName;
        EXPECT_TRUE(mRack->Received().empty()) << c.mName;
        EXPECT_TRUE(mSignals.isEmpty()) << c.mName;
    }
    // Role 0's own start is accepted as no change.
    ChangeRole(0);
    // Value 1 is scene 0, which role 0 already starts at.
    EXPECT_EQ(SendFromControl(0x1001, Word(1)).find("Attempted"), std::string::npos);
}

TEST_F(UIRoleManager, EditedProfilesGoToTheRackButRoleZeroCannotChange)
{
    sRoleProfile edit;
    edit.mAllowedScenesStart = 40;
    edit.mAllowedScenesEnd = 60;
    edit.SetRoleName("FOH");
    // Role 3 is not the current role: its edit is stored under 0x1003 and signalled as a profile
    // change, with no role signal.
    mUI->PostRoleProfile(3, edit);
    Drain();
    EXPECT_EQ(mUI->GetRoleProfile(3), edit);
    EXPECT_EQ(mRack->ReceivedWithMethod(0x1003).size(), 1u);
    EXPECT_EQ(mSignals, QStringList{"profile 3"});

    // Both bounds are refused and traced separately, nothing is sent to the rack, and role 0 keeps
    // its default profile.
    testing::internal::CaptureStdout();
    mUI->PostRoleProfile(0, edit);
    Drain();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Attempted to change role 0 start scene to 40"), std::string::npos);
    EXPECT_NE(out.find("Attempted to change role 0 end scene to 60"), std::string::npos);
    EXPECT_TRUE(mRack->ReceivedWithMethod(0x1000).empty());
    EXPECT_EQ(mUI->GetRoleProfile(0), sRoleProfile());
}
