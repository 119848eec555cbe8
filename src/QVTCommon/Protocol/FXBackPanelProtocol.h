// The net objects an FX unit's back panel makes for its patching lists, as
// other units find them: each name carries the FX unit from 1 and starts
// with the touch screen's prefix. Each holds the list's index at 0x1000.
#pragma once

namespace FXBackPanelProtocol
{
inline constexpr char PATCHING_TYPE_LIST[] = "FX Unit %d Patching Type List";
inline constexpr char SYSTEM_FX_CHANNEL_TYPE_LIST[] = "FX Unit %d System FX Channel Type List";
inline constexpr char INSERT_FX_CHANNEL_TYPE_LIST[] = "FX Unit %d Insert FX Channel Type List";
} // namespace FXBackPanelProtocol
