// Names, parameters and status layout of the rack's FX units ("FX Manager
// %02d") and of the global tap tempo, shared with every client that links to
// them.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace FXManagerProtocol
{
// %02d: the one-based FX unit.
constexpr const char *UNIT_NAME = "FX Manager %02d";
constexpr int NUMBER_OF_FX_UNITS = 16;
constexpr int NUMBER_OF_VALUES = 48;

constexpr UWORD NUMBER_OF_PARAMETERS = 104;
constexpr UWORD P_PROGRAM_TYPE = 0x1000;    // u16; not set by message
constexpr UWORD P_PROGRAM_NAME = 0x1001;    // 19 bytes, NUL-terminated, at most 18 characters
constexpr UWORD P_FIRST_VALUE = 0x1002;     // + index: u16 value
constexpr UWORD P_FIRST_RANGE = 0x1032;     // + index: u16 min, u16 max, u8 0; not set by message
constexpr UWORD P_WET_DRY_BALANCE = 0x1062; // u16 0..44
constexpr UWORD P_WET_GAIN = 0x1063;        // u16 GAIN word
constexpr UWORD P_DRY_GAIN = 0x1064;        // u16 GAIN word
constexpr UWORD P_LISTEN_SOURCE_0 = 0x1065; // u8 source point, u8 FX number for points 12..15
constexpr UWORD P_LISTEN_SOURCE_1 = 0x1066;
constexpr UWORD P_STATUS = 0x1067; // the whole status
constexpr UWORD RANGE_LENGTH = 5;
constexpr int NAME_BYTES = 19;
constexpr int NAME_CHARACTERS = 18;

// Status, big-endian words.
constexpr UWORD STATUS_LENGTH = 124;
constexpr int STATUS_VERSION = 0;
constexpr int STATUS_PROGRAM_TYPE = 1;
constexpr int STATUS_NAME = 3;
constexpr int STATUS_VALUES_0 = 22;  // values 0..23
constexpr int STATUS_BALANCE = 70;
constexpr int STATUS_VALUES_24 = 72; // values 24..47
constexpr int STATUS_WET_GAIN = 120;
constexpr int STATUS_DRY_GAIN = 122;
// Where each status version ends.
constexpr UWORD STATUS_VERSION_1_LENGTH = 70;
constexpr UWORD STATUS_VERSION_2_LENGTH = 72;
constexpr UWORD STATUS_VERSION_3_LENGTH = 120;
constexpr UWORD STATUS_VERSION_4_LENGTH = 124;
constexpr UBYTE STATUS_VERSION_FRESH = 2;
constexpr UBYTE STATUS_VERSION_LATEST = 4;

constexpr const char *TAP_TEMPO_NAME = "FX Global Tap Tempo";
constexpr UWORD TAP_TEMPO_NUMBER_OF_PARAMETERS = 2;
constexpr UWORD P_TAP_GLOBAL_MS = 0x1000; // u16 ms
constexpr UWORD P_TAP_OPTION = 0x1001;    // u8 0 or 1
constexpr UWORD TAP_TEMPO_STATUS_LENGTH = 3; // u16 ms, u8 option
} // namespace FXManagerProtocol
