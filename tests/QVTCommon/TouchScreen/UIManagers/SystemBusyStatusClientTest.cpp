#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/SystemBusyStatusProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/SystemBusyStatusClient.h"

#include "QVTCommon/SystemBusyStatus/SystemBusyStatusManager.h"

#include "Support/CoreHarness.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace
{
bool BusyUntil(const std::function<bool()> &condition, int timeoutMs = WaitLimits::ConditionMs())
{
    return WaitFor(
        [&] {
            QCoreApplication::processEvents();
            return condition();
        },
        timeoutMs);
}

// The client linked to a stand-in of the rack's busy status manager over a
// running core; the stand-in's reports are posted as the manager's.
class SystemBusyStatusClientTest : public testing::Test
{
protected:
    void SetUp() override
    {
        {
            cSyscallPollLocker lock;
            mManager = std::make_unique<cListener>(SystemBusyStatusProtocol::MANAGER_NAME, 3);
            mClient = MakeNetObject<cSystemBusyStatusClient>();
            mClient->CreateAssignments("");
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    void TearDown() override
    {
        cSyscallPollLocker lock;
        mClient.reset();
        mManager.reset();
    }

    bool Report(const std::vector<UBYTE> &payload)
    {
        return cCoreRunner::Post(mClient->GetHandle(), 0x1000, payload, mManager->GetHandle());
    }

    cCoreRunner mCore;
    std::unique_ptr<cListener> mManager;
    tNetObjectPtr<cSystemBusyStatusClient> mClient;
};

TEST_F(SystemBusyStatusClientTest, ABusyReportShowsBusyAtOnceAndNotBusyEndsItAfterTheHoldOff)
{
    QSignalSpy changes(mClient.get(), &cSystemBusyStatusClient::SystemBusyChanged);
    QSignalSpy updates(mClient.get(), &cSystemBusyStatusClient::SystemBusyStatesUpdated);
    ASSERT_TRUE(Report({2, 1, 0, 1, 3, 4, 0, 1}));
    ASSERT_TRUE(BusyUntil([&] { return changes.count() == 1; }));
    EXPECT_TRUE(changes.at(0).at(0).toBool());
    EXPECT_TRUE(mClient->IsSystemBusy());
    EXPECT_EQ(mClient->GetBusyRecords(),
              (QList<sSystemBusyRecord>{sSystemBusyRecord{0, 1, 3}, sSystemBusyRecord{4, 0, 1}}));
    // The same flag again only replaces the records.
    ASSERT_TRUE(Report({1, 1, 2, 1, 1}));
    QCoreApplication::processEvents();
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(updates.count(), 2);
    EXPECT_EQ(mClient->GetBusyRecords(), (QList<sSystemBusyRecord>{sSystemBusyRecord{2, 1, 1}}));

    ASSERT_TRUE(Report({0, 0}));
    QCoreApplication::processEvents();
    EXPECT_TRUE(mClient->IsSystemBusy()) << "held off";
    ASSERT_TRUE(BusyUntil([&] { return changes.count() == 2; }, WaitLimits::ConditionMs()));
    EXPECT_FALSE(changes.at(1).at(0).toBool());
    EXPECT_FALSE(mClient->IsSystemBusy());
    EXPECT_TRUE(mClient->GetBusyRecords().isEmpty());
}

TEST_F(SystemBusyStatusClientTest, BusyAgainWithinTheHoldOffNeverEndsTheIndication)
{
    QSignalSpy changes(mClient.get(), &cSystemBusyStatusClient::SystemBusyChanged);
    ASSERT_TRUE(Report({0, 1}));
    ASSERT_TRUE(Report({0, 0}));
    ASSERT_TRUE(Report({0, 1}));
    ASSERT_TRUE(BusyUntil([&] { return changes.count() >= 1; }));
    // Well past the hold-off: still one change, still busy.
    QTest::qWait(1500);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(mClient->IsSystemBusy());
}

TEST_F(SystemBusyStatusClientTest, ReportsShorterThanTheirRecordsAreDroppedWithATrace)
{
    QSignalSpy updates(mClient.get(), &cSystemBusyStatusClient::SystemBusyStatesUpdated);
    ASSERT_TRUE(Report({1, 0, 7, 1, 1}));
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(mClient->GetHandle(),
                                                          {{"no header", 0x1000, {1}},
                                                           {"two records announced, one there", 0x1000, {2, 1, 0, 1, 3}},
                                                           {"manual busy without its word", 0x1001, {1}}}));
    QCoreApplication::processEvents();
    EXPECT_EQ(updates.count(), 1);
    EXPECT_EQ(mClient->GetBusyRecords(), (QList<sSystemBusyRecord>{sSystemBusyRecord{7, 1, 1}}));
    EXPECT_FALSE(mClient->IsManagerBusy());
}

TEST_F(SystemBusyStatusClientTest, SetSystemBusyAsksForThreeSecondsAndAnotherScreensRequestIsFollowed)
{
    QSignalSpy changes(mClient.get(), &cSystemBusyStatusClient::SystemBusyChanged);
    QSignalSpy manual(mClient.get(), &cSystemBusyStatusClient::ManualEnterBusy);
    mClient->SetSystemBusy(true);
    EXPECT_TRUE(mClient->IsSystemBusy());
    ASSERT_EQ(changes.count(), 1);
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<sReceived> asked = mManager->ReceivedWithMethod(0x1002);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].mPayload, (std::vector<UBYTE>{0, 150}));

    // Another screen's request, passed on by the manager.
    ASSERT_TRUE(cCoreRunner::Post(mClient->GetHandle(), 0x1001, {0, 150}, mManager->GetHandle()));
    ASSERT_TRUE(BusyUntil([&] { return manual.count() == 1; }));
    EXPECT_TRUE(mClient->IsSystemBusy());
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(SystemBusyStatusClientTest, WithoutAnAnswerFromTheManagerTheBusyStateEndsAfterFiveSeconds)
{
    QSignalSpy changes(mClient.get(), &cSystemBusyStatusClient::SystemBusyChanged);
    mClient->SetSystemBusy(true);
    // Set again while busy: the fallback starts over rather than stopping.
    mClient->SetSystemBusy(true);
    ASSERT_TRUE(BusyUntil([&] { return changes.count() == 2; }, WaitLimits::ConditionMs()));
    EXPECT_FALSE(changes.at(1).at(0).toBool());
    EXPECT_FALSE(mClient->IsSystemBusy());
}

TEST(SystemBusyStatusClientWithTheManager, TheManagersAnswerToSetSystemBusyHoldsTheIndication)
{
    cCoreRunner core;
    tNetObjectPtr<cSystemBusyStatusManager> manager;
    tNetObjectPtr<cSystemBusyStatusClient> client;
    {
        cSyscallPollLocker lock;
        manager = MakeNetObject<cSystemBusyStatusManager>();
        client = MakeNetObject<cSystemBusyStatusClient>();
        client->CreateAssignments("");
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    client->SetSystemBusy(true);
    // The manager counts the 150 ticks down and reports busy meanwhile.
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(BusyUntil([&] { return client->IsManagerBusy(); }));
    EXPECT_TRUE(client->IsSystemBusy());
    cSyscallPollLocker lock;
    client.reset();
    manager.reset();
}
} // namespace
