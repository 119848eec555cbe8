// The rack's multiband dynamics units, "Dynamics Unit %02d" (01 to 64),
// made by its "Dynamics Manager" and linked by scenes, copy/paste/reset and
// the editor by name.
#pragma once

namespace DynamicsUnitProtocol
{
inline constexpr char UNIT_NAME_FORMAT[] = "Dynamics Unit %02d";
constexpr int NUMBER_OF_UNITS = 64;
} // namespace DynamicsUnitProtocol
