// The mute groups page's drivers, published under the screen's prefix
// ("<prefix> Mute Group Mute Switch"), and the rack parameters they follow:
// mute group g (0 to 7) is DCA channel 24 + g of the rack's "DCA Levels
// and Mutes".
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/DCALevelsAndMutesProtocol.h"

namespace MuteGroupsScreenProtocol
{
inline constexpr char MUTE_SWITCH_NAME[] = "Mute Group Mute Switch";
inline constexpr char PAFL_SWITCH_NAME[] = "Mute Group PAFL Switch";
inline constexpr char SURFACE_PAFL_DRIVER_NAME[] = "Mute Group Surface PAFL Driver";
// The send entries' word in their drivers' names.
inline constexpr char SEND_ENTRY_WORD[] = "Mute Group"; // contract-part: word inside the entries' driver names

constexpr int NUMBER_OF_MUTE_GROUPS = 8;
constexpr int FIRST_MUTE_GROUP_DCA = 24;

constexpr UWORD Mute(int group)
{
    return DCALevelsAndMutesProtocol::Mute(FIRST_MUTE_GROUP_DCA + group);
}
constexpr UWORD PAFL(int group, int bus)
{
    return DCALevelsAndMutesProtocol::PAFLState(FIRST_MUTE_GROUP_DCA + group, bus);
}
static_assert(Mute(0) == 0x1038 && Mute(7) == 0x103F, "mute group mutes");
static_assert(PAFL(0, 0) == 0x1130 && PAFL(7, 9) == 0x117F, "mute group PAFL switches");
} // namespace MuteGroupsScreenProtocol
