// "External Device Manager": the rack's library of networked wireless
// devices reached through a maker's device stack. It owns the 50 slot
// objects "External Device 001" to "050" and one key per slot that ties the
// slot to a device's node name, publishes the library's flags and status,
// writes the devices' values into the slots and turns the user's requests
// into queued signals for the worker thread. Wire form in
// ExternalDeviceProtocol.h.
//
// Threads: net-object handlers run on the dispatch thread and read only the
// slot objects; the device API runs on the stack's threads and the
// library operations on the worker thread. Those two touch the key lists,
// always under the key lock, which is never held while calling the stack.
// Values reach the slots only as posted messages.
#pragma once

#include "QVTCommon/AudioSource.h"
#include "QVTCommon/Protocol/ExternalDeviceProtocol.h"
#include "RirizOdu/Core/ExternalDeviceCommon/DeviceSlotRegistry.h"
#include "RirizOdu/Core/Shure/ShureDeviceManager/ShureDeviceManager.h"
#include "RirizOdu/Core/Shure/ShureDeviceManager/ShureDeviceReports.h"

#include <QObject>
#include <QString>

#include <string>
#include <vector>

class cExternalDevice;
class cNonVolatileStorageManager;

// One per slot: what ties the slot to a device.
struct sExternalDeviceKey : sDeviceSlotKey
{
    ExternalDeviceProtocol::DevCategory_t mCategory = ExternalDeviceProtocol::CATEGORY_NONE;
    UBYTE mChannelCount = 0;
    UBYTE mQuadversityMode = 0;
    char mNodeName[ExternalDeviceProtocol::NODE_NAME_FIELD] = {};
    sAudioSource mSources[ExternalDeviceProtocol::NUMBER_OF_CHANNELS] = {NO_AUDIO_SOURCE, NO_AUDIO_SOURCE,
                                                                          NO_AUDIO_SOURCE, NO_AUDIO_SOURCE};

    void UpdateDeviceCategory(ExternalDeviceProtocol::DevCategory_t category);
    void UpdateConnected(bool connected) { ChangeConnected(ExternalDeviceProtocol::D_CONNECTED, connected); }
    void UpdateChannelCount(UBYTE count);
    void UpdateQuadversityMode(UBYTE mode);
    void SetAudioSource(const sAudioSource &source, UBYTE channel);
    void UnassignAllChannels();
    // Clears category, connection, counts and sources in the key only.
    void Reset();
    void SetNodeName(const std::string &name);
    bool Matches(const std::string &name) const { return name == mNodeName; }
    bool IsNamed() const { return mNodeName[0] != '\0'; }
    bool IsMuted() const;
    bool IsThisUnconnectedDevice(ExternalDeviceProtocol::DevCategory_t category) const
    {
        return mCategory == category && !mConnected;
    }
};

using tExternalDeviceRegistry =
    tDeviceSlotRegistry<sExternalDeviceKey, cExternalDevice, ExternalDeviceProtocol::NUMBER_OF_DEVICES>;

class cExternalDeviceManager : public QObject, public tExternalDeviceRegistry, public cShureDeviceReports
{
    Q_OBJECT
public:
    using DevCategory_t = ExternalDeviceProtocol::DevCategory_t;
    using tDataModel = cShureDeviceManager::DeviceSimpleDataModel_t;
    static constexpr UWORD SENTINEL_BEGINNING = 0x9365;
    static constexpr UWORD SENTINEL_END = 0xB3A7;
    static constexpr UBYTE EXTERNAL_DEVICE_MANAGER_VERSION = ExternalDeviceProtocol::STATUS_VERSION;
    static constexpr int STORED_BYTES = 9;

    using sDeviceKey = sExternalDeviceKey;

    explicit cExternalDeviceManager(cNonVolatileStorageManager &storage);
    ~cExternalDeviceManager() override;
    cExternalDeviceManager(const cExternalDeviceManager &) = delete;
    cExternalDeviceManager &operator=(const cExternalDeviceManager &) = delete;

    // A node name as the library keeps it: the UTF-8 text cut to at most 8
    // bytes on a character boundary.
    static std::string NodeName(const QString &name);
    static std::string NodeName(const char *text, int maxBytes);
    // The default channel count of a family, for a device that reports 0.
    static UBYTE DefaultChannelCount(ULONG category);

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    bool IsShureSystemActive() const { return mStoredFlags[0] != 0; }
    using tExternalDeviceRegistry::GetDevice; // slot 0-49, else null

    // Requests of the slot objects (dispatch thread).
    void RequestDeviceLocate(const std::string &nodeName, bool on);
    void RequestDeviceSetGain(const std::string &nodeName, UBYTE channel, SBYTE gain);
    void RequestDeviceSetMute(const std::string &nodeName, UBYTE channel, UBYTE mute);

    // Device API, called by the device stack from its threads.
    bool DeviceDiscovered(const QString &name, ULONG category, bool connected, bool force) override;
    void DeviceConnectionUpdated(const QString &name, bool connected, ULONG category) override;
    void DeviceFullStatusUpdate(const QString &name, bool connected, tDataModel model) override;
    void DeviceModelNameUpdated(const QString &name, ULONG category, const std::string &text) override;
    void DeviceNameUpdated(const QString &name, ULONG category, const std::string &text) override;
    void DeviceStringUpdated(const QString &name, ULONG category, UWORD parameter, const std::string &text);
    void ChannelCountUpdated(const QString &name, ULONG category, UBYTE count) override;
    void QuadversityModeUpdated(const QString &name, ULONG category, UBYTE mode) override;
    void DeviceChannelNameUpdated(const QString &name, ULONG category, const std::string &text, UBYTE channel) override;
    void DeviceBatteryBarsUpdated(const QString &name, ULONG category, UBYTE bars, UBYTE channel) override;
    void DeviceRFLevelUpdated(const QString &name, ULONG category, SWORD level, UBYTE channel) override;
    void DeviceRMSAudioLevelUpdated(const QString &name, ULONG category, SLONG level, UBYTE channel) override;
    void DevicePeakAudioLevelUpdated(const QString &name, ULONG category, SLONG level, UBYTE channel) override;
    void DeviceGainUpdated(const QString &name, ULONG category, SBYTE gain, UBYTE channel) override;
    void DeviceMuteUpdated(const QString &name, ULONG category, UBYTE mute, UBYTE channel) override;
    void DeviceFreqUpdated(const QString &name, ULONG category, ULONG frequency, UBYTE channel) override;
    void DeviceBatteryTypeUpdated(const QString &name, ULONG category, UBYTE type, UBYTE channel) override;
    void DeviceBatteryMinsUpdated(const QString &name, ULONG category, UWORD minutes, UBYTE channel) override;
    void DevicePowerSourceUpdated(const QString &name, ULONG category, UBYTE source, UBYTE channel) override;

    // Library operations, run by the worker thread.
    void ClearingAllUnconnectedAndMutedDevices() override;
    void UnassigningAllUnconnectedChannels() override;
    void UnassigningAllChannels() override;
    void DeviceAudioSourceSet(const QString &name, sAudioSource source, UBYTE channel) override;
    void DeviceAllAudioSourceSet(const QString &name, UBYTE category, UBYTE channelCount, UBYTE quadversityMode,
                                 sAudioSource s0, sAudioSource s1, sAudioSource s2, sAudioSource s3) override;

    // The status message as it stands (dispatch thread).
    std::vector<UBYTE> BuildStatus() const;

signals:
    void DeviceLocateRequested(QString name, bool on);
    void DeviceSetGainRequested(QString name, UBYTE channel, SBYTE gain);
    void DeviceSetMuteRequested(QString name, UBYTE channel, UBYTE mute);
    void DeviceSetAudioSourceRequested(QString name, UBYTE channel, sAudioSource source);
    void DeviceSetAllAudioSourceRequested(QString name, UBYTE category, UBYTE channelCount, UBYTE quadversityMode,
                                          sAudioSource s0, sAudioSource s1, sAudioSource s2, sAudioSource s3);
    void ClearAllUnconnectedAndMutedDevices();
    void UnassignAllUnconnectedChannels();
    void UnassignAllChannels();
    void RequestingFullStatusUpdate(QString name);
    void SetShureSystemActive(bool active);

private:
    // A value for a registered name goes to its slot; an unknown name is
    // registered and its full state asked for. Takes the key lock.
    template <typename tSend> void SendToKey(const QString &name, ULONG category, const tSend &send);
    void AttemptToAddDeviceAndForceFullUpdate(const std::string &name, ULONG category);
    bool Discover(const std::string &name, ULONG category, bool connected, bool force); // key lock held
    void ReleaseKeyForReuse(sDeviceKey &key);                                           // key lock held
    void SlotAvailable();                                                               // key lock held
    void CapacityExceeded();                                                            // key lock held
    void RestoreDevice(const std::string &name, UBYTE category, UBYTE channelCount, UBYTE quadversityMode,
                       const sAudioSource (&sources)[ExternalDeviceProtocol::NUMBER_OF_CHANNELS]);

    void ReceiveFlag(const cJTNetMessage &message, bool &received);
    void ReceiveSystemActive(const cJTNetMessage &message, bool fromUser);
    void ChangeSystemActive(bool active);
    void ReceiveAssignment(const cJTNetMessage &message);
    // False, with a trace, for a status it refuses whole.
    bool SetStatus(const cJTNetMessage &message);
    void PackStatus(cJTNetMessage &into) const;

    bool mCapacityExceededSent = false; // guarded by mKeyLock
    // Dispatch thread: the copy last received on 0x1006.
    bool mCapacityExceededReceived = false;
};
