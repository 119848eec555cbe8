// The find strings the units answer on the discovery network: what a mix
// rack and a surface of this system reply to, and what the finders and the
// pages that list the found units look for.
#pragma once

namespace UnitFindProtocol
{
inline constexpr char RACK_FIND_STRING[] = "QVT Find";
inline constexpr char SURFACE_FIND_STRING[] = "QVT Surface Find";

// Units of the maker's other families, which a scene's embedded recall can
// target.
inline constexpr char KELVO73_FIND_STRING[] = "Kelvo73 Find";
inline constexpr char ORQ_VEMO_STAGEBOX_FIND_STRING[] = "oRQ-Vemo Stagebox Find";
inline constexpr char VYM_FIND_STRING[] = "VYM Find";
inline constexpr char DODEVE_FIND_STRING[] = "Dodeve Find";
inline constexpr char FERROBEL_FIND_STRING[] = "Ferrobel Find";
} // namespace UnitFindProtocol
