/*
 * Queues the links for the PAFL settings, the metering sources, custom metering and the real-time
 * analyser between the editor and the connected unit. Apart from the metering link, each class
 * describes its objects as rows and passes them to QueueRows, which builds both names from the
 * stored prefixes and sends on one command per parameter. The PAFL link also keeps the mixer
 * configuration it last linked, because its delay objects are numbered from it and a removal has
 * to reach those same objects.
 */
#include "QVTEditor/RemoteConnection/ParameterLink/MeteringRemoteParameterLinks.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/AutoMicMixerProtocol.h"
#include "QVTCommon/Protocol/CustomMeteringProtocol.h"
#include "QVTCommon/Protocol/DelayProtocol.h"
#include "QVTCommon/Protocol/DigitalAttenuatorProtocol.h"
#include "QVTCommon/Protocol/MainPAFLGainsProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTEditor/Application/Application.h"
#include "QVTEditor/Application/EditorMeteringRepeater.h"

void cPAFLSettingsRemoteParameterLink::CreateStaticAssignments()
{
    namespace Gains = MainPAFLGainsProtocol;
    // Range includes both ends, hence the minus one. It also relies on the targets having
    // consecutive numbers, whereas the left and right gains are looked up one at a time and need
    // no such order.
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
    namespace Trim = DigitalAttenuatorProtocol;
    // The count of 8 makes QueueRows treat the name as a pattern and format it for objects 1 to 8,
    // since the first number keeps its default of 1.
    QueueRows({{SIDE_RACK, Trim::EXTERNAL_TALK_TO_PAFL_NAME, Same({Trim::P_MUTE, Trim::P_ATTENUATION}), 1, true,
                DIRECTION_MASTER, 8}});
}

void cPAFLSettingsRemoteParameterLink::CreateMixerConfigurationDependentAssignments()
{
    // Kept in the member so that a later removal can rebuild the same object numbers even if the
    // rack has since reported another configuration.
    mConfiguration = GetRackMixerConfiguration();
    MixerConfigurationDependentAssignments(0);
}

void cPAFLSettingsRemoteParameterLink::RemoveMixerConfigurationDependentAssignments()
{
    // Uses the stored configuration and does not ask the rack again, so it has to run before the
    // next create call overwrites mConfiguration.
    MixerConfigurationDependentAssignments(1);
}

void cPAFLSettingsRemoteParameterLink::MixerConfigurationDependentAssignments(unsigned char remove)
{
    const sMixerConfigurationSettings &c = mConfiguration;
    // With 4 mono groups, 2 mono FX sends, 6 mono auxes, 2 main channels, 1 stereo group, no
    // stereo FX sends and 2 stereo auxes, k = 0 gives 14 + 2 * 3 + 1 = 21 and k = 1 gives 23. Each
    // PAFL mix takes two channels, and only the first of them is linked here.
    for (unsigned k = 0; k < c.mNumberOfPAFLs; ++k)
    {
        // The mix channels count mono groups, stereo groups, mono FX sends,
        // stereo FX sends, mono auxes, stereo auxes and mains before the
        // PAFL mixes; the first channel of PAFL mix k, from 1.
        const unsigned n = UBYTE(c.mNumberOfMonoGroups + c.mNumberOfMonoFXSends + c.mNumberOfMonoAuxes +
                                 c.GetNumberOfMainMixChannels() +
                                 2 * (c.mNumberOfStereoGroups + c.mNumberOfStereoFXSends + c.mNumberOfStereoAuxes + k)) +
                           1;
        // The count of 1 is what makes QueueRows put n into the name; a count of 0 would use the
        // pattern itself as the object name.
        QueueRows({{SIDE_RACK, DelayProtocol::MIX_INTERMEDIATE_NAME, Same({DelayProtocol::P_DELAY, DelayProtocol::P_BYPASS}), 1,
                    true,
                    DIRECTION_MASTER, 1, int(n)}},
                  remove);
    }
}

void cRTAControlRemoteParameterLink::CreateStaticAssignments()
{
    namespace RTA = RTAControlProtocol;
    const char *const name = RTA::RACK_RTA_CONTROL_NAME;
    // The first and last rows join different parameter numbers, so their direction is fixed.
    // Local-is-master exchanges only the object names, and under DIRECTION_MASTER it would leave
    // each number on the wrong object.
    QueueRows({
        {SIDE_RACK, name,
         {{RTA::P_CURRENT_CHANNEL_SOURCE, RTA::P_ACTIVE_CHANNEL_MIRROR},
          {UWORD(RTA::P_CURRENT_CHANNEL_SOURCE + 1), UWORD(RTA::P_ACTIVE_CHANNEL_MIRROR + 1)}},
         1, false, DIRECTION_FROM_UNIT},
        // The analyser's own state goes to the unit only when the editor
        // is master.
        {SIDE_RACK, name, Same({RTA::P_STATUS}), UBYTE(mLocalIsMaster ? 1 : 0)},
        {SIDE_RACK, name,
         Same({RTA::P_CONTROLS_LINKED, RTA::P_SOURCE_DATA, UWORD(RTA::P_SOURCE_DATA + 1), RTA::P_PEAK_ALPHA,
               RTA::P_RMS_ATTACK_ALPHA, RTA::P_RMS_DECAY_ALPHA, RTA::P_LF_DAMPING, UWORD(RTA::P_PEAK_ALPHA + 1),
               UWORD(RTA::P_RMS_ATTACK_ALPHA + 1), UWORD(RTA::P_RMS_DECAY_ALPHA + 1), UWORD(RTA::P_LF_DAMPING + 1)})},
        {SIDE_RACK, name,
         {{RTA::P_STORED_LAST_CHANNEL, RTA::P_LAST_CHANNEL},
          {RTA::P_RESET_DONE, RTA::P_CONTROL_RESET},
          {UWORD(RTA::P_STORED_LAST_CHANNEL + 1), UWORD(RTA::P_LAST_CHANNEL + 1)},
          {UWORD(RTA::P_RESET_DONE + 1), UWORD(RTA::P_CONTROL_RESET + 1)}},
         0, false, DIRECTION_TO_UNIT},
    });
}

void cMeteringRemoteParameterLink::CreateStaticAssignments()
{
    cApplication *application = cApplication::Instance();
    cEditorMeteringRepeater *repeater = application != nullptr ? application->GetMeteringRepeater() : nullptr;
    // Covers both a missing application and an application without a repeater; either way no meter
    // is linked and only the trace tells.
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
    QueueRows({{SIDE_RACK, MeteringProtocol::GLOBAL_METERING_SOURCES_NAME, Range(MeteringProtocol::GLOBAL_P_INPUT_SOURCE, MeteringProtocol::GLOBAL_P_AMM_SOURCE)}});
}

void cCustomMeteringManagerRemoteParameterLink::CreateStaticAssignments()
{
    // Range includes its last parameter, so the count is reduced by one. QueueRows skips this row
    // on a connection without a surface.
    QueueRows({{SIDE_SURFACE, CustomMeteringProtocol::MANAGER_NAME,
                Range(CustomMeteringProtocol::P_FIRST,
                      UWORD(CustomMeteringProtocol::P_FIRST + CustomMeteringProtocol::MANAGER_PARAMETERS - 1))}});
}

void cSurfaceRTARemoteParameterLink::CreateStaticAssignments()
{
    namespace RTA = RTAControlProtocol;
    // The surface's display settings, from the follow switches to the
    // pause of both, but its selection and the peak LED switch.
    std::vector<sParameterPair> parameters = Same({RTA::P_STATUS});
    // The two exceptions are left out by number, so a parameter added between these bounds is
    // linked automatically.
    for (UWORD parameter = RTA::P_FOLLOW_ENABLE; parameter <= RTA::P_METER_DATA_PAUSED_ALL; ++parameter)
        if (parameter != RTA::P_SELECTED_CHANNEL && parameter != RTA::P_SHOW_MAX_RTA_ON_PEAK_LED)
            parameters.push_back({parameter, parameter});
    QueueRows({{SIDE_SURFACE, RTAControlProtocol::SURFACE_RTA_CONTROL_NAME, parameters, 255}});
}
