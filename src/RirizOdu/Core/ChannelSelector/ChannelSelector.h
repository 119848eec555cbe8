// One control surface's view of the rack's processing: "Control Surface
// Channel Selector %02d". At construction it links, once, the processing of
// every input, FX return and processed mix to its own per-channel block
// parameters and keeps a mirror of each value; a channel select only changes
// whose mirrors its 219 surface parameters (0x1000-0x10DA) show, so nothing
// is re-linked when the surface selects another channel. Links change only
// on a new mixer or input stereo configuration, a patch change under an
// input or mix, a remote I/O box's status and the surface's PAFL number.
//
// Every link command carries a "not found" call-back that drops it, so a
// processing object this rack does not have never stalls the system
// builder's queue.
//
// Message-dispatch thread only; no locks of its own.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/AudioSource.h"
#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/MixerConfigurationSettings.h"

#include <functional>
#include <string>
#include <vector>

namespace ChannelSelectorMap
{
struct sBlockParameter;
}

class cChannelMapperBase;
class cPortBPlusManager;

// What a selector reads of its rack. Every member may be empty or null: no
// mapper answers every source as muted, no port manager every card id as 0,
// and an empty configuration source keeps the selector's own copy.
struct sChannelSelectorRack
{
    cChannelMapperBase *mMapper = nullptr;
    cPortBPlusManager *mPorts = nullptr;
    std::function<sMixerConfigurationSettings()> mMixerConfiguration;
    std::function<sInputConfigurationSettings()> mInputConfiguration;
};

class cChannelSelector : public cNetObject
{
public:
    // Channel types of a selection (0 input, 1 FX return, 2 mix, 4 none).
    enum eSelectedType : UBYTE
    {
        SELECTED_INPUT = 0,
        SELECTED_FX_RETURN = 1,
        SELECTED_MIX = 2,
        SELECTED_NONE = 4
    };

    cChannelSelector(const char *name, const char *prefix, const sChannelSelectorRack &rack);
    ~cChannelSelector() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Forwarded by the manager; `remove` non-zero takes links away.
    void NewMixerConfigurationPart1();
    void NewMixerConfigurationPart2();
    void NewInputStereoConfiguration();
    void LinkInputMicPre(UBYTE input, UBYTE remove);
    void LinkExternalInput(UBYTE mix, UBYTE remove);
    void StrondDeviceStatusChanging(int location);
    void StrondDeviceStatusChanged(int location);
    void SetPortBPlusManager(cPortBPlusManager *ports) { mRack.mPorts = ports; }

    UBYTE GetSelectedChannel() const { return mSelectedChannel; }
    eSelectedType GetSelectedType() const { return mSelectedType; }
    bool IsSelectedStereo() const { return mSelectedStereo; }
    UBYTE GetPAFLNumber() const { return mPAFLNumber; }
    // The mirror of a block parameter in its stored form; 0 outside.
    ULONG GetMirror(UWORD blockParameter) const;

private:
    // --- Links (ChannelSelectorLinks.cpp) --------------------------------
    void QueueLink(const std::string &source, UWORD sourceParameter, const std::string &destination,
                   UWORD destinationParameter, UBYTE sync, bool bidirectional, UBYTE remove);
    // A link from a rack object to the block of `surface` for (type, channel).
    void LinkToBlock(const std::string &object, UWORD rackParameter, UWORD surface, UBYTE type, UBYTE channel,
                     bool oneWay, UBYTE sync = 255);
    void CreateStageBoxAssignments();
    void CreateInputAssignments(UBYTE remove);
    void CreateFXReturnAssignments();
    void CreateMixAssignments();
    void CreateAssignmentsForMixType(UBYTE mix);
    void CreateMixPreAmpAssignments(const sMixerConfigurationSettings &configuration, UBYTE remove);
    void CreateStageBoxPreAmpAssignments(UBYTE type, UBYTE channel, bool stereo, bool right, UBYTE remove);
    void LinkAnalogueMicPre(UBYTE remove, const std::string &name, bool stereo, bool right, UWORD gain,
                            UWORD phantom, UWORD pad);
    void LinkDigitalAttenuator(UBYTE remove, const std::string &preamp, UBYTE type, UBYTE channel);
    void LinkDigitalInput(UBYTE remove, const std::string &name, UWORD destination, UWORD source);
    void LinkIOPortDigitalInput(UBYTE slot, UBYTE preamp, UBYTE remove, UWORD base, UBYTE channel);
    void CreateStageBoxDAttenAssignments(UBYTE channel, UBYTE type, UBYTE remove);
    void CreateInputProcessingAssignments(UBYTE input, bool stereo);
    void CreateStageBoxParametricEQAssignments(UBYTE channel, UBYTE type);
    void CreateStageBoxCompressorAssignments(UBYTE channel, UBYTE type);
    void CreateStageBoxGEQAssigments(UBYTE mix);
    void CreateStageBoxMixInsertAssignments(UBYTE mix);
    void CreateDCALevelsAndMutesAssignments(UBYTE remove);
    void CreateStrondAssignments(int location, UBYTE remove);
    std::string Named(const char *format, int number) const;
    // This unit's prefix, then the name of `format` (no prefix of its own).
    std::string Prefixed(const char *format, int number) const;
    sAudioSource ChannelSource(UBYTE type, UBYTE channel) const;
    UBYTE CardId(UBYTE slot) const;
    bool IsInputStereo(UBYTE input) const { return mInputStereo.mStereo[(input / 2) % 64] != 0; }

    // --- Surface side (ChannelSelectorSurface.cpp) -----------------------
    void SurfaceMessage(cJTNetMessage &message);
    void RackMessage(cJTNetMessage &message, UWORD blockParameter, const ChannelSelectorMap::sBlockParameter &block);
    void KX6200ChannelSelectSwitchPressed(cJTNetMessage &message);
    void KX6200PreampGroup(cJTNetMessage &message);
    void PAFLNumberChanged(const cJTNetMessage &message);
    void SurfacePAFLClear(const cJTNetMessage &message);
    void UpdateKX6200ControlSurfaceControls(UBYTE channel, UBYTE type);
    void InformKX6200ControlSurfacePreAmpControls(UBYTE channel, UBYTE type);
    void InformSurfaceParameter(UWORD surface, UBYTE type, UBYTE channel);
    // Writes one graph band of a mix (band, five SLONGs) into mMessage.
    void WriteGraphBand(UBYTE mix, UBYTE band);
    // Writes the stored value of a block parameter into mMessage in the
    // kind's wire form and returns its length.
    UWORD WriteValue(UWORD blockParameter, int kind);
    ULONG ReadValue(const cJTNetMessage &message, int kind) const;
    // Tells the listeners of `parameter` the first `length` bytes of mMessage.
    void SendOwn(UWORD parameter, UWORD length);
    void StoreForSharedSource(UWORD surface, ULONG value, const sAudioSource &source);

    char mPrefix[17] = {};
    sMixerConfigurationSettings mMixerConfiguration;
    sIPStereoConfigurationData mInputStereo;
    sChannelSelectorRack mRack;
    const ChannelSelectorMap::sBlockParameter *mBlockTable; // not owned; the map's
    UBYTE mChannelSelectPayload[3] = {};
    UBYTE mSelectedChannel = 0;
    eSelectedType mSelectedType = SELECTED_NONE;
    bool mSelectedStereo = false;
    std::vector<ULONG> mMirrors;
    std::vector<SLONG> mGraph; // mix x band x five coefficients
    bool mPreampRefresh = false;
    UBYTE mPAFLNumber = 0;
};
