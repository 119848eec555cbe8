// The links of the global objects: channel names and colours, channel
// ganging, DCA levels and mutes, MCA activation, the dynamics units, the
// PEQ attribute tables, output polarity, the automatic mic mixer, follow-pan
// settings and the channel mapper. All static.
#pragma once

#include "QVTCommon/Protocol/AutoMicMixerProtocol.h"
#include "QVTCommon/Protocol/DynamicsUnitProtocol.h"
#include "QVTEditor/RemoteConnection/ParameterLink/RemoteParameterLink.h"

class cNameAndColourRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
    // count names from 0x1000, then count colours after them.
    void CreateNameColourAssignments(const std::string &objectName, unsigned char count, bool onRack);
};

class cChannelGangingRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
};

class cDCALevelsAndMutesRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
};

class cMCAActivationManagerRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
};

class cDynamicsRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr int DYNAMICS_UNITS = DynamicsUnitProtocol::NUMBER_OF_UNITS;
    void CreateStaticAssignments() override;
};

class cPEQAttributesRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
};

class cOutputPolarityRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
};

class cFollowPanSettingsRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
};

class cChannelMapperRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
};

// Parameter 0x1000 always runs from the unit's mixer to the editor's, one
// way; the rest follow the connection.
class cAutoMicMixerRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr int CHANNELS = AutoMicMixerProtocol::NUMBER_OF_INPUTS;
    void CreateStaticAssignments() override;
};
