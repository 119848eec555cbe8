// The name and channel lookups of the surface's copy, paste and reset: which
// net object holds each kind of channel data (the data types), and what a
// channel is (does it exist, is it stereo, has it a preamp and which). It
// keeps no state of its own beyond the sources SetHelpers hands it; every
// answer is computed from the rack's current mixer and input configuration,
// the patching and the remote-I/O and option-card status.
//
// Names of the rack's objects begin with the rack's object-name prefix
// (empty for the rack in this process); names of surface objects have none.
// Every name is bounded by the object path size: a name that would not fit
// is refused, never cut.
//
// Instance() and DeleteInstance() take one mutex; the lookups run on the
// message-dispatch thread.
#pragma once

#include "Common/Misc/LockedSingleton.h"
#include "QVTCommon/AudioSource.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <array>
#include <functional>
#include <string>

// The kinds of data that copy, paste and reset move, one net object each.
enum eCopyPasteResetDataType : SLONG
{
    CPR_DATA_NONE = 0,
    CPR_DATA_PREAMP = 1,
    CPR_DATA_TRIM = 2,
    CPR_DATA_STEREO_IMAGE = 3,
    CPR_DATA_PREAMP_MODEL = 4,
    CPR_DATA_HPF = 5,
    CPR_DATA_LPF = 6,
    CPR_DATA_GATE = 7,
    CPR_DATA_GATE_SCF = 8,
    CPR_DATA_GATE_SC_SOURCE = 9,
    CPR_DATA_PEQ = 10,
    CPR_DATA_PEQ_LF_GAIN = 11,
    CPR_DATA_PEQ_HF_GAIN = 14,
    CPR_DATA_GEQ = 15,
    CPR_DATA_COMPRESSOR = 16,
    CPR_DATA_COMPRESSOR_SC_SOURCE = 17,
    CPR_DATA_DELAY = 18,
    CPR_DATA_DIRECT_OUT = 19,
    CPR_DATA_MIX_ASSIGNMENTS = 20,
    CPR_DATA_MIDI_STRIP = 21,
    CPR_DATA_FX_RETURN_PEQ = 22,
    CPR_DATA_FX_PEQ_LF_GAIN = 23,
    CPR_DATA_FX_PEQ_HF_GAIN = 26,
    CPR_DATA_METERING_BALLISTICS = 27,
    CPR_DATA_DYNAMICS_INSERT_A = 28,
    CPR_DATA_DYNAMICS_INSERT_B = 29,
    CPR_DATA_AMM = 30,
    CPR_DATA_SCENE_STORE_UNDO = 31,
    CPR_DATA_GEQ_BAND_1_GAIN = 32,
    CPR_DATA_GEQ_BAND_12_GAIN = 43,
    CPR_DATA_TYPE_COUNT = 44
};

// Where the helpers learn about the rack and the surface. Every member may
// be empty: the answer is then that of an empty rack (no configuration
// entries, no source, no preamp).
struct sCopyPasteResetSources
{
    std::string mRackPrefix;
    std::function<sMixerConfigurationSettings()> mMixerConfiguration;
    std::function<std::array<bool, 64>()> mStereoInputPairs; // pair p: inputs 2p, 2p + 1
    // The channel mapper's patching.
    std::function<sAudioSource(UBYTE input)> mActiveInputSource;
    std::function<sAudioSource(UBYTE mix)> mMixExternalSource;
    std::function<sAudioSource(const sChannelStripKey &key, bool insertB)> mInsertSource;
    // The rack's local input sockets and the surface's local analogue inputs.
    std::function<int()> mRackInputSockets;
    std::function<int()> mSurfaceAnalogueInputs;
    // The surface's and the rack's remote-I/O status: an analogue input card.
    std::function<bool(const sAudioSource &)> mSurfaceAnalogueInputCard;
    std::function<bool(const sAudioSource &)> mRackAnalogueInputCard;
    // Whether socket n of option-card slot 1 to 5 is an analogue input
    // with a preamp (its socket type is 2 or 3).
    std::function<bool(int slot, int socket)> mSocketHasPreamp;
};

class cCopyPasteResetHelpers : public cLockedSingleton<cCopyPasteResetHelpers>
{
public:
    void SetHelpers(const sCopyPasteResetSources &sources) { mSources = sources; }
    const sCopyPasteResetSources &GetSources() const { return mSources; }

    // The object of a data type for a channel; false (name empty, traced)
    // when there is none.
    bool GetDataNetObjectName(eCopyPasteResetDataType type, const sChannelStripKey &key, bool rightSide,
                              std::string &name) const;
    bool GetPreampNetObjectName(const sChannelStripKey &key, bool rightSide, std::string &name) const;
    bool GetPreampNetObjectNameFromAudioSource(const sAudioSource &source, std::string &name) const;
    bool GetStageBoxSceneManagerNetObjectName(std::string &name) const;
    bool GetSurfaceSceneManagerNetObjectName(std::string &name) const;

    bool ChannelExists(const sChannelStripKey &key) const;
    bool ChannelIsStereo(const sChannelStripKey &key) const;
    static bool IsMixChannel(const sChannelStripKey &key);
    static bool ChannelCanHaveAudioSource(const sChannelStripKey &key);
    bool ChannelHasPreamp(const sChannelStripKey &key) const;
    sAudioSource GetChannelAudioSource(const sChannelStripKey &key) const;
    bool AudioSourceHasPreamp(const sAudioSource &source) const;
    sAudioSource GetChannelInsertASource(const sChannelStripKey &key) const;
    sAudioSource GetChannelInsertBSource(const sChannelStripKey &key) const;
    bool ChannelHasDynamicsInsertATarget(const sChannelStripKey &key) const;
    bool ChannelHasDynamicsInsertBTarget(const sChannelStripKey &key) const;

    // "Mono Group" ... "Stereo IEM"; empty (traced) for any other type.
    static const char *GetMixTypeName(eChannelStripType type);
    static const char *GetLeftRightString(bool right) { return right ? "Right" : "Left"; }

    sMixerConfigurationSettings GetMixerConfiguration() const;

private:
    friend class cLockedSingleton<cCopyPasteResetHelpers>;
    cCopyPasteResetHelpers() = default;

    // The side text of a mix strip's unit names ("Left", "Right" or empty);
    // false for a non-mix.
    bool MixSideText(const sChannelStripKey &key, bool rightSide, const char *&side) const;
    bool InputOrMixName(const sChannelStripKey &key, bool rightSide, const char *inputFormat,
                        const char *mixFormat, const char *what, std::string &name) const;
    bool IntermediateName(const sChannelStripKey &key, const char *inputFormat, const char *mixFormat,
                          const char *what, std::string &name) const;
    bool DynamicsName(const sChannelStripKey &key, bool insertB, std::string &name) const;

    sCopyPasteResetSources mSources;
};
