// The surface side of a channel selector: values from the surface's
// processing controls on the 219 surface parameters, the channel select
// that pushes the newly selected channel's values, the preamp group that
// several channels may share, PAFL, and the rack's values arriving on the
// channel blocks.
#include "RirizOdu/Core/ChannelSelector/ChannelSelector.h"

#include "Constants/SharedDefaults.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ChannelMapperBase.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "RirizOdu/Core/ChannelSelector/ChannelSelectorMap.h"

#include <vector>

namespace ChannelSelectorSurfaceDetail
{
namespace P = ChannelSelectorProtocol;

constexpr UBYTE PAFL_NUMBERS = 10;

// One list serves inputs and mixes: InformSurfaceParameter skips the entries the type has no block
// for.
const UWORD PREAMP_PUSH[] = {P::PARAM_PREAMP_GAIN,
                             P::PARAM_PREAMP_48V,
                             P::PARAM_PREAMP_PAD,
                             P::PARAM_PREAMP_TRIM,
                             P::PARAM_POLARITY,
                             P::PARAM_HPF_FREQUENCY,
                             P::PARAM_HPF_IN,
                             P::PARAM_HPF_TYPE,
                             P::PARAM_LPF_FREQUENCY,
                             P::PARAM_LPF_IN,
                             P::PARAM_SRC_BYPASS,
                             P::PARAM_MODEL_MODE,
                             P::PARAM_MODEL_IN,
                             P::PARAM_MODEL_STAGE1_VALVE_TYPE,
                             P::PARAM_MODEL_HARMONIC_GAIN,
                             P::PARAM_MODEL_STAGE2_VALVE_TYPE,
                             P::PARAM_MODEL_HI_DRIVE,
                             P::PARAM_MODEL_STAGE2_BIAS,
                             P::PARAM_MODEL_HF,
                             P::PARAM_MODEL_OUT_TRIM,
                             P::PARAM_MODEL_TUBE_STAGE_TYPE,
                             P::PARAM_MODEL_TUBE_STAGE_DRIVE,
                             P::PARAM_GAIN_COMPENSATION};

// Both ends are included. last must be below 0xFFFF, or the counter would wrap to 0 and the loop
// would not end.
void AppendRange(std::vector<UWORD> &list, UWORD first, UWORD last)
{
    for (UWORD p = first; p <= last; ++p)
        list.push_back(p);
}

void AppendFourBandEQ(std::vector<UWORD> &list)
{
    // Goes value by value across the four bands: widths, ranges, frequencies, gains, then
    // bypasses. Each band's range thus reaches the surface before its frequency and gain.
    for (UWORD j : {0, 3, 1, 2, 4})
        for (UWORD b = 0; b < 4; ++b)
            list.push_back(UWORD(P::PARAM_PEQ_FIRST + 5 * b + j));
    list.push_back(P::PARAM_PEQ_BAND_1_TYPE);
    list.push_back(P::PARAM_PEQ_BAND_4_TYPE);
    list.push_back(P::PARAM_PEQ_IN);
}

// The order a type's values go to the surface after a channel select; 0
// stands for the preamp group.
struct sPushOrders
{
    std::vector<UWORD> mInput;
    std::vector<UWORD> mFXReturn;
    std::vector<UWORD> mMix;

    sPushOrders()
    {
        AppendRange(mInput, 0x1000, 0x1002);
        // Surface parameters 0x1003 to 0x101A are not in the ranges here; preamp values are pushed
        // through this marker instead.
        mInput.push_back(0);
        AppendRange(mInput, 0x101B, 0x102D);
        AppendRange(mInput, 0x102E, 0x1033);
        AppendFourBandEQ(mInput);
        AppendRange(mInput, 0x104B, 0x1075);

        AppendFourBandEQ(mFXReturn);

        mMix.push_back(0);
        AppendFourBandEQ(mMix);
        AppendRange(mMix, 0x104B, 0x1075);
        AppendRange(mMix, 0x1076, 0x1091);
        // A single entry, which InformSurfaceParameter turns into one message per band. The redraw
        // notice after it therefore follows the complete graph.
        mMix.push_back(P::PARAM_GEQ_GRAPH);
        mMix.push_back(P::PARAM_GEQ_REDRAW);
        mMix.push_back(0x1092);
        mMix.push_back(0x1093);
        // Unlike the four-band EQ this finishes one band before the next, still with range ahead
        // of frequency and gain. The surface numbers group by value, hence 12 * j + n.
        for (UWORD n = 0; n < 12; ++n)
            for (UWORD j : {0, 3, 1, 2, 4})
                mMix.push_back(UWORD(P::PARAM_GEQ12_FIRST + 12 * j + n));
        AppendRange(mMix, 0x10D2, 0x10D5);
        AppendRange(mMix, 0x102E, 0x1030);
    }
};

const sPushOrders &PushOrders()
{
    static const sPushOrders orders;
    return orders;
}

// Values only the rack sets: a surface message on them is ignored.
bool IsFromRackOnly(UWORD p)
{
    if (p == 0x102E || p == 0x1031 || p == 0x1057 || p == P::PARAM_GEQ_GRAPH || p == P::PARAM_GEQ_REDRAW ||
        p == P::PARAM_SELECT_RELEASE || p == 0x10D8 || p == P::PARAM_SWITCH_MANAGER)
        return true;
    // Value 3 of each four-band EQ band is its range, a minimum and maximum pair.
    if (p >= P::PARAM_PEQ_FIRST && p < P::PARAM_PEQ_IN && (p - P::PARAM_PEQ_FIRST) % 5 == 3)
        return true;
    // The ranges of the 12-band EQ: value 3 starts at 0x1096 + 36 = 0x10BA and takes twelve
    // numbers.
    return p >= 0x10BA && p <= 0x10C5;
}

// Values passed on to the surface's other controls even when the selected
// type does not have them.
bool IsPassedOnAnyway(UWORD p)
{
    // The gap between 0x10B9 and 0x10C6 is the 12-band ranges, which IsFromRackOnly has already
    // stopped in SurfaceMessage.
    return (p >= P::PARAM_PEQ_FIRST && p <= P::PARAM_PEQ_IN) || (p >= 0x1076 && p <= 0x1091) ||
           (p >= 0x1096 && p <= 0x10B9) || (p >= 0x10C6 && p <= 0x10D1) || p == P::PARAM_POLARITY ||
           p == P::PARAM_GAIN_COMPENSATION;
}

// These values belong to the audio source rather than to one channel, so a change must also reach
// the mirrors of other channels patched to that source.
bool IsPreampGroup(UWORD p)
{
    return p == P::PARAM_PREAMP_GAIN || p == P::PARAM_PREAMP_48V || p == P::PARAM_PREAMP_PAD ||
           p == P::PARAM_SRC_BYPASS;
}

// The EQ type parameter an outer band's width depends on; 0 for others.
UWORD OuterWidthType(UWORD p)
{
    switch (p)
    {
    // Value 0 of the first and last band in each EQ: 0x1043 is 0x1034 + 15, band 4 of four, and
    // 0x10A1 is 0x1096 + 11, band 12 of twelve.
    case 0x1034: return P::PARAM_PEQ_BAND_1_TYPE;
    case 0x1043: return P::PARAM_PEQ_BAND_4_TYPE;
    case 0x1096: return P::PARAM_GEQ12_BAND_1_TYPE;
    case 0x10A1: return P::PARAM_GEQ12_BAND_12_TYPE;
    default: return 0;
    }
}

} // namespace ChannelSelectorSurfaceDetail

// Unpacks a mirror into mMessage and returns the payload length for SendOwn. Graph bands are not
// held in the mirrors, so WriteGraphBand handles them; passing KIND_GRAPH here would set a length
// without writing data.
UWORD cChannelSelector::WriteValue(UWORD blockParameter, int kind)
{
    using namespace ChannelSelectorMap;
    const ULONG value = GetMirror(blockParameter);
    const UWORD length = WireLength(eValueKind(kind));
    mMessage.SetLength(length);
    switch (kind)
    {
    case KIND_WORD: mMessage.SetDataBufferUWORD(UWORD(value), 0); break;
    case KIND_KEY:
        // Strip type in the high byte, number in the low one: 0x0203 goes out as 2, then 3.
        mMessage.SetDataBufferUBYTE(UBYTE(value >> 8), 0);
        mMessage.SetDataBufferUBYTE(UBYTE(value), 1);
        break;
    case KIND_PAIR:
        // Minimum in the upper half, maximum in the lower: 0x00640BB8 goes out as 0x0064, 0x0BB8
        // and the closing 0 byte.
        mMessage.SetDataBufferUWORD(UWORD(value >> 16), 0);
        mMessage.SetDataBufferUWORD(UWORD(value), 2);
        mMessage.SetDataBufferUBYTE(0, 4);
        break;
    case KIND_BYTE:
    case KIND_HPF_TYPE:
    case KIND_PEQ_TYPE: mMessage.SetDataBufferUBYTE(UBYTE(value), 0); break;
    default: break;
    }
    return length;
}

void cChannelSelector::WriteGraphBand(UBYTE mix, UBYTE band)
{
    using namespace ChannelSelectorSurfaceDetail;
    mMessage.SetLength(P::GRAPH_BAND_LENGTH);
    mMessage.SetDataBufferUBYTE(band, 0);
    // mGraph is flat, ordered by mix, then band, then coefficient. RackMessage stores with the
    // same formula, so the two must change together.
    const size_t first = (size_t(mix) * P::NUMBER_OF_GRAPH_BANDS + band) * BIQUAD_COEFFICIENT_COUNT;
    // The band number takes byte 0, so coefficient k starts at byte 1 + 4 * k; the third is at
    // byte 9.
    for (int k = 0; k < BIQUAD_COEFFICIENT_COUNT; ++k)
        mMessage.SetDataBufferSLONG(mGraph[first + size_t(k)], 1 + 4 * k);
}

// The caller puts the payload in mMessage first. That message is reused for each send, so the
// whole header is set anew here, and a leftover destination or method cannot go out with new data.
void cChannelSelector::SendOwn(UWORD parameter, UWORD length)
{
    mMessage.SetLength(length);
    mMessage.mConnectionId = INVALID_CONNECTION_ID;
    mMessage.mDestination = INVALID_HANDLE;
    mMessage.mSource = GetHandle();
    mMessage.mMethod = parameter;
    InformOtherObjects(mMessage);
}

// Takes a value from the rack on a channel block. It is stored whichever channel is selected, so a
// later channel select can push it without asking the rack; it goes on to the surface only for the
// selected channel.
void cChannelSelector::RackMessage(cJTNetMessage &message, UWORD blockParameter,
                                   const ChannelSelectorMap::sBlockParameter &block)
{
    using namespace ChannelSelectorMap;
    using namespace ChannelSelectorSurfaceDetail;
    const eValueKind kind = block.mKind;
    if (message.GetLength() < WireLength(kind))
    {
        ERR_TRACE("%s: value on 0x%X too short (%d bytes)", GetName(), blockParameter, int(message.GetLength()));
        return;
    }
    // Compares a selected type with a block type by number, so the selected types that have blocks
    // must keep the numbers of eBlockType.
    const bool selected = block.mType == UBYTE(mSelectedType) && block.mChannel == mSelectedChannel;
    if (kind == KIND_GRAPH)
    {
        const UBYTE band = message.GetDataBufferUBYTE(0);
        // A larger band would land in the next mix's coefficients or, for the last mix, beyond
        // them.
        if (band >= P::NUMBER_OF_GRAPH_BANDS)
        {
            ERR_TRACE("%s: graph band %d on 0x%X refused", GetName(), int(band), blockParameter);
            return;
        }
        const size_t first = (size_t(block.mChannel) * P::NUMBER_OF_GRAPH_BANDS + band) * BIQUAD_COEFFICIENT_COUNT;
        for (int k = 0; k < BIQUAD_COEFFICIENT_COUNT; ++k)
            mGraph[first + size_t(k)] = message.GetDataBufferSLONG(1 + 4 * k);
        if (selected)
        {
            WriteGraphBand(block.mChannel, band);
            SendOwn(P::PARAM_GEQ_GRAPH, P::GRAPH_BAND_LENGTH);
        }
        return;
    }
    if (kind == KIND_NOTICE)
    {
        // Nothing is stored for a notice. A mix selected later gets its redraw from the push order
        // anyway.
        if (selected)
        {
            mMessage.SetLength(1);
            mMessage.SetDataBufferUBYTE(0, 0);
            SendOwn(P::PARAM_GEQ_REDRAW, 1);
        }
        return;
    }
    if (selected && block.mSurface == P::PARAM_PREAMP_GAIN && mPreampRefresh)
    {
        // The channel's preamp links were made again: its new preamp has
        // reported, so the whole group goes to the surface first.
        mPreampRefresh = false;
        // This runs before the incoming gain is stored, so the group carries the mirrored gain;
        // the new one is stored and sent just below. The flag is cleared first, so the group is
        // pushed once per refresh.
        InformKX6200ControlSurfacePreAmpControls(block.mChannel, block.mType);
    }
    ULONG value = ReadValue(message, kind);
    // A payload of one to three bytes keeps the value read by kind.
    if (TakesWholeWords(block.mSurface) && message.GetLength() >= 4)
        value = message.GetDataBufferULONG(0);
    mMirrors[blockParameter - FIRST_BLOCK_PARAMETER] = value;
    if (selected)
        SendOwn(block.mSurface, WriteValue(blockParameter, kind));
}

// Takes a message from the surface. A value the selected channel has is stored, sent to the rack
// on the channel's block parameter and passed on to the other linked objects. Messages that are
// not plain values branch off first, since they have their own length rules.
void cChannelSelector::SurfaceMessage(cJTNetMessage &message)
{
    using namespace ChannelSelectorMap;
    using namespace ChannelSelectorSurfaceDetail;
    const UWORD parameter = message.mMethod;
    switch (parameter)
    {
    case P::PARAM_CHANNEL_SELECT: KX6200ChannelSelectSwitchPressed(message); return;
    case P::PARAM_PAFL_NUMBER: PAFLNumberChanged(message); return;
    case P::PARAM_PAFL_CLEAR: SurfacePAFLClear(message); return;
    case P::PARAM_GATE_TYPE: ERR_TRACE("Invalid to call M_KX6200_GATE_TYPE_LISTEN"); return;
    default: break;
    }
    if (IsFromRackOnly(parameter))
        return;
    // A number outside the surface table has KIND_NONE and length 0; it passes the length check
    // and ends at the missing block below.
    const eValueKind kind = Surface(parameter).mKind;
    if (message.GetLength() < WireLength(kind))
    {
        ERR_TRACE("%s: value on 0x%X too short (%d bytes)", GetName(), parameter, int(message.GetLength()));
        return;
    }
    if (IsPreampGroup(parameter))
    {
        KX6200PreampGroup(message);
        return;
    }
    const UBYTE type = UBYTE(mSelectedType);
    const UWORD block = BlockParameter(parameter, type, mSelectedChannel);
    if (block == 0)
    {
        // An example is a 12-band EQ gain while an input is selected: no block takes it, but the
        // surface's other controls still get it.
        if (IsPassedOnAnyway(parameter))
            InformOtherObjects(message);
        return;
    }
    bool forward = true;
    // An outer band's width is taken only while the band's type mirror is 0. With any other type
    // it is neither stored nor sent to the rack, though it is still passed on below. A channel
    // with the width block has the type block too, so the lookup finds a mirror.
    if (const UWORD typeParameter = OuterWidthType(parameter))
        forward = GetMirror(BlockParameter(typeParameter, type, mSelectedChannel)) == 0;
    if (forward)
    {
        mMirrors[block - FIRST_BLOCK_PARAMETER] = ReadValue(message, kind);
        // Rebuilt from the mirror rather than copied, so surplus bytes of the incoming message do
        // not reach the rack.
        SendOwn(block, WriteValue(block, kind));
    }
    InformOtherObjects(message);
}

// Handles preamp values, which channels with the same source share. Just the selected channel's
// block is sent to the rack; the other channels on that source have their mirrors updated, so
// selecting one of them later shows the same value.
void cChannelSelector::KX6200PreampGroup(cJTNetMessage &message)
{
    using namespace ChannelSelectorMap;
    using namespace ChannelSelectorSurfaceDetail;
    const UWORD parameter = message.mMethod;
    const UBYTE type = UBYTE(mSelectedType);
    const UWORD block = BlockParameter(parameter, type, mSelectedChannel);
    if (block != 0)
    {
        const eValueKind kind = Surface(parameter).mKind;
        const ULONG value = ReadValue(message, kind);
        mMirrors[block - FIRST_BLOCK_PARAMETER] = value;
        SendOwn(block, WriteValue(block, kind));
        const sAudioSource source = ChannelSource(type, mSelectedChannel);
        StoreForSharedSource(parameter, value, source);
        // A stereo channel also covers the next source: with source 4, channels on 5 get the value
        // too.
        if (mSelectedStereo)
            StoreForSharedSource(parameter, value, {source.mSourceType, UWORD(source.mSourceNumber + 1), 0});
        else if (parameter == P::PARAM_SRC_BYPASS)
            StoreForSharedSource(parameter, value, {source.mSourceType, UWORD(source.mSourceNumber ^ 1), 0});
    }
    InformOtherObjects(message);
}

// Writes the value to the mirror of each input and mix fed by the source, the selected channel
// included, and sends nothing. The surface parameter must have both an input and a mix block: a 0
// from BlockParameter would index before mMirrors. FX returns have no preamp blocks and are not
// searched.
void cChannelSelector::StoreForSharedSource(UWORD surface, ULONG value, const sAudioSource &source)
{
    using namespace ChannelSelectorMap;
    using namespace ChannelSelectorSurfaceDetail;
    // Muted channels are left out because they would match one another as the same source and
    // wrongly share a preamp value.
    if (mRack.mMapper == nullptr || source.mSourceType == SOURCE_MUTED_CHANNEL)
        return;
    for (int input = 0; input < CHANNELS[BLOCK_INPUT]; ++input)
        if (mRack.mMapper->GetActiveInputChannelSource(UBYTE(input)).IsSameSource(source))
            mMirrors[BlockParameter(surface, BLOCK_INPUT, UBYTE(input)) - FIRST_BLOCK_PARAMETER] = value;
    for (int mix = 0; mix < CHANNELS[BLOCK_MIX]; ++mix)
        if (mRack.mMapper->GetExternalAudioSourceFromMixNumber(UBYTE(mix)).IsSameSource(source))
            mMirrors[BlockParameter(surface, BLOCK_MIX, UBYTE(mix)) - FIRST_BLOCK_PARAMETER] = value;
}

// Turns strip type, number and engine channel into a selected type, channel and stereo flag, then
// pushes that channel's stored values to the surface. A strip type not listed selects nothing.
void cChannelSelector::KX6200ChannelSelectSwitchPressed(cJTNetMessage &message)
{
    using namespace ChannelSelectorMap;
    using namespace ChannelSelectorSurfaceDetail;
    if (message.GetLength() < P::CHANNEL_SELECT_LENGTH)
    {
        ERR_TRACE("%s: channel select too short (%d bytes)", GetName(), int(message.GetLength()));
        return;
    }
    for (int k = 0; k < P::CHANNEL_SELECT_LENGTH; ++k)
        mChannelSelectPayload[k] = message.GetDataBufferUBYTE(k);
    const UBYTE strip = mChannelSelectPayload[0];
    const UBYTE number = mChannelSelectPayload[1];
    const UBYTE engine = mChannelSelectPayload[2];
    DIAGNOSTIC_TRACE("CSP: %d-%d-%d", strip, number, engine);

    UBYTE channel = engine;
    eSelectedType type = SELECTED_NONE;
    bool stereo = false;
    switch (strip)
    {
    case INPUT_CHANNEL:
        type = SELECTED_INPUT;
        stereo = IsInputStereo(engine);
        break;
    case MONO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case MONO_MATRIX_CHANNEL: type = SELECTED_MIX; break;
    case STEREO_GROUP_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        type = SELECTED_MIX;
        stereo = true;
        break;
    case MAIN_CHANNEL:
        type = SELECTED_MIX;
        stereo = mMixerConfiguration.mMainLRStereo;
        break;
    case FX_RETURN_CHANNEL:
        // FX returns are counted by strip number; the other types use the engine channel.
        channel = number;
        type = SELECTED_FX_RETURN;
        stereo = true;
        break;
    case MONO_WEDGE_CHANNEL:
    case STEREO_IEM_CHANNEL:
        // A wedge or IEM strip without an engine channel is a valid press that selects nothing, so
        // the type stays SELECTED_NONE.
        if (engine == P::NO_ENGINE_CHANNEL)
        {
            channel = 0;
        }
        else
        {
            type = SELECTED_MIX;
            stereo = strip == STEREO_IEM_CHANNEL;
        }
        break;
    default: break;
    }
    // A channel beyond its type's mirrors selects nothing.
    if (type != SELECTED_NONE && channel >= CHANNELS[type])
    {
        if (channel != P::NO_ENGINE_CHANNEL)
            ERR_TRACE("%s: channel %d out of range for channel type %d", GetName(), channel, int(type));
        type = SELECTED_NONE;
        channel = 0;
        stereo = false;
    }
    // The order is values, empty release message, new selection, then the select message itself.
    // The push takes the new channel as arguments because the mSelected members still name the
    // previous one. The release is sent even when nothing is selected.
    UpdateKX6200ControlSurfaceControls(channel, type);
    mMessage.SetLength(0);
    SendOwn(P::PARAM_SELECT_RELEASE, 0);
    mSelectedChannel = channel;
    mSelectedType = type;
    mSelectedStereo = stereo;
    InformOtherObjects(message);
}

void cChannelSelector::UpdateKX6200ControlSurfaceControls(UBYTE channel, UBYTE type)
{
    const ChannelSelectorSurfaceDetail::sPushOrders &orders = ChannelSelectorSurfaceDetail::PushOrders();
    const std::vector<UWORD> *order = nullptr;
    if (type == SELECTED_INPUT)
        order = &orders.mInput;
    else if (type == SELECTED_FX_RETURN)
        order = &orders.mFXReturn;
    else if (type == SELECTED_MIX)
        order = &orders.mMix;
    // No type selected: nothing is pushed, and the surface keeps the values it has.
    if (order == nullptr)
        return;
    for (UWORD parameter : *order)
    {
        if (parameter == 0)
            InformKX6200ControlSurfacePreAmpControls(channel, type);
        else
            InformSurfaceParameter(parameter, type, channel);
    }
}

void cChannelSelector::InformKX6200ControlSurfacePreAmpControls(UBYTE channel, UBYTE type)
{
    // FX returns have no preamp blocks, and their push order has no 0 marker, so they do not come
    // here from a channel select.
    if (type != SELECTED_INPUT && type != SELECTED_MIX)
    {
        ERR_TRACE("Bad channel type in InformKX6200ControlSurfacePreAmpControls");
        return;
    }
    for (UWORD parameter : ChannelSelectorSurfaceDetail::PREAMP_PUSH)
        InformSurfaceParameter(parameter, type, channel);
}

// Sends one stored value to the surface under its surface parameter. A type without the parameter
// is skipped silently, which lets the push lists name more than a type has.
void cChannelSelector::InformSurfaceParameter(UWORD surface, UBYTE type, UBYTE channel)
{
    using namespace ChannelSelectorMap;
    using namespace ChannelSelectorSurfaceDetail;
    const UWORD block = BlockParameter(surface, type, channel);
    if (block == 0)
        return;
    const eValueKind kind = Surface(surface).mKind;
    if (kind == KIND_GRAPH)
    {
        for (UBYTE band = 0; band < P::NUMBER_OF_GRAPH_BANDS; ++band)
        {
            WriteGraphBand(channel, band);
            SendOwn(surface, P::GRAPH_BAND_LENGTH);
        }
        return;
    }
    if (kind == KIND_NOTICE)
    {
        // The notice carries a single 0 byte although its wire length is 0, the same form
        // RackMessage sends.
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(0, 0);
        SendOwn(surface, 1);
        return;
    }
    SendOwn(surface, WriteValue(block, kind));
}

void cChannelSelector::PAFLNumberChanged(const cJTNetMessage &message)
{
    using namespace ChannelSelectorSurfaceDetail;
    if (message.GetLength() < 1)
    {
        ERR_TRACE("%s: PAFL number without a value", GetName());
        return;
    }
    const UBYTE number = message.GetDataBufferUBYTE(0);
    // Beyond the PAFL numbers the clear link would reach another method.
    if (number >= PAFL_NUMBERS)
    {
        ERR_TRACE("%s: PAFL number %d refused", GetName(), number);
        return;
    }
    // Repeating the current number leaves the assignments untouched instead of making them again.
    if (number == mPAFLNumber)
        return;
    // The first call must run while mPAFLNumber still holds the old number and the second after it
    // holds the new one. Setting the number earlier would make both calls work on the new number
    // and leave the old assignments as they were.
    CreateDCALevelsAndMutesAssignments(1);
    mPAFLNumber = number;
    CreateDCALevelsAndMutesAssignments(0);
}

void cChannelSelector::SurfacePAFLClear(const cJTNetMessage &message)
{
    // An empty message or a 0 byte is ignored; a nonzero byte triggers the clear.
    if (message.GetLength() < 1 || message.GetDataBufferUBYTE(0) == 0)
        return;
    mMessage.SetLength(0);
    // Goes out without payload on the number just past the channel blocks, so it touches no
    // mirror.
    SendOwn(ChannelSelectorMap::PAFL_CLEAR_SOURCE, 0);
}
