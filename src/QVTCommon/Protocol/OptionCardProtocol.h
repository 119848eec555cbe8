// The wire contract of option-card identification: the rack's "Stagebox
// Option Card Discovery" and the surface's "Surface Option Card Discovery"
// inform one parameter with the card ids of their I/O-port slots: byte 0
// the number of entries, then that many pairs {slot, card id}. Slots 0-2
// are the rack's I/O ports, 3-4 the surface's.
//
// A Zorvane link card's status object publishes its transmit format (one
// byte; 2 means the card carries remote I/O boxes).
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace OptionCardProtocol
{
inline constexpr char RACK_DISCOVERY_NAME[] = "Stagebox Option Card Discovery";
inline constexpr char SURFACE_DISCOVERY_NAME[] = "Surface Option Card Discovery";
constexpr UWORD P_CARD_IDS = 0x1000;
constexpr int NUMBER_OF_SLOTS = 5;
constexpr int NUMBER_OF_RACK_SLOTS = 3;

// "%sPort B Zorvane Status - Port %d": unit prefix, user-facing port 1-5.
inline constexpr char ZORVANE_STATUS_NAME_FORMAT[] = "%sPort B Zorvane Status - Port %d";
constexpr UWORD ZORVANE_STATUS_P_TX_FORMAT = 0x1004;
} // namespace OptionCardProtocol
