// The wire contract of the processing screen's compressor and gate pages:
// their type watchers and graph drivers (servers the surface's channel
// selector lite links to), and the names of every control driver the pages
// make. A page puts its screen's prefix before each name ("Un " on the
// editor's unified screen).
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace DynamicsFormsProtocol
{
// A type watcher's one parameter: u8 type (eCompressType / eGateType).
constexpr UWORD WATCHER_PARAMETERS = 1;
constexpr UWORD P_WATCHER_TYPE = 0x1000;

// The compressor graph's driver. u8 values: in, type, knee, A/B; the rest
// are u16 words.
constexpr UWORD COMP_GRAPH_PARAMETERS = 11;
constexpr UWORD P_COMP_GRAPH_IN = 0x1000;
constexpr UWORD P_COMP_GRAPH_TYPE = 0x1001;
constexpr UWORD P_COMP_GRAPH_GAIN = 0x1002;
constexpr UWORD P_COMP_GRAPH_THRESHOLD = 0x1003;
constexpr UWORD P_COMP_GRAPH_RATIO = 0x1004;
constexpr UWORD P_COMP_GRAPH_KNEE = 0x1005;
constexpr UWORD P_COMP_GRAPH_DEPTH = 0x1006;
constexpr UWORD P_COMP_GRAPH_76_RATIO = 0x1007;
constexpr UWORD P_COMP_GRAPH_76_AB = 0x1008;
constexpr UWORD P_COMP_GRAPH_76_INPUT = 0x1009;
constexpr UWORD P_COMP_GRAPH_76_OUTPUT = 0x100A;

// The gate graph's driver: u8 in, u16 depth, u16 threshold, u8 type.
constexpr UWORD GATE_GRAPH_PARAMETERS = 4;
constexpr UWORD P_GATE_GRAPH_IN = 0x1000;
constexpr UWORD P_GATE_GRAPH_DEPTH = 0x1001;
constexpr UWORD P_GATE_GRAPH_THRESHOLD = 0x1002;
constexpr UWORD P_GATE_GRAPH_TYPE = 0x1003;

// The side-chain filter graph (a parametric graph in side-chain mode).
constexpr UWORD P_SCF_GRAPH_IN = 0x1000;
constexpr UWORD P_SCF_GRAPH_BAND_PASS = 0x1001;
constexpr UWORD P_SCF_GRAPH_BAND_PASS_FREQUENCY = 0x1002;
constexpr UWORD P_SCF_GRAPH_HPF_FREQUENCY = 0x1005;
constexpr UWORD P_SCF_GRAPH_LPF_FREQUENCY = 0x1006;
constexpr UWORD P_SCF_GRAPH_HPF_TYPE = 0x1009;
constexpr UWORD P_SCF_GRAPH_LPF_TYPE = 0x100A;

// The compressor page.
inline constexpr char COMP_TYPE_WATCHER[] = "Processing Comp Type Watcher";
inline constexpr char COMP_GRAPH[] = "Processing Comp Graph Widget";
inline constexpr char COMP_SCF_GRAPH[] = "Processing Comp SCF Graph";
inline constexpr char COMP_IN_OUT[] = "Comp In Out Switch";
inline constexpr char COMP_KNEE[] = "Comp Knee Latching Switch";
inline constexpr char COMP_PARALLEL[] = "Comp Parallel Switch";
inline constexpr char COMP_ATTACK[] = "Comp Attack Edit Box";
inline constexpr char COMP_RELEASE[] = "Comp Release Edit Box";
inline constexpr char COMP_HOLD[] = "Comp Hold Edit Box";
inline constexpr char COMP_DEPTH[] = "Comp Depth Edit Box";
inline constexpr char COMP_THRESHOLD[] = "Comp Threshold Gain Edit Box";
inline constexpr char COMP_GAIN[] = "Comp Gain Edit Box";
inline constexpr char COMP_RATIO[] = "Comp Ratio Edit Box";
inline constexpr char COMP_DRY[] = "Comp Dry Control";
inline constexpr char COMP_WET[] = "Comp Wet Control";
inline constexpr char COMP_SIDE_CHAIN_METER[] = "Comp Side Chain Output Meter";
inline constexpr char COMP_OUT_METER[] = "Processing Comp Out Meter";
inline constexpr char COMP_GR_METER[] = "Processing Comp GR Meter";
inline constexpr char COMP_SCF_PANEL[] = "Comp SCF In Panel";
inline constexpr char COMP_SIDE_CHAIN_PREFIX[] = "Comp";  // contract-part: the page word before its side-chain drivers

// The gate page.
inline constexpr char GATE_TYPE_WATCHER[] = "Processing Gate Type Watcher";
inline constexpr char GATE_GRAPH[] = "Processing Gate Graph Widget";
inline constexpr char GATE_SCF_GRAPH[] = "Processing Gate SCF Graph";
inline constexpr char GATE_IN_OUT[] = "Gate In Out Switch";
inline constexpr char GATE_ATTACK[] = "Gate Attack Edit Box";
inline constexpr char GATE_RELEASE[] = "Gate Release Edit Box";
inline constexpr char GATE_HOLD[] = "Gate Hold Edit Box";
inline constexpr char GATE_THRESHOLD[] = "Gate Threshold Gain Edit Box";
inline constexpr char GATE_DEPTH[] = "Gate Gain Edit Box";
inline constexpr char GATE_SIDE_CHAIN_METER[] = "Gate Processing Side Chain Output Meter";
inline constexpr char GATE_GR_METER[] = "Processing Gate GR Meter";
inline constexpr char GATE_SIDE_CHAIN_PREFIX[] = "Gate";  // contract-part: the page word before its side-chain drivers

// The side-chain filter panel's drivers, after the page's prefix above.
inline constexpr char SC_IN_OUT[] = " Side Chain In Out Switch";
inline constexpr char SC_HPF[] = " Side Chain HPF TFT Edit Box";
inline constexpr char SC_LPF[] = " Side Chain LPF TFT Edit Box";
inline constexpr char SC_BAND_PASS[] = " Side Chain Band Pass TFT Edit Box";
inline constexpr char SC_HPF_TYPE[] = " Side Chain HPF Type Switch";
inline constexpr char SC_LPF_TYPE[] = " Side Chain LPF Type Switch";
inline constexpr char SC_BAND_PASS_TYPE[] = " Side Chain Band Pass Type Switch";
} // namespace DynamicsFormsProtocol
