// A switch for keys that act on release rests from ticks while its queue is
// empty; each change queued wakes it, and nothing queued is left behind.
#include "QVTEditor/SurfaceView/QtSignalSlotSwitchNonPollingDriver.h"

#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/DriverTestSupport.h"

namespace
{
using NonPollingDriverRestTest = cDriverCoreTest;

TEST_F(NonPollingDriverRestTest, AnEmptyQueueRestsAndEveryQueuedChangeWakesIt)
{
    cQtSignalSlotSwitchNonPollingDriver driver("Rest Release Key");
    LinkToListener("Rest Release Key", cQtSignalSlotSwitchNonPollingNetObject::M_SWITCH_VALUE);
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(RestsFromTicks("Rest Release Key"));
    for (int press = 0; press < 3; ++press)
    {
        SCOPED_TRACE(press);
        driver.setValue(true);
        driver.setValue(false);
        EXPECT_FALSE(RestsFromTicks("Rest Release Key"));
        ASSERT_TRUE(cCoreRunner::Tick());
        EXPECT_EQ(mListener->Take().size(), 2u) << "the press and the release";
        ASSERT_TRUE(cCoreRunner::Tick());
        EXPECT_TRUE(RestsFromTicks("Rest Release Key"));
    }
}
} // namespace
