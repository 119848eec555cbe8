// The networked receiver registry on a core drained by hand: the manager
// with its 50 slots on a store in a temporary folder, a recorder of the
// requests it emits for its worker (in emission order), listeners that hear
// the manager's and the slots' parameters, and, when asked, the real worker
// thread with its media control stack.
#pragma once

#include "FreeUdpPort.h"
#include "Support/CoreHarness.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Protocol/SennheiserMediaControlProtocol.h"
#include "RirizOdu/Core/SennheiserMediaControlDeviceThread/SennheiserMediaControlDeviceThread.h"
#include "RirizOdu/Core/SennheiserMediaControlManager/SennheiserMediaControlDevice.h"
#include "RirizOdu/Core/SennheiserMediaControlManager/SennheiserMediaControlManager.h"

#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>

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
class cSignalRecorder : public QObject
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
    QStringList Take()
    {
        QMutexLocker lock(&mMutex);
        QStringList taken;
        taken.swap(mSignals);
        return taken;
    }

private:
    void Add(const QString &text)
    {
        QMutexLocker lock(&mMutex);
        mSignals.append(text);
    }
    QMutex mMutex;
    QStringList mSignals;
};
} // namespace SennheiserMediaControlFixture

class cSennheiserMediaControlTest : public cCoreTest
{
protected:
    static void SetUpTestSuite() { SennheiserMediaControlFixture::ChooseInterfacePort(); }
    void SetUp() override
    {
        cCoreTest::SetUp();
        ASSERT_TRUE(mDir.isValid());
        mStorage = NewStorage();
        Start();
    }
    void TearDown() override
    {
        Stop();
        mStorage.reset();
        cCoreTest::TearDown();
    }

    std::unique_ptr<cNonVolatileStorageManager> NewStorage()
    {
        return std::make_unique<cNonVolatileStorageManager>(mDir.filePath("Audio Core SRAM"), 0x10000, false, true);
    }
    void Start()
    {
        {
            cSyscallPollLocker lock;
            mManager = MakeNetObject<cSennheiserMediaControlManager>(*mStorage);
        }
        mSignals = std::make_unique<SennheiserMediaControlFixture::cSignalRecorder>(*mManager);
        Drain();
    }
    // The worker thread with its stack, as the audio core makes it.
    void StartWorker()
    {
        mController = std::make_unique<cSennheiserMediaControlDeviceController>(mManager.get());
    }
    void Stop()
    {
        mController.reset();
        Drain();
        mSignals.reset();
        cSyscallPollLocker lock;
        mListeners.clear();
        mManager.reset();
    }
    void Restart(bool withWorker)
    {
        Stop();
        mStorage = NewStorage();
        Start();
        if (withWorker)
            StartWorker();
    }

    cSennheiserMediaControlDevice &Slot(int slot) { return *mManager->GetDevice(slot - 1); }

    cListener &Listen(const std::string &object, const std::vector<UWORD> &parameters, bool sync = false)
    {
        const std::string name = "Listener " + std::to_string(mListeners.size() + 1);
        {
            cSyscallPollLocker lock;
            mListeners.emplace_back(new cListener(name.c_str(), 0x20));
            for (UWORD parameter : parameters)
                RequestParameterLink(object, parameter, name, parameter, sync, false);
        }
        Drain();
        return *mListeners.back();
    }
    static std::vector<UWORD> Range(UWORD first, UWORD count)
    {
        std::vector<UWORD> all;
        for (UWORD p = first; p < first + count; ++p)
            all.push_back(p);
        return all;
    }
    static std::vector<UBYTE> Last(cListener &listener, UWORD method)
    {
        const std::vector<sReceived> heard = listener.ReceivedWithMethod(method);
        return heard.empty() ? std::vector<UBYTE>() : heard.back().mPayload;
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

    void Send(cNetObject &to, UWORD method, const std::vector<UBYTE> &payload, UWORD source = 0xFFFF)
    {
        Post(0, to.GetHandle(), source, method, payload);
        Drain();
    }
    std::vector<UBYTE> AskStatus()
    {
        cListener &asker = Listen(SennheiserMediaControlFixture::P::MANAGER_NAME, {});
        asker.Take();
        Send(*mManager, M_ALL_GET_CURRENT_STORE, {}, asker.GetHandle());
        const std::vector<sReceived> replies = asker.ReceivedWithMethod(M_REPLY_OK);
        return replies.empty() ? std::vector<UBYTE>{0xEE} : replies.back().mPayload;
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

    QTemporaryDir mDir;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    tNetObjectPtr<cSennheiserMediaControlManager> mManager;
    std::unique_ptr<cSennheiserMediaControlDeviceController> mController;
    std::unique_ptr<SennheiserMediaControlFixture::cSignalRecorder> mSignals;
    std::vector<std::unique_ptr<cListener>> mListeners;
};
