// The wire contract of the role managers: the rack's "Role Manager" holds
// the role profiles (parameter 0x1000 + r for role r, sRoleProfile's stored
// form); the surface's "Surface Role Manager" holds the current role.
// Shared by both managers and the user-interface mirror.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace RoleManagerProtocol
{
inline constexpr char RACK_OBJECT_NAME[] = "Role Manager";
inline constexpr char SURFACE_OBJECT_NAME[] = "Surface Role Manager";

constexpr UWORD RACK_FIRST_PROFILE_PARAMETER = 0x1000; // role r at 0x1000 + r

constexpr UWORD SURFACE_PARAM_ROLE = 0x1000;         // u8 role
constexpr UWORD SURFACE_PARAM_ROLE_PROFILE = 0x1001; // the current role's profile
} // namespace RoleManagerProtocol
