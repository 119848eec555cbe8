// The IP controller manager holders of the surface and the rack: 56 slots,
// each the target host name of one IP controller or GPIO unit, addressed by
// (manager type, index). Types 0 to 2 have 16 slots each, type 3 has 8.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace IPControllerHolderProtocol
{
inline constexpr char SURFACE_HOLDER_NAME[] = "Surface IP Ctlr Manager Holder";
inline constexpr char RACK_HOLDER_NAME[] = "RirizOdu IP Ctlr Manager Holder";
// The managers of the controllers and GPIO units of each type, "%02d" the
// slot from 01, on the rack and on the surface.
inline constexpr char RACK_NR5_MANAGER[] = "RirizOdu NR5 Manager %02d";
inline constexpr char RACK_NR9_MANAGER[] = "RirizOdu NR9 Manager %02d";
inline constexpr char RACK_NR2_MANAGER[] = "RirizOdu NR2 Manager %02d";
inline constexpr char RACK_GPIO_MANAGER[] = "RirizOdu IP GPIO Manager %02d";
inline constexpr char SURFACE_NR5_MANAGER[] = "Surface NR5 Manager %02d";
inline constexpr char SURFACE_NR9_MANAGER[] = "Surface NR9 Manager %02d";
inline constexpr char SURFACE_NR2_MANAGER[] = "Surface NR2 Manager %02d";
inline constexpr char SURFACE_GPIO_MANAGER[] = "Surface IP GPIO Manager %02d";
// One unit's four manager formats.
struct sManagerNames
{
    const char *mNR5;
    const char *mNR9;
    const char *mNR2;
    const char *mGPIO;
};
inline constexpr sManagerNames RACK_MANAGERS{RACK_NR5_MANAGER, RACK_NR9_MANAGER, RACK_NR2_MANAGER, RACK_GPIO_MANAGER};
inline constexpr sManagerNames SURFACE_MANAGERS{SURFACE_NR5_MANAGER, SURFACE_NR9_MANAGER, SURFACE_NR2_MANAGER,
                                                SURFACE_GPIO_MANAGER};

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
