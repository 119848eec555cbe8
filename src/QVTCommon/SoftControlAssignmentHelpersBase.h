// For one owner of soft controls (the surface, a rack or surface IP
// controller): the names and parameter numbers of the mix rack's objects
// that reach a channel strip, a send or a unit in the rack's current mixer
// and input configuration. These tables are how soft keys reach the
// mixers; the numbers come from the mixers' protocol headers.
//
// Every name is the rack's object-name prefix and the object, or empty for
// what does not exist; every parameter is 0 for what cannot be reached, and
// no link is then made. Traces say why, unless the helper is quiet.
//
// Dispatch thread only; the owner replaces the configurations on change.
#pragma once

#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <string>

class cSoftControlAssignmentHelpersBase
{
public:
    // The short FX tables hold 16 units: FX returns from 16 on do not exist.
    static constexpr UBYTE NUMBER_OF_FX_UNITS = 16;
    static constexpr UBYTE NUMBER_OF_INPUTS = 128;

    cSoftControlAssignmentHelpersBase(const sMixerConfigurationSettings &mixer,
                                      const sInputConfigurationSettings &input, const std::string &prefix, bool quiet);
    virtual ~cSoftControlAssignmentHelpersBase() = default;

    void MixerConfigurationChanged(const sMixerConfigurationSettings &mixer);
    void InputConfigurationChanged(const sInputConfigurationSettings &input) { mInputConfiguration = input; }
    const sMixerConfigurationSettings &GetMixerConfiguration() const { return mMixerConfiguration; }
    const sChannelStripKey &GetDefaultMixChannel() const { return mDefaultMixChannel; }
    const std::string &GetPrefix() const { return mPrefix; }

    bool ChannelExists(const sChannelStripKey &key) const;
    bool MixChannelExists(const sChannelStripKey &key) const { return IsMixChannel(key) && ChannelExists(key); }
    static bool IsMixChannel(const sChannelStripKey &key);
    bool IsValidTalkbackAssignChannel(const sChannelStripKey &key) const;

    UWORD GetChannelParameterOffset(const sChannelStripKey &key) const;
    UWORD GetMixChannelNumber(const sChannelStripKey &key) const;
    UBYTE AdjustInputNumber(UBYTE input) const;
    sChannelStripKey AdjustChannelStripKey(const sChannelStripKey &key) const;

    std::string GetNetObjectName(const sChannelStripKey &key, bool toMatrixProxy = false) const;
    std::string GetMuteNetObjectName(const sChannelStripKey &key) const { return GetNetObjectName(key); }
    std::string GetPAFLNetObjectName(const sChannelStripKey &key) const { return GetNetObjectName(key); }
    std::string GetGainNetObjectName(const sChannelStripKey &key) const { return GetNetObjectName(key); }
    std::string GetFaderIndicatorNetObjectName(const sChannelStripKey &key) const { return GetNetObjectName(key); }
    std::string GetPanNetObjectName(const sChannelStripKey &key) const { return GetNetObjectName(key); }
    std::string GetSendGainNetObjectName(const sChannelStripKey &source, const sChannelStripKey &destination) const;
    std::string GetSendPanNetObjectName(const sChannelStripKey &source, const sChannelStripKey &destination) const
    {
        return GetSendGainNetObjectName(source, destination);
    }
    std::string GetSendOnNetObjectName(const sChannelStripKey &source, const sChannelStripKey &destination) const;
    std::string GetTalkbackAssignNetObjectName(const sChannelStripKey &key) const;
    std::string GetTalkbackGroupNetObjectName() const;
    std::string GetFXUnitNetObjectName(UBYTE unit) const;
    std::string GetZerodBNetObjectName() const;

    bool IsSendGainConfigurationValid(const sChannelStripKey &source, const sChannelStripKey &destination) const;
    bool IsSendAssignConfigurationValid(const sChannelStripKey &source, const sChannelStripKey &destination) const;

    UWORD GetMuteParameter(const sChannelStripKey &key) const;
    UWORD GetGainParameter(const sChannelStripKey &key) const;
    UWORD GetPanParameter(const sChannelStripKey &key) const;
    UWORD GetPAFLParameter(const sChannelStripKey &key, UBYTE paflIndex) const;
    UWORD GetTalkbackAssignParameter(const sChannelStripKey &key) const;
    UWORD GetSendGainParameter(const sChannelStripKey &source, const sChannelStripKey &destination) const;
    UWORD GetSendPanParameter(const sChannelStripKey &source, const sChannelStripKey &destination) const;
    UWORD GetSendOnParameter(const sChannelStripKey &source, const sChannelStripKey &destination) const;

protected:
    bool IsQuiet() const { return mQuiet; }

private:
    void AssignDefaultMixChannel();
    UWORD Mix(const sChannelStripKey &key) const;
    UWORD Bus(const sChannelStripKey &key) const;
    // The main strip whose send the centre takes separately.
    UWORD CentreOffset(const sChannelStripKey &destination) const;
    bool IsStereoInput(UBYTE input) const;
    // Exists once an input's right-hand half is taken as its pair's left.
    bool Reachable(const sChannelStripKey &key) const;

    sChannelStripKey mDefaultMixChannel = UNUSED_CHANNEL_KEY;
    sMixerConfigurationSettings mMixerConfiguration;
    sInputConfigurationSettings mInputConfiguration;
    std::string mPrefix;
    bool mQuiet;
};
