// The wire contract of the gate page's expander panels: the expander
// graph's driver (a server the surface's channel selector lite links to
// both ways) and the names of the panels' controls, markers and meters.
// Every name below follows the screen's prefix ("Un " on the editor's
// unified screen); a format's %s is filled with the word beside it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace GateExpanderPanelsProtocol
{
// The expander graph's driver, "%s" = where the graph sits.
inline constexpr char GRAPH_NAME_FORMAT[] = "%s Gate Expand Graph Widget";
inline constexpr char GRAPH_PROCESSING[] = "Processing";
constexpr UWORD GRAPH_PARAMETERS = 4;
constexpr UWORD P_GRAPH_GATE_IN = 0x1000;         // u8 bool: false shows the curve bypassed
constexpr UWORD P_GRAPH_UPPER_THRESHOLD = 0x1001; // u16 gain word (1/256 dB + 0x8000)
constexpr UWORD P_GRAPH_DEPTH = 0x1002;           // u16 gain word
constexpr UWORD P_GRAPH_LOWER_THRESHOLD = 0x1003; // u16 gain word

// A meter's display-state toggle (the gain-reduction meter's gate in).
constexpr UWORD P_METER_DISPLAY_STATE = 0x1006;

// The dual expander panel.
inline constexpr char DUAL_EXPANDER[] = "DualExp";
inline constexpr char UPPER_THRESHOLD_EDIT[] = "Gate Expand Upper Gain Threshold Edit Box";
inline constexpr char UPPER_THRESHOLD_MARKER[] = "Gate Expand Upper Gain Threshold";
inline constexpr char LOWER_THRESHOLD_EDIT[] = "Gate Expand Lower Gain Threshold Edit Box";
inline constexpr char LOWER_THRESHOLD_MARKER[] = "Gate Expand Lower Gain Threshold";
inline constexpr char RELEASE_RATE_SWITCH[] = "Gate Exponential Linear Release Rate Switch";
inline constexpr char ATTACK[] = "Gate Expander Attack";
inline constexpr char RELEASE[] = "Gate Expander Release";
// Both panels, "%s" = DUAL_EXPANDER or SOURCE_EXPANDER.
inline constexpr char DEPTH_FORMAT[] = "Gate Depth %s";
inline constexpr char DEPTH_MARKER_FORMAT[] = "Gate Depth Indicator %s";
inline constexpr char SIDE_CHAIN_METER_FORMAT[] = "Gate %s Side Chain Output Meter";
// "%s" = "Processing " + the panel's word.
inline constexpr char GR_METER_FORMAT[] = "%s Gate GR Meter";

// The source expander panel.
inline constexpr char SOURCE_EXPANDER[] = "SrcExp";
inline constexpr char TIMING_SWITCH[] = "Gate Timing Selection Switch";
inline constexpr char SOURCE_THRESHOLD_EDIT[] = "Gate Source Expand Gain Threshold Edit Box";
inline constexpr char SOURCE_THRESHOLD_MARKER[] = "Gate Source Expand Gain Threshold";

// The gate form's watcher of the selected channel's gate type.
inline constexpr char GATE_TYPE_WATCHER[] = "Gate Form Gate Type";
} // namespace GateExpanderPanelsProtocol
