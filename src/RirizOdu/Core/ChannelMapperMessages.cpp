// The patch bay's entry point: which parameter goes to which handler, what
// follows a handler (the FX check, forwarding to the listeners) and what a
// newly linked listener is told.
#include "RirizOdu/Core/ChannelMapper.h"

#include "JTNet/Core/Trace.h"

#include <algorithm>
#include <cstring>

using namespace ChannelMapperProtocol;

namespace ChannelMapperMessagesDetail
{
// Every bay, talkback part and input safe: a filtered recall has nothing to
// take, not even the parts no filter guards.
bool IsEverythingSafe(const sChannelMapperRecallFilter &filter)
{
    // The bays and talkback parts come first; after them a single input whose flag is 0 is enough
    // to give the recall something to do.
    if (!filter.AreAllFiltersSet())
        return false;
    for (UBYTE flag : filter.mInputs)
        if (flag == 0)
            return false;
    return true;
}
} // namespace ChannelMapperMessagesDetail

// Wraps the handling of one message: clears the counters, dispatches, then traces what was
// counted.
void cChannelMapper::EntrypointMessage(cJTNetMessage &message)
{
    // These three counts belong to one message. InformSourceParameter reads them during the
    // dispatch, so counts left from an earlier message would make it publish the table when
    // forwarding would do.
    mRefusedSources = 0;
    mForcedMutedSources = 0;
    mNotImplementedSources = 0;
    Dispatch(message);
    TraceRefusedSources();
}

// Store commands are handled in the switch, parameters go to HandleOwnParameter, and what neither
// takes ends up in the base class.
void cChannelMapper::Dispatch(cJTNetMessage &message)
{
    if (message.mMethod == M_CURRENT_STORE_TRACKING_CHANGES)
    {
        // An empty request is dropped here, since the flag is read from its first byte.
        if (message.GetLength() < 1)
        {
            ERR_TRACE("Tracking request without its flag ignored");
            return;
        }
        SetTrackingChanges(message.GetDataBufferUBYTE(0) != 0);
        return;
    }
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message, true, 0);
        return;
    // Unlike the unconditional set above, this one passes false to SetStatus and is dropped
    // altogether when the filter guards everything.
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!ChannelMapperMessagesDetail::IsEverythingSafe(GetRecallFilter()))
            SetStatus(message, false, 0);
        return;
    // The status is packed first, so that it is ready when the reply goes out.
    case M_ALL_GET_CURRENT_STORE:
        PackageStatus();
        SendReply(message.mConnectionId, message.mSource, M_REPLY_OK);
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        UpdateCurrentStore(message);
        return;
    case M_SET_STATUS_EXTRACT_FILTERS:
        SetStatusExtractFilters(message);
        return;
    default:
        break;
    }
    // Methods below PARAMETER_BASE skip the parameter handlers. A parameter that was refused for
    // its length also counts as handled and does not reach the base class.
    if (message.mMethod >= PARAMETER_BASE && HandleOwnParameter(message))
        return;
    cNetObject::EntrypointMessage(message);
}

// True means too short, and the refusal is traced here. Callers then return true themselves, so
// that the message is taken as dealt with.
bool cChannelMapper::IsShortParameter(const cJTNetMessage &message, int needed) const
{
    if (message.GetLength() >= needed)
        return false;
    ERR_TRACE("Channel Mapper parameter 0x%04X: %d bytes, needs %d", message.mMethod, message.GetLength(), needed);
    return true;
}

// Keeps a name of at most TALKBACK_GROUP_NAME_LENGTH - 1 characters and tells the listeners. There
// is no minimum length: a text length of 0 simply leaves the name empty.
void cChannelMapper::SetTalkbackGroupName(const cJTNetMessage &message, int group)
{
    // The names lie back to back in one array, so group 2 starts at twice the name length.
    char *name = mTalkbackGroupNames + group * TALKBACK_GROUP_NAME_LENGTH;
    const int length = message.GetLength();
    const int text = message.GetDataBufferStringLength(0);
    // Clearing the whole field first supplies the closing NUL, as the copy below leaves at least
    // the last byte alone, and wipes the rest of a longer old name.
    memset(name, 0, TALKBACK_GROUP_NAME_LENGTH);
    if (text > 0)
        memcpy(name, message.GetDataBuffer(), size_t(std::min(text, TALKBACK_GROUP_NAME_LENGTH - 1)));
    SetDirty(DIRTY_TALKBACK_GROUPS + group);
    // At least one byte follows the text, so the name came with its NUL and the message can be
    // forwarded as received.
    if (text < length)
    {
        InformOtherObjects(message);
        return;
    }
    ERR_TRACE("Talkback group %d name of %d bytes without its NUL, kept as \"%s\"", group + 1, length, name);
    // The received header, so that the sender is still not told its own
    // change, around the name as kept.
    cJTNetMessage kept(message);
    // The copy takes the full field length, so the listeners get the name with its NUL and zero
    // padding, whatever the length of the received payload.
    kept.SetLength(TALKBACK_GROUP_NAME_LENGTH);
    memcpy(kept.GetDataBuffer(), name, TALKBACK_GROUP_NAME_LENGTH);
    InformOtherObjects(kept);
}

// The dirty flags are reset when tracking is switched off as well as on, so changes flagged before
// the switch are not carried over.
void cChannelMapper::SetTrackingChanges(bool on)
{
    mTrackingChanges = on;
    ResetSceneUpdateDirty();
}

// Returns true when the parameter belongs to this object, even if the message was refused or
// ignored, and false to leave it to the base class. The usual order in a branch is to check the
// length, store, run the FX check and then inform the listeners.
bool cChannelMapper::HandleOwnParameter(cJTNetMessage &message)
{
    const UWORD parameter = message.mMethod;
    const int length = message.GetLength();
    // Minimum payload of each handled parameter; a shorter one is refused.
    auto refuseShort = [&](int needed) { return IsShortParameter(message, needed); };

    // The four source parameters are consecutive, so the distance from the first is the table
    // index: 0 for A, 3 for D.
    if (parameter >= P_INPUT_SOURCE_A && parameter <= P_INPUT_SOURCE_D)
    {
        if (refuseShort(INPUT_SOURCE_TABLE_LENGTH))
            return true;
        InputChannelSourcePatch(message, parameter - P_INPUT_SOURCE_A);
        // Runs after the whole table has been taken, so the check sees the new sources.
        CheckForLongReturnsSendsAndInsertedFX();
        InformSourceParameter(message);
        return true;
    }
    // Tried in this order until one takes the message; the later ones are then not called.
    if (HandleOutputPatch(message) || HandleSoundCheckParameter(message) || HandleTalkbackParameter(message))
        return true;
    // The length is not checked here, because SetTalkbackGroupName copes with short names and
    // missing terminators itself.
    if (parameter >= P_FIRST_TALKBACK_GROUP_NAME && parameter < P_FIRST_TALKBACK_GROUP_NAME + NUMBER_OF_TALKBACK_GROUPS)
    {
        SetTalkbackGroupName(message, parameter - P_FIRST_TALKBACK_GROUP_NAME);
        return true;
    }
    if (parameter >= P_FIRST_TALKBACK_GROUP_COLOUR &&
        parameter < P_FIRST_TALKBACK_GROUP_COLOUR + NUMBER_OF_TALKBACK_GROUPS)
    {
        // Needed before the read below, which takes the first payload byte as the colour.
        if (refuseShort(1))
            return true;
        const int group = parameter - P_FIRST_TALKBACK_GROUP_COLOUR;
        mTalkbackGroupColours[group] = message.GetDataBufferUBYTE(0);
        SetDirty(DIRTY_TALKBACK_GROUPS + group);
        InformOtherObjects(message);
        return true;
    }

    switch (parameter)
    {
    case P_ACTIVE_INPUT_SOURCES:
    {
        if (refuseShort(ACTIVE_INPUT_SOURCES_LENGTH))
            return true;
        const bool corrected = ActiveInputChannelSources(message);
        CheckForLongReturnsSendsAndInsertedFX();
        // After a correction the request no longer matches what is stored, so the listeners get
        // the table itself. Asking for B on the right of a stereo pair whose left is on A is such
        // a case.
        if (corrected)
            InformActiveInputSources();
        else
            InformOtherObjects(message);
        return true;
    }
    case P_VIRTUAL_SOUND_CHECK_START_LIMITS:
    case P_VIRTUAL_SOUND_CHECK_END_LIMITS:
        // The limits of the screen controls: written back by listeners, never taken.
        return true;
    case P_TALKBACK_RESET_GROUP_1:
        if (refuseShort(NUMBER_OF_MONO_MIXES))
            return true;
        TalkbackResetGroup1FromMessage(message);
        return true;
    case P_SURFACE_HEADPHONE_PAFL:
        if (refuseShort(2))
            return true;
        SetSurfaceHeadphonePAFLNumber(message.GetDataBufferUBYTE(0), message.GetDataBufferUBYTE(1));
        return true;
    case P_SET_ALL_ACTIVE_INPUT_SOURCE:
        if (refuseShort(1))
            return true;
        // Forwarded before it is carried out, so the listeners see the request first and then the
        // resulting table, which SetAllActiveInputSource publishes in any case.
        InformOtherObjects(message);
        SetAllActiveInputSource(message.GetDataBufferUBYTE(0));
        return true;
    case P_SET_CHANNEL_ACTIVE_INPUT_SOURCE:
        if (refuseShort(2))
            return true;
        // Not forwarded, unlike the requests for all channels and for a range: listeners learn of
        // the change from the table, which is published if a value changed.
        SetChannelActiveInputSourceMessage(message);
        return true;
    case P_SET_RANGE_ACTIVE_INPUT_SOURCE:
        if (refuseShort(3))
            return true;
        // The request goes out even if it changes nothing; the table follows only if it does.
        InformOtherObjects(message);
        SetChannelRangeActiveInputSource(message);
        return true;
    case P_SET_ARRAY_ACTIVE_INPUT_SOURCE:
        // An exact match is asked for, not a minimum. A message of another length is dropped
        // without a trace but still counts as handled.
        if (length == ARRAY_ACTIVE_INPUT_SOURCE_LENGTH)
            SetChannelArrayActiveInputSource(message);
        return true;
    default:
        return false;
    }
}

// Writes count records into mMessage from the given byte offset. The caller has to set the message
// length first, as this does not grow it.
void cChannelMapper::PackSourceTable(const sAudioSource *table, int count, int offset)
{
    for (int i = 0; i < count; ++i)
        WriteAudioSource(mMessage, offset + AUDIO_SOURCE_WIRE_SIZE * i, table[i]);
}

// Gives a newly linked listener the current value. The value is looked up under the source method,
// but the reply carries the destination method, which is the listener's own name for it.
void cChannelMapper::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    // False means this object has no value to pack for the method, so the base class gets the
    // request unchanged.
    if (!PackParameter(sourceMethod))
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    SendReply(connectionId, handle, destinationMethod);
}

// Forwards the received table or publishes the stored one, depending on the counters of the
// current message. It therefore has to run after the records were read and before
// EntrypointMessage clears the counters for the next message.
void cChannelMapper::InformSourceParameter(const cJTNetMessage &message)
{
    // Records were refused or taken as muted: the listeners get the table as
    // kept, the sender included, not the records it sent.
    if (mRefusedSources == 0 && mForcedMutedSources == 0 && mNotImplementedSources == 0)
        InformOtherObjects(message);
    else if (PackParameter(message.mMethod))
        Publish(message.mMethod, mMessage);
}

// Packs the current value of one parameter into mMessage, replacing what was there, and returns
// false with mMessage untouched if it has none. Both UpdateNewObject and InformSourceParameter
// rely on it, so a new listener and a corrected one get the same format.
bool cChannelMapper::PackParameter(UWORD p)
{
    auto table = [&](const sAudioSource *sources, int count) {
        mMessage.SetLength(UWORD(AUDIO_SOURCE_WIRE_SIZE * count));
        PackSourceTable(sources, count, 0);
    };
    auto byte = [&](UBYTE value) {
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(value, 0);
    };
    // Five bytes: the lower limit at 0, the upper at 2 and a zero byte at 4.
    auto limits = [&](UWORD lower, UWORD upper) {
        mMessage.SetLength(5);
        mMessage.SetDataBufferUWORD(lower, 0);
        mMessage.SetDataBufferUWORD(upper, 2);
        mMessage.SetDataBufferUBYTE(0, 4);
    };
    // A half-open range test: with a count of 4, first + 3 matches and first + 4 does not.
    auto in = [p](UWORD first, int count) { return p >= first && p < first + count; };
    // External inputs (0x1096..0x109C) and insert returns (0x109D..0x10A3)
    // share the order of the mix kinds.
    const sAudioSource *externalInputs[] = {mMonoGroupExternalInputs,  mStereoGroupExternalInputs,
                                            mMonoAuxExternalInputs,    mStereoAuxExternalInputs,
                                            mMainExternalInputs,       mMonoMatrixExternalInputs,
                                            mStereoMatrixExternalInputs};
    const sAudioSource *insertReturns[] = {mMonoGroupInsertReturns, mStereoGroupInsertReturns, mMonoAuxInsertReturns,
                                           mStereoAuxInsertReturns, mMainInsertReturns,        mMonoMatrixInsertReturns,
                                           mStereoMatrixInsertReturns};
    // Entry counts for both arrays above, so the three lists have to stay in the same order.
    // Parameter 0x109A is 0x1096 + 4 and packs mMainExternalInputs with NUMBER_OF_MAINS entries;
    // 0x10A1 is 0x109D + 4 and packs mMainInsertReturns with the same count.
    const int mixCounts[] = {NUMBER_OF_MONO_MIXES, NUMBER_OF_STEREO_MIXES, NUMBER_OF_MONO_MIXES, NUMBER_OF_STEREO_MIXES,
                             NUMBER_OF_MAINS,      NUMBER_OF_MONO_MIXES,   NUMBER_OF_STEREO_MIXES};

    if (in(P_INPUT_SOURCE_A, 4))
        table(InputTable(p - P_INPUT_SOURCE_A), NUMBER_OF_INPUT_CHANNELS);
    else if (p == P_ACTIVE_INPUT_SOURCES)
    {
        mMessage.SetLength(ACTIVE_INPUT_SOURCES_LENGTH);
        // One byte for each channel, the layout that ActiveInputChannelSources reads, so a packed
        // table can be sent back as a request.
        for (int i = 0; i < NUMBER_OF_INPUT_CHANNELS; ++i)
            mMessage.SetDataBufferUBYTE(UBYTE(mActiveInputChannelSources[i]), i);
    }
    else if (p == P_VIRTUAL_SOUND_CHECK_PATCH)
    {
        // Two tables in one payload: the virtual inputs first, the virtual outputs directly behind
        // them.
        mMessage.SetLength(UWORD(2 * AUDIO_SOURCE_WIRE_SIZE * NUMBER_OF_INPUT_CHANNELS));
        PackSourceTable(mVirtualInputSources, NUMBER_OF_INPUT_CHANNELS, 0);
        PackSourceTable(mVirtualOutputSources, NUMBER_OF_INPUT_CHANNELS,
                        AUDIO_SOURCE_WIRE_SIZE * NUMBER_OF_INPUT_CHANNELS);
    }
    else if (p == P_VIRTUAL_SOUND_CHECK_RANGE_START || p == P_VIRTUAL_SOUND_CHECK_RANGE_END)
    {
        // The start is stored counting from 0 and sent counting from 1, while the end goes out as
        // stored. A stored 8 and 24 are sent as 9 and 24, meaning channels 9 to 24. The limits
        // below follow from this: the start may go from 1 to 24, the end from 9 to the last
        // channel.
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(p == P_VIRTUAL_SOUND_CHECK_RANGE_START ? UWORD(*mVirtualSoundCheckRangeStart + 1)
                                                                            : UWORD(*mVirtualSoundCheckRangeEnd),
                                    0);
    }
    else if (p == P_VIRTUAL_SOUND_CHECK_START_LIMITS)
        limits(1, *mVirtualSoundCheckRangeEnd);
    else if (p == P_VIRTUAL_SOUND_CHECK_END_LIMITS)
        limits(UWORD(*mVirtualSoundCheckRangeStart + 1), NUMBER_OF_INPUT_CHANNELS);
    else if (in(P_FIRST_VIRTUAL_INPUT_ENABLE, NUMBER_OF_INPUT_CHANNELS))
        byte(mVirtualInputEnabled[p - P_FIRST_VIRTUAL_INPUT_ENABLE]);
    else if (p == P_VIRTUAL_SOUND_CHECK_MODE)
        byte(UBYTE(*mVirtualSoundCheckMode));
    else if (p == P_VIRTUAL_SOUND_CHECK_PORT)
        byte(*mVirtualSoundCheckPort);
    else if (p == P_LOCAL_OUTPUT_PATCH)
        table(mStageBoxOutputSources, NUMBER_OF_LOCAL_OUTPUTS);
    else if (p == P_INPUT_INSERT_RETURN_1_PATCH)
        table(mInsertReturn1Sources, NUMBER_OF_INPUT_CHANNELS);
    else if (p == P_INPUT_INSERT_RETURN_2_PATCH)
        table(mInsertReturn2Sources, NUMBER_OF_INPUT_CHANNELS);
    else if (in(P_FIRST_IO_MODULE_OUTPUT_PATCH, NUMBER_OF_IO_MODULES))
        table(mIOModuleOutputSources[p - P_FIRST_IO_MODULE_OUTPUT_PATCH], NUMBER_OF_IO_MODULE_OUTPUTS);
    else if (p == P_ZORVANE_OUTPUT_PATCH)
        table(mZorvaneOutputSources, NUMBER_OF_ZORVANE_OUTPUTS);
    else if (p == P_STROND_1_OUTPUT_PATCH)
        table(mStrond1OutputSources, NUMBER_OF_STROND_OUTPUTS);
    else if (p == P_STROND_2_OUTPUT_PATCH)
        table(mStrond2OutputSources, NUMBER_OF_STROND_OUTPUTS);
    else if (p == P_VJ_OUTPUT_PATCH)
        table(mVJOutputSources, NUMBER_OF_VJ_OUTPUTS);
    else if (in(P_MONO_GROUP_EXTERNAL_INPUTS, 7))
        table(externalInputs[p - P_MONO_GROUP_EXTERNAL_INPUTS], mixCounts[p - P_MONO_GROUP_EXTERNAL_INPUTS]);
    else if (in(P_MONO_GROUP_INSERT_RETURNS, 7))
        table(insertReturns[p - P_MONO_GROUP_INSERT_RETURNS], mixCounts[p - P_MONO_GROUP_INSERT_RETURNS]);
    else if (p == P_RACK_PATCH)
        table(mFXRackInputSources, NUMBER_OF_FX_RACK_INPUTS);
    else if (p == P_TALKBACK_PATCH)
        table(mTalkbackSource, 1);
    else if (in(P_FIRST_TALKBACK_MIX_ASSIGN, NUMBER_OF_MONO_MIXES))
        byte(GetTalkbackAssignedAnyActiveGroup(UBYTE(p - P_FIRST_TALKBACK_MIX_ASSIGN)) ? 1 : 0);
    else if (in(P_FIRST_TALKBACK_GROUP_ASSIGNS, NUMBER_OF_TALKBACK_GROUPS))
    {
        mMessage.SetLength(NUMBER_OF_MONO_MIXES);
        // The assigns of all groups share one array with a row of NUMBER_OF_MONO_MIXES bytes each,
        // so group 2 starts two rows in. Any non-zero entry is sent as 1.
        const UBYTE *assigns = mTalkbackGroupMixAssigns + (p - P_FIRST_TALKBACK_GROUP_ASSIGNS) * NUMBER_OF_MONO_MIXES;
        for (int mix = 0; mix < NUMBER_OF_MONO_MIXES; ++mix)
            mMessage.SetDataBufferUBYTE(assigns[mix] ? 1 : 0, mix);
    }
    else if (p == P_TALK_1 || p == P_TALK_2)
        byte(mTalk ? 1 : 0);
    else if (p == P_TALKING)
    {
        // Talking needs both the talk switch and at least one mix assigned in an active group. The
        // search ends at the first such mix.
        bool any = false;
        for (int mix = 0; mix < NUMBER_OF_MONO_MIXES && !any; ++mix)
            any = GetTalkbackAssignedAnyActiveGroup(UBYTE(mix));
        byte(mTalk && any ? 1 : 0);
    }
    else if (in(P_FIRST_SIGNAL_GENERATOR_ASSIGN, NUMBER_OF_MONO_MIXES))
        byte(mSignalGeneratorMixAssigns[p - P_FIRST_SIGNAL_GENERATOR_ASSIGN]);
    else if (in(P_FIRST_FX_SHORT_RETURN, NUMBER_OF_FX_UNITS))
        byte(mFXShortReturn[p - P_FIRST_FX_SHORT_RETURN] ? 1 : 0);
    else if (in(P_FIRST_FX_SHORT_SEND, NUMBER_OF_FX_UNITS))
        byte(mFXShortSend[p - P_FIRST_FX_SHORT_SEND] ? 1 : 0);
    else if (p == P_EXTERNAL_TALK_TO_PAFL_PATCH)
        table(mExternalTalkToPAFLSources, NUMBER_OF_EXTERNAL_TALK_TO_PAFL);
    else if (p == P_DYNAMICS_UNIT_PATCH)
        table(mDynamicsInputSources, NUMBER_OF_DYNAMICS_UNITS);
    else if (p == P_IMX6_PATCH)
        table(miMX6InputSources, NUMBER_OF_IMX6_INPUTS);
    else if (p == P_TALKBACK_ADDITIVE_MODE)
        byte(*mTalkbackAdditiveGroupMode ? 1 : 0);
    else if (in(P_FIRST_TALKBACK_GROUP_ACTIVE, NUMBER_OF_TALKBACK_GROUPS))
        byte(mTalkbackGroupActive[p - P_FIRST_TALKBACK_GROUP_ACTIVE] ? 1 : 0);
    else if (p == P_ACTIVE_TALKBACK_GROUPS)
    {
        // Counted afresh from the group flags, so there is no separate total to keep in step with
        // them.
        UBYTE count = 0;
        for (int group = 0; group < NUMBER_OF_TALKBACK_GROUPS; ++group)
            count = UBYTE(count + (mTalkbackGroupActive[group] ? 1 : 0));
        byte(count);
    }
    else if (in(P_FIRST_TALKBACK_GROUP_NAME, NUMBER_OF_TALKBACK_GROUPS))
    {
        mMessage.SetLength(TALKBACK_GROUP_NAME_LENGTH);
        // The name is sent in a field of fixed length; clearing it first means a short name is
        // followed by zeros and not by bytes of the previous payload.
        memset(mMessage.GetDataBuffer(), 0, TALKBACK_GROUP_NAME_LENGTH);
        mMessage.SetDataBufferString(GetTalkbackGroupName(p - P_FIRST_TALKBACK_GROUP_NAME), 0);
    }
    else if (in(P_FIRST_TALKBACK_GROUP_COLOUR, NUMBER_OF_TALKBACK_GROUPS))
        byte(mTalkbackGroupColours[p - P_FIRST_TALKBACK_GROUP_COLOUR]);
    else
        return false;
    // Reached by each branch that packed something, with mMessage now holding the value and its
    // length.
    return true;
}
