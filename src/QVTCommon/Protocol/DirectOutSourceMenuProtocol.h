// The routing screen's direct output menu: a net object (touch-screen
// prefix + MENU_NAME) whose parameter 0x1000 is the input direct outputs'
// source point, linked both ways with the rack's "Global Direct Outputs"
// (DirectOutputProtocol); its list and its three follow switches are
// drivers of their own, each on parameter 0x1000.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace DirectOutSourceMenuProtocol
{
inline constexpr char MENU_NAME[] = "Direct Out Source Menu";
inline constexpr char SOURCE_LIST[] = "Direct Out Source List";
inline constexpr char FOLLOW_FADER_SWITCH[] = "Direct Out Follow Fader Switch";
inline constexpr char FOLLOW_MUTE_SWITCH[] = "Direct Out Follow Mute Switch";
inline constexpr char FOLLOW_TOTAL_MAIN_GAIN_SWITCH[] = "Direct Out Follow Total Main Gain Switch";
constexpr UWORD NUMBER_OF_PARAMETERS = 1;
// In and out: u8 eInputChannelSourcePoint (0..7).
constexpr UWORD P_SOURCE_POINT = 0x1000;
constexpr UWORD SOURCE_POINT_LENGTH = 1;
} // namespace DirectOutSourceMenuProtocol
