// The find strings the units answer on the discovery network: what a mix
// rack and a surface of this system reply to, and what the finders and the
// pages that list the found units look for.
#pragma once

namespace UnitFindProtocol
{
inline constexpr char RACK_FIND_STRING[] = "QVT Find";
inline constexpr char SURFACE_FIND_STRING[] = "QVT Surface Find";
} // namespace UnitFindProtocol
