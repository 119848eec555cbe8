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
// The first byte a touch screen's change carries (the manager does not read it).
constexpr UBYTE CLIENT_LIST_FORMAT = 1;

// A touch screen's client of its screen's list, "%s" its screen's prefix
// ("Pr", "Se", "Un" or "Ex").
inline constexpr char CLIENT_NAME_FORMAT[] = "South Config Client %s";
inline std::string ClientName(const char *screenPrefix)
{
    char name[64];
    std::snprintf(name, sizeof(name), CLIENT_NAME_FORMAT, screenPrefix != nullptr ? screenPrefix : "");
    return name;
}

// The files, in the south configuration folder.
inline constexpr char PROCESSING_FILE_NAME[] = "SouthProcessingScreen.dat";
inline constexpr char SETTINGS_FILE_NAME[] = "SouthSettingsScreen.dat";
} // namespace SouthConfigProtocol
