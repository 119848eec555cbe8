// Names and parameters of the channel compressor of an input or mix channel,
// shared by the unit, its relay and every client that links to it. Payloads
// big-endian; gains offset binary, times as time words.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace CompressorProtocol
{
// %02d: the one-based input channel; mixes: type text, number, side.
inline constexpr char INPUT_NAME[] = "Compressor, Input Channel %02d";
inline constexpr char MIX_NAME[] = "Compressor, %s Channel %02d %s";
// Their relays, one per channel or pair, numbered as the unit; %02d the
// one-based channel.
inline constexpr char INPUT_INTERMEDIATE_NAME[] = "Compressor, Input Channel %02d - Intermediate";
inline constexpr char MIX_INTERMEDIATE_NAME[] = "Compressor, Mix Channel %02d - Intermediate";

// 0x1000 to 0x1034: the models' settings, in and parallel mix, then the
// two-band side-chain filter.
constexpr UWORD NUMBER_OF_PARAMETERS = 53;
constexpr UWORD P_THRESHOLD = 0x1000;
constexpr UWORD P_KNEE = 0x1001;
constexpr UWORD P_RATIO = 0x1002;
constexpr UWORD P_ATTACK = 0x1003;
constexpr UWORD P_RELEASE = 0x1004;
constexpr UWORD P_MAKEUP_RANGE = 0x1005;
constexpr UWORD P_MAKEUP = 0x1006;
constexpr UWORD P_ENABLE = 0x1007;
constexpr UWORD P_TYPE = 0x1008;
constexpr UWORD P_ATTACK_STATE = 0x1009;
constexpr UWORD P_RECOVERY_STATE = 0x100A;
constexpr UWORD P_BURN_STATE = 0x100B;
constexpr UWORD P_TRANSIENT_STATE = 0x100C;
constexpr UWORD P_DEPTH = 0x100D;
constexpr UWORD P_HOLD = 0x100E;
constexpr UWORD P_AMP76_RATIO = 0x100F;
constexpr UWORD P_AMP76_ATTACK = 0x1010;
constexpr UWORD P_AMP76_RELEASE = 0x1011;
constexpr UWORD P_AB = 0x1012;
constexpr UWORD P_IN_GAIN = 0x1013;
constexpr UWORD P_OUT_GAIN = 0x1014;
constexpr UWORD P_BRUVIK_DETECTOR = 0x1015;
constexpr UWORD P_BRUVIK_IN_GAIN = 0x1016;
constexpr UWORD P_BRUVIK_RELEASE = 0x1017;
constexpr UWORD P_LEVEL_AMP_R37 = 0x1018;
constexpr UWORD P_LEVEL_AMP_LIMIT = 0x1019;
constexpr UWORD P_LEVEL_AMP_PEAK = 0x101A;
constexpr UWORD P_LEVEL_AMP_GAIN = 0x101B;
constexpr UWORD P_BUS_THRESHOLD = 0x101C;
constexpr UWORD P_BUS_ATTACK = 0x101D;
constexpr UWORD P_BUS_RELEASE = 0x101E;
constexpr UWORD P_BUS_RATIO = 0x101F;
constexpr UWORD P_WET = 0x1020;
constexpr UWORD P_DRY = 0x1021;
constexpr UWORD P_PARALLEL = 0x1022;
constexpr UWORD P_SC_BYPASSED = 0x1023;
constexpr UWORD P_SC_BAND_PASS = 0x1024;
constexpr UWORD P_SC_BAND_PASS_FREQ = 0x1025;
// The 62-byte side-chain record: bypassed, band pass, band-pass frequency
// word, then two 29-byte band records.
constexpr UWORD P_SC_PARAMETRIC = 0x1026;
// Band fields in pairs, band 0 then band 1: base + band.
constexpr UWORD P_SC_BAND_FULL = 0x1027; // 29-byte band record
constexpr UWORD P_SC_BAND_GAIN = 0x1029;
constexpr UWORD P_SC_BAND_FREQ = 0x102B;
constexpr UWORD P_SC_BAND_WIDTH = 0x102D;
constexpr UWORD P_SC_BAND_TYPE = 0x102F;
constexpr UWORD P_SC_BAND_Q_TYPE = 0x1031;
constexpr UWORD P_SC_BAND_BYPASS = 0x1033;
constexpr UWORD P_LAST = 0x1034;
constexpr UBYTE SIDE_CHAIN_BANDS = 2;
constexpr UWORD SideChainBand(UWORD base, UBYTE band)
{
    return UWORD(base + band);
}
constexpr int SIDE_CHAIN_RECORD_LENGTH = 62;
constexpr int BAND_RECORD_LENGTH = 29;
static_assert(P_LAST - P_THRESHOLD + 1 == NUMBER_OF_PARAMETERS, "one parameter per number");
static_assert(SIDE_CHAIN_RECORD_LENGTH == 4 + SIDE_CHAIN_BANDS * BAND_RECORD_LENGTH, "record then two bands");
} // namespace CompressorProtocol
