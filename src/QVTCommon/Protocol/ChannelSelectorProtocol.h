// The wire contract of the channel selectors: the rack's "Channel Selector
// Manager" hands a surface a selector number (a link from its parameter
// 0x1000 with sync answers one byte, 0 to 7, or 8 when every selector is
// taken); the rack's "Control Surface Channel Selector %02d" (number + 1)
// shows the selected channel's processing on 219 surface parameters, which
// the surface's "Control Surface Channel Selector Lite" mirrors one to one.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <cstdio>
#include <string>

namespace ChannelSelectorProtocol
{
inline constexpr char MANAGER_OBJECT_NAME[] = "Channel Selector Manager";
inline constexpr char SELECTOR_NAME_FORMAT[] = "Control Surface Channel Selector %02d";
inline constexpr char LITE_OBJECT_NAME[] = "Control Surface Channel Selector Lite";
// The rack's selector number 1 to 8 (the manager's selector number + 1).
inline std::string SelectorName(int number)
{
    char name[64];
    std::snprintf(name, sizeof name, SELECTOR_NAME_FORMAT, number);
    return name;
}

// The manager.
constexpr UWORD MANAGER_NUMBER_OF_PARAMETERS = 1;
constexpr UWORD PARAM_REQUEST_SELECTOR = 0x1000;
constexpr UBYTE NUMBER_OF_SELECTORS = 8;
constexpr UBYTE NO_SELECTOR_FREE = 8;

// The surface parameters of a selector (and of the lite).
constexpr UWORD FIRST_SURFACE_PARAMETER = 0x1000;
constexpr UWORD NUMBER_OF_SURFACE_PARAMETERS = 219;
constexpr UWORD LAST_SURFACE_PARAMETER = FIRST_SURFACE_PARAMETER + NUMBER_OF_SURFACE_PARAMETERS - 1;

// Each block below mirrors, one to one, the parameter of the selected
// channel's unit (or its relay) that the rack's links name beside it.
constexpr UWORD PARAM_VIRTUAL_SOUND_CHECK = 0x1000; // u8 bool
constexpr UWORD PARAM_STEREO_WIDTH = 0x1001;        // u16
constexpr UWORD PARAM_STEREO_MODE = 0x1002;         // u8
constexpr UWORD PARAM_HPF_FREQUENCY = 0x1003; // u16
constexpr UWORD PARAM_HPF_IN = 0x1004;        // u8
constexpr UWORD PARAM_HPF_TYPE = 0x1005;      // u8
constexpr UWORD PARAM_LPF_FREQUENCY = 0x1006; // u16
constexpr UWORD PARAM_LPF_IN = 0x1007;        // u8
constexpr UWORD PARAM_PREAMP_GAIN = 0x1008;
constexpr UWORD PARAM_PREAMP_TRIM = 0x1009;
constexpr UWORD PARAM_PREAMP_48V = 0x100A;
constexpr UWORD PARAM_PREAMP_PAD = 0x100B;
constexpr UWORD PARAM_POLARITY = 0x100C;
constexpr UWORD PARAM_SWITCH_MANAGER = 0x100D;
constexpr UWORD PARAM_SRC_BYPASS = 0x100E;
// The preamp model's eleven settings.
constexpr UWORD PARAM_MODEL_MODE = 0x100F; // u8: 0 none, 1 dual-stage, 2 single-stage valve
constexpr UWORD PARAM_MODEL_IN = 0x1010;
constexpr UWORD PARAM_MODEL_STAGE1_VALVE_TYPE = 0x1011;
constexpr UWORD PARAM_MODEL_HF = 0x1012;
constexpr UWORD PARAM_MODEL_STAGE2_VALVE_TYPE = 0x1013;
constexpr UWORD PARAM_MODEL_HI_DRIVE = 0x1014;
constexpr UWORD PARAM_MODEL_STAGE2_BIAS = 0x1015;
constexpr UWORD PARAM_MODEL_HARMONIC_GAIN = 0x1016;
constexpr UWORD PARAM_MODEL_OUT_TRIM = 0x1017;
constexpr UWORD PARAM_MODEL_TUBE_STAGE_TYPE = 0x1018;
constexpr UWORD PARAM_MODEL_TUBE_STAGE_DRIVE = 0x1019;
constexpr UWORD PARAM_GAIN_COMPENSATION = 0x101A;
// The gate's side-chain filter: band b's frequency and type (b 0 or 1).
constexpr UWORD PARAM_GATE_FILTER_FREQUENCY = 0x101B; // + b
constexpr UWORD PARAM_GATE_FILTER_TYPE = 0x101D;      // + b
// The gate.
constexpr UWORD PARAM_GATE_TYPE = 0x101F;
constexpr UWORD PARAM_GATE_RELEASE_TYPE = 0x1020;
constexpr UWORD PARAM_GATE_ATTACK = 0x1021;
constexpr UWORD PARAM_GATE_RELEASE = 0x1022;
constexpr UWORD PARAM_GATE_THRESHOLD = 0x1023;
constexpr UWORD PARAM_GATE_UPPER_THRESHOLD = 0x1024;
constexpr UWORD PARAM_GATE_LOWER_THRESHOLD = 0x1025;
constexpr UWORD PARAM_GATE_DEPTH = 0x1026;
constexpr UWORD PARAM_GATE_HOLD = 0x1027;
constexpr UWORD PARAM_GATE_TIMING_SELECTION = 0x1028;
constexpr UWORD PARAM_GATE_FILTER_BYPASS = 0x1029;
constexpr UWORD PARAM_GATE_FILTER_BAND_PASS = 0x102A;
constexpr UWORD PARAM_GATE_FILTER_BAND_PASS_FREQUENCY = 0x102B;
constexpr UWORD PARAM_GATE_IN = 0x102C;
constexpr UWORD PARAM_GATE_SIDE_CHAIN = 0x102D;
constexpr UWORD PARAM_PEQ_FIRST = 0x1034; // + 5 x band + value
// A PEQ band's five values, in order: u16 width, u16 frequency, u16 gain,
// the frequency range (u16 minimum, u16 maximum, from the rack only), u8 bypass.
constexpr UWORD PEQ_BAND_VALUES = 5;
constexpr UWORD PEQ_WIDTH = 0;
constexpr UWORD PEQ_FREQUENCY = 1;
constexpr UWORD PEQ_GAIN = 2;
constexpr UWORD PEQ_FREQUENCY_RANGE = 3;
constexpr UWORD PEQ_BYPASS = 4;
constexpr UWORD PEQBand(int band, UWORD value) { return UWORD(PARAM_PEQ_FIRST + PEQ_BAND_VALUES * band + value); }
constexpr UWORD PARAM_PEQ_IN = 0x1048;
constexpr UWORD PARAM_PEQ_BAND_1_TYPE = 0x1049;
constexpr UWORD PARAM_PEQ_BAND_4_TYPE = 0x104A;
// The compressor, 0x104B to 0x1074: its side-chain filter (band b's
// frequency and type, b 0 or 1), the common settings, the models' own
// settings (from the attack state to the bus ratio, in the unit's order)
// and the parallel mix.
constexpr UWORD PARAM_COMPRESSOR_FIRST = 0x104B;
constexpr UWORD PARAM_COMPRESSOR_SC_FREQUENCY = 0x104B; // + b
constexpr UWORD PARAM_COMPRESSOR_SC_TYPE = 0x104D;      // + b
constexpr UWORD PARAM_COMPRESSOR_ATTACK = 0x104F;
constexpr UWORD PARAM_COMPRESSOR_RELEASE = 0x1050;
constexpr UWORD PARAM_COMPRESSOR_SC_BYPASS = 0x1051;
constexpr UWORD PARAM_COMPRESSOR_SC_BAND_PASS = 0x1052;
constexpr UWORD PARAM_COMPRESSOR_SC_BAND_PASS_FREQUENCY = 0x1053;
constexpr UWORD PARAM_COMPRESSOR_THRESHOLD = 0x1054;
constexpr UWORD PARAM_COMPRESSOR_KNEE = 0x1055;
constexpr UWORD PARAM_COMPRESSOR_RATIO = 0x1056;
constexpr UWORD PARAM_COMPRESSOR_MAKEUP_RANGE = 0x1057; // from the rack only
constexpr UWORD PARAM_COMPRESSOR_MAKEUP = 0x1058;
constexpr UWORD PARAM_COMPRESSOR_IN = 0x1059;
constexpr UWORD PARAM_COMPRESSOR_TYPE = 0x105A;
constexpr UWORD PARAM_COMPRESSOR_MODEL_FIRST = 0x105B; // + i, i 0 to 22
constexpr UWORD COMPRESSOR_MODEL_SETTINGS = 23;
// Model settings the compressor page and its graph use by name.
constexpr UWORD PARAM_COMPRESSOR_DEPTH = 0x105F;
constexpr UWORD PARAM_COMPRESSOR_HOLD = 0x1060;
constexpr UWORD PARAM_COMPRESSOR_76_RATIO = 0x1061;
constexpr UWORD PARAM_COMPRESSOR_76_AB = 0x1064;
constexpr UWORD PARAM_COMPRESSOR_76_INPUT = 0x1065;
constexpr UWORD PARAM_COMPRESSOR_76_OUTPUT = 0x1066;
constexpr UWORD PARAM_COMPRESSOR_PARALLEL = 0x1072;
constexpr UWORD PARAM_COMPRESSOR_DRY = 0x1073;
constexpr UWORD PARAM_COMPRESSOR_WET = 0x1074;
static_assert(PARAM_COMPRESSOR_MODEL_FIRST + COMPRESSOR_MODEL_SETTINGS == PARAM_COMPRESSOR_PARALLEL,
              "the model settings run up to the parallel mix");
constexpr UWORD PARAM_COMPRESSOR_SIDE_CHAIN = 0x1075;
constexpr UWORD PARAM_GEQ_FIRST_GAIN = 0x1076;
constexpr UWORD PARAM_GEQ_IN = 0x1092;
constexpr UWORD PARAM_GEQ_TYPE = 0x1093;
constexpr UWORD PARAM_GEQ_GRAPH = 0x1094;
constexpr UWORD PARAM_GEQ_REDRAW = 0x1095;
// The graphic EQ's twelve parametric bands: value v (the PEQ_ values
// above) of band b at 0x1096 + 12 v + b.
constexpr UWORD PARAM_GEQ12_FIRST = 0x1096;
constexpr UWORD GEQ12_BANDS = 12;
constexpr UWORD GEQ12Band(int band, UWORD value) { return UWORD(PARAM_GEQ12_FIRST + GEQ12_BANDS * value + band); }
constexpr UWORD PARAM_GEQ12_BAND_1_TYPE = 0x10D2;
constexpr UWORD PARAM_GEQ12_BAND_12_TYPE = 0x10D3;
constexpr UWORD PARAM_GEQ_LPF_TYPE = 0x10D4;
constexpr UWORD PARAM_GEQ_HPF_TYPE = 0x10D5;
static_assert(GEQ12Band(0, PEQ_BAND_VALUES) == PARAM_GEQ12_BAND_1_TYPE, "the band types follow the five values");
constexpr UWORD PARAM_CHANNEL_SELECT = 0x10D6; // strip type, number in type, engine channel
constexpr UWORD PARAM_SELECT_RELEASE = 0x10D7; // empty, sent by the selector
constexpr UWORD PARAM_PAFL_NUMBER = 0x10D9;
constexpr UWORD PARAM_PAFL_CLEAR = 0x10DA;

// The rack selector's per-channel blocks that a surface links its own
// preamps and digital inputs to: + input channel, + mix.
constexpr UWORD INPUT_PREAMP_GAIN_BLOCK = 0x14DB;
constexpr UWORD INPUT_PREAMP_48V_BLOCK = 0x155B;
constexpr UWORD INPUT_PREAMP_PAD_BLOCK = 0x16DB;
constexpr UWORD INPUT_SRC_BYPASS_BLOCK = 0x175B;
constexpr UWORD MIX_PREAMP_GAIN_BLOCK = 0x754B;
constexpr UWORD MIX_PREAMP_48V_BLOCK = 0x758B;
constexpr UWORD MIX_PREAMP_PAD_BLOCK = 0x764B;
constexpr UWORD MIX_SRC_BYPASS_BLOCK = 0x768B;

constexpr UBYTE CHANNEL_SELECT_LENGTH = 3;
constexpr UBYTE NO_ENGINE_CHANNEL = 255;
constexpr UBYTE GRAPH_BAND_LENGTH = 21;
constexpr UBYTE NUMBER_OF_GRAPH_BANDS = 28;

// The kind of engine channel a selection addresses.
constexpr UBYTE CHANNEL_TYPE_INPUT = 0;
constexpr UBYTE CHANNEL_TYPE_FX_RETURN = 1;
constexpr UBYTE CHANNEL_TYPE_MIX = 2;
constexpr UBYTE CHANNEL_TYPE_MONITOR = 3;
constexpr UBYTE CHANNEL_TYPE_NONE = 4;

// The selected channel's inserts: assigned (read only), bypass (non-zero is
// out) and operating level (0 digital, 1 analogue, 2 -10 dBV), per insert.
constexpr UWORD PARAM_INSERT_A_ASSIGNED = 0x102E;
constexpr UWORD PARAM_INSERT_A_BYPASS = 0x102F;
constexpr UWORD PARAM_INSERT_A_LEVEL = 0x1030;
constexpr UWORD PARAM_INSERT_B_ASSIGNED = 0x1031;
constexpr UWORD PARAM_INSERT_B_BYPASS = 0x1032;
constexpr UWORD PARAM_INSERT_B_LEVEL = 0x1033;
} // namespace ChannelSelectorProtocol
