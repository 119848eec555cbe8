// The QML drivers' values change only through their own setters, so their
// net objects rest from ticks between changes. The faults hunted: a setter
// that changes the value without waking the object (the change is never
// sent), a setter that wakes it for an unchanged value, and an object that
// rests while something counts its reads (the read report stops).
#include "JTNet/Core/ContinuousController.h"
#include "JTNet/Core/SwitchObject.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/DriverTestSupport.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotListBoxDriver.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"

#include <atomic>
#include <functional>
#include <vector>

namespace
{
class QmlDriverRestTest : public cDriverCoreTest
{
protected:
    // Links the named object to the listener and lets it rest.
    void LinkAndRest(const char *name, UWORD parameter)
    {
        LinkToListener(name, parameter);
        ASSERT_TRUE(cCoreRunner::Tick()); // the first tick primes
        ASSERT_TRUE(cCoreRunner::Tick());
        ASSERT_TRUE(RestsFromTicks(name)) << name << " rests once nothing changes";
        mListener->Clear();
    }
    static bool Ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            if (!cCoreRunner::Tick())
                return false;
        return true;
    }
};

// Every switch face and every setter: the same value leaves the switch
// resting, a new one wakes it and goes out once on the next tick.
TEST_F(QmlDriverRestTest, EverySwitchSetterWakesItsSwitchOnlyForANewValue)
{
    cQtSignalSlotSwitchDriver general("Rest General", 50, true);
    cQtBooleanSwitchDriver boolean("Rest Boolean", 50, true);
    cQtIntegerSwitchDriver integer("Rest Integer", 50, true);
    cQtSignalSlotListBoxDriver list(nullptr, "Rest List", {3, 5, 7});
    struct sRow
    {
        const char *mName;
        std::function<void(int)> mSet;
        int mValue;
        UBYTE mSent;
    };
    const sRow rows[] = {
        {"Rest General", [&](int v) { general.setValue(v != 0); }, 1, 1},
        {"Rest General", [&](int v) { general.SetValue(v); }, 4, 4},
        {"Rest Boolean", [&](int v) { boolean.setValue(v != 0); }, 1, 1},
        {"Rest Integer", [&](int v) { integer.setValue(v); }, 6, 6},
        {"Rest List", [&](int v) { list.SetCurrentIndex(v); }, 2, 7},
        {"Rest List", [&](int v) { list.SetValue(UBYTE(v)); }, 5, 5},
    };
    for (const char *name : {"Rest General", "Rest Boolean", "Rest Integer", "Rest List"})
        ASSERT_NO_FATAL_FAILURE(LinkAndRest(name, cSwitchObject::M_SWITCH_VALUE));
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.mName);
        ASSERT_TRUE(RestsFromTicks(row.mName));
        row.mSet(row.mValue);
        EXPECT_FALSE(RestsFromTicks(row.mName)) << "a new value wakes the switch";
        ASSERT_TRUE(Ticks(2));
        std::vector<sReceived> sent = mListener->Take();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].mPayload, std::vector<UBYTE>{row.mSent});
        EXPECT_TRUE(RestsFromTicks(row.mName));

        row.mSet(row.mValue);
        EXPECT_TRUE(RestsFromTicks(row.mName)) << "the same value again changes nothing";
    }
    // A delta from an encoder moves the list on the dispatch thread: it too
    // reaches the listener.
    ASSERT_TRUE(cCoreRunner::Post(HandleOf("Rest List"), cSwitchObject::M_SWITCH_DELTA, {0xFF, 0x00}));
    ASSERT_TRUE(Ticks(2));
    std::vector<sReceived> sent = mListener->Take();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].mPayload, std::vector<UBYTE>{3});
}

TEST_F(QmlDriverRestTest, ControllerValueAndRangeWakeItsControllerOnlyWhenTheyChange)
{
    cQtSignalSlotContinuousControllerDriver fader("Rest Fader", 0, 1000, false, 50);
    const UWORD value = cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE;
    ASSERT_NO_FATAL_FAILURE(LinkAndRest("Rest Fader", value));

    fader.SetNetworkValue(300);
    EXPECT_FALSE(RestsFromTicks("Rest Fader"));
    ASSERT_TRUE(Ticks(2));
    std::vector<sReceived> sent = mListener->Take();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Word(0), 300);
    fader.SetNetworkValue(300);
    EXPECT_TRUE(RestsFromTicks("Rest Fader"));

    // A level range reads its minimum as 0: the same value is new on the wire.
    fader.SetNetworkValue(100);
    ASSERT_TRUE(Ticks(2));
    mListener->Clear();
    fader.setRange(100, 1000, true);
    EXPECT_FALSE(RestsFromTicks("Rest Fader"));
    ASSERT_TRUE(Ticks(2));
    sent = mListener->Take();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Word(0), 0);
}

// The read report counts reads: a listener of it keeps the object reading on
// every tick, about once a second with the period 50, and the object rests
// again once the listener has gone.
TEST_F(QmlDriverRestTest, AHeardReadReportKeepsTheObjectReadingEveryTick)
{
    cQtSignalSlotSwitchDriver key("Rest Key", 10, true);
    cQtSignalSlotContinuousControllerDriver rotary("Rest Rotary", 0, 100, false, 10);
    ASSERT_NO_FATAL_FAILURE(LinkAndRest("Rest Key", cSwitchObject::M_SWITCH_VALUE));
    ASSERT_NO_FATAL_FAILURE(LinkAndRest("Rest Rotary", cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE));

    std::atomic<int> keyReports{0};
    std::atomic<int> rotaryReports{0};
    // Direct: the reports come from the dispatch thread.
    const QMetaObject::Connection keyHeard = QObject::connect(
        &key, &cQtSignalSlotSwitchDriver::SwitchRead, &key, [&](int) { ++keyReports; }, Qt::DirectConnection);
    const QMetaObject::Connection rotaryHeard = QObject::connect(
        &rotary, &cQtSignalSlotContinuousControllerDriver::ControllerValueRead, &rotary,
        [&](int) { ++rotaryReports; }, Qt::DirectConnection);
    EXPECT_FALSE(RestsFromTicks("Rest Key")) << "woken by its new listener";
    EXPECT_FALSE(RestsFromTicks("Rest Rotary"));
    ASSERT_TRUE(Ticks(20));
    EXPECT_EQ(keyReports, 2);
    EXPECT_EQ(rotaryReports, 2);
    EXPECT_FALSE(RestsFromTicks("Rest Key"));

    QObject::disconnect(keyHeard);
    QObject::disconnect(rotaryHeard);
    ASSERT_TRUE(Ticks(1));
    EXPECT_TRUE(RestsFromTicks("Rest Key"));
    EXPECT_TRUE(RestsFromTicks("Rest Rotary"));
}
} // namespace
