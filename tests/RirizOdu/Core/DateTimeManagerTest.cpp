// "Date Time Manager": setting the clock from seconds since 1970, the change
// notice to every listener, and the clock records a board receives.
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "RirizOdu/Core/DateTimeManager.h"

#include "RirizOdu/Core/DateTimeUSBDriver.h"
#include "Support/CoreHarness.h"
#include "Support/SimulatedBoard.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <ctime>

namespace
{
// Seconds since 1970 of a local date and time of this host.
ULONG LocalSeconds(int year, int month, int day, int hour, int minute, int second)
{
    // Goes through the host's own zone, as the driver splits the seconds into local date and time.
    // The expected clock fields are therefore the same in any zone.
    return ULONG(QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::LocalTime).toSecsSinceEpoch());
}

// Runs the manager on a link without a board, with a listener on its change notice. The driver
// then just keeps the date and time it was given.
class DateTimeManagerTest : public cCoreTest
{
protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
        mLink = std::make_unique<cUSBManager>("/dev/jt_mix_rack", "Version 3.4");
        mManager = Make<cDateTimeManager>(RackObjectNames::DATE_TIME_MANAGER, mLink.get());
        mListener = Make<cListener>("Clock Listener");
        Post(LOCAL_CONNECTION_ID, mManager->GetHandle(), mListener->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST,
             Entry(LOCAL_CONNECTION_ID, mListener->GetHandle(), 0x1000, 0x1000));
        Drain();
        // Discards what arrived while subscribing, so the tests count only notices they caused.
        mListener->Take();
    }
    // Take empties the listener, so a second call returns only what came since the first.
    std::vector<sReceived> Notices()
    {
        std::vector<sReceived> notices;
        for (const sReceived &r : mListener->Take())
            if (r.mMethod == 0x1000)
                notices.push_back(r);
        return notices;
    }

    std::unique_ptr<cUSBManager> mLink;
    cDateTimeManager *mManager = nullptr;
    cListener *mListener = nullptr;
};
} // namespace

TEST_F(DateTimeManagerTest, SetStoresTheLocalDateAndTimeAndNotifiesOnce)
{
    EXPECT_FALSE(mManager->GetDriver()->GetDateTime().isValid());
    const ULONG seconds = 1694498816; // 2023-09-12 06:06:56 UTC
    // Method 256 takes the seconds as four bytes, highest first: 1694498816 is 0x65000000, sent as
    // 65 00 00 00.
    Post(LOCAL_CONNECTION_ID, mManager->GetHandle(), mListener->GetHandle(), 256,
         {UBYTE(seconds >> 24), UBYTE(seconds >> 16), UBYTE(seconds >> 8), UBYTE(seconds)});
    Drain();
    const std::vector<sReceived> notices = Notices();
    ASSERT_EQ(notices.size(), 1u);
    // The notice carries no time, only the fact that it changed.
    EXPECT_TRUE(notices[0].mPayload.empty());
    EXPECT_EQ(mManager->GetDriver()->GetDateTime(),
              QDateTime::fromSecsSinceEpoch(qint64(seconds), Qt::LocalTime));
}

TEST_F(DateTimeManagerTest, ChangeMessageIsAnsweredByTheNoticeAndAShortSetIsRefused)
{
    Post(LOCAL_CONNECTION_ID, mManager->GetHandle(), 0, 0x1000, {});
    Drain();
    EXPECT_EQ(Notices().size(), 1u);

    testing::internal::CaptureStdout();
    // Three bytes are one short of a time. The message is refused as a whole: no notice goes out
    // and the date and time stay invalid.
    Post(LOCAL_CONNECTION_ID, mManager->GetHandle(), 0, 256, {1, 2, 3});
    Drain();
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_NE(trace.find("refused"), std::string::npos) << trace;
    EXPECT_TRUE(Notices().empty());
    EXPECT_FALSE(mManager->GetDriver()->GetDateTime().isValid());
}

TEST(cDateTimeUSBDriverTest, WritesAndReadsTheClockRecordsOfABoard)
{
    cSimulatedBoards boards;
    std::shared_ptr<cSimulatedBoard> board = boards.Add("/dev/jt_mix_rack", "Version 3.4");
    cUSBManager link("/dev/jt_mix_rack", "Version 3.4");
    cDateTimeUSBDriver driver(&link);
    driver.SetDateTime(LocalSeconds(2023, 1, 15, 8, 30, 0));
    std::vector<std::vector<UBYTE>> records = board->Records();
    ASSERT_EQ(records.size(), 1u);
    // After the four leading bytes, of which 0x0C is the length of 12, come second 0, minute 0x1E
    // = 30 and hour 8, then day 0x0F = 15, month 1 and the year 0x07E7 = 2023, low byte first.
    EXPECT_EQ(records[0], (std::vector<UBYTE>{0x00, 0x0C, 0x12, 0x00, 0x00, 0x1E, 0x08, 0x00, 0x0F, 0x01, 0xE7, 0x07}));

    // A read asks with 0x01 and takes the board's time and date words.
    board->Answer({0x05, 0x04, 0x17, 0x00, 0x1F, 0x0C, 0xE8, 0x07});
    EXPECT_EQ(driver.GetDateTime(), QDateTime(QDate(2024, 12, 31), QTime(23, 4, 5), Qt::LocalTime));
    records = board->Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1], (std::vector<UBYTE>{0x00, 0x0C, 0x12, 0x01, 0, 0, 0, 0, 0, 0, 0, 0}));

    // A board that stays silent leaves the words as they were.
    testing::internal::CaptureStdout();
    EXPECT_EQ(driver.GetDateTime(), QDateTime(QDate(2024, 12, 31), QTime(23, 4, 5), Qt::LocalTime));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("short read"), std::string::npos);
}

TEST(cDateTimeUSBDriverTest, WithoutABoardKeepsTheLastDateAndTime)
{
    cUSBManager link("/dev/jt_mix_rack", "Version 3.4");
    cDateTimeUSBDriver driver(&link);
    driver.SetDateTime(LocalSeconds(2023, 1, 15, 8, 30, 0));
    // The time word holds hour, minute and second from the higher bytes down, 08 1E 00 for
    // 8:30:00. The date word holds the year in its upper half, then month and day.
    EXPECT_EQ(driver.GetTimeWord(), 0x081E00u);
    EXPECT_EQ(driver.GetDateWord(), 0x07E7010Fu);
    EXPECT_EQ(driver.GetDateTime(), QDateTime(QDate(2023, 1, 15), QTime(8, 30, 0), Qt::LocalTime));
}
