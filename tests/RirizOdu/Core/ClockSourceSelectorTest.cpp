// The rack's clocks on a simulated main board: the clock source's selector
// pins and internal flag, its PLL poll mirrored on pin 32, its status and
// refusals; the word clock rate's hardware selection; the BNC direction's
// inverted pin.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/ClockSourceProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Protocol/WordClockOutProtocol.h"
#include "Support/CoreHarness.h"
#include "Support/SimulatedBoard.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/SwitchObject.h"
#include "QVTCommon/USBManager.h"
#include "QVTCommon/WordClockBNCController.h"
#include "RirizOdu/Core/ClockSourceSelector.h"
#include "RirizOdu/Core/WordClockOutSelector.h"

#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace ClockSourceSelectorTestDetail
{
constexpr const char *CLOCK_PANEL = "Clock Panel";
// Compared with whole records, so only a record of exactly these three bytes counts as a PLL
// request.
const std::vector<UBYTE> PLL_REQUEST = {0x00, 0x03, 0x0E};

// Puts the clock source, word clock and BNC objects on one simulated board and one storage file,
// with a listener linked to their parameters. Tests post messages to the objects, then read the
// listener, the link's pin requests and the board's records.
class cRackClockTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        // The board has to exist before the link below is opened on the same path and version.
        mBoard = mBoards.Add("/dev/jt_mix_rack", "Version 1.0");
        cSyscallPollLocker lock;
        mLink = std::make_unique<cUSBManager>("/dev/jt_mix_rack", "Version 1.0");
        // The file lies in the test's temporary directory, so each test starts from a fresh store,
        // and a test can open the same path again to imitate a restart.
        mStorage = std::make_unique<cNonVolatileStorageManager>(mDir.path() + "/Rack SRAM", 0x1000, false, true);
        mClock = std::make_unique<cClockSourceSelectorDriver>(mLink.get(), *mStorage);
        mWordClock = std::make_unique<cWordClockOutSelectorDriver>(mLink.get(), *mStorage);
        mBNC = MakeNetObject<cWordClockBNCController>(*mLink, RackObjectNames::WORD_CLOCK_BNC_CONTROLLER, 69,
                                                         *mStorage);
        // Four parameters, one for each link below: 0x1000 takes the source, 0x1001 the word
        // clock, 0x1002 the BNC direction and 0x1003 the PLL lock.
        mPanel = std::make_unique<cListener>(CLOCK_PANEL, 4);
        RequestParameterLink(ClockSourceProtocol::RACK_SOURCE_NAME, 0x1000, CLOCK_PANEL, 0x1000, false, false);
        RequestParameterLink(WordClockOutProtocol::RACK_WORD_CLOCK_OUT_NAME, 0x1000, CLOCK_PANEL, 0x1001, false, false);
        RequestParameterLink(RackObjectNames::WORD_CLOCK_BNC_CONTROLLER, 0x1000, CLOCK_PANEL, 0x1002, false, false);
        // The one link with true as its fifth argument. The test of fresh stores expects a message
        // at 0x1003 before it has posted anything.
        RequestParameterLink(ClockSourceProtocol::RACK_PLL_LOCKED_NAME, 0x1000, CLOCK_PANEL, 0x1003, true, false);
    }
    void TearDown() override
    {
        // Everything is released under the lock, users first: the drivers refer to the link and
        // the storage, so those two go last.
        cSyscallPollLocker lock;
        mPanel.reset();
        mBNC.reset();
        mWordClock.reset();
        mClock.reset();
        mLink.reset();
        mStorage.reset();
    }
    void Post(cNetObject *object, UWORD method, const std::vector<UBYTE> &payload)
    {
        ASSERT_TRUE(cCoreRunner::Post(object->GetHandle(), method, payload));
    }
    // Asks for the object's store in the panel's name and returns the payload of the reply. The
    // panel is cleared first, so earlier messages are gone afterwards. Unless exactly one reply
    // came, the result is empty and the caller's comparison fails.
    std::vector<UBYTE> Status(cNetObject *object)
    {
        mPanel->Clear();
        EXPECT_TRUE(cCoreRunner::Post(object->GetHandle(), M_ALL_GET_CURRENT_STORE, {}, mPanel->GetHandle()));
        const auto replies = mPanel->ReceivedWithMethod(M_REPLY_OK);
        return replies.size() == 1 ? replies[0].mPayload : std::vector<UBYTE>{};
    }
    // The link's kicks until the clock's period ran out once.
    void Kick()
    {
        cSyscallPollLocker lock;
        // One full period of ticks leads to one poll, so each call stands for a single PLL check
        // when the source is external.
        for (int i = 0; i < cClockSourceSelectorDriver::USB_PERIOD; ++i)
            mLink->KickerTick();
    }
    // Returns the level requested last for the pin, since later entries overwrite earlier ones. A
    // pin that was never requested fails the test, so a false result cannot pass for a low level
    // by accident.
    bool Pin(UBYTE pin) const
    {
        bool state = false;
        bool found = false;
        for (const auto &request : mLink->GetPortPinRequests())
            if (request.first == pin)
            {
                state = request.second;
                found = true;
            }
        EXPECT_TRUE(found) << "pin " << int(pin) << " never set";
        return state;
    }
    // Counts over the board's whole record, not since the last call, so expected numbers add up
    // within a test.
    int PLLRequests() const
    {
        int count = 0;
        for (const auto &record : mBoard->Records())
            count += record == PLL_REQUEST;
        return count;
    }

    // Declared ahead of the link and the drivers, so the simulated boards are destroyed after
    // them.
    cSimulatedBoards mBoards;
    std::shared_ptr<cSimulatedBoard> mBoard;
    cCoreRunner mCore;
    QTemporaryDir mDir;
    std::unique_ptr<cUSBManager> mLink;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cClockSourceSelectorDriver> mClock;
    std::unique_ptr<cWordClockOutSelectorDriver> mWordClock;
    tNetObjectPtr<cWordClockBNCController> mBNC;
    std::unique_ptr<cListener> mPanel;
};

TEST_F(cRackClockTest, FreshStoresStartInternalAt96kHzWithTheBNCPinLow)
{
    ASSERT_TRUE(cCoreRunner::Settle());
    const auto pll = mPanel->ReceivedWithMethod(0x1003);
    ASSERT_FALSE(pll.empty());
    EXPECT_EQ(pll[0].mPayload, std::vector<UBYTE>{1}) << "the lock switch reads 1 until written";
    // A status is a version byte followed by the value: version 1, source 0.
    EXPECT_EQ(Status(mClock->GetSelector()), (std::vector<UBYTE>{1, 0}));
    // The stored value 3 stands for 96 kHz, while the hardware selection for it is 0; the two
    // numberings differ.
    EXPECT_EQ(Status(mWordClock->GetSelector()), (std::vector<UBYTE>{1, 3}));
    EXPECT_EQ(Status(mBNC.get()), (std::vector<UBYTE>{1, 1}));
    EXPECT_FALSE(Pin(69)) << "the pin carries the inverse of the flag";
    EXPECT_TRUE(mClock->IsInternalClock());
    EXPECT_EQ(mWordClock->GetSelection(), 0);

    // The internal clock is locked by definition: no PLL request.
    Kick();
    EXPECT_TRUE(Pin(32));
    // The same value that a locked PLL answers in the next test, reached here without asking the
    // board.
    EXPECT_EQ(mClock->GetPLLStatus(), 3);
    EXPECT_EQ(PLLRequests(), 0);
}

// A source number and the levels it has to put on pins 88, 89 and 90, in that order.
struct sPinCase
{
    UBYTE mSource;
    bool mPins[3];
};

TEST_F(cRackClockTest, EachSourceSetsTheSelectorPinsAndAnExternalOneIsPolled)
{
    // Source 0 comes last, after one that raises two pins, so going back to the internal clock has
    // to lower them again. Sources 9 and 13 share one pin pattern.
    const sPinCase cases[] = {{1, {false, false, false}}, {2, {true, false, false}}, {3, {false, true, false}},
                              {5, {false, false, true}},  {8, {true, false, true}},  {9, {true, true, false}},
                              {13, {true, true, false}},  {0, {false, false, false}}};
    ASSERT_TRUE(cCoreRunner::Settle());
    for (const sPinCase &c : cases)
    {
        SCOPED_TRACE(int(c.mSource));
        // Makes the single 0x1000 message counted below belong to this source alone.
        mPanel->Clear();
        Post(mClock->GetSelector(), 0x1000, {c.mSource});
        EXPECT_EQ(Pin(88), c.mPins[0]);
        EXPECT_EQ(Pin(89), c.mPins[1]);
        EXPECT_EQ(Pin(90), c.mPins[2]);
        EXPECT_EQ(mClock->IsInternalClock(), c.mSource == 0);
        EXPECT_EQ(mPanel->ReceivedWithMethod(0x1000).size(), 1u) << "passed on";
    }
    EXPECT_EQ(cClockSourceSelectorDriver::GetStageBoxClockSourceFromeClockSource(CLOCK_SOURCE_EXPANDER_1), 5);
    EXPECT_EQ(cClockSourceSelectorDriver::GetStageBoxClockSourceFromeClockSource(CLOCK_SOURCE_EXPANDER_6), 4);

    // The table ended on the internal clock, which is not polled, so an external source is set
    // again first.
    Post(mClock->GetSelector(), 0x1000, {9});
    // The answer has to be waiting before the kicks, because the poll happens during them. An
    // answer of 3 counts as locked and raises pin 32; the later answer of 1 lowers it.
    mBoard->Answer({3});
    Kick();
    EXPECT_EQ(PLLRequests(), 1);
    EXPECT_TRUE(mClock->GetPLLLocked());
    EXPECT_TRUE(Pin(32));
    mBoard->Answer({1});
    Kick();
    EXPECT_EQ(PLLRequests(), 2);
    EXPECT_FALSE(Pin(32));
}

TEST_F(cRackClockTest, StatusesRestoreChangesOnlyAndRefuseWhatTheHardwareCannotTake)
{
    ASSERT_TRUE(cCoreRunner::Settle());
    // Version 1, source 4. The first recall changes the source and is passed on; the repeat below
    // must be silent.
    Post(mClock->GetSelector(), M_ALL_SET_CURRENT_STORE, {1, 4});
    EXPECT_EQ(mPanel->ReceivedWithMethod(0x1000).size(), 1u);
    mPanel->Clear();
    Post(mClock->GetSelector(), M_ALL_SET_CURRENT_STORE, {1, 4});
    EXPECT_TRUE(mPanel->ReceivedWithMethod(0x1000).empty()) << "the same source tells nobody";
    // Source 14 is one above 13, the highest number in the pin test, and is refused both as a
    // direct change and inside a status. The other two cases fail on the version and on the
    // length.
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(
        mClock->GetSelector()->GetHandle(), {{"version 2", M_ALL_SET_CURRENT_STORE, {2, 1}},
                                             {"source 14", 0x1000, {14}},
                                             {"recalled source 14", M_ALL_SET_CURRENT_STORE, {1, 14}},
                                             {"short status", M_ALL_SET_CURRENT_STORE, {1}}}));
    // None of the refused messages may have left a mark: source 4 still stands, and so does its
    // pin.
    EXPECT_EQ(Status(mClock->GetSelector()), (std::vector<UBYTE>{1, 4}));
    EXPECT_TRUE(Pin(90));
}

TEST_F(cRackClockTest, WordClockRatesAndTheBNCDirection)
{
    ASSERT_TRUE(cCoreRunner::Settle());
    Post(mWordClock->GetSelector(), 0x1000, {2});
    // Value 2 gives selection 1, while value 3 gives selection 0.
    EXPECT_EQ(mWordClock->GetSelection(), 1);
    mPanel->Clear();
    Post(mWordClock->GetSelector(), M_ALL_SET_CURRENT_STORE, {1, 0});
    EXPECT_EQ(Status(mWordClock->GetSelector()), (std::vector<UBYTE>{1, 3})) << "a recalled 0 is 96 kHz";
    EXPECT_EQ(mWordClock->GetSelection(), 0);
    testing::internal::CaptureStdout();
    // Unlike a recalled 0, a 0 set directly is traced but kept, as the status shows. The restart
    // at the end of the test depends on this stored 0.
    Post(mWordClock->GetSelector(), 0x1000, {0});
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Unhandled eWordClockOut 0"), std::string::npos);
    EXPECT_EQ(Status(mWordClock->GetSelector()), (std::vector<UBYTE>{1, 0}));

    Post(mBNC.get(), 0x1000, {0});
    EXPECT_TRUE(Pin(69));
    Post(mBNC.get(), M_ALL_SET_CURRENT_STORE, {1, 1});
    EXPECT_FALSE(Pin(69));
    testing::internal::CaptureStdout();
    // The flag of 0 in this status would raise the pin if it were taken, so a low pin afterwards
    // shows that the version stopped it.
    Post(mBNC.get(), M_ALL_SET_CURRENT_STORE, {2, 0});
    EXPECT_NE(testing::internal::GetCapturedStdout().find("cWordClockBNCController - Mismatch version numbers: 2"),
              std::string::npos);
    EXPECT_FALSE(Pin(69));
    EXPECT_EQ(Status(mBNC.get()), (std::vector<UBYTE>{1, 1}));

    // The next start finds 0 stored and replaces it by 96 kHz: a listener is
    // synced with a rate, and the store holds it.
    {
        cSyscallPollLocker lock;
        // The objects are released before the storage they were built on; the link and the panel
        // stay for the second start.
        mBNC.reset();
        mWordClock.reset();
        mClock.reset();
        mStorage.reset();
        // The regions in the order the rack takes them.
        mStorage = std::make_unique<cNonVolatileStorageManager>(mDir.path() + "/Rack SRAM", 0x1000, false, true);
        // The clock source has to come before the word clock, as in the setup, so that each finds
        // the region it wrote. The BNC controller came third, so leaving it out shifts neither of
        // them.
        mClock = std::make_unique<cClockSourceSelectorDriver>(mLink.get(), *mStorage);
        mWordClock = std::make_unique<cWordClockOutSelectorDriver>(mLink.get(), *mStorage);
    }
    EXPECT_EQ(Status(mWordClock->GetSelector()), (std::vector<UBYTE>{1, 3}));
    EXPECT_EQ(mWordClock->GetSelection(), 0);
}
} // namespace ClockSourceSelectorTestDetail
