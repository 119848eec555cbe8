// Translation of the patch tables into channel-map entries, the fixed
// routing, and keeping other objects in step with the patch.
#include "RirizOdu/Core/ChannelMapper.h"
#include "QVTCommon/Protocol/AnalogueInputProtocol.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "RirizOdu/Core/ChannelMapperSeams.h"

#include "JTNet/Core/ParameterLinkingCommand.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ParameterInform.h"
#include "RirizOdu/Core/CoeffLookup.h"
#include "QVTCommon/Protocol/IOObjectNames.h"

#include <cstdio>

namespace ChannelMapperConfigureDetail
{
// Both ranges rest on the order of the enum: a kind added between two end points counts as a mix
// source without any change here, and one added outside them does not. The stereo PAFL mix lies
// outside the ranges and so has a test of its own.
bool IsMixSourceType(eAudioSourceType type)
{
    return (type >= SOURCE_MONO_GROUP && type <= SOURCE_STEREO_MATRIX) ||
           (type >= SOURCE_MONO_GROUP_INSERT_SEND && type <= SOURCE_STEREO_MATRIX_INSERT_SEND) ||
           type == SOURCE_STEREO_PAFL_MIX;
}

// This is the second range of the test above on its own. For a mix source it decides between
// reading the mix processor's insert send and its normal output, so the two functions must keep
// the same end points.
bool IsMixInsertSendType(eAudioSourceType type)
{
    return type >= SOURCE_MONO_GROUP_INSERT_SEND && type <= SOURCE_STEREO_MATRIX_INSERT_SEND;
}

// What one source reads: port, first address, number of elements, base
// coefficient and whether it is the silence entry.
struct sRoute
{
    // The defaults describe one element of silence at address 0. A switch case that sets no route
    // and leaves n at 0 therefore passes the range check and writes silence, while any other n
    // fails it.
    UWORD mPort = cChannelMapper::PORT_DEFAULT_SOURCE;
    UWORD mStart = 0;
    UWORD mElements = 1;
    UWORD mCoefficient = 0;
    bool mSilence = true;

    // Silence is worked out from the port rather than passed in, so handing over DEFAULT_SOURCE
    // gives a silent entry without special treatment by the caller.
    void Set(const sChannelMapperPortRange &range, UWORD coefficient = 0)
    {
        mPort = range.mPortNumber;
        mStart = range.mStartAddress;
        mElements = range.mNumberOfElements;
        mCoefficient = coefficient;
        mSilence = range.mPortNumber == cChannelMapper::PORT_DEFAULT_SOURCE;
    }
};
} // namespace ChannelMapperConfigureDetail

using namespace ChannelMapperConfigureDetail;

// Turns one source into the map entry at index. Offset is 1 for the right half of a stereo
// destination and 0 otherwise. With offset 0 an out-of-range source returns false before anything
// is written, so the entry keeps its earlier contents; otherwise the result is that of the write.
bool cChannelMapper::ConfigurePatchBay(const sAudioSource &source, UWORD index, UBYTE offset, bool polarity)
{
    eAudioSourceType type = source.mSourceType;
    // The offset is added here for the plain cases. Cases that number their sources differently
    // overwrite n, and each must leave it relative to route.mStart, because the range check and
    // the final address both use it.
    UWORD n = UWORD(source.mSourceNumber + offset);
    sRoute route;
    switch (type)
    {
    case SOURCE_STAGEBOX_INPUT:
        // Inputs with a trim own two coefficients each, the second being used for inverted
        // polarity. Input 5 starts at LOCAL_INPUT_COEFFICIENTS + 10, and inverting it selects + 11
        // in the write at the end.
        route.Set(STAGEBOX_INPUTS, UWORD(LOCAL_INPUT_COEFFICIENTS + 2 * n));
        break;
    case SOURCE_ZORVANE_INPUT:
        route.Set(ZORVANE_INPUTS);
        break;
    case SOURCE_IO_MODULE_1_INPUT:
        route.Set(IO_MODULE_1_INPUTS, UWORD(IO_MODULE_COEFFICIENTS + 2 * n));
        break;
    case SOURCE_IO_MODULE_2_INPUT:
        // Each module takes a block of 256 coefficients, two for each of 128 inputs. Input 3 of
        // module 2 gets IO_MODULE_COEFFICIENTS + 256 + 6 = + 262. StrondDeviceStatusChanged
        // computes the same positions, so the layouts must change together.
        route.Set(IO_MODULE_2_INPUTS, UWORD(IO_MODULE_COEFFICIENTS + 256 + 2 * n));
        break;
    case SOURCE_IO_MODULE_3_INPUT:
        route.Set(IO_MODULE_3_INPUTS, UWORD(IO_MODULE_COEFFICIENTS + 512 + 2 * n));
        break;
    case SOURCE_STROND_1_INPUT:
        route.Set(STROND1_INPUTS, UWORD(STROND_1_COEFFICIENTS + 2 * n));
        break;
    case SOURCE_STROND_2_INPUT:
        route.Set(STROND2_INPUTS, UWORD(STROND_2_COEFFICIENTS + 2 * n));
        break;
    case SOURCE_INPUT_DIRECT_OUT:
        route.Set(INPUT_PROCESSOR_DIRECT_OUTS);
        break;
    case SOURCE_INPUT_INSERT_SEND_1:
        route.Set(INPUT_PROCESSOR_INSERT_SEND1);
        break;
    case SOURCE_INPUT_INSERT_SEND_2:
        route.Set(INPUT_PROCESSOR_INSERT_SEND2);
        break;
    case SOURCE_INPUT_MIX_POINT_3:
        route.Set(INPUT_PROCESSOR_MIX_SOURCE_POINTS[2]);
        break;
    case SOURCE_NOT_IMPLEMENTED:
        ERR_TRACE("Audio Source Type NYI - %d", int(type));
        n = 0;
        break;
    case SOURCE_MUTED_CHANNEL:
        if (source.mSourceNumber != 0)
            ERR_TRACE("Forcing Muted audio source to 0 from %d", source.mSourceNumber);
        // Dropping the offset as well lets the right half of a stereo destination be muted without
        // failing the one-element range check.
        n = 0;
        break;
    case SOURCE_SIGNAL_GENERATOR:
        // The offset is dropped on purpose of the assignment: both halves of a stereo destination
        // read the same generator output.
        n = source.mSourceNumber;
        route.Set(MONITOR_PROCESSOR_SIG_GEN_OUTPUTS);
        break;
    case SOURCE_FPGA_SIG_GEN:
        ERR_TRACE("SOURCE_FPGA_SIG_GEN - No Longer available");
        n = 0;
        break;
    case SOURCE_PAFL:
        // The lowest numbers interleave the left and right PAFL outputs: n = 5 is odd, so it reads
        // element 2 of the right range. Numbers from twice the left range's size upwards are
        // looked up as mix channels instead.
        if (n < 2 * MONITOR_PROCESSOR_PAFL_OUTPUTS_L.mNumberOfElements)
        {
            // Even numbers are the left sides of the PAFL buses, odd the right.
            route.Set(n % 2 ? MONITOR_PROCESSOR_PAFL_OUTPUTS_R : MONITOR_PROCESSOR_PAFL_OUTPUTS_L);
            n = UWORD(n / 2);
        }
        else
        {
            // The lookup overwrites the number in its argument, so it works on a copy and n is
            // read back only after the call. If the lookup rejects the mix, it yields the default
            // source and 0, which writes silence.
            sAudioSource mix = source;
            mix.mSourceNumber = n;
            route.Set(DetermineInputSourceFromMixAudioSource(mix));
            n = mix.mSourceNumber;
        }
        break;
    case SOURCE_FX_RETURN:
        route.Set(FX_OUTPUTS);
        // With the start at 0, n becomes an address within the whole FX port. Each unit has a
        // group of eight addresses and its return pair sits at the third and fourth: n = 5 gives 8
        // * 2 + 2 + 1 = 19. A number beyond the range is left as it is for the check below to
        // catch.
        route.mStart = 0;
        if (n < route.mElements)
            n = UWORD(8 * (n / 2) + 2 + n % 2);
        break;
    case SOURCE_FX_SEND:
        if (!ValidateMixTypeAndNumber(source))
        {
            n = 0;
            break;
        }
        // The send is validated and looked up without the offset, which is then added to the mix
        // channel. The right half thus reads the mix channel after the left one, not the next
        // send.
        n = UWORD(GetNumberOfMixChannel(source) + offset);
        route.Set(MIXER_OUTPUTS);
        break;
    case SOURCE_WEDGE:
        route.Set(MONITOR_PROCESSOR_WEDGE_OUTPUTS);
        break;
    case SOURCE_IEM:
        // The left and right outputs are two separate ranges. Number 0 reads the left one; higher
        // numbers are rebased, so 1 becomes element 0 of the right range.
        if (n == 0)
            route.Set(MONITOR_PROCESSOR_IEM_OUTPUTS);
        else
        {
            route.Set(MONITOR_PROCESSOR_IEM_OUTPUTS_R);
            n = UWORD(n - 1);
        }
        break;
    case SOURCE_MIXER_BUS:
        route.Set(MIXER_OUTPUTS);
        break;
    case SOURCE_DELAY_UNIT:
        route.Set(DELAY_UNIT);
        break;
    case SOURCE_MONITOR:
    {
        const UWORD m = source.mSourceNumber;
        if (m == 2 || m == 3 || m == 10 || m == 11)
        {
            ERR_TRACE("Monitor output sources not valid");
            n = 0;
        }
        else if (m == 9)
        {
            // Number 9 stands for the first signal generator output whatever the offset. The local
            // type is changed too, so a range trace further down would name the generator.
            type = SOURCE_SIGNAL_GENERATOR;
            n = 0;
            route.Set(MONITOR_PROCESSOR_SIG_GEN_OUTPUTS);
        }
        break;
    }
    case SOURCE_VIRTUAL_SOUND_CHECK_PORT:
        // Without a port pointer the value 0xFF falls to the default case, which leaves the silent
        // route in place.
        switch (mVirtualSoundCheckPort ? *mVirtualSoundCheckPort : 0xFF)
        {
        case 0:
            route.Set(IO_MODULE_1_INPUTS);
            break;
        case 1:
            route.Set(IO_MODULE_2_INPUTS);
            break;
        case 2:
            route.Set(IO_MODULE_3_INPUTS);
            break;
        case 3:
            route.Set(ZORVANE_INPUTS);
            // Ports 3 and 4 share the Zorvane inputs and start 128 addresses apart: source 5 reads
            // address 49 on port 3 and 177 on port 4.
            route.mStart = 44;
            break;
        case 4:
            route.Set(ZORVANE_INPUTS);
            route.mStart = 172;
            break;
        default:
            break;
        }
        break;
    case SOURCE_DYNAMICS_UNIT:
        route.Set(DYNAMICS_PROCESSOR_OUTPUTS);
        break;
    case SOURCE_IMX6:
        route.Set(SERIAL_IO_OUTPUTS);
        break;
    case SOURCE_TALKBACK:
        route.Set(MONITOR_PROCESSOR_TALKBACK_OUTPUTS);
        break;
    default:
        if (IsMixSourceType(type))
        {
            sAudioSource mix = source;
            // Here the offset goes in before validation and lookup, so the number checked is the
            // one that will be read. The kind then chooses between the insert sends and the normal
            // outputs.
            mix.mSourceNumber = n;
            if (!ValidateMixTypeAndNumber(mix))
            {
                n = 0;
                break;
            }
            n = GetNumberOfMixChannel(mix);
            route.Set(IsMixInsertSendType(type) ? MIX_PROCESSOR_INSERT_SEND : MIX_PROCESSOR_OUTPUTS);
        }
        // Reserved kinds, the virtual sound-check channel and unknown kinds
        // read silence.
        break;
    }

    // This check guards all the cases above, including those that remapped n. A silent route has
    // one element, so only n = 0 gets through with it.
    if (n >= route.mElements)
    {
        ERR_TRACE("Source number out of range, AudioSource.mSourceType = %d, InputSource.mPortNumber = %d, "
                  "AudioSource.mSourceNumber = %d, InputSource.mNumberOfElements = %d",
                  int(type), route.mPort, n, route.mElements);
        // The right half of a stereo destination whose source has no right
        // half is silenced, so it does not go on playing a source the table
        // no longer names.
        if (offset == 0)
            return false;
        route = sRoute();
        n = 0;
    }
    // Polarity is passed twice: as a step to the neighbouring coefficient and as a flag of its
    // own. A route without its own coefficients therefore uses coefficient 0, or 1 when inverted.
    return WriteChannelMapEntry(index, UWORD(route.mCoefficient + (polarity ? 1 : 0)), route.mSilence ? 1 : 0,
                                polarity ? 1 : 0, UBYTE(route.mPort), UWORD(route.mStart + n));
}

// Maps a table onto consecutive entries from firstIndex. A null polarities pointer means no
// inversion. The results are dropped, so one rejected source leaves its own entry unchanged and
// the rest are still written.
void cChannelMapper::ConfigurePatchBay(const sAudioSource *sources, UWORD count, UWORD firstIndex,
                                       const bool *polarities)
{
    for (UWORD i = 0; i < count; ++i)
        ConfigurePatchBay(sources[i], UWORD(firstIndex + i), 0, polarities ? polarities[i] : false);
}

// Returns the port range for a mix source and replaces source.mSourceNumber with the mix channel
// to read within it. A caller that still needs the original number must pass a copy. A kind that
// is not a mix, or a number that fails validation, gives number 0 and DEFAULT_SOURCE, a pair that
// selects silence.
sChannelMapperPortRange cChannelMapper::DetermineInputSourceFromMixAudioSource(sAudioSource &source) const
{
    const eAudioSourceType type = source.mSourceType;
    const bool output = (type >= SOURCE_MONO_GROUP && type <= SOURCE_PAFL) || type == SOURCE_STEREO_PAFL_MIX;
    if (type < 0 || type > SOURCE_STEREO_PAFL_MIX || !(output || IsMixInsertSendType(type)) ||
        !ValidateMixTypeAndNumber(source))
    {
        source.mSourceNumber = 0;
        return DEFAULT_SOURCE;
    }
    source.mSourceNumber = GetNumberOfMixChannel(source);
    return output ? MIX_PROCESSOR_OUTPUTS : MIX_PROCESSOR_INSERT_SEND;
}

// The side is taken off to find the send and added back to its mix channel: number 5 with side 1
// looks up send 4 and returns that send's mix channel plus 1. The number must be at least side,
// and nothing is validated here.
sChannelMapperPortRange cChannelMapper::DetermineInputSourceFromFXSendSource(sAudioSource &source, int side) const
{
    sAudioSource send = source;
    send.mSourceNumber = UWORD(source.mSourceNumber - side);
    source.mSourceNumber = UWORD(GetNumberOfMixChannel(send) + side);
    return MIXER_OUTPUTS;
}

void cChannelMapper::ConfigureInputPatchBay()
{
    for (int i = 0; i < NUMBER_OF_INPUT_CHANNELS; ++i)
    {
        // An active virtual input takes precedence over the channel's own source. Deciding this at
        // write time leaves the stored patch untouched, so running this again after the virtual
        // input ends restores the normal route.
        const sAudioSource &source =
            VirtualInputActive(UBYTE(i)) ? mVirtualInputSources[i] : GetActiveInputChannelSource(UBYTE(i));
        ConfigurePatchBay(source, InputProcessorIndex(UWORD(128 + i)), 0, false);
    }
}

void cChannelMapper::ConfigureInputInsertReturn1PatchBay()
{
    ConfigurePatchBay(mInsertReturn1Sources, NUMBER_OF_INPUT_CHANNELS, InputProcessorIndex(512), nullptr);
}

void cChannelMapper::ConfigureInputInsertReturn2PatchBay()
{
    ConfigurePatchBay(mInsertReturn2Sources, NUMBER_OF_INPUT_CHANNELS, InputProcessorIndex(896), nullptr);
}

void cChannelMapper::ConfigureStageBoxOutputPatchBay()
{
    for (int k = 0; k < NUMBER_OF_LOCAL_OUTPUTS; ++k)
        ConfigurePatchBay(mStageBoxOutputSources[k], PortIndex(PORT_STAGEBOX, UWORD(k)), 0,
                          PolarityOf(mOutputPolarity[0], k));
}

void cChannelMapper::ConfigureIOModuleOutputPatchBay(UBYTE slot)
{
    if (slot >= NUMBER_OF_IO_MODULES)
        return;
    // The port is reached by arithmetic, so the three IO module ports must stay consecutive in the
    // enum. The polarity table follows a similar scheme: row 0 is the stage box, 1 and 2 the
    // Strond outputs, and 3 onwards the modules.
    const eChannelMapperPorts port = eChannelMapperPorts(PORT_IO_MODULE_1 + slot);
    const UBYTE *polarities = mOutputPolarity[3 + slot];
    for (int k = 0; k < NUMBER_OF_IO_MODULE_OUTPUTS; ++k)
    {
        // While virtual sound check uses this slot, its active outputs replace the patched source.
        // They are written without polarity, and the continue also skips gain sharing, since the
        // patched source is not what the output carries.
        if (*mVirtualSoundCheckPort == slot && VirtualOutputActive(UBYTE(k)))
        {
            ConfigurePatchBay(VirtualOutputSource(UBYTE(k)), PortIndex(port, UWORD(k)), 0, false);
            continue;
        }
        const sAudioSource &source = mIOModuleOutputSources[slot][k];
        // This only adds links. The link of a source patched here earlier has to be removed by a
        // separate call with remove set.
        DoGainSharingLinking(slot, UBYTE(k), source, false);
        ConfigurePatchBay(source, PortIndex(port, UWORD(k)), 0, PolarityOf(polarities, k));
    }
}

void cChannelMapper::ConfigureZorvaneOutputPatchBay()
{
    const UBYTE port = *mVirtualSoundCheckPort;
    for (int k = 0; k < ZORVANE_OUTPUTS_USED; ++k)
    {
        const sAudioSource *source = &mZorvaneOutputSources[k];
        // Two windows of 128 outputs can be taken over, beginning at 48 for port 3 and 176 for
        // port 4. Output 180 on port 4 carries virtual output 4. Outputs outside the chosen window
        // keep their patched source.
        if (port == 3 && k >= 48 && k < 176 && VirtualOutputActive(UBYTE(k - 48)))
            source = &VirtualOutputSource(UBYTE(k - 48));
        else if (port == 4 && k >= 176 && k < 304 && VirtualOutputActive(UBYTE(k - 176)))
            source = &VirtualOutputSource(UBYTE(k - 176));
        ConfigurePatchBay(*source, PortIndex(PORT_ZORVANE, UWORD(k)), 0, false);
    }
}

void cChannelMapper::ConfigureStrond1OutputPatchBay()
{
    for (int k = 0; k < NUMBER_OF_STROND_OUTPUTS; ++k)
        ConfigurePatchBay(mStrond1OutputSources[k], PortIndex(PORT_STROND, UWORD(k)), 0,
                          PolarityOf(mOutputPolarity[1], k));
}

void cChannelMapper::ConfigureStrond2OutputPatchBay()
{
    // The second block starts 32 entries after the first on the same port, so
    // NUMBER_OF_STROND_OUTPUTS must not exceed 32 or the two blocks would overwrite each other.
    for (int k = 0; k < NUMBER_OF_STROND_OUTPUTS; ++k)
        ConfigurePatchBay(mStrond2OutputSources[k], PortIndex(PORT_STROND, UWORD(32 + k)), 0,
                          PolarityOf(mOutputPolarity[2], k));
}

void cChannelMapper::ConfigureVJOutputPatchBay()
{
    ConfigurePatchBay(mVJOutputSources, NUMBER_OF_VJ_OUTPUTS, PortIndex(PORT_STROND, 148), nullptr);
}

// Writes one kind of mix into the mix processor's entries from destinationBase; the callers use 64
// for external inputs and 192 for insert returns. A null table silences the mixes of that kind.
void cChannelMapper::ConfigureMixBlock(const sAudioSource *table, eChannelStripType type, UBYTE count,
                                       UWORD destinationBase)
{
    const bool stereo = type == STEREO_GROUP_CHANNEL || type == STEREO_AUX_CHANNEL ||
                        type == STEREO_MATRIX_CHANNEL || type == STEREO_PAFL_CHANNEL;
    // The count comes from the mixer configuration, so it is also held to the size of the table it
    // indexes. Too large a count then cannot read past the table's end.
    const int limit = stereo ? NUMBER_OF_STEREO_MIXES : type == MAIN_CHANNEL ? NUMBER_OF_MAINS : NUMBER_OF_MONO_MIXES;
    for (int k = 0; k < count && k < limit; ++k)
    {
        // Destinations follow the mix channel, not the position in the table. A stereo mix on
        // channel 10 with base 64 fills entries 74 and 75.
        const UBYTE mix = mMixerConfiguration.GetNumberOfMixChannel(type, UBYTE(k));
        if (mix >= NUMBER_OF_MONO_MIXES)
            continue;
        const sAudioSource &source = table ? table[k] : NO_AUDIO_SOURCE;
        ConfigurePatchBay(source, PortIndex(PORT_MIX_PROCESSOR, UWORD(destinationBase + mix)), 0, false);
        // The right half uses the same table entry with offset 1, so a stereo mix stores one
        // source only. If that source has no right half, ConfigurePatchBay writes silence here.
        if (stereo && mix + 1 < NUMBER_OF_MONO_MIXES)
            ConfigurePatchBay(source, PortIndex(PORT_MIX_PROCESSOR, UWORD(destinationBase + mix + 1)), 1, false);
    }
}

void cChannelMapper::ConfigureMixExternalInputPatchBay()
{
    const sMixerConfigurationSettings &c = mMixerConfiguration;
    ConfigureMixBlock(mMonoGroupExternalInputs, MONO_GROUP_CHANNEL, c.mNumberOfMonoGroups, 64);
    ConfigureMixBlock(mStereoGroupExternalInputs, STEREO_GROUP_CHANNEL, c.mNumberOfStereoGroups, 64);
    ConfigureMixBlock(mMonoAuxExternalInputs, MONO_AUX_CHANNEL, c.mNumberOfMonoAuxes, 64);
    ConfigureMixBlock(mStereoAuxExternalInputs, STEREO_AUX_CHANNEL, c.mNumberOfStereoAuxes, 64);
    ConfigureMixBlock(mMainExternalInputs, MAIN_CHANNEL, c.GetNumberOfMainMixChannels(), 64);
    // PAFL mixes have no table of external inputs, so their entries are written as silence.
    ConfigureMixBlock(nullptr, STEREO_PAFL_CHANNEL, c.mNumberOfPAFLs, 64);
    ConfigureMixBlock(mMonoMatrixExternalInputs, MONO_MATRIX_CHANNEL, c.mNumberOfMonoMatrices, 64);
    ConfigureMixBlock(mStereoMatrixExternalInputs, STEREO_MATRIX_CHANNEL, c.mNumberOfStereoMatrices, 64);
}

void cChannelMapper::ConfigureMixInsertReturnPatchBay()
{
    const sMixerConfigurationSettings &c = mMixerConfiguration;
    ConfigureMixBlock(mMonoGroupInsertReturns, MONO_GROUP_CHANNEL, c.mNumberOfMonoGroups, 192);
    ConfigureMixBlock(mStereoGroupInsertReturns, STEREO_GROUP_CHANNEL, c.mNumberOfStereoGroups, 192);
    ConfigureMixBlock(mMonoAuxInsertReturns, MONO_AUX_CHANNEL, c.mNumberOfMonoAuxes, 192);
    ConfigureMixBlock(mStereoAuxInsertReturns, STEREO_AUX_CHANNEL, c.mNumberOfStereoAuxes, 192);
    ConfigureMixBlock(mMainInsertReturns, MAIN_CHANNEL, c.GetNumberOfMainMixChannels(), 192);
    ConfigureMixBlock(mMonoMatrixInsertReturns, MONO_MATRIX_CHANNEL, c.mNumberOfMonoMatrices, 192);
    ConfigureMixBlock(mStereoMatrixInsertReturns, STEREO_MATRIX_CHANNEL, c.mNumberOfStereoMatrices, 192);
}

void cChannelMapper::ConfigureRackInputPatchBay()
{
    const int sends = mMixerConfiguration.mNumberOfMonoFXSends + mMixerConfiguration.mNumberOfStereoFXSends;
    for (int k = 0; k < NUMBER_OF_FX_RACK_INPUTS; ++k)
    {
        const sAudioSource &source = mFXRackInputSources[k];
        const UWORD index = PortIndex(PORT_FX, UWORD(k));
        // Rack inputs come in pairs, one pair per FX unit. A send needs a configured send for its
        // pair: with 3 sends, inputs 0 to 5 may carry one, and a send still stored for input 6 or
        // above is silenced. The odd input reads the mix channel after the one its table entry
        // names.
        if (source.mSourceType != SOURCE_FX_SEND)
            ConfigurePatchBay(source, index, 0, false);
        else if (k / 2 < sends)
            ConfigurePatchBay(source, index, UBYTE(k % 2), false);
        else
            ConfigurePatchBay(NO_AUDIO_SOURCE, index, 0, false);
    }
}

void cChannelMapper::ConfigureMonitorProcessorInputs()
{
    ConfigurePatchBay(*mTalkbackSource, PortIndex(PORT_MONITOR_PROCESSOR, 16), 0, false);
    for (int j = 0; j < 8; ++j)
    {
        // Left sides go to entries 24 to 31 and right sides to 32 to 39. For j = 3, mix source 6
        // goes to entry 27 and source 7 to entry 35.
        ConfigurePatchBay({SOURCE_STEREO_PAFL_MIX, UWORD(2 * j), 0}, PortIndex(PORT_MONITOR_PROCESSOR, UWORD(24 + j)),
                          0, false);
        ConfigurePatchBay({SOURCE_STEREO_PAFL_MIX, UWORD(2 * j + 1), 0},
                          PortIndex(PORT_MONITOR_PROCESSOR, UWORD(32 + j)), 0, false);
    }
    ConfigureExternalTalkToPAFLPatchBay();
}

void cChannelMapper::ConfigureExternalTalkToPAFLPatchBay()
{
    for (int k = 0; k < NUMBER_OF_EXTERNAL_TALK_TO_PAFL; ++k)
    {
        // Even table positions fill the entries from 40 and odd ones those from 48, so a left and
        // right pair ends up 8 apart: k = 4 gives 42 and k = 5 gives 50.
        const UWORD offset = UWORD(k % 2 ? 48 + k / 2 : 40 + k / 2);
        ConfigurePatchBay(mExternalTalkToPAFLSources[k], PortIndex(PORT_MONITOR_PROCESSOR, offset), 0, false);
    }
}

// Feeds one stereo pair to four consecutive entries per side, the right side 8 above the left.
// With first = 4 these are 4 to 7 and 12 to 15. A larger first would run into the talkback entry
// at 16.
void cChannelMapper::ConfigureRTAInputs(UBYTE first, const sAudioSource &left, const sAudioSource &right)
{
    for (int j = 0; j < 4; ++j)
    {
        ConfigurePatchBay(left, PortIndex(PORT_MONITOR_PROCESSOR, UWORD(first + j)), 0, false);
        ConfigurePatchBay(right, PortIndex(PORT_MONITOR_PROCESSOR, UWORD(8 + first + j)), 0, false);
    }
}

void cChannelMapper::ConfigureStageBoxHeadphoneOutput()
{
    // PAFL sources 0 and 1 are the left and right of the first bus, as the interleaving in
    // ConfigurePatchBay has it.
    ConfigurePatchBay({SOURCE_PAFL, 0, 0}, PortIndex(PORT_STAGEBOX, 32), 0, false);
    ConfigurePatchBay({SOURCE_PAFL, 1, 0}, PortIndex(PORT_STAGEBOX, 33), 0, false);
}

void cChannelMapper::ConfigureDynamicsInputs()
{
    ConfigurePatchBay(mDynamicsInputSources, NUMBER_OF_DYNAMICS_UNITS, PortIndex(PORT_DYNAMICS_PROCESSOR, 0),
                      nullptr);
}

void cChannelMapper::ConfigureiMX6PatchBay()
{
    ConfigurePatchBay(miMX6InputSources, NUMBER_OF_IMX6_INPUTS, PortIndex(PORT_SERIAL_IO, 0), nullptr);
}

// Writes a plain route with coefficient 0, no silence and no inversion. It bypasses the range
// check of ConfigurePatchBay, so callers must compute valid addresses themselves.
void cChannelMapper::WriteFixedRoute(UWORD index, UBYTE port, UWORD address)
{
    WriteChannelMapEntry(index, 0, 0, 0, port, address);
}

void cChannelMapper::ConfigureMixerInputs()
{
    // The blocks below are packed end to end, so a change in one size moves all that follow. Four
    // entries for each of 128 inputs fill 0 to 511, and four for each of 64 mixes fill 552 to 807.
    // Input 10 at point 2 lands on base + 42.
    const UWORD base = PortIndex(PORT_MIXER, 0);
    for (int i = 0; i < NUMBER_OF_INPUT_CHANNELS; ++i)
        for (int k = 0; k < 4; ++k)
            WriteFixedRoute(UWORD(base + 4 * i + k), PORT_INPUT_PROCESSOR,
                            UWORD(INPUT_PROCESSOR_MIX_SOURCE_POINTS[k].mStartAddress + i));
    for (int j = 0; j < 4; ++j)
        WriteFixedRoute(UWORD(base + 512 + j), PORT_INPUT_PROCESSOR, UWORD(128 + 256 * j));
    // Takes the first two addresses of each group of eight: j = 5 reads 8 * 2 + 1 = 17. A patched
    // SOURCE_FX_RETURN reads the pair two addresses higher, so the two paths use different outputs
    // of the same unit.
    for (int j = 0; j < 32; ++j)
        WriteFixedRoute(UWORD(base + 516 + j), PORT_FX, UWORD(8 * (j / 2) + j % 2));
    for (int j = 0; j < 4; ++j)
        WriteFixedRoute(UWORD(base + 548 + j), PORT_FX, UWORD(128 + j));
    for (int m = 0; m < NUMBER_OF_MONO_MIXES; ++m)
        for (int k = 0; k < 4; ++k)
            WriteFixedRoute(UWORD(base + 552 + 4 * m + k), PORT_MIX_PROCESSOR,
                            UWORD(MIX_PROCESSOR_MIX_SOURCE_POINTS[k].mStartAddress + m));
    for (int j = 0; j < 4; ++j)
        WriteFixedRoute(UWORD(base + 808 + j), PORT_MIX_PROCESSOR, UWORD(64 + 128 * j));
    for (int j = 0; j < 4; ++j)
        WriteFixedRoute(UWORD(base + 812 + j), PORT_DYNAMICS_PROCESSOR, UWORD(64 + 128 * j));
}

void cChannelMapper::ConfigureMixChannelInputs()
{
    for (int m = 0; m < NUMBER_OF_MONO_MIXES; ++m)
        WriteFixedRoute(PortIndex(PORT_MIX_PROCESSOR, UWORD(128 + m)), PORT_MIXER, UWORD(m));
}

void cChannelMapper::ConfigureDelays()
{
    for (int i = 0; i < NUMBER_OF_INPUT_CHANNELS; ++i)
    {
        // The delay sits in a loop: the input processor's output at 256 + i feeds the delay unit,
        // whose output returns to the input processor's entry i. Both routes must be written for
        // the channel's signal to pass through.
        WriteFixedRoute(PortIndex(PORT_DELAY_UNIT, UWORD(i)), PORT_INPUT_PROCESSOR, UWORD(256 + i));
        WriteFixedRoute(PortIndex(PORT_INPUT_PROCESSOR, UWORD(i)), PORT_DELAY_UNIT, UWORD(i));
    }
    for (int m = 0; m < NUMBER_OF_MONO_MIXES; ++m)
    {
        // Mix delays occupy two blocks, 128 to 159 and 192 to 223, leaving a gap between them. The
        // return address in the last statement is the same number written differently: for mix 40,
        // 192 + 8 and 160 + 40 are both 200.
        const UWORD delayOffset = UWORD(m < 32 ? 128 + m : 192 + (m - 32));
        WriteFixedRoute(PortIndex(PORT_DELAY_UNIT, delayOffset), PORT_MIX_PROCESSOR, UWORD(m));
        WriteFixedRoute(PortIndex(PORT_MIX_PROCESSOR, UWORD(m)), PORT_DELAY_UNIT, UWORD(m < 32 ? 128 + m : 160 + m));
    }
}

void cChannelMapper::ConfigureFixedRouting()
{
    ConfigureMixerInputs();
    ConfigureMixChannelInputs();
    ConfigureDelays();
}

// Points a dynamics unit's side chain at an input or mix channel. A bad unit, type or channel is
// traced and returns before the first write, leaving both side-chain entries as they were.
void cChannelMapper::SetDynamicsSideChainSelect(UBYTE unit, bool stereo, int type, UBYTE channel)
{
    if (unit >= NUMBER_OF_DYNAMICS_UNITS)
    {
        ERR_TRACE("Dynamics unit %d out of range", unit);
        return;
    }
    sChannelMapperPortRange range;
    if (type == SIDE_CHAIN_INPUT_CHANNEL)
        range = INPUT_PROCESSOR_MIX_SOURCE_POINTS[3];
    else if (type == SIDE_CHAIN_MIX)
        range = MIX_PROCESSOR_MIX_SOURCE_POINTS[3];
    else
    {
        ERR_TRACE("SetSideChainSelect called using target eAudioChannelType of %d, which is unsupported as a "
                  "sidechain",
                  type);
        return;
    }
    if (channel >= range.mNumberOfElements)
    {
        ERR_TRACE("Source number out of range, InputSource.mPortNumber = %d, TargetChannelNumber = %d, "
                  "InputSource.mNumberOfElements = %d",
                  range.mPortNumber, channel, range.mNumberOfElements);
        return;
    }
    const UWORD left = UWORD(range.mStartAddress + channel);
    // Left side chains start at entry 64 and right ones at 128, above the units' main inputs at 0,
    // which limits this layout to 64 units.
    WriteChannelMapEntry(PortIndex(PORT_DYNAMICS_PROCESSOR, UWORD(64 + unit)), 0, 0, 0, UBYTE(range.mPortNumber),
                         left);
    const UWORD rightIndex = PortIndex(PORT_DYNAMICS_PROCESSOR, UWORD(128 + unit));
    if (!stereo)
    {
        // A mono unit gets the same channel on both sides, which also replaces a right-hand route
        // left from stereo use.
        WriteChannelMapEntry(rightIndex, 0, 0, 0, UBYTE(range.mPortNumber), left);
        return;
    }
    // The UBYTE is promoted to int before the addition, so channel 255 gives 256 here instead of
    // wrapping to 0 and passing the test.
    if (channel + 1 >= range.mNumberOfElements)
    {
        ERR_TRACE("Source number out of range, InputSource.mPortNumber = %d, TargetChannelNumber = %d, "
                  "InputSource.mNumberOfElements = %d",
                  range.mPortNumber, channel + 1, range.mNumberOfElements);
        // The right side chain has no source: silence it rather than leave
        // it listening to a channel no longer selected.
        WriteChannelMapEntry(rightIndex, 0, 1, 0, PORT_DEFAULT_SOURCE, 0);
        return;
    }
    WriteChannelMapEntry(rightIndex, 0, 0, 0, UBYTE(range.mPortNumber), UWORD(left + 1));
}

// Clears the flag of each FX unit whose return is patched to one of the places scanned. It only
// ever clears, so the caller must fill shortReturn, with NUMBER_OF_FX_UNITS entries, beforehand.
void cChannelMapper::CheckForLongReturnsAndOutputsSourcedFromFX(bool shortReturn[])
{
    auto clearFor = [&](const sAudioSource &source) {
        // Two return numbers belong to one unit, so using either side is enough: returns 6 and 7
        // both clear unit 3. The bound keeps a larger stored number from writing outside the
        // array.
        if (source.mSourceType == SOURCE_FX_RETURN && source.mSourceNumber / 2 < NUMBER_OF_FX_UNITS)
            shortReturn[source.mSourceNumber / 2] = false;
    };
    for (int i = 0; i < NUMBER_OF_INPUT_CHANNELS; ++i)
        clearFor(GetActiveInputChannelSource(UBYTE(i)));
    for (int k = 0; k < NUMBER_OF_FX_RACK_INPUTS; ++k)
        clearFor(mFXRackInputSources[k]);
    // The external inputs of the mixes that exist (FX sends and PAFL mixes
    // have none).
    const sMixerConfigurationSettings &c = mMixerConfiguration;
    // The counts are limited to the table sizes for the same reason as in ConfigureMixBlock.
    // Entries beyond the configured count are skipped, so a source left in an inactive mix does
    // not affect the result.
    const std::pair<const sAudioSource *, int> external[] = {
        {mMonoGroupExternalInputs, qMin<int>(c.mNumberOfMonoGroups, NUMBER_OF_MONO_MIXES)},
        {mStereoGroupExternalInputs, qMin<int>(c.mNumberOfStereoGroups, NUMBER_OF_STEREO_MIXES)},
        {mMonoAuxExternalInputs, qMin<int>(c.mNumberOfMonoAuxes, NUMBER_OF_MONO_MIXES)},
        {mStereoAuxExternalInputs, qMin<int>(c.mNumberOfStereoAuxes, NUMBER_OF_STEREO_MIXES)},
        {mMainExternalInputs, qMin<int>(c.GetNumberOfMainMixChannels(), NUMBER_OF_MAINS)},
        {mMonoMatrixExternalInputs, qMin<int>(c.mNumberOfMonoMatrices, NUMBER_OF_MONO_MIXES)},
        {mStereoMatrixExternalInputs, qMin<int>(c.mNumberOfStereoMatrices, NUMBER_OF_STEREO_MIXES)}};
    for (const auto &table : external)
        for (int k = 0; k < table.second; ++k)
            clearFor(table.first[k]);
}

// Works in three steps: classify each unit by its rack input, let the scan clear short returns
// that are patched elsewhere, then store and announce the results. The scan has to follow the
// whole first loop, which sets the flags to true.
void cChannelMapper::CheckForLongReturnsSendsAndInsertedFX()
{
    bool shortReturn[NUMBER_OF_FX_UNITS];
    bool inserted[NUMBER_OF_FX_UNITS];
    for (int u = 0; u < NUMBER_OF_FX_UNITS; ++u)
    {
        // Only the first input of the pair decides for the unit; the second is not looked at here.
        const sAudioSource &input = mFXRackInputSources[2 * u];
        // The old state is kept before it is overwritten, so that the last loop can tell whether
        // the insertion changed.
        inserted[u] = mFXInserted[u];
        shortReturn[u] = true;
        if (input.mSourceType == SOURCE_FX_SEND)
        {
            mFXShortSend[u] = true;
            mFXInserted[u] = false;
            continue;
        }
        mFXShortSend[u] = false;
        // A unit fed from an insert send counts as inserted and loses its short return at once,
        // whatever the scan finds.
        mFXInserted[u] = input.IsInsertSend();
        if (mFXInserted[u])
            shortReturn[u] = false;
    }
    CheckForLongReturnsAndOutputsSourcedFromFX(shortReturn);
    for (int u = 0; u < NUMBER_OF_FX_UNITS; ++u)
    {
        mFXShortReturn[u] = shortReturn[u];
        InformByte(UWORD(ChannelMapperProtocol::P_FIRST_FX_SHORT_RETURN + u), shortReturn[u] ? 1 : 0);
        InformByte(UWORD(ChannelMapperProtocol::P_FIRST_FX_SHORT_SEND + u), mFXShortSend[u] ? 1 : 0);
        if (mInsertTargets)
        {
            mInsertTargets->FXHasShortReturn(UBYTE(u), shortReturn[u]);
            mInsertTargets->FXHasShortSend(UBYTE(u), mFXShortSend[u]);
            // The short send and return states are passed on at every run, but the insertion state
            // only when it differs from the saved one.
            if (inserted[u] != mFXInserted[u])
                mInsertTargets->FXIsInserted(UBYTE(u), mFXInserted[u]);
        }
    }
}

void cChannelMapper::InformByte(UWORD parameter, UBYTE value)
{
    // Publishing is skipped when nothing is registered for the parameter.
    if (GetNumberOfInformListItems(parameter) != 0)
        ParameterInform::PublishByte(*this, parameter, value);
}

void cChannelMapper::SetInsertAssignments()
{
    if (!mInsertTargets)
        return;
    // FX returns and dynamics units count as internal; this flag is passed on along with whether
    // an insert is assigned at all. A muted return means no insert is assigned.
    auto internal = [](const sAudioSource &source) {
        return source.mSourceType == SOURCE_FX_RETURN || source.mSourceType == SOURCE_DYNAMICS_UNIT;
    };
    for (int i = 0; i < NUMBER_OF_INPUT_CHANNELS; ++i)
    {
        const sAudioSource &a = mInsertReturn1Sources[i];
        const sAudioSource &b = mInsertReturn2Sources[i];
        mInsertTargets->AssignInputInsert1(UBYTE(i), a.mSourceType != SOURCE_MUTED_CHANNEL, internal(a));
        mInsertTargets->AssignInputInsert2(UBYTE(i), b.mSourceType != SOURCE_MUTED_CHANNEL, internal(b));
    }
    struct sKind
    {
        eChannelStripType mType;
        const sAudioSource *mTable;
        UBYTE mCount;
        bool mStereo;
    };
    const sMixerConfigurationSettings &c = mMixerConfiguration;
    const sKind kinds[] = {{MONO_GROUP_CHANNEL, mMonoGroupInsertReturns, c.mNumberOfMonoGroups, false},
                           {STEREO_GROUP_CHANNEL, mStereoGroupInsertReturns, c.mNumberOfStereoGroups, true},
                           {MONO_AUX_CHANNEL, mMonoAuxInsertReturns, c.mNumberOfMonoAuxes, false},
                           {STEREO_AUX_CHANNEL, mStereoAuxInsertReturns, c.mNumberOfStereoAuxes, true},
                           {MAIN_CHANNEL, mMainInsertReturns, c.GetNumberOfMainMixChannels(), false},
                           {MONO_MATRIX_CHANNEL, mMonoMatrixInsertReturns, c.mNumberOfMonoMatrices, false},
                           {STEREO_MATRIX_CHANNEL, mStereoMatrixInsertReturns, c.mNumberOfStereoMatrices, true}};
    for (const sKind &kind : kinds)
    {
        // The limit, the skip for unmapped mixes and the second channel of a stereo mix follow
        // ConfigureMixBlock. Keep them alike, or the assignments would no longer match the routes
        // written there.
        const int limit = kind.mStereo ? NUMBER_OF_STEREO_MIXES
                                       : kind.mType == MAIN_CHANNEL ? NUMBER_OF_MAINS : NUMBER_OF_MONO_MIXES;
        for (int k = 0; k < kind.mCount && k < limit; ++k)
        {
            const UBYTE mix = c.GetNumberOfMixChannel(kind.mType, UBYTE(k));
            if (mix >= NUMBER_OF_MONO_MIXES)
                continue;
            const sAudioSource &source = kind.mTable[k];
            const bool assigned = source.mSourceType != SOURCE_MUTED_CHANNEL;
            mInsertTargets->AssignMixInsert(mix, assigned, internal(source));
            if (kind.mStereo && mix + 1 < NUMBER_OF_MONO_MIXES)
                mInsertTargets->AssignMixInsert(UBYTE(mix + 1), assigned, internal(source));
        }
    }
}

// Stores the pointer and makes the links for the outputs already patched. DoGainSharingLinking
// does nothing while there are no cards, so patches made before this call have no links yet.
// Passing null stops further linking and leaves existing links alone.
void cChannelMapper::SetOptionCards(cChannelMapperOptionCards *cards)
{
    mOptionCards = cards;
    if (!cards)
        return;
    for (UBYTE slot = 0; slot < NUMBER_OF_IO_MODULES; ++slot)
        for (int k = 0; k < NUMBER_OF_IO_MODULE_OUTPUTS; ++k)
            // A virtual sound check output carries no patch of its own.
            if (!(*mVirtualSoundCheckPort == slot && VirtualOutputActive(UBYTE(k))))
                DoGainSharingLinking(slot, UBYTE(k), mIOModuleOutputSources[slot][k], false);
}

// Links the gain, pad and phantom power of an analogue input to the card output that carries it,
// or removes those links. To undo a link, pass the old source with remove set: the names are built
// from the source, and a kind without such controls returns early.
void cChannelMapper::DoGainSharingLinking(UBYTE slot, UBYTE output, const sAudioSource &source, bool remove)
{
    if (!mOptionCards || slot >= NUMBER_OF_IO_MODULES || !mOptionCards->IsZorvaneCard(slot))
        return;
    char sourceName[OBJECT_PATH_SIZE];
    switch (source.mSourceType)
    {
    case SOURCE_STAGEBOX_INPUT:
        snprintf(sourceName, sizeof sourceName, IOObjectNames::RACK_LOCAL_ANALOGUE_INPUT, source.mSourceNumber + 1);
        break;
    case SOURCE_STROND_1_INPUT:
        snprintf(sourceName, sizeof sourceName, IOObjectNames::RACK_STROND_ANALOGUE_INPUT,
                 source.mSourceNumber + 1);
        break;
    case SOURCE_STROND_2_INPUT:
        // Object names count from 1, and the second Strond's inputs continue after the 32 of the
        // first, so its input 0 is named with 33.
        snprintf(sourceName, sizeof sourceName, IOObjectNames::RACK_STROND_ANALOGUE_INPUT,
                 source.mSourceNumber + 33);
        break;
    default:
        return;
    }
    char cardName[OBJECT_PATH_SIZE];
    snprintf(cardName, sizeof cardName, OptionCardProtocol::ZORVANE_CARD_NAME, slot + 1);
    if (gSystemBuilder)
    {
        namespace Cards = OptionCardProtocol;
        // Each card parameter is the first of a run with one per output: output 4 receives its
        // gain at ZORVANE_CARD_P_SEND_GAIN + 4.
        const UWORD pairs[3][2] = {{AnalogueInputProtocol::P_GAIN, Cards::ZORVANE_CARD_P_SEND_GAIN},
                                   {AnalogueInputProtocol::P_PAD, Cards::ZORVANE_CARD_P_SEND_PAD},
                                   {AnalogueInputProtocol::P_PHANTOM_POWER, Cards::ZORVANE_CARD_P_SEND_PHANTOM}};
        for (const auto &pair : pairs)
        {
            sParameterLinkingCommand command;
            command.SetSourcePath(sourceName);
            command.SetDestinationPath(cardName);
            command.mSourceParam = pair[0];
            command.mDestParam = UWORD(pair[1] + output);
            command.mSync = 1;
            command.mRemove = remove ? 1 : 0;
            gSystemBuilder->AddLinkCommandToList(command, true);
        }
    }
    // The card is told even if there is no system builder to take the link commands.
    mOptionCards->OutputHasMicPre(slot, output, !remove);
}

// Resets trims after a status report. The location selects the coefficient block and
// ForEachTrimToReset picks the inputs. Location 2 starts at IO_MODULE_COEFFICIENTS + 256, so its
// input 3 is at + 262, the position ConfigurePatchBay uses for that input.
void cChannelMapper::StrondDeviceStatusChanged(const sStrondTrimReset &status)
{
    int first = 0;
    int inputs = 0;
    switch (status.mLocation)
    {
    case 0:
        first = STROND_1_COEFFICIENTS;
        inputs = 64;
        break;
    case 1:
    case 2:
    case 3:
        first = IO_MODULE_COEFFICIENTS + 256 * (status.mLocation - 1);
        inputs = 128;
        break;
    // An unknown location leaves the input count at 0; a false result from the loop below is then
    // traced.
    default:
        break;
    }
    // The lock is held until the function returns, so the whole run of trim writes happens under
    // one hold of the coefficient mutex.
    QMutexLocker lock(&mRouter.CoefficientMutex());
    const SLONG unity = COEFF_LOOKUP.GetCoeffS4d27(0);
    if (!ForEachTrimToReset(status, inputs, [&](int input) { SetTrim(first + 2 * input, unity, true); }))
        ERR_TRACE("Unhandled StrondLocation %d", status.mLocation);
}
