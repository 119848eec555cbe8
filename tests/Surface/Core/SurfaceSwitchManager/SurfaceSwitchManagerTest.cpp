/*
 * Drives the surface switch manager with press and release messages and compares what a listener
 * hears with the list of switches the manager holds. The listener is linked to each of the seven
 * switch types on a method of its own, so each message can be turned back into a pair of type and
 * pressed byte. Messages are posted through the running core, while direct calls into the manager
 * take the lock. A last test checks that the home key turns a press into a command.
 */
#include "JTNet/Core/NetObjectPtr.h"
#include "Support/CoreHarness.h"

#include "Surface/Core/SurfaceSwitchManager/HomeKeyManager.h"
#include "Surface/Core/SurfaceSwitchManager/SurfaceSwitchManager.h"

#include <memory>
#include <utility>
#include <vector>

namespace
{
// Links to objects these tests do not make would keep the builder busy
// for good: they are dropped once the objects under test are made.
void DropQueuedLinks()
{
    // The builder is reached under the lock and may be absent, hence the null check.
    cSyscallPollLocker lock;
    if (gSystemBuilder != nullptr)
        gSystemBuilder->AbortAllLinksAndExitbusy();
}

using eType = cSurfaceSwitchManager::eSurfaceSwitchType;

// Builds the ten-byte inform-list entry, with each word high byte first. Byte 9, the sync flag,
// stays 0, so a listener linked this way hears later changes only; a test that wants the current
// state sets that byte itself.
std::vector<UBYTE> Entry(UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    return {0, 0, UBYTE(handle >> 8), UBYTE(handle), UBYTE(destinationMethod >> 8), UBYTE(destinationMethod),
            UBYTE(sourceMethod >> 8), UBYTE(sourceMethod), 0, 0};
}

class SwitchManager : public testing::Test
{
protected:
    void SetUp() override
    {
        cSyscallPollLocker lock;
        mManager = MakeNetObject<cSurfaceSwitchManager>();
        mListener = std::make_unique<cListener>("Switch Manager Test Listener", 8);
        DropQueuedLinks();
    }
    void TearDown() override
    {
        cSyscallPollLocker lock;
        mListener.reset();
        mManager.reset();
    }
    // The listener hears each switch type's parameter on its own 0x1000 + type.
    void ListenToAll()
    {
        // Types run from 1 to 7, so the listener's methods run from 0x1001 to 0x1007, which is why
        // it is made with 8 parameters. The manager's own parameter for a type comes from
        // ParameterOf and need not be the same number.
        for (UBYTE type = 1; type <= 7; ++type)
            ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST,
                                          Entry(mListener->GetHandle(), UWORD(0x1000 + type),
                                                cSurfaceSwitchManager::ParameterOf(eType(type)))));
    }
    void Send(eType type, bool pressed)
    {
        ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), cSurfaceSwitchManager::ParameterOf(type),
                                      {UBYTE(pressed ? 1 : 0)}));
    }
    // What the listener heard since the last call: (switch type, byte).
    std::vector<std::pair<int, int>> Heard()
    {
        // Take empties the record, so each call covers just the messages since the one before. An
        // empty payload shows as -1, which no real byte can equal.
        std::vector<std::pair<int, int>> heard;
        for (const sReceived &r : mListener->Take())
            heard.emplace_back(r.mMethod - 0x1000, r.mPayload.empty() ? -1 : r.mPayload[0]);
        return heard;
    }
    std::vector<eType> Held()
    {
        // The list is returned by value, so it can be compared after the lock is released.
        cSyscallPollLocker lock;
        return mManager->GetCurrentlyPressedSwitches();
    }

    // Declared first so that it is still there when the members below are destroyed.
    cCoreRunner mCore;
    tNetObjectPtr<cSurfaceSwitchManager> mManager;
    std::unique_ptr<cListener> mListener;
};

using tHeard = std::vector<std::pair<int, int>>;

TEST_F(SwitchManager, SafesOrFreezeCombineWithResetAloneAndOtherModesTakeOver)
{
    ListenToAll();
    Send(cSurfaceSwitchManager::RESET, true);
    Send(cSurfaceSwitchManager::SAFES, true);
    // The first number is the switch type: Reset is 5 and Safes 6. No release stands between the
    // two presses, so both are held.
    EXPECT_EQ(Heard(), (tHeard{{5, 1}, {6, 1}}));
    EXPECT_EQ(Held(), (std::vector<eType>{cSurfaceSwitchManager::RESET, cSurfaceSwitchManager::SAFES}));
    // Held switches survive from message to message; a mode that does not
    // combine releases them first.
    Send(cSurfaceSwitchManager::COPY, true);
    // Both releases come before the new press, oldest first, so a listener does not see Copy (3)
    // pressed together with the old modes.
    EXPECT_EQ(Heard(), (tHeard{{5, 0}, {6, 0}, {3, 1}}));
    EXPECT_EQ(Held(), (std::vector<eType>{cSurfaceSwitchManager::COPY}));
    Send(cSurfaceSwitchManager::FREEZE_IN_LAYERS, true);
    EXPECT_EQ(Heard(), (tHeard{{3, 0}, {7, 1}})) << "Freeze combines with Reset alone only";
}

TEST_F(SwitchManager, RepeatedPressesAndStrayReleasesSendNothing)
{
    ListenToAll();
    // Paste was not pressed before, so its release changes nothing and is not passed on.
    Send(cSurfaceSwitchManager::PASTE, false);
    EXPECT_TRUE(Heard().empty());
    Send(cSurfaceSwitchManager::SETUP, true);
    Send(cSurfaceSwitchManager::SETUP, true);
    EXPECT_EQ(Heard(), (tHeard{{1, 1}}));
    Send(cSurfaceSwitchManager::LISTEN, false);
    EXPECT_TRUE(Heard().empty());
    Send(cSurfaceSwitchManager::SETUP, false);
    EXPECT_EQ(Heard(), (tHeard{{1, 0}}));
    EXPECT_TRUE(Held().empty());
}

TEST_F(SwitchManager, ReleaseCurrentSwitchesReleasesOldestFirstAndANewListenerHearsTheHeldState)
{
    ListenToAll();
    Send(cSurfaceSwitchManager::RESET, true);
    Send(cSurfaceSwitchManager::SAFES, true);
    // Called to throw away the two presses, so that the last check sees just the releases.
    Heard();
    std::unique_ptr<cListener> late;
    {
        cSyscallPollLocker lock;
        late = std::make_unique<cListener>("Switch Manager Late Listener", 1);
    }
    std::vector<UBYTE> synced = Entry(late->GetHandle(), 0x1000, cSurfaceSwitchManager::ParameterOf(
                                                                     cSurfaceSwitchManager::SAFES));
    // Turns on the sync flag, which makes the manager send the state of Safes at once.
    synced[9] = 1;
    ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST, synced));
    ASSERT_EQ(late->ReceivedWithMethod(0x1000).size(), 1u);
    EXPECT_EQ(late->ReceivedWithMethod(0x1000).front().mPayload, std::vector<UBYTE>{1}) << "Safes is held";
    {
        cSyscallPollLocker lock;
        mManager->ReleaseCurrentSwitches();
    }
    // The releases are queued by a direct call, not by Post, so the core has to settle before the
    // listener's record is read.
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(Heard(), (tHeard{{5, 0}, {6, 0}}));
    EXPECT_TRUE(Held().empty());
    cSyscallPollLocker lock;
    // An explicit reset is needed: late is declared before the lock, so at the end of the scope it
    // would be destroyed after the lock had been released.
    late.reset();
}

TEST_F(SwitchManager, AShortMessageIsDroppedWithATrace)
{
    ListenToAll();
    // The wrapper ends the test if the helper fails fatally, as a fatal check inside a helper
    // leaves just the helper.
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(mManager->GetHandle(), {{"empty press", 0x1000, {}}}));
    EXPECT_TRUE(Held().empty());
    EXPECT_TRUE(Heard().empty());
}

TEST(HomeKey, APressSendsOneHomeCommandAndAReleaseNothing)
{
    cCoreRunner core;
    tNetObjectPtr<cHomeKeyManager> home;
    std::unique_ptr<cListener> selector;
    {
        cSyscallPollLocker lock;
        home = MakeNetObject<cHomeKeyManager>();
        selector = std::make_unique<cListener>("Home Test Selector", 1);
        DropQueuedLinks();
    }
    ASSERT_TRUE(cCoreRunner::Post(home->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST,
                                  Entry(selector->GetHandle(), 0x1000, cHomeKeyManager::PARAM_HOME_COMMAND)));
    // The release is sent first, while the record is still empty, so a command sent by mistake
    // would show at once.
    ASSERT_TRUE(cCoreRunner::Post(home->GetHandle(), cHomeKeyManager::PARAM_HOME_SWITCH, {0}));
    EXPECT_TRUE(selector->Received().empty());
    ASSERT_TRUE(cCoreRunner::Post(home->GetHandle(), cHomeKeyManager::PARAM_HOME_SWITCH, {1}));
    ASSERT_EQ(selector->ReceivedWithMethod(0x1000).size(), 1u);
    // The command carries 0, not the pressed byte 1 that came in.
    EXPECT_EQ(selector->ReceivedWithMethod(0x1000).front().mPayload, std::vector<UBYTE>{0});
    // The objects are reset here so that they are destroyed under the lock and before core, which
    // was declared first.
    cSyscallPollLocker lock;
    selector.reset();
    home.reset();
}
} // namespace
