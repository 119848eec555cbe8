// The registry with its worker thread and the real media control stack,
// against fake receivers on loopback addresses of their own: enabling
// starts the stack, requests reach the devices, and suppression and
// restarts bring the devices back in their slots.
#include "SennheiserMediaControlFixture.h"

#include "Sennheiser/MediaControlProtocol/FakeMediaControlDevice.h"

using namespace SennheiserMediaControlFixture;
using FakeMediaControlSupport::cFakeMediaControlDevice;

namespace SennheiserMediaControlWorkerTestDetail
{
bool StartsWith(const std::vector<std::string> &received, const std::string &prefix)
{
    for (const std::string &datagram : received)
        if (datagram.compare(0, prefix.size(), prefix) == 0)
            return true;
    return false;
}
} // namespace SennheiserMediaControlWorkerTestDetail

using namespace SennheiserMediaControlWorkerTestDetail;

class cSennheiserMediaControlWorkerTest : public cSennheiserMediaControlTest
{
protected:
    // Switches the system on through 0x100E and waits for the stack.
    void Enable()
    {
        cListener &manager = Listen(P::MANAGER_NAME, {P::M_INTERFACE_CONNECTED, P::M_DEVICE_TYPES});
        Send(*mManager, P::M_SET_SYSTEM_ENABLED, {1});
        ASSERT_TRUE(DrainUntil([&] { return Last(manager, P::M_INTERFACE_CONNECTED) == std::vector<UBYTE>{1}; }));
        ASSERT_TRUE(DrainUntil([&] { return !Last(manager, P::M_DEVICE_TYPES).empty(); }));
        EXPECT_EQ(Last(manager, P::M_DEVICE_TYPES), Text("EM Mic Receiver,SR IEM Transmitter"));
    }
    void Add(const cFakeMediaControlDevice &fake)
    {
        Send(*mManager, P::M_ADD_DEVICE, Text(fake.InitString()));
        ASSERT_TRUE(DrainUntil([&] { return SlotOf(fake.InitString()) != 0; }));
    }
};

TEST_F(cSennheiserMediaControlWorkerTest, AnAddedReceiverTakesSlot50AndTakesRequests)
{
    StartWorker();
    Enable();
    cFakeMediaControlDevice fake(SENNHEISER_MC_DEVICE_TYPE_EM_MIC_RECEIVER, "127.0.0.2");
    cListener &slot = Listen(SlotName(50), Range(P::D_INIT_ID, P::DEVICE_PARAMETERS));
    Add(fake);
    EXPECT_EQ(50, SlotOf(fake.InitString()));
    EXPECT_TRUE(DrainUntil([&] { return Slot(50).IsConnected(); }));
    EXPECT_TRUE(fake.WaitUntil([&] { return StartsWith(fake.Received(), "Push"); }));

    Send(*mManager, P::M_SET_AUDIO_SOURCE, Route(fake.InitString(), 1, 5));
    EXPECT_TRUE(DrainUntil([&] { return Last(slot, P::D_AUDIO_SOURCE) == std::vector<UBYTE>{1, 0, 5}; }));

    Send(Slot(50), P::D_GAIN_STEP, {1});
    EXPECT_TRUE(fake.WaitForReceived("AfOut #1\r"));
    Send(Slot(50), P::D_SET_MUTE, {1});
    EXPECT_TRUE(fake.WaitForReceived("Mute 1\r"));
}

TEST_F(cSennheiserMediaControlWorkerTest, WithoutTheStackOnlyRoutesChange)
{
    StartWorker();
    const std::string id = "EM Mic Receiver,127.0.0.2,4000";
    Assign(id);
    mSignals->Take();
    Send(*mManager, P::M_ADD_DEVICE, Text("EM Mic Receiver,127.0.0.3,4000"));
    Send(*mManager, P::M_SET_AUDIO_SOURCE, Route(id, 1, 5));
    EXPECT_TRUE(DrainUntil([&] { return Slot(50).GetAudioSource().mSourceNumber == 5; }));
    EXPECT_EQ(std::vector<int>{49}, mManager->RegisteredSlots()) << "no stack took the new device";
    EXPECT_FALSE(mController->GetWorker()->HasInterfaceManager());
}

TEST_F(cSennheiserMediaControlWorkerTest, SuppressionAndRestartsBringTheDevicesBackInTheirSlots)
{
    StartWorker();
    Enable();
    cFakeMediaControlDevice fake(SENNHEISER_MC_DEVICE_TYPE_EM_MIC_RECEIVER, "127.0.0.2");
    Add(fake);
    Send(*mManager, P::M_SET_AUDIO_SOURCE, Route(fake.InitString(), 1, 5));
    ASSERT_TRUE(DrainUntil([&] { return Slot(50).GetAudioSource().mSourceNumber == 5; }));

    // Suppressed with the flag: the registry empties, the slot keeps all.
    mManager->SetSuppressSennheiserUpdates(true, true);
    ASSERT_TRUE(DrainUntil([&] { return mManager->RegisteredSlots().empty(); }));
    EXPECT_EQ(fake.InitString(), Slot(50).GetInitId());
    mManager->SetSuppressSennheiserUpdates(false, true);
    ASSERT_TRUE(DrainUntil([&] { return mManager->RegisteredSlots() == std::vector<int>{49}; }));
    EXPECT_TRUE(DrainUntil([&] { return Slot(50).IsConnected(); }));
    EXPECT_EQ(5, Slot(50).GetAudioSource().mSourceNumber);

    // Suppressed without the flag: each removal clears its slot.
    mManager->SetSuppressSennheiserUpdates(true, false);
    ASSERT_TRUE(DrainUntil([&] { return std::string(Slot(50).GetInitId()).empty(); }));
    mManager->SetSuppressSennheiserUpdates(false, false);
    // Requests run in order: the resume has restored nothing when the
    // device added next registers alone.
    Add(fake);
    EXPECT_EQ(std::vector<int>{49}, mManager->RegisteredSlots());

    // It survives a restart and is created again.
    Restart(true);
    EXPECT_EQ(fake.InitString(), Slot(50).GetInitId());
    EXPECT_TRUE(DrainUntil([&] { return Slot(50).IsConnected(); }));
}

TEST_F(cSennheiserMediaControlWorkerTest, AfterABootWithTheSystemOnTheSwitchCreatesNoDeviceAgain)
{
    StartWorker();
    Enable();
    cFakeMediaControlDevice fake(SENNHEISER_MC_DEVICE_TYPE_EM_MIC_RECEIVER, "127.0.0.2");
    Add(fake);
    Restart(true);
    ASSERT_TRUE(DrainUntil([&] { return Slot(50).IsConnected(); }));
    mSignals->Take();

    Send(*mManager, P::M_SET_SYSTEM_ENABLED, {0});
    Send(*mManager, P::M_SET_SYSTEM_ENABLED, {1});
    // The worker takes its queue in order: a call queued after the two
    // switches runs once it has heard both.
    ASSERT_TRUE(QMetaObject::invokeMethod(
        mController->GetWorker(), [] {}, Qt::BlockingQueuedConnection));
    Drain();
    const QStringList heard = mSignals->Take();
    EXPECT_FALSE(heard.contains("add " + QString::fromStdString(fake.InitString()))) << heard.join('|').toStdString();
    EXPECT_TRUE(mController->GetWorker()->HasInterfaceManager());
}
