// The power supplies' status objects, the rack's and the surface's (their
// names are RackObjectNames::PSU_STATUS and SurfaceObjectNames::PSU_STATUS):
// whether each supply is good, one byte bool each.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace PSUStatusProtocol
{
constexpr UWORD NUMBER_OF_PARAMETERS = 2;
constexpr UWORD P_PSU1_GOOD = 0x1000;
constexpr UWORD P_PSU2_GOOD = 0x1001;
} // namespace PSUStatusProtocol
