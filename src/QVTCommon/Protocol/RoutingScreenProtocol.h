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

// Its controls, after the screen prefix.
inline constexpr char IP_DIRECT_OUT[] = "Routing Ip Direct Out";
inline constexpr char IP_DIRECT_OUT_SOURCE[] = "Routing Ip Direct Out Source";
inline constexpr char AUX_SEND_SOURCE_SELECT[] = "Routing Aux Send Source Select";

// A send entry's drivers: "<prefix> <what> <word> <routing type> <key>".
inline constexpr char SEND_LEVEL[] = "Routing Send Level";
inline constexpr char SEND_ON[] = "Routing Send On";
inline constexpr char PRE_POST[] = "Routing Pre Post";
inline constexpr char PAN[] = "Routing Pan";
inline constexpr char SURROUND_X[] = "Routing Surround X";
inline constexpr char SURROUND_Y[] = "Routing Surround Y";
inline constexpr char DIVERGENCE[] = "Routing Divergence";
inline constexpr char LFE[] = "Routing LFE";
inline constexpr char NON_LFE[] = "Routing Non LFE";
inline constexpr char LCR_MODE[] = "Routing LCR Mode";
inline constexpr const char *ENTRY_DRIVERS[] = {SEND_LEVEL, SEND_ON,    PRE_POST, PAN,     SURROUND_X,
                                                SURROUND_Y, DIVERGENCE, LFE,      NON_LFE, LCR_MODE};
} // namespace RoutingScreenProtocol
