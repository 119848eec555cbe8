// The screens' metering source point menus: the pick-off point of the input
// strips' and of the mix strips' meters, linked both ways with the rack's
// global metering sources.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace MeteringSourceSelectMenuProtocol
{
// In and out: u8 meter type of the input strips' main meters.
constexpr UWORD P_INPUT_METER_TYPE = 0x1000;
// In and out: u8 meter type of the mix strips' main meters.
constexpr UWORD P_MIX_METER_TYPE = 0x1001;
constexpr UWORD NUMBER_OF_PARAMETERS = 2;
constexpr UWORD METER_TYPE_LENGTH = 1;
inline constexpr char MENU_NAME_FORMAT[] = "%s Metering Source Point Menu";
inline constexpr char LIST_NAME_FORMAT[] = "%s Metering Source Point List";
inline constexpr char SLAVE_NAME_FORMAT[] = "%s Metering Sources Slave";
} // namespace MeteringSourceSelectMenuProtocol
