#include "QVTEditor/RemoteConnection/ParameterLink/MeteringRemoteParameterLinks.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/AutoMicMixerProtocol.h"
#include "QVTCommon/Protocol/CustomMeteringProtocol.h"
#include "QVTCommon/Protocol/MainPAFLGainsProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTEditor/Application/Application.h"
#include "QVTEditor/Application/EditorMeteringRepeater.h"

void cPAFLSettingsRemoteParameterLink::CreateStaticAssignments()
{
    namespace Gains = MainPAFLGainsProtocol;
    std::vector<sParameterPair> gains = Range(Gains::Target(0), Gains::Target(Gains::NUMBER_OF_PAFLS - 1));
    for (int bus = 0; bus < Gains::NUMBER_OF_PAFLS; ++bus)
        for (int channel = 0; channel < Gains::NUMBER_OF_CHANNELS; ++channel)
            for (UWORD parameter : {Gains::LeftGain(channel, bus), Gains::RightGain(channel, bus)})
                gains.push_back({parameter, parameter});
    QueueRows({{SIDE_RACK, Gains::OBJECT_NAME, gains}});
    CreateExtIpPAFLPreampTrimAssignment();
}

void cPAFLSettingsRemoteParameterLink::CreateExtIpPAFLPreampTrimAssignment()
{
    QueueRows({{SIDE_RACK, "External Talk To PAFL Digital Attenuator %02d", Same({0x1002, 0x1000}), 1, true,
                DIRECTION_MASTER, 8}});
}

void cPAFLSettingsRemoteParameterLink::CreateMixerConfigurationDependentAssignments()
{
    mConfiguration = GetRackMixerConfiguration();
    MixerConfigurationDependentAssignments(0);
}

void cPAFLSettingsRemoteParameterLink::RemoveMixerConfigurationDependentAssignments()
{
    MixerConfigurationDependentAssignments(1);
}

void cPAFLSettingsRemoteParameterLink::MixerConfigurationDependentAssignments(unsigned char remove)
{
    const sMixerConfigurationSettings &c = mConfiguration;
    for (unsigned k = 0; k < c.mNumberOfPAFLs; ++k)
    {
        // The mix channels count mono groups, stereo groups, mono FX sends,
        // stereo FX sends, mono auxes, stereo auxes and mains before the
        // PAFL mixes; the first channel of PAFL mix k, from 1.
        const unsigned n = UBYTE(c.mNumberOfMonoGroups + c.mNumberOfMonoFXSends + c.mNumberOfMonoAuxes +
                                 c.GetNumberOfMainMixChannels() +
                                 2 * (c.mNumberOfStereoGroups + c.mNumberOfStereoFXSends + c.mNumberOfStereoAuxes + k)) +
                           1;
        QueueRows({{SIDE_RACK, "Delay, Mix Channel %02d - Intermediate", Same({0x1000, 0x1001}), 1, true,
                    DIRECTION_MASTER, 1, int(n)}},
                  remove);
    }
}

void cRTAControlRemoteParameterLink::CreateStaticAssignments()
{
    const char *const name = RTAControlProtocol::RACK_RTA_CONTROL_NAME;
    QueueRows({
        {SIDE_RACK, name, {{0x1004, 0x1015}, {0x1005, 0x1016}}, 1, false, DIRECTION_FROM_UNIT},
        // The analyser's own state goes to the unit only when the editor
        // is master.
        {SIDE_RACK, name, Same({0x1014}), UBYTE(mLocalIsMaster ? 1 : 0)},
        {SIDE_RACK, name,
         Same({0x1006, 0x1000, 0x1001, 0x1007, 0x1009, 0x100B, 0x100D, 0x1008, 0x100A, 0x100C, 0x100E})},
        {SIDE_RACK, name, {{0x1017, 0x1002}, {0x1019, 0x100F}, {0x1018, 0x1003}, {0x101A, 0x1010}}, 0, false,
         DIRECTION_TO_UNIT},
    });
}

void cMeteringRemoteParameterLink::CreateStaticAssignments()
{
    cApplication *application = cApplication::Instance();
    cEditorMeteringRepeater *repeater = application != nullptr ? application->GetMeteringRepeater() : nullptr;
    if (repeater == nullptr)
    {
        ERR_TRACE("No metering repeater to link the meters of %s to", mRackPrefix.c_str());
        return;
    }
    repeater->CreateAssignments((mRackPrefix + MeteringProtocol::METERING_SOURCES_NAME).c_str(), 0, true);
    repeater->CreateRTAAssignments((mRackPrefix + MeteringProtocol::RTA_CONTROL_NAME).c_str(), 0, true);
}

void cMeteringSourcesGlobalRemoteParameterLink::CreateStaticAssignments()
{
    QueueRows({{SIDE_RACK, AutoMicMixerProtocol::METERING_SOURCES_NAME, Range(0x1000, 0x1002)}});
}

void cCustomMeteringManagerRemoteParameterLink::CreateStaticAssignments()
{
    QueueRows({{SIDE_SURFACE, CustomMeteringProtocol::MANAGER_NAME,
                Range(CustomMeteringProtocol::P_FIRST,
                      UWORD(CustomMeteringProtocol::P_FIRST + CustomMeteringProtocol::MANAGER_PARAMETERS - 1))}});
}

void cSurfaceRTARemoteParameterLink::CreateStaticAssignments()
{
    std::vector<sParameterPair> parameters = Same({0x1014});
    for (UWORD parameter = 0x1025; parameter <= 0x1041; ++parameter)
        if (parameter != 0x103D && parameter != 0x103E)
            parameters.push_back({parameter, parameter});
    QueueRows({{SIDE_SURFACE, RTAControlProtocol::SURFACE_RTA_CONTROL_NAME, parameters, 255}});
}
