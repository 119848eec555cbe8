// What the scene manager intermediate asks of the surface it serves: the
// current role and its scene range, the surface user's permissions, the
// operator preferences it reads directly, and the two refusal notices
// (permission blocked, control blocked). The surface root fills it.
// Dispatch thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/UserProfile/RoleProfile.h"

class cSceneManagerIntermediateOwner
{
public:
    virtual ~cSceneManagerIntermediateOwner() = default;
    virtual UBYTE GetIntermediateRoleID() const = 0;
    virtual sRoleProfile GetIntermediateRoleProfile() const = 0;
    // Whether the surface's current user holds the permission.
    virtual bool IntermediateUserHasPermission(int permission) const = 0;
    // A preference of the preferences manager (PreferencesManagerProtocol).
    virtual bool GetIntermediatePreference(UWORD id) const = 0;
    virtual void IntermediatePermissionBlocked() = 0;
    virtual void IntermediateControlBlocked() = 0;
};
