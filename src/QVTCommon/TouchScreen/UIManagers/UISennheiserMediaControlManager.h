// The user interface's side of the networked Sennheiser receivers, as far
// as the screens that show a socket's wireless device use it: whether any
// receiver is registered, and the news that a receiver's audio source
// changed. The receivers themselves are followed by the wireless subsystem,
// which reports here. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/AudioSource.h"

#include <QObject>

#include <array>

class cUISennheiserMediaControlDevice;

class cUISennheiserMediaControlManager : public QObject
{
    Q_OBJECT
public:
    explicit cUISennheiserMediaControlManager(QObject *parent = nullptr);
    ~cUISennheiserMediaControlManager() override;

    static constexpr int NUMBER_OF_DEVICES = 50;

    bool GetDevicesRegistered() const { return mDevicesRegistered; }
    // The receiver slot at an index below NUMBER_OF_DEVICES; a larger index
    // is traced and gives slot 0.
    cUISennheiserMediaControlDevice *GetExternalDevice(UBYTE DeviceIndex) const;
    // The first slot, in index order, fed from `source`; false (and no
    // device) when none is, or for a muted channel's source.
    bool FindExternalDevice(const sAudioSource &source, cUISennheiserMediaControlDevice *&device,
                            UBYTE &deviceIndex) const;

public slots:
    void SetDevicesRegistered(bool DevicesRegistered);
    void AudioSourceChanged(UBYTE DeviceIndex, UBYTE ChannelIndex, sAudioSource AudioSource);

signals:
    void AudioSourceChangedSignal(UBYTE DeviceIndex, UBYTE ChannelIndex, sAudioSource AudioSource);
    void DevicesRegisteredUpdated(bool DevicesRegistered);

private:
    bool mDevicesRegistered = false;
    std::array<cUISennheiserMediaControlDevice *, NUMBER_OF_DEVICES> mDevices{}; // children
};
