// The user interface's mirrors of the two holders' slot statuses: one
// parameter per slot, linked one way from the holder's own status
// parameters (IPControllerHolderProtocol.h), and the holder's slot
// assignment request they send back.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"

namespace IPCtlrUIStatusProtocol
{
namespace IPH = IPControllerHolderProtocol;

inline constexpr char RACK_OBJECT_NAME[] = "IPCtlr RirizOdu Status Manager";
inline constexpr char SURFACE_OBJECT_NAME[] = "IPCtlr Surface Status Manager";
constexpr UWORD NUMBER_OF_PARAMETERS = IPH::NUMBER_OF_SLOTS; // 56
// The same numbers as the holder's: u8 connection state, u8 error state,
// the target host and the unit name, each NUL-terminated.
constexpr UWORD P_NR5_STATUS = IPH::HOLDER_P_NR5_STATUS;
constexpr UWORD P_NR9_STATUS = IPH::HOLDER_P_NR9_STATUS;
constexpr UWORD P_NR2_STATUS = IPH::HOLDER_P_NR2_STATUS;
constexpr UWORD P_GPIO_STATUS = IPH::HOLDER_P_GPIO_STATUS;
constexpr UWORD STATUS_HEADER_SIZE = 2;
static_assert(P_GPIO_STATUS + IPH::GPIO_SLOTS == PARAMETER_BASE + NUMBER_OF_PARAMETERS, "one parameter per slot");
} // namespace IPCtlrUIStatusProtocol
