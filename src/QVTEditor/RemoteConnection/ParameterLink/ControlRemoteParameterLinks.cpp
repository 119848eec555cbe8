#include "QVTEditor/RemoteConnection/ParameterLink/ControlRemoteParameterLinks.h"

#include "JTNet/Core/ParameterLinkingCommand.h"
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
struct sNameColourManager
{
    const char *mName;
    unsigned char mCount;
    bool mOnRack;
};

const sNameColourManager NAME_COLOUR_MANAGERS[] = {
    {ChannelNameColourProtocol::INPUT_OBJECT, 128, true},
    {ChannelNameColourProtocol::MONO_GROUP_OBJECT, 64, true},
    {ChannelNameColourProtocol::STEREO_GROUP_OBJECT, 32, true},
    {ChannelNameColourProtocol::MONO_AUX_OBJECT, 64, true},
    {ChannelNameColourProtocol::STEREO_AUX_OBJECT, 32, true},
    {ChannelNameColourProtocol::MONO_FX_SEND_OBJECT, 16, true},
    {ChannelNameColourProtocol::STEREO_FX_SEND_OBJECT, 16, true},
    {ChannelNameColourProtocol::MAIN_OBJECT, 6, true},
    {ChannelNameColourProtocol::MONO_MATRIX_OBJECT, 64, true},
    {ChannelNameColourProtocol::STEREO_MATRIX_OBJECT, 32, true},
    {ChannelNameColourProtocol::FX_RETURN_OBJECT, 16, true},
    {ChannelNameColourProtocol::DCA_OBJECT, 24, true},
    {ChannelNameColourProtocol::MONITOR_OBJECT, 2, true},
    {ChannelNameColourProtocol::MIDI_STRIP_OBJECT, 32, false},
};

void AddRange(std::vector<cRemoteParameterLink::sParameterPair> &pairs, unsigned first, unsigned count)
{
    for (unsigned n = 0; n < count; ++n)
        pairs.push_back({UWORD(first + n), UWORD(first + n)});
}
} // namespace ControlRemoteParameterLinksDetail

using namespace ControlRemoteParameterLinksDetail;

void cNameAndColourRemoteParameterLink::CreateNameColourAssignments(const std::string &objectName,
                                                                    unsigned char count, bool onRack)
{
    std::vector<sParameterPair> parameters;
    // The names, then the colours.
    AddRange(parameters, ChannelNameColourProtocol::P_FIRST_NAME, 2u * count);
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
    QueueRows({{SIDE_RACK, G::OBJECT_NAME,
                Range(G::FIRST_GANG_PARAMETER, UWORD(G::FIRST_GANG_PARAMETER + G::NUMBER_OF_GANGS - 1))}});
}

void cDCALevelsAndMutesRemoteParameterLink::CreateStaticAssignments()
{
    namespace DCA = DCALevelsAndMutesProtocol;
    std::vector<sParameterPair> synced;
    for (int dca = 0; dca < DCA::NUMBER_OF_DCAS; ++dca)
    {
        AddRange(synced, DCA::Gain(dca), 1);
        AddRange(synced, DCA::Mute(dca), 1);
        AddRange(synced, DCA::PAFLStateTwin(dca, 0), DCA::NUMBER_OF_PAFLS);
        AddRange(synced, DCA::ForceTo0dB(dca), 1);
    }
    for (int k = 0; k < DCA::NUMBER_OF_PAFLS; ++k)
    {
        AddRange(synced, DCA::AddMode(k), 1);
        AddRange(synced, DCA::InputAFLMode(k), 1);
        AddRange(synced, DCA::OutputAFLMode(k), 1);
    }
    AddRange(synced, DCA::SIP_STATE, 2); // and the SIP bus
    const char *const name = DCA::OBJECT_NAME;
    QueueRows(
        {{SIDE_RACK, name, synced}, {SIDE_RACK, name, Range(DCA::Clear(0), DCA::Clear(DCA::NUMBER_OF_PAFLS - 1)), 0}});
}

void cMCAActivationManagerRemoteParameterLink::CreateStaticAssignments()
{
    std::vector<sParameterPair> parameters = Range(0x1000, 0x1017);
    AddRange(parameters, 0x101A, 1);
    QueueRows({{SIDE_SURFACE, SurfaceObjectNames::MCA_ACTIVATION_MANAGER, parameters}});
}

void cDynamicsRemoteParameterLink::CreateStaticAssignments()
{
    std::vector<sParameterPair> parameters = Range(0x1000, 0x1002);
    AddRange(parameters, 0x1006, 0x1041 - 0x1006 + 1);
    QueueRows(
        {{SIDE_RACK, DynamicsUnitProtocol::UNIT_NAME_FORMAT, parameters, 1, true, DIRECTION_MASTER, DYNAMICS_UNITS}});
}

void cPEQAttributesRemoteParameterLink::CreateStaticAssignments()
{
    QueueRows({{SIDE_RACK, ParametricEQProtocol::INPUT_ATTRIBUTES_NAME, Same({0x1000})},
               {SIDE_RACK, ParametricEQProtocol::MIX_ATTRIBUTES_NAME, Same({0x1000})}});
}

void cOutputPolarityRemoteParameterLink::CreateStaticAssignments()
{
    std::vector<sParameterPair> rack = Range(0x1000, 0x101F);
    for (unsigned k = 0; k < 32; ++k)
    {
        AddRange(rack, 0x1020 + k, 1);
        AddRange(rack, 0x1040 + k, 1);
    }
    for (unsigned k = 0; k < 128; ++k)
    {
        AddRange(rack, 0x1060 + k, 1);
        AddRange(rack, 0x10E0 + k, 1);
        AddRange(rack, 0x1160 + k, 1);
    }
    std::vector<sParameterPair> surface = Range(0x1000, 0x102D);
    for (unsigned k = 0; k < 128; ++k)
    {
        AddRange(surface, 0x102E + k, 1);
        AddRange(surface, 0x10AE + k, 1);
    }
    QueueRows({{SIDE_RACK, IOObjectNames::RACK_OUTPUT_POLARITY, rack}, {SIDE_SURFACE, IOObjectNames::SURFACE_OUTPUT_POLARITY, surface}});
}

void cFollowPanSettingsRemoteParameterLink::CreateStaticAssignments()
{
    QueueRows({{SIDE_RACK, RackObjectNames::FOLLOW_PAN_SETTINGS, Same({0x1001}), 255}});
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
    for (unsigned parameter = M::P_INPUT_SOURCE_A; parameter <= LAST; ++parameter)
    {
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

void cAutoMicMixerRemoteParameterLink::CreateStaticAssignments()
{
    const char *const name = AutoMicMixerProtocol::RACK_OBJECT_NAME;
    std::vector<sParameterPair> unsynced =
        Same({0x1081, 0x1082, 0x1083, 0x1084, 0x1085, 0x1106, 0x1107, 0x1108, 0x1209, 0x128E, 0x1293});
    for (unsigned channel = 0; channel < CHANNELS; ++channel)
        for (unsigned first : {0x1001u, 0x1086u, 0x1109u, 0x1189u})
            AddRange(unsynced, first + channel, 1);
    for (UWORD parameter : {0x120A, 0x128F, 0x120B, 0x1290, 0x120C, 0x1291, 0x120D, 0x1292})
        AddRange(unsynced, parameter, 1);
    QueueRows({{SIDE_RACK, name, unsynced, 0}, {SIDE_RACK, name, Same({0x1494, 0x1495}), 1}});
    mLocalIsMaster = false;
    QueueRows({{SIDE_RACK, name, Same({0x1000}), 1, false}});
}
