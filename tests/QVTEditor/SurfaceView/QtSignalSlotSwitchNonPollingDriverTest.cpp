/*
 * Drives a switch driver inside a running core and checks which bytes reach linked listeners, and
 * when. Values set through the driver are queued and leave on the next Tick, one message per
 * change, while a value arriving from the network is passed on at once. Each test therefore links
 * a listener, changes the driver, runs Tick or Settle, and then reads what was received. Take also
 * empties the listener, so a later check sees just what came after it.
 */
#include "QVTEditor/SurfaceView/QtSignalSlotSwitchNonPollingDriver.h"

#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/DriverTestSupport.h"

#include "Support/TraceCollector.h"

#include <QSignalSpy>

namespace
{
class NonPollingDriverTest : public cDriverCoreTest
{
protected:
    // Joins the payloads in order of arrival, so one comparison covers both values and order.
    // Message boundaries are lost: {1, 0} may be two messages or one of two bytes.
    static std::vector<UBYTE> Bytes(const std::vector<sReceived> &received)
    {
        std::vector<UBYTE> bytes;
        for (const sReceived &r : received)
            bytes.insert(bytes.end(), r.mPayload.begin(), r.mPayload.end());
        return bytes;
    }
};

constexpr UWORD SWITCH_VALUE = cQtSignalSlotSwitchNonPollingNetObject::M_SWITCH_VALUE;

TEST_F(NonPollingDriverTest, EveryChangeBetweenTicksIsSentInOrder)
{
    cQtSignalSlotSwitchNonPollingDriver driver("Release Key");
    EXPECT_EQ(driver.netObjectName(), QString("Release Key"));
    LinkToListener("Release Key", SWITCH_VALUE);
    QSignalSpy changed(&driver, &cQtSignalSlotSwitchNonPollingDriver::valuePropertyChanged);

    driver.setValue(true);
    driver.setValue(false);
    driver.setValue(false); // unchanged: nothing queued, no signal
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(mListener->Received().empty());
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(Bytes(mListener->Take()), (std::vector<UBYTE>{1, 0}));

    // Each value differs from the one before it (0, 3, 255, 0), so three sends are due. A driver
    // that sent just its latest state would give {0}.
    driver.setIntegerValue(3);
    driver.setIntegerValue(255);
    driver.setValue(false);
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(Bytes(mListener->Take()), (std::vector<UBYTE>{3, 255, 0}));
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(mListener->Received().empty());
}

TEST_F(NonPollingDriverTest, IntegerValuesOutsideAByteAreRefused)
{
    cTraceCollector traces;
    cQtSignalSlotSwitchNonPollingDriver driver;
    for (int value : {256, -1})
    {
        // Cut to a byte, 256 would also read as 0, so the value check alone cannot tell refusal
        // from truncation; the trace count below can.
        driver.setIntegerValue(value);
        EXPECT_EQ(driver.GetValue(), 0) << value;
    }
    EXPECT_EQ(traces.Count("Value out of range"), 2);
    driver.setIntegerValue(255);
    EXPECT_EQ(driver.getIntegerValue(), 255);
    EXPECT_TRUE(driver.getValue());
}

TEST_F(NonPollingDriverTest, NetworkValueIsPassedOnAtOnceAndNeverEchoed)
{
    cQtSignalSlotSwitchNonPollingDriver driver("Relayed Key");
    // The listener both presses the key and hears it; a second listener
    // stands for the rest of the links.
    LinkToListener("Relayed Key", SWITCH_VALUE, false, true);
    cListener *other = nullptr;
    {
        cSyscallPollLocker lock;
        other = new cListener("Other Listener");
    }
    QueueControlLink("Relayed Key", SWITCH_VALUE, "Other Listener", SWITCH_VALUE, false, false, false);
    ASSERT_TRUE(cCoreRunner::Settle());

    // The message carries the first listener's handle as its sender, which is what lets the driver
    // leave that listener out when passing the value on.
    ASSERT_TRUE(cCoreRunner::Post(HandleOf("Relayed Key"), SWITCH_VALUE, {1}, mListener->GetHandle()));
    EXPECT_EQ(driver.GetValue(), 1);
    EXPECT_EQ(Bytes(other->Take()), std::vector<UBYTE>{1}) << "passed on at once";
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(mListener->Received().empty()) << "the sender does not hear its own press again";
    EXPECT_TRUE(other->Received().empty()) << "and nobody hears it twice";

    cSyscallPollLocker lock;
    delete other;
}

TEST_F(NonPollingDriverTest, SyncedListenerGetsTheValueAndOtherParametersAreRefused)
{
    cTraceCollector traces;
    cQtSignalSlotSwitchNonPollingDriver driver("Synced Key");
    // The change is sent before any link exists, so the 1 received below can come only from the
    // sync requested with the link.
    driver.setValue(true);
    ASSERT_TRUE(cCoreRunner::Tick());
    LinkToListener("Synced Key", SWITCH_VALUE, true);
    EXPECT_EQ(Bytes(mListener->Take()), std::vector<UBYTE>{1});
    LinkToListener("Synced Key", SWITCH_VALUE + 1, true);
    EXPECT_EQ(traces.Count("Method undefined at this level"), 1);
    EXPECT_TRUE(mListener->Received().empty());
}

TEST_F(NonPollingDriverTest, UnnamedDriverQueuesNothingAndASecondNameReplaces)
{
    cTraceCollector traces;
    cQtSignalSlotSwitchNonPollingDriver driver;
    driver.setValue(true);
    driver.setNetObjectName("First Key");
    // The link is in place before the tick, so a change queued while the driver had no name would
    // show up here.
    LinkToListener("First Key", SWITCH_VALUE);
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(mListener->Received().empty()) << "the change before the name was not queued";
    driver.setNetObjectName("Second Key");
    EXPECT_EQ(traces.Count("Driver already has a net object"), 1);
    EXPECT_EQ(HandleOf("First Key"), 0xFFFF);
}
} // namespace
