// The networked receiver registry on a core drained by hand: the manager
// with its 50 slots on a store in a temporary folder, a recorder of the
// requests it emits for its worker (in emission order), listeners that hear
// the manager's and the slots' parameters, and, when asked, the real worker
// thread with its media control stack.
#pragma once

#include "FreeUdpPort.h"
#include "RirizOdu/Core/ExternalDeviceManager/DeviceSlotManagerFixture.h"

#include "QVTCommon/Protocol/SennheiserMediaControlProtocol.h"
#include "RirizOdu/Core/SennheiserMediaControlDeviceThread/SennheiserMediaControlDeviceThread.h"
#include "RirizOdu/Core/SennheiserMediaControlManager/SennheiserMediaControlDevice.h"
#include "RirizOdu/Core/SennheiserMediaControlManager/SennheiserMediaControlManager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace SennheiserMediaControlFixture
{
namespace P = SennheiserMediaControlProtocol;

inline std::string SlotName(int slot)
{
    char name[48];
    snprintf(name, sizeof name, P::DEVICE_NAME_FORMAT, slot);
    return name;
}

// A UDP port on 127.0.0.1 free a moment ago, for the stack of this test
// program (read once by the worker).
inline void ChooseInterfacePort()
{
    if (!qEnvironmentVariableIsSet(cSennheiserMediaControlDeviceWorker::PORT_SETTING))
        qputenv(cSennheiserMediaControlDeviceWorker::PORT_SETTING,
                QByteArray::number(SennheiserMediaControlPorts::FreeUdpPort()));
}

// The request payload of an assignment: id field, kind, index.
inline std::vector<UBYTE> Route(const std::string &id, UBYTE kind, UWORD index, size_t length = P::SET_SOURCE_LENGTH)
{
    std::vector<UBYTE> payload(length, 0);
    memcpy(payload.data(), id.data(), std::min(id.size(), size_t(P::INIT_ID_LENGTH)));
    if (length >= size_t(P::SET_SOURCE_LENGTH))
    {
        payload[P::SET_SOURCE_KIND_OFFSET] = kind;
        payload[P::SET_SOURCE_NUMBER_OFFSET] = UBYTE(index >> 8);
        payload[P::SET_SOURCE_NUMBER_OFFSET + 1] = UBYTE(index);
    }
    return payload;
}

inline std::vector<UBYTE> Text(const std::string &text)
{
    std::vector<UBYTE> payload(text.begin(), text.end());
    payload.push_back(0);
    return payload;
}

// What the manager asked of its worker, one text per signal.
class cSignalRecorder : public DeviceSlotManagerFixture::cSignalRecorderBase
{
public:
    explicit cSignalRecorder(cSennheiserMediaControlManager &m)
    {
        using M = cSennheiserMediaControlManager;
        const auto direct = Qt::DirectConnection;
        connect(&m, &M::SennheiserMediaControlSystemEnableSignal, this,
                [this](bool on) { Add("enable " + QString::number(on)); }, direct);
        connect(&m, &M::SuppressUpdates, this,
                [this](bool s, bool f) { Add(QString("suppress %1 %2").arg(s).arg(f)); }, direct);
        connect(&m, &M::AddNewDeviceRequestedSignal, this, [this](QString t) { Add("add " + t); }, direct);
        connect(&m, &M::RemoveDeviceRequestedSignal, this, [this](QString t) { Add("remove " + t); }, direct);
        connect(&m, &M::RemoveAllDevicesRequestedSignal, this, [this] { Add("remove all"); }, direct);
        connect(&m, &M::DeviceSetGainRequestSignal, this,
                [this](QString id, SBYTE s) { Add(QString("gain %1 %2").arg(id).arg(s)); }, direct);
        connect(&m, &M::DeviceSetMuteRequestSignal, this,
                [this](QString id, UBYTE v) { Add(QString("mute %1 %2").arg(id).arg(v)); }, direct);
        connect(&m, &M::RequestDeviceStateUpdateSignal, this, [this](QString id) { Add("state " + id); }, direct);
        connect(&m, &M::DeviceSetAudioSourceRequestedSignal, this,
                [this](QString id, sAudioSource s) {
                    Add(QString("source %1 %2:%3").arg(id).arg(int(s.mSourceType)).arg(s.mSourceNumber));
                },
                direct);
        connect(&m, &M::DeviceSetAudioTargetLeftRequestedSignal, this,
                [this](QString id, sAudioTarget t) {
                    Add(QString("left %1 %2:%3").arg(id).arg(int(t.mTargetType)).arg(t.mTargetNumber));
                },
                direct);
        connect(&m, &M::DeviceSetAudioTargetRightRequestedSignal, this,
                [this](QString id, sAudioTarget t) {
                    Add(QString("right %1 %2:%3").arg(id).arg(int(t.mTargetType)).arg(t.mTargetNumber));
                },
                direct);
        connect(&m, &M::ClearAllUnconnectedAndMutedDevicesSignal, this, [this] { Add("clear"); }, direct);
        connect(&m, &M::UnassignAllUnconnectedChannelsSignal, this, [this] { Add("unassign unconnected"); },
                direct);
        connect(&m, &M::UnassignAllChannelsSignal, this, [this] { Add("unassign all"); }, direct);
    }
};
} // namespace SennheiserMediaControlFixture

class cSennheiserMediaControlTest
    : public tDeviceSlotManagerTest<cSennheiserMediaControlManager, cSennheiserMediaControlDevice,
                                    SennheiserMediaControlFixture::cSignalRecorder, 0x20>
{
protected:
    static void SetUpTestSuite() { SennheiserMediaControlFixture::ChooseInterfacePort(); }
    // The worker thread with its stack, as the audio core makes it.
    void StartWorker()
    {
        mController = std::make_unique<cSennheiserMediaControlDeviceController>(mManager.get());
    }
    void Stop() override
    {
        mController.reset();
        Drain();
        tDeviceSlotManagerTest::Stop();
    }
    void Restart(bool withWorker)
    {
        Stop();
        mStorage = NewStorage();
        Start();
        if (withWorker)
            StartWorker();
    }

    static std::vector<UWORD> Range(UWORD first, UWORD count)
    {
        std::vector<UWORD> all;
        for (UWORD p = first; p < first + count; ++p)
            all.push_back(p);
        return all;
    }
    // Drains the core until `condition` holds, for values that other
    // threads post.
    bool DrainUntil(const std::function<bool()> &condition)
    {
        return WaitFor([&] {
            Drain();
            return condition();
        });
    }
    // A device the stack reports as created, with its values delivered.
    void Assign(const std::string &id, bool connected = false,
                eSennheiserMCDeviceType type = SENNHEISER_MC_DEVICE_TYPE_EM_MIC_RECEIVER)
    {
        mManager->HandleDeviceAssignedUpdate(id, type, connected, true);
        Drain();
    }
    int SlotOf(const std::string &id)
    {
        for (int slot = 1; slot <= SennheiserMediaControlFixture::P::NUMBER_OF_DEVICES; ++slot)
            if (id == Slot(slot).GetInitId())
                return slot;
        return 0;
    }

    std::unique_ptr<cSennheiserMediaControlDeviceController> mController;
};
