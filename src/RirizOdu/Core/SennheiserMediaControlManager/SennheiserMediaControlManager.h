// "Sennheiser Media Control Manager": the rack's registry of networked
// receivers and in-ear transmitters driven by the media control stack. It
// owns the 50 slot objects "Sennheiser Media Control Device 001" to "050"
// and one key per slot that ties the slot to a device's init id, takes the
// stack's reports as its call-back object, writes what changed into the
// slots, carries each device's source and targets, and turns the user's
// requests into queued signals for its worker thread. Wire form in
// SennheiserMediaControlProtocol.h.
//
// Threads: net-object handlers and the enable switch run on the dispatch
// thread; the stack reports from its own threads and the registry
// operations run on the worker. Everything that walks or changes the key
// lists holds the key lock, which is never held while calling into the
// stack: its additions and removals call back here synchronously. Values
// reach the slots and this object only as posted messages.
#pragma once

#include "QVTCommon/AudioSource.h"
#include "QVTCommon/AudioTarget.h"
#include "QVTCommon/Protocol/SennheiserMediaControlProtocol.h"
#include "RirizOdu/Core/ExternalDeviceCommon/DeviceSlotRegistry.h"
#include "Sennheiser/MediaControlProtocol/SennheiserMediaControlInterfaceBase.h"

#include <QObject>
#include <QString>

#include <string>
#include <vector>

class cSennheiserMediaControlDevice;
class cNonVolatileStorageManager;

// One per slot: what ties the slot to a device.
struct sSennheiserMediaControlDeviceKey : sDeviceSlotKey
{
    eSennheiserMCDeviceType mDeviceType = SENNHEISER_MC_DEVICE_TYPE_UNKNOWN;
    bool mDeviceTypeValid = true;
    char mInitId[SennheiserMediaControlProtocol::INIT_ID_FIELD] = {};
    sSennheiserMediaControlDeviceStateData mState;
    sSennheiserMediaControlDeviceCyclicData mCyclic;
    bool mClip[3] = {};
    sAudioSource mSource = NO_AUDIO_SOURCE;
    sAudioTarget mTargetLeft = {INVALID_TARGET, 0};
    sAudioTarget mTargetRight = {INVALID_TARGET, 0};

    // A meter: peak, peak hold and clip, one byte each.
    void TransmitMeter(UWORD parameter, UBYTE peak, UBYTE peakHold, bool clip) const;
    void SetDeviceInitId(const std::string &id);
    void UpdateConnected(bool connected) { ChangeConnected(SennheiserMediaControlProtocol::D_CONNECTED, connected); }
    void SetDeviceType(eSennheiserMCDeviceType type);
    void SetDeviceTypeValid(bool valid);
    void SetAudioSource(const sAudioSource &source);
    void SetAudioTargetLeft(const sAudioTarget &target);
    void SetAudioTargetRight(const sAudioTarget &target);
    void UnassignAllChannels();
    void Reset();
    void ResetKeyStateOnly();
    bool Matches(const std::string &id) const { return id == mInitId; }
    bool IsNamed() const { return mInitId[0] != '\0'; }
    bool IsMutedWithNoTargetSet() const;
    void FillFrom(const cSennheiserMediaControlDevice &device);
};

using tSennheiserMediaControlRegistry =
    tDeviceSlotRegistry<sSennheiserMediaControlDeviceKey, cSennheiserMediaControlDevice,
                        SennheiserMediaControlProtocol::NUMBER_OF_DEVICES>;

class cSennheiserMediaControlManager : public QObject,
                                       public tSennheiserMediaControlRegistry,
                                       public cSennheiserMediaControlInterfaceBase
{
    Q_OBJECT
public:
    static constexpr UWORD SENTINEL_BEGINNING = 0xCB48;
    static constexpr UWORD SENTINEL_END = 0x519A;
    static constexpr UBYTE STATUS_VERSION = SennheiserMediaControlProtocol::STATUS_VERSION;

    using sSennheiserMediaControlDeviceKey = ::sSennheiserMediaControlDeviceKey;

    explicit cSennheiserMediaControlManager(cNonVolatileStorageManager &storage);
    ~cSennheiserMediaControlManager() override;
    cSennheiserMediaControlManager(const cSennheiserMediaControlManager &) = delete;
    cSennheiserMediaControlManager &operator=(const cSennheiserMediaControlManager &) = delete;

    // An init id as the registry keeps it: at most 64 bytes.
    static std::string InitId(const std::string &text);

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    bool IsSystemEnabled() const { return mStoredFlags[0] != 0; }
    using tSennheiserMediaControlRegistry::GetDevice; // slot 0-49, else null
    cSennheiserMediaControlInterfaceBase *CallBack() { return this; }

    // Audio core (dispatch thread or under the dispatch lock).
    void SetSuppressSennheiserUpdates(bool suppress, bool flag);

    // Requests of the slot objects (dispatch thread).
    void RequestDeviceStateUpdate(const std::string &id);
    void RequestDeviceSetMute(const std::string &id, UBYTE mute);
    void RequestDeviceSetGain(const std::string &id, SBYTE step);
    void RemoveAllDevices();

    // Registry operations, run by the worker thread.
    void InitialiseNewDevices();
    void ReInitDeviceKeys();
    void ResetDeviceKeys();
    void SendOnAvailableDeviceList(const std::string &text);
    void SetAudioSource(const QString &id, const sAudioSource &source);
    void SetAudioTargetLeft(const QString &id, const sAudioTarget &target);
    void SetAudioTargetRight(const QString &id, const sAudioTarget &target);
    void ClearAllUnconnectedAndMutedDevices();
    void UnassignAllUnconnectedChannels();
    void UnassignAllChannels();

    // The stack's reports, from any of its threads.
    void HandleStatusMessageUpdate(std::string initId, std::string status) override;
    void HandleDeviceConnectionStateUpdate(std::string initId, bool connected) override;
    void HandleStateDataUpdate(std::string initId, sSennheiserMediaControlDeviceStateData state,
                               bool sendAll) override;
    void HandleCyclicDataUpdate(std::string initId, sSennheiserMediaControlDeviceCyclicData cyclic,
                                bool sendAll) override;
    void HandleDeviceAssignedUpdate(std::string initId, eSennheiserMCDeviceType type, bool connected,
                                    bool assigned) override;
    void HandleDeviceTypeValidUpdate(std::string initId, bool valid) override;
    void HandleDeviceRemovedUpdate(std::string id, bool removed) override;
    void HandleManagerConnectionStateUpdate(bool open) override;

    // The status message as it stands (dispatch thread).
    std::vector<UBYTE> BuildStatus() const;
    // Registered slots, 0-49 in list order (for inspection).
    std::vector<int> RegisteredSlots() const;

signals:
    void SennheiserMediaControlSystemEnableSignal(bool enabled);
    void SuppressUpdates(bool suppress, bool flag);
    void AvailableDeviceLibraryListRequestedSignal();
    void AddNewDeviceRequestedSignal(QString text);
    void RemoveDeviceRequestedSignal(QString id);
    void RemoveAllDevicesRequestedSignal();
    void DeviceSetGainRequestSignal(QString id, SBYTE step);
    void DeviceSetMuteRequestSignal(QString id, UBYTE mute);
    void RequestDeviceStateUpdateSignal(QString id);
    void DeviceSetAudioSourceRequestedSignal(QString id, sAudioSource source);
    void DeviceSetAudioTargetLeftRequestedSignal(QString id, sAudioTarget target);
    void DeviceSetAudioTargetRightRequestedSignal(QString id, sAudioTarget target);
    void ClearAllUnconnectedAndMutedDevicesSignal();
    void UnassignAllUnconnectedChannelsSignal();
    void UnassignAllChannelsSignal();

private:
    void RegisterNewDevice(const std::string &id, eSennheiserMCDeviceType type, bool connected, bool assigned);
    void ResetRemovedDevice(const std::string &id);
    void DeviceStateUpdate(const std::string &id, const sSennheiserMediaControlDeviceStateData &state, bool sendAll);
    void DeviceCyclicUpdate(const std::string &id, const sSennheiserMediaControlDeviceCyclicData &cyclic,
                            bool sendAll);
    void UpdateDeviceCapacity(); // key lock held

    // Dispatch thread.
    bool UpdateSennheiserMediaControlEnabled(bool enabled);
    void ReceiveFlag(const cJTNetMessage &message, bool &received);
    void ReceiveRoute(const cJTNetMessage &message);
    void ReceiveIdRequest(const cJTNetMessage &message);
    void ReceiveEnable(const cJTNetMessage &message, bool fromUser);
    bool SetStatus(const cJTNetMessage &message);
    void PackStatus(cJTNetMessage &into) const;

    bool mCapacityFullSent = false; // guarded by mKeyLock

    // Dispatch thread: the copies last received.
    bool mInterfaceConnected = false;
    std::string mAvailableDeviceTypes;
    bool mCapacityFullReceived = false;
};
