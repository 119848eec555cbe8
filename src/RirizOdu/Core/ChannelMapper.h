// The rack's patch bay, "Channel Mapper": the battery-backed patch tables
// (which source feeds every patchable destination), the router image the
// FPGA router executes (sequence RAM, channel map, coefficient table) and
// the translation of every source into router entries. Patch messages
// change the tables and re-translate the destinations they touch; the
// router driver (cChannelMapperUSBDriver, which owns the mapper) takes the
// entries marked changed.
//
// Threads: messages, ticks and every configure operation run on the
// dispatch thread. The driver's set-up pass and the preamp drivers' trim
// setters may run elsewhere; the channel map and the coefficient table each
// have a recursive mutex, taken one at a time and never together.
#pragma once

#include "QVTCommon/ChannelMapperBase.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/RouterImage.h"
#include "QVTCommon/StrondTrimReset.h"
#include "RirizOdu/Core/AudioChannelType.h"

#include <memory>

class cAudioCoreDM;
class cChannelMapperInsertTargets;
class cChannelMapperOptionCards;
class cChannelMapperPreampLinks;
class cNonVolatileStorageManager;
class cStageBoxSceneSafesOrRecallFilter;
class cStrondStatusManager;

// The patch bay's recall filter as it keeps it: the 17 flags of its
// scene-safe record (same order) and one source-selection flag per input.
struct sChannelMapperRecallFilter
{
    static constexpr int NUMBER_OF_FLAGS = 17;
    static constexpr int INPUT_BAY_FLAG = 0;
    static constexpr int INSERT_FLAG = 1; // also keeps input insert returns out
    static constexpr int OUTPUT_BAY_FLAG = 2;
    static constexpr int VIRTUAL_SOUND_CHECK_FLAG = 3;
    static constexpr int FIRST_TALKBACK_GROUP_FLAG = 4;
    static constexpr int TALKBACK_CURRENT_GROUPS_FLAG = 16;

    void Reset()
    {
        for (UBYTE &flag : mFlags)
            flag = 0;
        for (UBYTE &flag : mInputs)
            flag = 0;
    }
    bool AreAllFiltersSet() const
    {
        for (UBYTE flag : mFlags)
            if (!flag)
                return false;
        return true;
    }

    UBYTE mFlags[NUMBER_OF_FLAGS] = {};
    UBYTE mInputs[cChannelMapperBase::NUMBER_OF_INPUT_CHANNELS] = {};
};

class cChannelMapper : public cChannelMapperBase
{
public:
    enum eChannelMapperPorts : UBYTE
    {
        PORT_MIXER = 0,
        PORT_INPUT_PROCESSOR = 1,
        PORT_MIX_PROCESSOR = 2,
        PORT_DELAY_UNIT = 3,
        PORT_SERIAL_IO = 4,
        PORT_STAGEBOX = 5,
        PORT_IO_MODULE_1 = 6,
        PORT_IO_MODULE_2 = 7,
        PORT_IO_MODULE_3 = 8,
        PORT_ZORVANE = 9,
        PORT_MONITOR_PROCESSOR = 10,
        PORT_UNUSED = 11,
        PORT_DYNAMICS_PROCESSOR = 12,
        PORT_FX = 13,
        PORT_STROND = 14,
        PORT_MONITOR_AUDIO_SOURCES = 15,
        PORT_DEFAULT_SOURCE = 16
    };

    struct sSequenceRAMDefinition
    {
        UWORD mPort;
        UWORD mStartAddress;
        UWORD mCount;
        UBYTE mStep;
    };

    static constexpr int SEQUENCE_RAM_SIZE = 3730;
    static constexpr int NUMBER_OF_SEQUENCE_ROWS = 20;
    static constexpr int FX_INPUT_ROW = 17;
    static constexpr int NUMBER_OF_COEFFICIENTS = 1026;
    static constexpr int ZORVANE_OUTPUTS_USED = 306;
    static constexpr int NUMBER_OF_DIRTY_FLAGS = 3033;
    static constexpr int NUMBER_OF_TALKBACK_GROUPS = ChannelMapperProtocol::NUMBER_OF_TALKBACK_GROUPS;
    static constexpr int NUMBER_OF_FX_UNITS = ChannelMapperProtocol::NUMBER_OF_FX_UNITS;
    static constexpr UWORD SENTINEL_BEGINNING = 0x3261;
    static constexpr UWORD SENTINEL_END = 0x3794;
    static constexpr UBYTE TALKBACK_GROUP_DEFAULT_COLOUR = 2;
    // First coefficient entries of the input trims.
    static constexpr int LOCAL_INPUT_COEFFICIENTS = 2;
    static constexpr int STROND_1_COEFFICIENTS = 130;
    static constexpr int STROND_2_COEFFICIENTS = 194;
    static constexpr int IO_MODULE_COEFFICIENTS = 258; // slot s at 258 + 256 s

    // Source ranges of the router ports.
    static constexpr sChannelMapperPortRange MIXER_OUTPUTS = {PORT_MIXER, 0, 64};
    static constexpr sChannelMapperPortRange INPUT_PROCESSOR_INSERT_SEND1 = {PORT_INPUT_PROCESSOR, 0, 128};
    static constexpr sChannelMapperPortRange INPUT_PROCESSOR_LISTEN_POINTS = {PORT_INPUT_PROCESSOR, 128, 4};
    static constexpr sChannelMapperPortRange INPUT_PROCESSOR_DELAY_SEND = {PORT_INPUT_PROCESSOR, 256, 128};
    static constexpr sChannelMapperPortRange INPUT_PROCESSOR_INSERT_SEND2 = {PORT_INPUT_PROCESSOR, 512, 128};
    static constexpr sChannelMapperPortRange INPUT_PROCESSOR_MIX_SOURCE_POINTS[4] = {
        {PORT_INPUT_PROCESSOR, 768, 128},
        {PORT_INPUT_PROCESSOR, 1024, 128},
        {PORT_INPUT_PROCESSOR, 1280, 128},
        {PORT_INPUT_PROCESSOR, 1536, 128}};
    static constexpr sChannelMapperPortRange INPUT_PROCESSOR_DIRECT_OUTS = {PORT_INPUT_PROCESSOR, 1792, 128};
    static constexpr sChannelMapperPortRange MIX_PROCESSOR_DELAY_SEND = {PORT_MIX_PROCESSOR, 0, 64};
    static constexpr sChannelMapperPortRange MIX_PROCESSOR_LISTEN_POINTS = {PORT_MIX_PROCESSOR, 64, 4};
    static constexpr sChannelMapperPortRange MIX_PROCESSOR_INSERT_SEND = {PORT_MIX_PROCESSOR, 128, 64};
    static constexpr sChannelMapperPortRange MIX_PROCESSOR_MIX_SOURCE_POINTS[4] = {{PORT_MIX_PROCESSOR, 256, 64},
                                                                                     {PORT_MIX_PROCESSOR, 384, 64},
                                                                                     {PORT_MIX_PROCESSOR, 512, 64},
                                                                                     {PORT_MIX_PROCESSOR, 640, 64}};
    static constexpr sChannelMapperPortRange MIX_PROCESSOR_OUTPUTS = {PORT_MIX_PROCESSOR, 768, 64};
    static constexpr sChannelMapperPortRange DELAY_UNIT = {PORT_DELAY_UNIT, 0, 256};
    static constexpr sChannelMapperPortRange SERIAL_IO_OUTPUTS = {PORT_SERIAL_IO, 0, 4};
    static constexpr sChannelMapperPortRange STAGEBOX_INPUTS = {PORT_STAGEBOX, 0, 64};
    static constexpr sChannelMapperPortRange IO_MODULE_1_INPUTS = {PORT_IO_MODULE_1, 0, 128};
    static constexpr sChannelMapperPortRange IO_MODULE_2_INPUTS = {PORT_IO_MODULE_2, 0, 128};
    static constexpr sChannelMapperPortRange IO_MODULE_3_INPUTS = {PORT_IO_MODULE_3, 0, 128};
    static constexpr sChannelMapperPortRange ZORVANE_INPUTS = {PORT_ZORVANE, 0, 512};
    static constexpr sChannelMapperPortRange MONITOR_PROCESSOR_SIG_GEN_OUTPUTS = {PORT_MONITOR_PROCESSOR, 0, 8};
    static constexpr sChannelMapperPortRange MONITOR_PROCESSOR_TALKBACK_OUTPUTS = {PORT_MONITOR_PROCESSOR, 8, 8};
    static constexpr sChannelMapperPortRange MONITOR_PROCESSOR_PAFL_OUTPUTS_L = {PORT_MONITOR_PROCESSOR, 16, 8};
    static constexpr sChannelMapperPortRange MONITOR_PROCESSOR_PAFL_OUTPUTS_R = {PORT_MONITOR_PROCESSOR, 24, 8};
    static constexpr sChannelMapperPortRange MONITOR_PROCESSOR_WEDGE_OUTPUTS = {PORT_MONITOR_PROCESSOR, 32, 8};
    static constexpr sChannelMapperPortRange MONITOR_PROCESSOR_IEM_OUTPUTS = {PORT_MONITOR_PROCESSOR, 40, 8};
    static constexpr sChannelMapperPortRange MONITOR_PROCESSOR_IEM_OUTPUTS_R = {PORT_MONITOR_PROCESSOR, 48, 8};
    static constexpr sChannelMapperPortRange DYNAMICS_PROCESSOR_OUTPUTS = {PORT_DYNAMICS_PROCESSOR, 0, 64};
    static constexpr sChannelMapperPortRange DYNAMICS_PROCESSOR_LISTEN_POINTS = {PORT_DYNAMICS_PROCESSOR, 64, 4};
    static constexpr sChannelMapperPortRange FX_OUTPUTS = {PORT_FX, 0, 132};
    static constexpr sChannelMapperPortRange STROND1_INPUTS = {PORT_STROND, 0, 32};
    static constexpr sChannelMapperPortRange STROND2_INPUTS = {PORT_STROND, 64, 32};
    static constexpr sChannelMapperPortRange MONITOR_AUDIO_SOURCES = {PORT_MONITOR_AUDIO_SOURCES, 0, 16};
    static constexpr sChannelMapperPortRange DEFAULT_SOURCE = {PORT_DEFAULT_SOURCE, 0, 1};

    static const sSequenceRAMDefinition mSequenceRAMDefinition[NUMBER_OF_SEQUENCE_ROWS];

    // Rows of the change-tracking flags, in the order of the status message.
    enum eDirtyRow : UWORD
    {
        DIRTY_ACTIVE_INPUT_SOURCE = 0,
        DIRTY_SOURCE_A = 128,
        DIRTY_SOURCE_B = 256,
        DIRTY_SOURCE_C = 384,
        DIRTY_SOURCE_D = 512,
        DIRTY_VIRTUAL_INPUT_SOURCE = 640,
        DIRTY_VIRTUAL_OUTPUT_SOURCE = 768,
        DIRTY_VIRTUAL_INPUT_ENABLE = 896,
        DIRTY_VIRTUAL_SOUND_CHECK_PORT = 1024,
        DIRTY_VIRTUAL_SOUND_CHECK_RANGE = 1025,
        DIRTY_INPUT_INSERT_RETURN_1 = 1026,
        DIRTY_INPUT_INSERT_RETURN_2 = 1154,
        DIRTY_ZORVANE_OUTPUTS = 1282,
        DIRTY_MONO_GROUP_EXTERNAL_INPUTS = 1794,
        DIRTY_STEREO_GROUP_EXTERNAL_INPUTS = 1858,
        DIRTY_MONO_AUX_EXTERNAL_INPUTS = 1890,
        DIRTY_STEREO_AUX_EXTERNAL_INPUTS = 1954,
        DIRTY_MAIN_EXTERNAL_INPUTS = 1986,
        DIRTY_MONO_MATRIX_EXTERNAL_INPUTS = 1992,
        DIRTY_STEREO_MATRIX_EXTERNAL_INPUTS = 2056,
        DIRTY_MONO_GROUP_INSERT_RETURNS = 2088,
        DIRTY_STEREO_GROUP_INSERT_RETURNS = 2152,
        DIRTY_MONO_AUX_INSERT_RETURNS = 2184,
        DIRTY_STEREO_AUX_INSERT_RETURNS = 2248,
        DIRTY_MAIN_INSERT_RETURNS = 2280,
        DIRTY_MONO_MATRIX_INSERT_RETURNS = 2286,
        DIRTY_STEREO_MATRIX_INSERT_RETURNS = 2350,
        DIRTY_LOCAL_OUTPUTS = 2382,
        DIRTY_TALKBACK_SOURCE = 2414,
        DIRTY_RACK_PATCH = 2415,
        DIRTY_EXTERNAL_TALK_TO_PAFL = 2447,
        DIRTY_IO_MODULE_1_OUTPUTS = 2463, // slot s at + 128 s
        DIRTY_STROND_1_OUTPUTS = 2847,
        DIRTY_STROND_2_OUTPUTS = 2879,
        DIRTY_VJ_OUTPUTS = 2911,
        DIRTY_DYNAMICS_UNIT_PATCH = 2951,
        DIRTY_IMX6_PATCH = 3015,
        DIRTY_TALKBACK_ACTIVE_GROUPS = 3019,
        DIRTY_TALKBACK_ADDITIVE_MODE = 3020,
        DIRTY_TALKBACK_GROUPS = 3021,
        DIRTY_END = 3033
    };
    static_assert(DIRTY_END == NUMBER_OF_DIRTY_FLAGS, "the status message's items");

    // `coreDM` and the status managers may be null. Allocates the patch
    // tables from `storage` (which must outlive the mapper), writes the
    // default patch when their sentinels are wrong and builds the router
    // image. Create under the dispatch lock.
    cChannelMapper(cNonVolatileStorageManager &storage, cAudioCoreDM *coreDM, cStrondStatusManager *strondStatus,
                   cStrondStatusManager **slotStatus, const cStageBoxSceneSafesOrRecallFilter &filter);
    ~cChannelMapper() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // --- Router image -------------------------------------------------
    // First channel-map index of a port's destinations; a port without a
    // row is traced and answers the number of words in use.
    UWORD GetChannelMapIndex(eChannelMapperPorts port) const;
    // Stores the entry unless its five routing fields equal the stored ones.
    void SetChannelMap(UWORD index, const RouterStructures::sChannelMap &entry);
    // Copies, taken under the owning mutex.
    RouterStructures::sChannelMap GetChannelMap(UWORD index) const { return mRouter.GetEntry(index); }
    RouterStructures::sCoefficient GetCoefficient(UWORD index) const { return mRouter.GetCoefficient(index); }
    UWORD GetSequenceRAMWord(UWORD index) const { return index < SEQUENCE_RAM_SIZE ? mSequenceRAM[index] : 0; }
    bool IsChannelMapChanged() const { return mRouter.IsChannelMapChanged(); }
    bool AreCoefficientsChanged() const { return mRouter.AreCoefficientsChanged(); }
    // The router image the driver's set-up pass takes the changes from.
    cRouterImage<SEQUENCE_RAM_SIZE, NUMBER_OF_COEFFICIENTS> &GetRouterImage() { return mRouter; }

    // --- Patch-bay configuration --------------------------------------
    // Translates one source into channel-map entry `index`; `offset` is
    // added to its number (1 for the right half of a stereo destination).
    // False when nothing was written (out of range).
    bool ConfigurePatchBay(const sAudioSource &source, UWORD index, UBYTE offset, bool polarity);
    void ConfigurePatchBay(const sAudioSource *sources, UWORD count, UWORD firstIndex, const bool *polarities);
    sChannelMapperPortRange DetermineInputSourceFromMixAudioSource(sAudioSource &source) const;
    sChannelMapperPortRange DetermineInputSourceFromFXSendSource(sAudioSource &source, int side) const;
    void ConfigureInputPatchBay();
    void ConfigureInputInsertReturn1PatchBay();
    void ConfigureInputInsertReturn2PatchBay();
    void ConfigureStageBoxOutputPatchBay();
    void ConfigureIOModule1OutputPatchBay() { ConfigureIOModuleOutputPatchBay(0); }
    void ConfigureIOModule2OutputPatchBay() { ConfigureIOModuleOutputPatchBay(1); }
    void ConfigureIOModule3OutputPatchBay() { ConfigureIOModuleOutputPatchBay(2); }
    void ConfigureZorvaneOutputPatchBay();
    void ConfigureStrond1OutputPatchBay();
    void ConfigureStrond2OutputPatchBay();
    void ConfigureVJOutputPatchBay();
    void ConfigureMixExternalInputPatchBay();
    void ConfigureMixInsertReturnPatchBay();
    void ConfigureRackInputPatchBay();
    void ConfigureMonitorProcessorInputs();
    void ConfigureExternalTalkToPAFLPatchBay();
    void ConfigureRTAInputs(UBYTE first, const sAudioSource &left, const sAudioSource &right);
    void ConfigureStageBoxHeadphoneOutput();
    void ConfigureDynamicsInputs();
    void ConfigureiMX6PatchBay();
    void ConfigureMixerInputs();
    void ConfigureMixChannelInputs();
    void ConfigureDelays();
    void ConfigureFixedRouting();
    // Side-chain sources by audio channel type: input channels or mixes.
    static constexpr int SIDE_CHAIN_INPUT_CHANNEL = 0;
    static constexpr int SIDE_CHAIN_MIX = 2;
    void SetDynamicsSideChainSelect(UBYTE unit, bool stereo, int channelType, UBYTE channel);
    // Patches the key input of a channel's gate (compressor false) or
    // compressor to another channel: source type input (0) or mix (2), the
    // left source of a stereo one. Refusals are traced.
    void SetSideChainSelect(bool compressor, eAudioChannelType channelType, UBYTE channel, bool stereo,
                            eAudioChannelType sourceType, UBYTE source);
    void CheckForLongReturnsSendsAndInsertedFX();
    void SetInsertAssignments();
    void DoGainSharingLinking(UBYTE slot, UBYTE output, const sAudioSource &source, bool remove);
    void StrondDeviceStatusChanged(const sStrondTrimReset &status);

    // --- Patch decoders -------------------------------------------------
    bool CanUpdateEvenIfInsertSend(const sAudioSource &oldSource, const sAudioSource &newSource) const;
    bool RouterOutputPatch(const cJTNetMessage &message, int &pos, sAudioSource *table, UBYTE *changed, UWORD count,
                           UWORD firstIndex, const bool *polarities);
    bool IOPortOutputPatch(const cJTNetMessage &message, int &pos, sAudioSource *table, UBYTE *changed,
                           UWORD firstIndex, UBYTE slot);
    void FullInputChannelPatch(const cJTNetMessage &message, int &pos, UBYTE version, const bool *recallActive,
                               bool recallSources, bool &activeChanged, bool &aChanged, bool &bChanged, bool &cChanged,
                               bool &dChanged);

    // The status handling's recall state, read by the recall guard: a status
    // is being applied, and whether it overrides the recall filters.
    void SetRecallState(bool statusReceived, bool overridesFilters)
    {
        mStatusReceived = statusReceived;
        mStatusOverridesFilters = overridesFilters;
    }
    sChannelMapperRecallFilter &GetRecallFilter() { return mRecallFilters[0]; }

    // --- Output, insert-return, external-input and rack patching ----------
    // Each reads its records from `pos` on and answers whether any changed.
    bool LocalOutputPatch(const cJTNetMessage &message, int &pos);
    bool IPChannelInsertReturnPatch(const cJTNetMessage &message, int &pos, int which);
    bool IOModuleOutputPatch(const cJTNetMessage &message, int &pos, UBYTE slot);
    bool ZorvaneOutputPatch(const cJTNetMessage &message, int &pos);
    bool StrondOutputPatch(const cJTNetMessage &message, int &pos, int link);
    bool VJOutputPatch(const cJTNetMessage &message, int &pos);
    // `kind` 0..6: mono groups, stereo groups, mono auxes, stereo auxes,
    // mains, mono matrices, stereo matrices.
    bool MixExternalInputPatch(const cJTNetMessage &message, int &pos, int kind);
    bool MixInsertReturnPatch(const cJTNetMessage &message, int &pos, int kind);
    bool RackPatch(const cJTNetMessage &message, int &pos);
    bool TalkbackPatch(const cJTNetMessage &message, int &pos);
    bool ExternalTalkToPAFLPatch(const cJTNetMessage &message, int &pos, UBYTE version);
    bool DynamicsUnitPatch(const cJTNetMessage &message, int &pos);
    bool iMX6Patch(const cJTNetMessage &message, int &pos);
    static sAudioSource LegacyExternalTalkToPAFLValidationLHS(const sAudioSource &source);
    static sAudioSource LegacyExternalTalkToPAFLValidationRHS(const sAudioSource &left);
    // Informs `parameter` with `count` records.
    void InformObjectsOfChannelPatch(UWORD parameter, int count, const sAudioSource *records);
    // Writes `count` records into the outgoing message from `pos` on.
    void FillInMessageData(const sAudioSource *records, int count, int &pos);
    // Payload length of an output-patch parameter; 0 for other parameters.
    static int OutputPatchLength(UWORD parameter);

    // --- Status ----------------------------------------------------------
    // The whole patch bay as one message: written as version 5, read back
    // as versions 1 to 5 under the recall filters.
    static constexpr UBYTE STATUS_VERSION = 5;
    static constexpr int STATUS_LENGTH = 10332;
    static constexpr int TALKBACK_BLOCK_LENGTH = 148;
    // Bytes of a status of `version` (0 for a version never written).
    static int StatusLength(UBYTE version);
    // Writes the current status into the outgoing message record.
    void PackageStatus();
    // A copy of the current status.
    cJTNetMessage MakeStatus();
    // Applies the status at `start`; `fullRecall` ignores every filter. A
    // status shorter than its version's length is dropped with a trace.
    void SetStatus(const cJTNetMessage &message, bool fullRecall, int start);
    // Three leading bay flags (input, insert, output) then a status.
    void SetStatusExtractFilters(const cJTNetMessage &message);
    void SetRecallFilter(const sChannelMapperRecallFilter &filter);
    void SetInputRecallFilter(UBYTE channel, bool keep);
    // Slot m of group g: the strip key of mix m when the group holds it.
    void ConvertTalkbackAssignsToStripKeys(sChannelStripKey keys[][NUMBER_OF_MONO_MIXES]) const;
    bool IsTalkbackGroupActive(int group) const
    {
        return group >= 0 && group < NUMBER_OF_TALKBACK_GROUPS && mTalkbackGroupActive[group] != 0;
    }
    bool IsTalkbackAdditive() const { return *mTalkbackAdditiveGroupMode != 0; }
    bool IsTalkbackMixAssigned(int group, int mix) const
    {
        return group >= 0 && group < NUMBER_OF_TALKBACK_GROUPS && mix >= 0 && mix < NUMBER_OF_MONO_MIXES &&
               mTalkbackGroupMixAssigns[group * NUMBER_OF_MONO_MIXES + mix] != 0;
    }

    // --- Output polarity and the surface's headphone PAFL ----------------------
    // Re-patch one output with its new polarity flag.
    void NewLocalOutputPolarity(int output);
    void NewStrond1Polarity(int output);
    void NewStrond2Polarity(int output);
    void NewStrondPortBPolarity(int slot, int output);
    // Parameter 0x1157: where the surface is connected (0 nowhere, 1 the
    // Zorvane port, 2..4 an I/O-module slot) and the PAFL bus its
    // headphones hear on that connection's outputs 14 and 15.
    void SetSurfaceHeadphonePAFLNumber(UBYTE connection, UBYTE pafl);

    // --- Scene update ----------------------------------------------------
    // Method 15: answers the payload status merged with the current state
    // (changed items with tracking on, the update filter's parts with it
    // off) as a version-5 status; the object itself is not changed.
    void UpdateCurrentStore(const cJTNetMessage &message);
    bool GetDirty() const { return CountDirty() != 0; }
    // Parameter 0x1181: 64 bytes, one per mix, become talkback group 1's
    // assignments; group 1 is renamed, recoloured and made the only one.
    void TalkbackResetGroup1FromMessage(const cJTNetMessage &message);

    // --- Talkback groups and the signal generator ------------------------
    // A stereo mix is addressed by its left bus; true when anything changed.
    bool SetTalkbackAssignState(int group, UBYTE bus, bool state, bool informBus);
    bool TalkbackUpdateActiveGroup(int group, bool active);
    // After the talk flag changed: every held bus switches its external input.
    void TalkbackTalkChanged();
    void TalkbackAssignResetMessage();
    void SetSignalGeneratorAssignState(UBYTE bus, bool state);
    void NotifyOthersOfTalkbackActivation(bool flag);
    // Talk on and some bus assigned in an active group.
    bool GetTalkbackActive() const;
    bool IsTalkOn() const { return mTalk; }
    bool IsSignalGeneratorAssigned(UBYTE bus) const
    {
        return bus < NUMBER_OF_MONO_MIXES && mSignalGeneratorMixAssigns[bus] != 0;
    }

    // --- External-input change sequence ---------------------------------
    // Mutes the bus's external input on the next tick, switches it to
    // talkback, the signal generator or its own source on the fourth and
    // unmutes it on the fifth; starting it again restarts the count.
    void StartExternalInputChange(UBYTE bus);
    // A mono mix feeds both buses of a stereo external input unshifted.
    static bool IsMonoMixSource(const sAudioSource &source)
    {
        return source.mSourceType == SOURCE_MONO_GROUP || source.mSourceType == SOURCE_MONO_AUX ||
               source.mSourceType == SOURCE_MONO_MATRIX;
    }
    void ChangeExternalInputSource(UBYTE bus);
    void ActionTick() override;
    bool IsExternalInputChangeRunning(UBYTE bus) const
    {
        return bus < NUMBER_OF_MONO_MIXES && mTalkbackMixState[bus] != 0;
    }

    // --- Stereo rules and reconfiguration ----------------------------------
    // What a stereo repair broke, gathered over all the pairs it checked.
    struct sStereoRepair
    {
        bool mActiveDiffer = false;
        bool mSourceBroken[4] = {};
        bool mVirtualBroken = false;
        bool mInsertBroken[2] = {};
        bool mDualFXRemoved = false;
        bool mDynamicsRemoved = false;
        bool mExternalBroken = false;
        bool mMainInsertBroken = false;
    };
    // Whether records left and left + 1 of a table fail to make one stereo
    // source (the right half must follow the left).
    static bool AreStereoAlignmentRulesBroken(const sAudioSource *table, int left);
    void ValidateInputsForStereoRules(int left, sStereoRepair &repair);
    void TakeActionAfterInputStereoValidation(const sStereoRepair &repair);
    // `records` is the size of `table`: a shared unit goes only to another
    // record of the same table.
    bool RemoveInsertAndRevertToNonDualFX(sAudioSource *table, int records, eAudioSourceType sendType, int left);
    bool RemoveInsertAndRevertToNonDynamics(sAudioSource *table, eAudioSourceType sendType, int index);
    void ValidateMainsForStereoRules(int left, UBYTE bus, sStereoRepair &repair);
    // Both main pairs (from main mixes 0 and 4) that `configuration` has.
    void ValidateStereoMains(const sMixerConfigurationSettings &configuration, sStereoRepair &repair);
    void TakeActionAfterMainsStereoValidation(const sStereoRepair &repair);
    // The identification's configurations are already the new ones; the
    // mapper's own copies are replaced once the repair has compared them.
    void NewInputStereoConfiguration();
    void NewMixerConfiguration();
    void TalkbackAssignRemap(const sMixerConfigurationSettings &now);

    // --- Virtual sound check ----------------------------------------------
    static constexpr UBYTE NUMBER_OF_VIRTUAL_SOUND_CHECK_PORTS = 5;
    bool VirtualSoundCheckPatch(const cJTNetMessage &message, int &pos);
    bool VirtualInputChannelPatch(const cJTNetMessage &message, int &pos);
    bool VirtualSoundCheckOutputPatch(const cJTNetMessage &message, int &pos);
    bool SetVirtualInputActiveState(UBYTE channel, bool enable);
    bool SetVirtualSoundCheckMode(SLONG mode);
    void SetVirtualSoundCheckRangeStart(UWORD oneBasedStart);
    void SetVirtualSoundCheckRangeEnd(UWORD oneBasedEnd);
    // False (traced) for a port the recording model does not have.
    bool SetVirtualSoundCheckPort(UBYTE port);
    void InformObjectsOfVirtualSoundCheckPatch();
    UBYTE GetVirtualSoundCheckPort() const { return *mVirtualSoundCheckPort; }
    UBYTE GetVirtualSoundCheckRangeStart() const { return *mVirtualSoundCheckRangeStart; }
    UBYTE GetVirtualSoundCheckRangeEnd() const { return *mVirtualSoundCheckRangeEnd; }
    bool IsVirtualInputEnabled(UBYTE channel) const
    {
        return channel < NUMBER_OF_INPUT_CHANNELS && mVirtualInputEnabled[channel] != 0;
    }

    // --- Input patching ------------------------------------------------
    // True when the channel's patch point was re-configured.
    bool SetChannelActiveInputSource(UBYTE channel, SLONG source);
    // Digital trims, from the preamp drivers; any thread.
    void SetStageBoxInputGain(UBYTE input, GAIN gain);
    void SetStrondInputGain(UWORD input, GAIN gain, bool ioPort);
    void LinkMicPreToZerodB(const sAudioSource &source, bool remove);

    // --- Default patch and change tracking --------------------------------
    void ConfigureDefaultMap();
    void ResetSceneUpdateDirty();
    bool IsTrackingChanges() const { return mTrackingChanges; }
    bool IsDirty(int flag) const { return flag >= 0 && flag < NUMBER_OF_DIRTY_FLAGS && mDirty[flag] != 0; }
    int CountDirty() const;

    // --- Seams and state for the rest of the rack --------------------------
    void SetChannelSelectorManager(cChannelMapperPreampLinks *links) { mChannelSelectorManager = links; }
    void SetInsertTargets(cChannelMapperInsertTargets *targets) { mInsertTargets = targets; }
    // The cards arrive once every channel exists, after the stored patches
    // were configured: those patched to a Zorvane card's outputs get their
    // gain-sharing links now.
    void SetOptionCards(cChannelMapperOptionCards *cards);
    bool IsFXShortReturn(int unit) const { return unit >= 0 && unit < NUMBER_OF_FX_UNITS && mFXShortReturn[unit]; }
    bool IsFXShortSend(int unit) const { return unit >= 0 && unit < NUMBER_OF_FX_UNITS && mFXShortSend[unit]; }
    bool IsFXInserted(int unit) const { return unit >= 0 && unit < NUMBER_OF_FX_UNITS && mFXInserted[unit]; }
    bool GetTalkbackAssignedAnyActiveGroup(UBYTE mix) const;
    const char *GetTalkbackGroupName(int group) const;
    UBYTE GetTalkbackGroupColour(int group) const;
    SLONG GetActiveInputSourceValue(UBYTE channel) const
    {
        return channel < NUMBER_OF_INPUT_CHANNELS ? mActiveInputChannelSources[channel] : 0;
    }
    const sAudioSource &GetInputChannelSource(int table, UBYTE channel) const;
    const sAudioSource &GetStageBoxOutputSource(int output) const;
    // The sources of the 40 personal-mixer channels.
    const sAudioSource &GetVJOutputSource(int output) const;
    const sAudioSource &GetFXRackInputSource(int input) const;
    const sAudioSource &GetZorvaneOutputSource(int output) const;
    const sAudioSource &GetiMX6InputSource(int input) const;
    const sAudioSource &GetDynamicsInputSource(int unit) const;
    // The polarity flags the output-polarity object keeps beside the patch
    // tables: local outputs, remote I/O links 1 and 2, I/O-module slots.
    const UBYTE *GetLocalOutputPolarities() const { return mOutputPolarity[0]; }
    // The output-polarity object's whole store region: its two sentinels and
    // the six flag tables, in stored order.
    UWORD *GetOutputPolaritySentinel(bool end) const { return end ? mOutputPolarityEnd : mOutputPolarityBeginning; }
    UBYTE *GetOutputPolarityTable(int table) const { return mOutputPolarity[table]; }

private:
    // Destination bases of the configure operations.
    UWORD InputProcessorIndex(UWORD offset) const { return UWORD(mPortIndex[PORT_INPUT_PROCESSOR] + offset); }
    UWORD PortIndex(eChannelMapperPorts port, UWORD offset) const { return UWORD(mPortIndex[port] + offset); }
    void BuildSequenceRAM();
    void AllocateStorage(cNonVolatileStorageManager &storage);
    void AllocateOutputPolarityRegions(cNonVolatileStorageManager &storage);
    void ResetTalkbackGroups();
    void BuildRouterImage();
    bool WriteChannelMapEntry(UWORD index, UWORD coefficient, UBYTE mute, UBYTE polarity, UBYTE port,
                              UWORD address)
    {
        return mRouter.WriteEntry(index, coefficient, mute, polarity, port, address);
    }
    void WriteFixedRoute(UWORD index, UBYTE port, UWORD address);
    void ConfigureIOModuleOutputPatchBay(UBYTE slot);
    void ConfigureMixBlock(const sAudioSource *table, eChannelStripType type, UBYTE count, UWORD destinationBase);
    void ReconfigureVirtualOutputs();
    void CheckForLongReturnsAndOutputsSourcedFromFX(bool shortReturn[]);
    bool PolarityOf(const UBYTE *polarities, int output) const { return polarities && polarities[output] != 0; }
    // Stores a trim and its negation; unless `force`, only when it differs.
    void SetTrim(int entry, SLONG coefficient, bool force = false) { mRouter.WriteTrim(entry, coefficient, force); }
    void SetDirty(int flag)
    {
        if (flag >= 0 && flag < NUMBER_OF_DIRTY_FLAGS)
            mDirty[flag] = 1;
    }
    void InformActiveInputSources();
    void InformByte(UWORD parameter, UBYTE value);

    // Message handlers.
    void InputChannelSourcePatch(const cJTNetMessage &message, int table);
    // Source records that name a send point the screens offer. Any other
    // names no source, and every reader of the table would trace it at
    // every boot.
    static bool IsLegalSource(const sAudioSource &source);
    // A received record: muted with any number and not implemented are
    // taken as muted number 0 (traced once a message for each); one that
    // names no source leaves `kept` where it would have gone, counted for the
    // message's one trace.
    sAudioSource ReadCheckedSource(const cJTNetMessage &message, int pos, const sAudioSource &kept);
    void TraceRefusedSources();
    // Passes a source parameter on, or, when records were refused or taken
    // as muted, tells every listener the table as kept.
    void InformSourceParameter(const cJTNetMessage &message);
    // The parameter's stored value in mMessage, as a new listener gets it;
    // false for one the mapper does not answer.
    bool PackParameter(UWORD parameter);
    // At boot: stored records that name no source become muted.
    void RepairSourceTables();
    void Dispatch(cJTNetMessage &message);
    bool ActiveInputChannelSources(const cJTNetMessage &message);
    bool ActiveInputChannelSources(const UBYTE *requested);
    void SetAllActiveInputSource(UBYTE source);
    void SetChannelActiveInputSourceMessage(const cJTNetMessage &message);
    void SetChannelRangeActiveInputSource(const cJTNetMessage &message);
    void SetChannelArrayActiveInputSource(const cJTNetMessage &message);
    // One addressed channel of the three requests above.
    void RequestActiveInputSource(UBYTE channel, SLONG value, bool &valueChanged, bool &patchChanged);
    void FinishActiveInputSourceRequest(bool valueChanged, bool patchChanged);
    void SetTrackingChanges(bool on);
    bool HandleOwnParameter(cJTNetMessage &message);
    void PackSourceTable(const sAudioSource *table, int count, int offset);

    sAudioSource *InputTable(int table) const;
    // One mix kind's patch tables, strip type, configured count and layout.
    struct sMixKind
    {
        eChannelStripType mType;
        sAudioSource *mExternalInputs;
        sAudioSource *mInsertReturns;
        int mExternalInputFlags;
        int mInsertReturnFlags;
        int mTableSize;
        int mConfigured;
        bool mStereo;
    };
    sMixKind MixKind(int kind) const;
    bool HandleOutputPatch(cJTNetMessage &message);
    // True (traced) when a parameter's payload is shorter than `needed`.
    bool IsShortParameter(const cJTNetMessage &message, int needed) const;
    bool HandleSoundCheckParameter(cJTNetMessage &message);
    void InformWord(UWORD parameter, UWORD value);
    void FillInTalkbackMessageData(int &pos);
    // Reads the talkback part of a status of `version`; `allowed(flag)`
    // answers whether a recall filter flag lets its part through.
    template <typename tAllowed> void SetTalkbackStatus(const cJTNetMessage &message, int &pos, UBYTE version,
                                                        const tAllowed &allowed);
    void InformTalkbackNumberOfGroupsActive();
    void InformTalkbackGroupName(int group);
    // Group `group`'s name from a message: its text up to the NUL, cut to
    // the name length. A text without its NUL is traced, and the listeners
    // are told the name as kept in place of the bytes as they came.
    void SetTalkbackGroupName(const cJTNetMessage &message, int group);
    void InformTalkbackGroupAssigns();
    void InformTalkbackMixAssignsByGroup(int group);
    void SendTalkbackActive();
    // Whether an active group would assign the bus with `group` set to `active`.
    bool IsTalkbackHeldWith(UBYTE bus, int group, bool active) const;
    // The talkback and signal-generator parameters; false for any other.
    bool HandleTalkbackParameter(cJTNetMessage &message);
    void TalkbackNormalizeSelectedGroupsForNonAdditive();
    void InformLimits(UWORD parameter, UWORD lower, UWORD upper);
    void InformRackAndDynamicsRepairs(const sStereoRepair &repair);

    // Battery-backed regions, in their stored order.
    UWORD *mBeginningSentinel = nullptr;
    UBYTE *mTalkbackGroupMixAssigns = nullptr; // 12 x 64
    UBYTE *mTalkbackGroupActive = nullptr;     // 12
    UBYTE *mSignalGeneratorMixAssigns = nullptr;
    UBYTE *mTalkbackAdditiveGroupMode = nullptr;
    UWORD *mEndSentinel = nullptr;
    UBYTE *mOutputPolarity[2 + 1 + NUMBER_OF_IO_MODULES] = {};
    UWORD *mOutputPolarityBeginning = nullptr;
    UWORD *mOutputPolarityEnd = nullptr;
    char *mTalkbackGroupNames = nullptr; // 12 x 19
    UBYTE *mTalkbackGroupColours = nullptr;

    UWORD mSequenceRAMDefinitionCount = NUMBER_OF_SEQUENCE_ROWS;
    UWORD mSequenceRAM[SEQUENCE_RAM_SIZE] = {};
    UWORD mPortIndex[PORT_DEFAULT_SOURCE + 1] = {};
    cRouterImage<SEQUENCE_RAM_SIZE, NUMBER_OF_COEFFICIENTS> mRouter;

    sAudioSource mRTASourceLeft = NO_AUDIO_SOURCE;
    sAudioSource mRTASourceRight = NO_AUDIO_SOURCE;
    sChannelMapperRecallFilter mRecallFilters[2];
    const cStageBoxSceneSafesOrRecallFilter &mSceneFilter;
    cAudioCoreDM *mAudioCoreDM;
    cStrondStatusManager *mStrondStatusManager;
    cStrondStatusManager **mSlotStatusManagers;
    cChannelMapperPreampLinks *mChannelSelectorManager = nullptr;
    cChannelMapperInsertTargets *mInsertTargets = nullptr;
    cChannelMapperOptionCards *mOptionCards = nullptr;

    bool mFXShortReturn[NUMBER_OF_FX_UNITS] = {};
    bool mFXShortSend[NUMBER_OF_FX_UNITS] = {};
    bool mFXInserted[NUMBER_OF_FX_UNITS] = {};
    bool mTalk = false;
    bool mTalkbackChanged = true;
    ULONG mTalkbackMixState[NUMBER_OF_MONO_MIXES] = {};
    UBYTE mTalkbackMixCount[NUMBER_OF_MONO_MIXES] = {};
    bool mStatusReceived = false;
    bool mStatusOverridesFilters = false;
    bool mTrackingChanges = false;
    // Status records refused in the message being handled.
    int mRefusedSources = 0;
    sAudioSource mFirstRefusedSource = NO_AUDIO_SOURCE;
    // Records of the message being handled taken as muted number 0: muted
    // with another number, and not implemented.
    int mForcedMutedSources = 0;
    int mNotImplementedSources = 0;
    UBYTE mDirty[NUMBER_OF_DIRTY_FLAGS] = {};
};
