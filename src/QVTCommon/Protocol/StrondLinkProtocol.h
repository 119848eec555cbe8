// The remote I/O link net objects: the rack's built-in link (its name is
// IOObjectNames::RACK_STROND_LINK), the surface's, and the link cards in
// the I/O-module slots, for the objects and every client that links to
// them.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace StrondLinkProtocol
{
// %d: the slot, from 1.
inline constexpr char RACK_CARD_NAME_FORMAT[] = "Stagebox Port B Plus Strond Option Card, %d";
inline constexpr char SURFACE_LINK_NAME[] = "Surface Strond NetObject";
inline constexpr char SURFACE_CARD_NAME_FORMAT[] = "Surface Port B Plus Strond Option Card, %d";
constexpr int RACK_CARD_SLOTS = 3;
constexpr int SURFACE_CARD_SLOTS = 2;
// The surface's cards' names, slot 1 first, for tables that need them whole.
inline constexpr const char *SURFACE_CARD_NAMES[SURFACE_CARD_SLOTS] = {"Surface Port B Plus Strond Option Card, 1",
                                                                      "Surface Port B Plus Strond Option Card, 2"};

// 0x1000 + pair: the output pair's stereo link flag (one byte), 20 pairs;
// 0x1014 the link's local status (5 bytes); 0x1015 + slot the status of
// the box in slot 0 to 9.
constexpr int NUMBER_OF_PAIRS = 20;
constexpr UWORD P_FIRST_PAIR = 0x1000;
constexpr UWORD P_LAST_PAIR = P_FIRST_PAIR + NUMBER_OF_PAIRS - 1;
constexpr UWORD P_LOCAL_STATUS = 0x1014;
constexpr int NUMBER_OF_BOX_SLOTS = 10;
constexpr UWORD P_FIRST_BOX_STATUS = 0x1015;
constexpr UWORD P_LAST_BOX_STATUS = P_FIRST_BOX_STATUS + NUMBER_OF_BOX_SLOTS - 1;
static_assert(P_LAST_PAIR + 1 == P_LOCAL_STATUS && P_LOCAL_STATUS + 1 == P_FIRST_BOX_STATUS, "one block after another");
} // namespace StrondLinkProtocol
