// The input strip's links to the rack and the surface's metering, and the
// rack values it mirrors.
#include "Surface/Core/SurfaceChannels/StripInputChannel.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/AutoMicMixerProtocol.h"
#include "QVTCommon/Protocol/ChannelNameColourProtocol.h"
#include "QVTCommon/Protocol/ChannelObjectNames.h"
#include "QVTCommon/Protocol/CompressorProtocol.h"
#include "QVTCommon/Protocol/DirectOutputProtocol.h"
#include "QVTCommon/Protocol/GateProtocol.h"
#include "QVTCommon/Protocol/HighPassFilterProtocol.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/Protocol/InputToMatrixProxyProtocol.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "QVTCommon/Protocol/PreAmpOptionProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Protocol/SceneSafeManagerProtocol.h"
#include "QVTCommon/Protocol/StereoImageProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "Surface/Core/SurfaceChannels/ChannelListener.h"

#include <cstdio>

namespace StripInputChannelDetail
{
constexpr const char *GLOBAL_METERING_SOURCES = MeteringProtocol::GLOBAL_METERING_SOURCES_NAME;
constexpr const char *AUTO_MIC_MIXER = AutoMicMixerProtocol::RACK_OBJECT_NAME;
constexpr const char *METERING_REPEATER = RTAControlProtocol::METERING_REPEATER_NAME;
constexpr const char *STEREO_IMAGE = ChannelObjectNames::STEREO_IMAGE;
// Relays named with a unit prefix of their own, left empty here.
constexpr const char *COMPRESSOR = ChannelObjectNames::INPUT_COMPRESSOR_INTERMEDIATE;
constexpr const char *GATE = ChannelObjectNames::GATE_INTERMEDIATE;

// The compressor and gate names take a string ahead of the number, so RackObject, which passes a
// number alone, cannot format them. The result still lacks the rack prefix; callers wrap it in
// RackName.
std::string Unprefixed(const char *format, int number)
{
    char name[OBJECT_PATH_SIZE];
    std::snprintf(name, sizeof name, format, "", number);
    return name;
}
constexpr const char *DIRECT_OUTPUT = ChannelObjectNames::INPUT_DIRECT_OUTPUT;
// The input mixer's blocks of one channel's sends and the matrix proxy's.
constexpr sStripSendSourceBlocks SEND_BLOCKS = {InputMixerProtocol::SEND_ON, InputMixerProtocol::SEND_PRE,
                                                InputMixerProtocol::SEND_GAIN, InputMixerProtocol::SEND_PAN};
constexpr sStripSendSourceBlocks MATRIX_BLOCKS = {
    InputToMatrixProxyProtocol::MATRIX_ON, InputToMatrixProxyProtocol::MATRIX_PRE,
    InputToMatrixProxyProtocol::MATRIX_GAIN, InputToMatrixProxyProtocol::MATRIX_PAN};
// This point and the four scalar and table entries below are parameters for channel 0. The
// zero-based channel index is added when a link is queued, so neighbouring channels sit on
// neighbouring parameters.
constexpr UWORD METER_PEAK = MeteringProtocol::P_INPUT_PRESENT;
constexpr UWORD GATE_GR_METER = MeteringProtocol::InputPoint(7);
constexpr UWORD COMP_GR_METER = MeteringProtocol::InputPoint(8);
// Indexed by the received meter type minus 2, so type 2 picks the first entry and type 5 the last.
// The range check in NewMeterSource must change together with the size of both tables.
constexpr UWORD CHANNEL_METER_SOURCES[4] = {MeteringProtocol::InputPoint(1), MeteringProtocol::InputPoint(2),
                                            MeteringProtocol::InputPoint(3), MeteringProtocol::InputPoint(4)};
// Differs from the channel table in its first entry alone: type 2 means point 0 here and point 1
// there.
constexpr UWORD AMM_METER_SOURCES[4] = {MeteringProtocol::InputPoint(0), MeteringProtocol::InputPoint(2),
                                        MeteringProtocol::InputPoint(3), MeteringProtocol::InputPoint(4)};
} // namespace StripInputChannelDetail

// The bases lie 0x40 apart, which leaves 64 parameters for each block. They fill the gap between
// P_AMM_ACTIVE_INPUT (0x1184) and P_AMM_METER_SOURCE (0x1285): 0x1245 + 0x3F is 0x1284. A longer
// block would run into the next one.
const sStripSendParameters cStripInputChannel::MATRIX_PARAMETERS = {0x1185, 0x11C5, 0x1205, 0x1245};

// The order of the calls matters: the stereo flag, services, mixer configuration and rack channel
// are set first because the later steps read them through IsStereo, Services and Channel. The
// preamp or attenuator links are not among those queued here; CreatePreAmpAssignments handles
// them.
cStripInputChannel::cStripInputChannel(const char *name, sStripConfig config, bool stereo,
                                       const sMixerConfigurationSettings *mixer, const sStripServices *services)
    : cStripSendChannel(name, PARAMETERS, config, MATRIX_PARAMETERS)
{
    SetStereo(stereo);
    SetServices(services);
    SetMixerConfiguration(mixer);
    SetRackChannel(config.mNumber);
    // Stored directly instead of through VirtualSoundCheckActiveChanged, since this constructor
    // has queued no preamp links that would have to be taken down first.
    mVirtualSoundCheck = VirtualInputActive();
    SetDSPChannelString();
    SetSocketIDString();
    CreateAssignments(0);
}

cStripInputChannel::~cStripInputChannel() = default;

// Formats that hold just a number go through here. The number is one-based, so callers pass the
// channel index plus one.
std::string cStripInputChannel::RackObject(const char *format, int number) const
{
    char name[OBJECT_PATH_SIZE];
    std::snprintf(name, sizeof name, format, number);
    return RackName(name);
}

// Adding and removing run through the same list, so a link is removed by naming it exactly as it
// was queued. The channel, the stereo flag and the current meter source must therefore be the same
// at removal as they were at creation.
void cStripInputChannel::CreateAssignments(UBYTE remove)
{
    using namespace StripInputChannelDetail;
    // The protocol parameter helpers take the zero-based index, while object names carry the
    // one-based number: index 4 goes with the object numbered 5.
    const UBYTE c = Channel();
    const int number = c + 1;
    const std::string metering = RackName(GLOBAL_METERING_SOURCES);
    const std::string mixer = RackName(InputMixerProtocol::OBJECT_NAME);
    // Shorthand for links that pass true as the fourth argument of QueueLinkToStrip. The meter
    // level and gain reduction links need false there and so call QueueLinkToStrip themselves.
    // With bothWays set, a change made on the strip also travels back to the rack.
    auto link = [&](const std::string &source, UWORD sourceParameter, UWORD parameter, bool bothWays) {
        QueueLinkToStrip(source, sourceParameter, parameter, true, bothWays, remove);
    };
    // These two carry the choice of metering point, not a level. A new value arrives in
    // EntrypointMessage and makes NewMeterSource requeue the level links.
    link(metering, MeteringProtocol::GLOBAL_P_INPUT_SOURCE, P_METER_SOURCE, false);
    link(metering, MeteringProtocol::GLOBAL_P_AMM_SOURCE, P_AMM_METER_SOURCE, false);
    link(mixer, InputMixerProtocol::MainGain(c), P_MAIN_GAIN, true);
    link(mixer, InputMixerProtocol::MainOn(c), P_MAIN_ASSIGN, true);
    link(mixer, InputMixerProtocol::MainMonoOn(c), P_MAIN_MONO_ASSIGN, true);
    link(mixer, InputMixerProtocol::MainMute(c), P_MAIN_MUTE, true);
    // One way, unlike the mute above it: the strip mirrors this state and does not write it.
    link(mixer, InputMixerProtocol::MutedByDCAOrSIP(c), P_MUTED_BY_DCA, false);
    link(mixer, InputMixerProtocol::ImageControl1(c), P_MAIN_PAN, true);
    link(mixer, InputMixerProtocol::ImageControl2(c), P_IMAGE_CONTROL_2, true);
    link(mixer, InputMixerProtocol::LCRMode(c), P_MAIN_LCR_MODE, true);
    link(mixer, InputMixerProtocol::Divergence(c), P_MAIN_DIVERGENCE, true);
    link(mixer, InputMixerProtocol::LFESend(c), P_MAIN_LFE_SEND, true);
    link(mixer, InputMixerProtocol::NonLFELevel(c), P_MAIN_NON_LFE_LEVEL, true);
    QueueSendBlocks(mixer, InputMixerProtocol::GROUP_ON, SEND_BLOCKS, c, remove);
    // One strip parameter per DCA, counted up from P_DCA_ASSIGN, so the strip's block must have
    // room for NUMBER_OF_DCAS entries.
    for (UWORD d = 0; d < NUMBER_OF_DCAS; ++d)
        link(mixer, InputMixerProtocol::InDCAGroup(c, d), UWORD(P_DCA_ASSIGN + d), true);
    link(mixer, InputMixerProtocol::WedgeSwitch(c), P_WEDGE_ASSIGN, true);
    link(mixer, InputMixerProtocol::IEMSwitch(c), P_IEM_ASSIGN, true);
    link(RackName(SceneSafeManagerProtocol::GLOBAL_OBJECT_NAME), SceneSafeManagerProtocol::InputAllSafe(c),
         P_MAIN_SCENE_SAFE, true);
    const std::string names = RackName(ChannelNameColourProtocol::INPUT_OBJECT);
    link(names, ChannelNameColourProtocol::NameParameter(c), P_NAME, false);
    link(names, ChannelNameColourProtocol::ColourParameter(ChannelNameColourProtocol::INPUT_COUNT, c), P_COLOUR, false);
    // Width and image mode are linked for a stereo pair alone. The object is numbered after the
    // left channel, which is the channel this strip stands for.
    if (IsStereo())
    {
        const std::string image = RackObject(STEREO_IMAGE, number);
        link(image, StereoImageProtocol::P_WIDTH, P_STEREO_WIDTH, true);
        link(image, StereoImageProtocol::P_MODE, P_STEREO_IMAGE_MODE, false);
    }
    // Threshold goes both ways because a custom rotary can set it; type and enable are mirrored
    // from the rack.
    const std::string compressor = RackName(Unprefixed(COMPRESSOR, number));
    link(compressor, CompressorProtocol::P_TYPE, P_COMP_TYPE, false);
    link(compressor, CompressorProtocol::P_THRESHOLD, P_COMP_THRESHOLD, true);
    link(compressor, CompressorProtocol::P_ENABLE, P_COMP_ENABLED, false);
    const std::string gate = RackName(Unprefixed(GATE, number));
    link(gate, GateProtocol::P_TYPE, P_GATE_TYPE, false);
    link(gate, GateProtocol::P_THRESHOLD, P_GATE_THRESHOLD, true);
    link(gate, GateProtocol::P_DEPTH, P_GATE_DEPTH, true);
    link(gate, GateProtocol::P_ENABLE, P_GATE_ENABLED, false);
    link(RackObject(HighPassFilterProtocol::INTERMEDIATE_NAME, number), HighPassFilterProtocol::P_FREQUENCY,
         P_HPF_FREQUENCY, true);
    link(RackObject(ParametricEQProtocol::INPUT_LPF_INTERMEDIATE_NAME, number),
         ParametricEQProtocol::IntermediateBandParameter(ParametricEQProtocol::FIELD_FREQUENCY, 1, 0), P_LPF_FREQUENCY,
         true);
    const std::string amm = RackName(AUTO_MIC_MIXER);
    // Priority and active state are per channel and offset by the index. The mode has no offset,
    // so each input strip reads the same parameter for it.
    link(amm, UWORD(AutoMicMixerProtocol::RACK_PRIORITY + c), P_AMM_PRIORITY, true);
    link(amm, AutoMicMixerProtocol::RACK_MODE, P_AMM_MODE, false);
    link(amm, UWORD(AutoMicMixerProtocol::RACK_CHANNEL_ACTIVE + c), P_AMM_ACTIVE_INPUT, false);
    link(RackObject(DIRECT_OUTPUT, number), DirectOutputProtocol::P_TRIM, P_DIRECT_OUT, true);
    // The right channel's output follows the strip's own direct out value. With index 4 the pair
    // is channels 5 and 6, and c + 2 names object 6. The link runs one way, from strip to rack, so
    // the right side cannot overwrite the value shared with the left.
    if (IsStereo())
        QueueLink(GetName(), P_DIRECT_OUT, RackObject(DIRECT_OUTPUT, c + 2), DirectOutputProtocol::P_TRIM, false, false,
                  remove);
    // Kept in a method of its own because these links are also requeued alone, whenever the
    // metering point or the AMM active state changes.
    CreateChannelMeterAssignments(remove);
    QueueLinkToStrip(METERING_REPEATER, UWORD(GATE_GR_METER + c), P_GATE_GR, false, false, remove);
    QueueLinkToStrip(METERING_REPEATER, UWORD(COMP_GR_METER + c), P_COMP_GR, false, false, remove);
    link(RackName(PreAmpOptionProtocol::OBJECT_NAME), UWORD(PreAmpOptionProtocol::P_FIRST_INPUT + c),
         P_TRIMS_ON_SURFACE, false);
    QueueMatrixBlocks(RackName(InputToMatrixProxyProtocol::OBJECT_NAME), MATRIX_BLOCKS, c, remove);
}

// The parameters to link are worked out from mAMMActiveInput and the two stored sources at the
// time of the call. To change one of those, call this with remove set, change the value, then call
// it with remove clear; in another order the old links would no longer be found and would stay in
// place.
void cStripInputChannel::CreateChannelMeterAssignments(UBYTE remove)
{
    using namespace StripInputChannelDetail;
    const UBYTE c = Channel();
    // An input active in the automatic mic mixer is metered at the AMM point, otherwise at the
    // channel point. With the initial mMeterSource of 0x1209, index 4 reads 0x120D on the left and
    // 0x120E on the right of a pair.
    const UWORD source = mAMMActiveInput ? mAMMMeterSource : mMeterSource;
    QueueLinkToStrip(METERING_REPEATER, UWORD(source + c), P_METER_LEFT, false, false, remove);
    // The peak links do not depend on the chosen metering point, but they are removed and queued
    // again together with the levels.
    QueueLinkToStrip(METERING_REPEATER, UWORD(METER_PEAK + c), P_PEAK_LEFT, true, false, remove);
    if (!IsStereo())
        return;
    QueueLinkToStrip(METERING_REPEATER, UWORD(source + c + 1), P_METER_RIGHT, false, false, remove);
    QueueLinkToStrip(METERING_REPEATER, UWORD(METER_PEAK + c + 1), P_PEAK_RIGHT, true, false, remove);
}

// The base class does its part for every number, including NO_PAFL; the input mixer's state is
// linked only for a real PAFL number, as its parameter is computed from that number.
void cStripInputChannel::CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber)
{
    cChannelStripControl::CreatePAFLAssignments(remove, paflNumber);
    if (paflNumber == NO_PAFL)
        return;
    QueueLinkToStrip(RackName(InputMixerProtocol::OBJECT_NAME), InputMixerProtocol::PAFLState(Channel(), paflNumber),
                     P_PAFL, true, true, remove);
}

// ---- Rack values ---------------------------------------------------------------

void cStripInputChannel::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    // The first switch settles how many bytes the parameter needs, the second acts on it. A new
    // parameter has to be added to both: if it is missing from the second, its value lands in the
    // default case and is stored as the AMM priority.
    UWORD needed = 0;
    switch (method)
    {
    case P_PREAMP_GAIN:
    case P_COMP_THRESHOLD:
    case P_DIRECT_OUT:
    case P_HPF_FREQUENCY:
    case P_LPF_FREQUENCY:
    case P_GATE_THRESHOLD:
    case P_GATE_DEPTH:
    case P_AMM_PRIORITY: needed = 2; break;
    case P_PAD:
    case P_TRIMS_ON_SURFACE:
    case P_METER_SOURCE:
    case P_AMM_MODE:
    case P_AMM_ACTIVE_INPUT:
    case P_AMM_METER_SOURCE: needed = 1; break;
    default: cStripSendChannel::EntrypointMessage(message); return;
    }
    // A short message is traced and dropped before any byte is read, so the cached value stays as
    // it was. Extra bytes are accepted and ignored.
    if (message.GetLength() < needed)
    {
        ERR_TRACE("%s: parameter 0x%04X of %d bytes refused, %d needed", GetName(), int(method),
                  int(message.GetLength()), int(needed));
        return;
    }
    const UBYTE byte = message.GetDataBufferUBYTE(0);
    // Read only for two-byte parameters, since a one-byte message has no second byte to read.
    const UWORD word = needed == 2 ? message.GetDataBufferUWORD(0) : 0;
    switch (method)
    {
    case P_PREAMP_GAIN: NewPreAmpTrimLevel(word); break;
    case P_PAD: mPad = byte != 0; break;
    case P_TRIMS_ON_SURFACE: TrimOnSurface(byte != 0); break;
    case P_METER_SOURCE: NewMeterSource(message, false); break;
    case P_AMM_METER_SOURCE: NewMeterSource(message, true); break;
    case P_AMM_MODE:
        // The mode affects what the rotaries show, so the display is rebuilt after the flag is
        // stored.
        mAMMMode = byte != 0;
        RotaryFunctionChange();
        break;
    case P_AMM_ACTIVE_INPUT: StageBoxNewAMMActiveInput(byte != 0); break;
    case P_DIRECT_OUT:
        // Each processing value is cached first and then reported with the number of the custom
        // rotary mode it belongs to: 1 for direct out, 3 and 4 for the filters, 5 for the
        // compressor, 6 and 7 for the gate, 9 for AMM priority.
        mDirectOut = word;
        StageBoxNewProcessingValue(1, word);
        break;
    case P_HPF_FREQUENCY:
        mHPFFrequency = word;
        StageBoxNewProcessingValue(3, word);
        break;
    case P_LPF_FREQUENCY:
        mLPFFrequency = word;
        StageBoxNewProcessingValue(4, word);
        break;
    case P_COMP_THRESHOLD:
        mCompThreshold = word;
        StageBoxNewProcessingValue(5, word);
        break;
    case P_GATE_THRESHOLD:
        mGateThreshold = word;
        StageBoxNewProcessingValue(6, word);
        break;
    case P_GATE_DEPTH:
        mGateDepth = word;
        StageBoxNewProcessingValue(7, word);
        break;
    default:
        // Reached for P_AMM_PRIORITY alone, because the first switch has already passed every
        // other parameter to the base class or it has a case above.
        mAMMPriority = word;
        StageBoxNewProcessingValue(9, word);
        break;
    }
}

// Turns a received meter type into a base parameter and moves the meter links over to it. The
// caller has already checked that the message holds at least one byte.
void cStripInputChannel::NewMeterSource(const cJTNetMessage &message, bool amm)
{
    using namespace StripInputChannelDetail;
    const UBYTE point = message.GetDataBufferUBYTE(0);
    // Guards the table lookup below: subtracting 2 from types 2 to 5 gives indexes 0 to 3. Other
    // types are traced and the current metering is kept.
    if (point < 2 || point > 5)
    {
        ERR_TRACE("Invalid meter type %d", int(point));
        return;
    }
    // Type 3, for example, gives index 1, which is point 2 in both tables.
    const UWORD source = (amm ? AMM_METER_SOURCES : CHANNEL_METER_SOURCES)[point - 2];
    UWORD &stored = amm ? mAMMMeterSource : mMeterSource;
    // A repeated choice returns here, so the running meter links are not torn down for nothing.
    if (source == stored)
        return;
    // Must come before the assignment, while the old source can still be computed. If the changed
    // source is not the one in use, the same links are removed and queued again.
    CreateChannelMeterAssignments(1);
    stored = source;
    CreateChannelMeterAssignments(0);
}

void cStripInputChannel::StageBoxNewAMMActiveInput(bool active)
{
    // Removes the links of the source used so far; once the flag has flipped,
    // CreateChannelMeterAssignments would compute the other source.
    CreateChannelMeterAssignments(1);
    mAMMActiveInput = active;
    RotaryFunctionChange();
    UpdateListenersTop1Text(active ? "AmmIp" : "Ip");
    CreateChannelMeterAssignments(0);
}
