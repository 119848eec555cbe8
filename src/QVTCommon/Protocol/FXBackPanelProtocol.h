// The net objects an FX unit's back panel makes for its controls, as other
// units find them: each name carries the FX unit from 1 and starts with the
// touch screen's prefix. The lists hold their index at 0x1000, the numbers
// their controller word.
#pragma once

namespace FXBackPanelProtocol
{
inline constexpr char PATCHING_TYPE_LIST[] = "FX Unit %d Patching Type List";
inline constexpr char SYSTEM_FX_CHANNEL_TYPE_LIST[] = "FX Unit %d System FX Channel Type List";
inline constexpr char INSERT_FX_CHANNEL_TYPE_LIST[] = "FX Unit %d Insert FX Channel Type List";
inline constexpr char SYSTEM_FX_CHANNEL_NUMBER[] = "FXUnit %d System FX Channel Number";
inline constexpr char INSERT_FX_CHANNEL_NUMBER[] = "FXUnit %d Insert FX Channel Number";
inline constexpr char DUAL_MONO_LEFT_CHANNEL_NUMBER[] = "FXUnit %d Insert FX Dual Mono Left Channel Number";
inline constexpr char DUAL_MONO_RIGHT_CHANNEL_NUMBER[] = "FXUnit %d Insert FX Dual Mono Right Channel Number";
inline constexpr unsigned short P_VALUE = 0x1000;
} // namespace FXBackPanelProtocol
