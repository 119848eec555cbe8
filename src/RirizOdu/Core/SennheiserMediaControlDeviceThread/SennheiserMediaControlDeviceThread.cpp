/*
 * Runs the media control stack on a thread of its own and carries the manager's requests there
 * through queued signals. The stack is created at most once, either in InitOnThread or when the
 * system is first switched on, and stays until the worker is destroyed. Until then, requests meant
 * for the stack are dropped, while those that only call back into the manager still run. The mutex
 * guards the pointer to the stack, not the calls made on it.
 */
#include "RirizOdu/Core/SennheiserMediaControlDeviceThread/SennheiserMediaControlDeviceThread.h"

#include "Common/Qt/RealtimePriority.h"
#include "JTNet/Core/Trace.h"
#include "JTNet/QT/UnitDiscoveryNetwork.h"
#include "RirizOdu/Core/SennheiserMediaControlManager/SennheiserMediaControlManager.h"
#include "Sennheiser/MediaControlProtocol/SennheiserMediaControlInterfaceManager.h"

#include <sched.h>

namespace SennheiserMediaControlDeviceThreadDetail
{
// The stack's 8-bit form of a request's text.
std::string StackText(const QString &text)
{
    return text.toUtf8().toStdString();
}
} // namespace SennheiserMediaControlDeviceThreadDetail

using namespace SennheiserMediaControlDeviceThreadDetail;
using tManager = cSennheiserMediaControlManager;
using tWorker = cSennheiserMediaControlDeviceWorker;

// ---------------------------------------------------------------------------
// Worker

// Every request is connected before the thread starts: what the manager
// emits meanwhile waits in the worker's queue (it moves with the worker to
// its thread) rather than being lost, and runs after InitOnThread. The
// switch is heard only when the system starts disabled (InitOnThread).
tWorker::cSennheiserMediaControlDeviceWorker(cSennheiserMediaControlManager *manager) : mManager(manager)
{
    // Queued is named outright here and below: an automatic connection would run the slot in place
    // if the signal were emitted on the worker's own thread, for instance before the worker has
    // moved.
    connect(manager, &tManager::SennheiserMediaControlSystemEnableSignal, this,
            &tWorker::SetSennheiserMediaControlEnabled, Qt::QueuedConnection);
    connect(manager, &tManager::SuppressUpdates, this, &tWorker::SetSuppressSennheiserUpdates, Qt::QueuedConnection);
    connect(manager, &tManager::AvailableDeviceLibraryListRequestedSignal, this,
            &tWorker::AvailableDeviceLibraryListRequested, Qt::QueuedConnection);
    connect(manager, &tManager::AddNewDeviceRequestedSignal, this, &tWorker::AddNewDeviceRequested,
            Qt::QueuedConnection);
    connect(manager, &tManager::RemoveDeviceRequestedSignal, this, &tWorker::RemoveDeviceRequested,
            Qt::QueuedConnection);
    connect(manager, &tManager::RemoveAllDevicesRequestedSignal, this, &tWorker::RemoveAllDevicesRequested,
            Qt::QueuedConnection);
    connect(manager, &tManager::DeviceSetMuteRequestSignal, this, &tWorker::DeviceSetMuteRequested,
            Qt::QueuedConnection);
    connect(manager, &tManager::DeviceSetGainRequestSignal, this, &tWorker::DeviceSetAudioGainRequested,
            Qt::QueuedConnection);
    connect(manager, &tManager::RequestDeviceStateUpdateSignal, this, &tWorker::RequestStateUpdate,
            Qt::QueuedConnection);
    // A queued call copies its arguments, so sAudioSource, and sAudioTarget below, must be types
    // that Qt's metatype system knows.
    connect(manager, &tManager::DeviceSetAudioSourceRequestedSignal, this, &tWorker::DeviceSetAudioSourceRequested,
            Qt::QueuedConnection);
    connect(manager, &tManager::DeviceSetAudioTargetLeftRequestedSignal, this,
            &tWorker::DeviceSetAudioTargetLeftRequested, Qt::QueuedConnection);
    connect(manager, &tManager::DeviceSetAudioTargetRightRequestedSignal, this,
            &tWorker::DeviceSetAudioTargetRightRequested, Qt::QueuedConnection);
    connect(manager, &tManager::ClearAllUnconnectedAndMutedDevicesSignal, this,
            &tWorker::ClearAllUnconnectedAndMutedDevices, Qt::QueuedConnection);
    connect(manager, &tManager::UnassignAllUnconnectedChannelsSignal, this, &tWorker::UnassignAllUnconnectedChannels,
            Qt::QueuedConnection);
    connect(manager, &tManager::UnassignAllChannelsSignal, this, &tWorker::UnassignAllChannels, Qt::QueuedConnection);
}

tWorker::~cSennheiserMediaControlDeviceWorker()
{
    // Declared outside the locked block, so the stack is destroyed after the mutex is released. A
    // call to Stack() during the teardown then gets null instead of blocking on the mutex.
    std::unique_ptr<cSennheiserMediaControlInterfaceManager> stack;
    {
        std::lock_guard<std::mutex> lock(mStackMutex);
        stack = std::move(mInterfaceManager);
    }
}

quint16 tWorker::InterfacePort()
{
    static const quint16 port = PortSetting(PORT_SETTING, DEVICE_PORT);
    return port;
}

// The pointer is used after the lock is gone. That holds because only the destructor takes the
// stack away, and the slots that call this run on the worker's thread.
cSennheiserMediaControlInterfaceManager *tWorker::Stack() const
{
    std::lock_guard<std::mutex> lock(mStackMutex);
    return mInterfaceManager.get();
}

bool tWorker::HasInterfaceManager() const
{
    return Stack() != nullptr;
}

void tWorker::StartInterfaceManager()
{
    cSennheiserMediaControlInterfaceManager *stack;
    {
        // The lock covers the test and the creation, not Initialise, so HasInterfaceManager is not
        // held up by it but may return true before the stack is initialised. The mutex is not
        // recursive: nothing called while the stack is constructed may ask for the stack on this
        // thread.
        std::lock_guard<std::mutex> lock(mStackMutex);
        if (mInterfaceManager)
            return;
        mInterfaceManager = std::make_unique<cSennheiserMediaControlInterfaceManager>(mManager->CallBack(),
                                                                                       MAXIMUM_DEVICES, IsLoopbackOnly());
        stack = mInterfaceManager.get();
    }
    stack->Initialise(std::to_string(InterfacePort()), INTERFACE_NAME);
    // The manager gets the first device list unasked; a later call that finds the stack in place
    // sends none.
    mManager->SendOnAvailableDeviceList(stack->GetAvailableDeviceTypes());
}

void tWorker::InitOnThread()
{
    // The controller asks for QThread::LowPriority, and the worker raises itself here. A failure
    // is only traced and the thread carries on without the real-time priority.
    if (!SetCurrentThreadRealtime(SCHED_RR, REALTIME_PRIORITY))
        ERR_TRACE("Unable to set ExternalDevice priority");

    if (mManager->IsSystemEnabled())
    {
        // Started enabled, the stack keeps running with its devices.
        disconnect(mManager, &tManager::SennheiserMediaControlSystemEnableSignal, this,
                   &tWorker::SetSennheiserMediaControlEnabled);
        StartInterfaceManager();
        // A switch-on that was queued before the disconnect may still be delivered; with mEnabled
        // set it changes nothing.
        mEnabled = true;
        mManager->InitialiseNewDevices();
    }
}

// Switching off only clears mEnabled; the stack and its devices stay. Switching on again finds the
// stack in place and just has the manager initialise its new devices once more.
void tWorker::SetSennheiserMediaControlEnabled(bool enabled)
{
    if (enabled == mEnabled)
        return;
    mEnabled = enabled;
    if (!enabled)
        return;
    StartInterfaceManager();
    mManager->InitialiseNewDevices();
}

void tWorker::SetSuppressSennheiserUpdates(bool suppress, bool flag)
{
    cSennheiserMediaControlInterfaceManager *stack = Stack();
    if (stack == nullptr)
        return;
    if (!suppress)
    {
        // Suppression is lifted first, so the device keys are set up again with updates already
        // on.
        stack->SetSuppressSennheiserUpdates(false);
        mManager->ReInitDeviceKeys();
    }
    else if (flag)
    {
        // The flag decides the order. With it, suppression is in force before the devices are
        // unassigned; without it, the devices are unassigned and the keys reset first, and
        // suppression follows.
        stack->SetSuppressSennheiserUpdates(true);
        stack->UnassignAllDevices();
        mManager->ResetDeviceKeys();
    }
    else
    {
        stack->UnassignAllDevices();
        mManager->ResetDeviceKeys();
        stack->SetSuppressSennheiserUpdates(true);
    }
}

void tWorker::AvailableDeviceLibraryListRequested()
{
    if (cSennheiserMediaControlInterfaceManager *stack = Stack())
        mManager->SendOnAvailableDeviceList(stack->GetAvailableDeviceTypes());
}

void tWorker::AddNewDeviceRequested(QString text)
{
    if (cSennheiserMediaControlInterfaceManager *stack = Stack())
        stack->AssignDevice(StackText(text));
}

void tWorker::RemoveDeviceRequested(QString id)
{
    if (cSennheiserMediaControlInterfaceManager *stack = Stack())
        stack->UnassignDevice(StackText(id));
}

void tWorker::RemoveAllDevicesRequested()
{
    if (cSennheiserMediaControlInterfaceManager *stack = Stack())
        stack->UnassignAllDevices();
    // Runs without a stack too, so the manager's keys are reset in either case.
    mManager->ResetDeviceKeys();
}

void tWorker::DeviceSetMuteRequested(QString id, UBYTE mute)
{
    // Any non-zero value mutes, so 2 counts the same as 1.
    if (cSennheiserMediaControlInterfaceManager *stack = Stack())
        stack->SetMute(StackText(id), mute != 0);
}

void tWorker::DeviceSetAudioGainRequested(QString id, SBYTE step)
{
    // The step is signed and goes to the stack unscaled, as a relative gain, not an absolute one.
    if (cSennheiserMediaControlInterfaceManager *stack = Stack())
        stack->SetEMRelativeGain(StackText(id), step);
}

void tWorker::RequestStateUpdate(QString id)
{
    if (cSennheiserMediaControlInterfaceManager *stack = Stack())
        stack->RequestDeviceState(StackText(id));
}

// The manager emitted this request and gets it back here. The way through the queue puts the work
// on the worker's thread, in order with the stack requests, so manager methods called from this
// class must allow for running there. No stack is needed.
void tWorker::DeviceSetAudioSourceRequested(QString id, sAudioSource source)
{
    mManager->SetAudioSource(id, source);
}

void tWorker::DeviceSetAudioTargetLeftRequested(QString id, sAudioTarget target)
{
    mManager->SetAudioTargetLeft(id, target);
}

void tWorker::DeviceSetAudioTargetRightRequested(QString id, sAudioTarget target)
{
    mManager->SetAudioTargetRight(id, target);
}

// Which devices are cleared is left wholly to the manager; like the two slots below, this one only
// moves the call onto the worker's thread.
void tWorker::ClearAllUnconnectedAndMutedDevices()
{
    mManager->ClearAllUnconnectedAndMutedDevices();
}

void tWorker::UnassignAllUnconnectedChannels()
{
    mManager->UnassignAllUnconnectedChannels();
}

void tWorker::UnassignAllChannels()
{
    mManager->UnassignAllChannels();
}

// ---------------------------------------------------------------------------
// Controller

cSennheiserMediaControlDeviceController::cSennheiserMediaControlDeviceController(
    cSennheiserMediaControlManager *manager)
    : cThreadController(QThread::LowPriority)
{
    // Set before the thread starts, because QThread hands its object name to the system at the
    // start. Linux keeps 15 characters of it, so tools there show "Sennheiser Medi".
    mThread.setObjectName(THREAD_NAME);
    // The worker's constructor makes the connections, so it must come before the thread starts. No
    // parent is passed, since Qt cannot move an object with a parent to another thread.
    mWorker = new cSennheiserMediaControlDeviceWorker(manager);
    SetThreadWorkerAndStartThread(mWorker);
}

// The worker is not deleted here, as it belongs to the thread.
cSennheiserMediaControlDeviceController::~cSennheiserMediaControlDeviceController() = default;
