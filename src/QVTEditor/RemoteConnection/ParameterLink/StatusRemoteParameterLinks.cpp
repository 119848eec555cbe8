/*
 * Chooses which status and setting objects of the rack and the surface are linked, and in which
 * direction. Simple objects go to QueueRows as tables; power supplies and link status use
 * NameFixedDirection once per object and then a LinkParameter helper for each parameter. The event
 * log writes both paths itself, because its servers on the unit and its clients in the editor have
 * different names. Surface links made outside the tables are guarded by HasSurface, so a rack on
 * its own gets just the rack's.
 */
#include "QVTEditor/RemoteConnection/ParameterLink/StatusRemoteParameterLinks.h"

#include "JTNet/Core/ParameterLinkingCommand.h"
#include "QVTCommon/Protocol/ClockSourceProtocol.h"
#include "QVTCommon/Protocol/DateTimeManagerProtocol.h"
#include "QVTCommon/Protocol/EventLogProtocol.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTCommon/Protocol/PSUStatusProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Protocol/SurfaceAESSampleRateProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Protocol/SurfaceServicesProtocol.h"
#include "QVTCommon/Protocol/WordClockOutProtocol.h"
#include "QVTEditor/RemoteConnection/RemoteConnectionLocalSystem.h"
#include "QVTEditor/RemoteConnection/RemoteLinkCommand.h"
#include "QVTCommon/TouchScreen/OptionCards/OptionCard.h"
#include "QVTQtGUIComponents/ControlData.h"

#include <cstdio>

namespace StatusRemoteParameterLinksDetail
{
// The two types of the high-capacity network link card.
bool IsLinkCard(int type)
{
    return type == OPTION_CARD_ZORVANE || type == OPTION_CARD_OSTRENA;
}
} // namespace StatusRemoteParameterLinksDetail

using namespace StatusRemoteParameterLinksDetail;

void cAudioClockSourceRemoteParameterLink::CreateStaticAssignments()
{
    // The clock source is a setting and keeps the default direction. The two lock states carry
    // DIRECTION_FROM_UNIT, so they come from the unit even when the editor is master.
    QueueRows({{SIDE_RACK, ClockSourceProtocol::RACK_SOURCE_NAME, Same({ClockSourceProtocol::P_VALUE})},
               {SIDE_RACK, ClockSourceProtocol::RACK_PLL_LOCKED_NAME, Same({ClockSourceProtocol::P_VALUE}), 1, true,
                DIRECTION_FROM_UNIT},
               {SIDE_SURFACE, ClockSourceProtocol::SURFACE_PLL_LOCKED_NAME, Same({ClockSourceProtocol::P_VALUE}), 1,
                true, DIRECTION_FROM_UNIT}});
}

void cWordClockRemoteParameterLink::CreateStaticAssignments()
{
    QueueRows(
        {{SIDE_RACK, WordClockOutProtocol::RACK_WORD_CLOCK_OUT_NAME, Same({WordClockOutProtocol::P_VALUE})},
         {SIDE_RACK, RackObjectNames::WORD_CLOCK_BNC_CONTROLLER, Same({WordClockOutProtocol::P_VALUE})},
         {SIDE_SURFACE, WordClockOutProtocol::SURFACE_BNC_CONTROLLER_NAME, Same({WordClockOutProtocol::P_VALUE})}});
}

void cSurfaceAESSampleRateRemoteParameterLink::CreateStaticAssignments()
{
    QueueRows({{SIDE_SURFACE, IOObjectNames::SURFACE_AES_SAMPLE_RATE,
                Same({SurfaceAESSampleRateProtocol::P_SAMPLE_RATE})}});
}

void cDateTimeManagerRemoteParameterLink::CreateStaticAssignments()
{
    // Cleared ahead of QueueRows, so the unit is the source even on a connection where the editor
    // is master.
    mLocalIsMaster = false;
    QueueRows({{SIDE_RACK, RackObjectNames::DATE_TIME_MANAGER, Same({DateTimeManagerProtocol::P_DATE_TIME_CHANGED}), 0,
                false}});
}

// The paths and mSync must already be in the command; only the parameter numbers change here,
// which lets both supplies share one command.
void cPSUStatusMonitorRemoteParameterLink::LinkParameter(sParameterLinkingCommand &command, unsigned short parameter)
{
    QueueParameter(command, parameter, false);
}

void cPSUStatusMonitorRemoteParameterLink::CreateStaticAssignments()
{
    // One pass for the rack and one for the surface. The command is created inside the loop, so
    // nothing from the rack's pass carries over into the surface's.
    for (const bool onRack : {true, false})
    {
        sParameterLinkingCommand command;
        command.mSync = 1;
        if (!onRack && !HasSurface())
            continue;
        NameFixedDirection(onRack ? RackObjectNames::PSU_STATUS : SurfaceObjectNames::PSU_STATUS, command, onRack, true);
        LinkParameter(command, PSUStatusProtocol::P_PSU1_GOOD);
        LinkParameter(command, PSUStatusProtocol::P_PSU2_GOOD);
    }
}

void cZorvaneStatusRemoteParameterLink::LinkParameter(sParameterLinkingCommand &command, unsigned short parameter)
{
    QueueParameter(command, parameter, false);
}

void cZorvaneStatusRemoteParameterLink::CreateStaticAssignments()
{
    sParameterLinkingCommand command;
    command.mSync = 1;
    // The paths are set once and then serve both clock bits; the surface block below overwrites
    // them, so the rack's parameters have to be queued first.
    NameFixedDirection(RackObjectNames::ZORVANE_STATUS, command, true, true);
    namespace Cards = OptionCardProtocol;
    for (UWORD parameter : {Cards::ZORVANE_STATUS_P_CLOCK_BIT0_CLEAR, Cards::ZORVANE_STATUS_P_CLOCK_BIT1_CLEAR})
        LinkParameter(command, parameter);
    if (HasSurface())
    {
        NameFixedDirection(Cards::SURFACE_ZORVANE_STATUS_NAME, command, false, true);
        // The surface links four parameters where the rack links two: the far end's ID and the
        // transmit format are added to the clock bits.
        for (UWORD parameter : {Cards::ZORVANE_STATUS_P_CLOCK_BIT0_CLEAR, Cards::ZORVANE_STATUS_P_CLOCK_BIT1_CLEAR,
                                Cards::ZORVANE_STATUS_P_FAR_END_ID, Cards::ZORVANE_STATUS_P_TX_FORMAT})
            LinkParameter(command, parameter);
    }

    // Card types are read from the editor's local system when this runs. A card changed later
    // alters these links only when the method runs again.
    cRemoteConnectionLocalSystem *local = cRemoteConnectionLocalSystem::Instance();
    for (int slot = 0; slot < OPTION_CARD_SLOTS; ++slot)
    {
        // Slots are counted through both sides, the rack's first. With three rack slots, for
        // example, slots 0 to 2 would be the rack's and slot 3 the surface's first.
        const bool onRack = slot < RACK_OPTION_CARD_SLOTS;
        // Slots without a link card are passed over, and so are the surface's slots when there is
        // no surface.
        if (!IsLinkCard(local->GetLocalOptionCardType(slot)) || (!onRack && !HasSurface()))
            continue;
        const eSide side = onRack ? SIDE_RACK : SIDE_SURFACE;
        namespace Cards = OptionCardProtocol;
        // Slots count from 0 but the object numbers from 1, hence slot + 1. The number does not
        // restart for the surface: in the example of three rack slots, slot 3 gives 4. Far-end
        // sharing is linked for rack cards only; surface cards link just gain sharing.
        QueueRows({{side, Cards::ZORVANE_STATUS_NAME,
                    Same({Cards::ZORVANE_STATUS_P_CLOCK_BIT0_CLEAR, Cards::ZORVANE_STATUS_P_CLOCK_BIT1_CLEAR}), 1, false,
                    DIRECTION_FROM_UNIT, 1, slot + 1},
                   {side, Cards::ZORVANE_CARD_NAME,
                    onRack ? Same({Cards::ZORVANE_CARD_P_GAIN_SHARING, Cards::ZORVANE_CARD_P_FAR_END_SHARING})
                           : Same({Cards::ZORVANE_CARD_P_GAIN_SHARING}),
                    1, true, DIRECTION_FROM_UNIT, 1, slot + 1}});
    }
}

void cDimmerRemoteParameterLink::CreateStaticAssignments()
{
    // The end of the range is inclusive, so the last parameter is the first plus the number of
    // values minus one.
    QueueRows(
        {{SIDE_SURFACE, SurfaceObjectNames::LED_BRIGHTNESS,
          Range(SurfaceObjectNames::LED_BRIGHTNESS_FIRST,
                UWORD(SurfaceObjectNames::LED_BRIGHTNESS_FIRST + SurfaceObjectNames::LED_BRIGHTNESS_VALUES - 1))}});
}

// Home screen and form have separate clients, so the same servers are linked twice. A home screen
// client takes 4 queue calls and a form client 9, which makes 13 for a rack alone and 39 with a
// surface, where there are three servers.
void cEventLogRemoteParameterLink::CreateStaticAssignments()
{
    CreateHomeScreenAssignments();
    CreateEventLogFormAssignments();
}

void cEventLogRemoteParameterLink::CreateHomeScreenAssignments()
{
    const struct
    {
        // Must stay a reference: the loop below recognises surface entries by the address of the
        // prefix. With a copied string the comparison would never match, and surface links would
        // be queued without a surface.
        const std::string &mPrefix;
        const char *mServer;
        const char *mSource;
    } pairs[] = {{mRackPrefix, EventLogProtocol::OBJECT_NAME, "VodAzuv"},
                 {mSurfacePrefix, EventLogProtocol::OBJECT_NAME, "Surface"},
                 {mSurfacePrefix, SurfaceServicesProtocol::TOUCH_SCREEN_EVENT_LOG_ECHO_NAME, "TouchScreen"}};
    for (const auto &pair : pairs)
    {
        // Compares addresses, not text, so the rack's entry is kept apart from the surface's even
        // if both prefixes read the same.
        if (&pair.mPrefix == &mSurfacePrefix && !HasSurface())
            continue;
        char client[OBJECT_PATH_SIZE] = {};
        // Gives names such as "Home Screen Surface Event Log Client", which have to match the
        // editor's client object exactly. snprintf cuts a name that is too long and still ends it
        // with a null, but the cut name would then denote another object.
        std::snprintf(client, sizeof(client), "%s %s %s", "Home Screen", pair.mSource, "Event Log Client");
        // The joined server path is a temporary that lives until the call returns, so the callee
        // must not keep the pointer.
        LinkEventLogClient((pair.mPrefix + pair.mServer).c_str(), client, false, false);
    }
}

void cEventLogRemoteParameterLink::CreateEventLogFormAssignments()
{
    const struct
    {
        const std::string &mPrefix;
        const char *mServer;
        const char *mSource;
    } pairs[] = {{mRackPrefix, EventLogProtocol::OBJECT_NAME, "VodAzuv"},
                 {mSurfacePrefix, EventLogProtocol::OBJECT_NAME, "Surface"},
                 {mSurfacePrefix, SurfaceServicesProtocol::TOUCH_SCREEN_EVENT_LOG_ECHO_NAME, "TouchScreen"}};
    for (const auto &pair : pairs)
    {
        if (&pair.mPrefix == &mSurfacePrefix && !HasSurface())
            continue;
        char client[OBJECT_PATH_SIZE] = {};
        // The form's clients start with the touch screen type, followed by "Event Log Form", the
        // source word and "Event Log Client". The type is fixed to TOUCHSCREEN_UNIFIED, so only
        // that form's clients are linked.
        std::snprintf(client, sizeof(client), "%s %s %s %s", cControlData::GetTouchScreenTypeString(TOUCHSCREEN_UNIFIED),
                      "Event Log Form", pair.mSource, "Event Log Client");
        // The form asks for both the history and the requests, which the home screen leaves out.
        LinkEventLogClient((pair.mPrefix + pair.mServer).c_str(), client, true, true);
    }
}

void cEventLogRemoteParameterLink::LinkEventLogClient(const char *server, const char *client, bool withHistory,
                                                      bool withRequests)
{
    // Two commands with mirrored paths: toClient runs from the unit's server to the editor's
    // client, toServer the other way. Direction is fixed by these paths and does not consult
    // mLocalIsMaster.
    sParameterLinkingCommand toClient;
    CopyRemoteLinkPath(toClient.mSourcePath, server, true);
    CopyRemoteLinkPath(toClient.mDestinationPath, client, false);
    sParameterLinkingCommand toServer;
    CopyRemoteLinkPath(toServer.mSourcePath, client, true);
    CopyRemoteLinkPath(toServer.mDestinationPath, server, false);
    // Sets both parameters and mSync on every call, so no value from the previous parameter
    // lingers in the reused command. Only the paths persist.
    auto queue = [this](sParameterLinkingCommand &command, UWORD parameter, UBYTE sync, bool bidirectional) {
        command.mSourceParam = parameter;
        command.mDestParam = parameter;
        command.mSync = sync;
        AddLinkCommandToList(command, bidirectional);
    };
    namespace Log = EventLogProtocol;
    // Prior events use sync 255, as the history does below, while new events and the one-way
    // notices and requests use 0.
    queue(toClient, Log::ELS_PRIOR_EVENTS, 255, true);
    queue(toClient, Log::ELS_NEW_EVENT, 0, true);
    queue(toClient, Log::ELS_LOGS_CLEARED, 0, false);
    // A request to clear the logs travels to the server on its own one-way link; the notice that
    // they were cleared comes back through ELS_LOGS_CLEARED above.
    queue(toServer, Log::ELS_REMOVE_ALL_LOGS, 0, false);
    if (withHistory)
        queue(toClient, Log::ELS_HISTORIC_SYNC, 255, true);
    if (withRequests)
    {
        queue(toClient, Log::ELS_LOGS_COPIED, 0, false);
        for (UWORD parameter : {Log::ELS_COPY_LOGS, Log::ELS_GET_LOG_ARCHIVE, Log::ELS_REQUEST_LOG_TRANSFER})
            queue(toServer, parameter, 0, false);
    }
}
