/*
 * Keeps the polarity switch of each surface output in non-volatile storage and offers the switches
 * as one flat run of network parameters. A switch changes through a parameter message, a status
 * record, a reset or a direct call, and each path writes the store before it calls Tell, so that
 * the patch bay reads back the new value. All but the reset also mark the switch in mDirty, which
 * later decides whose values survive when a scene's record is merged. Locate turns the flat index
 * into a group and an offset, both for storage and for the patch bay.
 */
#include "Surface/Core/ChannelMapper/SurfaceOutputPolarity.h"

#include "AES-Standards/ValueConversions.h"
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/OutputPolarityProtocol.h"
#include "Surface/Core/ChannelMapper/SurfaceChannelMapper.h"

#include <cstring>

namespace SurfaceOutputPolarityDetail
{
constexpr int GROUP_SIZES[4] = {cSurfaceOutputPolarity::LOCAL_OUTPUTS, cSurfaceOutputPolarity::STROND_OUTPUTS,
                                cSurfaceOutputPolarity::SLOT_OUTPUTS, cSurfaceOutputPolarity::SLOT_OUTPUTS};
// The group of a switch and its place in it.
void Locate(int index, int &group, int &offset)
{
    // The index must be 0 to 301, which the callers ensure. Index 50 loses 14 and then 32 and ends
    // as group 2, offset 4; index 301 ends as group 3, offset 127.
    group = 0;
    offset = index;
    while (group < 3 && offset >= GROUP_SIZES[group])
        offset -= GROUP_SIZES[group++];
}
} // namespace SurfaceOutputPolarityDetail

// Const, yet it hands out a writable byte: the set holds only pointers, which is how SetStatus can
// write through a const set. The index is not checked here.
UBYTE &cSurfaceOutputPolarity::sSwitches::At(int index) const
{
    int group = 0;
    int offset = 0;
    SurfaceOutputPolarityDetail::Locate(index, group, offset);
    return mGroups[group][offset];
}

cSurfaceOutputPolarity::cSurfaceOutputPolarity(const char *name, cNonVolatileStorageManager &storage,
                                               cSurfaceChannelMapper *mapper)
    : cNetObject(name, NUMBER_OF_PARAMETERS)
    , mChannelMapper(mapper)
{
    mSentinelBeginning = static_cast<UWORD *>(storage.AllocateBBSRAM(sizeof(UWORD)));
    for (int group = 0; group < 4; ++group)
        mCurrent.mGroups[group] =
            static_cast<UBYTE *>(storage.AllocateBBSRAM(SurfaceOutputPolarityDetail::GROUP_SIZES[group]));
    mSentinelEnd = static_cast<UWORD *>(storage.AllocateBBSRAM(sizeof(UWORD)));
    // If either sentinel is wrong the stored bytes mean nothing, so all four groups are cleared to
    // normal and the sentinels written afresh. Otherwise the stored switches stay in force. Tell
    // is not called in either case.
    if (!storage.AreSentinelsCorrect(mSentinelBeginning, SENTINEL_BEGINNING, mSentinelEnd, SENTINEL_END, name))
    {
        for (int group = 0; group < 4; ++group)
            std::memset(mCurrent.mGroups[group], 0, size_t(SurfaceOutputPolarityDetail::GROUP_SIZES[group]));
        *mSentinelBeginning = SENTINEL_BEGINNING;
        *mSentinelEnd = SENTINEL_END;
    }
}

cSurfaceOutputPolarity::~cSurfaceOutputPolarity() = default;

// Sets all filters alike. A set filter shields its switch only from
// M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED; the other ways of changing a switch ignore it.
void cSurfaceOutputPolarity::SetRecallFilter(bool filter) { mRecallFilters.fill(filter); }

// Marks are set whether or not tracking is on, and only M_CURRENT_STORE_TRACKING_CHANGES clears
// them.
bool cSurfaceOutputPolarity::GetDirty() const
{
    for (bool dirty : mDirty)
        if (dirty)
            return true;
    return false;
}

void cSurfaceOutputPolarity::Tell(int index)
{
    if (mChannelMapper == nullptr)
        return;
    int group = 0;
    int offset = 0;
    SurfaceOutputPolarityDetail::Locate(index, group, offset);
    // Groups 2 and 3 are passed as slot 0 and 1, which stand for option slots 4 and 5.
    switch (group)
    {
    case 0: mChannelMapper->NewSurfaceOutputPolarity(UBYTE(offset)); break;
    case 1: mChannelMapper->NewSurfaceStrondPolarity(UBYTE(offset)); break;
    default: mChannelMapper->NewSurfaceStrondPortBPolarity(UBYTE(group - 2), UBYTE(offset)); break;
    }
}

void cSurfaceOutputPolarity::Announce(int index, UBYTE value)
{
    // Built in mInformMessage, apart from mMessage, which carries the replies.
    mInformMessage.SetLength(1);
    mInformMessage.SetDataBufferUBYTE(value, 0);
    Publish(UWORD(OutputPolarityProtocol::P_FIRST_OUTPUT + index), mInformMessage);
}

void cSurfaceOutputPolarity::NewSurfaceOutputPolarity(UBYTE output, bool invert)
{
    // An output out of range is dropped without a trace. A valid one is marked and told even if
    // its value stays the same.
    if (output >= LOCAL_OUTPUTS)
        return;
    mCurrent.At(output) = BoolToUBYTE(invert);
    mDirty[output] = true;
    Tell(output);
}

void cSurfaceOutputPolarity::NewSurfaceStrondPolarity(UBYTE output, bool invert)
{
    if (output >= STROND_OUTPUTS)
        return;
    const int index = LOCAL_OUTPUTS + output;
    mCurrent.At(index) = BoolToUBYTE(invert);
    mDirty[index] = true;
    Tell(index);
}

void cSurfaceOutputPolarity::NewStrondPortBPolarity(UBYTE slot, UBYTE output, bool invert)
{
    if (slot > 1 || output >= SLOT_OUTPUTS)
        return;
    // Slot 1, output 5 gives 46 + 128 + 5 = 179.
    const int index = VERSION2_SWITCHES + SLOT_OUTPUTS * slot + output;
    mCurrent.At(index) = BoolToUBYTE(invert);
    mDirty[index] = true;
    Tell(index);
}

// Leaves mDirty alone, so a switch cleared here does not count as changed in a later merge. The
// recall filters are not consulted.
void cSurfaceOutputPolarity::Reset()
{
    for (int i = 0; i < NUMBER_OF_SWITCHES; ++i)
    {
        // The option slots' switches are cleared and told whether set or not.
        if (i < VERSION2_SWITCHES && mCurrent.At(i) == 0)
            continue;
        mCurrent.At(i) = 0;
        Tell(i);
        Announce(i, 0);
    }
}

bool cSurfaceOutputPolarity::SetStatus(const cJTNetMessage &message, const sSwitches &target, const bool *filters,
                                       bool parseOnly, bool ignoreFilters)
{
    if (message.GetLength() < 1)
    {
        ERR_TRACE("%s: status without a version", GetName());
        return false;
    }
    const UBYTE version = message.GetDataBufferUBYTE(0);
    int switches = 0;
    switch (version)
    {
    // Version 1 walks all 302 switches to set them to normal, while version 2 covers the first 46
    // and leaves the option slots' switches as they are.
    case OUTPUT_POLARITY_VERSION1_SURFACE_OUTPUT_POLARITY: switches = NUMBER_OF_SWITCHES; break;
    case OUTPUT_POLARITY_VERSION2_SURFACE_OUTPUT_POLARITY: switches = VERSION2_SWITCHES; break;
    case OUTPUT_POLARITY_VERSION3_SURFACE_OUTPUT_POLARITY: switches = NUMBER_OF_SWITCHES; break;
    default: return false;
    }
    // A version 1 record carries no switches: every switch is normal.
    const bool carriesSwitches = version != OUTPUT_POLARITY_VERSION1_SURFACE_OUTPUT_POLARITY;
    // Checked before the first write, so a short record changes nothing. Version 2 needs 47 bytes
    // and version 3 needs 303; further bytes are ignored.
    if (carriesSwitches && message.GetLength() < 1 + switches)
    {
        ERR_TRACE("%s: version %d status of %d bytes refused", GetName(), int(version), int(message.GetLength()));
        return false;
    }
    for (int i = 0; i < switches; ++i)
    {
        const UBYTE received = carriesSwitches ? message.GetDataBufferUBYTE(1 + i) : UBYTE(0);
        // A byte above 1 is taken as inverted, with the conversion's trace.
        const UBYTE value = BoolToUBYTE(UBYTEToBool(received));
        UBYTE &slot = target.At(i);
        // Stored bytes are compared as zero or non-zero. An equal switch is skipped before
        // anything is marked, told or announced.
        if (value == (slot != 0 ? 1 : 0) || (!ignoreFilters && filters[i]))
            continue;
        slot = value;
        // With parseOnly the value lands in the target alone, which lets UpdateCurrentStore fill a
        // scratch set.
        if (parseOnly)
            continue;
        mDirty[i] = true;
        Tell(i);
        Announce(i, received);
    }
    return true;
}

void cSurfaceOutputPolarity::SendStatus(const sSwitches &switches, const cJTNetMessage &request)
{
    mMessage.SetLength(STATUS_LENGTH);
    mMessage.SetDataBufferUBYTE(OUTPUT_POLARITY_VERSION3_SURFACE_OUTPUT_POLARITY, 0);
    for (int i = 0; i < NUMBER_OF_SWITCHES; ++i)
        mMessage.SetDataBufferUBYTE(switches.At(i) != 0 ? 1 : 0, 1 + i);
    mMessage.mSource = GetHandle();
    SendReply(request.mConnectionId, request.mSource, M_REPLY_OK);
}

void cSurfaceOutputPolarity::UpdateCurrentStore(const cJTNetMessage &request)
{
    // Without tracking there is nothing to merge, so the reply is simply the current status.
    if (!mTrackingChanges)
    {
        SendStatus(mCurrent, request);
        return;
    }
    // Tracking is on but nothing has changed: an empty M_REPLY_FAIL tells the requester that there
    // is no update.
    if (!GetDirty())
    {
        mMessage.SetLength(0);
        mMessage.mSource = GetHandle();
        SendReply(request.mConnectionId, request.mSource, M_REPLY_FAIL);
        return;
    }
    // The scene's record, but every switch changed since tracking began
    // keeps its current value.
    std::array<UBYTE, NUMBER_OF_SWITCHES> merged{};
    // Lays the four groups over one local array, in the same order as the flat index, so At works
    // on the copy as it does on the store.
    sSwitches copy;
    copy.mGroups[0] = merged.data();
    copy.mGroups[1] = copy.mGroups[0] + LOCAL_OUTPUTS;
    copy.mGroups[2] = copy.mGroups[1] + STROND_OUTPUTS;
    copy.mGroups[3] = copy.mGroups[2] + SLOT_OUTPUTS;
    for (int i = 0; i < NUMBER_OF_SWITCHES; ++i)
        merged[size_t(i)] = mCurrent.At(i) != 0 ? 1 : 0;
    // The marks serve as filters here: a changed switch is skipped and keeps the current value
    // preloaded above. Switches that a version 2 record lacks keep theirs in the same way.
    SetStatus(request, copy, mDirty.data(), true, false);
    SendStatus(copy, request);
}

void cSurfaceOutputPolarity::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    if (method >= OutputPolarityProtocol::P_FIRST_OUTPUT &&
        method < OutputPolarityProtocol::P_FIRST_OUTPUT + NUMBER_OF_SWITCHES)
    {
        if (message.GetLength() < 1)
        {
            ERR_TRACE("%s: switch 0x%04X without a value", GetName(), int(method));
            return;
        }
        const int index = method - OutputPolarityProtocol::P_FIRST_OUTPUT;
        mCurrent.At(index) = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        mDirty[size_t(index)] = true;
        Tell(index);
        // The message itself is passed on, so Announce is not needed here.
        InformOtherObjects(message);
        return;
    }
    switch (method)
    {
    case M_ALL_SET_CURRENT_STORE: SetStatus(message, mCurrent, mRecallFilters.data(), false, true); return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED: SetStatus(message, mCurrent, mRecallFilters.data(), false, false); return;
    case M_ALL_GET_CURRENT_STORE: SendStatus(mCurrent, message); return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE: Reset(); return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE: UpdateCurrentStore(message); return;
    // An empty message turns tracking off. The marks are cleared either way, so each tracking
    // period starts with none.
    case M_CURRENT_STORE_TRACKING_CHANGES:
        mTrackingChanges = message.GetLength() >= 1 && message.GetDataBufferUBYTE(0) != 0;
        mDirty.fill(false);
        return;
    default: cNetObject::EntrypointMessage(message); return;
    }
}

// Sends a newly linked object the present value of the one switch it asked for, as 0 or 1.
void cSurfaceOutputPolarity::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                             UWORD sourceMethod)
{
    if (sourceMethod < OutputPolarityProtocol::P_FIRST_OUTPUT ||
        sourceMethod >= OutputPolarityProtocol::P_FIRST_OUTPUT + NUMBER_OF_SWITCHES)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(mCurrent.At(sourceMethod - OutputPolarityProtocol::P_FIRST_OUTPUT) != 0 ? 1 : 0, 0);
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, destinationMethod);
}
