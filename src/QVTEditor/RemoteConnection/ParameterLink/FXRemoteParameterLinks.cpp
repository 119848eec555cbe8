#include "QVTEditor/RemoteConnection/ParameterLink/FXRemoteParameterLinks.h"

#include "JTNet/Core/ParameterLinkingCommand.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"

#include <cstdio>

void cFXSendMixerRemoteParameterLink::CreateStaticAssignments()
{
    sParameterLinkingCommand command;
    CreateSourceAndDestForLinkParam(RackObjectNames::FX_SEND_MIXER, command, true);
    CreateFXSendMixerAssignments(command);
}

void cFXSendMixerRemoteParameterLink::CreateFXSendMixerAssignments(sParameterLinkingCommand &command)
{
    command.mSync = 1;
    auto queue = [&](unsigned parameter) { QueueParameter(command, parameter); };
    for (unsigned f = 0; f < FX_SENDS; ++f)
    {
        queue(0x1000 + f);
        queue(0x1010 + f);
        for (unsigned k = 0; k < 10; ++k)
            queue(0x10C0 + 10 * f + k);
        for (unsigned k = 0; k < 32; ++k)
            queue(0x1160 + f + 16 * k);
        queue(0x1370 + f);
        queue(0x1380 + f);
    }
}

void cFXReturnMixerRemoteParameterLink::CreateStaticAssignments()
{
    sParameterLinkingCommand command;
    CreateSourceAndDestForLinkParam(RackObjectNames::FX_RETURN_MIXER, command, true);
    CreateStaticFXReturnMixerAssignments(command);
}

void cFXReturnMixerRemoteParameterLink::CreateStaticFXReturnMixerAssignments(sParameterLinkingCommand &command)
{
    command.mSync = 255;
    for (unsigned r = 0; r < RETURN_CHANNELS; r += 2)
    {
        for (unsigned k = 0; k < 6; ++k)
            QueueParameter(command, 0x1800 + r + 32 * k);
        for (unsigned k = 0; k < 10; ++k)
            QueueParameter(command, 0x1A80 + 10 * r + k);
        for (unsigned k = 0; k < 32; ++k)
            QueueParameter(command, 0x43C0 + 32 * r + k);
        QueueParameter(command, 0x47E0 + r);
        QueueParameter(command, 0x4800 + r);
        QueueParameter(command, 0x68E0 + r);
    }
}

void cFXReturnMixerRemoteParameterLink::CreateMixerConfigurationDependentAssignments()
{
    mConfiguration = GetRackMixerConfiguration();
    CreateMixerConfigurationDependentAssignments(0);
}

void cFXReturnMixerRemoteParameterLink::RemoveMixerConfigurationDependentAssignments()
{
    CreateMixerConfigurationDependentAssignments(255);
}

void cFXReturnMixerRemoteParameterLink::CreateMixerConfigurationDependentAssignments(unsigned char remove)
{
    sParameterLinkingCommand command;
    CreateSourceAndDestForLinkParam(RackObjectNames::FX_RETURN_MIXER, command, true);
    CreateMixerConfigurationDependentFXReturnMixerAssignments(command, remove);
}

void cFXReturnMixerRemoteParameterLink::CreateMixerConfigurationDependentFXReturnMixerAssignments(
    sParameterLinkingCommand &command, unsigned char remove)
{
    command.mRemove = remove;
    command.mSync = 1;
    const sMixerConfigurationSettings &c = mConfiguration;
    for (unsigned r = 0; r < RETURN_CHANNELS; r += 2)
    {
        const unsigned a = 64 * r;
        UBYTE j = 0; // the bus counter wraps as a bus number does
        for (unsigned n = 0; n < c.mNumberOfMonoGroups; ++n, ++j)
            QueueParameter(command, 0x1BC0 + a + j);
        for (unsigned n = 0; n < c.mNumberOfStereoGroups; ++n, j = UBYTE(j + 2))
            QueueParameter(command, 0x1BC0 + a + j);
        for (unsigned n = 0; n < unsigned(c.mNumberOfMonoFXSends) + c.mNumberOfMonoAuxes; ++n, ++j)
            for (unsigned base : {0x33C0u, 0x23C0u, 0x2BC0u})
                QueueParameter(command, base + a + j);
        for (unsigned n = 0; n < unsigned(c.mNumberOfStereoFXSends) + c.mNumberOfStereoAuxes; ++n, j = UBYTE(j + 2))
            for (unsigned base : {0x33C0u, 0x23C0u, 0x2BC0u, 0x3BC0u})
                QueueParameter(command, base + a + j);
        if (c.mMainMixMode == MAIN_MIX_MODE_5P1_SURROUND || c.mMainMixMode == MAIN_MIX_MODE_LCR_PLUS)
        {
            QueueParameter(command, 0x18C0 + r);
            QueueParameter(command, 0x18E0 + r);
            if (c.mMainMixMode == MAIN_MIX_MODE_5P1_SURROUND)
            {
                QueueParameter(command, 0x1900 + r);
                QueueParameter(command, 0x1920 + r);
            }
        }
        if (c.DoesMixChannelExist(MONO_MATRIX_CHANNEL, 0))
        {
            const UBYTE first = c.GetBusNumberForMix(MONO_MATRIX_CHANNEL, 0);
            for (unsigned k = 0; k < c.mNumberOfMonoMatrices; ++k)
            {
                const UBYTE b = UBYTE(first + k);
                for (unsigned base : {0x58E0u, 0x48E0u, 0x50E0u})
                    QueueParameter(command, base + a + b);
            }
        }
        if (c.DoesMixChannelExist(STEREO_MATRIX_CHANNEL, 0))
        {
            const UBYTE first = c.GetBusNumberForMix(STEREO_MATRIX_CHANNEL, 0);
            for (unsigned k = 0; k < c.mNumberOfStereoMatrices; ++k)
            {
                const UBYTE b = UBYTE(first + 2 * k);
                for (unsigned base : {0x58E0u, 0x48E0u, 0x50E0u, 0x60E0u})
                    QueueParameter(command, base + a + b);
            }
        }
    }
}

void cFXReturnPEQRemoteParameterLink::CreateStaticAssignments()
{
    for (int n = 1; n <= 16; ++n)
        for (const char *side : {"Left", "Right"})
        {
            char name[MAX_FORMATTED_NAME + 1] = {};
            std::snprintf(name, sizeof(name), "Parametric EQ, FX Return %s %02d", side, n);
            CreateFXPEQAssignments(name);
        }
}

void cFXReturnPEQRemoteParameterLink::CreateFXPEQAssignments(const char *objectName)
{
    QueueRows({{SIDE_RACK, objectName, Range(0x1003, 0x1006), 0}, {SIDE_RACK, objectName, Same({0x1001}), 1}});
}

void cFXManagerRemoteParameterLink::CreateStaticAssignments()
{
    for (int n = 1; n <= FX_ENGINES; ++n)
    {
        char name[MAX_FORMATTED_NAME + 1] = {};
        std::snprintf(name, sizeof(name), FXManagerProtocol::UNIT_NAME, n);
        CreateFXManagerAssignments(name);
    }
    CreateFXGlobalTapTempoAssignment();
}

void cFXManagerRemoteParameterLink::CreateFXManagerAssignments(const char *objectName)
{
    std::vector<sParameterPair> parameters = Same({0x1067, 0x1001});
    for (UWORD parameter = 0x1002; parameter <= 0x1031; ++parameter)
        parameters.push_back({parameter, parameter});
    for (UWORD parameter : {0x1062, 0x1063, 0x1064})
        parameters.push_back({parameter, parameter});
    QueueRows({{SIDE_RACK, objectName, parameters}});
}

void cFXManagerRemoteParameterLink::CreateFXGlobalTapTempoAssignment()
{
    QueueRows({{SIDE_RACK, FXManagerProtocol::TAP_TEMPO_NAME, Same({0x1000})}});
}
