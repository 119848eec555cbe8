// The names of the net objects the south area's meter views create: the
// drivers of one channel strip (by view index and the strip's place in its
// bank), the list drivers of a meter view's settings (by the configuration
// object's number), and the automatic mic mixer view's drivers (by slot or
// mixer, then view index). The views' index is unique across views and
// screens, so no two views share a name. The strips' meters hold their
// level at P_LEVEL, the gain-reduction meters theirs at P_GAIN_REDUCTION.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <cstdio>
#include <string>

namespace SouthMeterViewsProtocol
{
// One strip: %d the view index, %d the strip's place in the bank.
inline constexpr char LEFT_METER_NAME_FORMAT[] = "meter_view_%d_meter_%d";
inline constexpr char RIGHT_METER_NAME_FORMAT[] = "stereo_meter_view_%d_meter_%d";
inline constexpr char COMP_GR_METER_NAME_FORMAT[] = "meterCompGR_view_%d_meter_%d";
inline constexpr char COMP_IN_NAME_FORMAT[] = "compIn_view_%d_meter_%d";
inline constexpr char GATE_GR_METER_NAME_FORMAT[] = "meterGateGR_view_%d_meter_%d";
inline constexpr char GATE_IN_NAME_FORMAT[] = "gateIn_view_%d_meter_%d";
// Where the metering engine's links reach a strip's meters.
constexpr UWORD P_LEVEL = 0x1001;
constexpr UWORD P_GAIN_REDUCTION = 0x1000;

// A meter view's settings: %d the configuration object's number.
inline constexpr char BANK_LIST_NAME_FORMAT[] = "South Meter Config Bank List %d";
inline constexpr char INPUT_POINT_LIST_NAME_FORMAT[] = "South Meter Config Input Meter Point List %d";
inline constexpr char MIX_POINT_LIST_NAME_FORMAT[] = "South Meter Config Mix Meter Point List %d";

// The automatic mic mixer view: %d the slot (0 to 63), then the view index.
inline constexpr char AMM_ON_NAME_FORMAT[] = "SMeterAMM %d On Driver View %d";
inline constexpr char AMM_MUTE_NAME_FORMAT[] = "SMeterAMM %d Mute Driver View %d";
inline constexpr char AMM_CHAIR_NAME_FORMAT[] = "SMeterAMM %d Chair Driver View %d";
inline constexpr char AMM_SOLO_NAME_FORMAT[] = "SMeterAMM %d Solo Driver View %d";
inline constexpr char AMM_GAIN_NAME_FORMAT[] = "SMeterAMM %d Gain Driver View %d";
// %d the mixer (0 to 3), then the view index.
inline constexpr char AMM_BYPASS_NAME_FORMAT[] = "SMeterAMM %d Bypass Driver View %d";
// %d the view index.
inline constexpr char AMM_MODE_NAME_FORMAT[] = "SMeterAMM Mode Driver View %d";
// Where the mic mixer manager's links reach every driver of the view.
constexpr UWORD P_AMM_VALUE = 0x1000;
constexpr int AMM_SLOTS = 64;
constexpr int MOST_AMMS = 4;

// A name from one of the formats above with its numbers.
inline std::string Name(const char *format, int first)
{
    char name[96];
    std::snprintf(name, sizeof(name), format, first);
    return name;
}
inline std::string Name(const char *format, int first, int second)
{
    char name[96];
    std::snprintf(name, sizeof(name), format, first, second);
    return name;
}
} // namespace SouthMeterViewsProtocol
