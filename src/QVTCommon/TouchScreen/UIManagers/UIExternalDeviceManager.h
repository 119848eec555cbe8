// The user interface's side of the rack's external wireless devices, "UI
// External Device Manager": it owns the 50 device models ("UI External
// Device 1" to "50"), mirrors the rack manager's three system flags
// (devices registered, capacity exceeded, wireless system active), sends
// the user's system-wide commands and audio-source assignments to the rack,
// and finds which device channel feeds an audio source.
//
// Threads: incoming flags arrive on the dispatch thread and only emit
// private signals; the flags are stored and the public signals emitted on
// the GUI thread. Commands are posted to the object itself through the
// router buffer and forwarded to the rack from its handler, so the GUI
// thread never informs listeners directly.
#pragma once

#include "JTNet/Core/HeldRequests.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/AudioSource.h"
#include "QVTCommon/Protocol/ExternalDeviceProtocol.h"

#include <QObject>
#include <QString>

#include <array>
#include <string>

class cUIExternalDevice;

class cUIExternalDeviceManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static const char *const OBJECT_NAME; // "UI External Device Manager"
    static constexpr int NUMBER_OF_DEVICES = ExternalDeviceProtocol::NUMBER_OF_DEVICES;
    static constexpr UWORD NUMBER_OF_PARAMETERS = ExternalDeviceProtocol::MANAGER_PARAMETERS;

    // Makes the devices and queues the links; caller holds the dispatch
    // lock.
    explicit cUIExternalDeviceManager(const std::string &rackPrefix = std::string(), const char *name = OBJECT_NAME);
    ~cUIExternalDeviceManager() override;

    void PostUnassignAllSources();
    void PostUnassignAllUnconnectedDevices();
    void PostClearAllOfflineAndUnconnectedDevices();
    void PostSetSystemActive(bool active);
    // The node name goes as UTF-8, cut on a character boundary to at most
    // 8 bytes.
    void PostAudioSource(const QString &nodeName, UBYTE channel, const sAudioSource &source);

    // Null, traced, above 49.
    cUIExternalDevice *GetExternalDevice(UBYTE index) const;
    // The first device channel (lowest device, then channel) fed by the
    // source; a source of kind 20 finds nothing.
    bool FindExternalDevice(const sAudioSource &source, cUIExternalDevice *&device, UBYTE &deviceIndex,
                            UBYTE &channel) const;

    bool GetDevicesRegistered() const { return mShureSystemActive && mDevicesRegistered; }
    bool GetDeviceCapacityExceeded() const { return mShureSystemActive && mDeviceCapacityExceeded; }
    bool GetShureSystemActive() const { return mShureSystemActive; }
    void PrintDiagnostics() const;

    void EntrypointMessage(cJTNetMessage &message) override;

public slots:
    void AudioSourceChanged(UBYTE ExternalDeviceIndex, UBYTE ChannelIndex, sAudioSource AudioSource);
    void SetDevicesRegistered(bool registered);
    void SetDeviceCapacity(bool exceeded);
    void SetShureSystemActive(bool active);

signals:
    void ExternalDeviceAudioSourceChanged(UBYTE ExternalDeviceIndex, UBYTE ChannelIndex, sAudioSource AudioSource);
    void PrivateDevicesRegisteredUpdated(bool registered);
    void PrivateDeviceCapacityUpdated(bool exceeded);
    void PrivateShureSystemActiveUpdated(bool active);
    void DevicesRegisteredUpdated(bool DevicesRegistered);
    void DeviceCapacityUpdated(bool DeviceCapacityExceeded);
    void ShureSystemActiveUpdated(bool ShureSystemActive);

private:
    void CreateAssignments(const std::string &rackPrefix);
    void PostToSelf(UWORD method, const QByteArray &payload);

    std::array<tNetObjectPtr<cUIExternalDevice>, NUMBER_OF_DEVICES> mDevices;
    bool mDevicesRegistered = false;
    bool mDeviceCapacityExceeded = false;
    bool mShureSystemActive = false;
    // The user's requests, held until the rack's end of their link is there.
    cHeldRequests mHeldRequests;
};
