/*
 * Builds the lists of parameter numbers that tie the editor's global objects to those of the unit.
 * Each CreateStaticAssignments collects pairs with the same number at both ends, through AddRange
 * or the Range and Same helpers, and hands them to QueueRows as rows that name a side, an object
 * and its parameters. Settings such as the sync value belong to a whole row, so parameters that
 * need different ones go in separate rows. The lists depend on protocol constants alone, not on
 * the mixer's configuration.
 */
#include "QVTEditor/RemoteConnection/ParameterLink/ControlRemoteParameterLinks.h"

#include "JTNet/Core/ParameterLinkingCommand.h"
#include "QVTCommon/Protocol/MCAActivationProtocol.h"
#include "QVTCommon/Protocol/OutputPolarityProtocol.h"
#include "QVTCommon/Protocol/FollowPanSettingsProtocol.h"
#include "QVTCommon/Protocol/AutoMicMixerProtocol.h"
#include "QVTCommon/Protocol/ChannelGangingProtocol.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/ChannelNameColourProtocol.h"
#include "QVTCommon/Protocol/DCALevelsAndMutesProtocol.h"
#include "QVTCommon/Protocol/DynamicsUnitProtocol.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"

namespace ControlRemoteParameterLinksDetail
{
// One object that holds a run of channel names and then as many colours, with the side it lives
// on.
struct sNameColourManager
{
    const char *mName;
    // Channels, not parameters: the object has twice this many to link.
    unsigned char mCount;
    // True puts the row on SIDE_RACK, false on SIDE_SURFACE.
    bool mOnRack;
};

// CreateStaticAssignments links names and colours just for the objects listed here. The MIDI
// strips are the one entry on the surface.
const sNameColourManager NAME_COLOUR_MANAGERS[] = {
    {ChannelNameColourProtocol::INPUT_OBJECT, ChannelNameColourProtocol::INPUT_COUNT, true},
    {ChannelNameColourProtocol::MONO_GROUP_OBJECT, ChannelNameColourProtocol::MONO_GROUP_COUNT, true},
    {ChannelNameColourProtocol::STEREO_GROUP_OBJECT, ChannelNameColourProtocol::STEREO_GROUP_COUNT, true},
    {ChannelNameColourProtocol::MONO_AUX_OBJECT, ChannelNameColourProtocol::MONO_AUX_COUNT, true},
    {ChannelNameColourProtocol::STEREO_AUX_OBJECT, ChannelNameColourProtocol::STEREO_AUX_COUNT, true},
    {ChannelNameColourProtocol::MONO_FX_SEND_OBJECT, ChannelNameColourProtocol::MONO_FX_SEND_COUNT, true},
    {ChannelNameColourProtocol::STEREO_FX_SEND_OBJECT, ChannelNameColourProtocol::STEREO_FX_SEND_COUNT, true},
    {ChannelNameColourProtocol::MAIN_OBJECT, ChannelNameColourProtocol::MAIN_COUNT, true},
    {ChannelNameColourProtocol::MONO_MATRIX_OBJECT, ChannelNameColourProtocol::MONO_MATRIX_COUNT, true},
    {ChannelNameColourProtocol::STEREO_MATRIX_OBJECT, ChannelNameColourProtocol::STEREO_MATRIX_COUNT, true},
    {ChannelNameColourProtocol::FX_RETURN_OBJECT, ChannelNameColourProtocol::FX_RETURN_COUNT, true},
    {ChannelNameColourProtocol::DCA_OBJECT, ChannelNameColourProtocol::DCA_COUNT, true},
    {ChannelNameColourProtocol::MONITOR_OBJECT, ChannelNameColourProtocol::MONITOR_COUNT, true},
    {ChannelNameColourProtocol::MIDI_STRIP_OBJECT, ChannelNameColourProtocol::MIDI_STRIP_COUNT, false},
};

// Appends count pairs that join a number to itself: first 10 and count 3 give 10, 11 and 12. Pairs
// already in the list stay, so one list can be built from several calls, and duplicates are not
// looked for. A count of 0 adds nothing. The numbers are cut to UWORD, so the last one has to fit.
void AddRange(std::vector<cRemoteParameterLink::sParameterPair> &pairs, unsigned first, unsigned count)
{
    for (unsigned n = 0; n < count; ++n)
        pairs.push_back({UWORD(first + n), UWORD(first + n)});
}
} // namespace ControlRemoteParameterLinksDetail

using namespace ControlRemoteParameterLinksDetail;

// Relies on the colours following the names without a gap: with a count of 8 the names take
// offsets 0 to 7 from P_FIRST_NAME and the colours 8 to 15, so one range of 16 covers both.
void cNameAndColourRemoteParameterLink::CreateNameColourAssignments(const std::string &objectName,
                                                                    unsigned char count, bool onRack)
{
    std::vector<sParameterPair> parameters;
    // The names, then the colours.
    AddRange(parameters, ChannelNameColourProtocol::P_FIRST_NAME, 2u * count);
    // The row is given a pointer into objectName, which for the calls from the table is a
    // temporary that ends when this method's call does.
    QueueRows({{onRack ? SIDE_RACK : SIDE_SURFACE, objectName.c_str(), parameters}});
}

void cNameAndColourRemoteParameterLink::CreateStaticAssignments()
{
    for (const sNameColourManager &manager : NAME_COLOUR_MANAGERS)
        CreateNameColourAssignments(manager.mName, manager.mCount, manager.mOnRack);
}

void cChannelGangingRemoteParameterLink::CreateStaticAssignments()
{
    namespace G = ChannelGangingProtocol;
    // Range includes its last number, hence the - 1: 8 gangs would run from the first parameter to
    // the first + 7.
    QueueRows({{SIDE_RACK, G::OBJECT_NAME,
                Range(G::FIRST_GANG_PARAMETER, UWORD(G::FIRST_GANG_PARAMETER + G::NUMBER_OF_GANGS - 1))}});
}

// Gathers everything that shares the default sync value into one list, first by DCA and then by
// PAFL, and leaves the clears for a row of their own.
void cDCALevelsAndMutesRemoteParameterLink::CreateStaticAssignments()
{
    namespace DCA = DCALevelsAndMutesProtocol;
    std::vector<sParameterPair> synced;
    for (int dca = 0; dca < DCA::NUMBER_OF_DCAS; ++dca)
    {
        AddRange(synced, DCA::Gain(dca), 1);
        AddRange(synced, DCA::Mute(dca), 1);
        // One range from PAFL 0 covers all of this DCA's twins, which holds only while their
        // numbers are consecutive.
        AddRange(synced, DCA::PAFLStateTwin(dca, 0), DCA::NUMBER_OF_PAFLS);
        AddRange(synced, DCA::ForceTo0dB(dca), 1);
    }
    // These modes exist once per PAFL, not per DCA, so they stay outside the loop above.
    for (int k = 0; k < DCA::NUMBER_OF_PAFLS; ++k)
    {
        AddRange(synced, DCA::AddMode(k), 1);
        AddRange(synced, DCA::InputAFLMode(k), 1);
        AddRange(synced, DCA::OutputAFLMode(k), 1);
    }
    AddRange(synced, DCA::SIP_STATE, 2); // and the SIP bus
    const char *const name = DCA::OBJECT_NAME;
    // The clears pass 0 as their sync value, unlike the states above; merging the two rows would
    // give both the same one.
    QueueRows(
        {{SIDE_RACK, name, synced}, {SIDE_RACK, name, Range(DCA::Clear(0), DCA::Clear(DCA::NUMBER_OF_PAFLS - 1)), 0}});
}

void cMCAActivationManagerRemoteParameterLink::CreateStaticAssignments()
{
    namespace MCA = MCAActivationProtocol;
    // The modes must be numbered without gaps, since just the first and last are named. The state
    // is added separately and so may lie anywhere.
    std::vector<sParameterPair> parameters = Range(MCA::McaMode(0), MCA::McaMode(MCA::NUMBER_OF_DCAS - 1));
    AddRange(parameters, MCA::P_STATE, 1);
    QueueRows({{SIDE_SURFACE, MCA::OBJECT_NAME, parameters}});
}

void cDynamicsRemoteParameterLink::CreateStaticAssignments()
{
    namespace Dyn = DynamicsUnitProtocol;
    // The status, type and side-chain source, then every point's code.
    std::vector<sParameterPair> parameters = Range(Dyn::P_STATUS, Dyn::P_SIDE_CHAIN_SOURCE);
    AddRange(parameters, Dyn::P_POINT_VALUE, Dyn::NUMBER_OF_POINTS);
    // The object name is a format and the row carries the number of units, so a single row serves
    // them all without a loop here.
    QueueRows(
        {{SIDE_RACK, DynamicsUnitProtocol::UNIT_NAME_FORMAT, parameters, 1, true, DIRECTION_MASTER, DYNAMICS_UNITS}});
}

void cPEQAttributesRemoteParameterLink::CreateStaticAssignments()
{
    namespace PEQ = ParametricEQProtocol;
    // The input and mix tables are separate objects that share a parameter number, so each needs
    // its own row.
    QueueRows({{SIDE_RACK, PEQ::INPUT_ATTRIBUTES_NAME, Same({PEQ::ATTRIBUTE_P_ALLOW_FULL_RANGE})},
               {SIDE_RACK, PEQ::MIX_ATTRIBUTES_NAME, Same({PEQ::ATTRIBUTE_P_ALLOW_FULL_RANGE})}});
}

void cOutputPolarityRemoteParameterLink::CreateStaticAssignments()
{
    namespace P = OutputPolarityProtocol;
    std::vector<sParameterPair> rack = Range(P::RackLocal(0), P::RackLocal(P::RACK_LOCAL_OUTPUTS - 1));
    // Link and slot outputs are added one number at a time, so nothing here depends on how the
    // protocol spaces them.
    for (int k = 0; k < P::RACK_LINK_OUTPUTS; ++k)
    {
        AddRange(rack, P::RackLink(0, k), 1);
        AddRange(rack, P::RackLink(1, k), 1);
    }
    for (int k = 0; k < P::RACK_SLOT_OUTPUTS; ++k)
    {
        AddRange(rack, P::RackSlot(0, k), 1);
        AddRange(rack, P::RackSlot(1, k), 1);
        AddRange(rack, P::RackSlot(2, k), 1);
    }
    // The surface's local and expander outputs run on without a gap.
    std::vector<sParameterPair> surface =
        Range(P::SurfaceLocal(0), P::SurfaceStrond(P::SURFACE_STROND_OUTPUTS - 1));
    for (int k = 0; k < P::SURFACE_SLOT_OUTPUTS; ++k)
    {
        AddRange(surface, P::SurfaceSlot(0, k), 1);
        AddRange(surface, P::SurfaceSlot(1, k), 1);
    }
    // Rack and surface outputs belong to different objects on different sides, so their lists must
    // not be mixed.
    QueueRows({{SIDE_RACK, P::RACK_OBJECT_NAME, rack}, {SIDE_SURFACE, P::SURFACE_OBJECT_NAME, surface}});
}

void cFollowPanSettingsRemoteParameterLink::CreateStaticAssignments()
{
    QueueRows({{SIDE_RACK, FollowPanSettingsProtocol::OBJECT_NAME,
                Same({FollowPanSettingsProtocol::P_SETTINGS_FROM_MESSAGE}), 255}});
}

void cChannelMapperRemoteParameterLink::CreateStaticAssignments()
{
    std::vector<sParameterPair> parameters;
    // Every patch and setting up to the talkback groups' colours, but for
    // what the surface itself drives: the talkback mix assigns, the talking
    // flag and the assign reset, the FX short flags, the surface's headphone
    // PAFL and the active talkback groups.
    namespace M = ChannelMapperProtocol;
    constexpr UWORD LAST = UWORD(M::P_FIRST_TALKBACK_GROUP_COLOUR + M::NUMBER_OF_TALKBACK_GROUPS - 1);
    constexpr UWORD TALKBACK_MIX_ASSIGNS = 64;
    // The walk takes in every number up to and including LAST unless it is skipped below, so a
    // parameter added inside this span is linked unless it is also excluded here.
    for (unsigned parameter = M::P_INPUT_SOURCE_A; parameter <= LAST; ++parameter)
    {
        // The ranges are half open: with 64 mix assigns, offsets 0 to 63 are skipped and offset 64
        // is not. The FX test is one span from the first short return to the last short send, so
        // it needs the returns numbered before the sends and also drops whatever lies between
        // them.
        const bool skipped =
            (parameter >= M::P_FIRST_TALKBACK_MIX_ASSIGN &&
             parameter < M::P_FIRST_TALKBACK_MIX_ASSIGN + TALKBACK_MIX_ASSIGNS) ||
            parameter == M::P_TALKING || parameter == M::P_TALKBACK_ASSIGN_RESET ||
            (parameter >= M::P_FIRST_FX_SHORT_RETURN && parameter < M::P_FIRST_FX_SHORT_SEND + M::NUMBER_OF_FX_UNITS) ||
            parameter == M::P_SURFACE_HEADPHONE_PAFL || parameter == M::P_ACTIVE_TALKBACK_GROUPS;
        if (!skipped)
            AddRange(parameters, parameter, 1);
    }
    QueueRows({{SIDE_RACK, ChannelMapperProtocol::OBJECT_NAME, parameters}});
}

// Queues three kinds of row: settings with sync value 0, status and PAFL source with 1, and last
// the meters, which have their own direction.
void cAutoMicMixerRemoteParameterLink::CreateStaticAssignments()
{
    const char *const name = AutoMicMixerProtocol::RACK_OBJECT_NAME;
    namespace A = AutoMicMixerProtocol;
    std::vector<sParameterPair> unsynced =
        Same({A::RACK_NUMBER_OF_AMMS, A::RACK_INPUT_ASSIGN, A::RACK_GATE_DEPTH, A::RACK_HOLD_TIME, A::RACK_ATTENUATION,
              A::RACK_MODE, A::RACK_SC_HPF, A::RACK_SC_LPF, A::RACK_CHAIR_OVERRIDE, A::RACK_CHAIR_THRESHOLD,
              A::RACK_FOLLOW_FADER});
    // Each of the four blocks holds one parameter per channel, so the channel number is the
    // offset: channel 5 adds block + 5 in all four.
    for (unsigned channel = 0; channel < CHANNELS; ++channel)
        for (unsigned first : {A::RACK_CHANNEL_ACTIVE, A::RACK_PRIORITY, A::RACK_SOLO, A::RACK_CHAIR})
            AddRange(unsynced, first + channel, 1);
    // Bus-wide switches, indexed by mixer and not by channel.
    for (UWORD amm = 0; amm < A::MAX_AMMS; ++amm)
    {
        AddRange(unsynced, UWORD(A::RACK_BMO + amm), 1);
        AddRange(unsynced, UWORD(A::RACK_BYPASS + amm), 1);
    }
    QueueRows({{SIDE_RACK, name, unsynced, 0}, {SIDE_RACK, name, Same({A::RACK_STATUS, A::RACK_PAFL_SOURCE}), 1}});
    // Cleared after the other rows have been queued, so that it bears on the meters alone within
    // this method. It is not set back here, so rows queued later on this link would find it false.
    mLocalIsMaster = false;
    QueueRows({{SIDE_RACK, name, Same({A::RACK_METERS}), 1, false}});
}
