// The names of the south area's general-information and clock views: the
// fill-order list driver of a general-information view's settings (one per
// configuration object, numbered by the objects' counter) and the Qt object
// names of the two displays.
#pragma once

#include <cstdio>
#include <string>

namespace SouthInfoViewsProtocol
{
// %d: the configuration object's number.
inline constexpr char FILL_OPTION_LIST_FORMAT[] = "South General Info Fill Option %d";
// Qt object names, not net objects.
inline constexpr char GENERAL_INFO_DISPLAY_NAME[] = "SouthGeneralInfoDisplay";
inline constexpr char BIG_CLOCK_DISPLAY_NAME[] = "cSouthBigClockDisplay";

// A name from the %d format above.
inline std::string Numbered(const char *format, unsigned int number)
{
    char name[64];
    std::snprintf(name, sizeof name, format, static_cast<int>(number));
    return name;
}
} // namespace SouthInfoViewsProtocol
