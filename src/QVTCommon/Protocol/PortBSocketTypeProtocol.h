// The wire contract of the option-card slots' input socket types: the
// rack's "Stagebox Port B Plus Socket Type, %02d" (01 to 03, one per rack
// slot), the surface's "Surface Port B Plus Socket Type, %02d" (01 to 03
// mirror the rack's, 04 and 05 are the surface's own two slots) and the
// user interface's "TouchScreen Port B Plus Socket Type, %02d" (01 to 05,
// mirroring the surface's). Parameter P_FIRST_CHANNEL + channel holds the
// input socket type of channel 0-127, one byte: 1 a digital input, 2 and 3
// an analogue input with a microphone preamp (3 the deluxe one).
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <cstdio>
#include <string>

namespace PortBSocketTypeProtocol
{
inline constexpr char RACK_NAME_FORMAT[] = "Stagebox Port B Plus Socket Type, %02d";
inline constexpr char SURFACE_NAME_FORMAT[] = "Surface Port B Plus Socket Type, %02d";
inline constexpr char CLIENT_NAME_FORMAT[] = "TouchScreen Port B Plus Socket Type, %02d";
constexpr int NUMBER_OF_RACK_SLOTS = 3;
constexpr int NUMBER_OF_SURFACE_SLOTS = 5;
// The surface's objects by slot, SURFACE_NAME_FORMAT made for 1 to 5, for
// the tables that name them before anything runs.
inline constexpr const char *SURFACE_NAMES[NUMBER_OF_SURFACE_SLOTS] = {
    "Surface Port B Plus Socket Type, 01", "Surface Port B Plus Socket Type, 02", "Surface Port B Plus Socket Type, 03",
    "Surface Port B Plus Socket Type, 04", "Surface Port B Plus Socket Type, 05"};

constexpr UWORD NUMBER_OF_CHANNELS = 128;
constexpr UWORD P_FIRST_CHANNEL = 0x1000;
constexpr UWORD TYPE_LENGTH = 1;

constexpr UBYTE TYPE_NONE = 0;
constexpr UBYTE TYPE_DIGITAL = 1;
constexpr UBYTE TYPE_ANALOGUE = 2;
constexpr UBYTE TYPE_ANALOGUE_DELUXE = 3;

// The object of slot number n (1-based) of one of the formats above.
inline std::string ObjectName(const char *format, int number)
{
    char name[64];
    std::snprintf(name, sizeof name, format, number);
    return name;
}
} // namespace PortBSocketTypeProtocol
