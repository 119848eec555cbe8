#include "RirizOdu/Core/Shure/ShureDeviceManager/ShureDeviceManager.h"

#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/ExternalDeviceManager/ExternalDeviceManager.h"

cShureDeviceManager::cShureDeviceManager(cExternalDeviceManager *manager) : cShureDeviceManager(manager, true) {}

cShureDeviceManager::cShureDeviceManager(cExternalDeviceManager *manager, bool startedAtOnce) : mManager(manager)
{
    if (startedAtOnce)
        LibStarted();
}

cShureDeviceManager::~cShureDeviceManager() = default;

void cShureDeviceManager::LibStarted()
{
    {
        std::lock_guard<std::mutex> lock(mStartMutex);
        mLibStarted = true;
    }
    mStartChanged.notify_all();
}

void cShureDeviceManager::WaitForLibStarted()
{
    std::unique_lock<std::mutex> lock(mStartMutex);
    mStartChanged.wait(lock, [this] { return mLibStarted || mWoken; });
}

void cShureDeviceManager::WakeLibStartedWait()
{
    {
        std::lock_guard<std::mutex> lock(mStartMutex);
        mWoken = true;
    }
    mStartChanged.notify_all();
}

void cShureDeviceManager::SetLocate(const std::string &nodeName, bool on)
{
    NOTIF_TRACE("No device %s to locate (%d)", nodeName.c_str(), int(on));
}

void cShureDeviceManager::SetGain(const std::string &nodeName, UBYTE channel, SBYTE gain)
{
    NOTIF_TRACE("No device %s for the gain of channel %d (%d)", nodeName.c_str(), int(channel), int(gain));
}

void cShureDeviceManager::SetMute(const std::string &nodeName, UBYTE channel, UBYTE mute)
{
    NOTIF_TRACE("No device %s for the mute of channel %d (%d)", nodeName.c_str(), int(channel), int(mute));
}

void cShureDeviceManager::DeviceSetAudioSourceRequested(const QString &name, UBYTE channel, sAudioSource source)
{
    std::lock_guard<std::recursive_mutex> lock(mPortLock);
    mManager->DeviceAudioSourceSet(name, source, channel);
}

void cShureDeviceManager::DeviceSetAllAudioSourceRequested(const QString &name, UBYTE category, UBYTE channelCount,
                                                           UBYTE quadversityMode, sAudioSource s0, sAudioSource s1,
                                                           sAudioSource s2, sAudioSource s3)
{
    std::lock_guard<std::recursive_mutex> lock(mPortLock);
    mManager->DeviceAllAudioSourceSet(name, category, channelCount, quadversityMode, s0, s1, s2, s3);
}

void cShureDeviceManager::ClearAllUnconnectedAndMutedDevices()
{
    std::lock_guard<std::recursive_mutex> lock(mPortLock);
    mManager->ClearingAllUnconnectedAndMutedDevices();
}

void cShureDeviceManager::UnassignAllUnconnectedChannels()
{
    std::lock_guard<std::recursive_mutex> lock(mPortLock);
    mManager->UnassigningAllUnconnectedChannels();
}

void cShureDeviceManager::UnassignAllChannels()
{
    std::lock_guard<std::recursive_mutex> lock(mPortLock);
    mManager->UnassigningAllChannels();
}

void cShureDeviceManager::RequestingFullStatusUpdate(const std::string &nodeName)
{
    std::lock_guard<std::recursive_mutex> lock(mPortLock);
    for (const sKnownDevice &device : mDevices)
        if (device.mNodeName == nodeName)
        {
            DeviceSimpleDataModel_t model = device.mModel;
            mManager->DeviceFullStatusUpdate(QString::fromUtf8(nodeName.c_str()), device.mConnected, model);
            return;
        }
}
