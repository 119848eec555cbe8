/*
 * Runs continuous controllers on a live core and checks that the driver's value, the controller's
 * messages and a linked listener agree. Small test drivers take the place of the hardware: a test
 * changes their values, ticks the core or posts a message, and then looks at what the driver holds
 * and what the listener took. Links must have settled, and their sync answers must be taken off
 * the listener, before messages are counted. The conversion tests need no core, as their drivers
 * are built without a controller.
 */
#include "Support/CoreHarness.h"

#include "JTNet/Core/ContinuousController.h"
#include "JTNet/Core/ContinuousControllerDriver.h"

#include <gtest/gtest.h>

#include <atomic>

namespace
{
class cTestControllerDriver : public cContinuousControllerDriver
{
public:
    // With create set to false no controller object is made. The conversion tests use this, with a
    // null name, to test the arithmetic alone.
    cTestControllerDriver(const char *name, UWORD minimum, UWORD maximum, bool levelType = false, bool create = true)
        : cContinuousControllerDriver(name, minimum, maximum, levelType, create)
    {
    }
    UBYTE ReadControllerTouched() override { return mTouched; }
    UWORD ReadControllerValue() override { return mValue; }
    void WriteControllerValue(UWORD value) override { mValue = value; }
    // Atomic because the test thread sets the values while the core's dispatch reads and writes
    // them.
    std::atomic<UWORD> mValue{0};
    std::atomic<UBYTE> mTouched{0};
};

class cTestDeltaDriver : public cContinuousControllerWithDeltaDriver
{
public:
    explicit cTestDeltaDriver(const char *name) : cContinuousControllerWithDeltaDriver(name, 0, 1000, false, true) {}
    UBYTE ReadControllerTouched() override { return 0; }
    UWORD ReadControllerValue() override { return 0; }
    void WriteControllerValue(UWORD) override {}
    // Hands out each delta once: the exchange leaves 0 behind, so a tick without a new delta reads
    // no movement.
    SWORD ReadControllerDelta() override { return mNextDelta.exchange(0); }
    void WriteControllerDelta(SWORD delta) override { mReceivedDelta += delta; }
    std::atomic<SWORD> mNextDelta{0};
    std::atomic<int> mReceivedDelta{0};
};

std::vector<UBYTE> Word(UWORD value)
{
    // High byte first: 600 is 0x0258 and becomes 0x02, 0x58.
    return {UBYTE(value >> 8), UBYTE(value & 0xFF)};
}

// Builds a range payload of five bytes: lower bound, upper bound and level flag. A value of 0 or
// more adds two bytes to make seven. The parameter is an int so that -1 can mean "no value" while
// 0 stays a value that can be sent.
std::vector<UBYTE> Range(UWORD lower, UWORD upper, UBYTE level, int value = -1)
{
    std::vector<UBYTE> payload = {UBYTE(lower >> 8), UBYTE(lower), UBYTE(upper >> 8), UBYTE(upper), level};
    if (value >= 0)
    {
        payload.push_back(UBYTE(value >> 8));
        payload.push_back(UBYTE(value));
    }
    return payload;
}

class ContinuousController : public testing::Test
{
protected:
    void SetUp() override
    {
        cSyscallPollLocker lock;
        mListener.reset(new cListener("CC Listener"));
        mDriver.reset(new cTestControllerDriver("Test Fader", 0, 1000));
    }
    void TearDown() override
    {
        cSyscallPollLocker lock;
        mDriver.reset();
        mListener.reset();
    }
    // Listener parameter 0x1000 + n hears controller parameter 0x1000 + n.
    void LinkAll(bool withRange)
    {
        {
            // The lock covers only the queuing of the links. It is released at the end of this
            // block, before Settle waits for them to be carried out.
            cSyscallPollLocker lock;
            mDriver->ReverseLink("CC Listener", PARAMETER_BASE, false, false);
            QueueTouchedLink();
            if (withRange)
                mDriver->ReverseLinkRange("CC Listener", PARAMETER_BASE + 2, false);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    void QueueTouchedLink()
    {
        sParameterLinkingCommand command;
        command.SetSourcePath("Test Fader");
        command.SetDestinationPath("CC Listener");
        command.mSourceParam = cContinuousController::M_CONTINUOUS_CONTROLLER_TOUCHED;
        command.mDestParam = PARAMETER_BASE + 1;
        // Asks for the present touch state as soon as the link is made, which is why a freshly
        // linked listener already holds a touch message.
        command.mSync = 1;
        gSystemBuilder->AddLinkCommandToList(command, false);
    }
    UWORD Handle() const { return mDriver->GetController()->GetHandle(); }

    // Declared first, so the core is built before the listener and the driver and destroyed after
    // them.
    cCoreRunner mCore;
    std::unique_ptr<cListener> mListener;
    std::unique_ptr<cTestControllerDriver> mDriver;
};
} // namespace

TEST_F(ContinuousController, TicksReportValueThenTouchAfterPriming)
{
    mDriver->mValue = 500;
    LinkAll(false);
    mListener->Take(); // the sync answers
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(mListener->Take().empty()) << "the first tick only primes";

    // Both inputs change before the next tick, so the order of the two messages comes from the
    // controller: value first, then touch.
    mDriver->mValue = 600;
    mDriver->mTouched = 1;
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_TRUE(cCoreRunner::Tick());
    const auto received = mListener->Take();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].mMethod, PARAMETER_BASE);
    EXPECT_EQ(received[0].mPayload, Word(600));
    EXPECT_EQ(received[1].mMethod, PARAMETER_BASE + 1);
    EXPECT_EQ(received[1].mPayload, std::vector<UBYTE>{1});
}

TEST_F(ContinuousController, SyncedListenersGetValueTouchAndRange)
{
    {
        cSyscallPollLocker lock;
        // Set on the driver directly, before any link exists, so the listener can learn the range
        // only from the sync.
        mDriver->WriteControllerRange(16, 1000, true);
    }
    ASSERT_TRUE(cCoreRunner::Post(Handle(), cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE, Word(321)));
    LinkAll(true);
    auto received = mListener->Take();
    ASSERT_EQ(received.size(), 3u);
    // The order in which the sync answers arrive is not part of the check, so they are sorted into
    // value, touch, range.
    std::sort(received.begin(), received.end(),
              [](const sReceived &a, const sReceived &b) { return a.mMethod < b.mMethod; });
    EXPECT_EQ(received[0].mPayload, Word(321));
    EXPECT_EQ(received[1].mPayload, std::vector<UBYTE>{0});
    // A level type range is sent with the flag 0xFF, though an incoming 0x01 is accepted as true
    // as well.
    EXPECT_EQ(received[2].mPayload, Range(16, 1000, 0xFF)) << "exactly 5 bytes, no value";
}

TEST_F(ContinuousController, ValueMessageWritesDriverAndIsNotReportedAgain)
{
    LinkAll(false);
    mListener->Take();
    // The priming tick. Without it the next tick would be the first and would stay silent in any
    // case, proving nothing.
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_TRUE(cCoreRunner::Post(Handle(), cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE, Word(700)));
    EXPECT_EQ(mDriver->mValue.load(), 700);
    // The value written by the message must count as already known to the controller, or this tick
    // would report 700 a second time.
    ASSERT_TRUE(cCoreRunner::Tick());
    const auto received = mListener->Take();
    ASSERT_EQ(received.size(), 1u) << "forwarded once, not reported by the tick";
    EXPECT_EQ(received[0].mPayload, Word(700));
}

TEST_F(ContinuousController, RangeMessagesApplyLimitAndForward)
{
    // The value column is the result after limiting. Starting from 800, the range 100..500 gives
    // 500; a value of 50 sent with the same range gives 100. The inverted range 20..10 changes
    // nothing, and the 15 sent with it is dropped too.
    struct sRow
    {
        const char *name;
        std::vector<UBYTE> payload;
        UWORD minimum, maximum;
        bool levelType;
        UWORD value;
        size_t traces;
    };
    // Each row starts from range 0..1000 at value 800.
    const sRow rows[] = {
        {"five bytes keep the value, limited", Range(100, 500, 0x00), 100, 500, false, 500, 0},
        {"seven bytes set the value, limited", Range(100, 500, 0x01, 50), 100, 500, true, 100, 0},
        {"seven bytes inside", Range(0, 2000, 0xFF, 1500), 0, 2000, true, 1500, 0},
        {"inverted is refused", Range(20, 10, 0x00, 15), 0, 1000, false, 800, 1},
    };
    LinkAll(true);
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.name);
        {
            cSyscallPollLocker lock;
            // Goes straight to the driver, so each row starts from the same range whatever the row
            // before it left behind.
            mDriver->WriteControllerRange(0, 1000, false);
        }
        ASSERT_TRUE(cCoreRunner::Post(Handle(), cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE, Word(800)));
        // Drops the forwarded 800, so that only the range message is counted below.
        mListener->Take();

        testing::internal::CaptureStdout();
        ASSERT_TRUE(cCoreRunner::Post(Handle(), cContinuousController::M_CONTINUOUS_CONTROLLER_RANGE, row.payload));
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(CountTraceLines(out), row.traces) << out;
        EXPECT_EQ(mDriver->GetMinimum(), row.minimum);
        EXPECT_EQ(mDriver->GetMaximum(), row.maximum);
        EXPECT_EQ(mDriver->IsLevelType(), row.levelType);
        EXPECT_EQ(mDriver->mValue.load(), row.value);
        // The controller's record has to follow the limited value as well as the driver.
        EXPECT_EQ(mDriver->GetController()->GetLastValue(), row.value);
        const auto received = mListener->Take();
        ASSERT_EQ(received.size(), 1u) << "the range is forwarded, the value change is not";
        EXPECT_EQ(received[0].mMethod, PARAMETER_BASE + 2);
        // The payload is passed on as it came, even for the refused row and even when the value in
        // it was limited.
        EXPECT_EQ(received[0].mPayload, row.payload);
    }
}

TEST_F(ContinuousController, BadMessagesAreTracedAndIgnored)
{
    // Each payload is too short, or its method takes no writes. The range has four bytes, one less
    // than the shortest valid form.
    const std::vector<sRejectedMessage> rows = {
        {"short value", cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE, {0x01}},
        {"short range", cContinuousController::M_CONTINUOUS_CONTROLLER_RANGE, {0, 1, 0, 2}},
        {"empty fader null", cContinuousController::M_CONTINUOUS_CONTROLLER_FADER_NULL, {}},
        {"touched is read only", cContinuousController::M_CONTINUOUS_CONTROLLER_TOUCHED, {1}},
    };
    LinkAll(true);
    mListener->Take();
    // A value that no row would write, so a change to it shows that a bad message got through.
    mDriver->mValue = 5;
    // A fatal failure inside a helper only leaves the helper. The wrapper ends the test as well.
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(Handle(), rows));
    EXPECT_EQ(mDriver->mValue.load(), 5);
    EXPECT_EQ(mDriver->GetMaximum(), 1000);
    EXPECT_TRUE(mListener->Take().empty());
}

TEST_F(ContinuousController, PostedValuesAreClampedWithTraces)
{
    struct sRow
    {
        const char *name;
        UWORD minimum, maximum, posted, expected;
        size_t traces;
    };
    // The upper limit is applied before the lower one, as the inverted row shows: 300 is cut to
    // 100, then raised to 200, with a trace for each step. In the other order 300 would pass the
    // lower limit and end at 100 with one trace.
    const sRow rows[] = {
        {"inside", 0, 1000, 400, 400, 0},
        {"above", 0, 1000, 1200, 1000, 1},
        {"below", 100, 200, 50, 100, 1},
        {"above an inverted range", 200, 100, 300, 200, 2},
    };
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.name);
        {
            cSyscallPollLocker lock;
            mDriver->WriteControllerRange(row.minimum, row.maximum, false);
        }
        testing::internal::CaptureStdout();
        mDriver->PostContinuousControllerValue(row.posted); // from this (non-dispatch) thread
        // Posting only queues the value, so the driver may not be read before the queue has
        // settled.
        ASSERT_TRUE(cCoreRunner::Settle());
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(CountTraceLines(out), row.traces) << out;
        if (row.traces)
        {
            // Searching backwards from position 0 can match only at the very start of the output.
            EXPECT_EQ(out.rfind("ERROR: PostCCValue provided out of range value. Min:", 0), 0u) << out;
        }
        EXPECT_EQ(mDriver->mValue.load(), row.expected);
    }
}

TEST_F(ContinuousController, PostedRangeAndValueArriveTogether)
{
    {
        cSyscallPollLocker lock;
        mDriver->WriteControllerRange(0, 1000, true);
    }
    LinkAll(true);
    mListener->Take();
    testing::internal::CaptureStdout();
    // The value 30 lies above the new maximum, so it is limited to 20 with one trace. The limit
    // used is that of the new range, not the old 0..1000.
    mDriver->PostContinuousControllerRangeAndValue(10, 20, 30);
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(CountTraceLines(out), 1u) << out;
    EXPECT_EQ(mDriver->GetMinimum(), 10);
    EXPECT_EQ(mDriver->GetMaximum(), 20);
    EXPECT_TRUE(mDriver->IsLevelType()) << "the driver's own level flag travels";
    EXPECT_EQ(mDriver->mValue.load(), 20);
    const auto received = mListener->Take();
    ASSERT_EQ(received.size(), 2u);
    // The range message already carries the limited 20, in the seven byte form, and the value
    // follows in a message of its own.
    EXPECT_EQ(received[0].mPayload, Range(10, 20, 0xFF, 20));
    EXPECT_EQ(received[1].mPayload, Word(20));
}

TEST(ContinuousControllerDriver, FloatConversions)
{
    struct sRow
    {
        const char *name;
        UWORD minimum, maximum;
        bool levelType;
        float position;
        UWORD value;
    };
    // Half of 255 is 127.5 and becomes 128. A level type at position 0 gives 0 and not its minimum
    // of 16, while a plain range gives its minimum. Positions outside 0..1 are held at the ends.
    const sRow rows[] = {
        {"half rounds up", 0, 255, false, 0.5f, 128},
        {"bottom of a level is off", 16, 1000, true, 0.0f, 0},
        {"bottom of a plain range", 100, 200, false, 0.0f, 100},
        {"below the bottom", 100, 200, false, -3.0f, 100},
        {"above the top", 100, 200, false, 2.0f, 200},
        {"full span", 0, 0xFFFF, false, 1.0f, 0xFFFF},
    };
    for (const sRow &row : rows)
    {
        const cTestControllerDriver driver(nullptr, row.minimum, row.maximum, row.levelType, false);
        EXPECT_EQ(driver.GetUWORDForFloat(row.position), row.value) << row.name;
    }

    // Minimum and maximum are equal, so the span is 0 and the usual division has no result. The
    // answer must be 0.
    const cTestControllerDriver flat(nullptr, 50, 50, false, false);
    EXPECT_EQ(flat.GetFloatForUWORD(50), 0.0f);
    const cTestControllerDriver range(nullptr, 100, 300, true, false);
    EXPECT_FLOAT_EQ(range.GetFloatForUWORD(200), 0.5f);
    EXPECT_FLOAT_EQ(range.GetFloatForUWORD(0), 0.0f) << "clamped into the range";
    // For a level type the bottom of the range travels as 0: 100 is encoded to 0 and 0 is decoded
    // to 100, while 101 passes unchanged.
    EXPECT_EQ(range.EncodeLevelTypeValue(100), 0);
    EXPECT_EQ(range.EncodeLevelTypeValue(101), 101);
    EXPECT_EQ(range.DecodeLevelTypeValue(0), 100);
    // The argument must be wider than UWORD. As a UWORD, -5 would wrap to 65531 and be limited to
    // 300, not 100.
    EXPECT_EQ(range.ClampValue(-5), 100);
    EXPECT_EQ(range.ClampValue(70000), 300);
}

TEST(ContinuousControllerWithDelta, SlowModeSendsEverySecondTickSummed)
{
    cCoreRunner core;
    std::unique_ptr<cListener> listener;
    std::unique_ptr<cTestDeltaDriver> driver;
    {
        cSyscallPollLocker lock;
        listener.reset(new cListener("Delta Listener"));
        driver.reset(new cTestDeltaDriver("Test Encoder"));
        driver->ReverseLinkDelta("Delta Listener", PARAMETER_BASE + 4, false, false);
    }
    ASSERT_TRUE(cCoreRunner::Settle());

    struct sRow
    {
        const char *name;
        bool slow;
        std::vector<SWORD> deltas;
        std::vector<SWORD> sent;
    };
    // A delta of 0 is not sent. In slow mode two ticks are added up, 3 + 0 and then 2 + 5, and a
    // pair such as 4 and -4 that adds up to 0 sends nothing. The slow rows have an even number of
    // ticks, so no half pair is left over.
    const sRow rows[] = {
        {"fast sends each at once", false, {3, 0, -2}, {3, -2}},
        {"slow pairs ticks", true, {3, 0, 2, 5}, {3, 7}},
        {"slow pair cancelling out", true, {4, -4}, {}},
    };
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.name);
        // Nothing here switches slow mode off again, so the fast row has to come first.
        if (row.slow)
        {
            cSyscallPollLocker lock;
            driver->UseSlowDeltaGeneration();
        }
        for (SWORD delta : row.deltas)
        {
            // The driver holds one pending delta, so each needs its own tick. Setting two in a row
            // would lose the first.
            driver->mNextDelta = delta;
            ASSERT_TRUE(cCoreRunner::Tick());
        }
        std::vector<SWORD> sent;
        for (const sReceived &received : listener->Take())
        {
            EXPECT_EQ(received.mMethod, PARAMETER_BASE + 4);
            ASSERT_EQ(received.mPayload.size(), 2u);
            // The bytes are joined as an unsigned word and then made signed, so 0xFFFE comes out
            // as -2.
            sent.push_back(SWORD(UWORD(received.mPayload[0] << 8 | received.mPayload[1])));
        }
        EXPECT_EQ(sent, row.sent);
    }

    ASSERT_TRUE(cCoreRunner::Post(driver->GetController()->GetHandle(),
                                  cContinuousControllerWithDelta::M_CONTINUOUS_CONTROLLER_DELTA, {0xFF, 0xF6}));
    // 0xFFF6 is 65526, which is -10 as a signed word.
    EXPECT_EQ(driver->mReceivedDelta.load(), -10);

    // As the last local declared, the lock would be released before the two pointers are
    // destroyed. The explicit resets make both objects go while it is still held.
    cSyscallPollLocker lock;
    driver.reset();
    listener.reset();
}

TEST(ContinuousControllerWithDelta, SlowModeWithoutControllerIsTraced)
{
    class cNoObject : public cContinuousControllerWithDeltaDriver
    {
    public:
        cNoObject() : cContinuousControllerWithDeltaDriver(nullptr, 0, 10, false, false) {}
        UBYTE ReadControllerTouched() override { return 0; }
        UWORD ReadControllerValue() override { return 0; }
        void WriteControllerValue(UWORD) override {}
        SWORD ReadControllerDelta() override { return 0; }
        void WriteControllerDelta(SWORD) override {}
    } driver;
    testing::internal::CaptureStdout();
    // There is no controller to switch over, so the call must leave a trace and return.
    driver.UseSlowDeltaGeneration();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind("ERROR: Audio object not created!\t", 0), 0u) << out;
}
