// The links of the control-surface services and controllers: the network
// IP controllers and GPIO units the rack and the surface manage, the
// surface's bank switchers, soft keys, soft rotaries and south-screen
// configuration, the talkback settings, the surface's MIDI strips and the
// rack's MIDI manager. All static; a connection without a surface makes
// the rack's links only.
#pragma once

#include "QVTCommon/Protocol/ChannelNameColourProtocol.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTEditor/RemoteConnection/ParameterLink/RemoteParameterLink.h"

#include <string>

// One manager object per possible controller on each of the rack and the
// surface (16 of each model, 8 GPIO units), linked whether a controller is
// connected or not. Its settings follow local-is-master; what the managers
// report of the controllers (0x1001 to 0x1004) always comes from the unit.
class cIPCtlrManagerRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr int CONTROLLERS_PER_MODEL = IPControllerHolderProtocol::SLOTS_PER_CONTROLLER_TYPE;
    static constexpr int GPIO_UNITS = IPControllerHolderProtocol::GPIO_SLOTS;

    void CreateStaticAssignments() override;
    // The unit's object (rack or surface prefix and objectName) as source
    // and the editor's of the same name as destination, whatever
    // local-is-master says. False without a surface for a surface object.
    bool MakeSlaveLinkCreateSourceAndDestForLinkParam(const char *objectName, sParameterLinkingCommand &command,
                                                      bool onRack);
    // Sets both parameters and queues the command both ways.
    void AddCommandToList(sParameterLinkingCommand &command, unsigned short parameter);
};

// One link per bank of the editor's own surface, in bank-list order, then
// the bank switcher manager.
class cBankSwitcherRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
    void CreateBankSwitcherAssignments(const std::string &bankSwitcherName);
    void CreateBankSwitcherManagerAssignments();
};

class cSoftkeyRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
};

class cSoftRotariesControlManagerRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
};

class cSouthConfigManagerRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
};

class cTalkbackSettingsRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
    void CreateTrimAssignment();
    void CreateLatchingAssignment();
    void CreateHPFAssignment();
};

class cMIDIStripRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr int MIDI_STRIPS = ChannelNameColourProtocol::MIDI_STRIP_COUNT;

    void CreateStaticAssignments() override;
    // Nothing without a surface.
    void LinkMIDIStrip(sParameterLinkingCommand &command, const char *objectName);
    // Sets the sync flag and both parameters and queues the command both
    // ways.
    void LinkParameter(sParameterLinkingCommand &command, unsigned short parameter, bool sync);
};

class cMIDISettingsRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
    void CreateMIDIChannelAssignment();
    void CreateMIDIMMCMediatorAssignment();
};
