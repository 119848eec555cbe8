/*
 * Queues the links of the rack's mix mixer, of the processing objects and send-source selectors of
 * the mixes, and of the two monitor objects. The mixer configuration drives the first two groups:
 * the mix mixer turns it into zero-based bus numbers and links parameters of one large object,
 * while the processing link turns it into object names made of a mix type, a number and a side. In
 * both, a stereo mix is linked mainly through its left half. The mix mixer keeps its configuration
 * so that a removal can walk the same buses as the creation did. The monitor links are fixed rows
 * and read no configuration.
 */
#include "QVTEditor/RemoteConnection/ParameterLink/MixRemoteParameterLinks.h"

#include "JTNet/Core/ParameterLinkingCommand.h"
#include "QVTCommon/Protocol/ChannelObjectNames.h"
#include "QVTCommon/Protocol/CompressorProtocol.h"
#include "QVTCommon/Protocol/DelayProtocol.h"
#include "QVTCommon/Protocol/DigitalAttenuatorProtocol.h"
#include "QVTCommon/Protocol/GraphicEQProtocol.h"
#include "QVTCommon/Protocol/InsertProtocol.h"
#include "QVTCommon/Protocol/MixMixerProtocol.h"
#include "QVTCommon/Protocol/MonitorManagerProtocol.h"
#include "QVTCommon/Protocol/MonitorMixerProtocol.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Protocol/SendSourceSelectProtocol.h"
#include "QVTCommon/Protocol/SideChainSelectProtocol.h"

#include <cstdio>

namespace MixRemoteParameterLinksDetail
{
// The first bus of each kind of mix; a stereo mix takes two buses.
struct sBuses
{
    // Each first bus is the previous one plus the buses before it. With 4 mono and 2 stereo groups
    // mMonoFX is 8; 2 mono FX sends put mMonoAux at 10, 4 mono auxes mStereoFX at 14, 1 stereo FX
    // send mStereoAux at 16 and 2 stereo auxes mMain at 20. With 2 main channels and 1 PAFL mix,
    // mMonoMatrix is 24, and 2 mono matrices put mStereoMatrix at 26. The groups need no member,
    // as they start at 0.
    explicit sBuses(const sMixerConfigurationSettings &c)
        : mMonoFX(UBYTE(c.mNumberOfMonoGroups + 2 * c.mNumberOfStereoGroups))
        , mMonoAux(UBYTE(mMonoFX + c.mNumberOfMonoFXSends))
        , mStereoFX(UBYTE(mMonoAux + c.mNumberOfMonoAuxes))
        , mStereoAux(UBYTE(mStereoFX + 2 * c.mNumberOfStereoFXSends))
        , mMain(UBYTE(mStereoAux + 2 * c.mNumberOfStereoAuxes))
        , mMonoMatrix(UBYTE(mMain + c.GetNumberOfMainMixChannels() + 2 * c.mNumberOfPAFLs))
        , mStereoMatrix(UBYTE(mMonoMatrix + c.mNumberOfMonoMatrices))
    {
    }
    // Members are initialised in the order declared here, and each initialiser reads an earlier
    // member. Reordering this line would make the constructor read values not yet set.
    UBYTE mMonoFX, mMonoAux, mStereoFX, mStereoAux, mMain, mMonoMatrix, mStereoMatrix;
};

// A stereo main is reached through its left channel.
std::vector<UBYTE> ActiveMainChannels(const sMixerConfigurationSettings &c)
{
    // The results are offsets from the first main bus, not bus numbers. With six active channels
    // and a stereo LR main they are 0, 2, 3 and 4; without stereo they are 0 to 5.
    std::vector<UBYTE> mains;
    for (UBYTE i = 0; i < c.GetNumberOfActiveMainMixChannels(); ++i)
        if (!(c.mMainLRStereo && (i == 1 || i == 5)))
            mains.push_back(i);
    return mains;
}

// A step of 2 lists the left channels of stereo mixes: first 14 and count 3 give 14, 16 and 18. A
// count of zero gives an empty list, so callers need no check for kinds of mix that are absent.
std::vector<UBYTE> Buses(UBYTE first, unsigned count, unsigned step)
{
    std::vector<UBYTE> buses;
    for (unsigned k = 0; k < count; ++k)
        buses.push_back(UBYTE(first + step * k));
    return buses;
}
} // namespace MixRemoteParameterLinksDetail

using namespace MixRemoteParameterLinksDetail;

void cMixMixerRemoteParameterLink::CreateMixerConfigurationDependentAssignments()
{
    // The flag overload reads only this member. A removal calls that overload directly with 1, so
    // it still sees the configuration that was linked and has to come before this line runs again.
    mConfiguration = GetRackMixerConfiguration();
    CreateMixerConfigurationDependentAssignments(0);
}

// Takes the command by value: object names, sync and remove flag come from the caller, while the
// parameter numbers written here stay in the copy. The set of parameters depends on the main mix
// mode in mConfiguration, so creation and removal match only under the same configuration.
void cMixMixerRemoteParameterLink::CreateMixOutputAssignments(unsigned char bus, sParameterLinkingCommand command)
{
    namespace Mix = MixMixerProtocol;
    auto queue = [this, &command](unsigned parameter) { QueueParameter(command, parameter); };
    for (UWORD block :
         {Mix::MIX_GAIN, Mix::MIX_MUTE, Mix::MAIN_ON, Mix::MAIN_MONO_ON, Mix::IMAGE_CONTROL_1, Mix::IMAGE_CONTROL_2})
        queue(MixerBlocksProtocol::PerChannel(block, bus));
    // Both modes link the LCR mode and divergence, but only 5.1 surround adds the LFE send and the
    // non-LFE level.
    if (mConfiguration.mMainMixMode == MAIN_MIX_MODE_5P1_SURROUND ||
        mConfiguration.mMainMixMode == MAIN_MIX_MODE_LCR_PLUS)
    {
        queue(Mix::LCRMode(bus));
        queue(Mix::Divergence(bus));
        if (mConfiguration.mMainMixMode == MAIN_MIX_MODE_5P1_SURROUND)
        {
            queue(Mix::LFESend(bus));
            queue(Mix::NonLFELevel(bus));
        }
    }
    // The PAFL and DCA loops run to the protocol's fixed limits, not to the number of PAFL mixes
    // in the configuration.
    for (unsigned i = 0; i < MixerBlocksProtocol::NUMBER_OF_PAFLS; ++i)
        queue(Mix::PAFLStateTwin(bus, int(i)));
    for (unsigned k = 0; k < MixerBlocksProtocol::NUMBER_OF_DCAS; ++k)
        queue(Mix::InDCAGroup(bus, int(k)));
    for (UWORD block : {Mix::WEDGE, Mix::IEM, Mix::OUTPUT_BALANCE})
        queue(MixerBlocksProtocol::PerChannel(block, bus));
}

void cMixMixerRemoteParameterLink::CreateMixerConfigurationDependentAssignments(unsigned char remove)
{
    const sMixerConfigurationSettings &c = mConfiguration;
    const sBuses first(c);
    sParameterLinkingCommand command;
    command.mSync = 1;
    command.mRemove = remove;
    // All parameters below belong to this one object, so the names are set once and QueueParameter
    // changes only the numbers. The result can be ignored because naming fails only for surface
    // objects.
    CreateSourceAndDestForLinkParam(MixMixerProtocol::OBJECT_NAME, command, true);
    auto queue = [this, &command](unsigned parameter) { QueueParameter(command, parameter); };

    // Groups start at bus 0, and the stereo ones follow directly after the mono ones. The other
    // lists are built in the same way, mono buses first and then the left buses of the stereo
    // mixes.
    std::vector<UBYTE> groups = Buses(0, c.mNumberOfMonoGroups, 1);
    for (UBYTE b : Buses(c.mNumberOfMonoGroups, c.mNumberOfStereoGroups, 2))
        groups.push_back(b);
    std::vector<UBYTE> auxes = Buses(first.mMonoAux, c.mNumberOfMonoAuxes, 1);
    for (UBYTE b : Buses(first.mStereoAux, c.mNumberOfStereoAuxes, 2))
        auxes.push_back(b);
    std::vector<UBYTE> fxSends = Buses(first.mMonoFX, c.mNumberOfMonoFXSends, 1);
    for (UBYTE b : Buses(first.mStereoFX, c.mNumberOfStereoFXSends, 2))
        fxSends.push_back(b);
    std::vector<UBYTE> mains;
    for (UBYTE i : ActiveMainChannels(c))
        mains.push_back(UBYTE(first.mMain + i));
    std::vector<UBYTE> matrices = Buses(first.mMonoMatrix, c.mNumberOfMonoMatrices, 1);
    for (UBYTE b : Buses(first.mStereoMatrix, c.mNumberOfStereoMatrices, 2))
        matrices.push_back(b);

    // Groups are the only outputs that also link a SIP safe parameter. FX sends get no output
    // links at all and appear below only as send destinations.
    for (UBYTE g : groups)
    {
        CreateMixOutputAssignments(g, command);
        queue(MixMixerProtocol::SIPSafe(g));
    }
    for (const std::vector<UBYTE> *outputs : {&auxes, &mains, &matrices})
        for (UBYTE b : *outputs)
            CreateMixOutputAssignments(b, command);
    // Four parameters are queued for each pair of group and destination, so 6 groups with 5 auxes
    // and FX sends make 30 pairs and 120 commands.
    for (const std::vector<UBYTE> *destinations : {&auxes, &fxSends})
        for (UBYTE d : *destinations)
            for (UBYTE g : groups)
                for (UWORD block : {MixMixerProtocol::SEND_ON, MixMixerProtocol::SEND_PRE, MixMixerProtocol::SEND_GAIN,
                                    MixMixerProtocol::SEND_PAN})
                    queue(MixerBlocksProtocol::PerChannelAndMix(block, g, d));
    // Matrices are fed from groups, auxes and mains, so FX sends are not added here.
    std::vector<UBYTE> matrixSources = groups;
    matrixSources.insert(matrixSources.end(), auxes.begin(), auxes.end());
    matrixSources.insert(matrixSources.end(), mains.begin(), mains.end());
    for (UBYTE m : matrices)
        for (UBYTE s : matrixSources)
            for (UWORD block : {MixMixerProtocol::MATRIX_ON, MixMixerProtocol::MATRIX_PRE,
                                MixMixerProtocol::MATRIX_GAIN, MixMixerProtocol::MATRIX_PAN})
                queue(MixerBlocksProtocol::PerChannelAndMix(block, s, m));
}

// Fills the pattern with type, number and side, in that order, so each format passed in must take
// a string, an integer and a string. The index counts from 0 and the name from 1.
void cMixProcessingRemoteParameterLink::QueueNamed(const char *format, int index, const char *type,
                                                   const char *side, const std::vector<sLinkRow> &rows)
{
    char name[MAX_FORMATTED_NAME + 1] = {};
    std::snprintf(name, sizeof(name), format, type, index + 1, side);
    std::vector<sLinkRow> named = rows;
    // Each copied row points at the local buffer, which stays valid because QueueRows has finished
    // with the rows before this method returns. The rows must keep a count of 0, or the finished
    // name would be used as a pattern again.
    for (sLinkRow &row : named)
        row.mName = name;
    QueueRows(named);
}

void cMixProcessingRemoteParameterLink::CreateDigitalAttenuatorAssignments(int index, const char *type,
                                                                           const char *side)
{
    QueueNamed(ChannelObjectNames::MIX_DIGITAL_ATTENUATOR, index, type, side, {{SIDE_RACK, "", Range(DigitalAttenuatorProtocol::P_ATTENUATION, DigitalAttenuatorProtocol::P_FOLLOW_COMPENSATION)}});
}

// The separate bands are queued with sync 0 and the combined parametric data with sync 1. The band
// range assumes that the numbers of bands 0 to 3 are consecutive.
void cMixProcessingRemoteParameterLink::CreatePEQAssignments(int index, const char *type, const char *side)
{
    namespace PEQ = ParametricEQProtocol;
    // The mix PEQ's four bands.
    QueueNamed(PEQ::MIX_PEQ_NAME, index, type, side,
               {{SIDE_RACK, "",
                 Range(PEQ::UnitBandParameter(PEQ::FIELD_DATA, 4, 0), PEQ::UnitBandParameter(PEQ::FIELD_DATA, 4, 3)), 0},
                {SIDE_RACK, "", Same({PEQ::P_PARAMETRIC_DATA})}});
}

void cMixProcessingRemoteParameterLink::CreateGEQAssignments(int index, const char *type, const char *side)
{
    namespace GEQ = GraphicEQProtocol;
    // As with the parametric EQ, the individual values carry sync 0, and only the row with the
    // full settings carries sync 1.
    std::vector<sParameterPair> unsynced =
        Range(GEQ::P_BAND_FADER_AND_WORDS, UWORD(GEQ::P_BAND_FADER_AND_WORDS + GEQ::NUMBER_OF_BANDS - 1));
    for (UWORD p : {GEQ::P_BYPASS, GEQ::P_TYPE, GEQ::P_HPF_TYPE, GEQ::P_LPF_TYPE})
        unsynced.push_back({p, p});
    for (UWORD p = GEQ::P_PEQ_BAND_DATA; p < GEQ::P_PEQ_BAND_DATA + GEQ::NUMBER_OF_PEQ_BANDS; ++p)
        unsynced.push_back({p, p});
    QueueNamed(GEQ::UNIT_NAME, index, type, side,
               {{SIDE_RACK, "", unsynced, 0}, {SIDE_RACK, "", Same({GEQ::P_FULL_SETTINGS})}});
}

void cMixProcessingRemoteParameterLink::CreateCompressorAssignments(int index, const char *type, const char *side)
{
    namespace Comp = CompressorProtocol;
    // The two loops link whole number ranges, so a parameter later placed inside either range is
    // linked as well, and one placed between them is not.
    std::vector<sParameterPair> synced = Same({Comp::P_TYPE});
    for (UWORD p = Comp::P_THRESHOLD; p <= Comp::P_ENABLE; ++p)
        synced.push_back({p, p});
    for (UWORD p = Comp::P_ATTACK_STATE; p <= Comp::P_PARALLEL; ++p)
        synced.push_back({p, p});
    QueueNamed(ChannelObjectNames::MIX_COMPRESSOR, index, type, side,
               {{SIDE_RACK, "", synced},
                {SIDE_RACK, "", Same({Comp::SideChainBand(Comp::P_SC_BAND_FULL, 0), Comp::SideChainBand(Comp::P_SC_BAND_FULL, 1)}),
                 0},
                {SIDE_RACK, "", Same({Comp::P_SC_PARAMETRIC})}});
    // The side-chain source belongs to an object of its own, so it needs a second name and cannot
    // be another row of the call above.
    QueueNamed(ChannelObjectNames::MIX_COMPRESSOR_SIDE_CHAIN_SOURCE, index, type, side,
               {{SIDE_RACK, "", Same({SideChainSelectProtocol::P_SOURCE})}});
}

void cMixProcessingRemoteParameterLink::CreateDelayAssignments(int index, const char *type, const char *side)
{
    QueueNamed(ChannelObjectNames::MIX_DELAY, index, type, side, {{SIDE_RACK, "", Same({DelayProtocol::P_DELAY, DelayProtocol::P_BYPASS})}});
}

void cMixProcessingRemoteParameterLink::CreateInsertAssignments(int index, const char *type, const char *side)
{
    QueueNamed(ChannelObjectNames::MIX_INSERT, index, type, side,
               {{SIDE_RACK, "", Same({InsertProtocol::P_BYPASS, InsertProtocol::P_LEVEL_MODE})}});
}

void cMixProcessingRemoteParameterLink::CreateSendSourceAssignments(int index, const char *type, const char *side)
{
    QueueNamed(ChannelObjectNames::SEND_SOURCE_SELECT, index, type, side,
               {{SIDE_RACK, "", Same({SendSourceSelectProtocol::P_SEND_SOURCE})}});
}

void cMixProcessingRemoteParameterLink::CreateProcessingAssignments(int index, const char *type, const char *side)
{
    CreateDigitalAttenuatorAssignments(index, type, side);
    CreatePEQAssignments(index, type, side);
    CreateGEQAssignments(index, type, side);
    CreateCompressorAssignments(index, type, side);
    CreateDelayAssignments(index, type, side);
    CreateInsertAssignments(index, type, side);
}

void cMixProcessingRemoteParameterLink::CreateMixerConfigurationDependentAssignments()
{
    LinkConfiguration(GetRackMixerConfiguration());
}

// A stereo mix gets its processing links once, under its left name, but a send-source link for
// each side. FX sends have only send-source links, and matrices have only processing links.
void cMixProcessingRemoteParameterLink::LinkConfiguration(const sMixerConfigurationSettings &configuration)
{
    mConfiguration = configuration;
    const sMixerConfigurationSettings &c = mConfiguration;
    const char *const none = "";
    for (int i = 0; i < c.mNumberOfMonoGroups; ++i)
    {
        CreateProcessingAssignments(i, "Mono Group", none);
        CreateSendSourceAssignments(i, "Mono Group", none);
    }
    for (int i = 0; i < c.mNumberOfStereoGroups; ++i)
    {
        CreateProcessingAssignments(i, "Stereo Group", "Left");
        CreateSendSourceAssignments(i, "Stereo Group", "Left");
        CreateSendSourceAssignments(i, "Stereo Group", "Right");
    }
    for (int i = 0; i < c.mNumberOfMonoFXSends; ++i)
        CreateSendSourceAssignments(i, "Mono FX", none);
    for (int i = 0; i < c.mNumberOfMonoAuxes; ++i)
    {
        CreateProcessingAssignments(i, "Mono Aux", none);
        CreateSendSourceAssignments(i, "Mono Aux", none);
    }
    for (int i = 0; i < c.mNumberOfStereoFXSends; ++i)
    {
        CreateSendSourceAssignments(i, "Stereo FX", "Left");
        CreateSendSourceAssignments(i, "Stereo FX", "Right");
    }
    for (int i = 0; i < c.mNumberOfStereoAuxes; ++i)
    {
        CreateProcessingAssignments(i, "Stereo Aux", "Left");
        CreateSendSourceAssignments(i, "Stereo Aux", "Left");
        CreateSendSourceAssignments(i, "Stereo Aux", "Right");
    }
    for (int j = 0; j < c.GetNumberOfActiveMainMixChannels(); ++j)
    {
        // With a stereo LR main, channels 1 and 5 are the right halves of channels 0 and 4. They
        // reuse the left half's index, so j = 5 links the "Right" selector of index 4, which is
        // number 5 in the name, and skips the processing already linked for the left.
        if (c.mMainLRStereo && (j == 1 || j == 5))
        {
            CreateSendSourceAssignments(j - 1, "Main", "Right");
            continue;
        }
        const char *side = c.mMainLRStereo && (j == 0 || j == 4) ? "Left" : none;
        CreateProcessingAssignments(j, "Main", side);
        CreateSendSourceAssignments(j, "Main", side);
    }
    for (int i = 0; i < c.mNumberOfMonoMatrices; ++i)
        CreateProcessingAssignments(i, "Mono Matrix", none);
    for (int i = 0; i < c.mNumberOfStereoMatrices; ++i)
        CreateProcessingAssignments(i, "Stereo Matrix", "Left");
}

void cMonitorMixerRemoteParameterLink::CreateStaticAssignments()
{
    QueueRows({{SIDE_RACK, RackObjectNames::MONITOR_MIXER,
                 Range(MonitorMixerProtocol::P_WEDGE_GAIN, UWORD(MonitorMixerProtocol::P_DIM_ON_TALKBACK))}});
}

void cMonitorManagerRemoteParameterLink::CreateStaticAssignments()
{
    // Two consecutive parameters are linked, starting at PARAM_SOURCE.
    QueueRows({{SIDE_RACK, RackObjectNames::MONITOR_MANAGER,
                 Same({MonitorManagerProtocol::PARAM_SOURCE, UWORD(MonitorManagerProtocol::PARAM_SOURCE + 1)})}});
}
