// The external device library's own thread ("External Device"): the
// worker owns the Shure device manager, creates it once the system is
// active, and carries out every request of the library's manager in the
// order it was emitted, through the device manager or, while none exists,
// on the library itself. The worker switches its thread to SCHED_RR 30.
//
// The controller lives with its creator (the rack's audio core): made right
// after the manager, deleted before it.
#pragma once

#include "Common/Qt/ThreadController.h"
#include "Common/Qt/ThreadWorker.h"
#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/AudioSource.h"

#include <QString>

#include <functional>
#include <memory>
#include <mutex>

class cExternalDeviceManager;
class cShureDeviceManager;

// Makes the device stack for a library; the rack's is the Shure device
// manager itself.
using tShureStackFactory = std::function<std::unique_ptr<cShureDeviceManager>(cExternalDeviceManager *)>;

class cExternalDeviceWorker : public cThreadWorker
{
    Q_OBJECT
public:
    static constexpr int REALTIME_PRIORITY = 30;

    cExternalDeviceWorker(cExternalDeviceManager *manager, tShureStackFactory factory);
    ~cExternalDeviceWorker() override;

    // Any thread: lets a wait for the library start return, now or when the
    // stack is made later.
    void WakeLibStartedWait();
    bool HasShureDeviceManager() const;

public slots:
    void InitOnThread() override;
    void SetShureSystemActive(bool active);
    void DeviceLocateRequested(QString name, bool on);
    void DeviceSetGainRequested(QString name, UBYTE channel, SBYTE gain);
    void DeviceSetMuteRequested(QString name, UBYTE channel, UBYTE mute);
    void DeviceSetAudioSourceRequested(QString name, UBYTE channel, sAudioSource source);
    void DeviceSetAllAudioSourceRequested(QString name, UBYTE category, UBYTE channelCount, UBYTE quadversityMode,
                                          sAudioSource s0, sAudioSource s1, sAudioSource s2, sAudioSource s3);
    void ClearAllUnconnectedAndMutedDevices();
    void UnassignAllUnconnectedChannels();
    void UnassignAllChannels();
    void RequestingFullStatusUpdate(QString name);

private:
    // Creates the stack when none exists and waits for its library.
    void StartShure();
    cShureDeviceManager *Stack() const;

    cExternalDeviceManager *const mManager;
    tShureStackFactory mFactory;
    mutable std::mutex mStackMutex;
    std::unique_ptr<cShureDeviceManager> mShure; // set once, guarded by mStackMutex
    bool mWoken = false;                         // guarded by mStackMutex
};

class cExternalDeviceController : public cThreadController
{
    Q_OBJECT
public:
    static constexpr const char *THREAD_NAME = "External Device"; // contract-literal: a thread name, not an object

    // Without a factory the worker makes the Shure device manager.
    explicit cExternalDeviceController(cExternalDeviceManager *manager, tShureStackFactory factory = {});
    // Wakes a worker waiting for its library start, then ends the thread.
    ~cExternalDeviceController() override;

    cExternalDeviceWorker *GetWorker() const { return mWorker; }

private:
    cExternalDeviceWorker *mWorker = nullptr; // owned by the thread
};
