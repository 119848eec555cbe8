// Identifies a mix rack and then follows its configuration. A table-driven
// state machine finds the rack's "ZK Box Identification", reads its type and
// version (rejecting another model or version), its version text, name,
// network settings, DSP version, jumpers, hardware idents and boot status,
// and then links itself to the rack's identification, channel mapper, MIDI
// manager and (when asked) channel selector manager. From then on it holds
// the rack's mixer and input configurations, MIDI channel, signal generator
// assigns and channel selector instance number.
//
// Dispatch thread (messages and ticks); create and delete under the
// dispatch lock. The Set/Send commands run there or under the lock.
#pragma once

#include "QVTCommon/Surface/DiscoveryObjectBase.h"
#include "QVTCommon/Surface/IdentificationProtocol.h"
#include "QVTCommon/MixerConfigurationSettings.h"

#include <array>

class cStageBoxDiscoveryObjectBase : public cDiscoveryObjectBase
{
public:
    static constexpr ULONG DEFAULT_MAX_NUMBER_OF_DISCOVERY_RETRIES = 12;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 69;
    static constexpr UWORD RETRY_TICKS = 125;
    static constexpr int NUMBER_OF_INPUT_CHANNELS = 64;
    static constexpr int INPUT_CONFIGURATION_LENGTH = 64;
    static constexpr int DSP_VERSION_LENGTH = IdentificationProtocol::DSP_VERSION_LENGTH;
    static constexpr int NUMBER_OF_JUMPERS = 4;
    static constexpr int NUMBER_OF_HARDWARE_IDENTS = 3;
    static constexpr int NUMBER_OF_STATES = 11;
    static constexpr ULONG FINISHED_STATE = 10;

    // Parameters (method 0x1000 + n).
    static constexpr UWORD P_MIDI_CHANNEL = 0x1000;
    static constexpr UWORD P_MIXER_CONFIGURATION = 0x1001; // 11 bytes + flag
    static constexpr UWORD P_INPUT_CONFIGURATION = 0x1002; // 64 bytes
    static constexpr UWORD P_AUDIO_CORE_CREATED = 0x1003;
    static constexpr UWORD P_SIGNAL_GENERATOR_ASSIGN = 0x1004; // + input channel
    static constexpr UWORD P_CHANNEL_SELECTOR_INSTANCE = 0x1044;

    static const sTransition FSM[NUMBER_OF_STATES][3];

    using tInputConfiguration = std::array<UBYTE, INPUT_CONFIGURATION_LENGTH>;

    // With `startSearch` the find request for the identification goes at once.
    cStageBoxDiscoveryObjectBase(const char *objectName, const std::string &hostName, bool createChannelSelector,
                                 ULONG maxFindAttempts, bool startSearch);
    ~cStageBoxDiscoveryObjectBase() override;

    void EntrypointMessage(cJTNetMessage &message) override;

    virtual void SendNewMixerConfigurationMessage(bool changed) = 0;
    virtual void SendNewInputConfigurationMessage() = 0;
    virtual void SendInitialEnquiryCompleteMessage() = 0;

    // A cancelled search is reported as timed out on the next tick in state 1.
    void ConnectionCanceled() { mConnectionCancelled = true; }

    // Commands to the rack (flag 1 while a show is restored, 0 from the
    // configuration screens).
    void SendMixerConfigurationSetMessage(const sMixerConfigurationSettings &configuration, bool flag);
    void SendInputConfigurationSetMessage(const tInputConfiguration &configuration, bool flag);
    // Neither is sent before the rack has answered.
    void SendSyncFSMessage();
    void LoadVirtualStrondDevice(UBYTE kind);
    void SetSigGenAssign(int channel, bool on);

    bool IsInitialEnquiryPending() const { return mInitialEnquiryPending; }
    const std::string &GetDSPVersion() const { return mDSPVersion; }
    bool GetJumperValue(int jumper) const;
    UBYTE GetHardwareIdent(int index) const { return index >= 0 && index < 3 ? mHardwareIdents[size_t(index)] : 0; }
    bool IsLatticeHardwarePresent() const;
    int GetNumberOfInputSockets() const;
    int GetNumberOfOutputSockets() const;
    UBYTE GetChannelSelectorInstanceNumber() const;
    bool IsChannelSelectorRequested() const { return mCreateChannelSelector; }
    bool GetSigGenAssign(int channel) const;
    bool GetMixerConfigurationFlag() const { return mMixerConfigurationFlag; }
    const sMixerConfigurationSettings &GetMixerConfiguration() const { return mMixerConfiguration; }
    const tInputConfiguration &GetInputConfiguration() const { return mInputConfiguration; }

protected:
    bool IsOwnUnitType(int type) const override { return IsRackUnitType(type); }
    // True when the configuration was valid and new (then stored).
    bool StoreMixerConfiguration(const cJTNetMessage &message);
    void CreateAssignmentsAfterStoreBootStatus();
    void CreateAssignmentsAfterAudioCoreCreated();

    void PerformAction(int action, const cJTNetMessage &message) override;
    int ExpectedReplyLength() const override;
    bool IsSearchCancelled() const override { return mConnectionCancelled; }

private:
    bool mConnectionCancelled = false;
    std::string mDSPVersion;
    std::array<UBYTE, NUMBER_OF_JUMPERS> mJumperSettings{};
    std::array<UBYTE, NUMBER_OF_HARDWARE_IDENTS> mHardwareIdents{};
    std::array<bool, NUMBER_OF_INPUT_CHANNELS> mSigGenAssigns{};
    bool mInitialEnquiryPending = true;
    bool mCreateChannelSelector;
    UBYTE mChannelSelectorInstanceNumber = 0;
    bool mMixerConfigurationFlag = false;
    sMixerConfigurationSettings mMixerConfiguration;
    tInputConfiguration mInputConfiguration{};
};
