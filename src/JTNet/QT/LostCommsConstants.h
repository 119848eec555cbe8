// Timing and limits of keep-alive and lost-communication detection.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

constexpr int KEEP_ALIVE_PERIOD_MS = 1000;
constexpr int TTL_AGEING_PERIOD_MS = 1000;
constexpr UBYTE TTL_START = 30;
constexpr UBYTE TTL_LOW_WARNING = 26; // warned while below this
// The keep-alive: a utility payload of this one byte, in a datagram.
constexpr UBYTE KEEP_ALIVE_MESSAGE = 0x03;

// Link ids run from 1 to MAX_NUMBER_OF_CONNECTIONS; 0 is the local unit.
// True for an id that names a slot of the link tables.
constexpr bool IsValidConnectionId(UWORD id)
{
    return id != 0 && id <= MAX_NUMBER_OF_CONNECTIONS;
}
