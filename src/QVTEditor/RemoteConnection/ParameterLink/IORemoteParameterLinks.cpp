/*
 * Builds the links that tie I/O parameters of the local objects to those of the remote unit, none
 * of them depending on the mixer or input configuration. Most of the classes describe their links
 * as rows of side, object name, parameter pairs, sync, direction and numbering, and hand them to
 * the inherited QueueRows. The socket-type and Strond link classes instead name a command first
 * and then queue parameters on it one by one, so naming has to come before queueing. Two inherited
 * facts steer the result: whether the local side is master, which the option cards change
 * temporarily, and whether a surface is present.
 */
#include "QVTEditor/RemoteConnection/ParameterLink/IORemoteParameterLinks.h"

#include "JTNet/Core/ParameterLinkingCommand.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/StrondLinkProtocol.h"
#include "QVTCommon/Protocol/DigitalIOProtocol.h"
#include "QVTCommon/Protocol/ExternalDeviceProtocol.h"
#include "QVTCommon/Protocol/IOCustomNameProtocol.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTCommon/Protocol/PortBSocketTypeProtocol.h"
#include "QVTCommon/Protocol/SennheiserMediaControlProtocol.h"
#include "QVTCommon/Protocol/SignalGeneratorProtocol.h"
#include "QVTCommon/Protocol/SourceSelectorProtocol.h"
#include "QVTEditor/RemoteConnection/RemoteOptionCardManager.h"

#include <cstdio>

// The identifiers are copied here and the manager pointer is not kept, so a card changed later has
// no effect on this object. With a null manager the identifiers stay zero from their initialiser.
cOptionCardRemoteParameterLink::cOptionCardRemoteParameterLink(cRemoteOptionCardManager *manager)
{
    if (manager == nullptr)
    {
        ERR_TRACE("Null RemoteOptionCardManager");
        return;
    }
    for (int slot = 0; slot < SLOTS; ++slot)
        mCardIds[size_t(slot)] = manager->OptionCardId(UBYTE(slot));
}

// Walks the rack slots and then the surface slots, choosing the rows by the card identifier stored
// for the slot. Object numbers run on across both sides: the first surface slot has index
// RACK_SLOTS and is therefore named with RACK_SLOTS + 1, not 1.
void cOptionCardRemoteParameterLink::CreateStaticAssignments()
{
    namespace Cards = OptionCardProtocol;
    // Kept because fromUnit below overwrites the member, and both the next slot and the code after
    // this method need the session's real value.
    const bool localIsMaster = mLocalIsMaster;
    for (int slot = 0; slot < SLOTS; ++slot)
    {
        // The slot before may have left the flag off. Without this reset the master rows of the
        // following slots would be named as if the unit were the master.
        mLocalIsMaster = localIsMaster;
        const eSide side = slot < RACK_SLOTS ? SIDE_RACK : SIDE_SURFACE;
        const int n = slot + 1;
        // A count of 1 starting at n makes the row stand for this slot's object alone.
        auto master = [side, n](const char *name, std::vector<sParameterPair> parameters) {
            return sLinkRow{side, name, std::move(parameters), 1, true, DIRECTION_MASTER, 1, n};
        };
        // The unit's own status: from the unit, named with local-is-master
        // off for the rest of this slot.
        auto fromUnit = [this, side, n](const char *name, std::vector<sParameterPair> parameters, UBYTE sync) {
            // The flag stays off after the call, so in a case that has both kinds of row the
            // master row must be queued first, as the two MADI cases do.
            mLocalIsMaster = false;
            QueueRows({{side, name, std::move(parameters), sync, false, DIRECTION_MASTER, 1, n}});
        };
        // Slots of the surface without a surface name nothing (a command
        // named after "Remote surface not specified" would link a local
        // object to itself); a card known there is still reported.
        bool known = true;
        // A card whose settings go both ways and whose status comes from the unit needs two rows
        // on the same object, since direction and sync belong to the whole row.
        switch (mCardIds[size_t(slot)])
        {
        case Cards::CARD_ID_ZEL:
            QueueRows({master(Cards::ZEL_STATUS_NAME,
                              Same({Cards::ZEL_STATUS_P_REDUNDANCY, Cards::ZEL_STATUS_P_INPUT_ROUTING}))});
            break;
        case Cards::CARD_ID_MADI:
            QueueRows({master(Cards::MADI_SETUP_NAME,
                              Same({Cards::MADI_SETUP_P_REDUNDANCY, Cards::MADI_SETUP_P_AUX_BNC_MODE,
                                    Cards::MADI_SETUP_P_INPUT_ROUTING, Cards::MADI_SETUP_P_LINK_CONFIGURATION}))});
            fromUnit(Cards::MADI_SETUP_NAME, Same({Cards::MADI_SETUP_P_STATUS}), 0);
            break;
        // Both identifiers share one status object, of which the transmit format is linked.
        case Cards::CARD_ID_ZORVANE:
        case Cards::CARD_ID_OSTRENA:
            QueueRows({master(Cards::ZORVANE_STATUS_NAME, Same({Cards::ZORVANE_STATUS_P_TX_FORMAT}))});
            break;
        case Cards::CARD_ID_MADI_MK2:
            QueueRows({master(Cards::MADI_MK2_STATUS_NAME, Same({Cards::MADI_MK2_STATUS_P_SYNC_SOURCE,
                                                                 Cards::MADI_MK2_STATUS_P_CONFIGURATION}))});
            fromUnit(Cards::MADI_MK2_STATUS_NAME, Same({Cards::MADI_MK2_STATUS_P_LINK_STATUS}), 0);
            break;
        case Cards::CARD_ID_PX_LINK:
            QueueRows({master(Cards::PX_LINK_CARD_NAME, Same({Cards::PX_LINK_CARD_P_DUAL_REDUNDANCY}))});
            break;
        // The four AES identifiers are treated alike, and the object is the AES card's own rather
        // than one of the numbered slot inputs linked by cDigitalInputsRemoteParameterLink.
        case Cards::CARD_ID_AES_FIRST:
        case Cards::CARD_ID_AES_FIRST + 1:
        case Cards::CARD_ID_AES_FIRST + 2:
        case Cards::CARD_ID_AES_LAST:
            QueueRows({master(IOObjectNames::AES_OPTION_CARD, 
                              Range(DigitalIOProtocol::P_VALUE, DigitalIOProtocol::AESCardInputPair(2)))});
            break;
        // The even identifiers from 32 to 44, and 45, share one object name. An odd one such as 33
        // falls through to the default and links nothing. The firmware version is queued with sync
        // 1, unlike the MADI status rows, which use 0.
        case 32:
        case 34:
        case 36:
        case 38:
        case 40:
        case 42:
        case 44:
        case 45: fromUnit(Cards::DANTE_CARD_NAME, Same({Cards::DANTE_CARD_P_FIRMWARE_VERSION}), 1); break;
        // An identifier without a case queues no row, and clearing known also keeps the trace
        // below silent for it.
        default: known = false; break;
        }
        if (known && side == SIDE_SURFACE && !HasSurface())
            ERR_TRACE("Remote surface not specified");
    }
    // The last slot may have ended with the flag off, which would otherwise turn the direction of
    // whatever is linked through this object next.
    mLocalIsMaster = localIsMaster;
}

namespace IORemoteParameterLinksDetail
{
// For each number, every name of the group before the next number, on the
// digital pairs' one parameter.
void AddNumbered(std::vector<cRemoteParameterLink::sLinkRow> &rows, cRemoteParameterLink::eSide side,
                 std::initializer_list<const char *> names, int count)
{
    const UWORD parameter = DigitalIOProtocol::P_VALUE;
    // With two names and a count of 64 the rows run first name 1, second name 1, first name 2 and
    // so on, 128 in all.
    for (int n = 1; n <= count; ++n)
        for (const char *name : names)
            rows.push_back({side, name, {{parameter, parameter}}, 1, true, cRemoteParameterLink::DIRECTION_MASTER, 1, n});
}
} // namespace IORemoteParameterLinksDetail

using namespace IORemoteParameterLinksDetail;

// Makes one row per digital pair object: 2 + 16 + 2 * 64 = 146 for the surface and 32 + 3 * 64 =
// 224 for the rack, 370 in all. The surface rows are listed without asking whether a surface is
// present.
void cDigitalInputsRemoteParameterLink::CreateStaticAssignments()
{
    std::vector<sLinkRow> rows;
    AddNumbered(rows, SIDE_SURFACE, {IOObjectNames::SURFACE_LOCAL_DIGITAL_INPUT}, 2);
    AddNumbered(rows, SIDE_SURFACE, {IOObjectNames::SURFACE_STROND_DIGITAL_INPUT}, 16);
    AddNumbered(rows, SIDE_SURFACE,
                {IOObjectNames::SURFACE_PORT_DIGITAL_INPUT[0],
                 IOObjectNames::SURFACE_PORT_DIGITAL_INPUT[1]},
                64);
    AddNumbered(rows, SIDE_RACK, {IOObjectNames::RACK_STROND_DIGITAL_INPUT}, 32);
    AddNumbered(rows, SIDE_RACK,
                {IOObjectNames::RACK_SLOT_DIGITAL_INPUT[0],
                 IOObjectNames::RACK_SLOT_DIGITAL_INPUT[1],
                 IOObjectNames::RACK_SLOT_DIGITAL_INPUT[2]},
                64);
    QueueRows(rows);
}

// Follows the input table but has no surface-local pairs, which gives 16 + 2 * 64 = 144 surface
// rows and 32 + 3 * 64 = 224 rack rows.
void cDigitalOutputsRemoteParameterLink::CreateStaticAssignments()
{
    std::vector<sLinkRow> rows;
    AddNumbered(rows, SIDE_SURFACE, {IOObjectNames::SURFACE_STROND_DIGITAL_OUTPUT}, 16);
    AddNumbered(rows, SIDE_SURFACE,
                {IOObjectNames::SURFACE_PORT_DIGITAL_OUTPUT[0],
                 IOObjectNames::SURFACE_PORT_DIGITAL_OUTPUT[1]},
                64);
    AddNumbered(rows, SIDE_RACK, {IOObjectNames::RACK_STROND_DIGITAL_OUTPUT}, 32);
    AddNumbered(rows, SIDE_RACK,
                {IOObjectNames::RACK_SLOT_DIGITAL_OUTPUT[0],
                 IOObjectNames::RACK_SLOT_DIGITAL_OUTPUT[1],
                 IOObjectNames::RACK_SLOT_DIGITAL_OUTPUT[2]},
                64);
    QueueRows(rows);
}

// Writes both object names into the command and returns whether that succeeded; on false the
// caller must not queue parameters on it.
bool cPortBSocketTypeRemoteParameterLink::MakeSlaveLinkCreateSourceAndDestForLinkParam(
    const char *format, sParameterLinkingCommand &command, int index, bool onRack)
{
    char name[64] = {};
    // The index counts from zero and the object names from one, so index 0 gives the name with 1.
    // A name longer than 63 characters would be cut to fit.
    std::snprintf(name, sizeof(name), format, index + 1);
    return NameFixedDirection(name, command, onRack, true);
}

// Slots below the rack count use the rack's name format, later ones the surface's, with the
// numbering carried on rather than restarted.
void cPortBSocketTypeRemoteParameterLink::CreateStaticAssignments()
{
    for (int slot = 0; slot < PortBSocketTypeProtocol::NUMBER_OF_SURFACE_SLOTS; ++slot)
    {
        const bool onRack = slot < PortBSocketTypeProtocol::NUMBER_OF_RACK_SLOTS;
        // Surface slots are passed over here, before any name is made, when there is no surface to
        // link to.
        if (!onRack && !HasSurface())
            continue;
        // A fresh command per slot keeps one slot's names from carrying over to the next.
        sParameterLinkingCommand command;
        command.mSync = 1;
        if (!MakeSlaveLinkCreateSourceAndDestForLinkParam(onRack ? PortBSocketTypeProtocol::RACK_NAME_FORMAT
                                                                 : PortBSocketTypeProtocol::SURFACE_NAME_FORMAT,
                                                          command, slot, onRack))
            continue;
        // The end is exclusive: the first channel's parameter plus the number of channels is one
        // past the last.
        for (unsigned parameter = PortBSocketTypeProtocol::P_FIRST_CHANNEL;
             parameter < unsigned(PortBSocketTypeProtocol::P_FIRST_CHANNEL + PortBSocketTypeProtocol::NUMBER_OF_CHANNELS);
             ++parameter)
            QueueParameter(command, parameter);
    }
}

void cStrondNetObjectRemoteParameterLink::LinkParameter(sParameterLinkingCommand &command, unsigned short parameter)
{
    QueueParameter(command, parameter, false);
}

// Queues the box status parameters, both ends included, on whichever object the command names at
// that moment. The caller has to name it first.
void cStrondNetObjectRemoteParameterLink::LinkAllStrondDevices(sParameterLinkingCommand &command)
{
    for (UWORD parameter = StrondLinkProtocol::P_FIRST_BOX_STATUS; parameter <= StrondLinkProtocol::P_LAST_BOX_STATUS;
         ++parameter)
        LinkParameter(command, parameter);
}

// Makes two kinds of link with one command. The pairs on the rack's link object follow the
// session's direction, while the box statuses of the rack link, the rack cards and the surface
// objects always have the unit as their source.
void cStrondNetObjectRemoteParameterLink::CreateStaticAssignments()
{
    sParameterLinkingCommand command;
    command.mSync = 1;
    CreateSourceAndDestForLinkParam(StrondLinkProtocol::RACK_LINK_NAME, command, true);
    namespace Link = StrondLinkProtocol;
    // These must be queued before fromUnit is first called, because that renames the same command
    // and fixes its direction.
    for (unsigned parameter = Link::P_FIRST_PAIR; parameter <= Link::P_LAST_PAIR; ++parameter)
        QueueParameter(command, parameter);
    // Renames the shared command in place and keeps its sync of 1. An object that cannot be named
    // is skipped, so its statuses are not queued under the previous object's name.
    auto fromUnit = [this, &command](const char *name, bool onRack) {
        if (NameFixedDirection(name, command, onRack, true))
            LinkAllStrondDevices(command);
    };
    // The rack link object is named a second time, now with the direction fixed, for its statuses.
    fromUnit(StrondLinkProtocol::RACK_LINK_NAME, true);
    // Returns a string because the local buffer ends with the lambda. In the loop below the
    // temporary lives until fromUnit returns, which keeps its c_str() valid for the call.
    auto card = [](const char *format, int slot) {
        char name[MAX_FORMATTED_NAME + 1] = {};
        std::snprintf(name, sizeof(name), format, slot);
        return std::string(name);
    };
    for (int slot = 1; slot <= Link::RACK_CARD_SLOTS; ++slot)
        fromUnit(card(Link::RACK_CARD_NAME_FORMAT, slot).c_str(), true);
    if (HasSurface())
    {
        fromUnit(Link::SURFACE_LINK_NAME, false);
        for (const char *name : Link::SURFACE_CARD_NAMES)
            fromUnit(name, false);
    }
}

void cIOCustomNameRemoteParameterLink::CreateStaticAssignments()
{
    namespace I = IOCustomNameProtocol;
    // The two sides have different parameter ranges, so each needs a row of its own.
    QueueRows({{SIDE_RACK, I::RACK_OBJECT_NAME, Range(I::RACK_IO_PORT_1, I::RACK_PX_34)},
               {SIDE_SURFACE, I::SURFACE_OBJECT_NAME, Range(I::SURFACE_IO_PORT_4, I::SURFACE_PX_56)}});
}

void cExternalDeviceRemoteParameterLink::CreateStaticAssignments()
{
    namespace Ext = ExternalDeviceProtocol;
    // Split in two because sync belongs to the row: the status keeps the row's default, while the
    // activation, unassign, clear and assign parameters are given 0.
    QueueRows({{SIDE_RACK, Ext::MANAGER_NAME, Same({Ext::M_STATUS})},
               {SIDE_RACK, Ext::MANAGER_NAME,
                Same({Ext::M_SYSTEM_ACTIVE, Ext::M_UNASSIGN_ALL_SOURCES, Ext::M_UNASSIGN_UNCONNECTED_DEVICES,
                      Ext::M_CLEAR_OFFLINE_AND_UNCONNECTED, Ext::M_ASSIGN_AUDIO_SOURCE}),
                0}});
}

// Links the manager first, then every device, with separate rows for what the unit reports and
// what the editor asks for.
void cSennheiserMediaControlRemoteParameterLink::CreateStaticAssignments()
{
    CreateManagerAssignments();
    CreateReverseManagerAssignments();
    for (int device = 0; device < DEVICES; ++device)
    {
        CreateDeviceAssignments(UBYTE(device));
        CreateReverseDeviceAssignments(UBYTE(device));
    }
}

void cSennheiserMediaControlRemoteParameterLink::CreateManagerAssignments()
{
    namespace S = SennheiserMediaControlProtocol;
    std::vector<sParameterPair> parameters;
    // The status is linked only while the local side is master, giving four pairs; otherwise the
    // three below go alone.
    if (mLocalIsMaster)
        parameters.push_back({S::M_STATUS, S::M_STATUS});
    for (UWORD p : {S::M_SYSTEM_ENABLED, S::M_CAPACITY_FULL, S::M_DEVICES_REGISTERED})
        parameters.push_back({p, p});
    QueueRows({{SIDE_RACK, S::MANAGER_NAME, parameters}});
}

// These parameters trigger actions on the unit, so their direction is fixed towards it whichever
// side is master, and their sync is 0.
void cSennheiserMediaControlRemoteParameterLink::CreateReverseManagerAssignments()
{
    namespace S = SennheiserMediaControlProtocol;
    QueueRows({{SIDE_RACK, S::MANAGER_NAME,
                Same({S::M_UNASSIGN_ALL, S::M_UNASSIGN_UNCONNECTED, S::M_CLEAR_UNCONNECTED, S::M_ADD_DEVICE,
                      S::M_REMOVE_DEVICE, S::M_SET_AUDIO_SOURCE, S::M_SET_AUDIO_TARGET_LEFT,
                      S::M_SET_AUDIO_TARGET_RIGHT}),
                0, false, DIRECTION_TO_UNIT}});
}

void cSennheiserMediaControlRemoteParameterLink::CreateDeviceAssignments(unsigned char device)
{
    // Everything the device reports, but the requests the editor makes.
    namespace S = SennheiserMediaControlProtocol;
    // The three runs leave gaps in the device's parameter numbers, and the parameters in those
    // gaps are the ones CreateReverseDeviceAssignments sends. The two sets must stay disjoint, or
    // a parameter would be linked in both directions.
    std::vector<sParameterPair> parameters = Range(S::D_INIT_ID, S::D_CONNECTED);
    for (UWORD p = S::D_DEVICE_NAME; p <= S::D_STEREO_MODE; ++p)
        parameters.push_back({p, p});
    for (UWORD p = S::D_SOURCE_METER; p <= S::D_AUDIO_TARGET_RIGHT; ++p)
        parameters.push_back({p, p});
    // Devices count from zero and object names from one, so device 0 is linked under number 1.
    QueueRows({{SIDE_RACK, S::DEVICE_NAME_FORMAT, parameters, 1, false, DIRECTION_FROM_UNIT, 1, device + 1}});
}

void cSennheiserMediaControlRemoteParameterLink::CreateReverseDeviceAssignments(unsigned char device)
{
    namespace S = SennheiserMediaControlProtocol;
    QueueRows({{SIDE_RACK, S::DEVICE_NAME_FORMAT, Same({S::D_REQUEST_STATE, S::D_SET_MUTE, S::D_GAIN_STEP}), 0, false,
                DIRECTION_TO_UNIT, 1, device + 1}});
}

void cSourceSelectRemoteParameterLink::CreateStaticAssignments()
{
    namespace S = SourceSelectorProtocol;
    std::vector<sParameterPair> parameters = Same({S::P_SOURCES, S::P_OUTPUT});
    // Level, name and colour are blocks indexed by source: for j = 1 this adds P_LEVEL + 1, P_NAME
    // + 1 and P_COLOUR + 1 before going on to the next source.
    for (UWORD j = 0; j < S::NUMBER_OF_SOURCES; ++j)
        for (UWORD base : {S::P_LEVEL, S::P_NAME, S::P_COLOUR})
            parameters.push_back({UWORD(base + j), UWORD(base + j)});
    for (UWORD p : {S::P_FADE_IN_TIME, S::P_FADE_OUT_TIME, S::P_SELECTED})
        parameters.push_back({p, p});
    // One row serves every controller, since its count makes it repeat over the numbered names.
    QueueRows({{SIDE_RACK, SourceSelectorProtocol::CONTROLLER_NAME_FORMAT, parameters, 1, true, DIRECTION_MASTER,
                CONTROLLERS}});
}

void cSignalGenRemoteParameterLink::CreateStaticAssignments()
{
    // A parameter numbered between these two ends is linked too, with no change needed here.
    QueueRows({{SIDE_RACK, SignalGeneratorProtocol::MANAGER_NAME,
                Range(SignalGeneratorProtocol::P_SIGNAL_TYPE, SignalGeneratorProtocol::P_MUTE)}});
}
