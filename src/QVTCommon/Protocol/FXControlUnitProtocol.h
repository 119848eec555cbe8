// The net objects an FX front panel makes for its controls and meters, as
// other units find them: every name starts with the touch screen's prefix
// and the panel's unit name (the host's name, a blank and the model's
// display name, "FXForm Bucket Brigade"), then the FX unit from 1.
#pragma once

#include <cstdio>
#include <string>

namespace FXControlUnitProtocol
{
// The FX screen, which names its panels and library form after itself.
inline constexpr char FX_SCREEN_HOST[] = "FXForm";
// The processing screen's FX unit tab, which does the same for its own.
inline constexpr char FX_UNIT_TAB_HOST[] = "FXUnitForm";
// %s %d %d: unit name, FX unit from 1, control number (FX parameter + 1 for
// a parameter's first control, above 48 for its further ones).
inline constexpr char PARAM_CONTROL_FORMAT[] = "%s %d ParamControl %d";
// %s %d %d: unit name, FX unit from 1, the panel's global tap button from 1.
inline constexpr char ALT_CONTROL_FORMAT[] = "%s %d AltControl %d";
// %s %d: unit name, FX unit from 1.
inline constexpr char LIBRARY_DRIVER_FORMAT[] = "%s Library Driver %d";
// %s %d %s: unit name, FX unit from 1, the meter's own name.
inline constexpr char METER_FORMAT[] = "%s %d %s";
inline constexpr char LEFT_TAP_METER[] = "Left Tap Meter";
inline constexpr char RIGHT_TAP_METER[] = "Right Tap Meter";
// The dynamic-EQ panel's band meters and its graph's meter object. %s %d
// %s %d: unit name, FX unit from 1, the meter's word, band from 1; %s %d:
// unit name, FX unit from 1.
inline constexpr char BAND_METER_FORMAT[] = "%s FX:%d %s %d";
inline constexpr char CUT_METER[] = "Cut Meter";
inline constexpr char BOOST_METER[] = "Boost Meter";
inline constexpr char THRESHOLD_METER[] = "Threshold Meter";
inline constexpr char THRESHOLD_FOCUS_METER[] = "ThrshFoc Meter";
inline constexpr char DYN_EQ_METER_OBJECT_FORMAT[] = "%s DynEQ %d Meter Netobject";
// The dynamic-EQ graph's meter object has no parameters; band b's gain
// (s16, 1/256 dB, 4608 below the graph's) arrives at M_DYN_EQ_GRAPH_BAND_GAIN
// + b, b below 4.
inline constexpr unsigned short DYN_EQ_GRAPH_METER_PARAMETERS = 0;
inline constexpr unsigned short M_DYN_EQ_GRAPH_BAND_GAIN = 0x100;
inline constexpr int DYN_EQ_GRAPH_BANDS = 4;
// The generic parameter pages' and the memory-test lamps' meters, named
// without the touch screen's prefix. %s %d: unit name, FX unit from 1 (and
// %d the output from 1).
inline constexpr char OUTPUT_METER_FORMAT[] = "%s %d Output Meter %d";
inline constexpr char LEFT_TAP_LED_METER_FORMAT[] = "%s FXUnit %d Left Tap Led Meter";
inline constexpr char RIGHT_TAP_LED_METER_FORMAT[] = "%s FXUnit %d Right Tap LED Meter";
inline constexpr char PASSED_LAMP_FORMAT[] = "%s FXUnit %d Passed Meter";
inline constexpr char FAILED_LAMP_FORMAT[] = "%s FXUnit %d Failed Meter";
inline constexpr char RUNNING_LAMP_FORMAT[] = "%s FXUnit %d Runing Meter";
// The two-tap delay's meters and endless rotaries' delta drivers, named
// without the touch screen's prefix. %s %d: unit name, FX unit from 1.
inline constexpr char LEFT_TAP_METER_FORMAT[] = "%s %d Left Tap Meter";
inline constexpr char RIGHT_TAP_METER_FORMAT[] = "%s %d Right Tap Meter";
inline constexpr char LEFT_DELAY_DELTA_DRIVER_FORMAT[] = "%s %d DelayLeftDeltaDriver";
inline constexpr char RIGHT_DELAY_DELTA_DRIVER_FORMAT[] = "%s %d DelayRightDeltaDriver";
// The multiband compressor panels' band threshold meters (BAND_METER_FORMAT
// with this word, or with THRESHOLD_FOCUS_METER for the focused ones) and
// their graph's meter object (%s %d: unit name, FX unit from 1).
inline constexpr char MBC_THRESHOLD_METER[] = "Thresh Meter";
inline constexpr char MBC_GRAPH_METER_OBJECT_FORMAT[] = "%s %d Meter Netobject";
// The multiband compressor panels' hidden group controls, linked to no
// parameter (%s %d: unit name, FX unit from 1): the four-band panel's and
// the three-band panel's.
inline constexpr char MBC_FOUR_LINK_CONTROL_FORMAT[] = "%s FX:%d Link TFT Control";
inline constexpr char MBC_FOUR_RELATIVE_CONTROL_FORMAT[] = "%s FX:%d Rel TFT Control";
inline constexpr char MBC_THREE_LINK_CONTROL_FORMAT[] = "%s FX:%d Link Control";
inline constexpr char MBC_THREE_RELATIVE_CONTROL_FORMAT[] = "%s FX:%d Rel Control";
// The graph's meter object has no parameters; band b's gain reduction (s16,
// 1/256 dB) arrives at M_MBC_GRAPH_GAIN_REDUCTION + b, b below 4.
inline constexpr unsigned short MBC_GRAPH_METER_PARAMETERS = 0;
inline constexpr unsigned short M_MBC_GRAPH_GAIN_REDUCTION = 0x100;
inline constexpr int MBC_GRAPH_BANDS = 4;
// A second control of the same parameter on a panel that shows one
// channel's controls in another's place while the channels are linked.
// %s %d %d: unit name, FX unit from 1, FX parameter + 1.
inline constexpr char LINKED_PARAM_CONTROL_FORMAT[] = "%s %d ParamControl %d Linked";
// The hidden controls of a panel's graph that follow the same parameters
// as the panel's own controls. %s %d %d: unit name, FX unit from 1, FX
// parameter + 1.
inline constexpr char GRAPH_PARAM_CONTROL_FORMAT[] = "%s %d ParamControl %dGraph";
inline constexpr char PARAM_CONTROL[] = "ParamControl"; // contract-part: the word of PARAM_CONTROL_FORMAT
inline constexpr char ALT_CONTROL[] = "AltControl";     // contract-part: the word of ALT_CONTROL_FORMAT

// "<unit name> <unit + 1> <word> <number>", as a name before the touch
// screen's prefix.
inline std::string ControlName(const std::string &unitName, int unit, const char *word, int number)
{
    char name[160];
    std::snprintf(name, sizeof name, "%s %d %s %d", unitName.c_str(), unit + 1, word, number);
    return name;
}
} // namespace FXControlUnitProtocol
