// The surface's "MCA Activation Manager": the two switches and the state
// they mirror, the word that warns of a DCA entering MCA mode without global
// allow, the status message (version 0 and 1 taken, later ones and short
// ones refused), defaults and the stored region.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "Support/CoreHarness.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "Surface/Core/MCAActivationManager/MCAActivationManager.h"

#include <QTemporaryDir>

namespace MCAActivationManagerTest
{
constexpr const char *PANEL = "MCA Panel";

// Each test gets an empty temporary directory, a manager on a store inside it, and a panel that
// stands for a linked client. Tests act through Send(), then read what the panel was told through
// Told() and what the manager holds through State() or Status(). Calling Open() a second time in a
// test plays a restart on the same stored settings.
class cMCAActivationManagerTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        Open();
        cSyscallPollLocker lock;
        mPanel.reset(new cListener(PANEL, 0x30));
    }
    void TearDown() override
    {
        cSyscallPollLocker lock;
        // The manager was built on *mStorage, so it goes before the store.
        mManager.reset();
        mPanel.reset();
        mStorage.reset();
    }

    // The manager on the store as the file holds it.
    void Open()
    {
        cSyscallPollLocker lock;
        // On a second call the old manager must be gone before the store it refers to is replaced.
        // The argument of the next reset() is built first, so for a moment two stores exist on the
        // same path.
        mManager.reset();
        mStorage.reset(new cNonVolatileStorageManager(mDir.path() + "/Surface SRAM",
                                                      cNonVolatileStorageManager::SURFACE_STORE_SIZE, false, true));
        mManager.reset(new cMCAActivationManager(*mStorage));
    }

    void LinkAll(bool sync = false)
    {
        {
            cSyscallPollLocker lock;
            // The upper bound is exclusive: 0x1000 to 0x101B makes 28 links. Each parameter
            // arrives at the panel under its own number, which is what lets Told() look it up by
            // that number.
            for (UWORD p = 0x1000; p < 0x101C; ++p)
                RequestParameterLink(cMCAActivationManager::OBJECT_NAME, p, PANEL, p, sync, false);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    // Posts in the panel's name. A set value is repeated to the others and not to its sender, so a
    // test that wants the panel to hear the very parameter it sets must post without the panel's
    // handle.
    void Send(UWORD method, const std::vector<UBYTE> &payload)
    {
        ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), method, payload, mPanel->GetHandle()));
    }
    // The values told on one parameter, taken.
    std::vector<std::vector<UBYTE>> Told(UWORD parameter)
    {
        std::vector<std::vector<UBYTE>> values;
        for (const sReceived &r : mPanel->ReceivedWithMethod(parameter))
            values.push_back(r.mPayload);
        return values;
    }
    eMCAActivationState State()
    {
        cSyscallPollLocker lock;
        return mManager->GetMCAActivationState();
    }
    std::vector<UBYTE> Status()
    {
        // What the panel heard earlier is dropped, so that exactly one reply can be expected. With
        // no reply or several, the result is empty and fails a comparison with a 26-byte status.
        mPanel->Clear();
        Send(M_ALL_GET_CURRENT_STORE, {});
        const std::vector<sReceived> replies = mPanel->ReceivedWithMethod(M_REPLY_OK);
        return replies.size() == 1 ? replies[0].mPayload : std::vector<UBYTE>{};
    }

    // Members are destroyed in reverse order, so the core outlives the objects that run on it and
    // the directory outlives the store.
    cCoreRunner mCore;
    QTemporaryDir mDir;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    tNetObjectPtr<cMCAActivationManager> mManager;
    std::unique_ptr<cListener> mPanel;
};

using tValues = std::vector<std::vector<UBYTE>>;

TEST_F(cMCAActivationManagerTest, TheSwitchesExcludeEachOtherAndMirrorTheState)
{
    EXPECT_STREQ(mManager->GetName(), SurfaceObjectNames::MCA_ACTIVATION_MANAGER);
    // 24 modes at 0x1000 to 0x1017, the two switches at 0x1018 and 0x1019, the state at 0x101A and
    // the warning at 0x101B make 28.
    EXPECT_EQ(mManager->GetNumberOfParameters(), 28);
    LinkAll();
    // The other switch is told 0 even though it was off already, and the state follows as 1.
    Send(0x1018, {1});
    EXPECT_EQ(State(), MCA_ACTIVATION_GLOBAL_ALLOW);
    EXPECT_EQ(Told(0x1019), (tValues{{0}}));
    EXPECT_EQ(Told(0x101A), (tValues{{1}}));
    mPanel->Clear();
    Send(0x1019, {1});
    EXPECT_EQ(State(), MCA_ACTIVATION_FORCE_ON_MIX);
    EXPECT_EQ(Told(0x1018), (tValues{{0}})) << "global allow is told off";
    EXPECT_EQ(Told(0x101A), (tValues{{2}}));
    mPanel->Clear();
    Send(0x1019, {0});
    EXPECT_EQ(State(), MCA_ACTIVATION_OFF) << "not back to global allow";
    EXPECT_EQ(Told(0x101A), (tValues{{0}}));

    // The state itself: the switches follow a change; the sender's value is
    // repeated to the others either way; a state past force on mix is
    // refused.
    mPanel->Clear();
    // Posted without the panel's handle, so the panel counts as one of the others and hears 0x101A
    // too. The state goes from 0 to 1, and both switches are told.
    ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), 0x101A, {1}));
    EXPECT_EQ(Told(0x1018), (tValues{{1}}));
    EXPECT_EQ(Told(0x1019), (tValues{{0}}));
    EXPECT_EQ(Told(0x101A), (tValues{{1}}));
    mPanel->Clear();
    // The same state again is no change: the switches stay quiet, but the value is still repeated.
    ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), 0x101A, {1}));
    EXPECT_TRUE(Told(0x1018).empty());
    EXPECT_EQ(Told(0x101A), (tValues{{1}}));
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(mManager->GetHandle(), {{"state 3", 0x101A, {3}},
                                                                                 {"no value", 0x1018, {}}}));
    EXPECT_EQ(State(), MCA_ACTIVATION_GLOBAL_ALLOW);
}

// mState is put in force before the mode is switched on; mWarned tells whether the word on 0x101B
// must follow.
struct sEnterCase
{
    const char *mName;
    UBYTE mState;
    bool mWarned;
};

TEST_F(cMCAActivationManagerTest, EnteringMCAModeWithoutGlobalAllowWarns)
{
    const std::vector<sEnterCase> cases = {
        {"state off", 0, true},
        {"global allow", 1, false},
        {"force on mix", 2, true},
    };
    LinkAll();
    for (const sEnterCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), 0x101A, {c.mState}));
        // The mode left on by the previous case is switched off first. Without this the next 1
        // would be no entry into MCA mode, and from the second case on no warning could come.
        Send(0x1005, {0});
        mPanel->Clear();
        Send(0x1005, {1});
        EXPECT_EQ(Told(0x101B), (c.mWarned ? tValues{{0, 4}} : tValues{}));
        mPanel->Clear();
        Send(0x1005, {1});
        EXPECT_TRUE(Told(0x101B).empty()) << "already in MCA mode";
    }
    cSyscallPollLocker lock;
    // Parameter 0x1005 is mode 5, counted from 0 at 0x1000; its neighbour 4 must be untouched.
    EXPECT_TRUE(mManager->GetMCAMode(5));
    EXPECT_FALSE(mManager->GetMCAMode(4));
}

TEST_F(cMCAActivationManagerTest, StatusVersionsLengthsAndWhatChanged)
{
    // Byte 0 is the version, bytes 1 to 24 are the modes and byte 25 is the state. Byte 1 + 2
    // therefore belongs to parameter 0x1002 and byte 1 + 23 to 0x1017.
    std::vector<UBYTE> status(26, 0);
    status[0] = 0; // version 0 is taken
    status[1 + 2] = 1;
    status[1 + 23] = 1;
    status[25] = 2;
    LinkAll();
    Send(M_ALL_SET_CURRENT_STORE, status);
    EXPECT_EQ(Told(0x1002), (tValues{{1}}));
    EXPECT_EQ(Told(0x1017), (tValues{{1}}));
    EXPECT_TRUE(Told(0x1003).empty()) << "an unchanged mode is not told";
    EXPECT_EQ(Told(0x1018), (tValues{{0}}));
    EXPECT_EQ(Told(0x1019), (tValues{{1}}));
    EXPECT_EQ(Told(0x101A), (tValues{{2}}));
    std::vector<UBYTE> expected = status;
    // The status went in as version 0 but is given out as version 1, with the other 25 bytes
    // unchanged.
    expected[0] = 1;
    EXPECT_EQ(Status(), expected);

    std::vector<UBYTE> later = status;
    later[0] = 2;
    // The refused messages carry something that would show if they were taken: here state 0
    // instead of 2, in the short one a 1 for mode 0. The one with state 7 repeats the modes in
    // force, so the final comparison holds for it as well.
    later[25] = 0;
    std::vector<UBYTE> wrongState = status;
    wrongState[0] = 1;
    wrongState[25] = 7;
    std::vector<UBYTE> shortStatus(status.begin(), status.end() - 1);
    shortStatus[0] = 1;
    shortStatus[1] = 1;
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(mManager->GetHandle(),
                                                          {
                                                              {"a later version", M_ALL_SET_CURRENT_STORE, later},
                                                              {"25 bytes", M_ALL_SET_CURRENT_STORE, shortStatus},
                                                              {"a state past the last", M_ALL_SET_CURRENT_STORE, wrongState},
                                                              {"no version", M_ALL_SET_CURRENT_STORE, {}},
                                                          }));
    EXPECT_EQ(Status(), expected);
}

// A show from a unit that wrote a state no unit makes still recalls its
// MCA modes; the state in force stays.
TEST_F(cMCAActivationManagerTest, AStatusWithAStateNoUnitMakesStillRecallsTheModes)
{
    std::vector<UBYTE> status(26, 0);
    status[0] = 1;
    status[1 + 5] = 1;
    status[25] = 7;
    LinkAll();
    Send(M_ALL_SET_CURRENT_STORE, status);
    EXPECT_EQ(Told(0x1005), (tValues{{1}}));
    EXPECT_TRUE(Told(0x101A).empty());
    EXPECT_EQ(State(), MCA_ACTIVATION_OFF);
    // The reply carries the state in force, 0, and not the 7 that was sent; the modes match what
    // was sent.
    status[25] = MCA_ACTIVATION_OFF;
    EXPECT_EQ(Status(), status);
}

TEST_F(cMCAActivationManagerTest, TheRegionKeepsTheSettingsAndDefaultsTellNobody)
{
    Send(0x1000, {1});
    Send(0x1018, {1});
    // Manager and store are replaced, so the values read below can come only from the stored
    // region.
    Open();
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(mManager->GetMCAMode(0));
        EXPECT_EQ(mManager->GetMCAActivationState(), MCA_ACTIVATION_GLOBAL_ALLOW);
    }
    // The links belong to the new manager, so they are made after Open(). With sync set the panel
    // is told the present values although nothing changed.
    LinkAll(true);
    EXPECT_EQ(Told(0x1000), (tValues{{1}}));
    EXPECT_EQ(Told(0x1018), (tValues{{1}}));
    EXPECT_EQ(Told(0x1019), (tValues{{0}}));
    EXPECT_EQ(Told(0x101A), (tValues{{1}}));
    mPanel->Clear();
    // The links are still in place, so the silence shows that loading defaults informs no client;
    // the change is visible in the manager alone.
    Send(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_TRUE(mPanel->Received().empty());
    EXPECT_EQ(State(), MCA_ACTIVATION_OFF);
    cSyscallPollLocker lock;
    EXPECT_FALSE(mManager->GetMCAMode(0));
}
} // namespace MCAActivationManagerTest
