// The editor's option card manager against the reports a unit's option
// card discoveries send: when it tells the connection the cards are in,
// what it keeps per slot, and what it refuses.
#include "QVTEditor/RemoteConnection/RemoteOptionCardManager.h"

#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <vector>

namespace RemoteOptionCardManagerTest
{
// Gives the wire form of a report: one count byte, then a slot byte and an ident byte for each
// entry. Report({{0, 7}}) becomes 1, 0, 7.
std::vector<UBYTE> Report(const std::vector<std::pair<UBYTE, UBYTE>> &entries)
{
    std::vector<UBYTE> payload{UBYTE(entries.size())};
    for (const auto &slot : entries)
    {
        payload.push_back(slot.first);
        payload.push_back(slot.second);
    }
    return payload;
}
} // namespace RemoteOptionCardManagerTest

using namespace RemoteOptionCardManagerTest;

class RemoteOptionCardManager : public cCoreTest
{
protected:
    // Must run before Send, which uses mManager without a check. The spy is attached after
    // construction, so it counts signals from then on.
    cRemoteOptionCardManager *Start(bool rackOnly)
    {
        mManager = Make<cRemoteOptionCardManager>(rackOnly);
        mSpy = std::make_unique<QSignalSpy>(mManager, &cRemoteOptionCardManager::OptionCardsReceived);
        return mManager;
    }
    // Drains the dispatch before returning, so a test can check the spy and the slots straight
    // after the call.
    void Send(const std::vector<UBYTE> &payload, UWORD method = 0x1000)
    {
        Post(LOCAL_CONNECTION_ID, mManager->GetHandle(), 0, method, payload);
        Drain();
    }
    cRemoteOptionCardManager *mManager = nullptr;
    std::unique_ptr<QSignalSpy> mSpy;
};

TEST_F(RemoteOptionCardManager, RackOnlySignalsOnItsFirstReportAndMissingSlotsReadZero)
{
    Start(true);
    EXPECT_STREQ(mManager->GetName(), "Editor Option Card Manager");
    Send(Report({{0, 7}}));
    EXPECT_EQ(mSpy->count(), 1);
    EXPECT_EQ(mManager->OptionCardId(0), 7);
    EXPECT_EQ(mManager->OptionCardId(1), 0);
    EXPECT_EQ(mManager->OptionCardId(2), 0);
    Send(Report({{1, 9}}));
    EXPECT_EQ(mSpy->count(), 2);
}

TEST_F(RemoteOptionCardManager, WithASurfaceSignalsOnlyWhenExactlyFiveSlotsAreHeld)
{
    Start(false);
    // Slots add up across reports: three are held here, five after the next report, which signals,
    // and six after the last, which does not.
    Send(Report({{0, 1}, {1, 2}, {2, 3}}));
    EXPECT_EQ(mSpy->count(), 0);
    Send(Report({{3, 4}, {4, 5}}));
    EXPECT_EQ(mSpy->count(), 1);
    Send(Report({{5, 6}}));
    EXPECT_EQ(mSpy->count(), 1) << "a sixth slot is not a full set";
    EXPECT_EQ(mManager->OptionCardId(4), 5);
}

TEST_F(RemoteOptionCardManager, ASlotReportedTwiceKeepsTheLaterIdent)
{
    Start(true);
    // Both entries name slot 2 within one report; the second wins, as a later report does below.
    Send(Report({{2, 10}, {2, 11}}));
    EXPECT_EQ(mManager->OptionCardId(2), 11);
    Send(Report({{2, 12}}));
    EXPECT_EQ(mManager->OptionCardId(2), 12);
}

TEST_F(RemoteOptionCardManager, RefusesReportsShorterThanTheirCountAndStoresNothingOfThem)
{
    Start(true);
    // A count of n needs 1 + 2n bytes. The last case has four bytes where five are needed, yet its
    // first entry, slot 0 with ident 9, is whole; the final check that slot 0 reads 0 shows that
    // it was not stored either.
    const struct
    {
        const char *mName;
        std::vector<UBYTE> mPayload;
    } cases[] = {
        {"empty", {}},
        {"count without entries", {2}},
        {"half an entry", {1, 0}},
        {"one entry of two", {2, 0, 9, 1}},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mName);
        testing::internal::CaptureStdout();
        Send(c.mPayload);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(CountTraceLines(out), 1u) << out;
    }
    EXPECT_EQ(mSpy->count(), 0);
    EXPECT_EQ(mManager->OptionCardId(0), 0);
}
