/*
 * Queues the fixed parameter links between the editor's objects and a connected unit's for
 * controllers, bank switchers, soft controls, talkback and MIDI. Simple cases hand complete rows
 * (side, object name, parameter pairs) to QueueRows. The IP controller managers and the MIDI
 * strips instead name the two objects in one command and queue that command again for one
 * parameter after another, so names and sync flag set earlier stay in force for the calls that
 * follow. That makes the order of calls within an object matter.
 */
#include "QVTEditor/RemoteConnection/ParameterLink/SurfaceControlRemoteParameterLinks.h"

#include "JTNet/Core/ParameterLinkingCommand.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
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
    for (UWORD parameter : {0x1000, 0x1008, 0x100A, 0x1009})
        parameters.push_back(parameter);
}

// Appends first to last with both ends included: 0x1115 to 0x111A adds six values. A first above
// last adds nothing.
void AddRange(std::vector<UWORD> &parameters, unsigned first, unsigned last)
{
    for (unsigned parameter = first; parameter <= last; ++parameter)
        parameters.push_back(UWORD(parameter));
}

// Seven settings in all: the four manager basics, then these three.
std::vector<UWORD> NR2Parameters()
{
    std::vector<UWORD> parameters;
    AddManagerBasics(parameters);
    for (UWORD parameter : {0x1013, 0x1014, 0x100B})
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
    // Both blocks run through all controls of one group before the next. With 23 controls, firstA
    // 0x1039 and firstB 0x10C3, control 0 of group 1 gives 0x1039 + 23 = 0x1050 and 0x10C3 + 23 =
    // 0x10DA.
    for (unsigned group = 0; group < 6; ++group)
    {
        for (unsigned control = 0; control < controls; ++control)
        {
            parameters.push_back(UWORD(firstA + controls * group + control));
            parameters.push_back(UWORD(firstB + controls * group + control));
        }
        // The -1 is there because AddRange includes its end. For groupFirst 0x1145 and groupSize
        // 12, group 0 adds 0x1145 to 0x1150 and group 1 starts at 0x1151.
        AddRange(parameters, groupFirst + groupSize * group, groupFirst + groupSize * group + groupSize - 1);
    }
    return parameters;
}

std::vector<UWORD> NR5Parameters()
{
    // Six groups of 19 controls fill 114 values, so the first block covers 0x1031 to 0x10A2 and
    // the second 0x10A3 to 0x1114. A different control count would need new start values, or the
    // blocks would overlap or leave gaps.
    std::vector<UWORD> parameters = GroupedParameters(19, 0x1031, 0x10A3, 0x1145, 12);
    // These six values follow directly on the second block, which ends at 0x1114.
    AddRange(parameters, 0x1115, 0x111A);
    return parameters;
}

std::vector<UWORD> NR9Parameters()
{
    // Here 6 * 23 = 138 values separate the two blocks (0x1039 + 138 = 0x10C3), and the groups'
    // own settings run from 0x1165 to 0x1194, eight for each group.
    return GroupedParameters(23, 0x1039, 0x10C3, 0x1165, 8);
}

std::vector<UWORD> GPIOParameters()
{
    // Takes 0x1000 alone of the manager basics, then the sixteen values 0x1015 to 0x1024.
    std::vector<UWORD> parameters{0x1000};
    AddRange(parameters, 0x1015, 0x1024);
    return parameters;
}
} // namespace SurfaceControlRemoteParameterLinksDetail

using namespace SurfaceControlRemoteParameterLinksDetail;

// Walks side, model and controller number, and gives each manager object two kinds of link: its
// settings in the direction CreateSourceAndDestForLinkParam chooses, then its reports with the
// unit fixed as source.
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
        // The rack's pass comes first, so leaving the loop here still keeps the rack's links.
        if (!onRack && !HasSurface())
            break;
        for (const auto &model : models)
        {
            for (int number = 1; number <= model.mCount; ++number)
            {
                // Numbers start at 1. snprintf cuts a name that is too long and still terminates
                // it.
                char name[MAX_FORMATTED_NAME + 1] = {};
                std::snprintf(name, sizeof(name), onRack ? model.mRackFormat : model.mSurfaceFormat, number);
                if (!CreateSourceAndDestForLinkParam(name, command, onRack))
                    continue;
                for (UWORD parameter : model.mParameters)
                    AddCommandToList(command, parameter);
                // Renames source and destination for the same object, so it must follow the
                // settings loop: parameters queued after this point run from the unit to the
                // editor. The next object's naming call sets the direction afresh.
                if (!MakeSlaveLinkCreateSourceAndDestForLinkParam(name, command, onRack))
                    continue;
                // These two pass false where AddCommandToList passes true, so they are not queued
                // both ways as 0x1003 and 0x1004 are.
                QueueParameter(command, 0x1001, false);
                QueueParameter(command, 0x1002, false);
                AddCommandToList(command, 0x1003);
                AddCommandToList(command, 0x1004);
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
    // Runs even when the name list is empty, so the manager is linked without any bank.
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
    // The minus one ends the second range on the last spill bank rather than on the parameter
    // after it.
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
    // Page by page, the processing page comes first and the settings page of the same number next.
    // Each pair holds the same parameter for both ends.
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
    QueueRows({{SIDE_RACK, TalkbackSettingsProtocol::RACK_ATTENUATOR_NAME, Same({0x1000})}});
}

void cTalkbackSettingsRemoteParameterLink::CreateLatchingAssignment()
{
    QueueRows({{SIDE_SURFACE, TalkbackSettingsProtocol::SURFACE_SETTINGS_NAME,
                Same({TalkbackSettingsProtocol::P_LATCHING})}});
}

void cTalkbackSettingsRemoteParameterLink::CreateHPFAssignment()
{
    // Two rows for one object, because a row's last value holds for its whole parameter list and
    // these two parameters need different ones: 0 for 0x1003, 1 for 0x1001.
    QueueRows({{SIDE_RACK, ParametricEQProtocol::TALKBACK_HPF_NAME, Same({0x1003}), 0},
               {SIDE_RACK, ParametricEQProtocol::TALKBACK_HPF_NAME, Same({0x1001}), 1}});
}

void cMIDIStripRemoteParameterLink::CreateStaticAssignments()
{
    for (int strip = 1; strip <= MIDI_STRIPS; ++strip)
    {
        char name[MAX_FORMATTED_NAME + 1] = {};
        std::snprintf(name, sizeof(name), MIDIStripProtocol::STRIP_OBJECT_FORMAT, strip);
        // A fresh command for each strip, so neither names nor sync flag carry over from the strip
        // before.
        sParameterLinkingCommand command;
        LinkMIDIStrip(command, name);
    }
}

void cMIDIStripRemoteParameterLink::LinkMIDIStrip(sParameterLinkingCommand &command, const char *objectName)
{
    // The false selects the surface's object rather than the rack's. If naming fails, the strip
    // gets no links at all.
    if (!HasSurface() || !CreateSourceAndDestForLinkParam(objectName, command, false))
        return;
    // The controls' messages and the keys' local flags.
    for (unsigned parameter = MIDIStripProtocol::P_FADER_MESSAGE; parameter <= MIDIStripProtocol::P_MIX_IS_LOCAL;
         ++parameter)
        LinkParameter(command, UWORD(parameter), true);
    for (unsigned parameter = 0x1053; parameter <= 0x105A; ++parameter)
        LinkParameter(command, UWORD(parameter), true);
    // From here the sync flag alternates: off for 0x105B, 0x105D and 0x105F, on for 0x105C and
    // 0x105E.
    LinkParameter(command, 0x105B, false);
    LinkParameter(command, 0x105C, true);
    LinkParameter(command, 0x105D, false);
    LinkParameter(command, 0x105E, true);
    LinkParameter(command, 0x105F, false);
}

void cMIDIStripRemoteParameterLink::LinkParameter(sParameterLinkingCommand &command, unsigned short parameter,
                                                  bool sync)
{
    // Written on every call because the command is shared: otherwise the 0 set for 0x105B would
    // still apply to 0x105C.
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
    QueueRows({{SIDE_RACK, RackObjectNames::MIDI_MANAGER, Same({0x1000})}});
}

void cMIDISettingsRemoteParameterLink::CreateMIDIMMCMediatorAssignment()
{
    QueueRows({{SIDE_RACK, RackObjectNames::MIDI_MMC_MEDIATOR, Range(0x1000, 0x1005), 0}});
}
