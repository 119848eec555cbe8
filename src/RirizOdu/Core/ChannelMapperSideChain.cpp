// Key inputs of the gates and compressors of input and mix channels: each
// side chain has a left and a right channel-map entry, written directly
// (they are kept in no source table).
#include "RirizOdu/Core/ChannelMapper.h"

#include "JTNet/Core/Trace.h"

// Routes one mono or stereo source to the key inputs of a gate or compressor. The source type
// picks an address range, the channel type and dynamics kind pick the left and right entries, and
// both entries are then written with WriteChannelMapEntry. Bad types, channels and sources end in
// a trace and a return, and the left entry is not written before the target and the first source
// number have passed their checks.
void cChannelMapper::SetSideChainSelect(bool compressor, eAudioChannelType channelType, UBYTE channel, bool stereo,
                                        eAudioChannelType sourceType, UBYTE source)
{
    sChannelMapperPortRange range;
    if (sourceType == AUDIO_CHANNEL_INPUT)
        range = INPUT_PROCESSOR_MIX_SOURCE_POINTS[3];
    else if (sourceType == AUDIO_CHANNEL_MIX)
        range = MIX_PROCESSOR_MIX_SOURCE_POINTS[3];
    else
    {
        ERR_TRACE("SetSideChainSelect called using target eAudioChannelType of %d, which is unsupported as a "
                  "sidechain",
                  int(sourceType));
        return;
    }
    UWORD left = 0;
    UWORD right = 0;
    if (channelType == AUDIO_CHANNEL_INPUT && channel < NUMBER_OF_INPUT_CHANNELS)
    {
        // Input key entries lie in blocks of 128, left before right: gates from 256 and 384,
        // compressors from 640 and 768. The compressor of channel 5 thus uses entries 645 and 773.
        left = PortIndex(PORT_INPUT_PROCESSOR, UWORD((compressor ? 640 : 256) + channel));
        right = PortIndex(PORT_INPUT_PROCESSOR, UWORD((compressor ? 768 : 384) + channel));
    }
    else if (channelType == AUDIO_CHANNEL_MIX && compressor && channel < NUMBER_OF_MONO_MIXES)
    {
        left = PortIndex(PORT_MIX_PROCESSOR, UWORD(256 + channel));
        right = PortIndex(PORT_MIX_PROCESSOR, UWORD(320 + channel));
    }
    else if (channelType == AUDIO_CHANNEL_MIX && !compressor)
    {
        ERR_TRACE("Attempting to set gate sidechain in Mix Channel. Compressor: %d", 0);
        return;
    }
    else if (channelType == AUDIO_CHANNEL_INPUT || channelType == AUDIO_CHANNEL_MIX)
    {
        // A channel past its processor would reach another port's entries.
        ERR_TRACE("SetSideChainSelect: channel %d of eAudioChannelType %d out of range", int(channel),
                  int(channelType));
        return;
    }
    else
    {
        ERR_TRACE("SetSideChainSelect called using eAudioChannelType of %d, which has no sidechain-related "
                  "functionality",
                  int(channelType));
        return;
    }
    const auto outOfRange = [&range](int number) {
        ERR_TRACE("Source number out of range, InputSource.mPortNumber = %d, TargetChannelNumber = %d, "
                  "InputSource.mNumberOfElements = %d",
                  range.mPortNumber, number, range.mNumberOfElements);
    };
    if (source >= range.mNumberOfElements)
    {
        outOfRange(source);
        return;
    }
    const UWORD address = UWORD(range.mStartAddress + source);
    WriteChannelMapEntry(left, 0, 0, 0, UBYTE(range.mPortNumber), address);
    // The partner of a stereo source is the next address, so the last source of a range has none.
    // The sum is made as an int, so source 255 does not wrap to 0.
    if (stereo && source + 1 >= range.mNumberOfElements)
    {
        outOfRange(source + 1);
        return;
    }
    WriteChannelMapEntry(right, 0, 0, 0, UBYTE(range.mPortNumber), stereo ? UWORD(address + 1) : address);
}
