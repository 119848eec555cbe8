// The receiver slots the screens read: fifty, a slot out of range traced and
// answered with the first, and a receiver found by the source it feeds only
// once it has reported one.
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlDevice.h"
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlManager.h"

#include "Support/TraceCollector.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace UISennheiserMediaControlManagerTest
{
using tManager = cUISennheiserMediaControlManager;

TEST(UISennheiserMediaControlManagerTest, EveryReceiverSlotIsThereAndAnUnknownOneGivesTheFirst)
{
    tManager manager;
    for (int index : {0, 7, tManager::NUMBER_OF_DEVICES - 1})
    {
        ASSERT_NE(manager.GetExternalDevice(UBYTE(index)), nullptr) << index;
        EXPECT_EQ(manager.GetExternalDevice(UBYTE(index))->GetIndex(), index);
    }
    cTraceCollector traces;
    EXPECT_EQ(manager.GetExternalDevice(tManager::NUMBER_OF_DEVICES), manager.GetExternalDevice(0));
    EXPECT_EQ(traces.Count("Unknown External Device index: 50"), 1);
}

TEST(UISennheiserMediaControlManagerTest, AReceiverIsFoundByTheSourceItFeedsOnceItHasOne)
{
    tManager manager;
    cUISennheiserMediaControlDevice *device = nullptr;
    UBYTE index = 255;
    const sAudioSource socket{SOURCE_STAGEBOX_INPUT, 0, 0};
    EXPECT_FALSE(manager.FindExternalDevice(socket, device, index)) << "no receiver is registered yet";
    EXPECT_EQ(device, nullptr);

    manager.GetExternalDevice(9)->SetAudioSource(socket);
    manager.GetExternalDevice(12)->SetAudioSource(socket);
    ASSERT_TRUE(manager.FindExternalDevice(socket, device, index));
    EXPECT_EQ(index, 9) << "the first in index order";
    EXPECT_EQ(device, manager.GetExternalDevice(9));

    const sAudioSource muted{SOURCE_MUTED_CHANNEL, 0, 0};
    manager.GetExternalDevice(3)->SetAudioSource(muted);
    EXPECT_FALSE(manager.FindExternalDevice(muted, device, index));
    EXPECT_EQ(device, nullptr);
}

TEST(UISennheiserMediaControlManagerTest, AReceiverReportsOnlyWhatChanges)
{
    cUISennheiserMediaControlDevice device(4);
    QSignalSpy battery(&device, &cUISennheiserMediaControlDevice::BatteryPercentageChanged);
    QSignalSpy connected(&device, &cUISennheiserMediaControlDevice::ConnectedChanged);
    device.SetBatteryPercentage(80);
    device.SetBatteryPercentage(80);
    device.SetConnected(true);
    EXPECT_EQ(battery.count(), 1);
    EXPECT_EQ(connected.count(), 1);
    EXPECT_TRUE(device.GetConnected());
    EXPECT_EQ(device.GetBatteryPercentage(), 80);
}
} // namespace UISennheiserMediaControlManagerTest
