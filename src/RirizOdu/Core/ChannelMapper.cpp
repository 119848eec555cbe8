/*
 * Keeps the audio source chosen for each routed input and output in tables that lie in
 * non-volatile memory, and builds the router's image from them. The constructor lays out the
 * sequence words, claims the storage regions, fills in defaults if the sentinels are wrong,
 * repairs the tables and only then builds the image. The table pointers lead straight into the
 * store, so a write to a table is a write to stored data. The getters at the end hand out
 * references into the same tables and answer an index out of range with NO_AUDIO_SOURCE.
 */
#include "RirizOdu/Core/ChannelMapper.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "RirizOdu/Core/ZKIdentification.h"

#include <cstdio>
#include <cstring>

using RouterStructures::sChannelMap;

namespace ChannelMapperDetail
{
// The tables are read as typed records, so every region starts on 8 bytes
// whether or not the store aligns its regions itself; with an aligning store
// the layout is the same.
template <typename T> T *AllocateAlignedRegion(cNonVolatileStorageManager &storage, int count = 1)
{
    // A request for zero bytes is used to learn where the next region would start. If that address
    // ends in 2, for example, 8 - 2 = 6 bytes are claimed as filler and the region starts on the
    // next multiple of 8.
    const quintptr next = quintptr(storage.AllocateBBSRAM(0));
    if (next & 7)
        storage.AllocateBBSRAM(qint64(8 - (next & 7)));
    return static_cast<T *>(storage.AllocateBBSRAM(qint64(sizeof(T)) * count));
}

// Flags per array, in storage order. The talkback group names and colours are allocated after
// these arrays, so a larger size here moves them and their stored contents are no longer found.
constexpr UWORD OUTPUT_POLARITY_SIZES[] = {32, 32, 32, 128, 128, 128};
} // namespace ChannelMapperDetail

// Each row gives a port, a start address, a number of entries and an address step: {PORT_MIXER,
// 512, 4, 4} covers addresses 512, 516, 520 and 524. Row order decides where a port's entries
// begin, so PORT_INPUT_PROCESSOR starts at 34 + 4 = 38 and PORT_MIXER at 38 + 1024 = 1062. Rows of
// one port must stay next to each other, because only the index of its first row is looked up.
// FX_INPUT_ROW picks a row by position and has to follow if rows are inserted before it.
const cChannelMapper::sSequenceRAMDefinition cChannelMapper::mSequenceRAMDefinition[NUMBER_OF_SEQUENCE_ROWS] = {
    {PORT_STAGEBOX, 0, 34, 1},          {PORT_SERIAL_IO, 0, 4, 1},           {PORT_INPUT_PROCESSOR, 0, 1024, 1},
    {PORT_MIXER, 0, 512, 1},            {PORT_MIXER, 512, 4, 4},             {PORT_MIXER, 528, 32, 4},
    {PORT_MIXER, 656, 4, 4},            {PORT_MIXER, 672, 256, 1},           {PORT_MIXER, 928, 4, 4},
    {PORT_MIXER, 944, 4, 4},            {PORT_MIX_PROCESSOR, 0, 384, 1},     {PORT_DELAY_UNIT, 0, 256, 1},
    {PORT_IO_MODULE_1, 0, 128, 1},      {PORT_IO_MODULE_2, 0, 128, 1},       {PORT_IO_MODULE_3, 0, 128, 1},
    {PORT_ZORVANE, 0, 306, 1},          {PORT_DYNAMICS_PROCESSOR, 0, 192, 1}, {PORT_FX, 0, 32, 1},
    {PORT_STROND, 0, 192, 1},           {PORT_MONITOR_PROCESSOR, 0, 64, 1}};

cChannelMapper::cChannelMapper(cNonVolatileStorageManager &storage, cAudioCoreDM *coreDM,
                               cStrondStatusManager *strondStatus, cStrondStatusManager **slotStatus,
                               const cStageBoxSceneSafesOrRecallFilter &filter)
    : cChannelMapperBase(ChannelMapperProtocol::OBJECT_NAME, ChannelMapperProtocol::NUMBER_OF_PARAMETERS, true)
    , mSceneFilter(filter)
    , mAudioCoreDM(coreDM)
    , mStrondStatusManager(strondStatus)
    , mSlotStatusManagers(slotStatus)
{
    for (auto &filterRecord : mRecallFilters)
        filterRecord.Reset();

    // Also sets the row count that GetChannelMapIndex loops over, so it comes before anything that
    // may look up a port.
    BuildSequenceRAM();

    AllocateStorage(storage);
    // These two arrays are not among the stored regions, so they get their starting values at each
    // construction, whatever the sentinels say.
    for (int mix = 0; mix < NUMBER_OF_MONO_MIXES; ++mix)
    {
        mTalkbackMixState[mix] = 1;
        mTalkbackMixCount[mix] = 4;
    }

    if (!storage.AreSentinelsCorrect(mBeginningSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END,
                                     ChannelMapperProtocol::OBJECT_NAME))
    {
        // Needs the mixer configuration that AllocateStorage has just fetched, since the default
        // output patch follows the mixes. The sentinels are set after both default functions, so
        // an interrupted first start does not pass for a complete one.
        ConfigureDefaultMap();
        ResetTalkbackGroups();
        *mBeginningSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
    // Runs for stored and default tables alike, and before the image is built, so that the image
    // does not start from unrepaired entries.
    RepairSourceTables();

    BuildRouterImage();
    // Building the image is not a change to report: tracking is switched off and flags raised so
    // far are dropped, so CountDirty starts from zero.
    mTrackingChanges = false;
    ResetSceneUpdateDirty();
}

// Nothing is freed here, because the tables belong to the store.
cChannelMapper::~cChannelMapper() = default;

// Expands the rows into one word per entry, then notes for each port the index of its first entry.
// Both parts walk the rows in the same order, and this is what makes a port's index match the
// position of its words.
void cChannelMapper::BuildSequenceRAM()
{
    mSequenceRAMDefinitionCount = NUMBER_OF_SEQUENCE_ROWS;
    int word = 0;
    for (int row = 0; row < mSequenceRAMDefinitionCount; ++row)
    {
        const sSequenceRAMDefinition &definition = mSequenceRAMDefinition[row];
        for (int m = 0; m < definition.mCount; ++m)
        {
            // Entries beyond the end are dropped, with one trace for each. The loop goes on
            // counting but writes nothing more.
            if (word >= SEQUENCE_RAM_SIZE)
            {
                ERR_TRACE("ChannelMap size exceeded!");
                continue;
            }
            // The FX inputs take the left and right inputs of each unit,
            // which sit at 8k and 8k + 1.
            const UWORD address = row == FX_INPUT_ROW ? UWORD(8 * (m / 2) + (m % 2))
                                                      : UWORD(definition.mStartAddress + definition.mStep * m);
            // Bit 15 is set in each filled word, the port starts at bit 11 and the address has the
            // 11 bits below it, so an address above 2047 would spill into the port. Port 2 with
            // address 5 gives 0x8000 + 0x1000 + 5 = 0x9005. In the FX row, entry 5 has address 8 *
            // 2 + 1 = 17.
            mSequenceRAM[word++] = UWORD(0x8000 | (definition.mPort << 11) | address);
        }
    }
    // Clears the rest, so unused words have bit 15 off and differ from a filled word even when
    // port and address are 0.
    for (; word < SEQUENCE_RAM_SIZE; ++word)
        mSequenceRAM[word] = 0;

    // Adds up the counts of the rows ahead of the port's first row. A port without a row ends up
    // with the sum of all counts, one past the last entry, and no trace is written for it here.
    for (int port = 0; port <= PORT_DEFAULT_SOURCE; ++port)
    {
        UWORD index = 0;
        bool found = false;
        for (int row = 0; row < mSequenceRAMDefinitionCount && !found; ++row)
        {
            if (mSequenceRAMDefinition[row].mPort == port)
                found = true;
            else
                index = UWORD(index + mSequenceRAMDefinition[row].mCount);
        }
        mPortIndex[port] = index;
    }
}

// Repeats the search for a single port. The result is an entry index and not an address: mixer
// address 516 is the second entry of the row after the first 512, so it lies at 1062 + 513 = 1575.
// For an unknown port the error is traced and the sum of all counts returned, which callers must
// not use as a valid entry.
UWORD cChannelMapper::GetChannelMapIndex(eChannelMapperPorts port) const
{
    UWORD index = 0;
    for (int row = 0; row < mSequenceRAMDefinitionCount; ++row)
    {
        if (mSequenceRAMDefinition[row].mPort == port)
            return index;
        index = UWORD(index + mSequenceRAMDefinition[row].mCount);
    }
    ERR_TRACE("ChannelMapperPort- %d, Not found!", int(port));
    return index;
}

// The order and sizes of these requests are the storage layout, and stored data is found again
// only while they stay the same. Swapping two tables of equal size, such as sources A and B,
// leaves both sentinels where they were, so the check would pass with the tables exchanged.
void cChannelMapper::AllocateStorage(cNonVolatileStorageManager &storage)
{
    using ChannelMapperDetail::AllocateAlignedRegion;
    mBeginningSentinel = AllocateAlignedRegion<UWORD>(storage);
    mActiveInputChannelSources = AllocateAlignedRegion<SLONG>(storage, NUMBER_OF_INPUT_CHANNELS);
    mInputChannelSourceA = AllocateAlignedRegion<sAudioSource>(storage, NUMBER_OF_INPUT_CHANNELS);
    mInputChannelSourceB = AllocateAlignedRegion<sAudioSource>(storage, NUMBER_OF_INPUT_CHANNELS);
    mInputChannelSourceC = AllocateAlignedRegion<sAudioSource>(storage, NUMBER_OF_INPUT_CHANNELS);
    mInputChannelSourceD = AllocateAlignedRegion<sAudioSource>(storage, NUMBER_OF_INPUT_CHANNELS);
    mVirtualInputSources = AllocateAlignedRegion<sAudioSource>(storage, NUMBER_OF_INPUT_CHANNELS);
    mInsertReturn1Sources = AllocateAlignedRegion<sAudioSource>(storage, NUMBER_OF_INPUT_CHANNELS);
    mInsertReturn2Sources = AllocateAlignedRegion<sAudioSource>(storage, NUMBER_OF_INPUT_CHANNELS);
    mMonoGroupExternalInputs = AllocateAlignedRegion<sAudioSource>(storage, NUMBER_OF_MONO_MIXES);
    mStereoGroupExternalInputs = AllocateAlignedRegion<sAudioSource>(storage, NUMBER_OF_STEREO_MIXES);
    mMonoAuxExternalInputs = AllocateAlignedRegion<sAudioSource>(storage, NUMBER_OF_MONO_MIXES);
    mStereoAuxExternalInputs = AllocateAlignedRegion<sAudioSource>(storage, NUMBER_OF_STEREO_MIXES);
    mMainExternalInputs = AllocateAlignedRegion<sAudioSource>(storage, NUMBER_OF_MAINS);
    mMonoMatrixExternalInputs = AllocateAlignedRegion<sAudioSource>(storage, NUMBER_OF_MONO_MIXES);
    mStereoMatrixExternalInputs = AllocateAlignedRegion<sAudioSource>(storage, NUMBER_OF_STEREO_MIXES);
    mMonoGroupInsertReturns = AllocateAlignedRegion<sAudioSource>(storage, NUMBER_OF_MONO_MIXES);
    mStereoGroupInsertReturns = AllocateAlignedRegion<sAudioSource>(storage, NUMBER_OF_STEREO_MIXES);
    mMonoAuxInsertReturns = AllocateAlignedRegion<sAudioSource>(storage, NUMBER_OF_MONO_MIXES);
    mStereoAuxInsertReturns = AllocateAlignedRegion<sAudioSource>(storage, NUMBER_OF_STEREO_MIXES);
    mMainInsertReturns = AllocateAlignedRegion<sAudioSource>(storage, NUMBER_OF_MAINS);
    mMonoMatrixInsertReturns = AllocateAlignedRegion<sAudioSource>(storage, NUMBER_OF_MONO_MIXES);
    mStereoMatrixInsertReturns = AllocateAlignedRegion<sAudioSource>(storage, NUMBER_OF_STEREO_MIXES);
    mStageBoxOutputSources = AllocateAlignedRegion<sAudioSource>(storage, NUMBER_OF_LOCAL_OUTPUTS);
    mTalkbackSource = AllocateAlignedRegion<sAudioSource>(storage);
    mFXRackInputSources = AllocateAlignedRegion<sAudioSource>(storage, NUMBER_OF_FX_RACK_INPUTS);
    mExternalTalkToPAFLSources = AllocateAlignedRegion<sAudioSource>(storage, NUMBER_OF_EXTERNAL_TALK_TO_PAFL);
    for (auto &table : mIOModuleOutputSources)
        table = AllocateAlignedRegion<sAudioSource>(storage, NUMBER_OF_IO_MODULE_OUTPUTS);
    mZorvaneOutputSources = AllocateAlignedRegion<sAudioSource>(storage, NUMBER_OF_ZORVANE_OUTPUTS);
    mStrond1OutputSources = AllocateAlignedRegion<sAudioSource>(storage, NUMBER_OF_STROND_OUTPUTS);
    mStrond2OutputSources = AllocateAlignedRegion<sAudioSource>(storage, NUMBER_OF_STROND_OUTPUTS);
    mVJOutputSources = AllocateAlignedRegion<sAudioSource>(storage, NUMBER_OF_VJ_OUTPUTS);
    // One flat array with a run of NUMBER_OF_MONO_MIXES flags per group; the flag for a mix is at
    // group * NUMBER_OF_MONO_MIXES + mix.
    mTalkbackGroupMixAssigns = AllocateAlignedRegion<UBYTE>(storage, NUMBER_OF_TALKBACK_GROUPS * NUMBER_OF_MONO_MIXES);
    mTalkbackGroupActive = AllocateAlignedRegion<UBYTE>(storage, NUMBER_OF_TALKBACK_GROUPS);
    mSignalGeneratorMixAssigns = AllocateAlignedRegion<UBYTE>(storage, NUMBER_OF_MONO_MIXES);
    mVirtualOutputSources = AllocateAlignedRegion<sAudioSource>(storage, NUMBER_OF_INPUT_CHANNELS);
    mVirtualSoundCheckPort = AllocateAlignedRegion<UBYTE>(storage);
    mVirtualInputEnabled = AllocateAlignedRegion<UBYTE>(storage, NUMBER_OF_INPUT_CHANNELS);
    mVirtualOutputEnabled = AllocateAlignedRegion<UBYTE>(storage, NUMBER_OF_INPUT_CHANNELS);
    mVirtualSoundCheckRangeStart = AllocateAlignedRegion<UBYTE>(storage);
    mVirtualSoundCheckRangeEnd = AllocateAlignedRegion<UBYTE>(storage);
    mVirtualSoundCheckMode = AllocateAlignedRegion<SLONG>(storage);
    mDynamicsInputSources = AllocateAlignedRegion<sAudioSource>(storage, NUMBER_OF_DYNAMICS_UNITS);
    miMX6InputSources = AllocateAlignedRegion<sAudioSource>(storage, NUMBER_OF_IMX6_INPUTS);
    mTalkbackAdditiveGroupMode = AllocateAlignedRegion<UBYTE>(storage);
    // Regions requested after this one, including the talkback names and colours, lie outside the
    // two sentinels.
    mEndSentinel = AllocateAlignedRegion<UWORD>(storage);

    AllocateOutputPolarityRegions(storage);
    // Without the identification object both configurations keep the values they already have, and
    // the default output patch is then worked out from those.
    if (gZKIdentification)
    {
        mMixerConfiguration = gZKIdentification->GetMixerConfiguration();
        mIPStereoConfiguration = gZKIdentification->GetInputConfiguration();
    }
    mTalk = false;
    mTalkbackGroupNames = AllocateAlignedRegion<char>(storage, NUMBER_OF_TALKBACK_GROUPS *
                                                                   ChannelMapperProtocol::TALKBACK_GROUP_NAME_LENGTH);
    mTalkbackGroupColours = AllocateAlignedRegion<UBYTE>(storage, NUMBER_OF_TALKBACK_GROUPS);
}

void cChannelMapper::AllocateOutputPolarityRegions(cNonVolatileStorageManager &storage)
{
    // The output-polarity object's region sits right after the end
    // sentinel: its two sentinels around one flag per output of the local
    // outputs, both remote I/O links and the three I/O-module slots. The
    // mapper reads the flags; the sentinels are that object's.
    using ChannelMapperDetail::AllocateAlignedRegion;
    mOutputPolarityBeginning = AllocateAlignedRegion<UWORD>(storage);
    int array = 0;
    // Arrays 0 to 2 get 32 flags each and arrays 3 to 5 get 128. The flags are only located here;
    // neither of the mapper's default functions writes them.
    for (UWORD size : ChannelMapperDetail::OUTPUT_POLARITY_SIZES)
        mOutputPolarity[array++] = AllocateAlignedRegion<UBYTE>(storage, size);
    mOutputPolarityEnd = AllocateAlignedRegion<UWORD>(storage);
}

// Writes through the table pointers, so AllocateStorage must have run. The signal generator's mix
// assigns are cleared along with the groups.
void cChannelMapper::ResetTalkbackGroups()
{
    memset(mTalkbackGroupActive, 0, NUMBER_OF_TALKBACK_GROUPS);
    memset(mTalkbackGroupMixAssigns, 0, NUMBER_OF_TALKBACK_GROUPS * NUMBER_OF_MONO_MIXES);
    memset(mSignalGeneratorMixAssigns, 0, NUMBER_OF_MONO_MIXES);
    for (int group = 0; group < NUMBER_OF_TALKBACK_GROUPS; ++group)
    {
        char *name = mTalkbackGroupNames + group * ChannelMapperProtocol::TALKBACK_GROUP_NAME_LENGTH;
        // Clearing the whole field first leaves zeros behind the text instead of remains of an
        // older name. Group 0 is named "Talkback Group 1", and snprintf cuts the text if the field
        // is too short for it.
        memset(name, 0, ChannelMapperProtocol::TALKBACK_GROUP_NAME_LENGTH);
        snprintf(name, ChannelMapperProtocol::TALKBACK_GROUP_NAME_LENGTH, "Talkback Group %d", group + 1);
        mTalkbackGroupColours[group] = TALKBACK_GROUP_DEFAULT_COLOUR;
    }
    *mTalkbackAdditiveGroupMode = 0;
}

// Fills the source tables only; the router image does not change until BuildRouterImage runs.
void cChannelMapper::ConfigureDefaultMap()
{
    const sAudioSource muted = NO_AUDIO_SOURCE;
    for (int i = 0; i < NUMBER_OF_INPUT_CHANNELS; ++i)
    {
        mActiveInputChannelSources[i] = ACTIVE_INPUT_SOURCE_NONE;
        // Channels beyond the number of stage box inputs start again at input 0, so several
        // channels can share one input. The other three sources of a channel start muted.
        mInputChannelSourceA[i] = {SOURCE_STAGEBOX_INPUT, UWORD(i % STAGEBOX_INPUTS.mNumberOfElements), 0};
        mInputChannelSourceB[i] = muted;
        mInputChannelSourceC[i] = muted;
        mInputChannelSourceD[i] = muted;
        mVirtualInputSources[i] = {SOURCE_VIRTUAL_SOUND_CHECK_PORT, UWORD(i), 0};
        mVirtualOutputSources[i] = {SOURCE_VIRTUAL_SOUND_CHECK_CHANNEL, UWORD(i), 0};
        mInsertReturn1Sources[i] = muted;
        mInsertReturn2Sources[i] = muted;
        mVirtualInputEnabled[i] = 1;
        mVirtualOutputEnabled[i] = 1;
    }
    *mVirtualSoundCheckPort = 3;
    *mVirtualSoundCheckRangeStart = 0;
    *mVirtualSoundCheckRangeEnd = NUMBER_OF_INPUT_CHANNELS;

    const UWORD mixes = mMixerConfiguration.GetNumberOfMixes();
    for (int i = 0; i < NUMBER_OF_LOCAL_OUTPUTS; ++i)
    {
        mStageBoxOutputSources[i] = muted;
        // Outputs without a mix of their own stay muted, and so do those whose strip type has no
        // matching audio source type.
        if (i >= mixes)
            continue;
        const sChannelStripKey key = mMixerConfiguration.GetChannelStripKeyFromMixNumber(UBYTE(i));
        const eAudioSourceType type = TranslateChannelStripTypeToAudioSourceType(key.mChannelStripType);
        if (type == SOURCE_MUTED_CHANNEL)
            continue;
        UWORD number = key.mChannelStripNumber;
        // A stereo strip takes two mixes but has one strip number, so the source number is doubled
        // and the side added. If mixes 10 and 11 belong to stereo strip 1, they give sources 2 and
        // 3. This relies on the left side being on an even mix number.
        if (mMixerConfiguration.IsMixChannelStereo(UBYTE(i)))
            number = UWORD(2 * number + i % 2);
        mStageBoxOutputSources[i] = {type, number, 0};
    }

    // All tables in this list have NUMBER_OF_MONO_MIXES entries; a shorter one added here would be
    // written past its end. The stereo list below has the same condition with its own length.
    for (sAudioSource *table : {mMonoGroupExternalInputs, mMonoAuxExternalInputs, mMonoMatrixExternalInputs,
                                mMonoGroupInsertReturns, mMonoAuxInsertReturns, mMonoMatrixInsertReturns})
        for (int k = 0; k < NUMBER_OF_MONO_MIXES; ++k)
            table[k] = muted;
    for (sAudioSource *table : {mStereoGroupExternalInputs, mStereoAuxExternalInputs, mStereoMatrixExternalInputs,
                                mStereoGroupInsertReturns, mStereoAuxInsertReturns, mStereoMatrixInsertReturns})
        for (int k = 0; k < NUMBER_OF_STEREO_MIXES; ++k)
            table[k] = muted;
    for (int k = 0; k < NUMBER_OF_MAINS; ++k)
    {
        mMainExternalInputs[k] = muted;
        mMainInsertReturns[k] = muted;
    }

    for (sAudioSource *table : mIOModuleOutputSources)
        for (int k = 0; k < NUMBER_OF_IO_MODULE_OUTPUTS; ++k)
            table[k] = muted;
    for (int k = 0; k < NUMBER_OF_ZORVANE_OUTPUTS; ++k)
        mZorvaneOutputSources[k] = muted;
    // Has to follow the loop that mutes all these outputs, or the two PAFL sides would be muted
    // again.
    mZorvaneOutputSources[14] = {SOURCE_PAFL, 0, 0};
    mZorvaneOutputSources[15] = {SOURCE_PAFL, 1, 0};
    for (int k = 0; k < NUMBER_OF_STROND_OUTPUTS; ++k)
    {
        mStrond1OutputSources[k] = muted;
        mStrond2OutputSources[k] = muted;
    }
    for (int k = 0; k < NUMBER_OF_VJ_OUTPUTS; ++k)
        mVJOutputSources[k] = muted;
    for (int k = 0; k < NUMBER_OF_EXTERNAL_TALK_TO_PAFL; ++k)
        mExternalTalkToPAFLSources[k] = muted;
    *mTalkbackSource = muted;

    // Two neighbouring inputs share a send: inputs 0 and 1 take send 0, inputs 2 and 3 take send
    // 1. These pairs match the left and right inputs of a unit in BuildSequenceRAM, where entries
    // 2 and 3 have addresses 8 and 9.
    for (int k = 0; k < NUMBER_OF_FX_RACK_INPUTS; ++k)
        mFXRackInputSources[k] = {SOURCE_FX_SEND, UWORD(k / 2), 0};

    for (int k = 0; k < NUMBER_OF_DYNAMICS_UNITS; ++k)
        mDynamicsInputSources[k] = muted;
    // Each input takes the stage box input of the same number, without the wrap used for the input
    // channels.
    for (int k = 0; k < NUMBER_OF_IMX6_INPUTS; ++k)
        miMX6InputSources[k] = {SOURCE_STAGEBOX_INPUT, UWORD(k), 0};
}

// Runs the configuration step of each part of the router in turn. The tables must be allocated and
// filled first, as the constructor does.
void cChannelMapper::BuildRouterImage()
{
    ConfigureInputPatchBay();
    ConfigureInputInsertReturn1PatchBay();
    ConfigureInputInsertReturn2PatchBay();
    ConfigureStageBoxOutputPatchBay();
    ConfigureIOModule1OutputPatchBay();
    ConfigureIOModule2OutputPatchBay();
    ConfigureIOModule3OutputPatchBay();
    ConfigureZorvaneOutputPatchBay();
    ConfigureStrond1OutputPatchBay();
    ConfigureStrond2OutputPatchBay();
    ConfigureVJOutputPatchBay();
    ConfigureMixExternalInputPatchBay();
    ConfigureMixInsertReturnPatchBay();
    ConfigureRackInputPatchBay();
    ConfigureFixedRouting();
    ConfigureMonitorProcessorInputs();
    ConfigureRTAInputs(0, mRTASourceLeft, mRTASourceRight);
    ConfigureRTAInputs(4, mRTASourceLeft, mRTASourceRight);
    ConfigureStageBoxHeadphoneOutput();
    CheckForLongReturnsSendsAndInsertedFX();
    ConfigureDynamicsInputs();
}

// Unpacks the entry for WriteChannelMapEntry, which takes the address last. The index is passed on
// without a range check here.
void cChannelMapper::SetChannelMap(UWORD index, const sChannelMap &entry)
{
    WriteChannelMapEntry(index, entry.mCoefficientIndex, entry.mMute, entry.mPolarity, entry.mPortNumber,
                         entry.mAddress);
}

// The sizeof covers all flags only as long as mDirty is an array member; with a pointer it would
// clear just the first few bytes.
void cChannelMapper::ResetSceneUpdateDirty()
{
    memset(mDirty, 0, sizeof(mDirty));
}

int cChannelMapper::CountDirty() const
{
    int count = 0;
    // Adds one for each flag that is not zero, whatever its value, so the result is a number of
    // entries and not a sum.
    for (UBYTE flag : mDirty)
        count += flag != 0;
    return count;
}

// The mix must be assigned to a group that is itself active; an assignment in an inactive group
// does not count. A mix out of range gives false.
bool cChannelMapper::GetTalkbackAssignedAnyActiveGroup(UBYTE mix) const
{
    if (mix >= NUMBER_OF_MONO_MIXES)
        return false;
    for (int group = 0; group < NUMBER_OF_TALKBACK_GROUPS; ++group)
        if (mTalkbackGroupActive[group] && mTalkbackGroupMixAssigns[group * NUMBER_OF_MONO_MIXES + mix])
            return true;
    return false;
}

// The pointer leads into the stored name and is not a copy, so the text can change under a caller
// that keeps it. A group out of range gives an empty string, never null.
const char *cChannelMapper::GetTalkbackGroupName(int group) const
{
    if (group < 0 || group >= NUMBER_OF_TALKBACK_GROUPS)
        return "";
    return mTalkbackGroupNames + group * ChannelMapperProtocol::TALKBACK_GROUP_NAME_LENGTH;
}

// A group out of range gives 0, which a caller cannot tell from a stored colour of 0.
UBYTE cChannelMapper::GetTalkbackGroupColour(int group) const
{
    return group >= 0 && group < NUMBER_OF_TALKBACK_GROUPS ? mTalkbackGroupColours[group] : 0;
}

// Maps 0 to 3 to sources A to D and anything else to null, which the caller must test. The pointer
// is writable although the method is const, because the table lies in the store and not in the
// object.
sAudioSource *cChannelMapper::InputTable(int table) const
{
    switch (table)
    {
    case 0:
        return mInputChannelSourceA;
    case 1:
        return mInputChannelSourceB;
    case 2:
        return mInputChannelSourceC;
    case 3:
        return mInputChannelSourceD;
    default:
        return nullptr;
    }
}

// NO_AUDIO_SOURCE is also the value of a muted entry, so a wrong table or channel looks the same
// as a muted source. Otherwise the reference is to the live entry and shows later changes; copy it
// to keep a fixed value.
const sAudioSource &cChannelMapper::GetInputChannelSource(int table, UBYTE channel) const
{
    const sAudioSource *sources = InputTable(table);
    if (!sources || channel >= NUMBER_OF_INPUT_CHANNELS)
        return NO_AUDIO_SOURCE;
    return sources[channel];
}

// The index is signed, so the lower bound has to be tested as well; the getters below do the same
// with the lengths of their own tables.
const sAudioSource &cChannelMapper::GetStageBoxOutputSource(int output) const
{
    return output >= 0 && output < NUMBER_OF_LOCAL_OUTPUTS ? mStageBoxOutputSources[output] : NO_AUDIO_SOURCE;
}

const sAudioSource &cChannelMapper::GetVJOutputSource(int output) const
{
    return output >= 0 && output < NUMBER_OF_VJ_OUTPUTS ? mVJOutputSources[output] : NO_AUDIO_SOURCE;
}

const sAudioSource &cChannelMapper::GetFXRackInputSource(int input) const
{
    return input >= 0 && input < NUMBER_OF_FX_RACK_INPUTS ? mFXRackInputSources[input] : NO_AUDIO_SOURCE;
}

const sAudioSource &cChannelMapper::GetDynamicsInputSource(int unit) const
{
    return unit >= 0 && unit < NUMBER_OF_DYNAMICS_UNITS ? mDynamicsInputSources[unit] : NO_AUDIO_SOURCE;
}

// Outputs count from 0, so the default PAFL pair is read with 14 and 15.
const sAudioSource &cChannelMapper::GetZorvaneOutputSource(int output) const
{
    return output >= 0 && output < NUMBER_OF_ZORVANE_OUTPUTS ? mZorvaneOutputSources[output] : NO_AUDIO_SOURCE;
}

const sAudioSource &cChannelMapper::GetiMX6InputSource(int input) const
{
    return input >= 0 && input < NUMBER_OF_IMX6_INPUTS ? miMX6InputSources[input] : NO_AUDIO_SOURCE;
}
