/*
 * Tests a continuous controller's driver with and without a net object. A value set by the GUI is
 * clamped, signalled immediately and sent on the next tick, provided an earlier tick has recorded
 * a starting value. A value from the network goes the other way: it is stored, signalled on the
 * GUI thread and not echoed to its sender. Delta, clamping and read report rules are checked on
 * unnamed drivers, because they need no network.
 */
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"

#include "JTNet/Core/ContinuousController.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/DriverTestSupport.h"

#include "Support/TraceCollector.h"

#include <QSignalSpy>

#include <vector>

namespace
{
class ContinuousControllerDriverTest : public cDriverCoreTest
{
};

constexpr UWORD CC_VALUE = cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE;

TEST_F(ContinuousControllerDriverTest, QmlValueReachesListenersOnTheNextTickOnce)
{
    cQtSignalSlotContinuousControllerDriver driver;
    QSignalSpy named(&driver, &cQtSignalSlotContinuousControllerDriver::NetObjectNameChanged);
    driver.setNetObjectName("X");
    EXPECT_EQ(named.count(), 1);
    EXPECT_EQ(driver.netObjectName(), QString("X"));
    {
        // The object may be used only while the lock is held, so the pointer stays inside this
        // scope.
        cSyscallPollLocker lock;
        cNetObject *object = gRegistryRouter->FindObjectByName("X");
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->GetNumberOfParameters(), 5);
    }
    driver.ReverseLink("Driver Test Listener", CC_VALUE, false, false);
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_TRUE(cCoreRunner::Tick()); // the first tick only records
    mListener->Clear();

    // ValueChanged is overloaded for int and float, so the overload has to be picked before its
    // address can be taken.
    QSignalSpy intChanged(&driver, QOverload<int>::of(&cQtSignalSlotContinuousControllerDriver::ValueChanged));
    QSignalSpy floatChanged(&driver, QOverload<float>::of(&cQtSignalSlotContinuousControllerDriver::ValueChanged));
    QSignalSpy propertyChanged(&driver, &cQtSignalSlotContinuousControllerDriver::ValuePropertyChanged);
    driver.setValue(0.5f);
    // Half of 65535 is 32767.5, rounded up to 32768. Converted back, 32768 / 65535 is 0.5000076,
    // which is why the float signal differs slightly from the 0.5 that was set.
    EXPECT_EQ(driver.GetValue(), 32768);
    ASSERT_EQ(intChanged.count(), 1);
    EXPECT_EQ(intChanged.at(0).at(0).toInt(), 32768);
    ASSERT_EQ(floatChanged.count(), 1);
    EXPECT_NEAR(floatChanged.at(0).at(0).toFloat(), 0.5000076f, 1e-6f);
    EXPECT_EQ(propertyChanged.count(), 1);
    EXPECT_TRUE(mListener->Received().empty()) << "nothing before the tick";

    ASSERT_TRUE(cCoreRunner::Tick());
    std::vector<sReceived> sent = mListener->Take();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].mMethod, CC_VALUE);
    EXPECT_EQ(sent[0].Word(0), 32768);

    // 0.5 gives 32768 again. The comparison finds no change, so there is neither a signal nor
    // anything to send on the tick.
    driver.setValue(0.5f);
    EXPECT_EQ(intChanged.count(), 1) << "the same value again changes nothing";
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(mListener->Received().empty());
}

TEST_F(ContinuousControllerDriverTest, NetworkValueAlwaysSignalsOnTheGuiThreadAndIsNotSentBack)
{
    cQtSignalSlotContinuousControllerDriver driver;
    driver.setNetObjectName("X");
    driver.ReverseLink("Driver Test Listener", CC_VALUE, false, true);
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_TRUE(cCoreRunner::Tick());
    mListener->Clear();

    std::vector<QThread *> threads;
    std::vector<int> values;
    // The receiver belongs to the GUI thread, so signals raised by the dispatch thread are queued.
    // The lambdas run only while the test waits, and the vectors need no lock.
    QObject receiver;
    QObject::connect(&driver, QOverload<int>::of(&cQtSignalSlotContinuousControllerDriver::ValueChanged), &receiver,
                     [&](int value) {
                         threads.push_back(QThread::currentThread());
                         values.push_back(value);
                     });
    int floats = 0;
    int properties = 0;
    QObject::connect(&driver, QOverload<float>::of(&cQtSignalSlotContinuousControllerDriver::ValueChanged),
                     &receiver, [&](float) { ++floats; });
    QObject::connect(&driver, &cQtSignalSlotContinuousControllerDriver::ValuePropertyChanged, &receiver,
                     [&] { ++properties; });

    const UWORD handle = HandleOf("X");
    // Twice the same value: a message always announces it.
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(cCoreRunner::Post(handle, CC_VALUE, {0x12, 0x34}, mListener->GetHandle()));
    // The three signals are counted separately, and each must have come twice before the lists are
    // compared.
    ASSERT_TRUE(WaitOnGuiThread([&] { return values.size() == 2 && floats == 2 && properties == 2; }));
    EXPECT_EQ(values, (std::vector<int>{0x1234, 0x1234}));
    for (QThread *thread : threads)
        EXPECT_EQ(thread, QThread::currentThread());
    EXPECT_EQ(driver.GetValue(), 0x1234);

    // A change would go out on a tick, so two ticks give an echo the chance to appear.
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(mListener->Received().empty()) << "a value from the network is not echoed";
}

TEST_F(ContinuousControllerDriverTest, DeltaMessagesStepTheValue)
{
    cQtSignalSlotContinuousControllerDriver driver(nullptr, 0, 0xFFFF, false, 50);
    driver.setNetObjectName("X");
    driver.SetNetworkValue(1000);
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_TRUE(cCoreRunner::Post(HandleOf("X"), cContinuousControllerWithDelta::M_CONTINUOUS_CONTROLLER_DELTA,
                                  {0x00, 0x05}));
    // A delta of 5 over the range 0 to 0xFFFF moves 66, so 1000 becomes 1066.
    EXPECT_EQ(driver.GetValue(), 1066);
}

// One row: the deltas are applied in order to a driver starting at mStart, and only the final
// value is compared. The name labels a failure.
struct sDeltaCase
{
    const char *mName;
    UWORD mMinimum;
    UWORD mMaximum;
    UWORD mStart;
    std::vector<SWORD> mDeltas;
    UWORD mExpected;
};

TEST_F(ContinuousControllerDriverTest, DeltasMoveBySmallAndLargeRangeRules)
{
    // In the range of 20 counts are gathered and six of them make one step, with the rest kept:
    // after six +1, a -7 steps down once and leaves -1, and -5 more completes the next step. In a
    // large range a faster turn moves further: of 65535, +1 moves 1, +5 moves 66 and +27 moves
    // 17.5 %, or 11469.
    const sDeltaCase cases[] = {
        {"range 20: five +1 move nothing", 0, 20, 10, {1, 1, 1, 1, 1}, 10},
        {"range 20: the sixth +1 moves one", 0, 20, 10, {1, 1, 1, 1, 1, 1}, 11},
        {"range 20: then -7 moves one down", 0, 20, 10, {1, 1, 1, 1, 1, 1, -7}, 10},
        {"range 20: the -1 left over counts", 0, 20, 10, {1, 1, 1, 1, 1, 1, -7, -5}, 9},
        {"range 100: every count moves", 0, 100, 50, {1, 1, -1}, 51},
        {"range 0xFFFF: +5 moves 66", 0, 0xFFFF, 1000, {5}, 1066},
        {"range 0xFFFF: -5 moves 66", 0, 0xFFFF, 1000, {-5}, 934},
        {"range 0xFFFF: +1 moves 1", 0, 0xFFFF, 1000, {1}, 1001},
        {"range 0xFFFF: +27 moves 17.5 %", 0, 0xFFFF, 0, {27}, 11469},
        {"range 200: +5 moves 5", 0, 200, 100, {5}, 105},
        {"range 200: -5 is nudged down 1", 0, 200, 100, {-5}, 99},
        {"at max nothing moves", 0, 200, 200, {5, 1}, 200},
        {"at min nothing moves", 0, 200, 0, {-5}, 0},
        {"a zero delta moves nothing", 0, 200, 100, {0}, 100},
        {"range 0: ignored", 7, 7, 7, {100, -100}, 7},
    };
    for (const sDeltaCase &row : cases)
    {
        SCOPED_TRACE(row.mName);
        // A new driver for each row, so counts left over from one row cannot reach the next.
        cQtSignalSlotContinuousControllerDriver driver(nullptr, row.mMinimum, row.mMaximum, false, 50);
        driver.SetNetworkValue(row.mStart);
        // Guards the row itself: a start outside the range would be clamped and make the result
        // meaningless.
        ASSERT_EQ(driver.GetValue(), row.mStart);
        for (SWORD delta : row.mDeltas)
            driver.WriteControllerDelta(delta);
        EXPECT_EQ(driver.GetValue(), row.mExpected);
    }
}

TEST_F(ContinuousControllerDriverTest, ValuesAreClampedAndLevelsTravelAsZero)
{
    cQtSignalSlotContinuousControllerDriver percent(nullptr, 0, 100, false, 50);
    percent.setValue(0.125f);
    // 12.5 is rounded up to 13.
    EXPECT_EQ(percent.GetValue(), 13);
    percent.setNetworkValue(500);
    // Both ways in are clamped: the network value 500 and, further down, the position 7.0 end at
    // the maximum of 100.
    EXPECT_EQ(percent.GetValue(), 100);
    EXPECT_FLOAT_EQ(percent.valueFromNetworkValue(50), 0.5f);
    percent.setValue(7.0f);
    EXPECT_EQ(percent.GetValue(), 100);

    // The flag marks a level range, where the minimum reads as 0. Thus 0x100 is reported as 0, not
    // as 0x100.
    cQtSignalSlotContinuousControllerDriver level(nullptr, 0x100, 0xFFFF, true, 50);
    level.SetNetworkValue(0x200);
    level.setNetworkValue(0x100);
    EXPECT_EQ(level.GetValue(), 0);
    // Moves away from the minimum first, so that the step to 0.0 is a real change.
    level.setValue(0.5f);
    level.setValue(0.0f);
    EXPECT_EQ(level.GetValue(), 0);
    EXPECT_FLOAT_EQ(level.GetFloatValue(), 0.0f);
}

TEST_F(ContinuousControllerDriverTest, RangeFromTheNetworkReachesQml)
{
    cQtSignalSlotContinuousControllerDriver driver;
    driver.setNetObjectName("X");
    QObject receiver;
    int ranges = 0;
    QObject::connect(&driver, &cQtSignalSlotContinuousControllerDriver::rangeChanged, &receiver, [&] { ++ranges; });
    // The payload holds the minimum and maximum as words, high byte first, 0x000A = 10 and 0x0064
    // = 100, followed by one more byte.
    ASSERT_TRUE(cCoreRunner::Post(HandleOf("X"), cContinuousController::M_CONTINUOUS_CONTROLLER_RANGE,
                                  {0x00, 0x0A, 0x00, 0x64, 0x00}));
    ASSERT_TRUE(WaitOnGuiThread([&] { return ranges >= 1; }));
    EXPECT_EQ(driver.GetMin(), 10);
    EXPECT_EQ(driver.GetMax(), 100);
    // The range is the distance between the ends, 100 - 10 = 90, not the number of values.
    EXPECT_EQ(driver.GetRange(), 90);
}

TEST_F(ContinuousControllerDriverTest, ASecondNameReplacesTheFirstObject)
{
    cTraceCollector traces;
    cQtSignalSlotContinuousControllerDriver driver;
    // An empty name creates no object, so naming the driver "First" afterwards is still the first
    // naming and leaves no trace.
    driver.setNetObjectName("");
    EXPECT_EQ(driver.GetAudioObject(), nullptr);
    driver.setNetObjectName("First");
    driver.setNetObjectName("Second");
    EXPECT_EQ(traces.Count("Driver already has a net object"), 1);
    EXPECT_EQ(driver.netObjectName(), QString("Second"));
    EXPECT_EQ(HandleOf("First"), 0xFFFF) << "the first object no longer polls the driver";
    EXPECT_NE(HandleOf("Second"), 0xFFFF);
    // The core must still tick after the replacement, with "Second" as the only object that polls
    // the driver.
    ASSERT_TRUE(cCoreRunner::Tick());
}

TEST_F(ContinuousControllerDriverTest, LinksWithoutARegisteredObjectAreDropped)
{
    cTraceCollector traces;
    cQtSignalSlotContinuousControllerDriver unnamed;
    // Without an object both link calls return without queuing anything and without a trace.
    unnamed.Link("Driver Test Listener", CC_VALUE, false, true);
    unnamed.ReverseLinkRange("Driver Test Listener", CC_VALUE, false);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(traces.Count("Audio object not created"), 0);

    cQtSignalSlotContinuousControllerDriver taken;
    taken.setNetObjectName("Driver Test Listener"); // the listener holds the name
    // The name is already in use, so registration fails and the driver stays unnamed. The link
    // below must then leave the listener's own list empty.
    EXPECT_EQ(taken.netObjectName(), QString());
    taken.ReverseLink("Driver Test Listener", CC_VALUE, false, false);
    ASSERT_TRUE(cCoreRunner::Settle());
    // The listener's list is read under the lock. As the last local it is released before the
    // drivers are destroyed and before TearDown takes the lock again.
    cSyscallPollLocker lock;
    EXPECT_EQ(mListener->GetNumberOfInformListItems(CC_VALUE), 0);
}

TEST_F(ContinuousControllerDriverTest, ReadReportComesEveryPeriodReads)
{
    cQtSignalSlotContinuousControllerDriver driver(nullptr, 0, 0xFFFF, false, 3);
    QSignalSpy reads(&driver, &cQtSignalSlotContinuousControllerDriver::ControllerValueRead);
    for (int i = 0; i < 7; ++i)
        driver.ReadControllerValue();
    // With a period of 3, the third and the sixth read report. The seventh only starts the next
    // count.
    EXPECT_EQ(reads.count(), 2);
}
} // namespace
