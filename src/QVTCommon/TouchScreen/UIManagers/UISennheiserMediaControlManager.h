// The user interface's side of the networked Sennheiser receivers, as far
// as the screens that show a socket's wireless device use it: whether any
// receiver is registered, and the news that a receiver's audio source
// changed. The receivers themselves are followed by the wireless subsystem,
// which reports here. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/AudioSource.h"

#include <QObject>

class cUISennheiserMediaControlManager : public QObject
{
    Q_OBJECT
public:
    explicit cUISennheiserMediaControlManager(QObject *parent = nullptr);
    ~cUISennheiserMediaControlManager() override;

    bool GetDevicesRegistered() const { return mDevicesRegistered; }

public slots:
    void SetDevicesRegistered(bool DevicesRegistered);
    void AudioSourceChanged(UBYTE DeviceIndex, UBYTE ChannelIndex, sAudioSource AudioSource);

signals:
    void AudioSourceChangedSignal(UBYTE DeviceIndex, UBYTE ChannelIndex, sAudioSource AudioSource);
    void DevicesRegisteredUpdated(bool DevicesRegistered);

private:
    bool mDevicesRegistered = false;
};
