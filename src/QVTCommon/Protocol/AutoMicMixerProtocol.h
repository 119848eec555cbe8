// The wire contract of the rack's automatic mic mixers ("AutoMicMixer"):
// up to 64 input channels mixed in 1, 2 or 4 AMMs. Gains travel as gain
// words (GainToUWORD), flags as one byte. The AMM meter source point lives
// on the rack's "Global Metering Sources".
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"

namespace AutoMicMixerProtocol
{
inline constexpr char RACK_OBJECT_NAME[] = "AutoMicMixer";
inline constexpr const char *METERING_SOURCES_NAME = MeteringProtocol::GLOBAL_METERING_SOURCES_NAME;

constexpr int NUMBER_OF_INPUTS = 128;
constexpr int NUMBER_OF_AMM_CHANNELS = 64;
constexpr int MAX_AMMS = 4;
constexpr UWORD UNASSIGNED_INPUT = 0xFFFF;

// Rack parameters; "+ ch" blocks run over the 128 inputs, "+ a" over the
// four AMMs.
constexpr UWORD RACK_METERS = 0x1000;          // 128 signed words
constexpr UWORD RACK_CHANNEL_ACTIVE = 0x1001;  // + ch, bool
constexpr UWORD RACK_NUMBER_OF_AMMS = 0x1081;  // byte: 1, 2 or 4
constexpr UWORD RACK_INPUT_ASSIGN = 0x1082;    // 64 words, 0xFFFF unassigned
constexpr UWORD RACK_GATE_DEPTH = 0x1083;      // gain word
constexpr UWORD RACK_HOLD_TIME = 0x1084;       // word, twice the value
constexpr UWORD RACK_ATTENUATION = 0x1085;     // byte
constexpr UWORD RACK_PRIORITY = 0x1086;        // + ch, gain word
constexpr UWORD RACK_MODE = 0x1106;            // bool
constexpr UWORD RACK_SC_HPF = 0x1107;          // word
constexpr UWORD RACK_SC_LPF = 0x1108;          // word
constexpr UWORD RACK_SOLO = 0x1109;            // + ch, bool
constexpr UWORD RACK_CHAIR = 0x1189;           // + ch, bool
constexpr UWORD RACK_CHAIR_OVERRIDE = 0x1209;  // gain word
constexpr UWORD RACK_BMO = 0x120A;             // + a, bool
constexpr UWORD RACK_CHAIR_THRESHOLD = 0x128E; // gain word of 16 times the value
constexpr UWORD RACK_BYPASS = 0x128F;          // + a, bool
constexpr UWORD RACK_FOLLOW_FADER = 0x1293;    // bool
constexpr UWORD RACK_AMM_MUTE = 0x1294;        // + ch, bool
constexpr UWORD RACK_METER_SOURCE = 0x1494;    // byte, mirrored with the PAFL source
constexpr UWORD RACK_PAFL_SOURCE = 0x1495;     // byte
constexpr UWORD RACK_PARAMETERS = 1174;

// "Global Metering Sources": the pick-off points the input meters, the mix
// meters and the AMM meters follow, a byte each.
constexpr UWORD METERING_SOURCES_INPUT_POINT = MeteringProtocol::GLOBAL_P_INPUT_SOURCE;
constexpr UWORD METERING_SOURCES_MIX_POINT = MeteringProtocol::GLOBAL_P_MIX_SOURCE;
constexpr UWORD METERING_SOURCES_AMM_POINT = MeteringProtocol::GLOBAL_P_AMM_SOURCE;
} // namespace AutoMicMixerProtocol
