// The receiver slots the screens read: fifty, a slot out of range traced and
// answered with the first, and a receiver found by the source it feeds only
// once it has reported one. The system switch against a running core, with
// a stand-in for the rack's manager joined by the real links.
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlDevice.h"
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlManager.h"

#include "JTNet/Core/RegistryRouter.h"
#include "QVTCommon/Protocol/SennheiserMediaControlProtocol.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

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

namespace S = SennheiserMediaControlProtocol;

class UISennheiserSystemSwitch : public testing::Test
{
protected:
    void SetUp() override
    {
        cSyscallPollLocker lock;
        mRack = std::make_unique<cListener>(S::MANAGER_NAME, S::MANAGER_PARAMETERS);
        mManager = std::make_unique<tManager>(std::string());
    }
    void TearDown() override
    {
        mManager.reset();
        {
            cSyscallPollLocker lock;
            mRack.reset();
        }
        mCore.reset();
    }
    bool Eventually(const std::function<bool()> &condition)
    {
        return cCoreRunner::WaitFor([&] {
            QCoreApplication::processEvents();
            return condition();
        });
    }

    std::unique_ptr<cCoreRunner> mCore{new cCoreRunner};
    std::unique_ptr<cListener> mRack;
    std::unique_ptr<tManager> mManager;
};

TEST_F(UISennheiserSystemSwitch, TheRequestReachesTheRackManagerAsOneByte)
{
    ASSERT_TRUE(cCoreRunner::Settle());
    {
        cSyscallPollLocker lock;
        EXPECT_NE(gRegistryRouter->FindObjectByName(S::UI_MANAGER_NAME), nullptr);
    }
    mRack->Take();
    mManager->PostSetSystemActive(true);
    mManager->PostSetSystemActive(false);
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<sReceived> received = mRack->ReceivedWithMethod(S::M_SET_SYSTEM_ENABLED);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].mPayload, std::vector<UBYTE>{1});
    EXPECT_EQ(received[1].mPayload, std::vector<UBYTE>{0});
    // A request is not a state: only the rack's report changes it.
    QCoreApplication::processEvents();
    EXPECT_FALSE(mManager->IsSystemEnabled());
}

TEST_F(UISennheiserSystemSwitch, TheRacksReportSetsTheStateAndSignalsOnlyAChange)
{
    ASSERT_TRUE(cCoreRunner::Settle());
    QSignalSpy enabled(mManager.get(), &tManager::SystemEnabledSignal);
    mRack->ChangeByte(S::M_SYSTEM_ENABLED, 1);
    mRack->ChangeByte(S::M_SYSTEM_ENABLED, 1);
    ASSERT_TRUE(Eventually([&] { return mManager->IsSystemEnabled(); }));
    ASSERT_TRUE(cCoreRunner::Settle());
    QCoreApplication::processEvents();
    ASSERT_EQ(enabled.count(), 1);
    EXPECT_TRUE(enabled[0][0].toBool());

    // A report that the system ended, as after a power cycle.
    mRack->ChangeByte(S::M_SYSTEM_ENABLED, 0);
    ASSERT_TRUE(Eventually([&] { return !mManager->IsSystemEnabled(); }));
    EXPECT_EQ(enabled.count(), 2);
}

TEST_F(UISennheiserSystemSwitch, AReportWithoutItsByteIsTracedAndDropped)
{
    ASSERT_TRUE(cCoreRunner::Settle());
    cTraceCollector traces;
    {
        cJTNetMessage empty;
        empty.mMethod = S::M_SYSTEM_ENABLED;
        empty.SetLength(0);
        cSyscallPollLocker lock;
        mRack->InformOtherObjects(empty);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return traces.Count("Sennheiser system state without its byte") == 1; }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(mManager->IsSystemEnabled());
}

TEST(UISennheiserMediaControlManagerTest, WithoutARackLinkTheRequestIsTracedAndGoesNowhere)
{
    tManager manager;
    cTraceCollector traces;
    manager.PostSetSystemActive(true);
    EXPECT_EQ(traces.Count("Sennheiser system switch without a rack link"), 1);
    EXPECT_FALSE(manager.IsSystemEnabled());
}
} // namespace UISennheiserMediaControlManagerTest
