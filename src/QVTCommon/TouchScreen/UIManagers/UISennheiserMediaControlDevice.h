// What the screens read of one networked receiver slot: its battery, RF
// level, mute, clip, connection and whether its device type is known, and
// the audio source it feeds. The manager owns one per slot; the wireless
// subsystem fills them in. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/AudioSource.h"

#include <QObject>
#include <QString>

class cUISennheiserMediaControlDevice : public QObject
{
    Q_OBJECT
public:
    cUISennheiserMediaControlDevice(UBYTE index, QObject *parent = nullptr);

    UBYTE GetIndex() const { return mIndex; }
    UBYTE GetBatteryPercentage() const { return mBatteryPercentage; }
    SWORD GetRFLevel() const { return mRFLevel; } // percent
    UBYTE GetMute() const { return mMute; }
    UBYTE GetAudioSourceClip() const { return mAudioSourceClip; }
    bool GetConnected() const { return mConnected; }
    UBYTE GetDeviceTypeValid() const { return mDeviceTypeValid; }
    const sAudioSource &GetAudioSource() const { return mAudioSource; }
    // A slot feeds nothing until its receiver reports a source.
    bool HasAudioSource() const { return mHasAudioSource; }
    // The receiver's identity on the network (empty for a free slot) and
    // its user-given name.
    const QString &GetInitId() const { return mInitId; }
    const QString &GetDeviceName() const { return mDeviceName; }
    void SetInitId(const QString &initId);
    void SetDeviceName(const QString &name);

    void SetBatteryPercentage(UBYTE percentage);
    void SetRFLevel(SWORD level);
    void SetMute(UBYTE mute);
    void SetAudioSourceClip(UBYTE clip);
    void SetConnected(bool connected);
    void SetDeviceTypeValid(UBYTE valid);
    void SetAudioSource(const sAudioSource &source)
    {
        mAudioSource = source;
        mHasAudioSource = true;
    }

signals:
    void BatteryPercentageChanged(UBYTE Percentage);
    void RFLevelChanged(SWORD Level);
    void MuteChangedSignal(UBYTE Mute);
    void AudioSourceClipChanged(UBYTE Clip);
    void ConnectedChanged(UBYTE Index, bool Connected);
    void DeviceTypeValidChanged(UBYTE Valid);
    void InitIdChanged(QString InitId);
    void DeviceNameChanged(QString Name);

private:
    const UBYTE mIndex;
    UBYTE mBatteryPercentage = 0;
    SWORD mRFLevel = 0;
    UBYTE mMute = 0;
    UBYTE mAudioSourceClip = 0;
    bool mConnected = false;
    UBYTE mDeviceTypeValid = 0;
    sAudioSource mAudioSource{};
    bool mHasAudioSource = false;
    QString mInitId;
    QString mDeviceName;
};
