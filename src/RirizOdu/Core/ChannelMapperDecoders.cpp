// Decoders of patch blocks in messages, shared by the output-patch handlers
// and the status recall: each stores what changed, flags it for the scene
// update and re-translates the destinations it touched.
#include "RirizOdu/Core/ChannelMapper.h"
#include "RirizOdu/Core/ChannelMapperSeams.h"

#include "JTNet/Core/Trace.h"

namespace ChannelMapperDecodersDetail
{
// True when `bytes` more can be read at `pos`; otherwise traced.
bool HasBytes(const cJTNetMessage &message, int pos, int bytes)
{
    // A block that ends exactly at the message length still fits: 40 bytes at position 60 pass in
    // a message of 100 bytes, 41 do not.
    if (pos >= 0 && pos + bytes <= message.GetLength())
        return true;
    ERR_TRACE("Patch block of %d bytes at %d runs past a message of %d bytes", bytes, pos, message.GetLength());
    return false;
}
} // namespace ChannelMapperDecodersDetail

using ChannelMapperDecodersDetail::HasBytes;

// Refuses a change only when four things hold at once: a status has been received, the old or the
// new source is an insert send, recall filter 0 has its insert flag set, and the status does not
// override the filters. Both sources are tested, so a recall can neither add a guarded insert send
// nor take one away.
bool cChannelMapper::CanUpdateEvenIfInsertSend(const sAudioSource &oldSource, const sAudioSource &newSource) const
{
    return !(mStatusReceived && (oldSource.IsInsertSend() || newSource.IsInsertSend()) &&
             mRecallFilters[0].mFlags[sChannelMapperRecallFilter::INSERT_FLAG] != 0 &&
             !mStatusOverridesFilters);
}

// Returns whether at least one destination was repatched. A missing table or a short message
// returns false with pos where it was. Otherwise pos ends behind count records, since the loop
// header also advances it for the records that are skipped.
bool cChannelMapper::RouterOutputPatch(const cJTNetMessage &message, int &pos, sAudioSource *table, UBYTE *changed,
                                       UWORD count, UWORD firstIndex, const bool *polarities)
{
    if (!table || !HasBytes(message, pos, AUDIO_SOURCE_WIRE_SIZE * count))
        return false;
    bool configured = false;
    for (int i = 0; i < count; ++i, pos += AUDIO_SOURCE_WIRE_SIZE)
    {
        const sAudioSource record = ReadCheckedSource(message, pos, table[i]);
        if (table[i].IsSameSource(record) || !CanUpdateEvenIfInsertSend(table[i], record))
            continue;
        if (changed)
            changed[i] = 1;
        table[i] = record;
        ConfigurePatchBay(record, UWORD(firstIndex + i), 0, polarities ? polarities[i] : false);
        configured = true;
    }
    return configured;
}

bool cChannelMapper::IOPortOutputPatch(const cJTNetMessage &message, int &pos, sAudioSource *table, UBYTE *changed,
                                       UWORD firstIndex, UBYTE slot)
{
    if (!table || slot >= NUMBER_OF_IO_MODULES ||
        !HasBytes(message, pos, AUDIO_SOURCE_WIRE_SIZE * NUMBER_OF_IO_MODULE_OUTPUTS))
        return false;
    // The polarity rows of the slots start at 3, so slot 2 reads row 5.
    const UBYTE *polarities = mOutputPolarity[3 + slot];
    bool configured = false;
    for (int k = 0; k < NUMBER_OF_IO_MODULE_OUTPUTS; ++k, pos += AUDIO_SOURCE_WIRE_SIZE)
    {
        const sAudioSource record = ReadCheckedSource(message, pos, table[k]);
        if (table[k].IsSameSource(record) || !CanUpdateEvenIfInsertSend(table[k], record))
            continue;
        // The link of the old source has to go while table[k] still holds it; the next line
        // overwrites it.
        DoGainSharingLinking(slot, UBYTE(k), table[k], true);
        table[k] = record;
        if (changed)
            changed[k] = 1;
        // An active virtual output on the sound check port keeps its virtual source: the new
        // record is stored and flagged, but it is neither linked nor patched.
        if (*mVirtualSoundCheckPort == slot && VirtualOutputActive(UBYTE(k)))
            ConfigurePatchBay(VirtualOutputSource(UBYTE(k)), UWORD(firstIndex + k), 0, false);
        else
        {
            DoGainSharingLinking(slot, UBYTE(k), record, false);
            ConfigurePatchBay(record, UWORD(firstIndex + k), 0, PolarityOf(polarities, k));
        }
        configured = true;
    }
    return configured;
}

void cChannelMapper::FullInputChannelPatch(const cJTNetMessage &message, int &pos, UBYTE version,
                                           const bool *recallActive, bool recallSources, bool &activeChanged,
                                           bool &aChanged, bool &bChanged, bool &cChanged, bool &dChanged)
{
    // From version 4 on, a channel carries its active source byte and four sources; before that,
    // one source only. The size is checked for all channels up front, so a short block changes
    // nothing and leaves pos alone.
    const bool full = version >= 4;
    const int perChannel = full ? 1 + 4 * AUDIO_SOURCE_WIRE_SIZE : AUDIO_SOURCE_WIRE_SIZE;
    if (!HasBytes(message, pos, perChannel * NUMBER_OF_INPUT_CHANNELS))
        return;
    bool *const outputs[4] = {&aChanged, &bChanged, &cChanged, &dChanged};
    bool repatched = false;
    for (int i = 0; i < NUMBER_OF_INPUT_CHANNELS; ++i)
    {
        const UBYTE channel = UBYTE(i);
        const bool recallThis = recallActive && recallActive[i];
        SLONG active = mActiveInputChannelSources[i];
        if (full)
        {
            if (recallThis)
                active = message.GetDataBufferUBYTE(pos);
            // The byte is passed over even when this channel is not recalled, otherwise the
            // sources behind it would be read one byte off.
            ++pos;
        }
        else if (recallThis)
            active = ACTIVE_INPUT_SOURCE_NONE;

        // Copies, so that the old and the new feed can be compared before anything stored changes.
        // Without recallSources they stay equal to the tables and the store loop below writes
        // nothing.
        sAudioSource sources[4];
        for (int t = 0; t < 4; ++t)
            sources[t] = InputTable(t)[i];
        if (recallSources)
        {
            for (int t = 0; t < (full ? 4 : 1); ++t, pos += AUDIO_SOURCE_WIRE_SIZE)
                sources[t] = ReadCheckedSource(message, pos, sources[t]);
            if (!full)
                sources[1] = sources[2] = sources[3] = NO_AUDIO_SOURCE;
        }
        else
            pos += full ? 4 * AUDIO_SOURCE_WIRE_SIZE : AUDIO_SOURCE_WIRE_SIZE;

        if (active < ACTIVE_INPUT_SOURCE_NONE || active > ACTIVE_INPUT_SOURCE_D)
        {
            ERR_TRACE("Unhandled ACTIVE_INPUT_SOURCE: %d", int(active));
            active = ACTIVE_INPUT_SOURCE_NONE;
        }
        // None and A both pick entry 0, the others the entry one below their value: C has the
        // value 3 and reads sources[2].
        const sAudioSource &feeding = sources[active <= ACTIVE_INPUT_SOURCE_A ? 0 : active - 1];
        // The stored selection and tables are still the old ones here, so this asks whether the
        // feed changes, not the selection. Going from A to B with the same source in both stores B
        // but does not repatch.
        const bool repatch = !feeding.IsSameSource(GetActiveInputChannelSource(channel));
        if (repatch && mChannelSelectorManager)
            mChannelSelectorManager->LinkInputMicPre(channel, true);

        if (mActiveInputChannelSources[i] != active)
        {
            mActiveInputChannelSources[i] = active;
            SetDirty(DIRTY_ACTIVE_INPUT_SOURCE + i);
            activeChanged = true;
        }
        for (int t = 0; t < 4; ++t)
        {
            sAudioSource &stored = InputTable(t)[i];
            if (stored.IsSameSource(sources[t]))
                continue;
            stored = sources[t];
            SetDirty(DIRTY_SOURCE_A + 128 * t + i);
            *outputs[t] = true;
        }

        if (!repatch)
            continue;
        repatched = true;
        // Selection and tables are both new by now, so this call works on the new feed, as the one
        // with true worked on the old.
        if (mChannelSelectorManager)
            mChannelSelectorManager->LinkInputMicPre(channel, false);
        if (!VirtualInputActive(channel))
            ConfigurePatchBay(GetActiveInputChannelSource(channel), InputProcessorIndex(UWORD(128 + i)), 0, false);
    }
    if (repatched && *mVirtualSoundCheckMode == VIRTUAL_SOUND_CHECK_RECORD)
        ReconfigureVirtualOutputs();
}
