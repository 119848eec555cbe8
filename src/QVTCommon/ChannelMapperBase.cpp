/*
 * Answers routing questions from patch tables that a derived class owns and from the held copy of
 * the mixer configuration. Mix queries turn a typed source into a bus number, or a bus number back
 * into a strip type and an index that select an external-input table. Input queries read a
 * channel's A to D selector first and then the matching table, and the virtual output lookup goes
 * on through that same path. Nothing here changes a table, and range checks come before any table
 * entry is read.
 */
#include "QVTCommon/ChannelMapperBase.h"

#include "JTNet/Core/Trace.h"

cChannelMapperBase::cChannelMapperBase(const char *name, UWORD numberOfParameters, bool tick)
    : cNetObject(name, numberOfParameters, tick)
{
}

cChannelMapperBase::~cChannelMapperBase() = default;

// Tells whether the source names a bus that the current configuration has. Stereo and PAFL sources
// number bus halves, so their number is halved before the comparison: with 4 stereo groups, 7
// passes (7 / 2 = 3) and 8 does not.
bool cChannelMapperBase::ValidateMixTypeAndNumber(const sAudioSource &source) const
{
    const UBYTE n = UBYTE(source.mSourceNumber);
    const sMixerConfigurationSettings &c = mMixerConfiguration;
    switch (source.mSourceType)
    {
    case SOURCE_MONO_GROUP:
    case SOURCE_MONO_GROUP_INSERT_SEND:
        return n < c.mNumberOfMonoGroups;
    case SOURCE_STEREO_GROUP:
    case SOURCE_STEREO_GROUP_INSERT_SEND:
        return n / 2 < c.mNumberOfStereoGroups;
    case SOURCE_MONO_AUX:
    case SOURCE_MONO_AUX_INSERT_SEND:
        return n < c.mNumberOfMonoAuxes;
    case SOURCE_STEREO_AUX:
    case SOURCE_STEREO_AUX_INSERT_SEND:
        return n / 2 < c.mNumberOfStereoAuxes;
    case SOURCE_MAIN:
    case SOURCE_MAIN_INSERT_SEND:
        return n < c.GetNumberOfMainMixChannels();
    case SOURCE_MONO_MATRIX:
    case SOURCE_MONO_MATRIX_INSERT_SEND:
        return n < c.mNumberOfMonoMatrices;
    case SOURCE_STEREO_MATRIX:
    case SOURCE_STEREO_MATRIX_INSERT_SEND:
        return n / 2 < c.mNumberOfStereoMatrices;
    case SOURCE_PAFL:
    case SOURCE_STEREO_PAFL_MIX:
        return n / 2 < c.mNumberOfPAFLs;
    // FX sends share one numbering, and a stereo send counts once in it, so nothing is halved
    // here.
    case SOURCE_FX_SEND:
        return n < c.mNumberOfMonoFXSends + c.mNumberOfStereoFXSends;
    // These types are refused without a trace; a type that is not listed at all is traced as well.
    case SOURCE_WEDGE:
    case SOURCE_RESERVED_31:
    case SOURCE_RESERVED_32:
    case SOURCE_IEM:
        return false;
    default:
        ERR_TRACE("Not Valid Function for this type of channel");
        return false;
    }
}

// Adds the source's own number to the first bus of its section. The sections run mono groups,
// stereo groups, mono FX sends, mono auxes, stereo FX sends, stereo auxes, mains, PAFLs, mono
// matrices, stereo matrices, and a stereo bus takes two places. The number is not compared with
// its section's count, so one too large lands in a later section; ValidateMixTypeAndNumber makes
// that comparison.
UBYTE cChannelMapperBase::GetNumberOfMixChannel(const sAudioSource &source) const
{
    const sMixerConfigurationSettings &c = mMixerConfiguration;
    const UBYTE n = UBYTE(source.mSourceNumber);
    // With 8 mono groups, 4 stereo groups, 2 mono FX sends, 4 mono auxes and 1 stereo FX send,
    // groups is 8 + 8 = 16, toAuxes is 18 and toStereoAuxes is 18 + 2 + 4 = 24.
    const UBYTE groups = UBYTE(c.mNumberOfMonoGroups + 2 * c.mNumberOfStereoGroups);
    const UBYTE toAuxes = UBYTE(groups + c.mNumberOfMonoFXSends);
    const UBYTE toStereoAuxes = UBYTE(toAuxes + 2 * c.mNumberOfStereoFXSends + c.mNumberOfMonoAuxes);
    const UBYTE toMains = UBYTE(toStereoAuxes + 2 * c.mNumberOfStereoAuxes);
    const UBYTE toPAFLs = UBYTE(toMains + c.GetNumberOfMainMixChannels());
    const UBYTE toMatrices = UBYTE(toPAFLs + 2 * c.mNumberOfPAFLs);
    switch (source.mSourceType)
    {
    case SOURCE_MONO_GROUP:
    case SOURCE_MONO_GROUP_INSERT_SEND:
        return n;
    case SOURCE_STEREO_GROUP:
    case SOURCE_STEREO_GROUP_INSERT_SEND:
        return UBYTE(c.mNumberOfMonoGroups + n);
    case SOURCE_MONO_AUX:
    case SOURCE_MONO_AUX_INSERT_SEND:
        return UBYTE(toAuxes + n);
    case SOURCE_STEREO_AUX:
    case SOURCE_STEREO_AUX_INSERT_SEND:
        return UBYTE(toStereoAuxes + n);
    case SOURCE_MAIN:
    case SOURCE_MAIN_INSERT_SEND:
        return UBYTE(toMains + n);
    case SOURCE_PAFL:
    case SOURCE_STEREO_PAFL_MIX:
        return UBYTE(toPAFLs + n);
    case SOURCE_MONO_MATRIX:
    case SOURCE_MONO_MATRIX_INSERT_SEND:
        return UBYTE(toMatrices + n);
    case SOURCE_STEREO_MATRIX:
    case SOURCE_STEREO_MATRIX_INSERT_SEND:
        return UBYTE(toMatrices + c.mNumberOfMonoMatrices + n);
    case SOURCE_FX_SEND:
        // A mono send sits directly after the groups, while a stereo send lies past the mono auxes
        // and yields the first bus of its pair. With the counts above, send 2 is the first stereo
        // one: 18 + 4 + 2 * (2 - 2) = 22.
        if (n < c.mNumberOfMonoFXSends)
            return UBYTE(groups + n);
        return UBYTE(toAuxes + c.mNumberOfMonoAuxes + 2 * (n - c.mNumberOfMonoFXSends));
    default:
        ERR_TRACE("Not Valid Function for this type of channel");
        // 0 is also the number of the first bus, so the answer alone does not tell a caller that
        // the type was refused.
        return 0;
    }
}

// Works back from a bus number: the mixer configuration gives the strip type and the index within
// that type, which pick the table and the entry. A type with no external-input table here answers
// muted, without a trace.
sAudioSource cChannelMapperBase::GetExternalAudioSourceFromMixNumber(UBYTE mix) const
{
    const sMixerConfigurationSettings &c = mMixerConfiguration;
    // Counts the same sections as GetNumberOfMixChannel, with stereo buses and PAFLs twice, so a
    // number past the last bus is turned away before the configuration is asked about it.
    const int buses = c.mNumberOfMonoGroups + c.mNumberOfMonoFXSends + c.mNumberOfMonoAuxes +
                      c.GetNumberOfMainMixChannels() + c.mNumberOfMonoMatrices +
                      2 * (c.mNumberOfStereoGroups + c.mNumberOfStereoFXSends + c.mNumberOfStereoAuxes +
                           c.mNumberOfPAFLs + c.mNumberOfStereoMatrices);
    if (mix >= buses)
        return NO_AUDIO_SOURCE;
    const eChannelStripType type = c.GetChannelStripTypeIncPAFLFromMixNumber(mix);
    const UBYTE number = c.GetChannelStripTypeNumberIncPAFLFromMixNumber(mix);
    const sAudioSource *table = nullptr;
    int limit = NUMBER_OF_MONO_MIXES;
    switch (type)
    {
    case MONO_GROUP_CHANNEL:
        table = mMonoGroupExternalInputs;
        break;
    case STEREO_GROUP_CHANNEL:
        table = mStereoGroupExternalInputs;
        limit = NUMBER_OF_STEREO_MIXES;
        break;
    case MONO_AUX_CHANNEL:
        table = mMonoAuxExternalInputs;
        break;
    case STEREO_AUX_CHANNEL:
        table = mStereoAuxExternalInputs;
        limit = NUMBER_OF_STEREO_MIXES;
        break;
    case MONO_MATRIX_CHANNEL:
        table = mMonoMatrixExternalInputs;
        break;
    case STEREO_MATRIX_CHANNEL:
        table = mStereoMatrixExternalInputs;
        limit = NUMBER_OF_STEREO_MIXES;
        break;
    case MAIN_CHANNEL:
        // Mains are answered inside the switch because they have their own limit and trace: index
        // 6 is muted silently, and only a larger one is traced.
        if (number < NUMBER_OF_MAINS)
            return mMainExternalInputs ? mMainExternalInputs[number] : NO_AUDIO_SOURCE;
        if (number > NUMBER_OF_MAINS)
            ERR_TRACE("Invalid Number: ChannelStripType = %d, ChannelTypeNumber = %d,  MixNumber = %d", int(type),
                      number, mix);
        return NO_AUDIO_SOURCE;
    default:
        return NO_AUDIO_SOURCE;
    }
    if (!table || number >= limit)
        return NO_AUDIO_SOURCE;
    return table[number];
}

// Returns a reference into the selected table, not a copy, so a later change to that entry shows
// through it. A bad channel or selector is traced; an unset table is not.
const sAudioSource &cChannelMapperBase::GetActiveInputChannelSource(UBYTE channel) const
{
    if (channel >= NUMBER_OF_INPUT_CHANNELS)
    {
        ERR_TRACE("InputNumber out-of-range %d", channel);
        return NO_AUDIO_SOURCE;
    }
    if (!mActiveInputChannelSources)
        return NO_AUDIO_SOURCE;
    const sAudioSource *table = nullptr;
    switch (mActiveInputChannelSources[channel])
    {
    // No selection counts as A. IsInputChannelSourceActive follows the same rule, so change both
    // together.
    case ACTIVE_INPUT_SOURCE_NONE:
    case ACTIVE_INPUT_SOURCE_A:
        table = mInputChannelSourceA;
        break;
    case ACTIVE_INPUT_SOURCE_B:
        table = mInputChannelSourceB;
        break;
    case ACTIVE_INPUT_SOURCE_C:
        table = mInputChannelSourceC;
        break;
    case ACTIVE_INPUT_SOURCE_D:
        table = mInputChannelSourceD;
        break;
    default:
        ERR_TRACE("ActiveInputChannelSources out-of-range %d", int(mActiveInputChannelSources[channel]));
        return NO_AUDIO_SOURCE;
    }
    return table ? table[channel] : NO_AUDIO_SOURCE;
}

bool cChannelMapperBase::IsInputChannelSourceActive(UBYTE channel, eActiveInputSource which) const
{
    if (channel >= NUMBER_OF_INPUT_CHANNELS || !mActiveInputChannelSources)
        return false;
    const SLONG active = mActiveInputChannelSources[channel];
    switch (which)
    {
    // Asking for NONE equals asking for A, and a stored 0 or 1 satisfies either; B, C and D need
    // an exact match.
    case ACTIVE_INPUT_SOURCE_NONE:
    case ACTIVE_INPUT_SOURCE_A:
        return active == ACTIVE_INPUT_SOURCE_NONE || active == ACTIVE_INPUT_SOURCE_A;
    case ACTIVE_INPUT_SOURCE_B:
    case ACTIVE_INPUT_SOURCE_C:
    case ACTIVE_INPUT_SOURCE_D:
        return active == which;
    default:
        ERR_TRACE("Unhandled ActiveInputSource: %d", int(which));
        return false;
    }
}

// The range is tested against the number in the channel's virtual source, not against the channel,
// and its end is exclusive: start 8 and end 16 admit 8 to 15. The mode pointer is missing from the
// null check because an unset one reads as off, which fails the playback test.
bool cChannelMapperBase::VirtualInputActive(UBYTE channel) const
{
    if (channel >= NUMBER_OF_INPUT_CHANNELS || !mVirtualInputEnabled || !mVirtualInputSources ||
        !mVirtualSoundCheckRangeStart || !mVirtualSoundCheckRangeEnd)
        return false;
    const sAudioSource &source = mVirtualInputSources[channel];
    const UBYTE number = UBYTE(source.mSourceNumber);
    return mVirtualInputEnabled[channel] != 0 && number >= *mVirtualSoundCheckRangeStart &&
           number < *mVirtualSoundCheckRangeEnd && VirtualSoundCheckMode() == VIRTUAL_SOUND_CHECK_PLAYBACK &&
           source.mSourceType == SOURCE_VIRTUAL_SOUND_CHECK_PORT;
}

// Here the range is tested against the output index itself. This needs record mode and
// VirtualInputActive needs playback, so one mode value cannot make both true.
bool cChannelMapperBase::VirtualOutputActive(UBYTE output) const
{
    if (output >= NUMBER_OF_INPUT_CHANNELS || !mVirtualOutputSources || !mVirtualOutputEnabled ||
        !mVirtualSoundCheckRangeStart || !mVirtualSoundCheckRangeEnd)
        return false;
    return mVirtualOutputSources[output].mSourceType != SOURCE_MUTED_CHANNEL && mVirtualOutputEnabled[output] != 0 &&
           output >= *mVirtualSoundCheckRangeStart && output < *mVirtualSoundCheckRangeEnd &&
           VirtualSoundCheckMode() == VIRTUAL_SOUND_CHECK_RECORD;
}

// The number in a virtual output's record is taken as an input channel, and that channel's active
// source is the answer. If output 5 holds number 12 and channel 12 has B selected, the result is
// entry 12 of the B table.
const sAudioSource &cChannelMapperBase::VirtualOutputSource(UBYTE output) const
{
    if (output >= NUMBER_OF_INPUT_CHANNELS || !mVirtualOutputSources)
        return NO_AUDIO_SOURCE;
    return GetActiveInputChannelSource(UBYTE(mVirtualOutputSources[output].mSourceNumber));
}

eAudioSourceType cChannelMapperBase::TranslateChannelStripTypeToAudioSourceType(eChannelStripType type)
{
    switch (type)
    {
    case MONO_GROUP_CHANNEL:
        return SOURCE_MONO_GROUP;
    case STEREO_GROUP_CHANNEL:
        return SOURCE_STEREO_GROUP;
    case MONO_AUX_CHANNEL:
        return SOURCE_MONO_AUX;
    case STEREO_AUX_CHANNEL:
        return SOURCE_STEREO_AUX;
    case MAIN_CHANNEL:
        return SOURCE_MAIN;
    case MONO_MATRIX_CHANNEL:
        return SOURCE_MONO_MATRIX;
    case STEREO_MATRIX_CHANNEL:
        return SOURCE_STEREO_MATRIX;
    case MONO_WEDGE_CHANNEL:
        return SOURCE_WEDGE;
    case STEREO_IEM_CHANNEL:
        return SOURCE_IEM;
    // Strip types that are not a mix, input channels among them, have no source type here and
    // count as muted.
    default:
        return SOURCE_MUTED_CHANNEL;
    }
}

// Looks up the first insert return. The switch only picks the table, limit and trace text, so one
// range check and one read serve all strip types.
sAudioSource cChannelMapperBase::GetChannelInsertASource(const sChannelStripKey &key) const
{
    struct sInsertTable
    {
        const sAudioSource *mTable;
        // The highest valid index, not a count, which is why the check below uses > : 127 stands
        // for 128 entries.
        int mLast;
        // Used as a trace format with the strip number as its one argument, so each text needs
        // exactly one %d.
        const char *mText;
    };
    sInsertTable entry{nullptr, 0, nullptr};
    switch (key.mChannelStripType)
    {
    case INPUT_CHANNEL:
        entry = {mInsertReturn1Sources, 127, "Input ChannelNumber out-of-range: %d"};
        break;
    case MONO_GROUP_CHANNEL:
        entry = {mMonoGroupInsertReturns, 63, "Mono Group ChannelNumber out-of-range: %d"};
        break;
    case STEREO_GROUP_CHANNEL:
        entry = {mStereoGroupInsertReturns, 31, "Stereo Group ChannelNumber out-of-range: %d"};
        break;
    case MONO_AUX_CHANNEL:
        entry = {mMonoAuxInsertReturns, 63, "Mono Aux ChannelNumber out-of-range: %d"};
        break;
    case STEREO_AUX_CHANNEL:
        entry = {mStereoAuxInsertReturns, 31, "Stereo Aux ChannelNumber out-of-range: %d"};
        break;
    case MAIN_CHANNEL:
        entry = {mMainInsertReturns, 5, "Main ChannelNumber out-of-range: %d"};
        break;
    case MONO_MATRIX_CHANNEL:
        entry = {mMonoMatrixInsertReturns, 63, "Mono Matrix ChannelNumber out-of-range: %d"};
        break;
    case STEREO_MATRIX_CHANNEL:
        entry = {mStereoMatrixInsertReturns, 31, "Stereo Matrix ChannelNumber out-of-range: %d"};
        break;
    default:
        ERR_TRACE("Channel type %d: %d cannot have an audio source", int(key.mChannelStripType),
                  key.mChannelStripNumber);
        return NO_AUDIO_SOURCE;
    }
    // Checked before the table pointer, so a bad number is traced even when the table is not set.
    if (key.mChannelStripNumber > entry.mLast)
    {
        ERR_TRACE(entry.mText, key.mChannelStripNumber);
        return NO_AUDIO_SOURCE;
    }
    return entry.mTable ? entry.mTable[key.mChannelStripNumber] : NO_AUDIO_SOURCE;
}

// Only input channels have a second insert return; any other strip type is traced and answers
// muted.
sAudioSource cChannelMapperBase::GetChannelInsertBSource(const sChannelStripKey &key) const
{
    if (key.mChannelStripType != INPUT_CHANNEL)
    {
        ERR_TRACE("Channel type %d: %d cannot have an audio source", int(key.mChannelStripType),
                  key.mChannelStripNumber);
        return NO_AUDIO_SOURCE;
    }
    if (key.mChannelStripNumber >= NUMBER_OF_INPUT_CHANNELS)
    {
        ERR_TRACE("Input ChannelNumber out-of-range: %d", key.mChannelStripNumber);
        return NO_AUDIO_SOURCE;
    }
    return mInsertReturn2Sources ? mInsertReturn2Sources[key.mChannelStripNumber] : NO_AUDIO_SOURCE;
}

// Must mirror ReadAudioSource: one type byte, then the number, which is read back high byte first,
// so 300 comes back from 01 2C. The type is cut to a byte.
void cChannelMapperBase::WriteAudioSource(cJTNetMessage &message, int offset, const sAudioSource &source)
{
    message.SetDataBufferUBYTE(UBYTE(source.mSourceType), offset);
    message.SetDataBufferUWORD(source.mSourceNumber, offset + 1);
}
