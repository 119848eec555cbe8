// The IP controller device manager page's list drivers, per side and per
// controller type (0 NR 5, 1 NR 9, 2 NR 2, 3 GPIO unit): the list of the
// units the finder sees of a type and the list of a type's slots, and the
// layer selector of the soft-key editor. The screen's touch-screen prefix
// comes before each name.
#pragma once

#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"

namespace IPCtlrDeviceManagerProtocol
{
namespace IPH = IPControllerHolderProtocol;

// The found units of one type, by manager type.
inline constexpr char RACK_AVAILABLE_NR5S_NAME[] = "IPCtlr RirizOdu UI Available NR5s Listbox";
inline constexpr char RACK_AVAILABLE_NR9S_NAME[] = "IPCtlr RirizOdu UI Available NR9s Listbox";
inline constexpr char RACK_AVAILABLE_NR2S_NAME[] = "IPCtlr RirizOdu UI Available NR2s Listbox";
inline constexpr char RACK_AVAILABLE_NRG9S_NAME[] = "IPCtlr RirizOdu UI Available NRG9s Listbox";
inline constexpr char SURFACE_AVAILABLE_NR5S_NAME[] = "IPCtlr Surface UI Available NR5s Listbox";
inline constexpr char SURFACE_AVAILABLE_NR9S_NAME[] = "IPCtlr Surface UI Available NR9s Listbox";
inline constexpr char SURFACE_AVAILABLE_NR2S_NAME[] = "IPCtlr Surface UI Available NR2s Listbox";
inline constexpr char SURFACE_AVAILABLE_NRG9S_NAME[] = "IPCtlr Surface UI Available NRG9s Listbox";

// The slots of one type, by manager type.
inline constexpr char RACK_NR5_UNITS_NAME[] = "NR5 RirizOdu UI Units List";
inline constexpr char RACK_NR9_UNITS_NAME[] = "NR9 RirizOdu UI Units List";
inline constexpr char RACK_NR2_UNITS_NAME[] = "NR2 RirizOdu UI Units List";
inline constexpr char RACK_NRG9_UNITS_NAME[] = "NRG9 RirizOdu UI Units List";
inline constexpr char SURFACE_NR5_UNITS_NAME[] = "NR5 Surface UI Units List";
inline constexpr char SURFACE_NR9_UNITS_NAME[] = "NR9 Surface UI Units List";
inline constexpr char SURFACE_NR2_UNITS_NAME[] = "NR2 Surface UI Units List";
inline constexpr char SURFACE_NRG9_UNITS_NAME[] = "NRG9 Surface UI Units List";

// The soft-key editor's layer selector.
inline constexpr char RACK_LAYER_SELECT_NAME[] = "IPCtlr RirizOdu UI Adv Form Layer Select";
inline constexpr char SURFACE_LAYER_SELECT_NAME[] = "IPCtlr Surface UI Adv Form Layer Select";

// By side and manager type 0 to 3; null for another type.
constexpr const char *AvailableUnitsName(bool rack, int type)
{
    return type == 0   ? (rack ? RACK_AVAILABLE_NR5S_NAME : SURFACE_AVAILABLE_NR5S_NAME)
           : type == 1 ? (rack ? RACK_AVAILABLE_NR9S_NAME : SURFACE_AVAILABLE_NR9S_NAME)
           : type == 2 ? (rack ? RACK_AVAILABLE_NR2S_NAME : SURFACE_AVAILABLE_NR2S_NAME)
           : type == 3 ? (rack ? RACK_AVAILABLE_NRG9S_NAME : SURFACE_AVAILABLE_NRG9S_NAME)
                       : nullptr;
}
constexpr const char *UnitsListName(bool rack, int type)
{
    return type == 0   ? (rack ? RACK_NR5_UNITS_NAME : SURFACE_NR5_UNITS_NAME)
           : type == 1 ? (rack ? RACK_NR9_UNITS_NAME : SURFACE_NR9_UNITS_NAME)
           : type == 2 ? (rack ? RACK_NR2_UNITS_NAME : SURFACE_NR2_UNITS_NAME)
           : type == 3 ? (rack ? RACK_NRG9_UNITS_NAME : SURFACE_NRG9_UNITS_NAME)
                       : nullptr;
}
} // namespace IPCtlrDeviceManagerProtocol
