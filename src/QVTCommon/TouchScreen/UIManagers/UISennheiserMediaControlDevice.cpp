#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlDevice.h"

cUISennheiserMediaControlDevice::cUISennheiserMediaControlDevice(UBYTE index, QObject *parent)
    : QObject(parent), mIndex(index)
{
}

void cUISennheiserMediaControlDevice::SetBatteryPercentage(UBYTE percentage)
{
    if (percentage == mBatteryPercentage)
        return;
    mBatteryPercentage = percentage;
    emit BatteryPercentageChanged(percentage);
}

void cUISennheiserMediaControlDevice::SetRFLevel(SWORD level)
{
    if (level == mRFLevel)
        return;
    mRFLevel = level;
    emit RFLevelChanged(level);
}

void cUISennheiserMediaControlDevice::SetMute(UBYTE mute)
{
    if (mute == mMute)
        return;
    mMute = mute;
    emit MuteChangedSignal(mute);
}

void cUISennheiserMediaControlDevice::SetAudioSourceClip(UBYTE clip)
{
    if (clip == mAudioSourceClip)
        return;
    mAudioSourceClip = clip;
    emit AudioSourceClipChanged(clip);
}

void cUISennheiserMediaControlDevice::SetConnected(bool connected)
{
    if (connected == mConnected)
        return;
    mConnected = connected;
    emit ConnectedChanged(mIndex, connected);
}

void cUISennheiserMediaControlDevice::SetDeviceTypeValid(UBYTE valid)
{
    if (valid == mDeviceTypeValid)
        return;
    mDeviceTypeValid = valid;
    emit DeviceTypeValidChanged(valid);
}

void cUISennheiserMediaControlDevice::SetInitId(const QString &initId)
{
    if (initId == mInitId)
        return;
    mInitId = initId;
    emit InitIdChanged(initId);
}

void cUISennheiserMediaControlDevice::SetDeviceName(const QString &name)
{
    if (name == mDeviceName)
        return;
    mDeviceName = name;
    emit DeviceNameChanged(name);
}
