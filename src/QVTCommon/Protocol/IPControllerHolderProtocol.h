// The IP controller manager holders of the surface and the rack: 56 slots,
// each the target host name of one IP controller or GPIO unit, addressed by
// (manager type, index). Types 0 to 2 have 16 slots each, type 3 has 8.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace IPControllerHolderProtocol
{
inline constexpr char SURFACE_HOLDER_NAME[] = "Surface IP Ctlr Manager Holder";
inline constexpr char RACK_HOLDER_NAME[] = "RirizOdu IP Ctlr Manager Holder";

// u8 type, u8 index, the host name NUL-terminated (length = name + 3).
constexpr UWORD M_SET_TARGET_HOST = 256;
// u8 type, u8 index; answered M_REPLY_OK with the host name at 0.
constexpr UWORD M_GET_TARGET_HOST = 257;

constexpr int NUMBER_OF_MANAGER_TYPES = 4;
constexpr int SLOTS_PER_CONTROLLER_TYPE = 16;
constexpr int GPIO_MANAGER_TYPE = 3;
constexpr int GPIO_SLOTS = 8;
constexpr int NUMBER_OF_SLOTS = 3 * SLOTS_PER_CONTROLLER_TYPE + GPIO_SLOTS; // 56

constexpr int SlotsOfType(int type) { return type == GPIO_MANAGER_TYPE ? GPIO_SLOTS : SLOTS_PER_CONTROLLER_TYPE; }
} // namespace IPControllerHolderProtocol
