// The rack's source selectors, "Source Select Controller %02d" (01 to 20),
// each feeding one output mix from one of its sources; the user
// interface's source selector clients and the editor mirror them by name.
#pragma once

namespace SourceSelectorProtocol
{
inline constexpr char CONTROLLER_NAME_FORMAT[] = "Source Select Controller %02d";
constexpr int NUMBER_OF_CONTROLLERS = 20;
} // namespace SourceSelectorProtocol
