// The networked receiver registry's own thread ("Sennheiser Media
// Control"): the worker owns the media control interface manager, creates
// it once the system is enabled, and carries out every request of the
// registry's manager in the order it was emitted. The worker switches its
// thread to SCHED_RR 30.
//
// The controller lives with its creator (the rack's audio core): made right
// after the manager, deleted before it.
#pragma once

#include "Common/Qt/ThreadController.h"
#include "Common/Qt/ThreadWorker.h"
#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/AudioSource.h"
#include "QVTCommon/AudioTarget.h"

#include <QString>

#include <memory>
#include <mutex>
#include <string>

class cSennheiserMediaControlManager;
class cSennheiserMediaControlInterfaceManager;

class cSennheiserMediaControlDeviceWorker : public cThreadWorker
{
    Q_OBJECT
public:
    static constexpr int REALTIME_PRIORITY = 30;
    static constexpr unsigned MAXIMUM_DEVICES = 50;
    static constexpr quint16 DEVICE_PORT = 53212;
    static constexpr const char *INTERFACE_NAME = "SennheiserMediaControl";
    // Lets programs that run side by side bind ports of their own.
    static constexpr const char *PORT_SETTING = "KV_SENNHEISER_MC_PORT";

    explicit cSennheiserMediaControlDeviceWorker(cSennheiserMediaControlManager *manager);
    ~cSennheiserMediaControlDeviceWorker() override;

    // The UDP port the stack binds: DEVICE_PORT unless the environment
    // names another (read once).
    static quint16 InterfacePort();
    // Any thread: whether the stack exists.
    bool HasInterfaceManager() const;

public slots:
    void InitOnThread() override;
    void SetSennheiserMediaControlEnabled(bool enabled);
    void SetSuppressSennheiserUpdates(bool suppress, bool flag);
    void AvailableDeviceLibraryListRequested();
    void AddNewDeviceRequested(QString text);
    void RemoveDeviceRequested(QString id);
    void RemoveAllDevicesRequested();
    void DeviceSetMuteRequested(QString id, UBYTE mute);
    void DeviceSetAudioGainRequested(QString id, SBYTE step);
    void RequestStateUpdate(QString id);
    void DeviceSetAudioSourceRequested(QString id, sAudioSource source);
    void DeviceSetAudioTargetLeftRequested(QString id, sAudioTarget target);
    void DeviceSetAudioTargetRightRequested(QString id, sAudioTarget target);
    void ClearAllUnconnectedAndMutedDevices();
    void UnassignAllUnconnectedChannels();
    void UnassignAllChannels();

private:
    void StartInterfaceManager();
    cSennheiserMediaControlInterfaceManager *Stack() const;

    cSennheiserMediaControlManager *const mManager;
    mutable std::mutex mStackMutex;
    std::unique_ptr<cSennheiserMediaControlInterfaceManager> mInterfaceManager; // set once, guarded by mStackMutex
    bool mEnabled = false;                                                      // worker thread
};

class cSennheiserMediaControlDeviceController : public cThreadController
{
    Q_OBJECT
public:
    static constexpr const char *THREAD_NAME = "Sennheiser Media Control";

    explicit cSennheiserMediaControlDeviceController(cSennheiserMediaControlManager *manager);
    ~cSennheiserMediaControlDeviceController() override;

    cSennheiserMediaControlDeviceWorker *GetWorker() const { return mWorker; }

private:
    cSennheiserMediaControlDeviceWorker *mWorker = nullptr; // owned by the thread
};
