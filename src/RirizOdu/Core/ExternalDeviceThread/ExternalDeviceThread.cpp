/*
 * Moves the manager's requests onto one worker thread, where each becomes a call on the device
 * stack. InitOnThread connects the manager's signals as queued connections, so the thread's event
 * loop runs the slots one after another. While no stack exists, source, clear and unassign
 * requests go back to the manager itself, and the other device requests are dropped. One mutex
 * guards the stack pointer and the wake flag, since StartShure fills the pointer on the worker
 * thread while a wake or a query may come from another. The controller sends that wake before its
 * thread is ended.
 */
#include "RirizOdu/Core/ExternalDeviceThread/ExternalDeviceThread.h"

#include "Common/Qt/RealtimePriority.h"
#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/ExternalDeviceManager/ExternalDeviceManager.h"
#include "RirizOdu/Core/Shure/ShureDeviceManager/ShureDeviceManager.h"

#include <sched.h>

namespace ExternalDeviceThreadDetail
{
// The stack's node-name form of a request's name.
std::string StackName(const QString &name)
{
    return cExternalDeviceManager::NodeName(name);
}
} // namespace ExternalDeviceThreadDetail

using namespace ExternalDeviceThreadDetail;

// ---------------------------------------------------------------------------
// Worker

cExternalDeviceWorker::cExternalDeviceWorker(cExternalDeviceManager *manager, tShureStackFactory factory)
    : mManager(manager), mFactory(std::move(factory))
{
    // An empty std::function tests false, so StartShure can call mFactory without checking it.
    if (!mFactory)
        mFactory = [](cExternalDeviceManager *m) { return std::make_unique<cShureDeviceManager>(m); };
}

// Defined here because the header only forward-declares the device manager, and unique_ptr needs
// the complete type to delete it.
cExternalDeviceWorker::~cExternalDeviceWorker() = default;

// The pointer stays valid after the lock is released, because mShure is set once and goes only
// with the worker. Slots therefore call the stack without holding the mutex, and a slow call does
// not hold up WakeLibStartedWait.
cShureDeviceManager *cExternalDeviceWorker::Stack() const
{
    std::lock_guard<std::mutex> lock(mStackMutex);
    return mShure.get();
}

// True from the creation of the stack on, which may be before its library has started.
bool cExternalDeviceWorker::HasShureDeviceManager() const
{
    return Stack() != nullptr;
}

void cExternalDeviceWorker::WakeLibStartedWait()
{
    std::lock_guard<std::mutex> lock(mStackMutex);
    // Kept for a stack that does not exist yet: StartShure passes the wake on once it has made
    // one, so an early wake is not lost.
    mWoken = true;
    if (mShure)
        mShure->WakeLibStartedWait();
}

void cExternalDeviceWorker::StartShure()
{
    cShureDeviceManager *stack;
    {
        // The factory runs with this mutex held, so it must not call back into the worker's Stack
        // or WakeLibStartedWait: std::mutex is not recursive.
        std::lock_guard<std::mutex> lock(mStackMutex);
        // A repeated activation ends here and does not wait again.
        if (mShure)
            return;
        mShure = mFactory(mManager);
        stack = mShure.get();
        if (mWoken)
            stack->WakeLibStartedWait();
    }
    // Waits with the mutex released; held, it would block WakeLibStartedWait, the very call that
    // is to end this wait.
    stack->WaitForLibStarted();
}

void cExternalDeviceWorker::InitOnThread()
{
    // A failure is only traced, and the thread works on at the priority it has.
    if (!SetCurrentThreadRealtime(SCHED_RR, REALTIME_PRIORITY))
        ERR_TRACE("Unable to set ExternalDevice priority");

    // Every request is connected before the wait for the library start, so
    // that what comes meanwhile waits in the queue rather than being lost.
    cExternalDeviceManager *manager = mManager;
    // Read once and used twice: an active system is started at the end of this method, an inactive
    // one through the signal.
    const bool active = manager->IsShureSystemActive();
    if (!active)
        connect(manager, &cExternalDeviceManager::SetShureSystemActive, this,
                &cExternalDeviceWorker::SetShureSystemActive, Qt::QueuedConnection);
    connect(manager, &cExternalDeviceManager::DeviceLocateRequested, this,
            &cExternalDeviceWorker::DeviceLocateRequested, Qt::QueuedConnection);
    connect(manager, &cExternalDeviceManager::DeviceSetGainRequested, this,
            &cExternalDeviceWorker::DeviceSetGainRequested, Qt::QueuedConnection);
    connect(manager, &cExternalDeviceManager::DeviceSetMuteRequested, this,
            &cExternalDeviceWorker::DeviceSetMuteRequested, Qt::QueuedConnection);
    connect(manager, &cExternalDeviceManager::DeviceSetAudioSourceRequested, this,
            &cExternalDeviceWorker::DeviceSetAudioSourceRequested, Qt::QueuedConnection);
    connect(manager, &cExternalDeviceManager::DeviceSetAllAudioSourceRequested, this,
            &cExternalDeviceWorker::DeviceSetAllAudioSourceRequested, Qt::QueuedConnection);
    connect(manager, &cExternalDeviceManager::ClearAllUnconnectedAndMutedDevices, this,
            &cExternalDeviceWorker::ClearAllUnconnectedAndMutedDevices, Qt::QueuedConnection);
    connect(manager, &cExternalDeviceManager::UnassignAllUnconnectedChannels, this,
            &cExternalDeviceWorker::UnassignAllUnconnectedChannels, Qt::QueuedConnection);
    connect(manager, &cExternalDeviceManager::UnassignAllChannels, this, &cExternalDeviceWorker::UnassignAllChannels,
            Qt::QueuedConnection);
    connect(manager, &cExternalDeviceManager::RequestingFullStatusUpdate, this,
            &cExternalDeviceWorker::RequestingFullStatusUpdate, Qt::QueuedConnection);
    if (active)
        StartShure();
}

void cExternalDeviceWorker::SetShureSystemActive(bool active)
{
    // Deactivation does nothing here: an existing stack stays and goes on taking requests.
    if (active)
        StartShure();
}

void cExternalDeviceWorker::DeviceLocateRequested(QString name, bool on)
{
    if (cShureDeviceManager *stack = Stack())
        stack->SetLocate(StackName(name), on);
}

void cExternalDeviceWorker::DeviceSetGainRequested(QString name, UBYTE channel, SBYTE gain)
{
    if (cShureDeviceManager *stack = Stack())
        stack->SetGain(StackName(name), channel, gain);
}

void cExternalDeviceWorker::DeviceSetMuteRequested(QString name, UBYTE channel, UBYTE mute)
{
    if (cShureDeviceManager *stack = Stack())
        stack->SetMute(StackName(name), channel, mute);
}

void cExternalDeviceWorker::DeviceSetAudioSourceRequested(QString name, UBYTE channel, sAudioSource source)
{
    // The name goes on as a QString, not in the node-name form that gain and mute use. The
    // manager's fallback takes the source before the channel.
    if (cShureDeviceManager *stack = Stack())
        stack->DeviceSetAudioSourceRequested(name, channel, source);
    else
        mManager->DeviceAudioSourceSet(name, source, channel);
}

void cExternalDeviceWorker::DeviceSetAllAudioSourceRequested(QString name, UBYTE category, UBYTE channelCount,
                                                             UBYTE quadversityMode, sAudioSource s0, sAudioSource s1,
                                                             sAudioSource s2, sAudioSource s3)
{
    if (cShureDeviceManager *stack = Stack())
        stack->DeviceSetAllAudioSourceRequested(name, category, channelCount, quadversityMode, s0, s1, s2, s3);
    else
        mManager->DeviceAllAudioSourceSet(name, category, channelCount, quadversityMode, s0, s1, s2, s3);
}

void cExternalDeviceWorker::ClearAllUnconnectedAndMutedDevices()
{
    if (cShureDeviceManager *stack = Stack())
        stack->ClearAllUnconnectedAndMutedDevices();
    else
        mManager->ClearingAllUnconnectedAndMutedDevices();
}

void cExternalDeviceWorker::UnassignAllUnconnectedChannels()
{
    if (cShureDeviceManager *stack = Stack())
        stack->UnassignAllUnconnectedChannels();
    else
        mManager->UnassigningAllUnconnectedChannels();
}

void cExternalDeviceWorker::UnassignAllChannels()
{
    if (cShureDeviceManager *stack = Stack())
        stack->UnassignAllChannels();
    else
        mManager->UnassigningAllChannels();
}

void cExternalDeviceWorker::RequestingFullStatusUpdate(QString name)
{
    if (cShureDeviceManager *stack = Stack())
        stack->RequestingFullStatusUpdate(StackName(name));
}

// ---------------------------------------------------------------------------
// Controller

cExternalDeviceController::cExternalDeviceController(cExternalDeviceManager *manager, tShureStackFactory factory)
    : cThreadController(QThread::LowPriority)
{
    mThread.setObjectName(THREAD_NAME);
    mWorker = new cExternalDeviceWorker(manager, std::move(factory));
    SetThreadWorkerAndStartThread(mWorker);
}

cExternalDeviceController::~cExternalDeviceController()
{
    // The base class destructor runs after this body, so a worker blocked in the library wait is
    // released first and can get back to its event loop.
    mWorker->WakeLibStartedWait();
}
