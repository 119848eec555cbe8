#include "QVTEditor/RemoteConnection/ParameterLink/SurfaceControlRemoteParameterLinks.h"

#include "JTNet/Core/ParameterLinkingCommand.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/DigitalAttenuatorProtocol.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/Protocol/MIDIManagerProtocol.h"
#include "QVTCommon/Protocol/MIDIStripProtocol.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Protocol/SouthConfigProtocol.h"
#include "QVTCommon/Protocol/SurfaceSoftControlsProtocol.h"
#include "QVTCommon/Protocol/TFTSoftRotaryProtocol.h"
#include "QVTCommon/Protocol/TalkbackSettingsProtocol.h"
#include "QVTEditor/RemoteConnection/RemoteConnectionLocalSystem.h"

#include <cstdio>
#include <vector>

namespace SurfaceControlRemoteParameterLinksDetail
{
// The settings every IP controller manager links first.
void AddManagerBasics(std::vector<UWORD> &parameters)
{
    namespace IP = IPControllerHolderProtocol;
    for (UWORD parameter :
         {IP::MANAGER_P_TARGET_HOST, IP::MANAGER_P_NUMBER_OF_LAYERS, IP::MANAGER_P_CURRENT_LAYER, IP::MANAGER_P_DEFAULT_MIX})
        parameters.push_back(parameter);
}

void AddRange(std::vector<UWORD> &parameters, unsigned first, unsigned last)
{
    for (unsigned parameter = first; parameter <= last; ++parameter)
        parameters.push_back(UWORD(parameter));
}

std::vector<UWORD> NR2Parameters()
{
    std::vector<UWORD> parameters;
    AddManagerBasics(parameters);
    namespace IP = IPControllerHolderProtocol;
    for (UWORD parameter : {IP::NR2_P_CC_SETTINGS, UWORD(IP::NR2_P_CC_SETTINGS + 1), IP::NR2_P_SWITCH_STATES})
        parameters.push_back(parameter);
    return parameters;
}

// Six groups of controls: each control's pair of settings, then the
// group's own settings.
std::vector<UWORD> GroupedParameters(unsigned controls, unsigned firstA, unsigned firstB, unsigned groupFirst,
                                     unsigned groupSize)
{
    std::vector<UWORD> parameters;
    AddManagerBasics(parameters);
    for (unsigned group = 0; group < IPControllerHolderProtocol::MAXIMUM_LAYERS; ++group)
    {
        for (unsigned control = 0; control < controls; ++control)
        {
            parameters.push_back(UWORD(firstA + controls * group + control));
            parameters.push_back(UWORD(firstB + controls * group + control));
        }
        AddRange(parameters, groupFirst + groupSize * group, groupFirst + groupSize * group + groupSize - 1);
    }
    return parameters;
}

std::vector<UWORD> NR5Parameters()
{
    namespace IP = IPControllerHolderProtocol;
    std::vector<UWORD> parameters = GroupedParameters(IP::NR5_KEYS, IP::NR5_P_SWITCH_SETTINGS, IP::NR5_P_LED_SETTINGS,
                                                      IP::NR5_P_CC_SETTINGS, IP::NR5_CONTROLLERS);
    AddRange(parameters, IP::NR5_P_PUSH_SWITCHES, IP::NR5_P_PUSH_SWITCHES + IP::NR5_ROTARIES - 1);
    return parameters;
}

std::vector<UWORD> NR9Parameters()
{
    namespace IP = IPControllerHolderProtocol;
    return GroupedParameters(IP::NR9_KEYS, IP::NR9_P_SWITCH_SETTINGS, IP::NR9_P_LED_SETTINGS, IP::NR9_P_CC_SETTINGS,
                             IP::NR9_CONTROLLERS);
}

std::vector<UWORD> GPIOParameters()
{
    namespace IP = IPControllerHolderProtocol;
    std::vector<UWORD> parameters{IP::MANAGER_P_TARGET_HOST};
    AddRange(parameters, IP::GPIO_P_KEY_SETTINGS, IP::GPIO_P_LAST_LED_SETTING);
    return parameters;
}
} // namespace SurfaceControlRemoteParameterLinksDetail

using namespace SurfaceControlRemoteParameterLinksDetail;

void cIPCtlrManagerRemoteParameterLink::CreateStaticAssignments()
{
    const struct
    {
        const char *mRackFormat;
        const char *mSurfaceFormat;
        int mCount;
        std::vector<UWORD> mParameters;
    } models[] = {
        {IPControllerHolderProtocol::RACK_NR2_MANAGER, IPControllerHolderProtocol::SURFACE_NR2_MANAGER,
         CONTROLLERS_PER_MODEL, NR2Parameters()},
        {IPControllerHolderProtocol::RACK_NR5_MANAGER, IPControllerHolderProtocol::SURFACE_NR5_MANAGER,
         CONTROLLERS_PER_MODEL, NR5Parameters()},
        {IPControllerHolderProtocol::RACK_NR9_MANAGER, IPControllerHolderProtocol::SURFACE_NR9_MANAGER,
         CONTROLLERS_PER_MODEL, NR9Parameters()},
        {IPControllerHolderProtocol::RACK_GPIO_MANAGER, IPControllerHolderProtocol::SURFACE_GPIO_MANAGER, GPIO_UNITS,
         GPIOParameters()},
    };
    sParameterLinkingCommand command;
    command.mSync = 1;
    for (const bool onRack : {true, false})
    {
        if (!onRack && !HasSurface())
            break;
        for (const auto &model : models)
        {
            for (int number = 1; number <= model.mCount; ++number)
            {
                char name[MAX_FORMATTED_NAME + 1] = {};
                std::snprintf(name, sizeof(name), onRack ? model.mRackFormat : model.mSurfaceFormat, number);
                if (!CreateSourceAndDestForLinkParam(name, command, onRack))
                    continue;
                for (UWORD parameter : model.mParameters)
                    AddCommandToList(command, parameter);
                if (!MakeSlaveLinkCreateSourceAndDestForLinkParam(name, command, onRack))
                    continue;
                // The unit's own state runs from the unit.
                namespace IP = IPControllerHolderProtocol;
                QueueParameter(command, IP::MANAGER_P_CONNECTION_STATE, false);
                QueueParameter(command, IP::MANAGER_P_ERROR_STATE, false);
                AddCommandToList(command, IP::MANAGER_P_UNIT_NAME);
                AddCommandToList(command, IP::MANAGER_P_NETWORK_SETTINGS);
            }
        }
    }
}

bool cIPCtlrManagerRemoteParameterLink::MakeSlaveLinkCreateSourceAndDestForLinkParam(
    const char *objectName, sParameterLinkingCommand &command, bool onRack)
{
    return NameFixedDirection(objectName, command, onRack, true);
}

void cIPCtlrManagerRemoteParameterLink::AddCommandToList(sParameterLinkingCommand &command, unsigned short parameter)
{
    QueueParameter(command, parameter, true);
}

void cBankSwitcherRemoteParameterLink::CreateStaticAssignments()
{
    for (const std::string &name : cRemoteConnectionLocalSystem::Instance()->GetLocalSurfaceBankSwitcherNames())
        CreateBankSwitcherAssignments(name);
    CreateBankSwitcherManagerAssignments();
}

void cBankSwitcherRemoteParameterLink::CreateBankSwitcherAssignments(const std::string &bankSwitcherName)
{
    // A bank the surface model does not know has no switcher (its name is
    // empty): there is no object to link.
    if (bankSwitcherName.empty())
        return;
    QueueRows({{SIDE_SURFACE, bankSwitcherName.c_str(), Same({BankSwitcherProtocol::BANK_PARAM_STRIP_SETTINGS})}});
}

void cBankSwitcherRemoteParameterLink::CreateBankSwitcherManagerAssignments()
{
    namespace B = BankSwitcherProtocol;
    std::vector<sParameterPair> parameters =
        Same({B::PARAM_LINK_PAFL_TO_SELECT, B::PARAM_LINK_INPUT_PAFL_TO_MIX, B::PARAM_LINK_MIX_PAFL_TO_MIX});
    for (const auto &range : {Range(B::PARAM_FIRST_CUSTOM_ROTARY, B::PARAM_NO_SENDS_ON_FADERS),
                              Range(B::PARAM_SPILL_ACTIVE, UWORD(B::PARAM_FIRST_SPILL_BANK + B::NUMBER_OF_BANKS - 1))})
        parameters.insert(parameters.end(), range.begin(), range.end());
    QueueRows({{SIDE_SURFACE, B::OBJECT_NAME, parameters}});
}

void cSoftkeyRemoteParameterLink::CreateStaticAssignments()
{
    QueueRows(
        {{SIDE_SURFACE, SurfaceSoftControlsProtocol::OBJECT_NAME,
          Range(SurfaceSoftControlsProtocol::P_SWITCH_SETTING, SurfaceSoftControlsProtocol::P_SET_BOOKMARK_CONFIG)}});
}

void cSoftRotariesControlManagerRemoteParameterLink::CreateStaticAssignments()
{
    // The east pages' soft-rotary pages, the two screens' side by side.
    namespace T = TFTSoftRotaryProtocol;
    std::vector<sParameterPair> pages;
    for (int page = 0; page < T::CONTROL_MANAGER_EAST_PAGES; ++page)
        for (UWORD first : {T::CONTROL_MANAGER_P_FIRST_PROCESSING_PAGE, T::CONTROL_MANAGER_P_FIRST_SETTINGS_PAGE})
            pages.push_back({UWORD(first + page), UWORD(first + page)});
    QueueRows({{SIDE_SURFACE, T::SOFT_ROTARIES_CONTROL_MANAGER_NAME, pages}});
}

void cSouthConfigManagerRemoteParameterLink::CreateStaticAssignments()
{
    const auto list = Same({SouthConfigProtocol::P_CONFIGURATION_LIST});
    QueueRows({{SIDE_SURFACE, SouthConfigProtocol::PROCESSING_OBJECT_NAME, list},
               {SIDE_SURFACE, SouthConfigProtocol::SETTINGS_OBJECT_NAME, list}});
}

void cTalkbackSettingsRemoteParameterLink::CreateStaticAssignments()
{
    CreateTrimAssignment();
    CreateLatchingAssignment();
    CreateHPFAssignment();
}

void cTalkbackSettingsRemoteParameterLink::CreateTrimAssignment()
{
    QueueRows({{SIDE_RACK, TalkbackSettingsProtocol::RACK_ATTENUATOR_NAME,
                Same({DigitalAttenuatorProtocol::P_ATTENUATION})}});
}

void cTalkbackSettingsRemoteParameterLink::CreateLatchingAssignment()
{
    QueueRows({{SIDE_SURFACE, TalkbackSettingsProtocol::SURFACE_SETTINGS_NAME,
                Same({TalkbackSettingsProtocol::P_LATCHING})}});
}

void cTalkbackSettingsRemoteParameterLink::CreateHPFAssignment()
{
    // The talkback filter has one band.
    namespace PEQ = ParametricEQProtocol;
    QueueRows({{SIDE_RACK, PEQ::TALKBACK_HPF_NAME, Same({PEQ::UnitBandParameter(PEQ::FIELD_DATA, 1, 0)}), 0},
               {SIDE_RACK, PEQ::TALKBACK_HPF_NAME, Same({PEQ::P_PARAMETRIC_DATA}), 1}});
}

void cMIDIStripRemoteParameterLink::CreateStaticAssignments()
{
    for (int strip = 1; strip <= MIDI_STRIPS; ++strip)
    {
        char name[MAX_FORMATTED_NAME + 1] = {};
        std::snprintf(name, sizeof(name), MIDIStripProtocol::STRIP_OBJECT_FORMAT, strip);
        sParameterLinkingCommand command;
        LinkMIDIStrip(command, name);
    }
}

void cMIDIStripRemoteParameterLink::LinkMIDIStrip(sParameterLinkingCommand &command, const char *objectName)
{
    if (!HasSurface() || !CreateSourceAndDestForLinkParam(objectName, command, false))
        return;
    // The controls' messages and the keys' local flags.
    for (unsigned parameter = MIDIStripProtocol::P_FADER_MESSAGE; parameter <= MIDIStripProtocol::P_MIX_IS_LOCAL;
         ++parameter)
        LinkParameter(command, UWORD(parameter), true);
    // The values, then the keys: their states synced, their presses not.
    namespace Strip = MIDIStripProtocol;
    for (unsigned parameter = Strip::P_FADER_VALUE; parameter <= Strip::P_MUTE_STATE; ++parameter)
        LinkParameter(command, UWORD(parameter), true);
    LinkParameter(command, Strip::P_MUTE_PRESSED, false);
    LinkParameter(command, Strip::P_PAFL_STATE, true);
    LinkParameter(command, Strip::P_PAFL_PRESSED, false);
    LinkParameter(command, Strip::P_MIX_STATE, true);
    LinkParameter(command, Strip::P_MIX_PRESSED, false);
}

void cMIDIStripRemoteParameterLink::LinkParameter(sParameterLinkingCommand &command, unsigned short parameter,
                                                  bool sync)
{
    command.mSync = sync ? 1 : 0;
    QueueParameter(command, parameter, true);
}

void cMIDISettingsRemoteParameterLink::CreateStaticAssignments()
{
    CreateMIDIChannelAssignment();
    CreateMIDIMMCMediatorAssignment();
}

void cMIDISettingsRemoteParameterLink::CreateMIDIChannelAssignment()
{
    QueueRows({{SIDE_RACK, RackObjectNames::MIDI_MANAGER, Same({MIDIManagerProtocol::P_MIDI_CHANNEL})}});
}

void cMIDISettingsRemoteParameterLink::CreateMIDIMMCMediatorAssignment()
{
    QueueRows({{SIDE_RACK, RackObjectNames::MIDI_MMC_MEDIATOR,
                 Range(MIDIManagerProtocol::MEDIATOR_P_FIRST_SETTING, MIDIManagerProtocol::MEDIATOR_P_LAST_SETTING), 0}});
}
