// Input patching: the four source tables of the input channels, the active
// source of each channel (with stereo pairs kept in step) and the digital
// trims of the inputs.
#include "RirizOdu/Core/ChannelMapper.h"
#include "QVTCommon/Protocol/ZerodBInputProtocol.h"
#include "RirizOdu/Core/ChannelMapperSeams.h"

#include "JTNet/Core/ParameterLinkingCommand.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/CoeffLookup.h"
#include "QVTCommon/Protocol/IOObjectNames.h"

#include <cstdio>

// Callers run this once after their loops, and only in record mode, rather than for each channel
// that changed.
void cChannelMapper::ReconfigureVirtualOutputs()
{
    // Virtual outputs that record follow the sources of the input channels.
    ConfigureIOModule1OutputPatchBay();
    ConfigureIOModule2OutputPatchBay();
    ConfigureIOModule3OutputPatchBay();
    ConfigureZorvaneOutputPatchBay();
}

// Takes all records of one table and acts on those that differ. The length is not checked here:
// HandleOwnParameter refuses a message shorter than the table before it calls this.
void cChannelMapper::InputChannelSourcePatch(const cJTNetMessage &message, int table)
{
    sAudioSource *sources = InputTable(table);
    // Table 0 stands for source A, so table 2 gives source C.
    const eActiveInputSource which = eActiveInputSource(ACTIVE_INPUT_SOURCE_A + table);
    bool changed = false;
    int pos = 0;
    for (int i = 0; i < NUMBER_OF_INPUT_CHANNELS; ++i, pos += AUDIO_SOURCE_WIRE_SIZE)
    {
        const sAudioSource record = ReadCheckedSource(message, pos, sources[i]);
        if (sources[i].IsSameSource(record))
            continue;
        const UBYTE channel = UBYTE(i);
        // A change in a table the channel is not listening to is only stored and marked dirty;
        // links and patch bay stay as they are until that source is selected.
        const bool active = IsInputChannelSourceActive(channel, which);
        SetDirty(DIRTY_SOURCE_A + 128 * table + i);
        // The call with true has to come before the store and the one with false after it, so that
        // each finds its own source in the table.
        if (active && mChannelSelectorManager)
            mChannelSelectorManager->LinkInputMicPre(channel, true);
        sources[i] = record;
        if (active && mChannelSelectorManager)
            mChannelSelectorManager->LinkInputMicPre(channel, false);
        // With an active virtual input the new source is kept in the table, but the patch bay is
        // not touched.
        if (active && !VirtualInputActive(channel))
            ConfigurePatchBay(record, InputProcessorIndex(UWORD(128 + i)), 0, false);
        changed = true;
    }
    if (changed && *mVirtualSoundCheckMode == VIRTUAL_SOUND_CHECK_RECORD)
        ReconfigureVirtualOutputs();
}

// Returns true only when the channel's feed changed, which tells callers whether virtual outputs
// need a refresh. False does not mean that nothing was stored: the selection may have changed
// between two equal sources.
bool cChannelMapper::SetChannelActiveInputSource(UBYTE channel, SLONG source)
{
    if (channel >= NUMBER_OF_INPUT_CHANNELS)
        return false;
    SLONG &stored = mActiveInputChannelSources[channel];
    if (stored == source)
        return false;
    // An unknown value becomes none. The comparison is then repeated, because a channel already at
    // none has nothing left to change: a request for 9 on such a channel ends here.
    if (source < ACTIVE_INPUT_SOURCE_NONE || source > ACTIVE_INPUT_SOURCE_D)
    {
        ERR_TRACE("Unhandled ACTIVE_INPUT_SOURCE: %d", int(source));
        source = ACTIVE_INPUT_SOURCE_NONE;
        if (stored == source)
            return false;
    }
    // None is compared through table A; B, C and D have the values 2 to 4 and use tables 1 to 3.
    const sAudioSource *picked = InputTable(source <= ACTIVE_INPUT_SOURCE_A ? 0 : int(source) - 1);
    if (picked[channel].IsSameSource(GetActiveInputChannelSource(channel)))
    {
        // Both selections name the same source, so the new one is stored and marked dirty, but
        // links and patch bay are already right.
        stored = source;
        SetDirty(DIRTY_ACTIVE_INPUT_SOURCE + channel);
        return false;
    }
    if (mChannelSelectorManager)
        mChannelSelectorManager->LinkInputMicPre(channel, true);
    // Between the two link calls, so that the first still sees the old selection and the second
    // the new one.
    stored = source;
    SetDirty(DIRTY_ACTIVE_INPUT_SOURCE + channel);
    if (mChannelSelectorManager)
        mChannelSelectorManager->LinkInputMicPre(channel, false);
    // The feed counts as changed even though the patch bay is left alone, so the caller still
    // refreshes the recording outputs.
    if (VirtualInputActive(channel))
        return true;
    ConfigurePatchBay(GetActiveInputChannelSource(channel), InputProcessorIndex(UWORD(128 + channel)), 0, false);
    return true;
}

bool cChannelMapper::ActiveInputChannelSources(const cJTNetMessage &message)
{
    return ActiveInputChannelSources(message.GetDataBuffer());
}

// Returns true when the table as stored differs from the request, in which case the caller has to
// publish the table instead of forwarding the message. The buffer must hold one byte for each
// input channel.
bool cChannelMapper::ActiveInputChannelSources(const UBYTE *requested)
{
    bool corrected = false;
    bool patched = false;
    for (int i = 0; i < NUMBER_OF_INPUT_CHANNELS; ++i)
    {
        SLONG value = requested[i];
        // Channels run upwards, so the left side is already stored when the right one is reached.
        // For a stereo pair 4 and 5, a request of A for 4 and B for 5 stores A in both and reports
        // a correction.
        if (i % 2 && IsInputPairStereo(i / 2))
        {
            // The right channel of a stereo pair follows its left.
            const SLONG left = mActiveInputChannelSources[i - 1];
            if (value != left)
                corrected = true;
            value = left;
        }
        else if (value > ACTIVE_INPUT_SOURCE_D)
        {
            // Stored as 0 below: tell the listeners what was stored, not
            // what was asked.
            corrected = true;
        }
        patched |= SetChannelActiveInputSource(UBYTE(i), value);
    }
    if (patched && *mVirtualSoundCheckMode == VIRTUAL_SOUND_CHECK_RECORD)
        ReconfigureVirtualOutputs();
    return corrected;
}

void cChannelMapper::InformActiveInputSources()
{
    // Built in a local message, so mMessage keeps whatever was packed there before.
    cJTNetMessage payload(ChannelMapperProtocol::ACTIVE_INPUT_SOURCES_LENGTH);
    payload.SetLength(ChannelMapperProtocol::ACTIVE_INPUT_SOURCES_LENGTH);
    for (int i = 0; i < NUMBER_OF_INPUT_CHANNELS; ++i)
        payload.SetDataBufferUBYTE(UBYTE(mActiveInputChannelSources[i]), i);
    payload.mConnectionId = 0xFFFF;
    payload.mDestination = 0xFFFF;
    Publish(ChannelMapperProtocol::P_ACTIVE_INPUT_SOURCES, payload);
}

// Switches all channels that have a source selected; channels at none stay at none, except that
// the right side of a stereo pair takes over its left.
void cChannelMapper::SetAllActiveInputSource(UBYTE source)
{
    UBYTE requested[NUMBER_OF_INPUT_CHANNELS];
    for (int i = 0; i < NUMBER_OF_INPUT_CHANNELS; ++i)
        requested[i] = mActiveInputChannelSources[i] == ACTIVE_INPUT_SOURCE_NONE ? UBYTE(ACTIVE_INPUT_SOURCE_NONE)
                                                                                 : source;
    // The result can be ignored because the stored table is published below in either case.
    ActiveInputChannelSources(requested);
    CheckForLongReturnsSendsAndInsertedFX();
    InformActiveInputSources();
}

// Sets one channel or, in a stereo pair, both sides, whichever side was asked for. The two flags
// are only ever raised here, so a caller can collect several channels and finish once.
void cChannelMapper::RequestActiveInputSource(UBYTE channel, SLONG value, bool &valueChanged, bool &patchChanged)
{
    const bool stereo = IsInputPairStereo(channel / 2);
    // Clearing the lowest bit gives the left side: 7 becomes 6, and channels 6 and 7 are both
    // handled.
    if (stereo)
        channel = UBYTE(channel & ~1);
    // Compared with the value as asked, before the range check. An unknown value therefore raises
    // valueChanged even if none was stored already, and the listeners get the real table back.
    if (mActiveInputChannelSources[channel] != value)
    {
        patchChanged |= SetChannelActiveInputSource(channel, value);
        valueChanged = true;
    }
    if (stereo && mActiveInputChannelSources[channel + 1] != value)
    {
        patchChanged |= SetChannelActiveInputSource(UBYTE(channel + 1), value);
        valueChanged = true;
    }
}

// Must follow one or more RequestActiveInputSource calls. The FX check runs even if nothing
// changed; the table goes out only if a value did.
void cChannelMapper::FinishActiveInputSourceRequest(bool valueChanged, bool patchChanged)
{
    if (patchChanged && *mVirtualSoundCheckMode == VIRTUAL_SOUND_CHECK_RECORD)
        ReconfigureVirtualOutputs();
    CheckForLongReturnsSendsAndInsertedFX();
    if (valueChanged)
        InformActiveInputSources();
}

void cChannelMapper::SetChannelActiveInputSourceMessage(const cJTNetMessage &message)
{
    const UBYTE channel = message.GetDataBufferUBYTE(0);
    if (channel >= NUMBER_OF_INPUT_CHANNELS)
    {
        ERR_TRACE("Active input source request for channel %d ignored", channel);
        return;
    }
    bool valueChanged = false;
    bool patchChanged = false;
    RequestActiveInputSource(channel, message.GetDataBufferUBYTE(1), valueChanged, patchChanged);
    FinishActiveInputSourceRequest(valueChanged, patchChanged);
}

void cChannelMapper::SetChannelRangeActiveInputSource(const cJTNetMessage &message)
{
    const int first = message.GetDataBufferUBYTE(0);
    int last = message.GetDataBufferUBYTE(1);
    // The end of the range is inclusive and cut to the last channel. If the first channel lies
    // beyond it, the loop does not run at all.
    if (last >= NUMBER_OF_INPUT_CHANNELS)
        last = NUMBER_OF_INPUT_CHANNELS - 1;
    const SLONG value = message.GetDataBufferUBYTE(2);
    bool valueChanged = false;
    bool patchChanged = false;
    // Both channels of a stereo pair may fall in the range; the second finds its value stored and
    // does nothing more.
    for (int channel = first; channel <= last; ++channel)
        RequestActiveInputSource(UBYTE(channel), value, valueChanged, patchChanged);
    FinishActiveInputSourceRequest(valueChanged, patchChanged);
}

// Byte 0 holds the source, and byte 1 + channel is non-zero for each channel that should take it.
// The caller has checked the exact length.
void cChannelMapper::SetChannelArrayActiveInputSource(const cJTNetMessage &message)
{
    const SLONG value = message.GetDataBufferUBYTE(0);
    bool valueChanged = false;
    bool patchChanged = false;
    for (int channel = 0; channel < NUMBER_OF_INPUT_CHANNELS; ++channel)
        if (message.GetDataBufferUBYTE(1 + channel) != 0)
            RequestActiveInputSource(UBYTE(channel), value, valueChanged, patchChanged);
    FinishActiveInputSourceRequest(valueChanged, patchChanged);
}

void cChannelMapper::SetStageBoxInputGain(UBYTE input, GAIN gain)
{
    if (input >= STAGEBOX_INPUTS.mNumberOfElements)
    {
        ERR_TRACE("Local input %d has no trim", input);
        return;
    }
    // Trims lie two coefficients apart, so input 5 is at offset 10.
    SetTrim(LOCAL_INPUT_COEFFICIENTS + 2 * input, COEFF_LOOKUP.GetCoeffS4d27(gain));
}

void cChannelMapper::SetStrondInputGain(UWORD input, GAIN gain, bool ioPort)
{
    // The rack's own links have 64 trims, the three I/O-module slots 128 each.
    const int inputs = ioPort ? 3 * 128 : 64;
    if (input >= inputs)
    {
        ERR_TRACE("Remote I/O input %d has no trim", input);
        return;
    }
    // The 64 rack trims fill offsets 0 to 127, so the module trims start at 128. Module input 130,
    // for instance, is at 128 + 260 = 388.
    SetTrim(STROND_1_COEFFICIENTS + (ioPort ? 128 : 0) + 2 * input, COEFF_LOOKUP.GetCoeffS4d27(gain));
}

// Adds or removes the links from the 0 dB input object to the preamp that feeds this source.
// Sources without a named preamp, or numbers beyond their port, return without a link.
void cChannelMapper::LinkMicPreToZerodB(const sAudioSource &source, bool remove)
{
    char name[OBJECT_PATH_SIZE];
    const UWORD n = source.mSourceNumber;
    switch (source.mSourceType)
    {
    case SOURCE_STAGEBOX_INPUT:
        if (n >= 64)
            return;
        snprintf(name, sizeof name, IOObjectNames::RACK_LOCAL_ANALOGUE_INPUT, n + 1);
        break;
    case SOURCE_IO_MODULE_1_INPUT:
        if (n >= 128)
            return;
        snprintf(name, sizeof name, IOObjectNames::RACK_SLOT_ANALOGUE_INPUT[0], n + 1);
        break;
    case SOURCE_IO_MODULE_2_INPUT:
        if (n >= 128)
            return;
        snprintf(name, sizeof name, IOObjectNames::RACK_SLOT_ANALOGUE_INPUT[1], n + 1);
        break;
    case SOURCE_IO_MODULE_3_INPUT:
        if (n >= 128)
            return;
        snprintf(name, sizeof name, IOObjectNames::RACK_SLOT_ANALOGUE_INPUT[2], n + 1);
        break;
    case SOURCE_STROND_1_INPUT:
        if (n >= 32)
            return;
        snprintf(name, sizeof name, IOObjectNames::RACK_STROND_ANALOGUE_INPUT, n + 1);
        break;
    case SOURCE_STROND_2_INPUT:
        if (n >= 32)
            return;
        // Both ports share one name pattern with inputs counted from 1: the first port covers 1 to
        // 32 and this one 33 to 64.
        snprintf(name, sizeof name, IOObjectNames::RACK_STROND_ANALOGUE_INPUT, n + 33);
        break;
    default:
        return;
    }
    if (!gSystemBuilder)
        return;
    // One command for each linked parameter. Adding and removing differ only in mRemove, so a
    // removal needs the same source as the call that added the link.
    for (const ZerodBInputProtocol::sPreampLink &link : ZerodBInputProtocol::PREAMP_LINKS)
    {
        sParameterLinkingCommand command;
        command.SetSourcePath(ZerodBInputProtocol::OBJECT_NAME);
        command.SetDestinationPath(name);
        command.mSourceParam = link.mZerodBParameter;
        command.mDestParam = link.mPreampParameter;
        command.mSync = 255;
        command.mRemove = remove ? 1 : 0;
        gSystemBuilder->AddLinkCommandToList(command, true);
    }
}
