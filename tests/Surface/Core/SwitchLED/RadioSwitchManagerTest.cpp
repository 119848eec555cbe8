// Radio switch groups over real keys: selection, presses, releases, the
// blank, refused messages and the encoder group's permission check.
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "Surface/Core/SwitchLED/SwitchLEDFixture.h"

#include "Support/TraceCollector.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "Surface/Core/SwitchLED/RadioSwitchManager.h"

namespace RadioSwitchManagerTest
{
// Drives a radio group through the running core, either by pressing keys on the simulated panel or
// by posting messages straight to the group's handle. It then checks the lit keys, the current
// index and what a linked listener hears. A press reaches the group only through ticks, so the
// checks come after them. Key numbers count from 1 and selections from 0, so key 3 is selection 2.
// The last test turns to the encoder function group and gives the board a permission source.
constexpr const char *GROUP = SurfaceObjectNames::PROCESSING_EAST_PAGE_SWITCH_MANAGER;
constexpr const char *KEY = SurfaceObjectNames::PROCESSING_EAST_PAGE_SWITCH;
constexpr const char *LISTENER = "Radio Group Listener";

class RadioSwitchGroups : public testing::Test
{
protected:
    void SetUp() override
    {
        {
            // The lock covers only the making of the listener and its links; its scope closes
            // before Settle and Tick run the core.
            cSyscallPollLocker lock;
            mListener = std::make_unique<cListener>(LISTENER, 8);
            for (UWORD parameter : {0x1000, 0x1003})
                ASSERT_TRUE(RequestParameterLink(GROUP, parameter, LISTENER, parameter, false, false));
        }
        ASSERT_TRUE(cCoreRunner::Settle());
        ASSERT_TRUE(cCoreRunner::Tick());
        // Drops whatever arrived while the links settled, so Heard returns only what the test body
        // caused.
        mListener->Clear();
    }
    void TearDown() override
    {
        // Destroys the listener while the lock is held; left to the member's own destructor, it
        // would go without this lock.
        cSyscallPollLocker lock;
        mListener.reset();
    }
    std::string Key(int number) const
    {
        char name[64];
        std::snprintf(name, sizeof name, KEY, number);
        return name;
    }
    cRadioSwitchManager &Group() { return *mFixture.Board().FindRadioManager(GROUP); }
    // A press (or a release) as the key's ticks read it.
    void Click(int number)
    {
        // Press and release each get a tick of their own; with no tick between them the key would
        // have no chance to read the press.
        ASSERT_TRUE(mFixture.Panel().Press(Key(number)));
        ASSERT_TRUE(cCoreRunner::Tick());
        ASSERT_TRUE(mFixture.Panel().Release(Key(number)));
        ASSERT_TRUE(cCoreRunner::Tick());
    }
    // Keeps one payload per message, in order of arrival. Comparing the result with {{2}}
    // therefore checks both that exactly one message came and that it held the single byte 2.
    std::vector<std::vector<UBYTE>> Heard(UWORD parameter)
    {
        std::vector<std::vector<UBYTE>> payloads;
        for (const sReceived &record : mListener->ReceivedWithMethod(parameter))
            payloads.push_back(record.mPayload);
        return payloads;
    }
    void Send(UWORD method, const std::vector<UBYTE> &payload)
    {
        ASSERT_TRUE(cCoreRunner::Post(Group().GetHandle(), method, payload, mListener->GetHandle()));
        ASSERT_TRUE(cCoreRunner::Tick());
    }
    bool Lit(int number) { return mFixture.Panel().IsLit(Key(number)); }

    // Declared first and so destroyed last, after the listener and the fixture that use the
    // running core.
    cCoreRunner mCore;
    cSwitchLEDBoardFixture mFixture{UNIT_TYPE_V4200};
    std::unique_ptr<cListener> mListener;
};

TEST_F(RadioSwitchGroups, TheFirstKeyStartsSelectedAndLit)
{
    EXPECT_EQ(Group().GetNumberOfParameters(), 7);
    EXPECT_TRUE(Lit(1));
    EXPECT_FALSE(Lit(2));
    EXPECT_FALSE(Lit(3));
    // A synced listener of the selection is told 0.
    constexpr const char *SYNCED = "Radio Group Synced Listener";
    std::unique_ptr<cListener> synced;
    {
        cSyscallPollLocker lock;
        synced = std::make_unique<cListener>(SYNCED, 1);
        ASSERT_TRUE(RequestParameterLink(GROUP, 0x1000, SYNCED, 0x1000, true, false));
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_EQ(synced->ReceivedWithMethod(0x1000).size(), 1u);
    // The braces make a payload of one byte that holds 0, not an empty one.
    EXPECT_EQ(synced->ReceivedWithMethod(0x1000)[0].mPayload, std::vector<UBYTE>{0});
    cSyscallPollLocker lock;
    synced.reset();
}

TEST_F(RadioSwitchGroups, PressingAnotherKeySelectsItAndReleasingItHandsBack)
{
    ASSERT_TRUE(mFixture.Panel().Press(Key(3)));
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_FALSE(Lit(1));
    EXPECT_TRUE(Lit(3));
    EXPECT_EQ(Heard(0x1000), (std::vector<std::vector<UBYTE>>{{2}}));
    EXPECT_EQ(Heard(0x1003), (std::vector<std::vector<UBYTE>>{{2}}));
    EXPECT_EQ(Group().GetCurrent(), 2);
    ASSERT_TRUE(mFixture.Panel().Release(Key(3)));
    ASSERT_TRUE(cCoreRunner::Tick());
    mListener->Clear();

    // A radio key that is on stays on when pressed, so it reports nothing.
    Click(3);
    EXPECT_TRUE(Heard(0x1000).empty());
    EXPECT_TRUE(Heard(0x1003).empty());
    EXPECT_TRUE(Lit(3));
    // A press of the selected key reported all the same: only the press is told.
    Send(0x1006, {1});
    EXPECT_TRUE(Heard(0x1000).empty());
    EXPECT_EQ(Heard(0x1003), (std::vector<std::vector<UBYTE>>{{2}}));

    // Its release hands the selection back to the key selected before.
    mListener->Clear();
    Send(0x1006, {0});
    EXPECT_EQ(Group().GetCurrent(), 0);
    EXPECT_EQ(Heard(0x1000), (std::vector<std::vector<UBYTE>>{{0}}));
    EXPECT_TRUE(Lit(1));
}

TEST_F(RadioSwitchGroups, ASelectionMessageMovesTheLightAndBadOnesAreRefused)
{
    Send(0x1000, {1});
    EXPECT_TRUE(Lit(2));
    EXPECT_FALSE(Lit(1));
    EXPECT_EQ(Group().GetCurrent(), 1);
    cTraceCollector traces;
    // Selections run from 0 to 2 here, so 3 is the first value past the end. It must leave one
    // trace and the selection at 1.
    Send(0x1000, {3});
    EXPECT_EQ(traces.Count("Radio Switch Control Surface Processing East Page Switch Manager, Out-of-range, 3"), 1);
    EXPECT_EQ(Group().GetCurrent(), 1);
    // Each of the three methods gets an empty payload, and the lambda checks that the selection
    // has not moved. The wrapper stops this test on a fatal failure in the helper, which would
    // otherwise return only from the helper.
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(
        Group().GetHandle(), {{"short selection", 0x1000, {}}, {"short blank", 0x1002, {}}, {"short key", 0x1005, {}}},
        [&] { EXPECT_EQ(Group().GetCurrent(), 1); }));
    EXPECT_TRUE(Lit(2));
}

TEST_F(RadioSwitchGroups, ABlankedGroupLightsNothingButStillReportsPresses)
{
    Send(0x1002, {1});
    EXPECT_FALSE(Lit(1));
    ASSERT_TRUE(mFixture.Panel().Press(Key(2)));
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_FALSE(Lit(2));
    // While the group is blank a press is still told on 0x1003, but the selection stays at 0.
    EXPECT_EQ(Group().GetCurrent(), 0);
    EXPECT_EQ(Heard(0x1003), (std::vector<std::vector<UBYTE>>{{1}}));
    ASSERT_TRUE(mFixture.Panel().Release(Key(2)));
    ASSERT_TRUE(cCoreRunner::Tick());
    // A selection message is taken even while the group is dark. Ending the blank then lights key
    // 3, the new selection, and not key 1, which was lit before.
    Send(0x1000, {2});
    EXPECT_FALSE(Lit(3));
    Send(0x1002, {0});
    EXPECT_TRUE(Lit(3));
    EXPECT_FALSE(Lit(1));
}

TEST_F(RadioSwitchGroups, AnEncoderFunctionNeedsItsPermission)
{
    const char *const ENCODER_GROUP = SurfaceObjectNames::ENCODER_FUNCTION_SWITCH_MANAGER;
    bool permitted = false;
    int blocked = 0;
    {
        cSyscallPollLocker lock;
        sRadioPermissionSource source;
        // Both lambdas capture by reference, so setting permitted later changes the answer without
        // a new source. A request for a permission other than 6 is refused either way.
        source.mHasPermission = [&](int permission) { return permission == 6 && permitted; };
        source.mPermissionBlocked = [&] { ++blocked; };
        mFixture.Board().SetPermissionSource(source);
    }
    cRadioSwitchManager *encoder = mFixture.Board().FindRadioManager(ENCODER_GROUP);
    const std::string third = SurfaceObjectNames::EncoderFunctionSwitch(3);
    ASSERT_TRUE(mFixture.Panel().Press(third));
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(encoder->GetCurrent(), 0);
    // Only a lower bound is checked, so the test does not depend on how often one refused press
    // calls back.
    EXPECT_GE(blocked, 1);
    EXPECT_FALSE(mFixture.Panel().IsLit(third));
    {
        // The refused key must also drop its own state, or it would count as on while the group
        // still selects index 0.
        cSyscallPollLocker lock;
        EXPECT_FALSE(mFixture.Key(third).GetState());
    }
    // The release is given a tick so that the next press is read as a new one.
    ASSERT_TRUE(mFixture.Panel().Release(third));
    ASSERT_TRUE(cCoreRunner::Tick());

    permitted = true;
    ASSERT_TRUE(mFixture.Panel().Press(third));
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(encoder->GetCurrent(), 2);
    EXPECT_TRUE(mFixture.Panel().IsLit(third));
}
} // namespace RadioSwitchManagerTest
