// The surface's two south configuration managers, one per screen: each
// keeps the list of views of its screen's south area. Parameter 0x1000
// carries the whole list (a list format byte, then one view record after
// the other); the managers answer the get-status with format 3 and take a
// set-status of format 3 or lower.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <cstdio>
#include <string>

namespace SouthConfigProtocol
{
inline constexpr char PROCESSING_OBJECT_NAME[] = "South Processing Config Manager";
inline constexpr char SETTINGS_OBJECT_NAME[] = "South Settings Config Manager";
constexpr UWORD NUMBER_OF_PARAMETERS = 1;
constexpr UWORD P_CONFIGURATION_LIST = PARAMETER_BASE + 0;
constexpr UBYTE LIST_FORMAT_VERSION = 3;
// A screen's list holds at most this many views, as the set-up screen
// allows: the readers of a list leave out the views past it.
constexpr int MAXIMUM_VIEWS = 20;
// The first byte a touch screen's change carries (the manager does not read it).
constexpr UBYTE CLIENT_LIST_FORMAT = 1;

// A touch screen's client of its screen's list, "%s" its screen's prefix
// ("Pr", "Se", "Un" or "Ex").
inline constexpr char CLIENT_NAME_FORMAT[] = "South Config Client %s";
// A name made from one of the formats here and a screen's prefix.
inline std::string ScreenName(const char *format, const char *screenPrefix)
{
    char name[64];
    std::snprintf(name, sizeof(name), format, screenPrefix != nullptr ? screenPrefix : "");
    return name;
}
inline std::string ClientName(const char *screenPrefix)
{
    return ScreenName(CLIENT_NAME_FORMAT, screenPrefix);
}

// The south area's drivers of the surface's view-mode and Home switches,
// "%s" the screen's prefix.
inline constexpr char VIEW_MODE_SWITCH_NAME_FORMAT[] = "South View Mode Switch %s";
inline constexpr char HOME_SWITCH_NAME_FORMAT[] = "South Home Switch %s";
inline std::string ViewModeSwitchName(const char *screenPrefix)
{
    return ScreenName(VIEW_MODE_SWITCH_NAME_FORMAT, screenPrefix);
}
inline std::string HomeSwitchName(const char *screenPrefix)
{
    return ScreenName(HOME_SWITCH_NAME_FORMAT, screenPrefix);
}

// The files, in the south configuration folder.
inline constexpr char PROCESSING_FILE_NAME[] = "SouthProcessingScreen.dat";
inline constexpr char SETTINGS_FILE_NAME[] = "SouthSettingsScreen.dat";
} // namespace SouthConfigProtocol
