// Timing and limits of keep-alive and lost-communication detection.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

constexpr int KEEP_ALIVE_PERIOD_MS = 1000;
constexpr int TTL_AGEING_PERIOD_MS = 1000;
constexpr UBYTE TTL_START = 30;
constexpr UBYTE TTL_LOW_WARNING = 26; // warned while below this
