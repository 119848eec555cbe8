// The gang object's links: which processing units of the leader and a
// member are joined, by which parameters, and the mixer settings a member
// takes from its leader when its gang is linked.
#include "RirizOdu/Core/ChannelGangingBase.h"

#include "JTNet/Core/ParameterLinkingCommand.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/CompressorProtocol.h"
#include "QVTCommon/Protocol/DelayProtocol.h"
#include "QVTCommon/Protocol/DigitalAttenuatorProtocol.h"
#include "QVTCommon/Protocol/GateProtocol.h"
#include "QVTCommon/Protocol/GraphicEQProtocol.h"
#include "QVTCommon/Protocol/HighPassFilterProtocol.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "RirizOdu/Core/AudioObjectName.h"
#include "RirizOdu/Core/InputChannel.h"
#include "RirizOdu/Core/InputMixer.h"
#include "RirizOdu/Core/MixChannel.h"
#include "RirizOdu/Core/MixMixer.h"

namespace ChannelGangingLinksDetail
{
// Value of a command's mSync when the link is to be synchronised; QueueLinkRange puts 0 otherwise.
constexpr UBYTE SYNC = 255;
const char *const SIDE_LEFT = "Left";
const char *const SIDE_NONE = "";

// The mix kinds whose units a gang links.
bool IsLinkableMixKind(int kind)
{
    // Must agree with the cases of LinkProcessing that reach LinkMixProcessing. LinkGang tests
    // whether a member exists, and copies mixer settings, only for the kinds named here and for
    // inputs.
    return kind == MONO_GROUP_CHANNEL || kind == STEREO_GROUP_CHANNEL || kind == MONO_AUX_CHANNEL ||
           kind == STEREO_AUX_CHANNEL || kind == MAIN_CHANNEL || kind == MONO_MATRIX_CHANNEL ||
           kind == STEREO_MATRIX_CHANNEL;
}

// The mask clears the bit worth 4, so 1 and 5 both come out as 1 and match, while 3 stays 3 and 4
// becomes 0.
bool IsMainSideless(UBYTE number) { return (number & 0xFB) == 1; }
// Numbers are zero-based: mains 0 and 4 have a left unit, and the others that get this far have a
// name without a side.
const char *MainSide(UBYTE number) { return number == 0 || number == 4 ? SIDE_LEFT : SIDE_NONE; }
} // namespace ChannelGangingLinksDetail

void cChannelGangingBase::LinkGangs()
{
    for (UBYTE g = 0; g < NUMBER_OF_GANGS; ++g)
        LinkGang(g, LINK_CREATE);
}

void cChannelGangingBase::UnlinkGangs()
{
    for (UBYTE g = 0; g < NUMBER_OF_GANGS; ++g)
        LinkGang(g, LINK_REMOVE);
}

void cChannelGangingBase::LinkGang(UBYTE gang, UBYTE remove)
{
    // This one test covers each path that links or unlinks, so callers need not look at the flag
    // themselves.
    if (mPreventGangLinking || gang >= NUMBER_OF_GANGS)
        return;
    // Works on its own copy, so the leader and members stay fixed for the whole loop.
    const sChannelGang record = StoredGang(gang);
    const bool input = record.mChannelStripType == INPUT_CHANNEL;
    // Members of a kind that cannot be linked are all followers, so that
    // each one's link attempt is traced.
    const bool linkable = ChannelGangingLinksDetail::IsLinkableMixKind(record.mChannelStripType);
    bool haveLeader = false;
    UBYTE leader = 0;
    for (UBYTE member : record.mMembers)
    {
        if (member == sChannelGang::EMPTY_MEMBER)
            continue;
        // Inputs are tested against the fixed input count and linkable mixes against the current
        // configuration. A missing member is skipped here but stays in the record, so it is linked
        // again once a new configuration brings its channel back.
        if (input ? member >= NUMBER_OF_INPUTS
                  : linkable && !mMixerConfiguration.DoesMixChannelExist(record.mChannelStripType, member))
            continue;
        // The first member that passes leads and the rest follow it. With members 9, 3 and 7 where
        // 9 does not exist, 3 leads and only 7 is linked to it. A gang with one existing member
        // queues nothing.
        if (!haveLeader)
        {
            leader = member;
            haveLeader = true;
            continue;
        }
        LinkProcessing(remove, gang, leader, member);
        // Mixer settings are copied on linking only; after an unlink the member keeps the values
        // it has. These attributes have no parameter links, so this copy is what brings a member
        // level with its leader.
        if (remove == LINK_CREATE && (input || linkable))
            SyncMixerSettings(record, leader, member);
    }
}

void cChannelGangingBase::SyncMixerSettings(const sChannelGang &record, UBYTE leader, UBYTE member)
{
    const sChannelGang::sAttributes &a = record.mAttributes;
    if (record.mChannelStripType == INPUT_CHANNEL)
    {
        // Without an input mixer the copy is left out silently; the processing links for this
        // member have already been queued.
        if (!mInputMixer)
            return;
        if (a.mFader)
            mInputMixer->SyncMainGain(leader, member);
        if (a.mMute)
            mInputMixer->SyncMainMute(leader, member);
        // One attribute covers all the position settings of an input, towards the mains, the auxes
        // and the matrices alike.
        if (a.mPans)
        {
            mInputMixer->SyncImageControl1(leader, member);
            mInputMixer->SyncImageControl2(leader, member);
            mInputMixer->SyncMainDivergence(leader, member);
            mInputMixer->SyncAuxPans(leader, member);
            mInputMixer->SyncMatrixPans(leader, member);
        }
        if (a.mRouting)
            mInputMixer->SyncMainRouting(leader, member);
        return;
    }
    if (!mMixMixer)
        return;
    const eChannelStripType kind = record.mChannelStripType;
    // The mix mixer counts mixes across all kinds, so both strip numbers are converted first.
    // Inputs need no such step, as their member number is passed on as it is.
    const UBYTE source = mMixerConfiguration.GetNumberOfMixChannel(kind, leader);
    const UBYTE destination = mMixerConfiguration.GetNumberOfMixChannel(kind, member);
    const bool group = kind == MONO_GROUP_CHANNEL || kind == STEREO_GROUP_CHANNEL;
    const bool matrix = kind == MONO_MATRIX_CHANNEL || kind == STEREO_MATRIX_CHANNEL;
    if (a.mFader)
        mMixMixer->SyncMainGain(source, destination);
    if (a.mMute)
        mMixMixer->SyncMainMute(source, destination);
    if (a.mPans)
    {
        // Only groups have their image controls and divergence copied; auxes, mains and matrices
        // skip this part.
        if (group)
        {
            mMixMixer->SyncImageControl1(source, destination);
            mMixMixer->SyncImageControl2(source, destination);
            mMixMixer->SyncMainDivergence(source, destination);
        }
        mMixMixer->SyncAuxPans(source, destination);
        // A matrix is not given matrix pans, nor matrix sends under routing below; its aux pans
        // and main routing are still copied.
        if (!matrix)
            mMixMixer->SyncMatrixPans(source, destination);
    }
    if (a.mRouting)
    {
        mMixMixer->SyncMainRouting(source, destination);
        if (!matrix)
            mMixMixer->SyncMatrix(source, destination);
    }
}

void cChannelGangingBase::LinkProcessing(UBYTE remove, UBYTE gang, UBYTE leader, UBYTE member)
{
    using namespace ChannelGangingLinksDetail;
    // The kind comes from the store, not from the caller, so when links are removed the old record
    // must still be in place.
    const int kind = StoredGang(gang).mChannelStripType;
    switch (kind)
    {
    case INPUT_CHANNEL:
        LinkInputProcessing(remove, gang, leader, member);
        return;
    case MONO_GROUP_CHANNEL:
        LinkMixProcessing(remove, gang, leader, member, "Mono Group", SIDE_NONE);
        return;
    case STEREO_GROUP_CHANNEL:
        // For stereo kinds the left unit is the one named at both ends; no link made here names a
        // right side.
        LinkMixProcessing(remove, gang, leader, member, "Stereo Group", SIDE_LEFT);
        return;
    case MONO_AUX_CHANNEL:
        LinkMixProcessing(remove, gang, leader, member, "Mono Aux", SIDE_NONE);
        return;
    case STEREO_AUX_CHANNEL:
        LinkMixProcessing(remove, gang, leader, member, "Stereo Aux", SIDE_LEFT);
        return;
    case MAIN_CHANNEL:
        // With no main mix there are no main units to join, so nothing is queued and nothing
        // traced.
        if (mMixerConfiguration.mMainMixMode == MAIN_MIX_MODE_NONE)
            return;
        if (!mMixerConfiguration.mMainLRStereo)
        {
            // Without stereo mains no unit name carries a side, whatever the strip number.
            LinkMixProcessing(remove, gang, leader, member, "Main", SIDE_NONE, SIDE_NONE);
            return;
        }
        // Mains 1 and 5 are the right halves of the stereo mains.
        if (IsMainSideless(leader) || IsMainSideless(member))
            return;
        // Mains are the one kind where the two ends can differ: leader 0 has "Left" and member 2
        // has no side, so both are passed.
        LinkMixProcessing(remove, gang, leader, member, "Main", MainSide(leader), MainSide(member));
        return;
    case MONO_MATRIX_CHANNEL:
        LinkMixProcessing(remove, gang, leader, member, "Mono Matrix", SIDE_NONE);
        return;
    case STEREO_MATRIX_CHANNEL:
        LinkMixProcessing(remove, gang, leader, member, "Stereo Matrix", SIDE_LEFT);
        return;
    default:
        break;
    }
    // The record stays stored as it came: a note, not an error, so that a
    // kept gang of such a kind prints none at every boot.
    if (kind == NO_CHANNEL_STRIP || (kind >= FX_RETURN_CHANNEL && kind <= STEREO_IEM_CHANNEL))
        NOTIF_TRACE("Channel type cannot be ganged mChannelStripType = %d", kind);
    else
        NOTIF_TRACE("Unknown mChannelStripType = %d", kind);
}

void cChannelGangingBase::LinkInputProcessing(UBYTE remove, UBYTE gang, UBYTE leader, UBYTE member)
{
    // The attributes are read from the store on removal as well, so links are only taken off
    // completely if the record has not changed since they were made.
    const sChannelGang::sAttributes &a = StoredGang(gang).mAttributes;
    auto source = [&](cInputChannel::eUnit unit) {
        // Unit names count from one: input 0 is named with 1, input 127 with 128. The destination
        // below follows the same rule.
        return sAudioObjectName(cInputChannel::UnitNameFormat(unit), leader + 1);
    };
    auto destination = [&](cInputChannel::eUnit unit) {
        return sAudioObjectName(cInputChannel::UnitNameFormat(unit), member + 1);
    };
    auto link = [&](cInputChannel::eUnit unit, auto family) {
        // Both names are temporaries that live until the family call returns, so a family must not
        // keep the pointers it is given.
        family(source(unit).c_str(), destination(unit).c_str());
    };
    // Trim and polarity belong to the same unit but link different parameters, so either can be
    // ganged without the other.
    if (a.mTrim)
        link(cInputChannel::UNIT_DIGITAL_ATTENUATOR, [&](const char *s, const char *d) { GangTrims(s, d, remove); });
    if (a.mPolarity)
        link(cInputChannel::UNIT_DIGITAL_ATTENUATOR,
             [&](const char *s, const char *d) { GangPolarities(s, d, remove); });
    if (a.mFilter)
    {
        link(cInputChannel::UNIT_HIGHPASS_FILTER, [&](const char *s, const char *d) { GangHPFs(s, d, remove); });
        // The low-pass filter is linked as a parametric EQ with a single band, which is why it
        // goes through GangPEQs and not GangHPFs.
        link(cInputChannel::UNIT_LOWPASS_FILTER, [&](const char *s, const char *d) { GangPEQs(s, d, remove, 1); });
    }
    if (a.mGate)
    {
        // The gate's side-chain filter is a unit of its own with two bands, so the gate attribute
        // has to join two pairs of units.
        link(cInputChannel::UNIT_GATE_SIDE_CHAIN_FILTER,
             [&](const char *s, const char *d) { GangSideChainPEQs(s, d, remove, 2); });
        link(cInputChannel::UNIT_GATE, [&](const char *s, const char *d) { GangGates(s, d, remove); });
    }
    if (a.mPEQ)
        link(cInputChannel::UNIT_PARAMETRIC_EQ, [&](const char *s, const char *d) { GangPEQs(s, d, remove, 4); });
    if (a.mCompressor)
        link(cInputChannel::UNIT_COMPRESSOR, [&](const char *s, const char *d) { GangCompressors(s, d, remove); });
    if (a.mDelay)
        link(cInputChannel::UNIT_DELAY, [&](const char *s, const char *d) { GangDelays(s, d, remove); });
}

void cChannelGangingBase::LinkMixProcessing(UBYTE remove, UBYTE gang, UBYTE leader, UBYTE member,
                                            const char *kindName, const char *leaderSide, const char *memberSide)
{
    // Filter and gate attributes are not looked at for mixes, just as the graphic EQ attribute is
    // not looked at for inputs.
    const sChannelGang::sAttributes &a = StoredGang(gang).mAttributes;
    // Tested for null, not for an empty string: an empty side is a real answer, meaning a name
    // without a side, and must not be replaced by the leader's "Left".
    const char *otherSide = memberSide ? memberSide : leaderSide;
    auto link = [&](cMixChannel::eUnit unit, auto family) {
        const char *format = cMixChannel::UnitNameFormat(unit);
        // The same format serves each mix kind; kind name, one-based number and side fill it in.
        // Mono aux 2 as leader gives "Mono Aux", 3 and an empty side.
        const sAudioObjectName source(format, kindName, leader + 1, leaderSide);
        const sAudioObjectName destination(format, kindName, member + 1, otherSide);
        family(source.c_str(), destination.c_str());
    };
    if (a.mTrim)
        link(cMixChannel::UNIT_DIGITAL_ATTENUATOR, [&](const char *s, const char *d) { GangTrims(s, d, remove); });
    if (a.mPolarity)
        link(cMixChannel::UNIT_DIGITAL_ATTENUATOR,
             [&](const char *s, const char *d) { GangPolarities(s, d, remove); });
    if (a.mPEQ)
        link(cMixChannel::UNIT_PARAMETRIC_EQ, [&](const char *s, const char *d) { GangPEQs(s, d, remove, 4); });
    if (a.mCompressor)
        link(cMixChannel::UNIT_COMPRESSOR, [&](const char *s, const char *d) { GangCompressors(s, d, remove); });
    if (a.mGEQ)
        link(cMixChannel::UNIT_GRAPHIC_EQ, [&](const char *s, const char *d) { GangGEQs(s, d, remove); });
    if (a.mDelay)
        link(cMixChannel::UNIT_DELAY, [&](const char *s, const char *d) { GangDelays(s, d, remove); });
}

// ---------------------------------------------------------------- families

void cChannelGangingBase::QueueLinks(const char *source, const char *destination, UBYTE remove,
                                     std::initializer_list<sLinkParameter> parameters)
{
    // Each entry becomes a range of one parameter, so the commands are queued in the order of the
    // list.
    for (const sLinkParameter &parameter : parameters)
        QueueLinkRange(source, destination, remove, parameter.mParameter, parameter.mParameter, parameter.mSync);
}

void cChannelGangingBase::QueueLinkRange(const char *source, const char *destination, UBYTE remove, UWORD first,
                                         UWORD last, bool sync)
{
    // Reported once per range and then given up: the links are not remembered for a later attempt.
    if (!gSystemBuilder)
    {
        ERR_TRACE("No system builder to link \"%s\" to \"%s\"", source, destination);
        return;
    }
    sParameterLinkingCommand command;
    // If either path is refused nothing is queued for the whole range, so a command never goes out
    // with half its address.
    if (!command.SetSourcePath(source) || !command.SetDestinationPath(destination))
        return;
    command.mDataGram = 0;
    command.mSync = sync ? ChannelGangingLinksDetail::SYNC : 0;
    // Creating and removing differ in this field alone, so the same family called with the same
    // names takes off exactly what it put on.
    command.mRemove = remove;
    // Both ends are included: first equal to last queues one command, and first above last queues
    // none. The last parameter must stay below 0xFFFF, where the counter would wrap.
    for (UWORD parameter = first; parameter <= last; ++parameter)
    {
        // Each parameter is joined to the one of the same number, which works because leader and
        // member units are of the same type.
        command.mSourceParam = parameter;
        command.mDestParam = parameter;
        gSystemBuilder->AddLinkCommandToList(command, true);
    }
}

void cChannelGangingBase::GangTrims(const char *source, const char *destination, UBYTE remove)
{
    QueueLinks(source, destination, remove, {{DigitalAttenuatorProtocol::P_ATTENUATION, true}});
}

void cChannelGangingBase::GangPolarities(const char *source, const char *destination, UBYTE remove)
{
    QueueLinks(source, destination, remove, {{DigitalAttenuatorProtocol::P_POLARITY, true}});
}

void cChannelGangingBase::GangHPFs(const char *source, const char *destination, UBYTE remove)
{
    // The full data parameter alone asks for synchronisation; bypass is linked without it. The EQ
    // families below follow the same pattern.
    QueueLinks(source, destination, remove,
               {{HighPassFilterProtocol::P_BYPASS, false}, {HighPassFilterProtocol::P_FULL_DATA, true}});
}

void cChannelGangingBase::GangPEQs(const char *source, const char *destination, UBYTE remove, int bands)
{
    // Four bands cover the base to base + 3; the low-pass filter's single band makes first and
    // last equal and links the base alone. None of the bands asks for synchronisation, which is
    // left to the whole-unit data queued after them.
    QueueLinkRange(source, destination, remove, ParametricEQProtocol::UNIT_BAND_BASE,
                   UWORD(ParametricEQProtocol::UNIT_BAND_BASE + bands - 1), false);
    QueueLinks(source, destination, remove, {{ParametricEQProtocol::P_PARAMETRIC_DATA, true}});
}

void cChannelGangingBase::GangSideChainPEQs(const char *source, const char *destination, UBYTE remove, int bands)
{
    // Same scheme as GangPEQs on the side-chain numbering: two bands are the base and base + 1,
    // followed by the side chain's own full data.
    QueueLinkRange(source, destination, remove, ParametricEQProtocol::SC_BAND_BASE,
                   UWORD(ParametricEQProtocol::SC_BAND_BASE + bands - 1), false);
    QueueLinks(source, destination, remove, {{ParametricEQProtocol::SC_P_PARAMETRIC_DATA, true}});
}

void cChannelGangingBase::GangGates(const char *source, const char *destination, UBYTE remove)
{
    // No full data parameter is linked for a gate, so each setting asks for synchronisation
    // itself. A gate setting missing from this list would not follow the leader.
    QueueLinks(source, destination, remove,
               {{GateProtocol::P_STATUS, true},
                {GateProtocol::P_RELEASE_TYPE, true},
                {GateProtocol::P_THRESHOLD, true},
                {GateProtocol::P_UPPER_THRESHOLD, true},
                {GateProtocol::P_LOWER_THRESHOLD, true},
                {GateProtocol::P_DEPTH, true},
                {GateProtocol::P_ATTACK, true},
                {GateProtocol::P_RELEASE, true},
                {GateProtocol::P_HOLD, true},
                {GateProtocol::P_TIMING_SELECTION, true},
                {GateProtocol::P_ENABLE, true}});
}

void cChannelGangingBase::GangCompressors(const char *source, const char *destination, UBYTE remove)
{
    QueueLinks(source, destination, remove, {{CompressorProtocol::P_TYPE, true}});
    // Relies on the protocol's numbering: each parameter from threshold to enable is linked, so
    // one added between those two joins the gang without a change here. The range from attack
    // state to bus ratio works the same way.
    QueueLinkRange(source, destination, remove, CompressorProtocol::P_THRESHOLD, CompressorProtocol::P_ENABLE, true);
    QueueLinks(source, destination, remove,
               {{CompressorProtocol::P_WET, true}, {CompressorProtocol::P_DRY, true}, {CompressorProtocol::P_PARALLEL, true}});
    QueueLinkRange(source, destination, remove, CompressorProtocol::P_ATTACK_STATE, CompressorProtocol::P_BUS_RATIO,
                   true);
    // The two side-chain bands are linked without synchronisation because the side chain's
    // parametric data, queued after them, asks for it. The compressor settings above have no such
    // summary here and each ask for it themselves.
    QueueLinks(source, destination, remove,
               {{CompressorProtocol::SideChainBand(CompressorProtocol::P_SC_BAND_FULL, 0), false},
                {CompressorProtocol::SideChainBand(CompressorProtocol::P_SC_BAND_FULL, 1), false},
                {CompressorProtocol::P_SC_PARAMETRIC, true}});
}

void cChannelGangingBase::GangDelays(const char *source, const char *destination, UBYTE remove)
{
    // The delay value and its bypass are separate parameters, so both have to ask for
    // synchronisation.
    QueueLinks(source, destination, remove, {{DelayProtocol::P_DELAY, true}, {DelayProtocol::P_BYPASS, true}});
}

void cChannelGangingBase::GangGEQs(const char *source, const char *destination, UBYTE remove)
{
    // One link per fader, from the base to base + NUMBER_OF_BANDS - 1; the parametric bands of the
    // same unit get their own range next.
    QueueLinkRange(source, destination, remove, GraphicEQProtocol::P_BAND_FADER_AND_WORDS,
                   UWORD(GraphicEQProtocol::P_BAND_FADER_AND_WORDS + GraphicEQProtocol::NUMBER_OF_BANDS - 1), false);
    QueueLinkRange(source, destination, remove, GraphicEQProtocol::P_PEQ_BAND_DATA,
                   UWORD(GraphicEQProtocol::P_PEQ_BAND_DATA + GraphicEQProtocol::NUMBER_OF_PEQ_BANDS - 1), false);
    // Closes the family with the only link that asks for synchronisation. The faders, parametric
    // bands, bypass and type links do without it, so linking a graphic EQ requests one
    // synchronisation instead of one for each band.
    QueueLinks(source, destination, remove,
               {{GraphicEQProtocol::P_BYPASS, false},
                {GraphicEQProtocol::P_TYPE, false},
                {GraphicEQProtocol::P_HPF_TYPE, false},
                {GraphicEQProtocol::P_LPF_TYPE, false},
                {GraphicEQProtocol::P_FULL_SETTINGS, true}});
}
