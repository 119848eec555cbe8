// The rack's "ZK Box Identification": what discovery learns of the rack
// (model, version, DSP version, hardware ids, jumpers, boot status, network
// settings, unit name) and the two records that shape the whole audio core,
// the mixer configuration and the input stereo configuration, which it keeps
// in its region of the rack's non-volatile store. A request to change
// either is applied here and passed to every listener of the record's
// parameter; a refused request is answered with what is stored, so no peer
// believes in a configuration the rack does not have.
//
// Dispatch thread (messages and ticks); create under the dispatch lock,
// before anything that reads the configurations, and own it through
// tNetObjectPtr.
#pragma once

#include "Constants/SettingsKeys.h"
#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/ZKBoxIdentificationBase.h"
#include <QString>

class cAudioCoreDM;
class cNonVolatileStorageManager;
class cZKBox;

class cZKIdentification : public cZKBoxIdentificationBase
{
public:
    static const char *const OBJECT_NAME; // "ZK Box Identification"
    static constexpr UWORD SENTINEL_BEGINNING = 25300;
    static constexpr UWORD SENTINEL_END = 4639;
    static constexpr UBYTE HIGHEST_MAIN_MIX_MODE = MAIN_MIX_MODE_LCR_PLUS;
    static constexpr UBYTE TCP_MIDI_UNSECURED = 0;
    static constexpr UBYTE TCP_MIDI_SECURED = 1;
    static constexpr UBYTE TCP_MIDI_DISABLED = 2;

    // Allocates the configuration region from `storage`, which must outlive
    // this object; resets it when its sentinels are wrong. Reads the unit
    // type from the setting "Setup/VodAzuvID". `box`, the rack root that
    // owns this object (may be null), gives the jumper flags and the scene
    // manager that hears of new configurations.
    explicit cZKIdentification(cNonVolatileStorageManager &storage, cZKBox *box = nullptr);
    ~cZKIdentification() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // The rack's configurations, as stored.
    const sMixerConfigurationSettings &GetMixerConfiguration() const { return mMixerConfiguration; }
    const sInputConfigurationSettings &GetInputConfiguration() const { return mInputConfiguration; }
    // Stores a valid, new configuration (main mix modes above 6 refused);
    // true when the stored configuration changed.
    bool SetMixerConfiguration(const sMixerConfigurationSettings &configuration);

    // Set once by the rack's start-up, before the object has listeners.
    void SetBootStatus(int bootStatus) { mBootStatus = bootStatus; }
    void SetUnitType(int unitType) { mUnitType = unitType; }
    int GetUnitType() const { return mUnitType; }
    void SetDSPVersion(const char *text);
    void SetMainBoardHardwareId(UBYTE id) { mHardwareIds[0] = id; }
    void SetAudioSlaveBoardHardwareId(UBYTE id) { mHardwareIds[1] = id; }
    void SetFXBoardHardwareId(UBYTE id) { mHardwareIds[2] = id; }
    // Hands over the audio core and tells the listeners of 0x1004 it exists.
    void SetACDM(cAudioCoreDM *audioCore);
    bool IsAudioCoreCreated() const { return mAudioCore != nullptr; }
    UBYTE GetTCPMIDISecurityMode() const { return mTCPMIDISecurityMode; }
    // The mode the rack starts with; secured is refused without credentials.
    void SetTCPMIDISecurityMode(UBYTE mode);
    // The file a mode set on 0x1007 is written to, read back at the next
    // start by LoadTCPMIDISecurityMode (a missing or bad file keeps the mode).
    void SetTCPMIDISecurityFile(const QString &path) { mTCPMIDISecurityFile = path; }
    void LoadTCPMIDISecurityMode();

protected:
    void GetBoxType(const cJTNetMessage &request) override;
    void GetNetworkSettings(const cJTNetMessage &request) override;
    int GetBootStatus() const override { return mBootStatus; }
    void SetNetworkSettingsFromMessage(const cJTNetMessage &message) override;

private:
    struct sNetworkSettings
    {
        bool mDHCP = false;
        char mAddress[16] = {};
        char mNetmask[16] = {};
        char mGateway[16] = {};
    };

    static bool IsUsable(const sMixerConfigurationSettings &configuration);
    void LoadMixerConfiguration(cNonVolatileStorageManager &storage);
    void ResetStoredConfigurations();
    void WriteMixerConfigurationToStore();
    void InitialiseToDefaultNetworkSettings();
    // Method 264 and parameter 0x1002 alike: 11 bytes and a flag byte.
    void SetMixerConfigurationFromMessage(cJTNetMessage &message);
    // Method 265 and parameter 0x1003 alike: 64 bytes and a flag byte.
    // Every request is applied, an equal one too.
    void SetInputStereoConfiguration(cJTNetMessage &message);
    void SetTCPMIDISecurity(cJTNetMessage &message);
    // Stores a requested mode unless it is secured without credentials;
    // true when stored.
    bool StoreTCPMIDISecurityMode(UBYTE mode);
    void SaveTCPMIDISecurityMode() const;
    void PackSecurityStatus(cJTNetMessage &message) const;
    // Tells every listener of `parameter` the payload of `message`: the
    // sender is skipped when `received` (it holds that value already).
    void InformConfiguration(cJTNetMessage &message, UWORD parameter, bool received);

    int mUnitType = DEFAULT_MIX_RACK_ID;
    cZKBox *mBox;
    int mBootStatus = 0;
    cAudioCoreDM *mAudioCore = nullptr;
    char mDSPVersion[13] = {};
    UBYTE mHardwareIds[3] = {};
    sNetworkSettings mNetworkSettings;
    UBYTE mTCPMIDISecurityMode = TCP_MIDI_UNSECURED;
    UBYTE mRunningSecurityState = TCP_MIDI_UNSECURED;
    QString mTCPMIDISecurityFile;
    bool mCredentialsInstalled = false;
    bool mUploadedCredentialsWaiting = false;

    sMixerConfigurationSettings mMixerConfiguration;
    sInputConfigurationSettings mInputConfiguration;
    UBYTE *mBeginSentinel = nullptr;
    UBYTE *mStoredMixerConfiguration = nullptr;
    UBYTE *mStoredInputConfiguration = nullptr;
    UBYTE *mEndSentinel = nullptr;
};

// The rack's identification while one exists, else null: the rack's objects
// read the current configurations through it. Read it on the dispatch
// thread or under the dispatch lock.
extern cZKIdentification *gZKIdentification;
