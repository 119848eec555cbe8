// Virtual sound check: recording the raw source of every input channel on a
// recording port (record send) and playing the port's returns back into the
// channels (virtual sound check), within a channel range and per-input
// enables.
#include "RirizOdu/Core/ChannelMapper.h"
#include "RirizOdu/Core/ChannelMapperSeams.h"

#include "JTNet/Core/Trace.h"

using namespace ChannelMapperProtocol;

namespace ChannelMapperSoundCheckDetail
{
// Keeps the virtual sound check settings and patches the bay to match them.
// HandleSoundCheckParameter takes a message, hands its value to a setter and publishes what was
// kept; the setters clamp or refuse, mark the change dirty and in some cases patch at once. Two
// tables of records, one for channel inputs and one for port outputs, stand beside the normal
// patch, and VirtualInputActive and VirtualOutputActive choose for each channel which of the two
// feeds it. A port or range change is stored without patching, and shows in the outputs when the
// next patch message or mode change arrives.
constexpr int VIRTUAL_PATCH_LENGTH = 2 * AUDIO_SOURCE_WIRE_SIZE * cChannelMapperBase::NUMBER_OF_INPUT_CHANNELS;
constexpr SLONG HIGHEST_MODE = cChannelMapperBase::VIRTUAL_SOUND_CHECK_PLAYBACK;
} // namespace ChannelMapperSoundCheckDetail

using namespace ChannelMapperSoundCheckDetail;

// Returns true once the parameter belongs to the sound check, even when its value was short or
// refused, so the caller knows it is dealt with. False means another handler must look at it.
bool cChannelMapper::HandleSoundCheckParameter(cJTNetMessage &message)
{
    const UWORD parameter = message.mMethod;
    auto refuseShort = [&](int needed) { return IsShortParameter(message, needed); };
    // The enables take one parameter number per channel, so they are matched as a run ahead of the
    // switch: the first number plus 5 is channel 5.
    if (parameter >= P_FIRST_VIRTUAL_INPUT_ENABLE &&
        parameter < P_FIRST_VIRTUAL_INPUT_ENABLE + NUMBER_OF_INPUT_CHANNELS)
    {
        if (refuseShort(1))
            return true;
        SetVirtualInputActiveState(UBYTE(parameter - P_FIRST_VIRTUAL_INPUT_ENABLE), message.GetDataBufferUBYTE(0) != 0);
        InformOtherObjects(message);
        return true;
    }
    switch (parameter)
    {
    case P_VIRTUAL_SOUND_CHECK_PATCH:
    {
        if (refuseShort(VIRTUAL_PATCH_LENGTH))
            return true;
        int pos = 0;
        VirtualSoundCheckPatch(message, pos);
        break;
    }
    case P_VIRTUAL_SOUND_CHECK_RANGE_START:
    {
        if (refuseShort(2))
            return true;
        const UWORD asked = message.GetDataBufferUWORD(0);
        const UBYTE endBefore = *mVirtualSoundCheckRangeEnd;
        SetVirtualSoundCheckRangeStart(asked);
        // A first socket past the last takes the last along.
        if (*mVirtualSoundCheckRangeEnd != endBefore)
            InformWord(P_VIRTUAL_SOUND_CHECK_RANGE_END, UWORD(*mVirtualSoundCheckRangeEnd));
        // A word outside the range is kept as another: every listener, the
        // sender too, hears what is kept.
        const UWORD kept = UWORD(*mVirtualSoundCheckRangeStart + 1);
        // The message itself may be passed on only if its word equals the kept one. An asked start
        // of 200 is kept as 128, so 128 is published and the original is dropped.
        if (kept != asked)
        {
            InformWord(P_VIRTUAL_SOUND_CHECK_RANGE_START, kept);
            return true;
        }
        break;
    }
    case P_VIRTUAL_SOUND_CHECK_RANGE_END:
    {
        if (refuseShort(2))
            return true;
        const UWORD asked = message.GetDataBufferUWORD(0);
        SetVirtualSoundCheckRangeEnd(asked);
        const UWORD kept = UWORD(*mVirtualSoundCheckRangeEnd);
        if (kept != asked)
        {
            InformWord(P_VIRTUAL_SOUND_CHECK_RANGE_END, kept);
            return true;
        }
        break;
    }
    case P_VIRTUAL_SOUND_CHECK_MODE:
        if (refuseShort(1))
            return true;
        if (message.GetDataBufferUBYTE(0) > HIGHEST_MODE)
        {
            ERR_TRACE("Virtual sound check mode %d refused", message.GetDataBufferUBYTE(0));
            return true;
        }
        SetVirtualSoundCheckMode(message.GetDataBufferUBYTE(0));
        break;
    case P_VIRTUAL_SOUND_CHECK_PORT:
        if (refuseShort(1))
            return true;
        // The setter also returns true for the port already selected, so a repeated select is
        // still passed on; false is kept for a number past the ports.
        if (!SetVirtualSoundCheckPort(message.GetDataBufferUBYTE(0)))
            return true;
        break;
    default:
        return false;
    }
    InformSourceParameter(message);
    return true;
}

// The message holds 128 input records followed by 128 output records, and pos runs through both.
// The two results are stored before they are combined, because a direct || would skip the output
// half whenever an input had changed.
bool cChannelMapper::VirtualSoundCheckPatch(const cJTNetMessage &message, int &pos)
{
    const bool inputs = VirtualInputChannelPatch(message, pos);
    const bool outputs = VirtualSoundCheckOutputPatch(message, pos);
    return inputs || outputs;
}

// Reads the records that feed the channels in playback and returns whether one of them changed. A
// refused half leaves pos where it was.
bool cChannelMapper::VirtualInputChannelPatch(const cJTNetMessage &message, int &pos)
{
    if (pos < 0 || pos + AUDIO_SOURCE_WIRE_SIZE * NUMBER_OF_INPUT_CHANNELS > message.GetLength())
    {
        ERR_TRACE("Virtual input patch at %d runs past a message of %d bytes", pos, message.GetLength());
        return false;
    }
    bool changed = false;
    // pos moves in the loop header, so the continue for an unchanged channel still steps over its
    // record.
    for (int i = 0; i < NUMBER_OF_INPUT_CHANNELS; ++i, pos += AUDIO_SOURCE_WIRE_SIZE)
    {
        const UBYTE channel = UBYTE(i);
        // A record that is refused comes back as the stored one, so it counts as unchanged below
        // and the channel is left alone.
        const sAudioSource record = ReadCheckedSource(message, pos, mVirtualInputSources[i]);
        if (mVirtualInputSources[i].IsSameSource(record))
            continue;
        // The old preamp links go while the old record is still in the table; the new ones are
        // made after it has been replaced.
        if (mChannelSelectorManager && VirtualInputActive(channel))
            mChannelSelectorManager->LinkInputMicPre(channel, true);
        mVirtualInputSources[i] = record;
        SetDirty(DIRTY_VIRTUAL_INPUT_SOURCE + i);
        if (mChannelSelectorManager)
            mChannelSelectorManager->LinkInputMicPre(channel, false);
        // The record is stored in either case, but a channel that is not active stays on its
        // normal A to D source. The entry is written again with that source.
        const sAudioSource &feeding =
            VirtualInputActive(channel) ? mVirtualInputSources[i] : GetActiveInputChannelSource(channel);
        ConfigurePatchBay(feeding, InputProcessorIndex(UWORD(128 + i)), 0, false);
        changed = true;
    }
    return changed;
}

// Patches the outputs of the selected port with either the record source or the normal patch, and
// returns whether a stored record changed.
bool cChannelMapper::VirtualSoundCheckOutputPatch(const cJTNetMessage &message, int &pos)
{
    if (pos < 0 || pos + AUDIO_SOURCE_WIRE_SIZE * NUMBER_OF_INPUT_CHANNELS > message.GetLength())
    {
        ERR_TRACE("Virtual output patch at %d runs past a message of %d bytes", pos, message.GetLength());
        return false;
    }
    const UBYTE port = *mVirtualSoundCheckPort;
    const sAudioSource *normal = nullptr;
    UWORD first = 0;
    // The lowest port numbers are the I/O module slots, whose outputs start at their port's first
    // entry. Port 3 starts at Zorvane output 48 and a higher port at 176, so the two runs of 128
    // do not overlap.
    if (port < NUMBER_OF_IO_MODULES)
    {
        normal = mIOModuleOutputSources[port];
        first = GetChannelMapIndex(eChannelMapperPorts(PORT_IO_MODULE_1 + port));
    }
    else if (port < NUMBER_OF_VIRTUAL_SOUND_CHECK_PORTS)
    {
        const UWORD offset = port == 3 ? 48 : 176;
        normal = mZorvaneOutputSources + offset;
        first = PortIndex(PORT_ZORVANE, offset);
    }
    bool changed = false;
    for (int k = 0; k < NUMBER_OF_INPUT_CHANNELS; ++k, pos += AUDIO_SOURCE_WIRE_SIZE)
    {
        const UBYTE output = UBYTE(k);
        const sAudioSource record = ReadCheckedSource(message, pos, mVirtualOutputSources[k]);
        if (!mVirtualOutputSources[k].IsSameSource(record))
        {
            mVirtualOutputSources[k] = record;
            SetDirty(DIRTY_VIRTUAL_OUTPUT_SOURCE + k);
            changed = true;
        }
        // Every output is patched, changed or not: a range change patches
        // nothing by itself and takes effect here. A port select outside the
        // model has no outputs to patch.
        if (!normal)
            continue;
        ConfigurePatchBay(VirtualOutputActive(output) ? VirtualOutputSource(output) : normal[k], UWORD(first + k), 0,
                          false);
    }
    return changed;
}

// Returns true only for a real change, which lets callers that loop over the channels publish just
// the enables that moved. The flag is stored before VirtualInputActive is asked, since the feeding
// source must follow the new state.
bool cChannelMapper::SetVirtualInputActiveState(UBYTE channel, bool enable)
{
    if (channel >= NUMBER_OF_INPUT_CHANNELS || (mVirtualInputEnabled[channel] != 0) == enable)
        return false;
    mVirtualInputEnabled[channel] = enable ? 1 : 0;
    SetDirty(DIRTY_VIRTUAL_INPUT_ENABLE + channel);
    const sAudioSource &feeding =
        VirtualInputActive(channel) ? mVirtualInputSources[channel] : GetActiveInputChannelSource(channel);
    ConfigurePatchBay(feeding, InputProcessorIndex(UWORD(128 + channel)), 0, false);
    return true;
}

// The mode is neither marked dirty here nor written by PackageStatus, unlike the port, the range
// and the enables.
bool cChannelMapper::SetVirtualSoundCheckMode(SLONG mode)
{
    if (*mVirtualSoundCheckMode == mode)
        return false;
    *mVirtualSoundCheckMode = mode;
    // Entering playback switches on each input that was off and publishes it. Leaving playback
    // does not bring the earlier enables back.
    if (mode == VIRTUAL_SOUND_CHECK_PLAYBACK)
    {
        for (int i = 0; i < NUMBER_OF_INPUT_CHANNELS; ++i)
            if (SetVirtualInputActiveState(UBYTE(i), true))
                InformByte(UWORD(P_FIRST_VIRTUAL_INPUT_ENABLE + i), mVirtualInputEnabled[i]);
    }
    // Inputs and outputs are both patched again, because playback replaces channel inputs and
    // record replaces port outputs, and a change of mode may leave one and enter the other.
    ConfigureInputPatchBay();
    ConfigureIOModule1OutputPatchBay();
    ConfigureIOModule2OutputPatchBay();
    ConfigureIOModule3OutputPatchBay();
    ConfigureZorvaneOutputPatchBay();
    return true;
}

// The start is kept zero-based and the end one-based, so start 16 with end 24 covers channels 17
// to 24, and equal values cover none.
void cChannelMapper::SetVirtualSoundCheckRangeStart(UWORD oneBasedStart)
{
    // The low byte is used and lowered by one. An asked 1 gives 0, and an asked 0 wraps to 255 and
    // is then clamped to the last channel, 127.
    UBYTE start = UBYTE(UBYTE(oneBasedStart) - 1);
    if (start > NUMBER_OF_INPUT_CHANNELS - 1)
        start = NUMBER_OF_INPUT_CHANNELS - 1;
    // Keeps end at or above start: with an end of 8, an asked start of 17 is stored as 16 and
    // pulls the end up to 16.
    if (*mVirtualSoundCheckRangeEnd < start)
        *mVirtualSoundCheckRangeEnd = start;
    if (*mVirtualSoundCheckRangeStart == start)
        return;
    *mVirtualSoundCheckRangeStart = start;
    SetDirty(DIRTY_VIRTUAL_SOUND_CHECK_RANGE);
    // The new start bounds what the end may be, so listeners of the end's limits get start + 1 up
    // to the last channel. The end setter does the same for the start's limits.
    InformLimits(P_VIRTUAL_SOUND_CHECK_END_LIMITS, UWORD(start + 1), NUMBER_OF_INPUT_CHANNELS);
}

void cChannelMapper::SetVirtualSoundCheckRangeEnd(UWORD oneBasedEnd)
{
    UBYTE end = UBYTE(oneBasedEnd);
    if (end > NUMBER_OF_INPUT_CHANNELS)
        end = NUMBER_OF_INPUT_CHANNELS;
    // An end on the start (an end of 0 from the first socket among them)
    // is kept: the range is then empty.
    if (end < *mVirtualSoundCheckRangeStart)
        end = *mVirtualSoundCheckRangeStart;
    if (*mVirtualSoundCheckRangeEnd == end)
        return;
    *mVirtualSoundCheckRangeEnd = end;
    SetDirty(DIRTY_VIRTUAL_SOUND_CHECK_RANGE);
    InformLimits(P_VIRTUAL_SOUND_CHECK_START_LIMITS, 1, end);
}

// Stores the choice without patching; VirtualSoundCheckOutputPatch and the output configuration
// read it when they next run.
bool cChannelMapper::SetVirtualSoundCheckPort(UBYTE port)
{
    if (port >= NUMBER_OF_VIRTUAL_SOUND_CHECK_PORTS)
    {
        ERR_TRACE("Virtual sound check port %d refused", port);
        return false;
    }
    if (*mVirtualSoundCheckPort != port)
    {
        *mVirtualSoundCheckPort = port;
        SetDirty(DIRTY_VIRTUAL_SOUND_CHECK_PORT);
    }
    return true;
}

void cChannelMapper::InformLimits(UWORD parameter, UWORD lower, UWORD upper)
{
    if (GetNumberOfInformListItems(parameter) == 0)
        return;
    cJTNetMessage payload(5);
    payload.SetLength(5);
    payload.SetDataBufferUWORD(lower, 0);
    payload.SetDataBufferUWORD(upper, 2);
    payload.SetDataBufferUBYTE(0, 4);
    Publish(parameter, payload);
}

// Writes the layout VirtualSoundCheckPatch reads: input record i at position i, output record i at
// position 128 + i.
void cChannelMapper::InformObjectsOfVirtualSoundCheckPatch()
{
    if (GetNumberOfInformListItems(P_VIRTUAL_SOUND_CHECK_PATCH) == 0)
        return;
    cJTNetMessage payload{UWORD(VIRTUAL_PATCH_LENGTH)};
    payload.SetLength(UWORD(VIRTUAL_PATCH_LENGTH));
    for (int i = 0; i < NUMBER_OF_INPUT_CHANNELS; ++i)
    {
        WriteAudioSource(payload, AUDIO_SOURCE_WIRE_SIZE * i, mVirtualInputSources[i]);
        WriteAudioSource(payload, AUDIO_SOURCE_WIRE_SIZE * (NUMBER_OF_INPUT_CHANNELS + i), mVirtualOutputSources[i]);
    }
    Publish(P_VIRTUAL_SOUND_CHECK_PATCH, payload);
}
