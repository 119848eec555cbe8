// The wire contract of the gate page's expander panels: the expander
// graph's driver (a server the surface's channel selector lite links to
// both ways) and the names of the panels' controls, markers and meters.
// Every name below follows the screen's prefix ("Un " on the editor's
// unified screen).
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/DynamicsFormsProtocol.h"

namespace GateExpanderPanelsProtocol
{
// The expander graph's driver, "%s" = where the graph sits; the gate
// page's own graph.
inline constexpr char GRAPH_NAME_FORMAT[] = "%s Gate Expand Graph Widget";
inline constexpr char PROCESSING_GRAPH[] = "Processing Gate Expand Graph Widget";
constexpr UWORD GRAPH_PARAMETERS = 4;
constexpr UWORD P_GRAPH_GATE_IN = 0x1000;         // u8 bool: false shows the curve bypassed
constexpr UWORD P_GRAPH_UPPER_THRESHOLD = 0x1001; // u16 gain word (1/256 dB + 0x8000)
constexpr UWORD P_GRAPH_DEPTH = 0x1002;           // u16 gain word
constexpr UWORD P_GRAPH_LOWER_THRESHOLD = 0x1003; // u16 gain word

// The dual expander panel.
inline constexpr char UPPER_THRESHOLD_EDIT[] = "Gate Expand Upper Gain Threshold Edit Box";
inline constexpr char UPPER_THRESHOLD_MARKER[] = "Gate Expand Upper Gain Threshold";
inline constexpr char LOWER_THRESHOLD_EDIT[] = "Gate Expand Lower Gain Threshold Edit Box";
inline constexpr char LOWER_THRESHOLD_MARKER[] = "Gate Expand Lower Gain Threshold";
inline constexpr char RELEASE_RATE_SWITCH[] = "Gate Exponential Linear Release Rate Switch";
inline constexpr char ATTACK[] = "Gate Expander Attack";
inline constexpr char RELEASE[] = "Gate Expander Release";
inline constexpr char DUAL_DEPTH[] = "Gate Depth DualExp";
inline constexpr char DUAL_DEPTH_MARKER[] = "Gate Depth Indicator DualExp";
inline constexpr char DUAL_SIDE_CHAIN_METER[] = "Gate DualExp Side Chain Output Meter";
inline constexpr char DUAL_GR_METER[] = "Processing DualExp Gate GR Meter";

// The source expander panel.
inline constexpr char SOURCE_DEPTH[] = "Gate Depth SrcExp";
inline constexpr char SOURCE_DEPTH_MARKER[] = "Gate Depth Indicator SrcExp";
inline constexpr char SOURCE_SIDE_CHAIN_METER[] = "Gate SrcExp Side Chain Output Meter";
inline constexpr char SOURCE_GR_METER[] = "Processing SrcExp Gate GR Meter";
inline constexpr char TIMING_SWITCH[] = "Gate Timing Selection Switch";
inline constexpr char SOURCE_THRESHOLD_EDIT[] = "Gate Source Expand Gain Threshold Edit Box";
inline constexpr char SOURCE_THRESHOLD_MARKER[] = "Gate Source Expand Gain Threshold";

// The gate form's watcher of the selected channel's gate type.
inline constexpr const char *GATE_TYPE_WATCHER = DynamicsFormsProtocol::GATE_TYPE_WATCHER;
} // namespace GateExpanderPanelsProtocol
