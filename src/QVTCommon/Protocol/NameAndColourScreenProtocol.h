// The names and colours page's drivers, published under the screen's prefix
// ("<prefix> ColourForm Range Lower Edit"): the surface's rotary moves the
// range ends and the type list through them. They are linked to nothing.
#pragma once

namespace NameAndColourScreenProtocol
{
inline constexpr char RANGE_LOWER_DRIVER_NAME[] = "ColourForm Range Lower Edit";
inline constexpr char RANGE_UPPER_DRIVER_NAME[] = "ColourForm Range Upper Edit";
inline constexpr char TYPE_SELECT_DRIVER_NAME[] = "ColourForm Type Select Driver";
} // namespace NameAndColourScreenProtocol
