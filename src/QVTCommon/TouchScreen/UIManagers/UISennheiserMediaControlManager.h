// The user interface's side of the networked Sennheiser receivers, as far
// as the screens that show a socket's wireless device use it: whether any
// receiver is registered, and the news that a receiver's audio source
// changed. The receivers themselves are followed by the wireless subsystem,
// which reports here. Made with the rack prefix it also follows the rack
// manager's system switch: whether the system is enabled, and the user's
// request to enable it. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/AudioSource.h"

#include <QObject>

#include <array>
#include <string>

class cUISennheiserMediaControlDevice;
class cUISennheiserSystemLink;

class cUISennheiserMediaControlManager : public QObject
{
    Q_OBJECT
public:
    explicit cUISennheiserMediaControlManager(QObject *parent = nullptr);
    // With the link to the rack's manager, "<rackPrefix>UI Sennheiser Media
    // Control Manager"; the caller holds the dispatch lock.
    explicit cUISennheiserMediaControlManager(const std::string &rackPrefix, QObject *parent = nullptr);
    ~cUISennheiserMediaControlManager() override;

    static constexpr int NUMBER_OF_DEVICES = 50;

    bool GetDevicesRegistered() const { return mDevicesRegistered; }
    bool IsSystemEnabled() const { return mSystemEnabled; }
    // Asks the rack to switch the system on or off (one byte); the state
    // changes only when the rack reports it. Traced without the link.
    void PostSetSystemActive(bool active);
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
    void SetSystemEnabled(bool enabled);

signals:
    void AudioSourceChangedSignal(UBYTE DeviceIndex, UBYTE ChannelIndex, sAudioSource AudioSource);
    void DevicesRegisteredUpdated(bool DevicesRegistered);
    void SystemEnabledSignal(bool enabled);

private:
    void MakeDevices();

    bool mDevicesRegistered = false;
    bool mSystemEnabled = false;
    tNetObjectPtr<cUISennheiserSystemLink> mLink;
    std::array<cUISennheiserMediaControlDevice *, NUMBER_OF_DEVICES> mDevices{}; // children
};
