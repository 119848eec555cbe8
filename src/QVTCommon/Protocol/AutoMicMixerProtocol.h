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
constexpr UWORD RACK_RELAY = 0x120E;           // + ch, word, forwarded only
constexpr UWORD RACK_AMM_MUTE = 0x1294;        // + ch, bool
constexpr UWORD RACK_FADER_GAIN = 0x1314;      // + ch, gain word (the channel's total gain)
constexpr UWORD RACK_DCA_MUTE = 0x1394;        // + ch, bool (muted by a DCA or solo in place)
constexpr UWORD RACK_CHANNEL_MUTE = 0x1414;    // + ch, bool
constexpr UWORD RACK_STATUS = 0x1494;          // the whole status, STATUS_LENGTH bytes
constexpr UWORD RACK_PAFL_SOURCE = 0x1495;     // byte: pick-off point 0, 3, 4 or 7
constexpr UWORD RACK_PARAMETERS = 1174;

// The status (store methods and RACK_STATUS): multi-byte fields big-endian.
constexpr UBYTE AMM_VERSION = 1;
constexpr int STATUS_LENGTH = 673;
constexpr int STATUS_VERSION = 0;
constexpr int STATUS_ACTIVE = 1;           // 128 bools
constexpr int STATUS_SOLO = 129;           // 4 signed words, -1 none
constexpr int STATUS_NUMBER_OF_AMMS = 137;
constexpr int STATUS_CHANNELS = 138;       // 64 words
constexpr int STATUS_MODE = 266;
constexpr int STATUS_SC_HPF = 267;
constexpr int STATUS_SC_LPF = 269;
constexpr int STATUS_GATE_DEPTH = 271;
constexpr int STATUS_HOLD_TIME = 273;
constexpr int STATUS_ATTENUATION = 275;
constexpr int STATUS_PRIORITY = 276;       // 128 gain words
constexpr int STATUS_CHAIR = 532;          // 128 bools
constexpr int STATUS_CHAIR_OVERRIDE = 660;
constexpr int STATUS_BMO = 662;            // 4 bools
constexpr int STATUS_CHAIR_THRESHOLD = 666;
constexpr int STATUS_BYPASS = 668;         // 4 bools
constexpr int STATUS_FOLLOW_FADER = 672;
} // namespace AutoMicMixerProtocol
