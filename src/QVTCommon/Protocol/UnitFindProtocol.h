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

// The IP controllers and GPIO units: NR 5, NR 9, NR 2 and NRGP-9.
inline constexpr char NR5_FIND_STRING[] = "NR 5 Find";
inline constexpr char NR9_FIND_STRING[] = "NR 9 Find";
inline constexpr char NR2_FIND_STRING[] = "NR 2 Find";
inline constexpr char NRGP9_FIND_STRING[] = "NRGP-9 Find";
// By IP controller manager type (0 NR 5, 1 NR 9, 2 NR 2, 3 GPIO unit); null
// for another.
constexpr const char *IPControllerFindString(int type)
{
    return type == 0   ? NR5_FIND_STRING
           : type == 1 ? NR9_FIND_STRING
           : type == 2 ? NR2_FIND_STRING
           : type == 3 ? NRGP9_FIND_STRING
                       : nullptr;
}
} // namespace UnitFindProtocol
