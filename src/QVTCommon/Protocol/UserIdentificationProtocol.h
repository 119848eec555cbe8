// The wire contract of a unit's user identification ("Surface User
// Identification" on the surface): who is logged in, the ten profiles it
// mirrors from the rack, and its notices. Shared by the identification
// objects and the user-interface mirror that links to them.
#pragma once

#include "QVTCommon/Protocol/UserProfileManagerProtocol.h"

namespace UserIdentificationProtocol
{
inline constexpr char SURFACE_OBJECT_NAME[] = "Surface User Identification";

constexpr UWORD NUMBER_OF_USERS = UserProfileManagerProtocol::NUMBER_OF_USERS;
constexpr UWORD NO_USER = UserProfileManagerProtocol::NO_USER;

constexpr UWORD PARAM_CURRENT_USER = 0x1000; // u16 user id; a message to it logs that user in
constexpr UWORD PARAM_PREVIOUS_USER = 0x1001; // u16 user id
constexpr UWORD PARAM_FIRST_PROFILE = 0x1002; // user i at 0x1002 + i
constexpr UWORD PARAM_SCENE_RECALL = 0x100C;
constexpr UWORD PARAM_PERMISSION_BLOCKED = 0x100D; // a control was refused
} // namespace UserIdentificationProtocol
