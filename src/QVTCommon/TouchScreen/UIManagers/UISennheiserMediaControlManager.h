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

#include <QByteArray>
#include <QObject>
#include <QString>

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
    // True while the system is enabled and the rack reports its device
    // capacity full.
    bool GetDeviceCapacityExceeded() const { return mSystemEnabled && mCapacityExceeded; }
    // Asks the rack to switch the system on or off (one byte); the state
    // changes only when the rack reports it. Traced without the link.
    void PostSetSystemActive(bool active);
    // The rack's system-wide commands, without payload; traced without the
    // link.
    void PostUnassignAllSources();
    void PostUnassignAllUnconnectedDevices();
    void PostClearAllOfflineAndUnconnectedDevices();
    // Ties a receiver, named by its init id (cut to 64 bytes of UTF-8 on a
    // character boundary), to a source.
    void PostAudioSource(const QString &initId, const sAudioSource &source);
    void PrintDiagnostics() const {}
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
    void SetDeviceCapacity(bool exceeded);

signals:
    void AudioSourceChangedSignal(UBYTE DeviceIndex, UBYTE ChannelIndex, sAudioSource AudioSource);
    void DevicesRegisteredUpdated(bool DevicesRegistered);
    void SystemEnabledSignal(bool enabled);
    void DeviceCapacityUpdated(bool exceeded);

private:
    void MakeDevices();
    void PostCommand(UWORD method, const QByteArray &payload);

    bool mDevicesRegistered = false;
    bool mSystemEnabled = false;
    bool mCapacityExceeded = false;
    tNetObjectPtr<cUISennheiserSystemLink> mLink;
    std::array<cUISennheiserMediaControlDevice *, NUMBER_OF_DEVICES> mDevices{}; // children
};
