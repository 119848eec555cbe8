// The wireless microphone state of an overview strip against real device
// models: the conversions of RF level and battery, and what a followed
// receiver or external device channel shows and keeps showing as it
// changes.
#include "TouchScreen/Forms/Processing/Overview/MultiChannelStripDeviceStatus.h"
#include "TouchScreen/Forms/Processing/WirelessManagersStandIn.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/TouchScreen/UIManagers/UIExternalDevice.h"
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlDevice.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <memory>

namespace MultiChannelStripDeviceStatusTest
{
using tStatus = cMultiChannelStripDeviceStatus;

// External device 7, connected, its channel 2 valid.
tNetObjectPtr<cUIExternalDevice> ConnectedDeviceWithChannel2()
{
    tNetObjectPtr<cUIExternalDevice> device;
    {
        cSyscallPollLocker lock;
        device = MakeNetObject<cUIExternalDevice>(7);
    }
    device->SetChannelValidity(2, true);
    device->SetConnected(true);
    return device;
}

TEST(MultiChannelStripDeviceStatus, BatteryPercentagesGiveWholeBarsAndNoReadingAboveFive)
{
    const struct
    {
        int mPercent;
        int mBars;
    } cases[] = {{0, 0}, {9, 0}, {10, 1}, {29, 1}, {30, 2}, {89, 4}, {90, 5}, {100, 5}, {109, 5}, {110, 255}, {255, 255}};
    for (const auto &c : cases)
        EXPECT_EQ(tStatus::BatteryBarsFromPercent(c.mPercent), c.mBars) << c.mPercent;
}

TEST(MultiChannelStripDeviceStatus, RFLevelsAreScaledToTheBarAndLimited)
{
    EXPECT_FLOAT_EQ(tStatus::RFLevelFromDb(-80), 0.5F);
    EXPECT_FLOAT_EQ(tStatus::RFLevelFromDb(-100), 0.0F);
    EXPECT_FLOAT_EQ(tStatus::RFLevelFromDb(-90), 0.0F);
    EXPECT_FLOAT_EQ(tStatus::RFLevelFromDb(-70), 1.0F);
    EXPECT_FLOAT_EQ(tStatus::RFLevelFromDb(-20), 1.0F);
    EXPECT_FLOAT_EQ(tStatus::RFLevelFromPercent(50), 0.5F);
    EXPECT_FLOAT_EQ(tStatus::RFLevelFromPercent(150), 1.0F);
    EXPECT_FLOAT_EQ(tStatus::RFLevelFromPercent(-5), 0.0F);
}

TEST(MultiChannelStripDeviceStatus, AFollowedReceiverShowsItsBarsUntilItsBatteryHasNoReading)
{
    cCoreRunner core;
    tNetObjectPtr<cUISennheiserMediaControlDevice> owned = MakeSennheiserReceiver(3);
    cUISennheiserMediaControlDevice &receiver = *owned;
    receiver.SetBatteryPercentage(100);
    receiver.SetRFLevel(50);
    receiver.SetConnected(true);
    receiver.SetDeviceTypeValid(1);
    tStatus status;
    status.SubscribeToSennheiserMediaControlDevice(&receiver, 3, true);
    EXPECT_TRUE(status.GetDisplay());
    EXPECT_EQ(status.GetBatteryBars(), 5);
    EXPECT_FLOAT_EQ(status.GetRFLevel(), 0.5F);
    EXPECT_TRUE(status.GetShowBars());
    EXPECT_FALSE(status.GetShowExt()) << "a receiver is battery powered";

    receiver.SetBatteryPercentage(255);
    EXPECT_EQ(status.GetBatteryBars(), tStatus::BATTERY_BARS_INVALID);
    EXPECT_FALSE(status.GetShowBars());
    receiver.SetMute(1);
    EXPECT_TRUE(status.GetMute());

    // Shown no more: its changes stop reaching the strip.
    status.SubscribeToSennheiserMediaControlDevice(nullptr, tStatus::NONE, false);
    EXPECT_FALSE(status.GetDisplay());
    receiver.SetMute(0);
    EXPECT_TRUE(status.GetMute());
}

TEST(MultiChannelStripDeviceStatus, AnExternalDeviceOnMainsPowerShowsTheExternalImageAndOnlyItsChannel)
{
    cCoreRunner core;
    tNetObjectPtr<cUIExternalDevice> device = ConnectedDeviceWithChannel2();
    device->SetPowerSource(2, 0);
    device->SetBatteryBars(2, 3);
    device->SetRFLevel(2, -80);
    {
        tStatus status;
        status.SubscribeToExternalDevice(device.get(), 7, 2, true);
        EXPECT_TRUE(status.GetDisplay());
        EXPECT_FLOAT_EQ(status.GetRFLevel(), 0.5F);
        EXPECT_TRUE(status.GetShowExt());
        EXPECT_FALSE(status.GetShowBars());

        // Another channel of the device is not the strip's.
        device->SetRFLevel(1, -70);
        EXPECT_FLOAT_EQ(status.GetRFLevel(), 0.5F);
        device->SetRFLevel(2, -100);
        EXPECT_FLOAT_EQ(status.GetRFLevel(), 0.0F);
        // On batteries it shows its bars.
        device->SetPowerSource(2, 1);
        EXPECT_TRUE(status.GetShowBars());
        EXPECT_FALSE(status.GetShowExt());
        device->SetChannelValidity(2, false);
        EXPECT_FALSE(status.GetDisplay());
        EXPECT_FALSE(status.GetShowBars());
    }
    // Out of the router first: the dispatch thread may be looking it up.
    device.reset();
}
// A strip that followed an external device channel and now shows a
// receiver's channel keeps the receiver's block through every later
// refresh, each of which first lets go of the (already released) device.
TEST(MultiChannelStripDeviceStatus, AReceiverTakenOverFromADeviceChannelStaysShownThroughLaterRefreshes)
{
    cCoreRunner core;
    tNetObjectPtr<cUIExternalDevice> device = ConnectedDeviceWithChannel2();
    tNetObjectPtr<cUISennheiserMediaControlDevice> owned = MakeSennheiserReceiver(3);
    cUISennheiserMediaControlDevice &receiver = *owned;
    receiver.SetConnected(true);
    receiver.SetDeviceTypeValid(1);
    {
        tStatus status;
        status.SubscribeToSennheiserMediaControlDevice(nullptr, tStatus::NONE, false);
        status.SubscribeToExternalDevice(device.get(), 7, 2, true);
        ASSERT_TRUE(status.GetDisplay());
        for (int refresh = 0; refresh < 2; ++refresh)
        {
            status.SubscribeToExternalDevice(nullptr, tStatus::NONE, tStatus::NONE, false);
            status.SubscribeToSennheiserMediaControlDevice(&receiver, 3, true);
            EXPECT_TRUE(status.GetDisplay()) << refresh;
        }
        receiver.SetMute(1);
        EXPECT_TRUE(status.GetMute());
    }
    device.reset();
}
} // namespace MultiChannelStripDeviceStatusTest
