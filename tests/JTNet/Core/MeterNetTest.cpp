/*
 * Tests the path of a level from a posted message through the meter's net object to its display
 * driver. The net object limits how fast the display may rise or fall and tracks the peak; the
 * test driver records the pair it is handed. The fixture builds one driver per set of ballistics
 * and posts to the net object's handle, so the decoding of the payload is tested along with the
 * arithmetic.
 */
#include "Support/CoreHarness.h"

#include "JTNet/Core/MeterDisplayDriverBase.h"
#include "JTNet/Core/MeterNet.h"
#include "JTNet/Core/ParameterLinkRequest.h"

#include <gtest/gtest.h>

#include <atomic>

namespace
{
class cTestMeterDriver : public cMeterDisplayDriverBase
{
public:
    cTestMeterDriver(SWORD attack, SWORD decay, bool peakHold, UBYTE holdTime)
        : cMeterDisplayDriverBase("Test Meter", attack, decay, peakHold, holdTime)
    {
    }
    // The recording fields are atomic, so a test can read them without the poll lock even when the
    // call comes from another thread. mCalls lets a test tell a repeated value from no call.
    void NewMeterValueLog(SWORD display, SWORD peak) override
    {
        mDisplay = display;
        mPeak = peak;
        ++mCalls;
    }
    void SetDisplayStateToggle(bool on) override { mToggle = on; }
    std::atomic<int> mDisplay{0};
    std::atomic<int> mPeak{0};
    std::atomic<int> mCalls{0};
    std::atomic<bool> mToggle{false};
};

// Builds the three byte payload with the high byte first, then the jump flag. A level of -1000 is
// 0xFC18 and becomes FC 18 00.
std::vector<UBYTE> Level(SWORD level, UBYTE jump = 0)
{
    return {UBYTE(UWORD(level) >> 8), UBYTE(level & 0xFF), jump};
}

class MeterNet : public testing::Test
{
protected:
    void Make(SWORD attack, SWORD decay, bool peakHold, UBYTE holdTime)
    {
        cSyscallPollLocker lock;
        mDriver.reset(new cTestMeterDriver(attack, decay, peakHold, holdTime));
    }
    // The driver is destroyed here because it must go under the poll lock, which the implicit
    // destruction of the members would not hold.
    void TearDown() override
    {
        cSyscallPollLocker lock;
        mDriver.reset();
    }
    // A failed assertion returns only from this helper. The test then goes on, and its own
    // expectations run on the old values.
    void Send(SWORD level, UBYTE jump = 0)
    {
        ASSERT_TRUE(cCoreRunner::Post(Handle(), cMeterNet::M_METER_VALUE_LOG, Level(level, jump)));
    }
    UWORD Handle() const { return mDriver->GetMeterNet()->GetHandle(); }

    // Declared before mDriver, so the core outlives the driver.
    cCoreRunner mCore;
    std::unique_ptr<cTestMeterDriver> mDriver;
};
} // namespace

TEST_F(MeterNet, BallisticsLimitRiseAndFall)
{
    Make(100, -50, false, 0);
    Send(-1000); // the first level is taken as it is
    EXPECT_EQ(mDriver->mDisplay.load(), -1000);

    struct sRow
    {
        SWORD level;
        int display;
    };
    // Starting at -1000, a target of -500 may gain only 100 and gives -900. A target of -1200 may
    // then lose only 50 and gives -950. The last target is just 10 below, less than one step, so
    // it is reached exactly.
    const sRow rows[] = {{-500, -900}, {-1200, -950}, {-960, -960}};
    for (const sRow &row : rows)
    {
        Send(row.level);
        EXPECT_EQ(mDriver->mDisplay.load(), row.display) << row.level;
        EXPECT_EQ(mDriver->mPeak.load(), row.display) << "peak follows without hold";
    }
    Send(10000, 1); // a jump byte takes the level unchanged
    EXPECT_EQ(mDriver->mDisplay.load(), 10000);
    EXPECT_EQ(mDriver->mPeak.load(), 10000);
}

TEST_F(MeterNet, JumpStepsAndSumsBeyondSixteenBits)
{
    // With the jump steps a swing of 65534, from one end to the other, must arrive in a single
    // message, although that difference does not fit in an SWORD.
    Make(cMeterNet::JUMP_ATTACK, cMeterNet::JUMP_DECAY, false, 0);
    Send(-32767);
    Send(32767);
    EXPECT_EQ(mDriver->mDisplay.load(), 32767);
    Send(-32767);
    EXPECT_EQ(mDriver->mDisplay.load(), -32767);

    // Called by hand so the first driver is gone before the second is built. Make alone would
    // construct the new one while the old one still held the name Test Meter.
    TearDown();
    Make(30000, -30000, false, 0);
    Send(20000);
    Send(32000); // 20000 + 30000 would wrap in 16 bits
    EXPECT_EQ(mDriver->mDisplay.load(), 32000);
    // From 32000 each message falls by 30000: 2000, then -28000. The next sum, -58000, lies beyond
    // the target, so the display stops at -32000.
    const int falls[] = {2000, -28000, -32000}; // -58000 would wrap in 16 bits
    for (int display : falls)
    {
        Send(-32000);
        EXPECT_EQ(mDriver->mDisplay.load(), display);
    }
}

TEST_F(MeterNet, PeakHoldCountsDownLowerReadings)
{
    Make(cMeterNet::JUMP_ATTACK, cMeterNet::JUMP_DECAY, true, 3);
    Send(-1000);
    Send(-100); // higher: new peak, countdown 3
    EXPECT_EQ(mDriver->mPeak.load(), -100);
    // The countdown is used up by lower readings, one for each: 3 to 2 and 2 to 1 keep the peak at
    // -100, and the third reaches 0 and lets it drop to -400. The display does not wait for any of
    // this.
    const int peaks[] = {-100, -100, -400};
    for (int peak : peaks)
    {
        Send(-400);
        EXPECT_EQ(mDriver->mPeak.load(), peak);
        EXPECT_EQ(mDriver->mDisplay.load(), -400);
    }
}

TEST_F(MeterNet, StepsArriveInGainFormAndReachTheDriver)
{
    Make(1, -1, false, 0);
    struct sRow
    {
        const char *name;
        UWORD method;
        std::vector<UBYTE> payload;
        SWORD step;
    };
    // The payload is an unsigned word with 0x8000 as its zero point: 0x7F00 - 0x8000 is -256 and
    // 0xFFFF - 0x8000 is 0x7FFF. The word 0 would give -32768 but is expected as -32767, one above
    // the lowest SWORD.
    const sRow rows[] = {
        {"attack off", cMeterNet::M_METER_ATTACK_STEP, {0x00, 0x00}, -32767},
        {"attack jump", cMeterNet::M_METER_ATTACK_STEP, {0xFF, 0xFF}, 0x7FFF},
        {"decay 1 dB down", cMeterNet::M_METER_DECAY_STEP, {0x7F, 0x00}, -256},
    };
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(cCoreRunner::Post(Handle(), row.method, row.payload));
        const bool attack = row.method == cMeterNet::M_METER_ATTACK_STEP;
        EXPECT_EQ(attack ? mDriver->GetMeterNet()->GetAttackStep() : mDriver->GetMeterNet()->GetDecayStep(), row.step);
        // The driver has its own getters for the steps, and they must agree with the net object
        // after the message.
        EXPECT_EQ(attack ? mDriver->GetAttackStep() : mDriver->GetDecayStep(), row.step);
    }
}

TEST_F(MeterNet, NoBallisticsHoldAndToggleMessages)
{
    Make(1, -1, false, 0);
    // Two words, display first and then peak: 0xFC18 is -1000 and 0xFF9C is -100.
    ASSERT_TRUE(cCoreRunner::Post(Handle(), cMeterNet::M_METER_VALUE_NO_BALLISTICS, {0xFC, 0x18, 0xFF, 0x9C}));
    EXPECT_EQ(mDriver->mDisplay.load(), -1000);
    EXPECT_EQ(mDriver->mPeak.load(), -100);
    ASSERT_TRUE(cCoreRunner::Post(Handle(), cMeterNet::M_METER_HOLD_TIME, {7}));
    EXPECT_EQ(mDriver->GetMeterNet()->GetHoldTime(), 7);
    ASSERT_TRUE(cCoreRunner::Post(Handle(), cMeterNet::M_METER_DISPLAY_TOGGLE, {1}));
    EXPECT_TRUE(mDriver->mToggle.load());

    testing::internal::CaptureStdout();
    // 2 is neither 0 nor 1. It is reported, and the text must open the output, but the value still
    // counts as true and switches the hold on.
    ASSERT_TRUE(cCoreRunner::Post(Handle(), cMeterNet::M_METER_PEAK_HOLD, {2}));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind("ERROR: Bad conversion to boolean for UBYTE with value 0x2\t", 0), 0u) << out;
    EXPECT_TRUE(mDriver->GetMeterNet()->GetPeakHold());
}

// A value without ballistics reaches the driver whether or not anyone
// listens to it; a listener gets the value as it came, once per value.
TEST_F(MeterNet, ValuesWithoutBallisticsReachTheDriverAndTheirListeners)
{
    Make(1, -1, false, 0);
    ASSERT_TRUE(cCoreRunner::Post(Handle(), cMeterNet::M_METER_VALUE_NO_BALLISTICS, {0x01, 0x00, 0x02, 0x00}));
    EXPECT_EQ(mDriver->mDisplay.load(), 256);
    EXPECT_EQ(mDriver->mPeak.load(), 512);
    std::unique_ptr<cListener> listener;
    {
        cSyscallPollLocker lock;
        listener = std::make_unique<cListener>("Test Meter Listener");
        ASSERT_TRUE(RequestParameterLink("Test Meter", cMeterNet::M_METER_VALUE_NO_BALLISTICS, "Test Meter Listener",
                                         NON_PARAMETER_BASE + 1, false, false));
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    // The steps are 1 and -1, so with ballistics the display could only go from 256 to 255.
    // Arriving at -1000 shows that the limits are bypassed.
    ASSERT_TRUE(cCoreRunner::Post(Handle(), cMeterNet::M_METER_VALUE_NO_BALLISTICS, {0xFC, 0x18, 0xFF, 0x9C}));
    EXPECT_EQ(mDriver->mDisplay.load(), -1000);
    EXPECT_EQ(mDriver->mPeak.load(), -100);
    // One call for each of the two values, so making the link caused no extra call to the driver.
    EXPECT_EQ(mDriver->mCalls.load(), 2);
    const std::vector<sReceived> received = listener->ReceivedWithMethod(NON_PARAMETER_BASE + 1);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].mPayload, (std::vector<UBYTE>{0xFC, 0x18, 0xFF, 0x9C}));
    EXPECT_EQ(mDriver->GetMeterNet()->GetDisplayLevel(), -1000);
    EXPECT_EQ(mDriver->GetMeterNet()->GetPeakLevel(), -100);
    cSyscallPollLocker lock;
    listener.reset();
}

TEST_F(MeterNet, ShortMessagesAreTracedAndIgnored)
{
    Make(1, -1, false, 0);
    // The payloads that are not empty stop one byte short of a full message: 2 of 3 for a level, 3
    // of 4 for the pair and 1 of 2 for a step.
    const std::vector<sRejectedMessage> rows = {
        {"level", cMeterNet::M_METER_VALUE_LOG, {0x00, 0x10}},
        {"levels", cMeterNet::M_METER_VALUE_NO_BALLISTICS, {0, 0, 0}},
        {"attack", cMeterNet::M_METER_ATTACK_STEP, {0x80}},
        {"decay", cMeterNet::M_METER_DECAY_STEP, {}},
        {"hold time", cMeterNet::M_METER_HOLD_TIME, {}},
        {"peak hold", cMeterNet::M_METER_PEAK_HOLD, {}},
        {"toggle", cMeterNet::M_METER_DISPLAY_TOGGLE, {}},
    };
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(Handle(), rows));
    // No call at all, so neither construction nor a refused message shows anything on the display.
    EXPECT_EQ(mDriver->mCalls.load(), 0);
    EXPECT_EQ(mDriver->GetMeterNet()->GetAttackStep(), 1);
    EXPECT_EQ(mDriver->GetMeterNet()->GetDisplayLevel(), cMeterNet::LEVEL_OFF);
}
