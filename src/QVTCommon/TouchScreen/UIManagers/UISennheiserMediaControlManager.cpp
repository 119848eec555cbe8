#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlManager.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlDevice.h"

cUISennheiserMediaControlManager::cUISennheiserMediaControlManager(QObject *parent) : QObject(parent)
{
    for (int index = 0; index < NUMBER_OF_DEVICES; ++index)
        mDevices[size_t(index)] = new cUISennheiserMediaControlDevice(UBYTE(index), this);
}

cUISennheiserMediaControlDevice *cUISennheiserMediaControlManager::GetExternalDevice(UBYTE DeviceIndex) const
{
    if (DeviceIndex >= NUMBER_OF_DEVICES)
    {
        ERR_TRACE("Unknown External Device index: %d", DeviceIndex);
        return mDevices[0];
    }
    return mDevices[DeviceIndex];
}

bool cUISennheiserMediaControlManager::FindExternalDevice(const sAudioSource &source,
                                                          cUISennheiserMediaControlDevice *&device,
                                                          UBYTE &deviceIndex) const
{
    device = nullptr;
    if (source.mSourceType == SOURCE_MUTED_CHANNEL)
        return false;
    for (int index = 0; index < NUMBER_OF_DEVICES; ++index)
        if (mDevices[size_t(index)]->HasAudioSource() && mDevices[size_t(index)]->GetAudioSource().IsSameSource(source))
        {
            device = mDevices[size_t(index)];
            deviceIndex = UBYTE(index);
            return true;
        }
    return false;
}

cUISennheiserMediaControlManager::~cUISennheiserMediaControlManager() = default;

void cUISennheiserMediaControlManager::SetDevicesRegistered(bool DevicesRegistered)
{
    if (DevicesRegistered == mDevicesRegistered)
        return;
    mDevicesRegistered = DevicesRegistered;
    emit DevicesRegisteredUpdated(DevicesRegistered);
}

void cUISennheiserMediaControlManager::AudioSourceChanged(UBYTE DeviceIndex, UBYTE ChannelIndex,
                                                          sAudioSource AudioSource)
{
    emit AudioSourceChangedSignal(DeviceIndex, ChannelIndex, AudioSource);
}
