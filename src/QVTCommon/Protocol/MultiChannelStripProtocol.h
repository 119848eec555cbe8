// The net objects the multi-channel overview's input and mix-output strips
// make for their drivers, and the engine parameters they follow. A driver is
// named prefix + function word + " " + the strip's position (decimal), so an
// input and a mix-output strip at one position never share a name.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace MultiChannelStripProtocol
{
inline constexpr char INPUT_PREFIX[] = "MultiChannel Ip ";
inline constexpr char MIX_OUTPUT_PREFIX[] = "MultiChannel Mo ";
// A DCA strip's two switches, followed by " " and the strip's position;
// both follow the surface's MCA activation settings.
inline constexpr char DCA_ALLOW_MCA[] = "MultiChannel DCA Allow MCA";
inline constexpr char DCA_MCA_FORCE_ON_MIX[] = "MultiChannel DCA MCA Force On Mix";
// A monitor strip's switch of one candidate channel, followed by " ", the
// strip's position, " " and the candidate's position.
inline constexpr char MONITOR_MEMBER[] = "MultiChannel Monitor Member";

// An FX strip's drivers: FX_PREFIX + function word + " " + the strip's
// position, the words in the FX back end's driver order.
inline constexpr char FX_PREFIX[] = "MultiChannel FX ";
inline constexpr const char *FX_DRIVER_WORDS[] = {
    "Channel Pan", "Ret Surround Mode", "Ret Divergence", "Ret Surround X", "Ret Surround Y",  // contract-part: a function word
    "Ret LFE", "Ret Non LFE", "Channel Meter Left", "Channel Meter Right"};  // contract-part: a function word
inline constexpr char FX_RETURN_PEQ_WORD[] = "Return PEQ";  // contract-part: a function word

// Function words, in the processing strips' driver order.
inline constexpr const char *DRIVER_WORDS[] = {
    "Preamp Meter Left", "Preamp Meter Right", "Preamp", "Pad", "48V", "Pol", "SRC Bypass", "Trim",  // contract-part: a function word
    "Preamp Model Type", "Gate GR Meter", "Gate Threshold", "Gate Upper Threshold", "Gate Lower Threshold",  // contract-part: a function word
    "Gate Depth", "Gate Bypass", "Gate Type", "Comp GR Meter", "Comp Threshold", "Comp Gain", "Comp Ratio",  // contract-part: a function word
    "Comp Depth", "Comp A76 Input", "Comp A76 Output", "Comp Knee", "Comp Bypass", "Comp Type",  // contract-part: a function word
    "Comp A76 Ratio", "Comp AB", "Pan", "Surround Mode", "Divergence", "Surround X", "Surround Y", "LFE",  // contract-part: a function word
    "Non LFE", "Channel Meter Left", "Channel Meter Right"};  // contract-part: a function word
// The input strip's own automatic mic mixer drivers.
inline constexpr char AMM_METER_WORD[] = "AMM Meter";
inline constexpr char AMM_BYPASS_WORD[] = "AMM Bypass";
inline constexpr char AMM_MUTE_WORD[] = "AMM Mute";
inline constexpr char AMM_ON_WORD[] = "AMM On";

// What every driver receives on: meters with level and peak pairs take
// 0x1001, single values 0x1000.
constexpr UWORD DRIVER_VALUE = 0x1000;
constexpr UWORD DRIVER_LEVEL_AND_PEAK = 0x1001;

// The socket's preamp object.
constexpr UWORD PREAMP_GAIN = 0x1001;
constexpr UWORD PREAMP_48V = 0x1003;
constexpr UWORD PREAMP_PAD = 0x1004;

// The channel's gate intermediate.
constexpr UWORD GATE_THRESHOLD = 0x1001;
constexpr UWORD GATE_UPPER_THRESHOLD = 0x1002;
constexpr UWORD GATE_LOWER_THRESHOLD = 0x1003;
constexpr UWORD GATE_DEPTH = 0x1006;
constexpr UWORD GATE_BYPASS = 0x1009;
constexpr UWORD GATE_TYPE = 0x100B;

// The channel's compressor intermediate.
constexpr UWORD COMP_THRESHOLD = 0x1000;
constexpr UWORD COMP_KNEE = 0x1001;
constexpr UWORD COMP_RATIO = 0x1002;
constexpr UWORD COMP_GAIN = 0x1006;
constexpr UWORD COMP_BYPASS = 0x1007;
constexpr UWORD COMP_TYPE = 0x1008;
constexpr UWORD COMP_DEPTH = 0x100D;
constexpr UWORD COMP_A76_RATIO = 0x100F;
constexpr UWORD COMP_AB = 0x1012;
constexpr UWORD COMP_A76_INPUT = 0x1013;
constexpr UWORD COMP_A76_OUTPUT = 0x1014;

// The EQ graphs' net objects.
inline constexpr char FILTERS_GRAPH_WORD[] = "HPF";  // contract-part: a function word
inline constexpr char PEQ_GRAPH_WORD[] = "PEQ";  // contract-part: a function word

// The low-pass band of the filters graph has no range or type parameter:
// 20 Hz to 20 kHz in frequency words, drawn as a low pass.
constexpr UWORD LPF_GRAPH_MINIMUM = 10699;
constexpr UWORD LPF_GRAPH_MAXIMUM = 56622;
constexpr UBYTE LPF_GRAPH_TYPE = 3;

// The sync byte of each kind of link: controls are brought up to date at
// once, meters are not, the automatic mic mixer's mirror answers once.
constexpr UBYTE CONTROL_SYNC = 255;
constexpr UBYTE METER_SYNC = 0;
constexpr UBYTE AMM_SYNC = 1;
} // namespace MultiChannelStripProtocol
