#include "QVTEditor/RemoteConnection/ParameterLink/IORemoteParameterLinks.h"

#include "JTNet/Core/ParameterLinkingCommand.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ExternalDeviceProtocol.h"
#include "QVTCommon/Protocol/IOCustomNameProtocol.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/PortBSocketTypeProtocol.h"
#include "QVTCommon/Protocol/SignalGeneratorProtocol.h"
#include "QVTCommon/Protocol/SourceSelectorProtocol.h"
#include "QVTEditor/RemoteConnection/RemoteOptionCardManager.h"

#include <cstdio>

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

void cOptionCardRemoteParameterLink::CreateStaticAssignments()
{
    const bool localIsMaster = mLocalIsMaster;
    for (int slot = 0; slot < SLOTS; ++slot)
    {
        mLocalIsMaster = localIsMaster;
        const eSide side = slot < RACK_SLOTS ? SIDE_RACK : SIDE_SURFACE;
        const int n = slot + 1;
        auto master = [side, n](const char *name, std::vector<sParameterPair> parameters) {
            return sLinkRow{side, name, std::move(parameters), 1, true, DIRECTION_MASTER, 1, n};
        };
        // The unit's own status: from the unit, named with local-is-master
        // off for the rest of this slot.
        auto fromUnit = [this, side, n](const char *name, std::vector<sParameterPair> parameters, UBYTE sync) {
            mLocalIsMaster = false;
            QueueRows({{side, name, std::move(parameters), sync, false, DIRECTION_MASTER, 1, n}});
        };
        // Slots of the surface without a surface name nothing (a command
        // named after "Remote surface not specified" would link a local
        // object to itself).
        switch (mCardIds[size_t(slot)])
        {
        case 3: QueueRows({master("ZEL Option Card Status. Option Card, %02d", Same({0x1003, 0x1004}))}); break;
        case 4:
            QueueRows({master("MADI Set-up Option Card, %02d", Same({0x1002, 0x1003, 0x1005, 0x1006}))});
            fromUnit("MADI Set-up Option Card, %02d", Same({0x1000}), 0);
            break;
        case 17:
        case 25: QueueRows({master("Port B Zorvane Status - Port %d", Same({0x1004}))}); break;
        case 26:
            QueueRows({master("Port B MADI Mk2 Status - Port %d", Same({0x1001, 0x1002}))});
            fromUnit("Port B MADI Mk2 Status - Port %d", Same({0x1000}), 0);
            break;
        case 27: QueueRows({master("Port B Plus PX Link Option Card, %02d", Same({0x1001}))}); break;
        case 28:
        case 29:
        case 30:
        case 31: QueueRows({master(IOObjectNames::AES_OPTION_CARD, Range(0x1000, 0x1003))}); break;
        case 32:
        case 34:
        case 36:
        case 38:
        case 40:
        case 42:
        case 44:
        case 45: fromUnit("Port B Plus Dante Option Card, %02d", Same({0x1000}), 1); break;
        default: break;
        }
    }
    mLocalIsMaster = localIsMaster;
}

namespace IORemoteParameterLinksDetail
{
// For each number, every name of the group before the next number.
void AddNumbered(std::vector<cRemoteParameterLink::sLinkRow> &rows, cRemoteParameterLink::eSide side,
                 std::initializer_list<const char *> names, int count)
{
    for (int n = 1; n <= count; ++n)
        for (const char *name : names)
            rows.push_back({side, name, {{0x1000, 0x1000}}, 1, true, cRemoteParameterLink::DIRECTION_MASTER, 1, n});
}
} // namespace IORemoteParameterLinksDetail

using namespace IORemoteParameterLinksDetail;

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

bool cPortBSocketTypeRemoteParameterLink::MakeSlaveLinkCreateSourceAndDestForLinkParam(
    const char *format, sParameterLinkingCommand &command, int index, bool onRack)
{
    char name[64] = {};
    std::snprintf(name, sizeof(name), format, index + 1);
    return NameFixedDirection(name, command, onRack, true);
}

void cPortBSocketTypeRemoteParameterLink::CreateStaticAssignments()
{
    for (int slot = 0; slot < 5; ++slot)
    {
        const bool onRack = slot < 3;
        if (!onRack && !HasSurface())
            continue;
        sParameterLinkingCommand command;
        command.mSync = 1;
        if (!MakeSlaveLinkCreateSourceAndDestForLinkParam(onRack ? PortBSocketTypeProtocol::RACK_NAME_FORMAT
                                                                 : PortBSocketTypeProtocol::SURFACE_NAME_FORMAT,
                                                          command, slot, onRack))
            continue;
        for (unsigned parameter = 0x1000; parameter <= 0x107F; ++parameter)
            QueueParameter(command, parameter);
    }
}

void cStrondNetObjectRemoteParameterLink::LinkParameter(sParameterLinkingCommand &command, unsigned short parameter)
{
    QueueParameter(command, parameter, false);
}

void cStrondNetObjectRemoteParameterLink::LinkAllStrondDevices(sParameterLinkingCommand &command)
{
    for (UWORD parameter = 0x1015; parameter <= 0x101E; ++parameter)
        LinkParameter(command, parameter);
}

void cStrondNetObjectRemoteParameterLink::CreateStaticAssignments()
{
    sParameterLinkingCommand command;
    command.mSync = 1;
    CreateSourceAndDestForLinkParam(IOObjectNames::RACK_STROND_LINK, command, true);
    for (unsigned parameter = 0x1000; parameter <= 0x1013; ++parameter)
        QueueParameter(command, parameter);
    auto fromUnit = [this, &command](const char *name, bool onRack) {
        if (NameFixedDirection(name, command, onRack, true))
            LinkAllStrondDevices(command);
    };
    fromUnit(IOObjectNames::RACK_STROND_LINK, true);
    for (const char *name : {"Stagebox Port B Plus Strond Option Card, 1", "Stagebox Port B Plus Strond Option Card, 2",
                             "Stagebox Port B Plus Strond Option Card, 3"})
        fromUnit(name, true);
    if (HasSurface())
        for (const char *name : {"Surface Strond NetObject", "Surface Port B Plus Strond Option Card, 1",
                                 "Surface Port B Plus Strond Option Card, 2"})
            fromUnit(name, false);
}

void cIOCustomNameRemoteParameterLink::CreateStaticAssignments()
{
    namespace I = IOCustomNameProtocol;
    QueueRows({{SIDE_RACK, I::RACK_OBJECT_NAME, Range(I::RACK_IO_PORT_1, I::RACK_PX_34)},
               {SIDE_SURFACE, I::SURFACE_OBJECT_NAME, Range(I::SURFACE_IO_PORT_4, I::SURFACE_PX_56)}});
}

void cExternalDeviceRemoteParameterLink::CreateStaticAssignments()
{
    QueueRows({{SIDE_RACK, ExternalDeviceProtocol::MANAGER_NAME, Same({0x1004})},
               {SIDE_RACK, ExternalDeviceProtocol::MANAGER_NAME, Same({0x1007, 0x1000, 0x1001, 0x1002, 0x1003}), 0}});
}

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
    std::vector<sParameterPair> parameters;
    if (mLocalIsMaster)
        parameters.push_back({0x1008, 0x1008});
    for (UWORD p : {0x100D, 0x100A, 0x1009})
        parameters.push_back({p, p});
    QueueRows({{SIDE_RACK, "Sennheiser Media Control Manager", parameters}});
}

void cSennheiserMediaControlRemoteParameterLink::CreateReverseManagerAssignments()
{
    QueueRows({{SIDE_RACK, "Sennheiser Media Control Manager",
                Same({0x1002, 0x1003, 0x1004, 0x100B, 0x100C, 0x1005, 0x1006, 0x1007}), 0, false, DIRECTION_TO_UNIT}});
}

void cSennheiserMediaControlRemoteParameterLink::CreateDeviceAssignments(unsigned char device)
{
    std::vector<sParameterPair> parameters = Range(0x1000, 0x1003);
    for (UWORD p = 0x1005; p <= 0x100B; ++p)
        parameters.push_back({p, p});
    for (UWORD p = 0x100E; p <= 0x1013; ++p)
        parameters.push_back({p, p});
    QueueRows({{SIDE_RACK, "Sennheiser Media Control Device %03d", parameters, 1, false, DIRECTION_FROM_UNIT, 1,
                device + 1}});
}

void cSennheiserMediaControlRemoteParameterLink::CreateReverseDeviceAssignments(unsigned char device)
{
    QueueRows({{SIDE_RACK, "Sennheiser Media Control Device %03d", Same({0x1004, 0x100C, 0x100D}), 0, false,
                DIRECTION_TO_UNIT, 1, device + 1}});
}

void cSourceSelectRemoteParameterLink::CreateStaticAssignments()
{
    namespace S = SourceSelectorProtocol;
    std::vector<sParameterPair> parameters = Same({S::P_SOURCES, S::P_OUTPUT});
    for (UWORD j = 0; j < S::NUMBER_OF_SOURCES; ++j)
        for (UWORD base : {S::P_LEVEL, S::P_NAME, S::P_COLOUR})
            parameters.push_back({UWORD(base + j), UWORD(base + j)});
    for (UWORD p : {S::P_FADE_IN_TIME, S::P_FADE_OUT_TIME, S::P_SELECTED})
        parameters.push_back({p, p});
    QueueRows({{SIDE_RACK, SourceSelectorProtocol::CONTROLLER_NAME_FORMAT, parameters, 1, true, DIRECTION_MASTER,
                CONTROLLERS}});
}

void cSignalGenRemoteParameterLink::CreateStaticAssignments()
{
    QueueRows({{SIDE_RACK, SignalGeneratorProtocol::MANAGER_NAME,
                Range(SignalGeneratorProtocol::P_SIGNAL_TYPE, SignalGeneratorProtocol::P_MUTE)}});
}
