// The east area beside a touch screen: the net objects its three pages make
// (each named with the screen's prefix, "Pr", "Se", "Un" or "Ex", by
// cControlData::ApplyPrefix unless noted), and the parameters of the page
// objects and of the blocks' in-switch and peak relays.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <cstdio>
#include <string>

namespace EastAreaProtocol
{
// A page's own end of one surface soft page: page number from 1, then the
// screen's prefix (not through ApplyPrefix).
inline constexpr char PAGE_OBJECT_NAME[] = "East Page %d %s";
inline constexpr char SETUP_PAGE_OBJECT_NAME[] = "East Setup Page %d %s";
inline constexpr char SCENES_LIST_NAME[] = "East Page %d Scenes List %s";
// The set-up's option panels' controls, page number from 1 and the screen's
// prefix last (and the screen's prefix first, through ApplyPrefix); the
// send rows take "Top" or "Bottom" and the row's rotary from 1 first.
inline constexpr char SETUP_CHANNEL_LOCKED_LIST_DRIVER[] = "East Setup Channel Locked List Driver %d %s";
inline constexpr char SETUP_SENDS_CHANNEL_LOCKED_LIST_DRIVER[] = "East Setup Sends Channel Locked List Driver %d %s";
inline constexpr char SETUP_CHANNEL_LOCKED_NUMBER_DRIVER[] = "East Setup Channel Locked DataRep Driver %d %s";
inline constexpr char SETUP_FX_UNIT_DRIVER[] = "East Setup Channel Locked FX Unit Driver %d %s";
inline constexpr char SETUP_SENDS_LIST_DRIVER[] = "East Setup Sends %s %d Channel List Driver %d %s";
inline constexpr char SETUP_SENDS_NUMBER_DRIVER[] = "East Setup Sends %s %d Channel DataRep Driver %d %s";
// The special block's picture of a gate or compressor block: page number
// from 1, then "Top" or "Bottom" (and the screen's prefix first, through
// ApplyPrefix).
inline constexpr char SIDE_CHAIN_OUTPUT_METER[] = "East Page %d %s SideChainOutputMeter";
inline constexpr char GAIN_REDUCTION_METER[] = "East Page %d %s GainReductionMeter";
inline constexpr char LEFT_PROCESSING_OUTPUT_METER[] = "East Page %d %s LeftProcessingOutputMeter";
inline constexpr char RIGHT_PROCESSING_OUTPUT_METER[] = "East Page %d %s RightProcessingOutputMeter";
inline constexpr char GATE_GRAPH[] = "East Page %d %s GateGraph";
inline constexpr char EXPANDER_GRAPH[] = "East Page %d %s ExpanderGraph";
inline constexpr char COMPRESSOR_GRAPH[] = "East Page %d %s CompressorGraph";
inline constexpr char SIDE_CHAIN_SOURCE[] = "East Page %d %s SideChainSource";
inline constexpr char SIDE_CHAIN_GRAPH[] = "East Page %d %s SideChainGraph";
constexpr UWORD PAGE_OBJECT_PARAMETERS = 1;
constexpr UWORD PAGE_P_PAGE = 0x1000; // the 28-byte soft page, both ways with the surface
constexpr int PAGES = 3;

// A block's objects: page number from 1, then "Top" or "Bottom".
inline constexpr char TOP[] = "Top";
inline constexpr char BOTTOM[] = "Bottom";
inline constexpr char TOP_VALUE[] = "Top Value";
inline constexpr char BOTTOM_VALUE[] = "Bottom Value";
inline constexpr char GATE_TYPE_WATCHER[] = "East Page %d %s Gate Type Watcher";
inline constexpr char GATE_IN_OUT_SWITCH[] = "East Page %d %s Gate In Out Switch";
inline constexpr char COMP_TYPE_WATCHER[] = "East Page %d %s Comp Type Watcher";
inline constexpr char COMP_IN_OUT_SWITCH[] = "East Page %d %s Comp In Out Switch";
inline constexpr char IN_SWITCH[] = "East Page %d %s In Switch";
inline constexpr char PEAK_LED[] = "East Page %d %s Peak LED";
inline constexpr char PAN_CONTROL[] = "East Page %d %s PanControl %d";
// The ring colour the surface shows for white.
constexpr UBYTE RING_WHITE = 7;
// A send's pan runs from full left (0) to full right.
constexpr UWORD SEND_PAN_MAXIMUM = 74;
// These two carry the prefix themselves: prefix, page, row, control from 1.
inline constexpr char PARAM_CONTROL[] = "%s East Page %d %s ParamControl %d";
inline constexpr char SEND_VALUE[] = "%s East Page %d %s SendValue %d";

// The in-switch relay.
constexpr UWORD SWITCH_PARAMETERS = 2;
constexpr UWORD SWITCH_P_STATE = 0x1000; // u8, both ways with the processor's in/out
constexpr UWORD SWITCH_P_PRESS = 0x1001; // u8 from the surface's In key: non-zero pressed
// The peak relay.
constexpr UWORD PEAK_PARAMETERS = 3;
constexpr UWORD PEAK_P_LEVEL = 0x1000;       // s16 level, 1/256 dB
constexpr UWORD PEAK_P_OTHER_LEVEL = 0x1001; // s16 the other side's level
constexpr UWORD PEAK_P_STATE = 0x1002;       // u8 peak light
constexpr SWORD PEAK_LEVEL = -767;           // -3 dB and above lights
constexpr UBYTE PEAK_HOLD = 19;              // quieter levels before it goes out

// A send from main 3 (the mono main) into a channel that is not a matrix
// sits at these offsets from the send's own, by the receiving kind.
constexpr UWORD MAIN_3_SEND_INTO_INPUT = 0x3400;     // contract-part: an offset, not a parameter
constexpr UWORD MAIN_3_SEND_INTO_MIX = 0x2200;       // contract-part: an offset, not a parameter
constexpr UWORD MAIN_3_SEND_INTO_FX_RETURN = 0x1900; // contract-part: an offset, not a parameter

inline std::string BlockName(const char *format, int page, const char *part)
{
    char name[64];
    std::snprintf(name, sizeof name, format, page, part);
    return name;
}
inline std::string BlockName(const char *format, int page, bool top)
{
    return BlockName(format, page, top ? TOP : BOTTOM);
}
inline std::string PageObjectName(int page, const char *prefix)
{
    return BlockName(PAGE_OBJECT_NAME, page, prefix);
}
// The set-up's copy of page n (1 to 3) of the screen named by its suffix.
inline std::string SetupPageObjectName(int page, const char *suffix)
{
    return BlockName(SETUP_PAGE_OBJECT_NAME, page, suffix);
}
} // namespace EastAreaProtocol
