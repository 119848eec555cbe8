// Scene updates of the patch bay: the scene's status merged with the current
// state, item by item with change tracking on, part by part under the
// update filter with it off. The answer is always a version-5 status and
// the object itself is left as it is.
#include "RirizOdu/Core/ChannelMapper.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"

#include <cstdio>
#include <cstring>

using namespace ChannelMapperProtocol;
using sFilter = sChannelMapperRecallFilter;

namespace ChannelMapperSceneUpdateDetail
{
// The offsets below all follow from this record size, which is 3 bytes: an input block of one
// active source byte and four records makes 13, and 1 + 128 * 13 gives 1665.
constexpr int UPDATE_RECORD = AUDIO_SOURCE_WIRE_SIZE;
// Offsets in the version-5 answer.
constexpr int V5_VIRTUAL_PATCH = 1665;
// Two virtual records for each of the 128 inputs lie before this: 1665 + 256 * 3 = 2433.
constexpr int V5_ENABLES = 2433;
constexpr int V5_PORT = 2561;
constexpr int V5_RANGE_START = 2562;
constexpr int V5_INSERT_RETURNS = 2564;
constexpr int V5_ZORVANE = 3332;
// Holds the external input tables of the mix kinds followed by their insert return tables, without
// a gap.
constexpr int V5_MIX_TABLES = 4868;
constexpr int V5_LOCAL_OUTPUTS = 6632;
constexpr int V5_TALKBACK_SOURCE = 6728;
constexpr int V5_RACK = 6731;
// Sixteen records, a left and a right for each external input: 48 bytes up to 6875.
constexpr int V5_TALK_TO_PAFL = 6827;
constexpr int V5_IO_MODULES = 6875;
constexpr int V5_STROND = 8027;
constexpr int V5_VJ = 8219;
constexpr int V5_DYNAMICS = 8339;
constexpr int V5_IMX6 = 8531;
// One byte per talkback group, twelve in all, with the additive mode byte directly behind them at
// 8555.
constexpr int V5_TALKBACK_ACTIVE = 8543;
constexpr int V5_TALKBACK_ADDITIVE = 8555;
constexpr int V5_TALKBACK_GROUPS = 8556;

// The patch bay's part of the scene manager's update scope, read when the
// update runs so that it is the scope of this update: a set flag (or
// per-input byte) takes the current state into the scene.
sFilter UpdateScope(const cStageBoxSceneSafesOrRecallFilter &filter)
{
    sFilter scope;
    SceneSafeFlagRuns::Write(&filter.mOther.mChannelMapper, int(sizeof filter.mOther.mChannelMapper), scope.mFlags);
    for (int c = 0; c < cChannelMapperBase::NUMBER_OF_INPUT_CHANNELS; ++c)
        scope.mInputs[c] = filter.mInputs[c].mSourceSelect ? 1 : 0;
    return scope;
}
} // namespace ChannelMapperSceneUpdateDetail

using namespace ChannelMapperSceneUpdateDetail;

void cChannelMapper::UpdateCurrentStore(const cJTNetMessage &message)
{
    // The reply is emptied first, so a failure never carries status data.
    auto fail = [&] {
        mMessage.SetLength(0);
        SendReply(message.mConnectionId, message.mSource, M_REPLY_FAIL);
    };
    const bool tracking = mTrackingChanges;
    // With tracking on but nothing marked as changed, there is no current state to merge, and the
    // request is answered with a failure instead of an unaltered scene.
    if (tracking && !GetDirty())
    {
        fail();
        return;
    }
    // An empty message counts as version 0, without its first byte being read.
    const UBYTE version = message.GetLength() > 0 ? message.GetDataBufferUBYTE(0) : 0;
    const int length = StatusLength(version);
    if (length == 0)
    {
        ERR_TRACE("Version number mismatch %d", version);
        fail();
        return;
    }
    // The only length check: all later reads at pos rely on it. A longer message is accepted and
    // its extra bytes are not read.
    if (message.GetLength() < length)
    {
        ERR_TRACE("Channel Mapper update of version %d: %d bytes, needs %d", version, message.GetLength(), length);
        fail();
        return;
    }

    // The working copy is the current status in the outgoing record.
    PackageStatus();
    UBYTE *out = mMessage.GetDataBuffer();
    const UBYTE *in = message.GetDataBuffer();
    const sChannelMapperRecallFilter scope = UpdateScope(mSceneFilter);
    // The read position starts behind the version byte and follows the layout of the incoming
    // version, while destinations are fixed version-5 offsets. It must therefore move past every
    // stored item, taken or not; one missed step would shift everything after it.
    int pos = 1;
    auto keepsPart = [&](int flag) { return scope.mFlags[flag] != 0; };
    // Copies from the read position without advancing it; the caller does that.
    auto take = [&](int destination, int bytes) { memcpy(out + destination, in + pos, size_t(bytes)); };
    auto writeNone = [&](int destination) { WriteAudioSource(mMessage, destination, NO_AUDIO_SOURCE); };
    // One table of `count` records at `destination`, flag row `row`.
    auto records = [&](int destination, int count, int row, int flag, bool insertAware) {
        // Compares and copies record by record, since neighbours in one table can differ in their
        // dirty flags or in carrying an insert send.
        for (int i = 0; i < count; ++i, pos += UPDATE_RECORD)
        {
            const int at = destination + UPDATE_RECORD * i;
            // Taken means the scene's value replaces the current one. Under tracking a dirty
            // record stays current. Under the filter a set flag keeps the whole part. In
            // insert-aware tables a single record also stays current if the insert flag is set and
            // either its current or its stored source is an insert send, so inserts that are kept
            // do not lose their sends.
            bool taken;
            if (tracking)
                taken = !IsDirty(row + i);
            else if (keepsPart(flag))
                taken = false;
            else
                taken = !(insertAware && keepsPart(sFilter::INSERT_FLAG) &&
                          (ReadAudioSource(mMessage, at).IsInsertSend() || ReadAudioSource(message, pos).IsInsertSend()));
            if (taken)
                take(at, UPDATE_RECORD);
        }
    };

    // Input channels.
    for (int c = 0; c < NUMBER_OF_INPUT_CHANNELS; ++c)
    {
        // Channel 2 starts at 1 + 26 = 27: the active source byte there, then its four records at
        // 28, 31, 34 and 37.
        const int block = 1 + 13 * c;
        const bool activeTaken = tracking ? !IsDirty(DIRTY_ACTIVE_INPUT_SOURCE + c) : scope.mInputs[c] == 0;
        // From version 4 on, the stored block has the same shape as the answer's. Older versions
        // hold a single record per channel, handled below.
        if (version >= 4)
        {
            if (activeTaken)
                take(block, 1);
            ++pos;
            for (int t = 0; t < 4; ++t)
                records(block + 1 + UPDATE_RECORD * t, 1, DIRTY_SOURCE_A + 128 * t + c, sFilter::INPUT_BAY_FLAG, false);
            continue;
        }
        // Old stores have no active source to take, so the none value is written in its place.
        if (activeTaken)
            out[block] = ACTIVE_INPUT_SOURCE_NONE;
        const bool aTaken = tracking ? !IsDirty(DIRTY_SOURCE_A + c) : !keepsPart(sFilter::INPUT_BAY_FLAG);
        if (aTaken)
            take(block + 1, UPDATE_RECORD);
        pos += UPDATE_RECORD;
        // The other three sources do not exist in an old store and are blanked. Under the filter
        // they follow the decision for source A; under tracking each goes by its own dirty flag.
        for (int t = 1; t < 4; ++t)
            if (tracking ? !IsDirty(DIRTY_SOURCE_A + 128 * t + c) : aTaken)
                writeNone(block + 1 + UPDATE_RECORD * t);
    }

    // A version 1 store has no virtual sound check part, so nothing is skipped and the answer
    // keeps the current one.
    if (version >= 2)
    {
        if (tracking)
        {
            // The filter flag passed as 0 has no effect, because tracking decides first.
            records(V5_VIRTUAL_PATCH, 2 * NUMBER_OF_INPUT_CHANNELS, DIRTY_VIRTUAL_INPUT_SOURCE, 0, false);
            for (int c = 0; c < NUMBER_OF_INPUT_CHANNELS; ++c, ++pos)
                if (!IsDirty(DIRTY_VIRTUAL_INPUT_ENABLE + c))
                    take(V5_ENABLES + c, 1);
            if (!IsDirty(DIRTY_VIRTUAL_SOUND_CHECK_PORT))
                take(V5_PORT, 1);
            ++pos;
            if (!IsDirty(DIRTY_VIRTUAL_SOUND_CHECK_RANGE))
                take(V5_RANGE_START, 2);
            pos += 2;
        }
        else
        {
            // The part is taken or kept as a whole: 768 bytes of records, 128 enables, the port
            // and a two-byte range start make 899.
            constexpr int bytes = V5_INSERT_RETURNS - V5_VIRTUAL_PATCH;
            if (!keepsPart(sFilter::VIRTUAL_SOUND_CHECK_FLAG))
                take(V5_VIRTUAL_PATCH, bytes);
            pos += bytes;
        }
    }

    records(V5_INSERT_RETURNS, NUMBER_OF_INPUT_CHANNELS, DIRTY_INPUT_INSERT_RETURN_1, sFilter::INSERT_FLAG, false);
    records(V5_INSERT_RETURNS + UPDATE_RECORD * NUMBER_OF_INPUT_CHANNELS, NUMBER_OF_INPUT_CHANNELS,
            DIRTY_INPUT_INSERT_RETURN_2, sFilter::INSERT_FLAG, false);
    records(V5_ZORVANE, NUMBER_OF_ZORVANE_OUTPUTS, DIRTY_ZORVANE_OUTPUTS, sFilter::OUTPUT_BAY_FLAG, true);
    int mixTable = V5_MIX_TABLES;
    // Family 0 is the external inputs and family 1 the insert returns. mixTable runs on across
    // both, so the kinds must be visited in the stored order even where nothing is taken.
    for (int family = 0; family < 2; ++family)
    {
        for (int kind = 0; kind < 7; ++kind)
        {
            const sMixKind mix = MixKind(kind);
            records(mixTable, mix.mTableSize, family == 0 ? mix.mExternalInputFlags : mix.mInsertReturnFlags,
                    family == 0 ? sFilter::INPUT_BAY_FLAG : sFilter::INSERT_FLAG, false);
            mixTable += UPDATE_RECORD * mix.mTableSize;
        }
    }
    records(V5_LOCAL_OUTPUTS, NUMBER_OF_LOCAL_OUTPUTS, DIRTY_LOCAL_OUTPUTS, sFilter::OUTPUT_BAY_FLAG, true);
    records(V5_TALKBACK_SOURCE, 1, DIRTY_TALKBACK_SOURCE, sFilter::INPUT_BAY_FLAG, false);
    records(V5_RACK, NUMBER_OF_FX_RACK_INPUTS, DIRTY_RACK_PATCH, sFilter::INPUT_BAY_FLAG, true);
    if (version >= 4)
        records(V5_TALK_TO_PAFL, NUMBER_OF_EXTERNAL_TALK_TO_PAFL, DIRTY_EXTERNAL_TALK_TO_PAFL, sFilter::INPUT_BAY_FLAG, false);
    else
    {
        // Older stores kept one record per external input: left and right
        // follow from it.
        for (int k = 0; k < NUMBER_OF_EXTERNAL_TALK_TO_PAFL / 2; ++k, pos += UPDATE_RECORD)
        {
            if (tracking ? IsDirty(DIRTY_EXTERNAL_TALK_TO_PAFL + 2 * k) : keepsPart(sFilter::INPUT_BAY_FLAG))
                continue;
            // Old record 3 fills new records 6 and 7. The right side is derived from the converted
            // left, not from the stored value.
            const sAudioSource left = LegacyExternalTalkToPAFLValidationLHS(ReadAudioSource(message, pos));
            WriteAudioSource(mMessage, V5_TALK_TO_PAFL + UPDATE_RECORD * 2 * k, left);
            WriteAudioSource(mMessage, V5_TALK_TO_PAFL + UPDATE_RECORD * (2 * k + 1),
                             LegacyExternalTalkToPAFLValidationRHS(left));
        }
        // Old stores hold two more records here, which have no place in the answer but must be
        // stepped over to reach the I/O modules.
        pos += 2 * UPDATE_RECORD;
    }
    for (int slot = 0; slot < NUMBER_OF_IO_MODULES; ++slot)
        records(V5_IO_MODULES + UPDATE_RECORD * NUMBER_OF_IO_MODULE_OUTPUTS * slot, NUMBER_OF_IO_MODULE_OUTPUTS,
                DIRTY_IO_MODULE_1_OUTPUTS + NUMBER_OF_IO_MODULE_OUTPUTS * slot, sFilter::OUTPUT_BAY_FLAG, true);
    records(V5_STROND, NUMBER_OF_STROND_OUTPUTS, DIRTY_STROND_1_OUTPUTS, sFilter::OUTPUT_BAY_FLAG, true);
    records(V5_STROND + UPDATE_RECORD * NUMBER_OF_STROND_OUTPUTS, NUMBER_OF_STROND_OUTPUTS, DIRTY_STROND_2_OUTPUTS,
            sFilter::OUTPUT_BAY_FLAG, true);
    records(V5_VJ, NUMBER_OF_VJ_OUTPUTS, DIRTY_VJ_OUTPUTS, sFilter::OUTPUT_BAY_FLAG, true);
    // The dynamics part exists from version 2 and the IMX6 part from version 3. For older stores
    // the answer keeps the current records.
    if (version >= 2)
        records(V5_DYNAMICS, NUMBER_OF_DYNAMICS_UNITS, DIRTY_DYNAMICS_UNIT_PATCH, sFilter::INSERT_FLAG, false);
    if (version >= 3)
        records(V5_IMX6, NUMBER_OF_IMX6_INPUTS, DIRTY_IMX6_PATCH, sFilter::OUTPUT_BAY_FLAG, true);

    if (version >= 4)
    {
        UBYTE active[NUMBER_OF_TALKBACK_GROUPS] = {};
        UBYTE additive = 0;
        // Version 4 stores the number of the one active group, so 2 sets only the third flag, and
        // a number past the last group leaves none active. It has no additive mode, which counts
        // as off. Version 5 stores a byte per group and then the mode, each reduced to 0 or 1.
        if (version == 4)
        {
            const UBYTE group = in[pos++];
            if (group < NUMBER_OF_TALKBACK_GROUPS)
                active[group] = 1;
        }
        else
        {
            for (UBYTE &flag : active)
                flag = in[pos++] != 0 ? 1 : 0;
            additive = in[pos++] != 0 ? 1 : 0;
        }
        // Active groups and additive mode have separate dirty flags but share one filter flag, so
        // only tracking can keep one and take the other.
        const bool keepActive =
            tracking ? IsDirty(DIRTY_TALKBACK_ACTIVE_GROUPS) : keepsPart(sFilter::TALKBACK_CURRENT_GROUPS_FLAG);
        const bool keepAdditive =
            tracking ? IsDirty(DIRTY_TALKBACK_ADDITIVE_MODE) : keepsPart(sFilter::TALKBACK_CURRENT_GROUPS_FLAG);
        if (!keepActive)
            memcpy(out + V5_TALKBACK_ACTIVE, active, sizeof active);
        if (!keepAdditive)
            out[V5_TALKBACK_ADDITIVE] = additive;
        // A group's block is kept or taken whole, so one dirty flag covers everything stored for
        // that group.
        for (int g = 0; g < NUMBER_OF_TALKBACK_GROUPS; ++g, pos += TALKBACK_BLOCK_LENGTH)
        {
            const bool keep =
                tracking ? IsDirty(DIRTY_TALKBACK_GROUPS + g) : keepsPart(sFilter::FIRST_TALKBACK_GROUP_FLAG + g);
            if (!keep)
                take(V5_TALKBACK_GROUPS + TALKBACK_BLOCK_LENGTH * g, TALKBACK_BLOCK_LENGTH);
        }
    }
    SendReply(message.mConnectionId, message.mSource, M_REPLY_OK);
}

void cChannelMapper::TalkbackResetGroup1FromMessage(const cJTNetMessage &message)
{
    // The message holds one byte per mix. A shorter one is dropped before anything is changed.
    if (message.GetLength() < NUMBER_OF_MONO_MIXES)
    {
        ERR_TRACE("Talkback group 1 reset of %d bytes ignored", message.GetLength());
        return;
    }
    // Clears the whole field first, so no tail of a longer old name remains behind the new one.
    memset(mTalkbackGroupNames, 0, TALKBACK_GROUP_NAME_LENGTH);
    snprintf(mTalkbackGroupNames, TALKBACK_GROUP_NAME_LENGTH, "Talkback Group %d", 1);
    mTalkbackGroupColours[0] = TALKBACK_GROUP_DEFAULT_COLOUR;
    InformTalkbackGroupName(0);
    InformByte(P_FIRST_TALKBACK_GROUP_COLOUR, mTalkbackGroupColours[0]);

    // Has to be read before the active groups change below, because the later comparisons need to
    // know which buses talkback held until now.
    bool before[NUMBER_OF_MONO_MIXES];
    for (int m = 0; m < NUMBER_OF_MONO_MIXES; ++m)
        before[m] = GetTalkbackAssignedAnyActiveGroup(UBYTE(m));
    // Index 0 is talkback group 1, which becomes the only active group.
    for (int g = 0; g < NUMBER_OF_TALKBACK_GROUPS; ++g)
        mTalkbackGroupActive[g] = g == 0 ? 1 : 0;
    mTalkbackChanged = true;
    SetDirty(DIRTY_TALKBACK_ACTIVE_GROUPS);
    for (int g = 0; g < NUMBER_OF_TALKBACK_GROUPS; ++g)
        InformByte(UWORD(P_FIRST_TALKBACK_GROUP_ACTIVE + g), mTalkbackGroupActive[g]);
    InformTalkbackNumberOfGroupsActive();

    for (int m = 0; m < NUMBER_OF_MONO_MIXES; ++m)
    {
        const bool value = message.GetDataBufferUBYTE(m) != 0;
        if (value == before[m])
            continue;
        mTalkbackGroupMixAssigns[m] = value ? 1 : 0;
        SetDirty(DIRTY_TALKBACK_GROUPS);
        InformByte(UWORD(P_FIRST_TALKBACK_MIX_ASSIGN + m), value ? 1 : 0);
    }
    // While talking, a bus that talkback now takes or lets go switches over.
    if (mTalk)
        for (int m = 0; m < NUMBER_OF_MONO_MIXES; ++m)
            if (GetTalkbackAssignedAnyActiveGroup(UBYTE(m)) != before[m])
                StartExternalInputChange(UBYTE(m));
    InformTalkbackGroupAssigns();
}
