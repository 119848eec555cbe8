// The links of the meters and the real-time analyser. The metering link
// makes no links of its own: it hands the unit's meter sources to the
// editor's metering repeater, which links them to itself as datagrams; it
// is driven only once every other link is made.
#pragma once

#include "QVTEditor/RemoteConnection/ParameterLink/RemoteParameterLink.h"

class cRTAControlRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
};

class cMeteringRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
};

class cMeteringSourcesGlobalRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
};

class cCustomMeteringManagerRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
};

class cSurfaceRTARemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
};
