/*
 * Queues the links of the FX sends, FX returns, the returns' PEQs and the FX engines. The two
 * mixer links fill one sParameterLinkingCommand with source and destination, set its sync value,
 * then pass it to QueueParameter for each parameter number; the PEQ and engine links hand whole
 * rows to QueueRows. The return mixer also has assignments that follow the rack's mixer
 * configuration. Those are created from a stored copy of it and removed by walking the same copy
 * again, so creation and removal must stay paired.
 */
#include "QVTEditor/RemoteConnection/ParameterLink/FXRemoteParameterLinks.h"

#include "JTNet/Core/ParameterLinkingCommand.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/Protocol/FXReturnMixerProtocol.h"
#include "QVTCommon/Protocol/FXSendMixerProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"

#include <cstdio>

void cFXSendMixerRemoteParameterLink::CreateStaticAssignments()
{
    sParameterLinkingCommand command;
    CreateSourceAndDestForLinkParam(FXSendMixerProtocol::OBJECT_NAME, command, true);
    CreateFXSendMixerAssignments(command);
}

void cFXSendMixerRemoteParameterLink::CreateFXSendMixerAssignments(sParameterLinkingCommand &command)
{
    // Set before the first parameter is queued, because the same command is passed along for all
    // of them.
    command.mSync = 1;
    auto queue = [&](unsigned parameter) { QueueParameter(command, parameter); };
    for (unsigned f = 0; f < FX_SENDS; ++f)
    {
        namespace Fx = FXSendMixerProtocol;
        queue(Fx::Gain(int(f)));
        queue(Fx::Mute(int(f)));
        // PAFL and DCA parameters are queued singly through the protocol's own functions, so their
        // numbers need not be consecutive.
        for (unsigned k = 0; k < MixerBlocksProtocol::NUMBER_OF_PAFLS; ++k)
            queue(Fx::PAFLStateTwin(int(f), int(k)));
        for (unsigned k = 0; k < MixerBlocksProtocol::NUMBER_OF_DCAS; ++k)
            queue(Fx::InDCAGroup(int(f), int(k)));
        queue(Fx::WedgeSwitch(int(f)));
        queue(Fx::IEMSwitch(int(f)));
    }
}

void cFXReturnMixerRemoteParameterLink::CreateStaticAssignments()
{
    sParameterLinkingCommand command;
    CreateSourceAndDestForLinkParam(FXReturnMixerProtocol::OBJECT_NAME, command, true);
    CreateStaticFXReturnMixerAssignments(command);
}

// Covers the return parameters that exist whatever the mixer configuration; those that depend on
// its buses are queued separately.
void cFXReturnMixerRemoteParameterLink::CreateStaticFXReturnMixerAssignments(sParameterLinkingCommand &command)
{
    namespace Fx = FXReturnMixerProtocol;
    command.mSync = 255;
    // Returns are taken in pairs and only the even channel of each is queued: 0, 2, 4 and so on.
    // The configuration-dependent walk steps the same way.
    for (unsigned r = 0; r < RETURN_CHANNELS; r += 2)
    {
        for (UWORD block :
             {Fx::MAIN_GAIN, Fx::MAIN_ON, Fx::MAIN_MONO_ON, Fx::MAIN_MUTE, Fx::IMAGE_CONTROL_1, Fx::IMAGE_CONTROL_2})
            QueueParameter(command, MixerBlocksProtocol::PerChannel(block, int(r)));
        for (unsigned k = 0; k < MixerBlocksProtocol::NUMBER_OF_PAFLS; ++k)
            QueueParameter(command, Fx::PAFLStateTwin(int(r), int(k)));
        for (unsigned k = 0; k < MixerBlocksProtocol::NUMBER_OF_DCAS; ++k)
            QueueParameter(command, Fx::InDCAGroup(int(r), int(k)));
        QueueParameter(command, Fx::WedgeSwitch(int(r)));
        QueueParameter(command, Fx::IEMSwitch(int(r)));
        QueueParameter(command, Fx::SIPSafe(int(r)));
    }
}

// Takes a fresh copy of the rack's configuration and queues assignments for it. The copy replaces
// the previous one, so assignments made for an older configuration have to be removed before this
// is called again.
void cFXReturnMixerRemoteParameterLink::CreateMixerConfigurationDependentAssignments()
{
    mConfiguration = GetRackMixerConfiguration();
    CreateMixerConfigurationDependentAssignments(0);
}

// Uses the stored configuration and does not read the rack's again. If the rack has changed
// meanwhile, a fresh copy would give other bus numbers, and the removals would no longer match
// what was created.
void cFXReturnMixerRemoteParameterLink::RemoveMixerConfigurationDependentAssignments()
{
    CreateMixerConfigurationDependentAssignments(255);
}

// Shared by creation, which passes 0, and removal, which passes 255, so that both queue exactly
// the same parameters.
void cFXReturnMixerRemoteParameterLink::CreateMixerConfigurationDependentAssignments(unsigned char remove)
{
    sParameterLinkingCommand command;
    CreateSourceAndDestForLinkParam(FXReturnMixerProtocol::OBJECT_NAME, command, true);
    CreateMixerConfigurationDependentFXReturnMixerAssignments(command, remove);
}

// Walks the buses of mConfiguration for each return pair. A parameter added here is created and
// removed alike, since remove only changes the command and not the walk.
void cFXReturnMixerRemoteParameterLink::CreateMixerConfigurationDependentFXReturnMixerAssignments(
    sParameterLinkingCommand &command, unsigned char remove)
{
    namespace Fx = FXReturnMixerProtocol;
    command.mRemove = remove;
    command.mSync = 1;
    const sMixerConfigurationSettings &c = mConfiguration;
    for (unsigned r = 0; r < RETURN_CHANNELS; r += 2)
    {
        // A send of return r into mix j.
        auto send = [this, &command, r](UWORD block, UBYTE j) {
            QueueParameter(command, MixerBlocksProtocol::PerChannelAndMix(block, int(r), j));
        };
        // Runs on through the four loops below, so their order is the bus order. With 4 mono
        // groups, 2 stereo groups and 3 mono sends and auxes, the mono groups get 0 to 3, the
        // stereo groups 4 and 6, the mono mixes 8 to 10, and the first stereo mix 11.
        UBYTE j = 0; // the bus counter wraps as a bus number does
        for (unsigned n = 0; n < c.mNumberOfMonoGroups; ++n, ++j)
            send(Fx::GROUP_ON, j);
        // A stereo mix takes two buses but is addressed by its first, hence the step of 2.
        for (unsigned n = 0; n < c.mNumberOfStereoGroups; ++n, j = UBYTE(j + 2))
            send(Fx::GROUP_ON, j);
        // FX sends and auxes are counted together, as they use the same send blocks and follow
        // each other in the bus numbers.
        for (unsigned n = 0; n < unsigned(c.mNumberOfMonoFXSends) + c.mNumberOfMonoAuxes; ++n, ++j)
            for (UWORD block : {Fx::SEND_GAIN, Fx::SEND_ON, Fx::SEND_PRE})
                send(block, j);
        // Stereo mixes have a pan as well, which the mono ones above do not get.
        for (unsigned n = 0; n < unsigned(c.mNumberOfStereoFXSends) + c.mNumberOfStereoAuxes; ++n, j = UBYTE(j + 2))
            for (UWORD block : {Fx::SEND_GAIN, Fx::SEND_ON, Fx::SEND_PRE, Fx::SEND_PAN})
                send(block, j);
        // LCR mode and divergence are linked in both of these main mix modes, the two LFE
        // parameters in 5.1 alone.
        if (c.mMainMixMode == MAIN_MIX_MODE_5P1_SURROUND || c.mMainMixMode == MAIN_MIX_MODE_LCR_PLUS)
        {
            QueueParameter(command, Fx::LCRMode(int(r)));
            QueueParameter(command, Fx::Divergence(int(r)));
            if (c.mMainMixMode == MAIN_MIX_MODE_5P1_SURROUND)
            {
                QueueParameter(command, Fx::LFESend(int(r)));
                QueueParameter(command, Fx::NonLFELevel(int(r)));
            }
        }
        // The matrices do not continue from j; their first bus comes from the configuration. It is
        // asked for only once matrix 0 is known to exist, so a mixer without mono matrices queues
        // nothing here.
        if (c.DoesMixChannelExist(MONO_MATRIX_CHANNEL, 0))
        {
            const UBYTE first = c.GetBusNumberForMix(MONO_MATRIX_CHANNEL, 0);
            for (unsigned k = 0; k < c.mNumberOfMonoMatrices; ++k)
            {
                const UBYTE b = UBYTE(first + k);
                for (UWORD block : {Fx::MATRIX_GAIN, Fx::MATRIX_ON, Fx::MATRIX_PRE})
                    send(block, b);
            }
        }
        if (c.DoesMixChannelExist(STEREO_MATRIX_CHANNEL, 0))
        {
            const UBYTE first = c.GetBusNumberForMix(STEREO_MATRIX_CHANNEL, 0);
            for (unsigned k = 0; k < c.mNumberOfStereoMatrices; ++k)
            {
                // Two buses per stereo matrix: from a first bus of 40, matrix 3 is at 46.
                const UBYTE b = UBYTE(first + 2 * k);
                for (UWORD block : {Fx::MATRIX_GAIN, Fx::MATRIX_ON, Fx::MATRIX_PRE, Fx::MATRIX_PAN})
                    send(block, b);
            }
        }
    }
}

void cFXReturnPEQRemoteParameterLink::CreateStaticAssignments()
{
    // The names count from 1, and each return has separate left and right PEQ objects.
    for (int n = 1; n <= FXReturnMixerProtocol::NUMBER_OF_RETURNS; ++n)
        for (const char *format : {ParametricEQProtocol::FX_RETURN_LEFT_PEQ_NAME,
                                   ParametricEQProtocol::FX_RETURN_RIGHT_PEQ_NAME})
        {
            char name[MAX_FORMATTED_NAME + 1] = {};
            // Output is limited to the buffer and always terminated, so a name longer than
            // MAX_FORMATTED_NAME would be cut short and no longer match its object.
            std::snprintf(name, sizeof(name), format, n);
            CreateFXPEQAssignments(name);
        }
}

// Bands 0 to 3 go in one row with sync value 0, which needs their numbers to be consecutive;
// P_PARAMETRIC_DATA takes 1 and so has its own row.
void cFXReturnPEQRemoteParameterLink::CreateFXPEQAssignments(const char *objectName)
{
    namespace PEQ = ParametricEQProtocol;
    // The returns' PEQs have four bands.
    QueueRows({{SIDE_RACK, objectName,
                Range(PEQ::UnitBandParameter(PEQ::FIELD_DATA, 4, 0), PEQ::UnitBandParameter(PEQ::FIELD_DATA, 4, 3)), 0},
               {SIDE_RACK, objectName, Same({PEQ::P_PARAMETRIC_DATA}), 1}});
}

void cFXManagerRemoteParameterLink::CreateStaticAssignments()
{
    for (int n = 1; n <= FX_ENGINES; ++n)
    {
        char name[MAX_FORMATTED_NAME + 1] = {};
        std::snprintf(name, sizeof(name), FXManagerProtocol::UNIT_NAME, n);
        CreateFXManagerAssignments(name);
    }
    // Queued once, outside the loop, because the tap tempo belongs to an object common to the
    // engines.
    CreateFXGlobalTapTempoAssignment();
}

// Links the whole block of NUMBER_OF_VALUES values whatever program is loaded, so a change of
// program needs no new assignments.
void cFXManagerRemoteParameterLink::CreateFXManagerAssignments(const char *objectName)
{
    namespace FX = FXManagerProtocol;
    std::vector<sParameterPair> parameters = Same({FX::P_STATUS, FX::P_PROGRAM_NAME});
    for (UWORD parameter = FX::P_FIRST_VALUE; parameter < FX::P_FIRST_VALUE + FX::NUMBER_OF_VALUES; ++parameter)
        parameters.push_back({parameter, parameter});
    for (UWORD parameter : {FX::P_WET_DRY_BALANCE, FX::P_WET_GAIN, FX::P_DRY_GAIN})
        parameters.push_back({parameter, parameter});
    QueueRows({{SIDE_RACK, objectName, parameters}});
}

void cFXManagerRemoteParameterLink::CreateFXGlobalTapTempoAssignment()
{
    QueueRows({{SIDE_RACK, FXManagerProtocol::TAP_TEMPO_NAME, Same({FXManagerProtocol::P_TAP_GLOBAL_MS})}});
}
