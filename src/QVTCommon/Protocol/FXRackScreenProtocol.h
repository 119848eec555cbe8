// The net objects a touch screen's FX rack screen publishes, under the
// screen's prefix ("Un FX Direct Out Source"): the direct-output and PAFL
// drivers, the global tap tempo, and per FX unit n (from 1) its routing
// panels' controls ("FXSend 3 Control Fader") and its insert panel's
// ("FX Insert Control FXInsert 3 Control In"). Each holds its value at
// P_VALUE.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace FXRackScreenProtocol
{
constexpr UWORD P_VALUE = 0x1000;

inline constexpr char DIRECT_OUT_SOURCE_NAME[] = "FX Direct Out Source";
inline constexpr char DIRECT_OUT_FOLLOW_FADER_NAME[] = "FX Direct Out Follow Fader";
inline constexpr char DIRECT_OUT_FOLLOW_MUTE_NAME[] = "FX Direct Out Follow Mute";
inline constexpr char SURFACE_PAFL_DRIVER_NAME[] = "FX Surface PAFL Driver";
inline constexpr char GLOBAL_TAP_TEMPO_NAME[] = "Touchscreen FX Global Tap Tempo";

// %02d: the unit from 1; the FX return meters of its unit button, linked to
// the "Metering Repeater" (under the screen's prefix).
inline constexpr char UNIT_BUTTON_METER_LEFT[] = "FX Unit %02d Button Meter Left";
inline constexpr char UNIT_BUTTON_METER_RIGHT[] = "FX Unit %02d Button Meter Right";

// %d: the unit from 1. A control's name is "<panel> <control>".
inline constexpr char SEND_PANEL[] = "FXSend %d Control";
inline constexpr char RETURN_PANEL[] = "FXReturn %d Control";
inline constexpr char CURRENT_MIX_PANEL[] = "FXCurrent Mix %d Control";
inline constexpr char INSERT_PANEL[] = "FXInsert %d Control";
inline constexpr char CONTROL_NAME[] = "%s %s";  // contract-part: a control word after its panel

inline constexpr char FADER[] = "Fader";  // contract-part: a control word after its panel
inline constexpr char PAFL[] = "PAFL";  // contract-part: a control word after its panel
inline constexpr char MUTE[] = "Mute";  // contract-part: a control word after its panel
inline constexpr char METER[] = "Meter";  // contract-part: a control word after its panel
inline constexpr char PEQ_IN[] = "PEQ In";
inline constexpr char CURRENT_MIX_SEND_LEVEL[] = "Current Mix Send Level";

// The FX return PEQ panel's name, which completes its drivers' names
// (PEQGraphWidgetProtocol): %d the unit from 1 on the FX rack screen, %s
// the host's name elsewhere ("Insert A FX").
inline constexpr char PEQ_PANEL_NAME[] = "FX %d";
inline constexpr char NAMED_PEQ_PANEL_NAME[] = "%s FX";

// %s: the insert panel's name ("FXInsert 3 Control" on the FX rack screen).
inline constexpr char INSERT_IN[] = "FX Insert Control %s In";
inline constexpr char INSERT_SECOND_IN[] = "FX Insert Control %s 2nd In";
inline constexpr char INSERT_PEQ_SWITCH[] = "FX Insert Control %s PEQ Switch";
inline constexpr char INSERT_SEND_METER[] = "FX Insert Control %s Send Meter";
inline constexpr char INSERT_SECOND_SEND_METER[] = "FX Insert Control %s 2nd Send Meter";
inline constexpr char INSERT_RETURN_METER[] = "FX Insert Control %s Return Meter";
inline constexpr char INSERT_SECOND_RETURN_METER[] = "FX Insert Control %s 2nd Return Meter";
inline constexpr char INSERT_WET_DRY[] = "FX Insert Control %s Wet Dry";
inline constexpr char INSERT_DRY[] = "FX Insert Control %s Dry";
inline constexpr char INSERT_WET[] = "FX Insert Control %s Wet";
} // namespace FXRackScreenProtocol
