// The links of the clock, date and time, power supply, link-card status,
// LED brightness and event-log objects. What only the unit knows (lock
// state, supplies, link status, its event log) always runs from the unit to
// the editor; settings the editor may change follow local-is-master.
// All static.
#pragma once

#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTEditor/RemoteConnection/ParameterLink/RemoteParameterLink.h"

class cAudioClockSourceRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
};

class cWordClockRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
};

class cSurfaceAESSampleRateRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
};

// The editor takes the unit's time when it next changes and never sends
// its own.
class cDateTimeManagerRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
};

class cPSUStatusMonitorRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
    // Sets both parameters and queues the command one way.
    void LinkParameter(sParameterLinkingCommand &command, unsigned short parameter);
};

// The link status of the rack, the surface and each high-capacity network
// link card in the editor's own option card slots at connection time.
class cZorvaneStatusRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr int OPTION_CARD_SLOTS = OptionCardProtocol::NUMBER_OF_SLOTS;
    static constexpr int RACK_OPTION_CARD_SLOTS = OptionCardProtocol::NUMBER_OF_RACK_SLOTS;

    void CreateStaticAssignments() override;
    void LinkParameter(sParameterLinkingCommand &command, unsigned short parameter);
};

class cDimmerRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
};

// Each event-log server of the unit (the rack's, the surface's and the
// surface touch screen's echo) to the editor's client of the home screen
// and of the event-log form.
class cEventLogRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
    void CreateHomeScreenAssignments();
    void CreateEventLogFormAssignments();
    // withHistory: the server's 0x1002 too; withRequests: 0x1007 and the
    // form's requests 0x1006, 0x1008 and 0x100B back to the server.
    void LinkEventLogClient(const char *server, const char *client, bool withHistory, bool withRequests);
};
