// The wire contract of the rack's "User Profile Manager": parameter
// 0x1000 + i carries user i's profile record (cUserProfile's stored form).
// Shared by the manager and every object that links to it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace UserProfileManagerProtocol
{
inline constexpr char OBJECT_NAME[] = "User Profile Manager";

constexpr UWORD NUMBER_OF_USERS = 10;
constexpr UWORD FIRST_PROFILE_PARAMETER = 0x1000; // user i at 0x1000 + i
constexpr UWORD NO_USER = 0xFFFF;
} // namespace UserProfileManagerProtocol
