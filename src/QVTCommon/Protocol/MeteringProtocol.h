// The wire contract of the meters: the rack's "Metering Sources" (the DSP
// meter banks in 1/256 dB, seven blocks per tick) and the metering
// repeaters that turn those blocks into one parameter per meter point (the
// rack's "RirizOdu Metering Repeater", the user interface's "Metering
// Repeater"). Meter levels are big-endian s16 in 1/256 dB, -32767 no signal.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"

namespace MeteringProtocol
{
inline constexpr char METERING_SOURCES_NAME[] = "Metering Sources";
inline constexpr char RACK_METERING_REPEATER_NAME[] = "RirizOdu Metering Repeater";
inline constexpr const char *METERING_REPEATER_NAME = RTAControlProtocol::METERING_REPEATER_NAME;
inline constexpr const char *RTA_CONTROL_NAME = RTAControlProtocol::RACK_RTA_CONTROL_NAME;

constexpr UWORD METERING_SOURCES_PARAMETERS = 8;
constexpr UWORD REPEATER_PARAMETERS = 3528;             // 0x1000 to 0x1DC7
constexpr UWORD TOUCH_SCREEN_REPEATER_PARAMETERS = 3532; // and 0x1DC8 to 0x1DCB

// ---- "Metering Sources" ----
// In: u8, non-zero switches publishing on, 0 off.
constexpr UWORD SOURCES_P_PUBLISH = 0x1000;
// Out: the seven blocks, 0x1001 + block.
constexpr UWORD SOURCES_P_FIRST_BLOCK = 0x1001;
constexpr int NUMBER_OF_BLOCKS = 7;

// The blocks, in the order they are published, as s16 levels.
constexpr int INPUTS = 128;
constexpr int MIXES = 64;
constexpr int MONITOR_DSP_METERS = 32;
constexpr int FX_PAIRS = 8;
constexpr int FX_INPUT_VALUES_PER_PAIR = 16;
constexpr int FX_OUTPUT_VALUES_PER_PAIR = 20;
constexpr int DYNAMICS_UNITS = 64;
constexpr int MONITOR_ENTRIES = 8;
constexpr int INPUT_BLOCK_1_VALUES = 5;     // per input: types 2, 1, 3, 4, 5
constexpr int INPUT_BLOCK_2_VALUES = 4;     // per input: types 6, 7, 8, 9
constexpr int MIX_BLOCK_VALUES = 9;         // per mix: types 10 to 18
constexpr int DYNAMICS_BLOCK_1_VALUES = 10; // per unit: types 43 to 52
constexpr int DYNAMICS_BLOCK_2_VALUES = 8;  // per unit: types 53 to 60
constexpr int MONITOR_BLOCK_VALUES = 8;     // per entry: types 23, 22, 42, 21, 19, 20, 61, 62
constexpr int MONITOR_DSP_FX_BLOCK_VALUES =
    MONITOR_DSP_METERS + FX_PAIRS * (FX_INPUT_VALUES_PER_PAIR + FX_OUTPUT_VALUES_PER_PAIR);
constexpr int BLOCK_VALUES[NUMBER_OF_BLOCKS] = {INPUTS * INPUT_BLOCK_1_VALUES,     INPUTS * INPUT_BLOCK_2_VALUES,
                                                MIXES * MIX_BLOCK_VALUES,          MONITOR_DSP_FX_BLOCK_VALUES,
                                                DYNAMICS_UNITS * DYNAMICS_BLOCK_1_VALUES,
                                                DYNAMICS_UNITS * DYNAMICS_BLOCK_2_VALUES,
                                                MONITOR_ENTRIES * MONITOR_BLOCK_VALUES};
// Bytes of block b: 1280, 1024, 1152, 640, 1280, 1024, 128.
constexpr UWORD BlockLength(int block) { return UWORD(2 * BLOCK_VALUES[block]); }

// ---- The repeaters ----
// In: the seven blocks (0x1000 + block), the combined RTA data and the
// sonogram frame of the RTA control.
constexpr UWORD P_FIRST_BLOCK = 0x1000;
constexpr UWORD P_INPUT_BLOCK_1 = 0x1000;
constexpr UWORD P_INPUT_BLOCK_2 = 0x1001;
constexpr UWORD P_MIX_BLOCK = 0x1002;
constexpr UWORD P_MONITOR_DSP_FX_BLOCK = 0x1003;
constexpr UWORD P_DYNAMICS_BLOCK_1 = 0x1004;
constexpr UWORD P_DYNAMICS_BLOCK_2 = 0x1005;
constexpr UWORD P_MONITOR_BLOCK = 0x1006;
constexpr UWORD P_RTA_DATA_IN = 0x1007;
constexpr UWORD P_SONOGRAM_DATA_IN = 0x1008;
constexpr int NUMBER_OF_FORWARDED_BLOCKS = 9;

// Out: the meter points, 4 bytes (s16 display, s16 peak) for a ramped
// meter, 3 bytes (s16 value, u8 0) for a gain reduction or FX output.
constexpr UWORD RAMPED_POINT_LENGTH = 4;
constexpr UWORD RAW_POINT_LENGTH = 3;
constexpr UWORD FLAG_POINT_LENGTH = 1;
// Inputs: nine blocks of 128, types 1 to 9.
constexpr UWORD FIRST_INPUT_POINT = 0x1009;
// Mixes: nine blocks of 64, types 10 to 18.
constexpr UWORD FIRST_MIX_POINT = 0x1489;
// The monitor DSP meters (no meter type reaches them).
constexpr UWORD FIRST_MONITOR_DSP_POINT = 0x16C9;
// Channel 0's point of an input's value k (block 1's types 2, 1, 3, 4, 5,
// then block 2's 6 to 9) and of a mix's value k (types 10 to 18).
constexpr UWORD InputPoint(int value) { return UWORD(FIRST_INPUT_POINT + INPUTS * value); }
constexpr UWORD MixPoint(int value) { return UWORD(FIRST_MIX_POINT + MIXES * value); }
static_assert(InputPoint(9) == FIRST_MIX_POINT && MixPoint(9) == FIRST_MONITOR_DSP_POINT, "blocks back to back");
// FX inputs and returns, 16 per pair of units.
constexpr UWORD FIRST_FX_INPUT_POINT = 0x16E9;
// An FX send's meter (type 24) and an FX return's (type 31), unit 0's.
constexpr UWORD FX_SEND_METER_POINT = FIRST_FX_INPUT_POINT;
constexpr UWORD FX_RETURN_METER_POINT = FIRST_FX_INPUT_POINT + 10;
// FX taps and outputs, 20 per pair of units.
constexpr UWORD FIRST_FX_OUTPUT_POINT = 0x1769;
// Dynamics: eighteen blocks of 64, types 43 to 60.
constexpr UWORD FIRST_DYNAMICS_POINT = 0x180A;
// Monitor processing: eight blocks of 8.
constexpr UWORD FIRST_MONITOR_POINT = 0x1C8A;
constexpr UWORD SIGNAL_GENERATOR_POINT = 0x1C8A; // + number
constexpr UWORD TALKBACK_POINT = 0x1C92;
constexpr UWORD TAP_TEMPO_POINT = 0x1C9A;
constexpr UWORD WEDGE_PAFL_POINT = 0x1CA2;
constexpr UWORD IEM_PAFL_LEFT_POINT = 0x1CAA;
constexpr UWORD IEM_PAFL_RIGHT_POINT = 0x1CB2;
constexpr UWORD PAFL_LEFT_POINT = 0x1CBA;
constexpr UWORD PAFL_RIGHT_POINT = 0x1CC2;
constexpr UWORD LAST_METER_POINT = 0x1CC9;

// The RTA data and sonogram frames, re-sent as they came.
constexpr UWORD P_RTA_DATA = RTAControlProtocol::REPEATER_P_METER_DATA;         // 0x1CCA
constexpr UWORD P_SONOGRAM_DATA = RTAControlProtocol::REPEATER_P_SONOGRAM_FRAME; // 0x1CCB
// The selected channel's meters.
constexpr UWORD P_SELECTED_GATE_GAIN_REDUCTION = 0x1CCC;       // 3 bytes
constexpr UWORD P_SELECTED_GATE_SIDE_CHAIN = 0x1CCD;           // 4 bytes
constexpr UWORD P_SELECTED_COMPRESSOR_GAIN_REDUCTION = 0x1CCE; // 3 bytes
constexpr UWORD P_SELECTED_COMPRESSOR_SIDE_CHAIN = 0x1CCF;     // 4 bytes
constexpr UWORD P_SELECTED_POST_COMPRESSOR = 0x1CD0;           // left, right + 1
constexpr UWORD P_SELECTED_POST_PEQ = 0x1CD2;                  // left, right + 1
constexpr UWORD P_SELECTED_POST_GEQ = 0x1CD4;                  // left, right + 1
constexpr UWORD P_SELECTED_POST_ATTENUATION = 0x1CD6;          // left, right + 1
constexpr UWORD P_SELECTED_POST_DELAY = 0x1CD8;                // left, right + 1
// In: u8 strip type, u8 ignored, u8 number (input channel, mix number or FX
// unit).
constexpr UWORD P_CHANNEL_SELECTION = 0x1CDA;
constexpr UWORD CHANNEL_SELECTION_LENGTH = 3;
// Signal present, 1 byte each, sent on a change.
constexpr UWORD P_INPUT_PRESENT = 0x1CDB; // + input
constexpr UWORD P_MIX_PRESENT = 0x1D5B;   // + mix
constexpr UWORD P_SELECTED_ATTENUATION_PRESENT = 0x1D9B;
constexpr UWORD P_SELECTED_PEQ_PRESENT = 0x1D9C;
constexpr UWORD P_SELECTED_COMPRESSOR_PRESENT = 0x1D9D;
constexpr UWORD P_PAFL_LEFT_PRESENT = 0x1D9E;
constexpr UWORD P_PAFL_RIGHT_PRESENT = 0x1D9F;
constexpr UWORD P_PAFL_LEFT_PRESENT_AGAIN = 0x1DA0; // the left flag once more
constexpr UWORD P_FX_SEND_PRESENT = 0x1DA1;         // + FX unit
constexpr UWORD P_FX_RETURN_PRESENT = 0x1DB1;       // + FX unit
constexpr int FX_UNITS = 16;
// Always -32767, -32767 and 0: what a meter shows that has nothing to show.
constexpr UWORD P_SILENCE_METER = 0x1DC1;
constexpr UWORD P_SILENCE_FLAG = 0x1DC2;
// Ballistics, in and out: u16 gain words for the steps, u16 updates.
constexpr UWORD P_ATTACK_STEP = 0x1DC3;
constexpr UWORD P_DECAY_STEP = 0x1DC4;
constexpr UWORD P_HOLD_TIME = 0x1DC5;
constexpr UWORD BALLISTICS_LENGTH = 2;
// In, any payload: every held peak falls.
constexpr UWORD P_RESET_PEAKS = 0x1DC6;
// In: u8 the PAFL bus whose peaks the PAFL flags follow.
constexpr UWORD P_PAFL_NUMBER = 0x1DC7;
// Touch-screen repeaters only: the selected channel's compressor, s16 raw
// value and u8 new-selection flag.
constexpr UWORD P_SELECTED_COMPRESSOR_SIDE_CHAIN_RAW = 0x1DC8;
constexpr UWORD P_SELECTED_COMPRESSOR_OUTPUT = 0x1DC9; // the larger side
constexpr UWORD P_SELECTED_COMPRESSOR_LEFT = 0x1DCA;
constexpr UWORD P_SELECTED_COMPRESSOR_RIGHT = 0x1DCB;

// Status (methods 10 and 11), version 1: u8 version, u16 attack (gain
// word), u16 decay (gain word), u16 hold.
constexpr UBYTE STATUS_VERSION_1 = 1;
constexpr UBYTE CURRENT_STATUS_VERSION = STATUS_VERSION_1;
constexpr UWORD STATUS_LENGTH = 7;

// Ballistics defaults: +40 dB and -1.5 dB per update, peaks held 25 updates.
constexpr SWORD DEFAULT_ATTACK_STEP = 10240;
constexpr SWORD DEFAULT_DECAY_STEP = -384;
constexpr UWORD DEFAULT_HOLD_TIME = 25;
// Steps that follow the level at once.
constexpr SWORD UNLIMITED_ATTACK = 0x7FFF;
constexpr SWORD UNLIMITED_DECAY = -0x7FFF;

constexpr SWORD NO_SIGNAL = -32767;

// Meter types (eMeterType) that reach the FX meters and the tap meters.
constexpr SLONG METER_TYPE_STEREO_FX_SEND_LEFT = 24;
constexpr SLONG METER_TYPE_STEREO_FX_SEND_RIGHT = 25;
constexpr SLONG METER_TYPE_MONO_FX_SEND = 26;
constexpr SLONG METER_TYPE_FX_TAP_LEFT = 29;
constexpr SLONG METER_TYPE_FX_TAP_RIGHT = 30;
constexpr SLONG METER_TYPE_FX_RETURN_LEFT = 31;
constexpr SLONG METER_TYPE_FX_RETURN_RIGHT = 32;
constexpr SLONG METER_TYPE_GLOBAL_TAP = 42;
// The rack signal generator's output meter (number 0), at SIGNAL_GENERATOR_POINT.
constexpr SLONG METER_TYPE_SIGNAL_GENERATOR = 23;
// An FX unit's eight output meters, types 34 to 41 in turn: what each
// shows is the effect's own (band thresholds and gain reductions, a
// de-esser's sides, the memory test's lamps).
constexpr int NUMBER_OF_FX_OUTPUT_METERS = 8;
constexpr SLONG METER_TYPE_FIRST_FX_OUTPUT = 34;
constexpr SLONG METER_TYPE_FX_OUTPUT_1 = METER_TYPE_FIRST_FX_OUTPUT;
constexpr SLONG METER_TYPE_FX_OUTPUT_2 = METER_TYPE_FIRST_FX_OUTPUT + 1;
constexpr SLONG METER_TYPE_FX_OUTPUT_3 = METER_TYPE_FIRST_FX_OUTPUT + 2;
constexpr SLONG METER_TYPE_FX_OUTPUT_4 = METER_TYPE_FIRST_FX_OUTPUT + 3;
constexpr SLONG METER_TYPE_FX_OUTPUT_5 = METER_TYPE_FIRST_FX_OUTPUT + 4;
constexpr SLONG METER_TYPE_FX_OUTPUT_6 = METER_TYPE_FIRST_FX_OUTPUT + 5;
constexpr SLONG METER_TYPE_FX_OUTPUT_7 = METER_TYPE_FIRST_FX_OUTPUT + 6;
constexpr SLONG METER_TYPE_FX_OUTPUT_8 = METER_TYPE_FIRST_FX_OUTPUT + 7;
// The band effects read them as two groups of four, the band adding to the
// group's first: the bands' threshold metering, then their gain.
constexpr SLONG METER_TYPE_FX_BAND_THRESHOLD = METER_TYPE_FX_OUTPUT_1;
constexpr SLONG METER_TYPE_FX_BAND_GAIN = METER_TYPE_FX_OUTPUT_5;

// ---- "Global Metering Sources" ----
// The system-wide pick-off points (meter types) that the main meters of the
// input strips, of the mix strips and of the automatic mic mixer follow.
inline constexpr char GLOBAL_METERING_SOURCES_NAME[] = "Global Metering Sources";
constexpr UWORD GLOBAL_SOURCES_PARAMETERS = 3;
// In and out: u8 meter type, stored as it comes and passed on every time.
constexpr UWORD GLOBAL_P_INPUT_SOURCE = 0x1000;
constexpr UWORD GLOBAL_P_MIX_SOURCE = 0x1001;
constexpr UWORD GLOBAL_P_AMM_SOURCE = 0x1002;
constexpr UWORD GLOBAL_SOURCE_LENGTH = 1;
// Status (methods 10, 14 and 11): u8 version, u8 input, u8 mix and, from
// version 3 on, u8 mic-mixer type.
constexpr UBYTE GLOBAL_STATUS_VERSION_1 = 1;
constexpr UBYTE GLOBAL_STATUS_VERSION_3 = 3;
constexpr UBYTE GLOBAL_STATUS_CURRENT_VERSION = GLOBAL_STATUS_VERSION_3;
constexpr UWORD GLOBAL_STATUS_LENGTH = 4;
constexpr UWORD GLOBAL_STATUS_LENGTH_BEFORE_3 = 3;
// Post delay, post fader, post preamp.
constexpr UBYTE GLOBAL_DEFAULT_INPUT_SOURCE = 5;
constexpr UBYTE GLOBAL_DEFAULT_MIX_SOURCE = 15;
constexpr UBYTE GLOBAL_DEFAULT_AMM_SOURCE = 2;
// A held peak at or above this (-3 dB) counts as signal present.
constexpr SWORD PRESENT_LEVEL = -767;
} // namespace MeteringProtocol
