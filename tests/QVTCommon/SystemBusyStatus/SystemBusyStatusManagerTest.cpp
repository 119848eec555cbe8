/*
 * Feeds the busy status manager messages by hand and checks what it sends to a linked client.
 * Posted reports and manual busy times take effect when Drain runs; the resulting list and the
 * forwarded time then wait in the client until Got or Take removes them. A client sees only what
 * is sent after Listen, unless the link asks for the current value. Tick calls the manager's tick
 * directly, so manual time runs down by exact counts and not by the clock.
 */
#include "QVTCommon/Protocol/SystemBusyStatusProtocol.h"
#include "Support/CoreHarness.h"

#include "QVTCommon/SystemBusyStatus/SystemBusyStatusManager.h"
#include "QVTCommon/SystemBusyStatus/SystemBusyStatusNode.h"
#include "QVTCommon/SystemBusyStatus/SystemBusyTrigger.h"

#include <string>
#include <vector>

namespace
{
using tBytes = std::vector<UBYTE>;
// These number the manager's parameters. The client's methods are numbered separately: the list
// leaves as 0x1001 and arrives on the client's 0x1000, which there has nothing to do with a
// report.
constexpr UWORD REPORT = 0x1000;
constexpr UWORD LIST = 0x1001;
constexpr UWORD MANUAL = 0x1002;

// The manager drained by hand, with a client listening to its busy list and
// its manual busy time.
class SystemBusyManager : public cCoreTest
{
protected:
    bool WithBuilder() const override { return false; }

    void SetUp() override
    {
        cCoreTest::SetUp();
        mManager = Make<cSystemBusyStatusManager>();
        mClient = Make<cListener>("Busy Client", 2);
    }

    void Listen(UWORD sourceMethod, UWORD destinationMethod, UBYTE sync = 0)
    {
        // Entry takes the destination method before the source method, the reverse of this
        // helper's own order. A sync of 1 asks for the current value at once.
        Post(0, mManager->GetHandle(), mClient->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST,
             Entry(0, mClient->GetHandle(), destinationMethod, sourceMethod, 0, sync));
        Drain();
    }

    void Report(UWORD connectionId, UBYTE flag, UBYTE count)
    {
        // The connection is identified by the message itself; the payload holds only the flag and
        // the count.
        Post(connectionId, mManager->GetHandle(), 0x0040, REPORT, {flag, count});
        Drain();
    }

    // The payloads the client got on `method`, taken.
    std::vector<tBytes> Got(UWORD method)
    {
        std::vector<tBytes> payloads;
        // Take empties the client, so messages on other methods are thrown away too. A test that
        // expects two methods has to call Take itself and look at both.
        for (const sReceived &r : mClient->Take())
            if (r.mMethod == method)
                payloads.push_back(r.mPayload);
        return payloads;
    }

    void Tick(int ticks)
    {
        for (int i = 0; i < ticks; ++i)
        {
            // The lock is taken for each tick and released before Drain, which runs once after the
            // last tick.
            cSyscallPollLocker lock;
            mManager->ActionTick();
        }
        Drain();
    }

    cSystemBusyStatusManager *mManager = nullptr;
    cListener *mClient = nullptr;
};

TEST_F(SystemBusyManager, PublishesEveryReportedConnectionInOrder)
{
    EXPECT_STREQ(mManager->GetName(), SystemBusyStatusProtocol::MANAGER_NAME);
    EXPECT_EQ(mManager->GetNumberOfParameters(), 3);
    Listen(LIST, 0x1000);

    Report(3, 1, 2);
    // The list starts with the number of entries and the any-busy flag, followed by connection,
    // flag and count for each entry. Here that is one entry, busy, then connection 3 with flag 1
    // and count 2.
    EXPECT_EQ(Got(0x1000), (std::vector<tBytes>{{1, 1, 3, 1, 2}}));
    EXPECT_TRUE(mManager->IsAnyBusy());

    Report(0, 0, 4);
    // Entries are ordered by connection and not by arrival: 0 comes before 3 although it reported
    // later.
    EXPECT_EQ(Got(0x1000), (std::vector<tBytes>{{2, 1, 0, 0, 4, 3, 1, 2}}));

    // Not busy but still present: the entry stays, any busy falls.
    Report(3, 0, 1);
    EXPECT_EQ(Got(0x1000), (std::vector<tBytes>{{2, 0, 0, 0, 4, 3, 0, 1}}));
    EXPECT_FALSE(mManager->IsAnyBusy());
}

TEST_F(SystemBusyManager, AnEndedConnectionOrRemovedLinkDropsItsEntryAndPublishesOnlyWhenItWasBusy)
{
    Listen(LIST, 0x1000);
    Report(3, 1, 2);
    Report(5, 0, 1);
    Got(0x1000);

    {
        cSyscallPollLocker lock;
        mManager->ConnectionTerminated(5, false);
    }
    Drain();
    // Connection 5 was idle, so its entry goes without a new list being sent.
    EXPECT_TRUE(Got(0x1000).empty());

    {
        cSyscallPollLocker lock;
        mManager->ConnectionTerminated(3, true);
    }
    Drain();
    // Zero entries also proves that the silent removal of connection 5 took place.
    EXPECT_EQ(Got(0x1000), (std::vector<tBytes>{{0, 0}}));

    // A node that removes its link to parameter 0x1000 takes its entry along.
    Report(7, 1, 1);
    Got(0x1000);
    // The message comes from connection 0, but the entry names 7, and that is the one dropped.
    Post(0, mManager->GetHandle(), 0x0040, M_OBJECT_REMOVE_FROM_INFORM_LIST, Entry(7, 0x0040, REPORT, REPORT));
    Drain();
    EXPECT_EQ(Got(0x1000), (std::vector<tBytes>{{0, 0}}));
    // Removing a link of another parameter leaves the entries alone.
    Report(7, 1, 1);
    Got(0x1000);
    Post(0, mManager->GetHandle(), 0x0040, M_OBJECT_REMOVE_FROM_INFORM_LIST, Entry(7, 0x0040, 0x1000, LIST));
    Drain();
    EXPECT_TRUE(Got(0x1000).empty());
    EXPECT_TRUE(mManager->IsAnyBusy());
}

TEST_F(SystemBusyManager, ManualBusyTimeRunsDownOnTicksAndOnlyALongerRequestExtendsIt)
{
    Listen(LIST, 0x1000);
    Listen(MANUAL, 0x1001);

    // The time is two bytes, high byte first, counted in ticks: {0x00, 50} is 50.
    Post(0, mManager->GetHandle(), 0x0040, MANUAL, {0x00, 50});
    Drain();
    std::vector<sReceived> got = mClient->Take();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].mMethod, 0x1000);
    // No connection has reported, yet the any-busy flag is 1 because of the manual time.
    EXPECT_EQ(got[0].mPayload, (tBytes{0, 1}));
    EXPECT_EQ(got[1].mMethod, 0x1001); // forwarded unchanged
    EXPECT_EQ(got[1].mPayload, (tBytes{0x00, 50}));

    Tick(10);
    EXPECT_TRUE(mClient->Take().empty());
    EXPECT_EQ(mManager->GetManualBusyTicks(), 40);

    // 30 while 40 remain: nothing changes, but the request is passed on.
    Post(0, mManager->GetHandle(), 0x0040, MANUAL, {0x00, 30});
    Drain();
    got = mClient->Take();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].mMethod, 0x1001);
    EXPECT_EQ(mManager->GetManualBusyTicks(), 40);

    // A new listener of the manual time learns what remains.
    cListener *late = Make<cListener>("Late Busy Client", 2);
    Post(0, mManager->GetHandle(), late->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST,
         Entry(0, late->GetHandle(), 0x1001, MANUAL, 0, 1));
    Drain();
    ASSERT_EQ(late->Received().size(), 1u);
    // The late listener gets the 40 ticks that remain, neither the 50 first asked for nor the 30
    // that was passed on.
    EXPECT_EQ(late->Received()[0].mPayload, (tBytes{0x00, 40}));

    // Of the 40 ticks, 39 leave one, which still counts as busy and sends nothing. The last one
    // ends it and publishes the empty list.
    Tick(39);
    EXPECT_TRUE(mClient->Take().empty());
    EXPECT_TRUE(mManager->IsAnyBusy());
    Tick(1);
    EXPECT_EQ(Got(0x1000), (std::vector<tBytes>{{0, 0}}));
    EXPECT_FALSE(mManager->IsAnyBusy());
}

TEST_F(SystemBusyManager, ManualTimeAndABusyNodeKeepTheSystemBusyUntilBothAreClear)
{
    Listen(LIST, 0x1000);
    // Not drained here; the Drain inside Report delivers both messages.
    Post(0, mManager->GetHandle(), 0x0040, MANUAL, {0x00, 2});
    Report(0, 1, 1);
    Got(0x1000);
    Tick(2);
    // The end of the manual time publishes the list again, but the flag stays 1 because connection
    // 0 is still busy.
    EXPECT_EQ(Got(0x1000), (std::vector<tBytes>{{1, 1, 0, 1, 1}}));
    Report(0, 0, 1);
    EXPECT_EQ(Got(0x1000), (std::vector<tBytes>{{1, 0, 0, 0, 1}}));
}

TEST_F(SystemBusyManager, ANewListenerOfTheListGetsItAtOnce)
{
    // Reported before the link exists, so the list can reach the client only through the sync
    // request.
    Report(4, 1, 3);
    Listen(LIST, 0x1000, 1);
    EXPECT_EQ(Got(0x1000), (std::vector<tBytes>{{1, 1, 4, 1, 3}}));
}

TEST_F(SystemBusyManager, ShortOrOutOfRangeMessagesAreTracedAndDropped)
{
    Listen(LIST, 0x1000);
    const struct
    {
        const char *mName;
        UWORD mConnectionId;
        UWORD mMethod;
        tBytes mPayload;
    } cases[] = {
        {"short report", 3, REPORT, {1}},
        {"report from beyond the table", 71, REPORT, {1, 1}},
        {"short manual busy", 0, MANUAL, {9}},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mName);
        testing::internal::CaptureStdout();
        Post(c.mConnectionId, mManager->GetHandle(), 0x0040, c.mMethod, c.mPayload);
        Drain();
        // Exactly one trace line for each refused message, and the check after it shows that no
        // list was sent or manual time passed on.
        EXPECT_EQ(CountTraceLines(testing::internal::GetCapturedStdout()), 1u);
        EXPECT_TRUE(mClient->Take().empty());
    }
    // A removed link naming a connection beyond the table.
    testing::internal::CaptureStdout();
    // Here the bad connection is in the entry's payload while the message itself comes from
    // connection 0, so the entry's number needs its own range check.
    Post(0, mManager->GetHandle(), 0x0040, M_OBJECT_REMOVE_FROM_INFORM_LIST, Entry(200, 0x0040, REPORT, REPORT));
    Drain();
    EXPECT_NE(testing::internal::GetCapturedStdout().find("out of range"), std::string::npos);
    EXPECT_FALSE(mManager->IsAnyBusy());
}

TEST_F(SystemBusyManager, IsAnyBusyFallsBackToTheLocalNode)
{
    EXPECT_FALSE(mManager->IsAnyBusy());
    cSystemBusyStatusNode *node;
    {
        cSyscallPollLocker lock;
        node = new cSystemBusyStatusNode(SYSTEM_BUSY_DEVICE_EDITOR);
    }
    {
        // The trigger lives in an inner scope so that it is gone before the node is deleted.
        cSystemBusyTrigger trigger("test trigger");
        trigger.SetTriggerIsBusy(true);
        // Nothing has been drained since the trigger was set, so no report can have reached the
        // manager; the answer has to come from the node itself.
        EXPECT_TRUE(mManager->IsAnyBusy());
        trigger.SetTriggerIsBusy(false);
        EXPECT_FALSE(mManager->IsAnyBusy());
    }
    Drain();
    // Taken only after the last Drain, and held while the node is deleted.
    cSyscallPollLocker lock;
    delete node;
}
} // namespace
