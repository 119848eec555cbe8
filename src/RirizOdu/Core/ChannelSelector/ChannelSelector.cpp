/*
 * Keeps a mirror of the rack's block values and shows the control surface those of the one
 * selected channel. Incoming messages are sorted by method number: values for channels not
 * selected are just stored, those for the selected one go on to RackMessage, and the surface's own
 * parameters go to SurfaceMessage. A newly linked listener gets its current values from
 * UpdateNewObject. When a configuration or device changes, assignments are first removed under the
 * old state and then made again under the new one, so the order of these calls matters.
 */
#include "RirizOdu/Core/ChannelSelector/ChannelSelector.h"

#include "Constants/SharedDefaults.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "RirizOdu/Core/ChannelSelector/ChannelSelectorMap.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace ChannelSelectorDetail
{
using namespace ChannelSelectorMap;

// Packs the minimum into the high 16 bits and the maximum into the low 16: Pair(0x6E00, 0x9200)
// gives 0x6E009200. ReadValue builds its four-byte values in the same layout.
constexpr ULONG Pair(UWORD minimum, UWORD maximum) { return (ULONG(minimum) << 16) | maximum; }

// 4-band EQ frequency ranges: 20-200 Hz, 35 Hz-1 kHz, 500 Hz-15 kHz, 2-20 kHz.
constexpr ULONG EQ_RANGES[4] = {Pair(10699, 26007), Pair(14420, 36707), Pair(32098, 54709), Pair(41314, 56622)};
// Runs from the minimum of the first EQ band to the maximum of the fourth.
constexpr ULONG FULL_RANGE = Pair(10699, 56622);
constexpr ULONG COMPRESSOR_RANGE = Pair(0x6E00, 0x9200);
} // namespace ChannelSelectorDetail

// The configurations and start values are in place before the assignments are made at the end.
// Both configuration callbacks are optional; without one the member keeps its initial state.
cChannelSelector::cChannelSelector(const char *name, const char *prefix, const sChannelSelectorRack &rack)
    : cNetObject(name, ChannelSelectorMap::NUMBER_OF_PARAMETERS), mRack(rack), mBlockTable(ChannelSelectorMap::BlockTable()),
      mMirrors(ChannelSelectorMap::NUMBER_OF_BLOCK_PARAMETERS, 0),
      mGraph(size_t(ChannelSelectorMap::CHANNELS[ChannelSelectorMap::BLOCK_MIX]) *
                 ChannelSelectorProtocol::NUMBER_OF_GRAPH_BANDS * BIQUAD_COEFFICIENT_COUNT,
             0)
{
    using namespace ChannelSelectorDetail;
    if (prefix != nullptr)
    {
        // One byte is kept for the terminator, so a length equal to the buffer size is already too
        // long: a buffer of 8 takes 7 characters. A longer prefix is traced and cut, not refused.
        if (std::strlen(prefix) >= sizeof mPrefix)
            ERR_TRACE("%s: name prefix \"%s\" too long, cut", name, prefix);
        std::strncpy(mPrefix, prefix, sizeof mPrefix - 1);
    }
    if (mRack.mMixerConfiguration)
        mMixerConfiguration = mRack.mMixerConfiguration();
    if (mRack.mInputConfiguration)
        mInputStereo = mRack.mInputConfiguration();

    // Start values.
    auto setAll = [this](UWORD surface, UBYTE type, ULONG value) {
        // The mirrors are indexed from FIRST_BLOCK_PARAMETER. BlockParameter's answer 0, which
        // UpdateNewObject takes as no such parameter, is not tested here, so setAll may only be
        // given a surface parameter that exists for the type.
        for (int c = 0; c < CHANNELS[type]; ++c)
            mMirrors[BlockParameter(surface, type, UBYTE(c)) - FIRST_BLOCK_PARAMETER] = value;
    };
    setAll(0x101D, BLOCK_INPUT, 3);
    setAll(0x101E, BLOCK_INPUT, 4);
    for (UBYTE type : {BLOCK_INPUT, BLOCK_MIX})
    {
        setAll(0x104D, type, 3);
        setAll(0x104E, type, 4);
        setAll(0x1057, type, COMPRESSOR_RANGE);
    }
    // The four range parameters lie five apart, at 0x1037, 0x103C, 0x1041 and 0x1046, and each
    // takes the range of its own band.
    for (UBYTE type = 0; type < NUMBER_OF_BLOCK_TYPES; ++type)
        for (UWORD b = 0; b < 4; ++b)
            setAll(UWORD(0x1037 + 5 * b), type, EQ_RANGES[b]);
    for (UWORD n = 0; n < 12; ++n)
        setAll(UWORD(0x10BA + n), BLOCK_MIX, FULL_RANGE);
    // Every band passes the signal unchanged until the rack says otherwise.
    for (size_t k = 0; k < mGraph.size(); k += BIQUAD_COEFFICIENT_COUNT)
        std::copy(std::begin(DEFAULT_BIQUAD_COEFFICIENTS), std::end(DEFAULT_BIQUAD_COEFFICIENTS),
                  mGraph.begin() + std::ptrdiff_t(k));

    CreateDCALevelsAndMutesAssignments(0);
    CreateStageBoxAssignments();
}

cChannelSelector::~cChannelSelector() = default;

// Out of range answers 0, which a caller can't tell from a stored 0.
ULONG cChannelSelector::GetMirror(UWORD blockParameter) const
{
    if (blockParameter < ChannelSelectorMap::FIRST_BLOCK_PARAMETER ||
        blockParameter >= ChannelSelectorMap::PAFL_CLEAR_SOURCE)
        return 0;
    return mMirrors[blockParameter - ChannelSelectorMap::FIRST_BLOCK_PARAMETER];
}

// Call this before NewMixerConfigurationPart2. The preamp assignments are removed with the old
// configuration, and only then is the new one fetched; the other way round, the removal would be
// worked out from the wrong stereo pairs.
void cChannelSelector::NewMixerConfigurationPart1()
{
    CreateMixPreAmpAssignments(mMixerConfiguration, 1);
    if (mRack.mMixerConfiguration)
        mMixerConfiguration = mRack.mMixerConfiguration();
}

void cChannelSelector::NewMixerConfigurationPart2()
{
    CreateMixPreAmpAssignments(mMixerConfiguration, 0);
    CreateMixAssignments();
}

void cChannelSelector::NewInputStereoConfiguration()
{
    // Away under the old pairs: preamps and attenuators.
    for (int i = 0; i < ChannelSelectorMap::CHANNELS[ChannelSelectorMap::BLOCK_INPUT];)
    {
        const UBYTE input = UBYTE(i);
        // A stereo pair is taken in one step: with inputs 0 and 1 paired and 2 mono, `i` runs 0,
        // 2, 3. The preamp is removed for both halves, the attenuator call is made once with the
        // left input.
        const bool stereo = IsInputStereo(input);
        CreateStageBoxPreAmpAssignments(SELECTED_INPUT, input, stereo, false, 1);
        CreateStageBoxDAttenAssignments(input, SELECTED_INPUT, 1);
        if (stereo)
        {
            CreateStageBoxPreAmpAssignments(SELECTED_INPUT, UBYTE(input + 1), true, true, 1);
            i += 2;
        }
        else
        {
            ++i;
        }
    }
    // Fetched only after the loop, so that the removal above still walks the old pairs and
    // CreateInputAssignments gets the new ones.
    if (mRack.mInputConfiguration)
        mInputStereo = mRack.mInputConfiguration();
    CreateInputAssignments(0);
}

void cChannelSelector::LinkInputMicPre(UBYTE input, UBYTE remove)
{
    if (input >= ChannelSelectorMap::CHANNELS[ChannelSelectorMap::BLOCK_INPUT])
    {
        ERR_TRACE("%s: input %d out of range", GetName(), input);
        return;
    }
    // The low bit tells the halves of a pair apart: input 4 is the left one, input 5 the right. A
    // nonzero `remove` takes the assignment away.
    CreateStageBoxPreAmpAssignments(SELECTED_INPUT, input, IsInputStereo(input), (input & 1) != 0, remove);
}

void cChannelSelector::LinkExternalInput(UBYTE mix, UBYTE remove)
{
    if (mix >= ChannelSelectorMap::CHANNELS[ChannelSelectorMap::BLOCK_MIX])
    {
        ERR_TRACE("%s: mix %d out of range", GetName(), mix);
        return;
    }
    CreateStageBoxPreAmpAssignments(SELECTED_MIX, mix, mMixerConfiguration.IsMixChannelStereo(mix), (mix & 1) != 0,
                                    remove);
}

// Goes before the device's status changes and removes its assignments; StrondDeviceStatusChanged
// makes them again afterwards.
void cChannelSelector::StrondDeviceStatusChanging(int location) { CreateStrondAssignments(location, 1); }

void cChannelSelector::StrondDeviceStatusChanged(int location) { CreateStrondAssignments(location, 0); }

void cChannelSelector::EntrypointMessage(cJTNetMessage &message)
{
    using namespace ChannelSelectorMap;
    const UWORD method = message.mMethod;
    // The subtraction wraps in 16 bits, so a method below the first block parameter becomes a
    // large index (one below gives 65535) and the single comparison checks both ends.
    const UWORD index = UWORD(method - FIRST_BLOCK_PARAMETER);
    if (index < NUMBER_OF_BLOCK_PARAMETERS)
    {
        // Nearly every rack value is of a channel the surface does not show
        // and is only stored: that is done here, with no call, so that
        // nothing is saved or set up for it. The rest (too short, of the
        // selected channel, a graph band or notice, a whole word) goes the
        // whole way.
        const sBlockParameter &block = mBlockTable[index];
        // A stored length of 0 keeps a parameter off this short way. The length test also protects
        // ReadValue, which does not check how many bytes there are.
        if (block.mStoredLength != 0 && message.GetLength() >= block.mStoredLength &&
            (block.mType != UBYTE(mSelectedType) || block.mChannel != mSelectedChannel))
        {
            mMirrors[index] = ReadValue(message, block.mKind);
            return;
        }
        if (block.mSurface != 0)
        {
            RackMessage(message, method, block);
            return;
        }
    }
    else if (method >= ChannelSelectorProtocol::FIRST_SURFACE_PARAMETER &&
             method <= ChannelSelectorProtocol::LAST_SURFACE_PARAMETER)
    {
        SurfaceMessage(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

// The caller must make sure the data is long enough: four bytes for a pair, two for a word or key,
// one for the rest.
ULONG cChannelSelector::ReadValue(const cJTNetMessage &message, int kind) const
{
    using namespace ChannelSelectorMap;
    // Read here, big-endian as on the wire: this runs for every value the
    // rack sends.
    const UBYTE *data = message.GetDataBuffer();
    switch (kind)
    {
    case KIND_WORD:
    case KIND_KEY: return (ULONG(data[0]) << 8) | data[1];
    // Each byte is widened before the shift; as a plain int, a first byte of 0x80 or more would be
    // shifted into the sign bit.
    case KIND_PAIR: return (ULONG(data[0]) << 24) | (ULONG(data[1]) << 16) | (ULONG(data[2]) << 8) | data[3];
    default: return data[0];
    }
}

void cChannelSelector::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    using namespace ChannelSelectorMap;
    namespace P = ChannelSelectorProtocol;
    if (sourceMethod < P::FIRST_SURFACE_PARAMETER || sourceMethod > P::LAST_SURFACE_PARAMETER)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.mSource = GetHandle();
    auto reply = [&](UWORD length) {
        mMessage.SetLength(length);
        SendReply(connectionId, handle, destinationMethod);
        // Set again after each reply because one request can send several, as the graph does with
        // one message per band.
        mMessage.mSource = GetHandle();
    };
    const bool mixSelected = mSelectedType == SELECTED_MIX;
    switch (sourceMethod)
    {
    case P::PARAM_GEQ_GRAPH:
        if (mixSelected)
            for (UBYTE band = 0; band < P::NUMBER_OF_GRAPH_BANDS; ++band)
            {
                WriteGraphBand(mSelectedChannel, band);
                reply(P::GRAPH_BAND_LENGTH);
            }
        return;
    case P::PARAM_GEQ_REDRAW:
        if (mixSelected)
        {
            mMessage.SetLength(1);
            mMessage.SetDataBufferUBYTE(0, 0);
            reply(1);
        }
        return;
    case P::PARAM_CHANNEL_SELECT:
        mMessage.SetLength(P::CHANNEL_SELECT_LENGTH);
        for (int k = 0; k < P::CHANNEL_SELECT_LENGTH; ++k)
            mMessage.SetDataBufferUBYTE(mChannelSelectPayload[k], k);
        reply(P::CHANNEL_SELECT_LENGTH);
        return;
    // These parameters have no current value to report, so a new listener gets no reply.
    case P::PARAM_SWITCH_MANAGER:
    case P::PARAM_SELECT_RELEASE:
    case 0x10D8:
    case P::PARAM_PAFL_NUMBER:
    case P::PARAM_PAFL_CLEAR:
        return;
    default:
        break;
    }
    const sSurfaceParameter &entry = Surface(sourceMethod);
    const UWORD block = BlockParameter(sourceMethod, UBYTE(mSelectedType), mSelectedChannel);
    if (block != 0)
    {
        reply(WriteValue(block, entry.mKind));
        return;
    }
    // Values the surface shows even with nothing (or no input) selected.
    const bool answersZero = sourceMethod == 0x1001 || sourceMethod == 0x1002 ||
                             (sourceMethod >= 0x100F && sourceMethod <= 0x1019) ||
                             sourceMethod == P::PARAM_GAIN_COMPENSATION;
    // With no block behind it, a parameter outside this list stays unanswered. One inside it, such
    // as 0x1014, is answered with zero bytes in the length of its kind.
    if (!answersZero)
        return;
    const UWORD length = WireLength(entry.mKind);
    mMessage.SetLength(length);
    for (UWORD k = 0; k < length; ++k)
        mMessage.SetDataBufferUBYTE(0, k);
    reply(length);
}
