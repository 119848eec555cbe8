// The links of the scene, show, library, role and user-profile services:
// scenes stored or recalled, scene safes, the last recalled show, library
// files, roles and user profiles agree with the unit's while connected.
// All static.
#pragma once

#include "QVTEditor/RemoteConnection/ParameterLink/RemoteParameterLink.h"

class cSceneManagerRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
    // Sets both parameters and queues the command both ways.
    void AddCommandToList(sParameterLinkingCommand &command, unsigned short parameter);
};

class cSceneSafeManagerRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
};

class cLastShowRecalledManagerRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override { CreateShowManagerAssignments(); }
    void CreateShowManagerAssignments();
};

class cLibraryManagerRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
};

class cRoleManagerRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
};

class cSurfaceRoleManagerRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
};

// The profiles are always taken from the unit when the links are made,
// whatever the connection's direction, and flow both ways afterwards.
class cUserProfileRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
};
