// The routing screen's back end, "<screen prefix> Routing Quick Widget": it
// hears the global direct outputs' follow flags on its three parameters,
// one byte each (0 or 1).
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace RoutingScreenProtocol
{
inline constexpr char QUICK_WIDGET_NAME[] = "Routing Quick Widget";
constexpr UWORD NUMBER_OF_PARAMETERS = 3;
constexpr UWORD P_DIRECT_OUT_FOLLOW_FADER = 0x1000;
constexpr UWORD P_DIRECT_OUT_FOLLOW_MUTE = 0x1001;
constexpr UWORD P_DIRECT_OUT_FOLLOW_TOTAL_GAIN = 0x1002;
} // namespace RoutingScreenProtocol
