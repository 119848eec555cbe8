// The user interface's side of the rack's networked receivers, "UI
// Sennheiser Media Control Manager": it owns the 50 slot mirrors ("UI
// Sennheiser Media Control Device 1" to "50"), mirrors the rack manager's
// flags (devices registered, capacity full, system enabled) and the kinds
// of device that can be added, sends the screens' system-wide requests,
// additions, removals and source and target assignments to the rack, and
// finds which slot a source or target belongs to.
//
// Threads: incoming values arrive on the dispatch thread and only emit
// private signals; the values are stored and the public signals emitted on
// the GUI thread. Requests are posted to the object itself through the
// router buffer and forwarded to the rack from its handler.
#pragma once

#include "JTNet/Core/HeldRequests.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/AudioSource.h"
#include "QVTCommon/AudioTarget.h"
#include "QVTCommon/Protocol/SennheiserMediaControlProtocol.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <string>

class cUISennheiserMediaControlDevice;

class cUISennheiserMediaControlManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr int NUMBER_OF_DEVICES = SennheiserMediaControlProtocol::NUMBER_OF_DEVICES;

    // Makes the mirrors and queues the links to the rack's manager and
    // devices behind `rackPrefix`. Caller holds the dispatch lock.
    explicit cUISennheiserMediaControlManager(const std::string &rackPrefix = std::string());
    ~cUISennheiserMediaControlManager() override;

    bool IsSystemEnabled() const { return mSystemEnabled; }
    bool GetDevicesRegistered() const { return mSystemEnabled && mDevicesRegistered; }
    bool GetDeviceCapacityExceeded() const { return mSystemEnabled && mCapacityExceeded; }
    const QStringList &GetAvailableDevices() const { return mAvailableDevices; }

    // GUI thread: the requests, sent through the rack's manager. Init ids
    // and initialisation texts go as Latin-1, cut to 64 bytes.
    void PostSetSystemActive(bool active);
    void PostUnassignAllSources();
    void PostUnassignAllUnconnectedDevices();
    void PostClearAllOfflineAndUnconnectedDevices();
    void PostAudioSource(const QString &initId, const sAudioSource &source);
    void PostAudioTargetLeft(const QString &initId, const sAudioTarget &target);
    void PostAudioTargetRight(const QString &initId, const sAudioTarget &target);
    void PostAddNewProtocolDevice(const QString &initialisation);
    void PostRemoveProtocolDevice(const QString &initId);
    void PrintDiagnostics() const {}

    // Null, traced, above 49.
    cUISennheiserMediaControlDevice *GetExternalDevice(UBYTE DeviceIndex) const;
    // The first mirror, in index order, fed from `source`; kind 20 (none)
    // finds nothing.
    bool FindExternalDevice(const sAudioSource &source, cUISennheiserMediaControlDevice *&device,
                            UBYTE &deviceIndex) const;
    // The first mirror whose left (tried first) or right target is
    // `target`; location 0 (none) finds nothing.
    bool FindExternalDevice(const sAudioTarget &target, cUISennheiserMediaControlDevice *&device, UBYTE &deviceIndex,
                            bool &left) const;

    void EntrypointMessage(cJTNetMessage &message) override;

public slots:
    void DeviceInitIdChanged(UBYTE DeviceIndex, QString InitId);
    void AudioSourceChanged(UBYTE DeviceIndex, UBYTE ChannelIndex, sAudioSource AudioSource);
    void AudioTargetLeftChanged(UBYTE DeviceIndex, sAudioTarget AudioTarget);
    void AudioTargetRightChanged(UBYTE DeviceIndex, sAudioTarget AudioTarget);
    void SetDevicesRegistered(bool DevicesRegistered);
    void SetDeviceCapacity(bool exceeded);
    void SetSystemEnabled(bool enabled);
    void SetAvailableDevices(QString devices);

signals:
    void DeviceAdded(UBYTE DeviceIndex, QString InitId);
    void AudioSourceChangedSignal(UBYTE DeviceIndex, UBYTE ChannelIndex, sAudioSource AudioSource);
    void AudioTargetChangedSignal(UBYTE DeviceIndex, UBYTE ChannelIndex, sAudioTarget AudioTarget);
    void PrivateDevicesRegisteredUpdated(bool DevicesRegistered);
    void PrivateDeviceCapacityUpdated(bool exceeded);
    void PrivateSystemEnableSignal(bool enabled);
    void PrivateAvailableDeviceListChanged(QString devices);
    void PrivateManagerInitStateUpdated(bool connected);
    void DevicesRegisteredUpdated(bool DevicesRegistered);
    void DeviceCapacityUpdated(bool exceeded);
    void SystemEnabledSignal(bool enabled);
    void AvailableDevicesUpdatedSignal(QStringList devices);

private:
    void CreateLinks(const std::string &rackPrefix);
    void PostToSelf(UWORD method, const QByteArray &payload);
    void PostRoute(UWORD method, const QString &initId, UBYTE kind, UWORD number);

    std::array<tNetObjectPtr<cUISennheiserMediaControlDevice>, NUMBER_OF_DEVICES> mDevices;
    bool mDevicesRegistered = false;
    bool mCapacityExceeded = false;
    bool mSystemEnabled = false;
    QStringList mAvailableDevices;
    // The user's requests, held until the rack's end of their link is there.
    cHeldRequests mHeldRequests;
};
