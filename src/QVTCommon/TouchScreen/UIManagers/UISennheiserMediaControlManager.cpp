#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlManager.h"

cUISennheiserMediaControlManager::cUISennheiserMediaControlManager(QObject *parent) : QObject(parent) {}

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
