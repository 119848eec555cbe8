// The rack's networked receiver manager and its device objects, for the
// objects and every client that links to them. Payloads big-endian,
// strings NUL-terminated.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace SennheiserMediaControlProtocol
{
inline constexpr char MANAGER_NAME[] = "Sennheiser Media Control Manager";
// The user interface's mirrors of the manager and of its devices, behind
// the rack prefix.
inline constexpr char UI_MANAGER_NAME[] = "UI Sennheiser Media Control Manager";
// %d: the mirror from 1, no leading zeros.
inline constexpr char UI_DEVICE_NAME_FORMAT[] = "UI Sennheiser Media Control Device %d";
// %03d: the device from 001.
inline constexpr char DEVICE_NAME_FORMAT[] = "Sennheiser Media Control Device %03d";
constexpr int NUMBER_OF_DEVICES = 50;

// The manager, 0x1000 to 0x100E.
constexpr UWORD MANAGER_PARAMETERS = 15;
constexpr UWORD M_INTERFACE_CONNECTED = 0x1000;   // u8 bool
constexpr UWORD M_DEVICE_TYPES = 0x1001;          // text
constexpr UWORD M_UNASSIGN_ALL = 0x1002;          // none
constexpr UWORD M_UNASSIGN_UNCONNECTED = 0x1003;  // none
constexpr UWORD M_CLEAR_UNCONNECTED = 0x1004;     // none
constexpr UWORD M_SET_AUDIO_SOURCE = 0x1005;      // init id (65 bytes), kind u8, index u16
// The source assignment: the init id from 0 (at most 64 characters and a
// NUL), the source kind at 65, the source number at 66.
constexpr int SET_SOURCE_INIT_ID_LENGTH = 64;
constexpr int SET_SOURCE_KIND_OFFSET = 65;
constexpr int SET_SOURCE_NUMBER_OFFSET = 66;
constexpr int SET_SOURCE_LENGTH = 68;
constexpr UWORD M_SET_AUDIO_TARGET_LEFT = 0x1006; // as the source
constexpr UWORD M_SET_AUDIO_TARGET_RIGHT = 0x1007;
constexpr UWORD M_STATUS = 0x1008;                // status message
constexpr UWORD M_DEVICES_REGISTERED = 0x1009;    // u8 bool
constexpr UWORD M_CAPACITY_FULL = 0x100A;         // u8 bool
constexpr UWORD M_ADD_DEVICE = 0x100B;            // text, at most 64 characters
constexpr UWORD M_REMOVE_DEVICE = 0x100C;         // text, at most 64 characters
constexpr UWORD M_SYSTEM_ENABLED = 0x100D;        // u8 bool
constexpr UWORD M_SET_SYSTEM_ENABLED = 0x100E;    // u8 bool
static_assert(M_SET_SYSTEM_ENABLED - M_INTERFACE_CONNECTED + 1 == MANAGER_PARAMETERS, "one parameter per number");

// An init id: at most 64 characters; on the wire in a 65-byte field with
// its NUL (the rest not significant). Add and remove requests carry it the
// same way.
constexpr int INIT_ID_LENGTH = 64;
constexpr int INIT_ID_FIELD = INIT_ID_LENGTH + 1;
constexpr int ID_REQUEST_LENGTH = INIT_ID_FIELD;

// The status message (methods 10, 11 and 0x1008): a header, then one entry
// per registered slot; 3 + 74n bytes.
constexpr UBYTE STATUS_VERSION = 1;
constexpr int STATUS_VERSION_OFFSET = 0;
constexpr int STATUS_ENABLED_OFFSET = 1;
constexpr int STATUS_COUNT_OFFSET = 2;
constexpr int STATUS_HEADER_LENGTH = 3;
constexpr int ENTRY_INIT_ID_OFFSET = 0;
constexpr int ENTRY_SOURCE_OFFSET = 65;       // kind u8, index u16
constexpr int ENTRY_TARGET_LEFT_OFFSET = 68;  // kind u8, index u16
constexpr int ENTRY_TARGET_RIGHT_OFFSET = 71; // kind u8, index u16
constexpr int STATUS_ENTRY_LENGTH = 74;
// A source or target on the wire: kind u8, index u16.
constexpr int ROUTE_WIRE_LENGTH = 3;

// A device, 0x1000 to 0x1013.
constexpr UWORD DEVICE_PARAMETERS = 20;
constexpr UWORD D_INIT_ID = 0x1000;            // text, 64 characters kept
constexpr UWORD D_DEVICE_TYPE = 0x1001;        // u16
// The device types D_DEVICE_TYPE carries; any other value names no kind.
constexpr UWORD DEVICE_TYPE_UNKNOWN = 0;
constexpr UWORD DEVICE_TYPE_EM_RECEIVER = 1;
constexpr UWORD DEVICE_TYPE_SR_TRANSMITTER = 2;
constexpr UWORD D_DEVICE_TYPE_VALID = 0x1002;  // u8 bool
constexpr UWORD D_CONNECTED = 0x1003;          // u8 bool
constexpr UWORD D_REQUEST_STATE = 0x1004;      // none, to the device
constexpr UWORD D_DEVICE_NAME = 0x1005;        // text, 16 characters kept
constexpr UWORD D_FREQUENCY = 0x1006;          // u32, kHz
constexpr UWORD D_MUTE = 0x1007;               // u8
constexpr UWORD D_GAIN = 0x1008;               // s8, dB
constexpr UWORD D_BATTERY = 0x1009;            // u8 percent, 255 none
constexpr UWORD D_RF_LEVEL = 0x100A;           // u8
constexpr UWORD D_STEREO_MODE = 0x100B;        // u8
constexpr UWORD D_SET_MUTE = 0x100C;           // u8, to the device
constexpr UWORD D_GAIN_STEP = 0x100D;          // s8 +1 or -1, to the device
constexpr UWORD D_SOURCE_METER = 0x100E;       // peak u8, peak hold u8, clip u8
constexpr UWORD D_TARGET_LEFT_METER = 0x100F;  // as the source meter
constexpr UWORD D_TARGET_RIGHT_METER = 0x1010; // as the source meter
constexpr UWORD D_AUDIO_SOURCE = 0x1011;       // kind u8, index u16
constexpr UWORD D_AUDIO_TARGET_LEFT = 0x1012;  // kind u8, index u16
constexpr UWORD D_AUDIO_TARGET_RIGHT = 0x1013; // kind u8, index u16
static_assert(D_AUDIO_TARGET_RIGHT - D_INIT_ID + 1 == DEVICE_PARAMETERS, "one parameter per number");
constexpr int METER_WIRE_LENGTH = 3;
constexpr int DEVICE_NAME_LENGTH = 16;
} // namespace SennheiserMediaControlProtocol
