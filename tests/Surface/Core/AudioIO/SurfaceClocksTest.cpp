// The surface's clocks following the rack's in one core: the frame-sync
// selection from the rack's clock source and the link connection, the
// surface PLL poll on pin 24, the word clock selection, the BNC pin; and
// the AES sample rate's statuses and refusals.
#include "QVTCommon/Protocol/ClockSourceProtocol.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/WordClockOutProtocol.h"
#include "Surface/Core/AudioIO/AudioIOTestSupport.h"
#include "Support/SimulatedBoard.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "QVTCommon/USBManager.h"
#include "QVTCommon/WordClockBNCController.h"
#include "RirizOdu/Core/ClockSourceSelector.h"
#include "RirizOdu/Core/WordClockOutSelector.h"
#include "Surface/Core/AudioIO/SurfaceAESSampleRateSelector.h"
#include "Surface/Core/AudioIO/SurfaceAudioIO.h"
#include "Surface/Core/AudioIO/SurfaceClockDrivers.h"
#include "Surface/Core/AudioIO/SurfaceHSLinkStatusDriver.h"
#include "Surface/Core/AudioIO/SurfaceZorvaneDriver.h"
#include "JTNet/Core/ParameterLinkRequest.h"

#include <algorithm>

#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace SurfaceClocksTestDetail
{
// Runs the surface's audio I/O beside the rack's clock source and word clock selectors in one
// core, with a simulated board behind the surface's link. Cases post values to objects by name, or
// call a driver directly under the poll lock, and the surface's drivers react. The outcome is read
// from driver getters, from the pin requests kept by the link and from the records the board
// received. Checks that depend on linked objects come after the core has settled.
class cSurfaceClocksTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Both stores keep their files in this directory. A failure here leaves SetUp before
        // anything is built; TearDown still runs, and resetting the empty pointers does nothing.
        ASSERT_TRUE(mDir.isValid());
        // The board is added under the same path and version that the link gets below, so it is
        // present before the link is constructed.
        mBoard = mBoards.Add("/dev/jt_dig_audio", "Version 3.2");
        // The core is already running as a member, so everything below is built under one hold of
        // the lock.
        cSyscallPollLocker lock;
        mLink = std::make_unique<cUSBManager>("/dev/jt_dig_audio", "Version 3.2");
        mStorage = std::make_unique<cNonVolatileStorageManager>(mDir.path() + "/Surface SRAM",
                                                                cNonVolatileStorageManager::SURFACE_STORE_SIZE, false,
                                                                true);
        mRackStorage = std::make_unique<cNonVolatileStorageManager>(mDir.path() + "/Rack SRAM", 0x1000, false, true);
        mRackClock = std::make_unique<cClockSourceSelectorDriver>(nullptr, *mRackStorage);
        mRackWordClock = std::make_unique<cWordClockOutSelectorDriver>(nullptr, *mRackStorage);
        // No channel mapper is passed, so these cases run without a patch bay.
        mAudio = std::make_unique<cSurfaceAudioIO>(mLink.get(), *mStorage, nullptr);
        mAudio->CreateClocks("", 1);
    }
    // The users go before what they were given: the audio I/O holds the link and the surface
    // store, and the rack selectors hold the rack store. The core and the board are plain members
    // and outlive them all.
    void TearDown() override
    {
        cSyscallPollLocker lock;
        mAudio.reset();
        mRackWordClock.reset();
        mRackClock.reset();
        mLink.reset();
        mRackStorage.reset();
        mStorage.reset();
    }
    cSurfaceClockSourceSelectorDriver &Clock() { return *mAudio->GetClockSourceDriver(); }
    // A failed assertion here returns from this helper only; the calling case carries on with its
    // own checks.
    void RackSource(UBYTE source)
    {
        ASSERT_TRUE(AudioIOTestSupport::PostTo(ClockSourceProtocol::RACK_SOURCE_NAME, 0x1000, {source}));
    }
    // The whole request list is scanned and the last match wins. A pin that was never requested
    // also reads false, so a false result alone does not prove that the pin was driven low.
    bool LastPin(UBYTE pin) const
    {
        bool state = false;
        for (const auto &request : mLink->GetPortPinRequests())
            if (request.first == pin)
                state = request.second;
        return state;
    }

    cSimulatedBoards mBoards;
    std::shared_ptr<cSimulatedBoard> mBoard;
    cCoreRunner mCore;
    QTemporaryDir mDir;
    std::unique_ptr<cUSBManager> mLink;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cNonVolatileStorageManager> mRackStorage;
    std::unique_ptr<cClockSourceSelectorDriver> mRackClock;
    std::unique_ptr<cWordClockOutSelectorDriver> mRackWordClock;
    std::unique_ptr<cSurfaceAudioIO> mAudio;
};

struct sSyncCase
{
    UBYTE mSource;
    int mConnection;
    UBYTE mSelection;
};

TEST_F(cSurfaceClocksTest, TheMainSurfaceTakesItsFrameSyncFromTheRacksClockSource)
{
    ASSERT_TRUE(cCoreRunner::Settle());
    // On connection 1, sources 9, 10, 11, 12 and 13 give selections 1, 2, 5, 3 and 4, while 8 and
    // 0 give 0. On connection 2 or 0 even a mapped source gives 0, as the rows for 11 and 13 show.
    const sSyncCase cases[] = {{11, 1, 5}, {11, 2, 0}, {9, 1, 1}, {10, 1, 2}, {12, 1, 3},
                               {13, 1, 4}, {8, 1, 0},  {13, 0, 0}, {0, 1, 0}};
    for (const sSyncCase &c : cases)
    {
        SCOPED_TRACE(std::to_string(c.mSource) + " on connection " + std::to_string(c.mConnection));
        {
            cSyscallPollLocker lock;
            // The connection is set before the source is posted, so the selection checked below
            // reflects both values of the row.
            mAudio->FarEndZorvaneIdChanged(c.mConnection);
        }
        RackSource(c.mSource);
        EXPECT_EQ(Clock().GetFrameSyncSelection(), c.mSelection);
    }
    testing::internal::CaptureStdout();
    {
        cSyscallPollLocker lock;
        mAudio->FarEndZorvaneIdChanged(1);
        // Connection 1 is restored first, so the fallback to 0 comes from the unmapped value 14
        // and not from the connection.
        Clock().SetClkConfigByte(14);
    }
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Unhandled eSurfaceSyncSource"), std::string::npos);
    EXPECT_EQ(Clock().GetFrameSyncSelection(), 0);
}

TEST_F(cSurfaceClocksTest, ThePLLIsPolledAndTheLockSwitchReadsOneUntilWritten)
{
    ASSERT_TRUE(cCoreRunner::Settle());
    // The reply is given to the board before the ticks, so it is ready when the poll asks for it.
    mBoard->Answer({3});
    {
        cSyscallPollLocker lock;
        // One full period of ticks is run by hand, enough for the poll to come round once.
        for (int i = 0; i < cSurfaceClockSourceSelectorDriver::USB_PERIOD; ++i)
            mLink->KickerTick();
        EXPECT_TRUE(Clock().GetPLLLocked());
    }
    EXPECT_TRUE(LastPin(24));
    const auto records = mBoard->Records();
    // The poll's record is looked for anywhere in the list, because its position among other
    // writes to the board is not part of the check.
    EXPECT_NE(std::find(records.begin(), records.end(), std::vector<UBYTE>{0x00, 0x03, 0x0E}), records.end());
    EXPECT_EQ(AudioIOTestSupport::Handle(ClockSourceProtocol::SURFACE_PLL_LOCKED_NAME) != INVALID_HANDLE, true);

    std::unique_ptr<cListener> panel;
    {
        cSyscallPollLocker lock;
        // The listener has a single parameter, linked to the lock switch. Linking should deliver
        // the switch's value once, so exactly one message with the byte 1 is expected after
        // settling.
        panel = std::make_unique<cListener>("Surface PLL Panel", 1);
        RequestParameterLink(ClockSourceProtocol::SURFACE_PLL_LOCKED_NAME, 0x1000, "Surface PLL Panel", 0x1000, true,
                             false);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    const auto synced = panel->ReceivedWithMethod(0x1000);
    ASSERT_EQ(synced.size(), 1u);
    EXPECT_EQ(synced[0].mPayload, std::vector<UBYTE>{1});
    cSyscallPollLocker lock;
    // The listener is freed by hand while the lock is held. Locals are destroyed in reverse order,
    // so otherwise the lock would be released before the listener went.
    panel.reset();
}

TEST_F(cSurfaceClocksTest, TheWordClockFollowsTheRackAndTheBNCDrivesPinThree)
{
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(mAudio->GetWordClockOutDriver()->GetSelection(), 0) << "the rack's 96 kHz on linking";
    // The posted value is not the selection: 2 gives selection 1, on the rack's selector and on
    // the surface's alike.
    ASSERT_TRUE(AudioIOTestSupport::PostTo(WordClockOutProtocol::RACK_WORD_CLOCK_OUT_NAME, 0x1000, {2}));
    EXPECT_EQ(mAudio->GetWordClockOutDriver()->GetSelection(), 1);
    EXPECT_EQ(mRackWordClock->GetSelection(), 1);

    const char *bnc = WordClockOutProtocol::SURFACE_BNC_CONTROLLER_NAME;
    EXPECT_EQ(AudioIOTestSupport::Status(bnc), (std::vector<UBYTE>{1, 1}));
    EXPECT_FALSE(LastPin(3));
    // The pin has the opposite sense to the posted value: it reads false at the start, and posting
    // 0 makes it true.
    ASSERT_TRUE(AudioIOTestSupport::PostTo(bnc, 0x1000, {0}));
    EXPECT_TRUE(LastPin(3));
}

TEST_F(cSurfaceClocksTest, TheAESSampleRateReadsTwoVersionsAndRefusesRatesAboveTwo)
{
    const char *aes = IOObjectNames::SURFACE_AES_SAMPLE_RATE;
    // The first byte is the record's version and the second the rate. A version 1 record is
    // accepted, but the status is always given back as version 2, so {1, 1} reads {2, 1}.
    ASSERT_TRUE(AudioIOTestSupport::PostTo(aes, M_ALL_SET_CURRENT_STORE, {1, 1}));
    EXPECT_EQ(AudioIOTestSupport::Status(aes), (std::vector<UBYTE>{2, 1}));
    EXPECT_EQ(mAudio->GetAESSampleRateDriver()->GetConfigByte(), 1);
    // Each entry breaks one rule only: an unknown version with a valid rate, a rate of 3 posted
    // directly, and a rate of 3 inside a valid version 2 record. The rate set before must survive
    // all three.
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(AudioIOTestSupport::Handle(aes),
                                                          {{"version 3", M_ALL_SET_CURRENT_STORE, {3, 0}},
                                                           {"rate 3", 0x1000, {3}},
                                                           {"recalled rate 3", M_ALL_SET_CURRENT_STORE, {2, 3}}}));
    EXPECT_EQ(AudioIOTestSupport::Status(aes), (std::vector<UBYTE>{2, 1}));
    EXPECT_EQ(mAudio->GetAESSampleRateDriver()->GetConfigByte(), 1);
}
} // namespace SurfaceClocksTestDetail

namespace SurfaceClocksTestDetail
{
// Steps the driver's state by hand: each USBReturn call stands for one finished transfer, and no
// ticks are needed.
TEST_F(cSurfaceClocksTest, TheLinkStatusKeepsItsCardLEDAndSendsANewMaskOnce)
{
    cSyscallPollLocker lock;
    cSurfaceHSLinkStatusDriver &status = *mAudio->GetHSLinkStatusDriver();
    EXPECT_EQ(status.GetLEDMask(), 4);
    // Bit 0x04 is kept whatever mask is given, so 0x01 becomes 0x05. Setting the mask does not
    // move the state; the next return does, because the mask has changed.
    status.SetMaskByte(0x01);
    EXPECT_EQ(status.GetLEDMask(), 0x05);
    EXPECT_EQ(status.GetLinkState(), cSurfaceHSLinkStatusDriver::LINK_READ_STATUS);
    status.USBReturn();
    EXPECT_EQ(status.GetLinkState(), cSurfaceHSLinkStatusDriver::LINK_SEND_MASK);
    status.USBReturn();
    EXPECT_EQ(status.GetLinkState(), cSurfaceHSLinkStatusDriver::LINK_READ_STATUS);
    EXPECT_FALSE(status.IsLEDMaskChanged());
    status.USBReturn();
    EXPECT_EQ(status.GetLinkState(), cSurfaceHSLinkStatusDriver::LINK_READ_STATUS) << "nothing new to send";

    status.SetLEDMask();
    status.ReadStatus();
    const auto records = mBoard->Records();
    // This must stop the case on failure: the size is unsigned, so with fewer than two records the
    // subtraction below would wrap round.
    ASSERT_GE(records.size(), 2u);
    EXPECT_EQ(records[records.size() - 2],
              (std::vector<UBYTE>{0x00, 0x0C, 0x02, 0x00, 0x00, 0x00, 0x02, 0x22, 0x1D, 0x00, 0x11, 0x05}));
    EXPECT_EQ(records.back(),
              (std::vector<UBYTE>{0x00, 0x0D, 0x02, 0x00, 0x00, 0x00, 0x03, 0x22, 0x1C, 0x00, 0x11, 0x00, 0x05}));
}
} // namespace SurfaceClocksTestDetail

namespace SurfaceClocksTestDetail
{
TEST_F(cSurfaceClocksTest, AFarEndThatChangesTwiceBetweenTicksReachesTheSurfaceOnce)
{
    std::vector<std::pair<int, int>> reported;
    {
        cSyscallPollLocker lock;
        mAudio->CreateZorvaneDriver(0x0011223344ULL, [&reported](int previous, int connection) {
            reported.emplace_back(previous, connection);
        });
    }
    EXPECT_NE(AudioIOTestSupport::Handle("Surface Zorvane ID"), INVALID_HANDLE);
    EXPECT_NE(AudioIOTestSupport::Handle("Surface Zorvane Status"), INVALID_HANDLE);
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(reported.empty()) << "1 from the start is no change";
    {
        cSyscallPollLocker lock;
        // Both changes are made with no tick between them. The report compares the last reported
        // connection with the latest one, so 1, 3, 2 becomes the single pair (1, 2) and 3 is never
        // told.
        mAudio->GetZorvaneDriver()->SetFarEndConnection(3);
        mAudio->GetZorvaneDriver()->SetFarEndConnection(2);
    }
    ASSERT_TRUE(cCoreRunner::Tick());
    // A second tick shows that the change is not reported again.
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(reported, (std::vector<std::pair<int, int>>{{1, 2}}));
}
} // namespace SurfaceClocksTestDetail
