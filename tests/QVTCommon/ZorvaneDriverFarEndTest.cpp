// The rack's link driver hands on every far end its status is told, once
// per change, and the offline register poll keeps the main port's far end.
#include "QVTCommon/ZorvaneDriver.h"

#include "OptionCardFixture.h"
#include "QVTCommon/ZorvaneStatus.h"

#include <gtest/gtest.h>

namespace ZorvaneDriverFarEndTestDetail
{
class cRecordingZorvaneDriver : public cZorvaneDriver
{
public:
    explicit cRecordingZorvaneDriver(cUSBManager *link)
        : cZorvaneDriver(link, 43, 0x0011223344ULL, "Zorvane Driver Test Status")
    {
    }
    void FarEndZorvaneIdChanged(int connection) override { mFarEnds.push_back(connection); }
    std::vector<int> mFarEnds;
};

class ZorvaneDriverFarEndTest : public cOptionCardTest
{
protected:
    std::unique_ptr<cRecordingZorvaneDriver> MakeDriver()
    {
        cSyscallPollLocker lock;
        return std::make_unique<cRecordingZorvaneDriver>(&mBoard.mLink);
    }
    cOptionCardBoard mBoard;
};
} // namespace ZorvaneDriverFarEndTestDetail

using namespace ZorvaneDriverFarEndTestDetail;

TEST_F(ZorvaneDriverFarEndTest, EveryFarEndTheStatusIsToldReachesTheDriverOncePerChange)
{
    auto driver = MakeDriver();
    EXPECT_EQ(driver->GetFarEndConnection(), 1) << "a fresh link reaches the main port";
    cZorvaneStatus *status = driver->GetZorvaneStatus();
    // Each far end in turn, the main port's last: a repeat changes nothing.
    const std::vector<int> farEnds{0, 2, 3, 4, 5, 6, 1};
    for (int farEnd : farEnds)
    {
        Send(status, ZORVANE_STATUS_P_FAR_END_ID, {UBYTE(farEnd)});
        Send(status, ZORVANE_STATUS_P_FAR_END_ID, {UBYTE(farEnd)});
        EXPECT_EQ(driver->GetFarEndConnection(), farEnd);
        const auto got =
            ListenAs(Make<cListener>(("Far End Listener " + std::to_string(farEnd)).c_str()), status,
                     ZORVANE_STATUS_P_FAR_END_ID);
        ASSERT_EQ(got.size(), 1u) << farEnd;
        EXPECT_EQ(got[0].mPayload, (std::vector<UBYTE>{UBYTE(farEnd)})) << "a new listener hears " << farEnd;
    }
    EXPECT_EQ(driver->mFarEnds, farEnds);
}

TEST_F(ZorvaneDriverFarEndTest, TheOfflinePollKeepsTheMainPortsFarEnd)
{
    auto driver = MakeDriver();
    driver->ReadClkCtrlRx(nullptr);
    driver->GetRxRegistersRx(nullptr);
    EXPECT_TRUE(driver->mFarEnds.empty()) << "clock control 0 is an unlocked link: the far end stays 1";
    EXPECT_EQ(driver->GetFarEndConnection(), 1);
    // A far end told through the status is taken back by the next poll.
    Send(driver->GetZorvaneStatus(), ZORVANE_STATUS_P_FAR_END_ID, {3});
    driver->GetRxRegistersRx(nullptr);
    EXPECT_EQ(driver->mFarEnds, (std::vector<int>{3, 1}));
}
