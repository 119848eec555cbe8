// The net objects of the processing screen's overview pages: the insert
// panels' drivers, which the surface's channel selector lite tells whether
// the selected channel's insert is assigned and bypassed, and the delay
// panels' drivers, which follow the rack's delay settings (temperature and
// display units). %s is the page's panel name ("Input", "Input Ins A",
// "Input Ins B", "Mix").
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace ProcessingOverviewProtocol
{
inline constexpr char INPUT_PANEL_NAME[] = "Input"; // contract-part: the start of the page's driver names
inline constexpr char INPUT_INSERT_A_PANEL_NAME[] = "Input Ins A"; // contract-part: the start of the page's driver names
inline constexpr char INPUT_INSERT_B_PANEL_NAME[] = "Input Ins B"; // contract-part: the start of the page's driver names
inline constexpr char MIX_PANEL_NAME[] = "Mix"; // contract-part: the start of the page's driver names

// Insert driver: one byte each, read as a boolean.
inline constexpr char INSERT_DRIVER_FORMAT[] = "%s Insert Overview Form";
constexpr UWORD INSERT_DRIVER_PARAMETERS = 2;
constexpr UWORD P_INSERT_ASSIGNED = 0x1000;
constexpr UWORD P_INSERT_BYPASSED = 0x1001;

// Delay driver: the temperature word (0x8000 + 256 x degrees Celsius) and
// the delay units index (0 ms, 1 m, 2 ft, 3 samples).
inline constexpr char DELAY_DRIVER_FORMAT[] = "%s Delay Overview Form Driver";
constexpr UWORD DELAY_DRIVER_PARAMETERS = 2;
constexpr UWORD P_DELAY_TEMPERATURE = 0x1000;
constexpr UWORD P_DELAY_UNITS = 0x1001;
// The delay panel's own controls, linked to the channel's delay relay.
inline constexpr char DELAY_VALUE_FORMAT[] = "%s Delay TextField"; // contract-part: the delay tiles' own fields end alike
inline constexpr char DELAY_BYPASS_FORMAT[] = "%s Delay Bypass";

// The panels that take no name from their page name their drivers with
// these: the gate panel of the input page, the GEQ panel of the mix page.
inline constexpr char GATE_PANEL_NAME[] = "Input Overview"; // contract-part: the start of the gate panel's driver names
inline constexpr char GEQ_PANEL_NAME[] = "Mix Overview"; // contract-part: the start of the GEQ panel's driver names
// The GEQ panel's twelve-band graph's base name.
inline constexpr char GEQ_TWELVE_BAND_GRAPH_KIND[] = "NEQ Overview"; // contract-part: the graph's drivers' names start so

// The preamp panel's model type watcher (the selector lite's model mode).
inline constexpr char PREAMP_MODEL_TYPE_FORMAT[] = "%s Input Preamp Model Type";

// The compressor panel's drivers.
inline constexpr char COMP_SCF_GRAPH_FORMAT[] = "%s Comp SCF Graph";
inline constexpr char COMP_GRAPH_FORMAT[] = "%s Comp Graph Widget";
inline constexpr char COMP_GR_METER_FORMAT[] = "%s Comp GR Meter";
inline constexpr char COMP_OUT_METER_FORMAT[] = "%s Comp Out Meter";
inline constexpr char COMP_TYPE_WATCHER_FORMAT[] = "%s Comp Type Watcher";
inline constexpr char COMP_IN_OUT_FORMAT[] = "%s Comp In Out Switch";

// The gate panel's drivers (%s GATE_PANEL_NAME).
inline constexpr char GATE_SCF_GRAPH_FORMAT[] = "%s Gate SCF Graph";
inline constexpr char GATE_GRAPH_FORMAT[] = "%s Gate Graph Widget";
inline constexpr char GATE_GR_METER_FORMAT[] = "%s Gate GR Meter";
inline constexpr char GATE_IN_OUT_FORMAT[] = "%s Gate In Out Switch";
inline constexpr char GATE_TYPE_WATCHER_FORMAT[] = "%s Gate Type Watcher";

// The GEQ panel's type driver: the selected mix's GEQ type (one byte,
// GraphicEQWidgetProtocol::P_GEQ_TYPE).
inline constexpr char GEQ_TYPE_DRIVER_NAME[] = "GEQ Overview Type Driver";
} // namespace ProcessingOverviewProtocol
