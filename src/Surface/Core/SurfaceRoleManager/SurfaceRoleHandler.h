// What the surface does when its role or the role's scene range changes:
// the part of the surface object that the role manager drives.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

class cSurfaceRoleHandler
{
public:
    virtual ~cSurfaceRoleHandler() = default;
    // Scene handling and soft controls follow the new role.
    virtual void RoleChanged(UBYTE role) = 0;
    // Scene handling revalidates its cue list and scene numbers.
    virtual void CurrentRoleProfileChanged() = 0;
};
