// The board link's driver table: service order by order byte and arrival,
// a full table, removals, kick periods and a link without a board.
#include "QVTCommon/USBManager.h"
#include "Support/SimulatedBoard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace USBManagerTestDetail
{
// Counts what the manager asks of it; reports no transfer.
class cCountingDriver : public cUSBDriverBase
{
public:
    cCountingDriver(cUSBManager *manager, int id) : cUSBDriverBase(manager), mId(id) {}
    bool USBSetup() override
    {
        // Counted even though no transfer is offered, so a test can tell whether the manager asked
        // at all.
        ++mSetups;
        return false;
    }
    void SetOffline(bool offline) override
    {
        // The call is recorded first and then handed to the base class, which keeps the flag that
        // IsOffline reads.
        mOfflineCalls.push_back(offline);
        cUSBDriverBase::SetOffline(offline);
    }
    // Opens the base class's TakeKick to the tests. Taking a kick also clears it: a driver with
    // period 3 gives true at ticks 3, 6 and 9 and false between them.
    bool TakeKickForTest() { return TakeKick(); }

    int mId;
    int mSetups = 0;
    std::vector<bool> mOfflineCalls;
};

// One run of the table test: drivers are registered, some are removed, and the table is compared
// entry by entry. Ids are places in mOrders, so an expected id also gives the expected order byte.
struct sTableCase
{
    const char *mName;
    std::vector<UBYTE> mOrders;   // registered in this order, driver i has id i
    std::vector<int> mRemoveIds;  // then removed
    std::vector<int> mServiceIds; // ids in table order afterwards
    const char *mTrace;           // a trace the case must write, or null
};

class cUSBManagerTableTest : public testing::TestWithParam<sTableCase>
{
};

// The names become part of the test names, where GoogleTest allows no spaces or punctuation.
std::string CaseName(const testing::TestParamInfo<sTableCase> &info) { return info.param.mName; }

// A lower order byte is served earlier, and equal bytes keep the order of arrival. For {32, 16,
// 32, 8} driver 3 comes first with 8, then 1 with 16, then 0 and 2, which share 32.
const sTableCase TABLE_CASES[] = {
    {"EqualOrdersKeepTheirArrival", {32, 16, 32, 8}, {}, {3, 1, 0, 2}, nullptr},
    {"RemovingTheFirstMovesTheRestDown", {1, 2, 3}, {0}, {1, 2}, nullptr},
    {"RemovingTheMiddleKeepsTheOrder", {5, 5, 5}, {1}, {0, 2}, nullptr},
    {"RemovingTwiceIsTracedAndChangesNothing", {7, 9}, {0, 0}, {1}, "USB Driver not in list!"},
};
} // namespace USBManagerTestDetail

using namespace USBManagerTestDetail;

TEST_P(cUSBManagerTableTest, ServesInOrderOfOrderThenArrival)
{
    const sTableCase &c = GetParam();
    cUSBManager manager("/dev/test_link", "Version 1.0");
    // The table holds plain pointers to the drivers, so they live on the heap, where growing the
    // vector does not move them.
    std::vector<std::unique_ptr<cCountingDriver>> drivers;
    for (size_t i = 0; i < c.mOrders.size(); ++i)
    {
        drivers.push_back(std::make_unique<cCountingDriver>(&manager, int(i)));
        drivers.back()->AddDriver(c.mOrders[i], 0);
    }
    // Capturing starts after the registrations, so the text compared below comes from the removals
    // alone.
    testing::internal::CaptureStdout();
    for (int id : c.mRemoveIds)
        drivers[size_t(id)]->RemoveDriver();
    const std::string trace = testing::internal::GetCapturedStdout();
    if (c.mTrace != nullptr)
        EXPECT_NE(trace.find(c.mTrace), std::string::npos) << trace;
    else
        EXPECT_EQ(trace, "");

    ASSERT_EQ(manager.GetNumberOfDrivers(), int(c.mServiceIds.size()));
    for (size_t i = 0; i < c.mServiceIds.size(); ++i)
    {
        // The cast fits because this test registers no other type. A null entry stays null through
        // it and is caught by the next line.
        const auto *driver = static_cast<cCountingDriver *>(manager.GetDriver(int(i)));
        ASSERT_NE(driver, nullptr) << "entry " << i;
        EXPECT_EQ(driver->mId, c.mServiceIds[i]) << "entry " << i;
        // The byte must have moved together with its driver. In the first case entry 0 holds
        // driver 3, so its byte must be mOrders[3], which is 8.
        EXPECT_EQ(manager.GetDriverOrder(int(i)), c.mOrders[size_t(driver->mId)]) << "entry " << i;
    }
    // Every entry after the occupied ones is free.
    for (int i = int(c.mServiceIds.size()); i < cUSBManager::MAX_DRIVERS; ++i)
    {
        EXPECT_EQ(manager.GetDriver(i), nullptr) << "entry " << i;
        EXPECT_EQ(manager.GetDriverOrder(i), cUSBManager::FREE_ORDER) << "entry " << i;
    }
    // Drivers already removed are skipped, as removing them again would write the trace of the
    // last case. The others leave before they and the manager are destroyed.
    for (auto &driver : drivers)
        if (c.mRemoveIds.end() == std::find(c.mRemoveIds.begin(), c.mRemoveIds.end(), driver->mId))
            driver->RemoveDriver();
    EXPECT_EQ(manager.GetNumberOfDrivers(), 0);
}

INSTANTIATE_TEST_SUITE_P(Registration, cUSBManagerTableTest, testing::ValuesIn(TABLE_CASES), CaseName);

TEST(cUSBManagerTest, ASixtyFifthDriverIsRefusedWhateverItsOrder)
{
    cUSBManager manager("/dev/test_link", "Version 1.0");
    std::vector<std::unique_ptr<cCountingDriver>> drivers;
    for (int i = 0; i < cUSBManager::MAX_DRIVERS; ++i)
    {
        drivers.push_back(std::make_unique<cCountingDriver>(&manager, i));
        drivers.back()->AddDriver(100, 0);
    }
    cCountingDriver late(&manager, 64);
    testing::internal::CaptureStdout();
    // Order 0 would come before all the drivers registered with 100, so a table that made room by
    // pushing out its last entry would show up in the comparison below.
    late.AddDriver(0, 1);
    // A refused driver is not in the table, so removing it is traced just like a second removal.
    late.RemoveDriver();
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_NE(trace.find("/dev/test_link - No room for USB Driver!"), std::string::npos) << trace;
    EXPECT_NE(trace.find("/dev/test_link - USB Driver not in list!"), std::string::npos) << trace;
    EXPECT_EQ(manager.GetNumberOfDrivers(), cUSBManager::MAX_DRIVERS);
    for (int i = 0; i < cUSBManager::MAX_DRIVERS; ++i)
        EXPECT_EQ(manager.GetDriver(i), drivers[size_t(i)].get()) << "entry " << i;
    for (auto &driver : drivers)
        driver->RemoveDriver();
}

TEST(cUSBManagerTest, KicksEachDriverWhenItsPeriodRunsOutAndNeverWithPeriodZero)
{
    cUSBManager manager("/dev/test_link", "Version 1.0");
    cCountingDriver every3(&manager, 0), never(&manager, 1), everyTick(&manager, 2);
    // The second argument is the period in ticks: 3 kicks on every third tick, 1 on each tick and
    // 0 on none.
    every3.AddDriver(10, 3);
    never.AddDriver(10, 0);
    everyTick.AddDriver(10, 1);
    std::vector<int> kickedAt;
    int everyTickKicks = 0;
    for (int tick = 1; tick <= 9; ++tick)
    {
        manager.KickerTick();
        // The kick is taken after each tick, which ties it to that tick's number.
        if (every3.TakeKickForTest())
            kickedAt.push_back(tick);
        EXPECT_FALSE(never.TakeKickForTest()) << "tick " << tick;
        everyTickKicks += everyTick.TakeKickForTest() ? 1 : 0;
    }
    EXPECT_EQ(kickedAt, (std::vector<int>{3, 6, 9}));
    EXPECT_EQ(everyTickKicks, 9);
    // No board: the ticks served no driver.
    EXPECT_EQ(every3.mSetups + never.mSetups + everyTick.mSetups, 0);
    every3.RemoveDriver();
    never.RemoveDriver();
    everyTick.RemoveDriver();
}

TEST(cUSBManagerTest, WithoutABoardNothingIsSentAndPinRequestsAreOnlyKept)
{
    std::vector<std::string> heard;
    // The observer is static and shared by all managers, and it writes to a local vector. It must
    // be cleared before that vector goes out of scope, as is done after the block.
    cUSBManager::SetPortPinObserver([&heard](const char *device, UBYTE pin, bool state) {
        heard.push_back(std::string(device) + " " + std::to_string(pin) + (state ? " high" : " low"));
    });
    {
        // Null names are allowed and give the texts below. Such a manager has no device, yet does
        // not count as missing one.
        cUSBManager unnamed(nullptr, nullptr);
        EXPECT_STREQ(unnamed.GetDeviceName(), "Dummy");
        EXPECT_STREQ(unnamed.GetVersionString(), "No Device");
        EXPECT_FALSE(unnamed.IsDeviceMissing());
        EXPECT_FALSE(unnamed.HasDevice());

        cCountingDriver driver(&unnamed, 0);
        driver.AddDriver(1, 1);
        testing::internal::CaptureStdout();
        // The driver is registered, but without a board a service does not even ask it for a
        // transfer.
        unnamed.USBStart();
        unnamed.USBSetPortPin(73, true);
        unnamed.USBSetPortPin(73, false);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(driver.mSetups, 0);
        for (UBYTE pin : {UBYTE(0), UBYTE(72), UBYTE(255)})
            EXPECT_FALSE(unnamed.USBGetPortPin(pin)) << int(pin);
        // Requests are kept one by one in the order made; the second one for pin 73 does not
        // replace the first.
        EXPECT_EQ(unnamed.GetPortPinRequests(),
                  (std::vector<std::pair<UBYTE, bool>>{{UBYTE(73), true}, {UBYTE(73), false}}));
        driver.RemoveDriver();
    }
    cUSBManager::SetPortPinObserver({});
    EXPECT_EQ(heard, (std::vector<std::string>{"Dummy 73 high", "Dummy 73 low"}));
}

TEST(cUSBManagerTest, OfflineModeReachesEveryDriverInTableOrder)
{
    cUSBManager manager("/dev/test_link", "Version 1.0");
    cCountingDriver first(&manager, 0), second(&manager, 1);
    second.AddDriver(20, 0);
    first.AddDriver(10, 0);
    manager.SetHardwareOffline(true);
    manager.SetHardwareOffline(false);
    EXPECT_FALSE(manager.IsHardwareOffline());
    // One entry for each change of mode, in the order of the changes.
    EXPECT_EQ(first.mOfflineCalls, (std::vector<bool>{true, false}));
    EXPECT_EQ(second.mOfflineCalls, (std::vector<bool>{true, false}));
    EXPECT_FALSE(first.IsOffline());
    // A driver without a manager registers nowhere and says nothing.
    cCountingDriver orphan(nullptr, 2);
    // The null manager must be tolerated by all three calls, and without a trace, unlike removal
    // from a manager that does not know the driver.
    testing::internal::CaptureStdout();
    orphan.AddDriver(1, 1);
    orphan.USBStart();
    orphan.RemoveDriver();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    first.RemoveDriver();
    second.RemoveDriver();
}

namespace USBManagerTestDetail
{
// Has `mWork` transfers to make; each one writes a record with its id and
// reads one byte of reply.
class cWorkingDriver : public cUSBDriverBase
{
public:
    // All drivers of a test write to the same list, which is what shows the order of service
    // between them. The list is held by reference and must outlive the drivers.
    cWorkingDriver(cUSBManager *manager, UBYTE id, int work, std::vector<int> &served)
        : cUSBDriverBase(manager), mId(id), mWork(work), mServed(served)
    {
    }
    bool USBSetup() override
    {
        // Returning false lets the manager go on to the next driver in the table.
        if (mWork == 0)
            return false;
        --mWork;
        const UBYTE record[] = {0x00, 0x04, 0x40, mId};
        // The record is written before true is returned. Its last byte is the driver's id, so the
        // records differ by driver.
        GetFile()->Write(record, int(sizeof record));
        mServed.push_back(mId);
        return true;
    }
    void USBReturn() override
    {
        UBYTE reply = 0;
        // The reply is kept only when the read delivers the one byte asked for.
        if (GetFile()->Read(&reply, 1) == 1)
            mReplies.push_back(reply);
    }

    UBYTE mId;
    int mWork;
    std::vector<int> &mServed;
    std::vector<UBYTE> mReplies;
};
} // namespace USBManagerTestDetail

TEST(cUSBManagerBoardTest, AServiceStartsAgainFromTheFirstDriverAfterEveryTransfer)
{
    cSimulatedBoards boards;
    // The board is found by its path, so it has to be added before the link below is made with the
    // same path.
    const auto board = boards.Add("/dev/jt_processing", "Version 3.7");
    board->Answer({0xA1, 0xA2, 0xA3});
    cUSBManager link("/dev/jt_processing", "Version 3.7");
    EXPECT_TRUE(link.HasDevice());
    EXPECT_STREQ(link.GetVersionString(), "Version 3.7");
    std::vector<int> served;
    cWorkingDriver late(&link, 2, 1, served), early(&link, 1, 2, served);
    // Registered first but with the higher byte, so the table puts it second, behind the early
    // driver's 16.
    late.AddDriver(32, 0);
    early.AddDriver(16, 0);
    // The early driver has two transfers and the late one has one. After each transfer the search
    // begins again at the early driver, so the late one waits until that has nothing left. Each
    // reply goes to the driver that wrote the record: 0xA1 and 0xA2 to early, 0xA3 to late.
    link.USBStart();
    // The early driver is served again before the later one gets its turn.
    EXPECT_EQ(served, (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(early.mReplies, (std::vector<UBYTE>{0xA1, 0xA2}));
    EXPECT_EQ(late.mReplies, (std::vector<UBYTE>{0xA3}));
    EXPECT_EQ(board->Records().size(), 3u);

    // Offline: a driver that keeps its offline flag is skipped.
    early.mWork = 1;
    late.mWork = 1;
    // cWorkingDriver does not override SetOffline, so the base class keeps the flag for it.
    link.SetHardwareOffline(true);
    served.clear();
    link.USBStart();
    EXPECT_TRUE(served.empty());
    // The skipped drivers still have their transfer to make, and it is served once they are online
    // again.
    link.SetHardwareOffline(false);
    link.USBStart();
    EXPECT_EQ(served, (std::vector<int>{1, 2}));
    late.RemoveDriver();
    early.RemoveDriver();
}

TEST(cUSBManagerBoardTest, PortPinsGoToTheBoardAsFiveByteRecords)
{
    cSimulatedBoards boards;
    const auto board = boards.Add("/dev/jt_dig_audio", "A version text longer than fifteen");
    // Makes opening this path fail, for the missing device at the end of the test.
    boards.Fail("/dev/jt_motor_left");
    // The version passed here differs from the board's on purpose of the check below: the text
    // reported is the one the board gives.
    cUSBManager link("/dev/jt_dig_audio", "Version 3.2");
    // The version text is cut to its 15 characters.
    EXPECT_STREQ(link.GetVersionString(), "A version text ");
    link.USBSetPortPin(21, false);
    link.USBSetPortPin(21, true);
    // The last two bytes are the pin and its state, 0 for low and 1 for high.
    EXPECT_EQ(board->Records(),
              (std::vector<std::vector<UBYTE>>{{0x00, 0x05, 0x0B, 21, 0}, {0x00, 0x05, 0x0B, 21, 1}}));
    board->SetPin(24, true);
    EXPECT_TRUE(link.USBGetPortPin(24));
    EXPECT_FALSE(link.USBGetPortPin(13));

    // A named device that cannot be opened counts as missing, while the manager made with null
    // names does not. Both report the same version text.
    cUSBManager missing("/dev/jt_motor_left", "Version 3.7");
    EXPECT_TRUE(missing.IsDeviceMissing());
    EXPECT_FALSE(missing.HasDevice());
    EXPECT_STREQ(missing.GetVersionString(), "No Device");
}
