// The mix strip's links to the rack and the rack values it keeps: matrix
// sends, compressor threshold, output balance, talkback assign and the
// meter pick-off point.
#include "Surface/Core/SurfaceChannels/MixStrip.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Protocol/AutoMicMixerProtocol.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/ChannelObjectNames.h"
#include "QVTCommon/Protocol/CompressorProtocol.h"
#include "QVTCommon/Protocol/GraphicEQProtocol.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/MixMixerProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Protocol/SceneSafeManagerProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "Surface/Core/ChannelMapperDiscovery/ChannelMapperDiscovery.h"
#include "Surface/Core/SurfaceChannels/ChannelListener.h"
#include "Surface/Core/SurfaceChannels/StripOutputs.h"
#include "Surface/Core/SurfaceChannels/StripServices.h"

#include <cstdio>

namespace MixStripDetail
{
constexpr const char *METERING_REPEATER = RTAControlProtocol::METERING_REPEATER_NAME;
constexpr const char *GLOBAL_METERING_SOURCES = MeteringProtocol::GLOBAL_METERING_SOURCES_NAME;
constexpr const char *GRAPHIC_EQ_INTERMEDIATE = GraphicEQProtocol::INTERMEDIATE_NAME;
// Start of a block with one slot per mix; the mix number is added when the link is made.
constexpr UWORD COMP_GAIN_REDUCTION = MeteringProtocol::MixPoint(8);
constexpr UWORD PEAK_LEFT = MeteringProtocol::P_MIX_PRESENT;
constexpr UWORD PEAK_RIGHT = MeteringProtocol::P_MIX_PRESENT + 1;
constexpr UBYTE LOWER_PAN = 3;
constexpr UBYTE LOWER_GENERIC = 5;
constexpr UBYTE FUNCTION_PAN = 1;
constexpr UBYTE MODE_THRESHOLD = 5;
constexpr UWORD THRESHOLD_LOWER = 0x5200;
constexpr UWORD THRESHOLD_UPPER = 0x9200;
constexpr UWORD PAN_UPPER = 74;
constexpr int PERMISSION_AUDIO_SETTINGS = 0;

// Ties a pick-off point, as the rack reports it, to the start of its block. NewMeterSource takes a
// base of 0 as "not found", so no entry may use 0.
struct sMeterPoint
{
    UBYTE mPoint;
    UWORD mBase;
};
// The pick-off points a mix meter may follow and their metering-repeater blocks.
constexpr sMeterPoint METER_POINTS[] = {
    {10, MeteringProtocol::MixPoint(0)}, {12, MeteringProtocol::MixPoint(2)}, {13, MeteringProtocol::MixPoint(3)},
    {14, MeteringProtocol::MixPoint(4)}, {15, MeteringProtocol::MixPoint(5)}, {16, MeteringProtocol::MixPoint(6)}};
} // namespace MixStripDetail

// Start parameters of the four matrix send blocks, 0x40 apart; the mix number is added to reach
// one send. HandleMixMessage tests ranges, so pre must follow assign, pan must follow gain, and
// the two pairs must not overlap.
const sStripSendParameters cMixStrip::MIX_MATRIX_PARAMETERS = {0x103B, 0x107B, 0x10BB, 0x10FB};

cMixStrip::cMixStrip(const char *name, UWORD parameters, sStripConfig config, const sMixerConfigurationSettings *mixer,
                     const sStripServices *services)
    : cChannelStripControl(name, parameters, config)
{
    // The configuration must be in place first: MixNumberOf and the stereo choice below both read
    // it through Mixer().
    SetMixerConfiguration(mixer);
    SetServices(services);
    // Sends start with both flags off and both words 0, and take their real state from the rack's
    // messages.
    for (sStripSend &send : mMatrix)
        send = sStripSend{false, false, 0, 0};
    StoreTalkbackAssign(false);
    SetRackChannel(MixNumberOf(config));
    const eChannelStripType type = config.mType;
    if (type == MAIN_CHANNEL)
    {
        // Main strips 0, 1, 4 and 5 are stereo only when the main LR is configured as stereo;
        // other main numbers are always mono here.
        const UBYTE n = config.mNumber;
        SetStereo(Mixer().mMainLRStereo && (n == 0 || n == 1 || n == 4 || n == 5));
    }
    else
        SetStereo(type == STEREO_GROUP_CHANNEL || type == STEREO_AUX_CHANNEL || type == STEREO_FX_SEND_CHANNEL ||
                  type == STEREO_MATRIX_CHANNEL);
    SetSocketIDString();
}

cMixStrip::~cMixStrip() = default;

// The result is always a valid index below NUMBER_OF_MIXES. A strip without a mix bus is traced
// and falls back to mix 0.
UBYTE cMixStrip::MixNumberOf(const sStripConfig &config) const
{
    const UBYTE mix = Mixer().GetNumberOfMixChannel(config.mType, config.mNumber);
    if (mix < NUMBER_OF_MIXES)
        return mix;
    ERR_TRACE("%s: no mix bus for strip type %d number %d", GetName(), int(config.mType), int(config.mNumber));
    return 0;
}

bool cMixStrip::IsFXSendStrip() const
{
    const eChannelStripType type = GetConfig().mType;
    return type == MONO_FX_SEND_CHANNEL || type == STEREO_FX_SEND_CHANNEL;
}

bool cMixStrip::IsMatrixStrip() const { return IsMatrixType(GetConfig().mType); }

bool cMixStrip::ShowsMatrixSends() const
{
    const eChannelStripType type = GetConfig().mType;
    // The range test relies on the order of eChannelStripType, as do the two methods below; a type
    // inserted between these ends would be included.
    return (type >= MONO_GROUP_CHANNEL && type <= STEREO_AUX_CHANNEL) || type == MAIN_CHANNEL;
}

bool cMixStrip::ChannelHasMatrixSend(eChannelStripType type)
{
    return (type >= INPUT_CHANNEL && type <= STEREO_AUX_CHANNEL) || type == MAIN_CHANNEL || type == FX_RETURN_CHANNEL;
}

bool cMixStrip::ChannelHasAuxSend(eChannelStripType type)
{
    // Ends at the stereo groups, where the matrix test runs on to the stereo auxes, and leaves out
    // the main strips as well.
    return (type >= INPUT_CHANNEL && type <= STEREO_GROUP_CHANNEL) || type == FX_RETURN_CHANNEL;
}

// ---- Links -----------------------------------------------------------------

void cMixStrip::LinkFromRack(const std::string &name, UWORD sourceParameter, UWORD parameter, bool bothWays, bool sync)
{
    // QueueLinkToStrip takes sync before bothWays, the reverse of this method's order. The closing
    // 0 is the remove flag, so this helper only ever creates links.
    QueueLinkToStrip(RackName(name), sourceParameter, parameter, sync, bothWays, 0);
}

// Queues the strip's standing links for its mix number. Values that can be set from the strip,
// such as gain, mute and threshold, are linked both ways; states it only follows, such as the
// meter source and compressor type, one way. Matrix sends and PAFL have methods of their own.
void cMixStrip::CreateAssignments()
{
    using namespace MixStripDetail;
    const UWORD m = GetMixNumber();
    const std::string mixer = MixMixerProtocol::OBJECT_NAME;
    LinkFromRack(GLOBAL_METERING_SOURCES, MeteringProtocol::GLOBAL_P_MIX_SOURCE, P_METER_SOURCE, false);
    LinkFromRack(mixer, MixMixerProtocol::MixGain(m), P_MAIN_GAIN, true);
    LinkFromRack(mixer, MixMixerProtocol::MixMute(m), P_MAIN_MUTE, true);
    LinkFromRack(mixer, MixMixerProtocol::MutedByDCAOrSIP(m), P_MUTED_BY_DCA, false);
    // Each DCA has its own strip parameter, counted up from P_DCA_ASSIGN.
    for (UWORD d = 0; d < NUMBER_OF_DCAS; ++d)
        LinkFromRack(mixer, MixMixerProtocol::InDCAGroup(m, d), UWORD(P_DCA_ASSIGN + d), true);
    LinkFromRack(mixer, MixMixerProtocol::WedgeSwitch(m), P_WEDGE_ASSIGN, true);
    LinkFromRack(mixer, MixMixerProtocol::IEMSwitch(m), P_IEM_ASSIGN, true);
    CreateChannelMeterAssignments(0);
    QueueLinkToStrip(METERING_REPEATER, UWORD(COMP_GAIN_REDUCTION + m), P_COMP_GR, false, false, 0);
    LinkFromRack(SceneSafeManagerProtocol::GLOBAL_OBJECT_NAME, SceneSafeManagerProtocol::MixAllSafe(m),
                 P_MAIN_SCENE_SAFE, true);
    LinkFromRack(ChannelMapperProtocol::OBJECT_NAME, UWORD(ChannelMapperProtocol::P_FIRST_TALKBACK_MIX_ASSIGN + m),
                 P_TALKBACK_ASSIGN, true);
    const sStripServices *services = Services();
    // Services or the patch bay may be absent; the far end id is then 0.
    const cChannelMapperDiscovery *mapper = services != nullptr ? services->mPatchBay : nullptr;
    CreatePreAmpAssignments(0, mapper != nullptr ? mapper->GetFarEndZorvaneId() : 0);
    // FX sends stop here and get no compressor or graphic EQ links.
    if (IsFXSendStrip())
        return;
    char name[OBJECT_PATH_SIZE];
    // Object names count mixes from 1, while m counts from 0: mix 0 is number 1 in the name.
    std::snprintf(name, sizeof name, ChannelObjectNames::MIX_COMPRESSOR_INTERMEDIATE, "", m + 1);
    LinkFromRack(name, CompressorProtocol::P_THRESHOLD, P_COMP_THRESHOLD, true);
    LinkFromRack(name, CompressorProtocol::P_ENABLE, P_COMP_ENABLED, false);
    // StageBoxNewCompressorThreshold consults the compressor type to decide whether a threshold is
    // shown.
    LinkFromRack(name, CompressorProtocol::P_TYPE, P_COMP_TYPE, false);
    std::snprintf(name, sizeof name, GRAPHIC_EQ_INTERMEDIATE, m + 1);
    LinkFromRack(name, GraphicEQProtocol::P_TYPE, P_GEQ_TYPE, false);
}

// Creates the meter links when remove is 0 and takes the same ones down when it is 1. The level
// links depend on mMeterBase, so a removal must run while it still holds the base they were
// created with.
void cMixStrip::CreateChannelMeterAssignments(UBYTE remove)
{
    using namespace MixStripDetail;
    const UWORD m = GetMixNumber();
    QueueLinkToStrip(METERING_REPEATER, UWORD(mMeterBase + m), P_METER_LEFT, false, false, remove);
    // Peaks come from fixed slots whatever the pick-off point, yet they are removed and created
    // along with the levels.
    QueueLinkToStrip(METERING_REPEATER, UWORD(PEAK_LEFT + m), P_PEAK_LEFT, true, false, remove);
    if (!IsStereo())
        return;
    // A stereo mix fills two neighbouring slots: for mix 6 the left level is at base + 6 and the
    // right at base + 7. PEAK_RIGHT already includes the + 1.
    QueueLinkToStrip(METERING_REPEATER, UWORD(mMeterBase + m + 1), P_METER_RIGHT, false, false, remove);
    QueueLinkToStrip(METERING_REPEATER, UWORD(PEAK_RIGHT + m), P_PEAK_RIGHT, true, false, remove);
}

void cMixStrip::CreateMatrixAssignments()
{
    using namespace MixStripDetail;
    const sMixerConfigurationSettings &mixer = Mixer();
    const UWORD m = GetMixNumber();
    const std::string source = MixMixerProtocol::OBJECT_NAME;
    // The first matrix comes after all other mixes, where mono ones and main channels take one
    // number and stereo ones and PAFLs two. With 18 of the first kind and 4 of the second, x
    // starts at 18 + 2 * 4 = 26.
    int x = mixer.mNumberOfMonoGroups + mixer.mNumberOfMonoFXSends + mixer.mNumberOfMonoAuxes +
            mixer.GetNumberOfMainMixChannels() +
            2 * (mixer.mNumberOfStereoGroups + mixer.mNumberOfStereoFXSends + mixer.mNumberOfStereoAuxes +
                 mixer.mNumberOfPAFLs);
    // x is captured by reference, so the second call goes on where the first stopped. That is why
    // mono matrices must be linked before stereo ones: from 26, four mono matrices take 26 to 29
    // and the stereo ones follow at 30, 32 and so on. The loop also stops at NUMBER_OF_MIXES,
    // whatever the configured counts are.
    auto matrices = [&](int count, int step, bool pan) {
        for (int k = 0; k < count && x < NUMBER_OF_MIXES; ++k, x += step)
        {
            LinkFromRack(source, MixMixerProtocol::MatrixGain(m, x), UWORD(MIX_MATRIX_PARAMETERS.mGain + x), true);
            LinkFromRack(source, MixMixerProtocol::MatrixOn(m, x), UWORD(MIX_MATRIX_PARAMETERS.mAssign + x), true);
            LinkFromRack(source, MixMixerProtocol::MatrixPre(m, x), UWORD(MIX_MATRIX_PARAMETERS.mPre + x), true);
            // Only stereo matrices have a pan link, and each stereo pair is linked through its
            // first number alone.
            if (pan)
                LinkFromRack(source, MixMixerProtocol::MatrixPan(m, x), UWORD(MIX_MATRIX_PARAMETERS.mPan + x), true);
        }
    };
    matrices(mixer.mNumberOfMonoMatrices, 1, false);
    matrices(mixer.mNumberOfStereoMatrices, 2, true);
}

void cMixStrip::CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber)
{
    cChannelStripControl::CreatePAFLAssignments(remove, paflNumber);
    // With no PAFL chosen there is no state to link, so only the base class part runs.
    if (paflNumber == NO_PAFL)
        return;
    QueueLinkToStrip(RackName(MixMixerProtocol::OBJECT_NAME), MixMixerProtocol::PAFLState(GetMixNumber(), paflNumber),
                     P_PAFL, true, true, remove);
}

// ---- Setters -----------------------------------------------------------------

sStripSend *cMixStrip::MatrixSend(UBYTE mix)
{
    // The bounds check for the four setters below, which do nothing more when they get nullptr.
    if (mix < NUMBER_OF_MIXES)
        return &mMatrix[mix];
    ERR_TRACE("Matrix %d out of range on %s", mix, GetName());
    return nullptr;
}

void cMixStrip::SetMatrixAssign(bool on, UBYTE mix)
{
    if (sStripSend *send = MatrixSend(mix))
        StoreFlag(send->mAssign, on, UWORD(MIX_MATRIX_PARAMETERS.mAssign + mix));
}

void cMixStrip::SetMatrixPre(bool pre, UBYTE mix)
{
    if (sStripSend *send = MatrixSend(mix))
        StoreFlag(send->mPre, pre, UWORD(MIX_MATRIX_PARAMETERS.mPre + mix));
}

void cMixStrip::SetMatrixGain(UWORD gain, UBYTE mix)
{
    if (sStripSend *send = MatrixSend(mix))
        StoreWord(send->mGain, gain, UWORD(MIX_MATRIX_PARAMETERS.mGain + mix));
}

// Returns false only for a mix out of range; true means the pan was handed on, not that it
// differed from the old one.
bool cMixStrip::SetMatrixPan(UWORD pan, UBYTE mix)
{
    sStripSend *send = MatrixSend(mix);
    if (send == nullptr)
        return false;
    StoreWord(send->mPan, pan, UWORD(MIX_MATRIX_PARAMETERS.mPan + mix));
    return true;
}

void cMixStrip::SetCompressorThreshold(UWORD value) { StoreWord(mCompThreshold, value, P_COMP_THRESHOLD); }

void cMixStrip::SetOutputBalance(UWORD value) { StoreWord(mOutputBalance, value, P_OUTPUT_BALANCE); }

// ---- The rack's values -------------------------------------------------------

void cMixStrip::EntrypointMessage(cJTNetMessage &message)
{
    // The base class sees only what HandleMixMessage does not claim.
    if (!HandleMixMessage(message))
        cChannelStripControl::EntrypointMessage(message);
}

// Works in three steps: find how many bytes the parameter needs, refuse a shorter message, then
// pass the value to its handler. Returns false only for parameters that are not handled here.
bool cMixStrip::HandleMixMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    const sStripSendParameters &p = MIX_MATRIX_PARAMETERS;
    // Gains, pans, threshold and balance are two-byte words; flags and the meter source are one
    // byte.
    UWORD needed = 0;
    if (method == P_PREAMP_GAIN || method == P_COMP_THRESHOLD || method == P_OUTPUT_BALANCE ||
        (method >= p.mGain && method < p.mPan + NUMBER_OF_MIXES))
        needed = 2;
    else if (method == P_PAD || method == P_TALKBACK_ASSIGN || method == P_METER_SOURCE ||
             (method >= p.mAssign && method < p.mPre + NUMBER_OF_MIXES))
        needed = 1;
    else
        return false;
    // This check must come before the reads below. A short message counts as handled, so it does
    // not go on to the base class either.
    if (message.GetLength() < needed)
    {
        ERR_TRACE("%s: parameter 0x%04X of %d bytes refused, %d needed", GetName(), int(method),
                  int(message.GetLength()), int(needed));
        return true;
    }
    const UBYTE byte = message.GetDataBufferUBYTE(0);
    const UWORD word = needed == 2 ? message.GetDataBufferUWORD(0) : 0;
    if (method >= p.mAssign && method < p.mPre + NUMBER_OF_MIXES)
    {
        // Assign and pre were matched as one range, so the start of pre separates them: p.mPre + 3
        // is the pre flag of mix 3.
        const bool pre = method >= p.mPre;
        StageBoxNewMatrixFlag(UBYTE(method - (pre ? p.mPre : p.mAssign)), pre, byte != 0);
        return true;
    }
    if (method >= p.mGain && method < p.mPan)
    {
        StageBoxNewMatrixGain(UBYTE(method - p.mGain), word);
        return true;
    }
    if (method >= p.mPan && method < p.mPan + NUMBER_OF_MIXES)
    {
        StageBoxNewMatrixPan(UBYTE(method - p.mPan), word);
        return true;
    }
    switch (method)
    {
    case P_PREAMP_GAIN: NewPreAmpTrimLevel(word); break;
    case P_PAD: mPad = byte != 0; break;
    case P_COMP_THRESHOLD: StageBoxNewCompressorThreshold(word); break;
    case P_TALKBACK_ASSIGN: StageBoxTalkbackAssign(byte != 0); break;
    case P_OUTPUT_BALANCE: StageBoxNewOutputBalance(word); break;
    // Only P_METER_SOURCE can get here, since the size test above let no other parameter through.
    default: NewMeterSource(message); break;
    }
    return true;
}

void cMixStrip::StageBoxNewMatrixFlag(UBYTE mix, bool pre, bool value)
{
    (pre ? mMatrix[mix].mPre : mMatrix[mix].mAssign) = value;
    // The flag is kept in any case and shown only for the selected send. Besides the mix number,
    // which is all that gain and pan compare, the mix's strip type must match the selected type.
    // The first argument picks the value: 0 assign, 1 pre, 2 gain, 3 pan.
    if (MatrixSelected() && SelectedRack() == mix && Mixer().GetChannelStripTypeFromMixNumber(mix) == GetSelectedMixType())
        ShowSelectedSendValue(pre ? 1 : 0, mMatrix[mix]);
}

void cMixStrip::StageBoxNewMatrixGain(UBYTE mix, UWORD value)
{
    mMatrix[mix].mGain = value;
    if (MatrixSelected() && SelectedRack() == mix)
        ShowSelectedSendValue(2, mMatrix[mix]);
    // Runs for each gain, whether or not this matrix is the selected one.
    UpdateSendLevelRotaries(mix, value);
}

void cMixStrip::StageBoxNewMatrixPan(UBYTE mix, UWORD value)
{
    mMatrix[mix].mPan = value;
    if (MatrixSelected() && SelectedRack() == mix)
        ShowSelectedSendValue(3, mMatrix[mix]);
}

void cMixStrip::StageBoxNewCompressorThreshold(UWORD value)
{
    using namespace MixStripDetail;
    mCompThreshold = value;
    // For a compressor type without a surface threshold the value is stored but not shown.
    if (!CompressorTypeHasSurfaceThresholdControl(GetCompType()))
        return;
    UpdateCustomRotariesInMode(MODE_THRESHOLD, value, LOWER_GENERIC,
                               CCValueToSegmentCount(THRESHOLD_LOWER, THRESHOLD_UPPER, value, false));
}

void cMixStrip::StageBoxNewOutputBalance(UWORD value)
{
    using namespace MixStripDetail;
    mOutputBalance = value;
    // While the rotary serves a matrix pan, the balance is only stored, so it does not overwrite
    // what is displayed.
    if (IsMatrixPan())
        return;
    UpdateListenersPanRotary(nullptr, value);
    // Over 0..74 this gives the same count as a 75-step scale: the centre, 37, lights 15 segments.
    if (Settings().mRotaryFunction == FUNCTION_PAN)
        UpdateListenersLowerDisplay(LOWER_PAN, CCValueToSegmentCount(0, PAN_UPPER, value, false));
}

void cMixStrip::StageBoxTalkbackAssign(bool on)
{
    StoreTalkbackAssign(on);
    // The assign is always stored, but listeners hear of it only when the settings ask for
    // talkback assign to be shown.
    if (Settings().mTalkbackAssign)
        for (cChannelListener *listener : GetListeners())
            listener->SetMix(on);
}

// Moves the level meters to the pick-off point the rack reports. An unknown point is traced and
// the present links stay.
void cMixStrip::NewMeterSource(const cJTNetMessage &message)
{
    using namespace MixStripDetail;
    const UBYTE point = message.GetDataBufferUBYTE(0);
    UWORD base = 0;
    for (const sMeterPoint &each : METER_POINTS)
        if (each.mPoint == point)
            base = each.mBase;
    if (base == 0)
    {
        ERR_TRACE("Invalid meter type %d", int(point));
        return;
    }
    // A repeated report of the same point would only tear down and rebuild identical links.
    if (base == mMeterBase)
        return;
    // The order matters: the old links are removed while mMeterBase still holds their base, and
    // only then is the new base set and linked.
    CreateChannelMeterAssignments(1);
    mMeterBase = base;
    CreateChannelMeterAssignments(0);
}

// ---- Talkback ------------------------------------------------------------------

void cMixStrip::SurfaceTalkback(bool, cChannelListener *from)
{
    using namespace MixStripDetail;
    // The bool argument is ignored; the new state comes from the stored one. Without the
    // permission nothing is stored or sent, and the asking listener is set back to the stored
    // state before CheckPermission is called.
    if (!HoldsPermission(PERMISSION_AUDIO_SETTINGS))
    {
        if (from != nullptr)
            from->SetMix(GetTalkbackAssign());
        CheckPermission(PERMISSION_AUDIO_SETTINGS);
        return;
    }
    if (IsFXSendStrip())
    {
        // FX sends take no talkback, so the asking listener is switched back off.
        if (from != nullptr)
            from->SetMix(false);
        return;
    }
    // Toggles the stored assign, then tells the linked rack parameter and all listeners, including
    // the one that asked.
    const bool on = !GetTalkbackAssign();
    StoreTalkbackAssign(on);
    InformByte(P_TALKBACK_ASSIGN, on ? 1 : 0);
    for (cChannelListener *listener : GetListeners())
        listener->SetMix(on);
}
