// A mix's send source select on the input mixer's driver, on a running
// core: points turned into the input mixer's codes (with the traces of the
// points it has no code for), the mix's sends written again, the status of
// both versions, defaults, and a mix number beyond the input mixer's tables.
#include "MixerRackFixture.h"

#include "RirizOdu/Core/InputMixerDriver.h"
#include "RirizOdu/Core/SendSourceSelect.h"

#include <string>

namespace SendSourceSelectTestDetail
{
using namespace MixerRack;

// Used both to build the driver and to read codes back from the input mixer, so the two must stay
// the same number.
constexpr UBYTE SEND_SOURCE_MIX = 5;

// Each test sends points to the unit and then looks at three places: the point the unit keeps, the
// code that reached mInputDriver, and the messages mPanel received.
class cSendSourceSelectTest : public cMixerRackTest
{
protected:
    void SetUp() override
    {
        Start();
        testing::internal::CaptureStdout();
        Locked([this] {
            mDriver.reset(new cSendSourceSelectDriver("Send Source Select, Mono Aux 02 ", SEND_SOURCE_MIX, *mStorage,
                                                      mInputDriver.get(), false));
        });
        // The construction trace is dropped here. The capture has to end before a test begins its
        // own, since googletest allows one stdout capture at a time.
        testing::internal::GetCapturedStdout();
        mUnit = mDriver->GetUnit();
        Link(mUnit->GetName(), {cSendSourceSelect::P_SEND_SOURCE, cSendSourceSelect::P_AMM_PAFL_SOURCE});
        mPanel->Clear();
        // The result is ignored on purpose: the call empties the record, so later counts hold only
        // what a test caused.
        Commands();
    }
    void TearDown() override
    {
        // Left to the fixture's destructor, the driver would be destroyed outside Locked.
        Locked([this] { mDriver.reset(); });
    }
    int SendCode() { return mInputDriver->GetSendSourcePoint(SEND_SOURCE_MIX); }
    int AMMCode() { return mInputDriver->GetAMMSendSourcePoint(SEND_SOURCE_MIX); }
    // Asks for the status in the panel's name, so the reply lands there. This clears the panel, so
    // count Informs before calling it.
    std::vector<UBYTE> Status()
    {
        mPanel->Clear();
        cCoreRunner::Post(mUnit->GetHandle(), M_ALL_GET_CURRENT_STORE, {}, mPanel->GetHandle());
        const auto replies = mPanel->ReceivedWithMethod(M_REPLY_OK);
        // A missing reply gives an empty vector, which fails the comparison instead of calling
        // back() on nothing.
        return replies.empty() ? std::vector<UBYTE>{} : replies.back().mPayload;
    }

    std::unique_ptr<cSendSourceSelectDriver> mDriver;
    // Taken from mDriver, so it must be fetched again whenever the driver is rebuilt.
    cSendSourceSelect *mUnit = nullptr;
};

TEST_F(cSendSourceSelectTest, DefaultsArePostDelaySendsAndPostPreampPAFL)
{
    EXPECT_EQ(mUnit->GetSendSource(), 7);
    EXPECT_EQ(mUnit->GetAMMPAFLSource(), 0);
    EXPECT_EQ(SendCode(), 3);
    EXPECT_EQ(AMMCode(), 0);
    // The layout is version, send point, PAFL point.
    EXPECT_EQ(Status(), (std::vector<UBYTE>{2, 7, 0}));
}

TEST_F(cSendSourceSelectTest, PointsBecomeTheInputMixersCodesAndTheSendsAreWrittenAgain)
{
    struct sCase
    {
        UBYTE mPoint;
        int mCode;
        const char *mTrace; // expected in the trace, or null for none
    };
    // A point without a code falls to the next lower one that has a code, even if a higher one is
    // closer: 2 gives code 0 like point 0, not code 1 like point 3. Point 9 lies past the last and
    // gets code 3, with a different trace.
    const sCase cases[] = {
        {0, 0, nullptr},
        {1, 0, "Invalid Mix Send Source - Source: 1. Setting to PostPreamp"},
        {2, 0, "Invalid Mix Send Source - Source: 2. Setting to PostPreamp"},
        {3, 1, nullptr},
        {4, 2, nullptr},
        {5, 2, "Invalid Mix Send Source - Source: 5. Setting to PostPEQ"},
        {6, 2, "Invalid Mix Send Source - Source: 6. Setting to PostPEQ"},
        {7, 3, nullptr},
        {9, 3, "Unhandled Mix Send Source - Source: 9"},
    };
    for (const sCase &c : cases)
    {
        // The cast prints the point as a number rather than as a character.
        SCOPED_TRACE(int(c.mPoint));
        Commands();
        // Every point is kept as sent; one without a code runs the nearest.
        testing::internal::CaptureStdout();
        Send(mUnit->GetHandle(), cSendSourceSelect::P_SEND_SOURCE, {c.mPoint});
        const std::string trace = testing::internal::GetCapturedStdout();
        EXPECT_EQ(mUnit->GetSendSource(), c.mPoint);
        EXPECT_EQ(SendCode(), c.mCode);
        if (c.mTrace)
            EXPECT_NE(trace.find(c.mTrace), std::string::npos) << trace;
        else
            EXPECT_EQ(trace.find("Send Source"), std::string::npos) << trace;
        // Falling back to another point is reported, but not as an error.
        EXPECT_EQ(trace.find("ERROR"), std::string::npos) << trace;
        // The mix's send from every input is written again.
        EXPECT_GE(Commands().size(), 128u);
    }
    Send(mUnit->GetHandle(), cSendSourceSelect::P_AMM_PAFL_SOURCE, {4});
    EXPECT_EQ(AMMCode(), 2);
    // Still 3 from point 9, the loop's last case: setting the PAFL point leaves the send code
    // alone.
    EXPECT_EQ(SendCode(), 3);
    // Relayed to the panel, not back to the surface that sent them.
    EXPECT_EQ(Informs(cSendSourceSelect::P_AMM_PAFL_SOURCE).size(), 1u);
}

TEST_F(cSendSourceSelectTest, StatusVersionsEqualValuesAndDefaults)
{
    Send(mUnit->GetHandle(), M_CURRENT_STORE_TRACKING_CHANGES, {1});
    mPanel->Clear();
    // Version 1 leaves the PAFL point alone.
    Send(mUnit->GetHandle(), M_ALL_SET_CURRENT_STORE, {1, 3});
    EXPECT_EQ(mUnit->GetSendSource(), 3);
    EXPECT_EQ(mUnit->GetAMMPAFLSource(), 0);
    EXPECT_EQ(Informs(cSendSourceSelect::P_SEND_SOURCE).size(), 1u);

    Send(mUnit->GetHandle(), M_ALL_SET_CURRENT_STORE, {2, 4, 3});
    EXPECT_EQ(mUnit->GetAMMPAFLSource(), 3);
    EXPECT_EQ(AMMCode(), 1);

    // An equal status tells nobody but counts as a change.
    Send(mUnit->GetHandle(), M_CURRENT_STORE_TRACKING_CHANGES, {1});
    // Tracking was sent again just before, and the panel is cleared here, so whatever follows
    // comes from the equal status alone.
    mPanel->Clear();
    Send(mUnit->GetHandle(), M_ALL_SET_CURRENT_STORE, {2, 4, 3});
    EXPECT_TRUE(mPanel->Received().empty());
    cCoreRunner::Post(mUnit->GetHandle(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {}, mPanel->GetHandle());
    EXPECT_EQ(mPanel->Received().back().mMethod, M_REPLY_OK);

    testing::internal::CaptureStdout();
    // An unknown version and a version 2 status lacking its PAFL point are both refused whole.
    // Either would have set the send point to 0, so finding 4 afterwards shows that nothing was
    // taken.
    Send(mUnit->GetHandle(), M_ALL_SET_CURRENT_STORE, {3, 0, 0});
    Send(mUnit->GetHandle(), M_ALL_SET_CURRENT_STORE, {2, 0});
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_NE(trace.find("Mismatched version numbers: 3"), std::string::npos) << trace;
    EXPECT_NE(trace.find("status too short"), std::string::npos) << trace;
    EXPECT_EQ(mUnit->GetSendSource(), 4);

    // Method 12 tells both, changed or not.
    Send(mUnit->GetHandle(), M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    // The first copy moved the points from 4 and 3 to 7 and 0. Clearing drops its messages, so the
    // single ones counted below belong to the second copy, which changes no value.
    mPanel->Clear();
    Send(mUnit->GetHandle(), M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_EQ(Informs(cSendSourceSelect::P_SEND_SOURCE).size(), 1u);
    EXPECT_EQ(Informs(cSendSourceSelect::P_AMM_PAFL_SOURCE).size(), 1u);
    EXPECT_EQ(SendCode(), 3);
    EXPECT_EQ(AMMCode(), 0);
}

TEST_F(cSendSourceSelectTest, AStatusPointWithoutACodeIsStoredAndRunsTheNearestPoint)
{
    struct sCase
    {
        std::vector<UBYTE> mStatus;
        int mSendCode, mAMMCode;
    };
    // Both points go through the same mapping: in the first case send point 3 gives code 1 and
    // PAFL point 6 falls back to code 2.
    const sCase cases[] = {
        {{2, 3, 6}, 1, 2},
        {{2, 5, 4}, 2, 2},
        {{2, 9, 1}, 3, 0},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(int(c.mStatus[1]));
        // Going back to 7 and 0 makes both values differ from every case's status; an equal one
        // would inform nobody and the counts below would fail.
        Send(mUnit->GetHandle(), M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
        mPanel->Clear();
        testing::internal::CaptureStdout();
        Send(mUnit->GetHandle(), M_ALL_SET_CURRENT_STORE, c.mStatus);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(mUnit->GetSendSource(), c.mStatus[1]);
        EXPECT_EQ(mUnit->GetAMMPAFLSource(), c.mStatus[2]);
        EXPECT_EQ(SendCode(), c.mSendCode);
        EXPECT_EQ(AMMCode(), c.mAMMCode);
        EXPECT_EQ(Informs(cSendSourceSelect::P_SEND_SOURCE).size(), 1u);
        EXPECT_EQ(Informs(cSendSourceSelect::P_AMM_PAFL_SOURCE).size(), 1u);
        // Comes last because Status clears the panel. The reply must carry the points as sent, not
        // the ones they fell back to.
        EXPECT_EQ(Status(), c.mStatus);
    }
}

TEST_F(cSendSourceSelectTest, APointWithoutACodeIsRelayedPastItsSenderAndKeptOverARestart)
{
    mPanel->Clear();
    testing::internal::CaptureStdout();
    SendFromPanel(mUnit->GetHandle(), cSendSourceSelect::P_SEND_SOURCE, {5});
    SendFromPanel(mUnit->GetHandle(), cSendSourceSelect::P_AMM_PAFL_SOURCE, {9});
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(Informs(cSendSourceSelect::P_SEND_SOURCE).empty());
    EXPECT_TRUE(Informs(cSendSourceSelect::P_AMM_PAFL_SOURCE).empty());
    // Points 5 and 6 both run code 2, yet the panel is told, because the relay follows the stored
    // point and not the code.
    Send(mUnit->GetHandle(), cSendSourceSelect::P_SEND_SOURCE, {6});
    EXPECT_EQ(Informs(cSendSourceSelect::P_SEND_SOURCE).size(), 1u);

    // The driver goes before the core stops, and is rebuilt after Start with the same name and mix
    // number to find its stored points.
    Locked([this] { mDriver.reset(); });
    Stop();
    Start();
    testing::internal::CaptureStdout();
    Locked([this] {
        mDriver.reset(new cSendSourceSelectDriver("Send Source Select, Mono Aux 02 ", SEND_SOURCE_MIX, *mStorage,
                                                  mInputDriver.get(), false));
    });
    const std::string boot = testing::internal::GetCapturedStdout();
    mUnit = mDriver->GetUnit();
    EXPECT_EQ(mUnit->GetSendSource(), 6);
    EXPECT_EQ(mUnit->GetAMMPAFLSource(), 9);
    // The codes are worked out again from the restored points: 6 gives 2 and 9 gives 3.
    EXPECT_EQ(SendCode(), 2);
    EXPECT_EQ(AMMCode(), 3);
    EXPECT_EQ(boot.find("ERROR"), std::string::npos) << boot;
}

// The unit still keeps the point it is sent; only the writing to the input mixer is left out.
TEST_F(cSendSourceSelectTest, AMixBeyondTheInputMixersTablesWritesNothing)
{
    std::unique_ptr<cSendSourceSelectDriver> beyond;
    testing::internal::CaptureStdout();
    Locked([&] {
        beyond.reset(new cSendSourceSelectDriver("Send Source Select, Beyond 65 ", 64, *mStorage, mInputDriver.get(),
                                                 false));
    });
    // Forgets anything written during construction, so the empty check below covers the send
    // alone.
    Commands();
    Send(beyond->GetUnit()->GetHandle(), cSendSourceSelect::P_SEND_SOURCE, {3});
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_NE(trace.find("MixNumber out of range: 64"), std::string::npos) << trace;
    EXPECT_EQ(beyond->GetUnit()->GetSendSource(), 3);
    EXPECT_TRUE(Commands().empty());
    // Released under Locked here, since the local pointer would otherwise destroy the driver
    // outside it at the end of the test.
    Locked([&] { beyond.reset(); });
}
} // namespace SendSourceSelectTestDetail
