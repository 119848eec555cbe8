// The patch bay's status message: the whole persisted state, written as
// version 5 and read back as versions 1 to 5, part by part under the recall
// filters a scene recall hands the object.
#include "RirizOdu/Core/ChannelMapper.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/ParameterInform.h"

#include <algorithm>
#include <cstring>

using namespace ChannelMapperProtocol;
using sFilter = sChannelMapperRecallFilter;

namespace ChannelMapperStatusDetail
{
// Packs the patch bay's state into one message and applies such a message again, in whole or
// filtered. PackageStatus and SetStatus walk the same sequence of parts with a running position
// and no markers between parts, so a part that is not recalled must be skipped by its exact
// length. SetStatus checks version and length, applies the parts, repairs stereo pairs and then
// publishes the tables it had held back. SetStatusExtractFilters wraps it for a recall that
// carries its own bay flags. mRecallFilters[0] is the filter in force, and mRecallFilters[1] keeps
// it during such a recall.
constexpr int STATUS_RECORD = AUDIO_SOURCE_WIRE_SIZE;
// One active source byte, then the records A to D. Statuses before version 4 have a single record
// per channel instead.
constexpr int CHANNEL_BLOCK = 1 + 4 * STATUS_RECORD;
// Input and output records for 128 channels, 128 enable bytes, then port, range start and range
// end.
constexpr int VIRTUAL_SOUND_CHECK_LENGTH = 2 * 128 * STATUS_RECORD + 128 + 3;
// Table sizes in the order of the mix kinds, 294 records in all. The entry of 6 stands at index 4,
// which is MAIN_KIND. The length serves once for external inputs and once for insert returns.
constexpr int MIX_TABLES_LENGTH = (64 + 32 + 64 + 32 + 6 + 64 + 32) * STATUS_RECORD;
constexpr int MIX_TABLE_PARAMETERS = 7;
constexpr int MAIN_KIND = 4;
// Each group has 64 slots, one per mono mix, of a strip type byte and a strip number byte.
constexpr int SLOTS_LENGTH = 64 * 2;
} // namespace ChannelMapperStatusDetail

using namespace ChannelMapperStatusDetail;

// Gives the bytes needed from the version byte on, or 0 for an unknown version. Version 2 adds
// 1091 bytes for the virtual sound check and the dynamics units, and version 3 adds 12 for the
// iMX6 inputs. Version 4 brings four records per channel, more external talk records and the
// talkback part, and version 5 replaces the single active group byte with one per group and the
// additive mode.
int cChannelMapper::StatusLength(UBYTE version)
{
    switch (version)
    {
    case 1:
        return 6142;
    case 2:
        return 7233;
    case 3:
        return 7245;
    case 4:
        return 10320;
    case 5:
        return STATUS_LENGTH;
    default:
        return 0;
    }
}

// Takes over the flags alone. The per-input entries of the filter passed in are ignored, since
// SetInputRecallFilter sets those one by one.
void cChannelMapper::SetRecallFilter(const sChannelMapperRecallFilter &filter)
{
    memcpy(mRecallFilters[0].mFlags, filter.mFlags, sizeof filter.mFlags);
}

// With keep set, the channel holds on to its active source during a filtered recall. A full recall
// overrides it.
void cChannelMapper::SetInputRecallFilter(UBYTE channel, bool keep)
{
    if (channel >= NUMBER_OF_INPUT_CHANNELS)
    {
        ERR_TRACE("Input recall filter for channel %d ignored", channel);
        return;
    }
    mRecallFilters[0].mInputs[channel] = keep ? 1 : 0;
}

// Turns mix numbers into strip keys, so that a stored assignment can find its strip after the
// mixer configuration has changed. Mixes that are not assigned get the unused key.
void cChannelMapper::ConvertTalkbackAssignsToStripKeys(sChannelStripKey keys[][NUMBER_OF_MONO_MIXES]) const
{
    const sChannelStripKey none = UNUSED_CHANNEL_KEY;
    for (int g = 0; g < NUMBER_OF_TALKBACK_GROUPS; ++g)
    {
        for (int m = 0; m < NUMBER_OF_MONO_MIXES; ++m)
        {
            keys[g][m] = IsTalkbackMixAssigned(g, m) ? mMixerConfiguration.GetChannelStripKeyFromMixNumber(UBYTE(m))
                                                     : none;
            // A stereo mix is named once, in its even slot, and the odd slot is left unused. If
            // mixes 4 and 5 are a pair, slot 4 holds the key, slot 5 the unused key, and the loop
            // goes on at 6.
            if (mMixerConfiguration.IsMixChannelStereo(UBYTE(m)) && m % 2 == 0 && m + 1 < NUMBER_OF_MONO_MIXES)
                keys[g][++m] = none;
        }
    }
}

// Writes the version 5 talkback layout: the active bytes, the additive mode, then for each group
// its colour, its fixed-length name and its slots. SetTalkbackStatus reads or skips the same
// blocks.
void cChannelMapper::FillInTalkbackMessageData(int &pos)
{
    sChannelStripKey keys[NUMBER_OF_TALKBACK_GROUPS][NUMBER_OF_MONO_MIXES];
    ConvertTalkbackAssignsToStripKeys(keys);
    for (int g = 0; g < NUMBER_OF_TALKBACK_GROUPS; ++g)
        mMessage.SetDataBufferUBYTE(mTalkbackGroupActive[g] ? 1 : 0, pos++);
    mMessage.SetDataBufferUBYTE(*mTalkbackAdditiveGroupMode ? 1 : 0, pos++);
    for (int g = 0; g < NUMBER_OF_TALKBACK_GROUPS; ++g)
    {
        mMessage.SetDataBufferUBYTE(mTalkbackGroupColours[g], pos++);
        memcpy(mMessage.GetDataBuffer() + pos, mTalkbackGroupNames + g * TALKBACK_GROUP_NAME_LENGTH,
               TALKBACK_GROUP_NAME_LENGTH);
        pos += TALKBACK_GROUP_NAME_LENGTH;
        for (int m = 0; m < NUMBER_OF_MONO_MIXES; ++m)
        {
            mMessage.SetDataBufferUBYTE(UBYTE(keys[g][m].mChannelStripType), pos++);
            mMessage.SetDataBufferUBYTE(keys[g][m].mChannelStripNumber, pos++);
        }
    }
}

// The order of the calls is the format. A part moved, added or resized here must change in
// SetStatus and its skip lengths too, and messages already stored still have to be read by their
// version.
void cChannelMapper::PackageStatus()
{
    mMessage.SetLength(STATUS_LENGTH);
    int pos = 0;
    mMessage.SetDataBufferUBYTE(STATUS_VERSION, pos++);
    for (int i = 0; i < NUMBER_OF_INPUT_CHANNELS; ++i)
    {
        // Each channel's active source and its four records stand together, while the later tables
        // are written whole, one after another.
        mMessage.SetDataBufferUBYTE(UBYTE(mActiveInputChannelSources[i]), pos++);
        for (int t = 0; t < 4; ++t)
            FillInMessageData(InputTable(t) + i, 1, pos);
    }
    FillInMessageData(mVirtualInputSources, NUMBER_OF_INPUT_CHANNELS, pos);
    FillInMessageData(mVirtualOutputSources, NUMBER_OF_INPUT_CHANNELS, pos);
    for (int i = 0; i < NUMBER_OF_INPUT_CHANNELS; ++i)
        mMessage.SetDataBufferUBYTE(mVirtualInputEnabled[i] ? 1 : 0, pos++);
    mMessage.SetDataBufferUBYTE(*mVirtualSoundCheckPort, pos++);
    // The start goes out zero-based as it is kept, unlike the range start parameter, which carries
    // start + 1.
    mMessage.SetDataBufferUBYTE(*mVirtualSoundCheckRangeStart, pos++);
    mMessage.SetDataBufferUBYTE(*mVirtualSoundCheckRangeEnd, pos++);
    FillInMessageData(mInsertReturn1Sources, NUMBER_OF_INPUT_CHANNELS, pos);
    FillInMessageData(mInsertReturn2Sources, NUMBER_OF_INPUT_CHANNELS, pos);
    FillInMessageData(mZorvaneOutputSources, NUMBER_OF_ZORVANE_OUTPUTS, pos);
    for (int kind = 0; kind < MIX_TABLE_PARAMETERS; ++kind)
        FillInMessageData(MixKind(kind).mExternalInputs, MixKind(kind).mTableSize, pos);
    for (int kind = 0; kind < MIX_TABLE_PARAMETERS; ++kind)
        FillInMessageData(MixKind(kind).mInsertReturns, MixKind(kind).mTableSize, pos);
    FillInMessageData(mStageBoxOutputSources, NUMBER_OF_LOCAL_OUTPUTS, pos);
    FillInMessageData(mTalkbackSource, 1, pos);
    FillInMessageData(mFXRackInputSources, NUMBER_OF_FX_RACK_INPUTS, pos);
    FillInMessageData(mExternalTalkToPAFLSources, NUMBER_OF_EXTERNAL_TALK_TO_PAFL, pos);
    for (int slot = 0; slot < NUMBER_OF_IO_MODULES; ++slot)
        FillInMessageData(mIOModuleOutputSources[slot], NUMBER_OF_IO_MODULE_OUTPUTS, pos);
    FillInMessageData(mStrond1OutputSources, NUMBER_OF_STROND_OUTPUTS, pos);
    FillInMessageData(mStrond2OutputSources, NUMBER_OF_STROND_OUTPUTS, pos);
    FillInMessageData(mVJOutputSources, NUMBER_OF_VJ_OUTPUTS, pos);
    FillInMessageData(mDynamicsInputSources, NUMBER_OF_DYNAMICS_UNITS, pos);
    FillInMessageData(miMX6InputSources, NUMBER_OF_IMX6_INPUTS, pos);
    FillInTalkbackMessageData(pos);
}

cJTNetMessage cChannelMapper::MakeStatus()
{
    PackageStatus();
    return mMessage;
}

void cChannelMapper::InformWord(UWORD parameter, UWORD value)
{
    if (GetNumberOfInformListItems(parameter) != 0)
        ParameterInform::PublishWord(*this, parameter, value);
}

void cChannelMapper::InformTalkbackGroupName(int group)
{
    const UWORD parameter = UWORD(P_FIRST_TALKBACK_GROUP_NAME + group);
    if (GetNumberOfInformListItems(parameter) == 0)
        return;
    cJTNetMessage payload(TALKBACK_GROUP_NAME_LENGTH);
    payload.SetLength(TALKBACK_GROUP_NAME_LENGTH);
    memcpy(payload.GetDataBuffer(), mTalkbackGroupNames + group * TALKBACK_GROUP_NAME_LENGTH,
           TALKBACK_GROUP_NAME_LENGTH);
    Publish(parameter, payload);
}

void cChannelMapper::InformTalkbackGroupAssigns()
{
    for (int g = 0; g < NUMBER_OF_TALKBACK_GROUPS; ++g)
        InformTalkbackMixAssignsByGroup(g);
}

void cChannelMapper::InformTalkbackNumberOfGroupsActive()
{
    UBYTE count = 0;
    for (int g = 0; g < NUMBER_OF_TALKBACK_GROUPS; ++g)
        count = UBYTE(count + (mTalkbackGroupActive[g] ? 1 : 0));
    InformByte(P_ACTIVE_TALKBACK_GROUPS, count);
}

// Applies the talkback part, with the active groups under one flag and each group's block under
// its own. It is a template because allowed is a lambda of SetStatus.
template <typename tAllowed>
void cChannelMapper::SetTalkbackStatus(const cJTNetMessage &message, int &pos, UBYTE version,
                                       const tAllowed &allowed)
{
    // While talking, a bus that the recall gives to talkback or takes from
    // it switches over, so what each bus showed before is kept.
    bool before[NUMBER_OF_MONO_MIXES] = {};
    if (mTalk)
        for (int m = 0; m < NUMBER_OF_MONO_MIXES; ++m)
            before[m] = GetTalkbackAssignedAnyActiveGroup(UBYTE(m));
    UBYTE active[NUMBER_OF_TALKBACK_GROUPS] = {};
    UBYTE additive = 0;
    // Version 4 names a single active group by number and has no additive mode. A number past the
    // groups leaves none active.
    if (version == 4)
    {
        const UBYTE group = message.GetDataBufferUBYTE(pos++);
        if (group < NUMBER_OF_TALKBACK_GROUPS)
            active[group] = 1;
    }
    else
    {
        for (int g = 0; g < NUMBER_OF_TALKBACK_GROUPS; ++g)
            active[g] = message.GetDataBufferUBYTE(pos++) != 0 ? 1 : 0;
        additive = message.GetDataBufferUBYTE(pos++) != 0 ? 1 : 0;
    }

    bool applied = false;
    bool activeChanged = false;
    // The bytes were read above whether or not this flag allows them, so pos already stands at the
    // first group block.
    if (allowed(sFilter::TALKBACK_CURRENT_GROUPS_FLAG))
    {
        applied = true;
        bool &changed = activeChanged;
        for (int g = 0; g < NUMBER_OF_TALKBACK_GROUPS; ++g)
        {
            changed = changed || mTalkbackGroupActive[g] != active[g];
            mTalkbackGroupActive[g] = active[g];
        }
        *mTalkbackAdditiveGroupMode = additive;
        InformByte(P_TALKBACK_ADDITIVE_MODE, additive);
        for (int g = 0; g < NUMBER_OF_TALKBACK_GROUPS; ++g)
            InformByte(UWORD(P_FIRST_TALKBACK_GROUP_ACTIVE + g), mTalkbackGroupActive[g]);
        if (changed)
        {
            mTalkbackChanged = true;
            InformTalkbackNumberOfGroupsActive();
        }
        // Without additive mode the recalled set of active groups may not fit, so it is normalized
        // after the recalled flags are in place.
        if (!additive)
            TalkbackNormalizeSelectedGroupsForNonAdditive();
    }

    for (int g = 0; g < NUMBER_OF_TALKBACK_GROUPS; ++g)
    {
        if (!allowed(sFilter::FIRST_TALKBACK_GROUP_FLAG + g))
        {
            pos += TALKBACK_BLOCK_LENGTH;
            continue;
        }
        applied = true;
        mTalkbackGroupColours[g] = message.GetDataBufferUBYTE(pos++);
        InformByte(UWORD(P_FIRST_TALKBACK_GROUP_COLOUR + g), mTalkbackGroupColours[g]);
        char *name = mTalkbackGroupNames + g * TALKBACK_GROUP_NAME_LENGTH;
        memcpy(name, message.GetDataBuffer() + pos, TALKBACK_GROUP_NAME_LENGTH);
        // The stored bytes may lack a terminator, so the last one is forced to zero and the name
        // can be used as a C string.
        name[TALKBACK_GROUP_NAME_LENGTH - 1] = 0;
        pos += TALKBACK_GROUP_NAME_LENGTH;
        InformTalkbackGroupName(g);
        UBYTE *assigns = mTalkbackGroupMixAssigns + g * NUMBER_OF_MONO_MIXES;
        // The recalled slots replace the group's assignments; mixes that no slot names end up
        // unassigned.
        memset(assigns, 0, NUMBER_OF_MONO_MIXES);
        // Slots name strips, so an assignment follows its strip to wherever
        // the current mixer configuration puts it.
        const int slotsEnd = pos + SLOTS_LENGTH;
        while (pos + 2 <= slotsEnd)
        {
            const sChannelStripKey key = {eChannelStripType(message.GetDataBufferUBYTE(pos)),
                                          message.GetDataBufferUBYTE(pos + 1)};
            pos += 2;
            // Unused slots and strips that the current configuration lacks are passed over, so
            // their assignments are dropped.
            if (key.mChannelStripType == 0 || !mMixerConfiguration.DoesMixChannelExist(key))
                continue;
            const UBYTE mix = mMixerConfiguration.GetNumberOfMixChannel(key);
            if (mix >= NUMBER_OF_MONO_MIXES)
                continue;
            assigns[mix] = 1;
            // A stereo strip sets both of its mixes, and the odd slot that
            // ConvertTalkbackAssignsToStripKeys left unused is stepped over.
            if (mMixerConfiguration.IsMixChannelStereo(mix) && mix % 2 == 0 && mix + 1 < NUMBER_OF_MONO_MIXES)
            {
                assigns[mix + 1] = 1;
                pos += 2;
            }
        }
        // The extra step after a stereo strip can carry pos past the block: a stereo key in slot
        // 63 leaves it 2 bytes beyond. Setting it to the end keeps the next group aligned.
        pos = slotsEnd;
        mTalkbackChanged = true;
    }

    // When the filters held back both the active groups and all group blocks, nothing changed and
    // nothing is published.
    if (!applied)
        return;
    if (mTalk)
    {
        bool mixChanged = false;
        for (int m = 0; m < NUMBER_OF_MONO_MIXES; ++m)
            if (GetTalkbackAssignedAnyActiveGroup(UBYTE(m)) != before[m])
            {
                StartExternalInputChange(UBYTE(m));
                mixChanged = true;
            }
        // The argument is true when mixes switched through their assignments alone, and false when
        // the set of active groups changed as well.
        if (mixChanged || activeChanged)
            NotifyOthersOfTalkbackActivation(mixChanged && !activeChanged);
    }
    for (int m = 0; m < NUMBER_OF_MONO_MIXES; ++m)
        InformByte(UWORD(P_FIRST_TALKBACK_MIX_ASSIGN + m), GetTalkbackAssignedAnyActiveGroup(UBYTE(m)) ? 1 : 0);
    InformTalkbackGroupAssigns();
}

// Applies a status whose version byte stands at start. A full recall ignores the filters;
// otherwise a nonzero filter entry keeps the present state of its part.
void cChannelMapper::SetStatus(const cJTNetMessage &message, bool fullRecall, int start)
{
    if (start < 0 || start >= message.GetLength())
    {
        ERR_TRACE("Channel Mapper status without its version byte (%d bytes from %d)", message.GetLength(), start);
        return;
    }
    const UBYTE version = message.GetDataBufferUBYTE(start);
    const int length = StatusLength(version);
    if (length == 0)
    {
        ERR_TRACE("Version number mismatch: %d", version);
        return;
    }
    // Checked before anything is changed, so a truncated status leaves the patch as it was. The
    // parts below rely on it for their reads. Extra bytes at the end are accepted.
    if (message.GetLength() - start < length)
    {
        ERR_TRACE("Channel Mapper status version %d: %d bytes, needs %d", version, message.GetLength() - start,
                  length);
        return;
    }
    int pos = start + 1;
    // From here to the end there must be no early return, or the recall state would stay set.
    SetRecallState(true, fullRecall);
    const sChannelMapperRecallFilter &filter = mRecallFilters[0];
    auto allowed = [&](int flag) { return fullRecall || filter.mFlags[flag] == 0; };
    const bool full = version >= 4;

    // Input channels: active sources under the per-input filter, A-D under
    // the input bay's flag.
    bool allow[NUMBER_OF_INPUT_CHANNELS];
    bool anyAllowed = false;
    for (int i = 0; i < NUMBER_OF_INPUT_CHANNELS; ++i)
    {
        allow[i] = fullRecall || filter.mInputs[i] == 0;
        anyAllowed = anyAllowed || allow[i];
    }
    const bool inputs = allowed(sFilter::INPUT_BAY_FLAG);
    bool activeChanged = false;
    bool tableChanged[4] = {};
    // Two filters meet in this part, so it is read as soon as one of them lets something through,
    // and FullInputChannelPatch gets both to sort out. It can be skipped only when neither does.
    if (inputs || anyAllowed)
        FullInputChannelPatch(message, pos, version, allow, inputs, activeChanged, tableChanged[0], tableChanged[1],
                              tableChanged[2], tableChanged[3]);
    else
        pos += NUMBER_OF_INPUT_CHANNELS * (full ? CHANNEL_BLOCK : STATUS_RECORD);

    bool virtualChanged = false;
    if (version >= 2)
    {
        if (allowed(sFilter::VIRTUAL_SOUND_CHECK_FLAG))
        {
            virtualChanged = VirtualSoundCheckPatch(message, pos);
            // pos advances inside the call's argument, so each of the 128 enable bytes is
            // consumed, including those that change nothing.
            for (int i = 0; i < NUMBER_OF_INPUT_CHANNELS; ++i)
                if (SetVirtualInputActiveState(UBYTE(i), message.GetDataBufferUBYTE(pos++) != 0))
                    InformByte(UWORD(P_FIRST_VIRTUAL_INPUT_ENABLE + i), mVirtualInputEnabled[i]);
            bool rangeChanged = false;
            const UBYTE port = message.GetDataBufferUBYTE(pos++);
            if (port >= NUMBER_OF_VIRTUAL_SOUND_CHECK_PORTS)
                ERR_TRACE("Virtual sound check port %d in a status ignored", port);
            else if (port != *mVirtualSoundCheckPort)
            {
                *mVirtualSoundCheckPort = port;
                rangeChanged = true;
                InformByte(P_VIRTUAL_SOUND_CHECK_PORT, port);
            }
            // Kept within what the range's own setters keep: an end on the
            // start, 0 on 0 among them, is an empty range.
            const UBYTE rangeStart = std::min<UBYTE>(message.GetDataBufferUBYTE(pos++), NUMBER_OF_INPUT_CHANNELS - 1);
            // A stored start of 16 with an end of 10 becomes 16 and 16, which is empty. The start
            // is published one-based, here as 17.
            const UBYTE rangeEnd =
                std::max<UBYTE>(std::min<UBYTE>(message.GetDataBufferUBYTE(pos++), NUMBER_OF_INPUT_CHANNELS), rangeStart);
            if (rangeStart != *mVirtualSoundCheckRangeStart)
            {
                *mVirtualSoundCheckRangeStart = rangeStart;
                rangeChanged = true;
                InformWord(P_VIRTUAL_SOUND_CHECK_RANGE_START, UWORD(rangeStart + 1));
            }
            if (rangeEnd != *mVirtualSoundCheckRangeEnd)
            {
                *mVirtualSoundCheckRangeEnd = rangeEnd;
                rangeChanged = true;
                InformWord(P_VIRTUAL_SOUND_CHECK_RANGE_END, rangeEnd);
            }
            // Only the side that the mode replaces needs patching: the outputs of the ports in
            // record, the channel inputs in playback. A port change counts here too.
            if (rangeChanged && *mVirtualSoundCheckMode == VIRTUAL_SOUND_CHECK_RECORD)
            {
                ConfigureIOModule1OutputPatchBay();
                ConfigureIOModule2OutputPatchBay();
                ConfigureIOModule3OutputPatchBay();
                ConfigureZorvaneOutputPatchBay();
            }
            else if (rangeChanged && *mVirtualSoundCheckMode == VIRTUAL_SOUND_CHECK_PLAYBACK)
                ConfigureInputPatchBay();
        }
        else
            pos += VIRTUAL_SOUND_CHECK_LENGTH;
    }

    // Whether these two tables changed is only noted for now; they are published after the stereo
    // repair, which may alter them.
    bool insertReturnChanged[2] = {};
    if (allowed(sFilter::INSERT_FLAG))
    {
        insertReturnChanged[0] = IPChannelInsertReturnPatch(message, pos, 1);
        insertReturnChanged[1] = IPChannelInsertReturnPatch(message, pos, 2);
    }
    else
        pos += 2 * NUMBER_OF_INPUT_CHANNELS * STATUS_RECORD;

    if (!allowed(sFilter::OUTPUT_BAY_FLAG))
        pos += NUMBER_OF_ZORVANE_OUTPUTS * STATUS_RECORD;
    else if (ZorvaneOutputPatch(message, pos))
        InformObjectsOfChannelPatch(P_ZORVANE_OUTPUT_PATCH, NUMBER_OF_ZORVANE_OUTPUTS, mZorvaneOutputSources);

    bool mainsChanged[2] = {};
    // The first pass reads the external inputs and the second the insert returns, each seven
    // tables long and held by its own flag.
    for (int family = 0; family < 2; ++family)
    {
        if (!allowed(family == 0 ? sFilter::INPUT_BAY_FLAG : sFilter::INSERT_FLAG))
        {
            pos += MIX_TABLES_LENGTH;
            continue;
        }
        for (int kind = 0; kind < MIX_TABLE_PARAMETERS; ++kind)
        {
            const bool changed = family == 0 ? MixExternalInputPatch(message, pos, kind)
                                             : MixInsertReturnPatch(message, pos, kind);
            if (!changed)
                continue;
            // The mains can still be altered by the stereo repair below, so their inform waits;
            // the other kinds are published at once.
            if (kind == MAIN_KIND)
            {
                mainsChanged[family] = true;
                continue;
            }
            const sMixKind mix = MixKind(kind);
            // The parameters of a family follow the order of the kinds, so the base plus the kind
            // number gives the table's parameter.
            InformObjectsOfChannelPatch(
                UWORD((family == 0 ? P_MONO_GROUP_EXTERNAL_INPUTS : P_MONO_GROUP_INSERT_RETURNS) + kind),
                mix.mTableSize, family == 0 ? mix.mExternalInputs : mix.mInsertReturns);
        }
    }

    if (!allowed(sFilter::OUTPUT_BAY_FLAG))
        pos += NUMBER_OF_LOCAL_OUTPUTS * STATUS_RECORD;
    else if (LocalOutputPatch(message, pos))
        InformObjectsOfChannelPatch(P_LOCAL_OUTPUT_PATCH, NUMBER_OF_LOCAL_OUTPUTS, mStageBoxOutputSources);

    // The rack inputs may lose entries in the stereo repair, so their inform is held back, unlike
    // those of talkback and external talk.
    bool rackChanged = false;
    if (allowed(sFilter::INPUT_BAY_FLAG))
    {
        if (TalkbackPatch(message, pos))
            InformObjectsOfChannelPatch(P_TALKBACK_PATCH, 1, mTalkbackSource);
        rackChanged = RackPatch(message, pos);
        if (ExternalTalkToPAFLPatch(message, pos, version))
            InformObjectsOfChannelPatch(P_EXTERNAL_TALK_TO_PAFL_PATCH, NUMBER_OF_EXTERNAL_TALK_TO_PAFL,
                                        mExternalTalkToPAFLSources);
    }
    else
        pos += STATUS_RECORD + NUMBER_OF_FX_RACK_INPUTS * STATUS_RECORD +
               (full ? NUMBER_OF_EXTERNAL_TALK_TO_PAFL * STATUS_RECORD : (NUMBER_OF_EXTERNAL_TALK_TO_PAFL / 2) * STATUS_RECORD + 6);

    if (allowed(sFilter::OUTPUT_BAY_FLAG))
    {
        for (UBYTE slot = 0; slot < NUMBER_OF_IO_MODULES; ++slot)
            if (IOModuleOutputPatch(message, pos, slot))
                InformObjectsOfChannelPatch(UWORD(P_FIRST_IO_MODULE_OUTPUT_PATCH + slot), NUMBER_OF_IO_MODULE_OUTPUTS,
                                            mIOModuleOutputSources[slot]);
        if (StrondOutputPatch(message, pos, 1))
            InformObjectsOfChannelPatch(P_STROND_1_OUTPUT_PATCH, NUMBER_OF_STROND_OUTPUTS, mStrond1OutputSources);
        if (StrondOutputPatch(message, pos, 2))
            InformObjectsOfChannelPatch(P_STROND_2_OUTPUT_PATCH, NUMBER_OF_STROND_OUTPUTS, mStrond2OutputSources);
        if (VJOutputPatch(message, pos))
            InformObjectsOfChannelPatch(P_VJ_OUTPUT_PATCH, NUMBER_OF_VJ_OUTPUTS, mVJOutputSources);
    }
    else
        pos += (NUMBER_OF_IO_MODULES * NUMBER_OF_IO_MODULE_OUTPUTS + 2 * NUMBER_OF_STROND_OUTPUTS +
                NUMBER_OF_VJ_OUTPUTS) *
               STATUS_RECORD;

    bool dynamicsChanged = false;
    // A version 1 status has no bytes for the units, so pos stays put while the table is cleared.
    if (version == 1)
    {
        // Stores older than the dynamics units have none patched.
        for (int unit = 0; unit < NUMBER_OF_DYNAMICS_UNITS; ++unit)
        {
            if (mDynamicsInputSources[unit].IsSameSource(NO_AUDIO_SOURCE))
                continue;
            mDynamicsInputSources[unit] = NO_AUDIO_SOURCE;
            SetDirty(DIRTY_DYNAMICS_UNIT_PATCH + unit);
            dynamicsChanged = true;
        }
        ConfigureDynamicsInputs();
    }
    else if (allowed(sFilter::INSERT_FLAG))
        dynamicsChanged = DynamicsUnitPatch(message, pos);
    else
        pos += NUMBER_OF_DYNAMICS_UNITS * STATUS_RECORD;

    // No recall flag covers this part. Statuses of versions 1 and 2 end before it.
    if (version >= 3 && iMX6Patch(message, pos))
        InformObjectsOfChannelPatch(P_IMX6_PATCH, NUMBER_OF_IMX6_INPUTS, miMX6InputSources);

    if (version >= 4)
        SetTalkbackStatus(message, pos, version, allowed);

    // A recalled patch may not fit the stereo pairs of the configurations
    // in force: those pairs are repaired, and informed, as after a change
    // of configuration.
    sStereoRepair inputRepair;
    // Pair k is channels 2k and 2k + 1. The findings for all pairs are gathered in one
    // sStereoRepair, so the follow-up runs once and not once per pair.
    for (int k = 0; k < sInputConfigurationSettings::NUMBER_OF_INPUT_PAIRS; ++k)
        if (IsInputPairStereo(k))
            ValidateInputsForStereoRules(2 * k, inputRepair);
    sStereoRepair mainsRepair;
    if (mMixerConfiguration.mMainLRStereo)
        ValidateStereoMains(mMixerConfiguration, mainsRepair);
    TakeActionAfterInputStereoValidation(inputRepair);
    TakeActionAfterMainsStereoValidation(mainsRepair);
    if (mainsRepair.mExternalBroken)
        ConfigureMixExternalInputPatchBay();
    if (mainsRepair.mMainInsertBroken)
        ConfigureMixInsertReturnPatchBay();
    // A repair that removed dual FX or dynamics has already published the table concerned, so the
    // informs below leave it out.
    const bool rackInformed = inputRepair.mDualFXRemoved || mainsRepair.mDualFXRemoved;
    const bool dynamicsInformed = inputRepair.mDynamicsRemoved || mainsRepair.mDynamicsRemoved;

    // The tables held back above are published now, in their final state. Those the repair broke
    // are skipped, because its follow-up has already sent them and listeners would hear them
    // twice.
    for (int t = 0; t < 4; ++t)
        if (tableChanged[t] && !inputRepair.mSourceBroken[t])
            InformObjectsOfChannelPatch(UWORD(P_INPUT_SOURCE_A + t), NUMBER_OF_INPUT_CHANNELS, InputTable(t));
    if (virtualChanged && !inputRepair.mVirtualBroken)
        InformObjectsOfVirtualSoundCheckPatch();
    if (activeChanged && !inputRepair.mActiveDiffer)
        InformActiveInputSources();
    if (insertReturnChanged[0] && !inputRepair.mInsertBroken[0])
        InformObjectsOfChannelPatch(P_INPUT_INSERT_RETURN_1_PATCH, NUMBER_OF_INPUT_CHANNELS, mInsertReturn1Sources);
    if (insertReturnChanged[1] && !inputRepair.mInsertBroken[1])
        InformObjectsOfChannelPatch(P_INPUT_INSERT_RETURN_2_PATCH, NUMBER_OF_INPUT_CHANNELS, mInsertReturn2Sources);
    if (mainsChanged[0] && !mainsRepair.mExternalBroken)
        InformObjectsOfChannelPatch(P_MAIN_EXTERNAL_INPUTS, NUMBER_OF_MAINS, mMainExternalInputs);
    if (mainsChanged[1] && !mainsRepair.mMainInsertBroken)
        InformObjectsOfChannelPatch(P_MAIN_INSERT_RETURNS, NUMBER_OF_MAINS, mMainInsertReturns);
    if (rackChanged && !rackInformed)
        InformObjectsOfChannelPatch(P_RACK_PATCH, NUMBER_OF_FX_RACK_INPUTS, mFXRackInputSources);
    if (dynamicsChanged && !dynamicsInformed)
        InformObjectsOfChannelPatch(P_DYNAMICS_UNIT_PATCH, NUMBER_OF_DYNAMICS_UNITS, mDynamicsInputSources);

    // Runs after the repairs, since short sends, short returns and inserted FX depend on the final
    // patch.
    CheckForLongReturnsSendsAndInsertedFX();
    SetRecallState(false, false);
}

// Reads a status preceded by three bay bytes, a nonzero one meaning that the bay is kept. The
// version byte therefore stands at offset 3, and 4 bytes are the least that can be examined.
void cChannelMapper::SetStatusExtractFilters(const cJTNetMessage &message)
{
    if (message.GetLength() < 4)
    {
        ERR_TRACE("Channel Mapper bay recall of %d bytes ignored", message.GetLength());
        return;
    }
    // The filter in force is set aside, because SetStatus reads its flags from mRecallFilters[0].
    mRecallFilters[1] = mRecallFilters[0];
    sChannelMapperRecallFilter &filter = mRecallFilters[0];
    // Everything starts as kept, the per-input active sources included, and just the first three
    // flags are then taken from the message. Bytes 0, 1, 1 would recall the first bay alone.
    for (UBYTE &flag : filter.mFlags)
        flag = 1;
    for (UBYTE &keep : filter.mInputs)
        keep = 1;
    for (int bay = 0; bay < 3; ++bay)
        filter.mFlags[bay] = message.GetDataBufferUBYTE(bay) != 0 ? 1 : 0;
    SetStatus(message, false, 3);
    // SetStatus returns here even when it refuses the message, so the scene's own filter is put
    // back in that case as well.
    mRecallFilters[0] = mRecallFilters[1];
}
