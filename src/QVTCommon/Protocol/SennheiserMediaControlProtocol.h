// The rack's networked receiver manager and its device objects, for the
// objects and every client that links to them. Payloads big-endian,
// strings NUL-terminated.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace SennheiserMediaControlProtocol
{
inline constexpr char MANAGER_NAME[] = "Sennheiser Media Control Manager";
// The user interface's end of the manager's system switch, behind the rack prefix.
inline constexpr char UI_MANAGER_NAME[] = "UI Sennheiser Media Control Manager";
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
constexpr UWORD M_ADD_DEVICE = 0x100B;            // text
constexpr UWORD M_REMOVE_DEVICE = 0x100C;         // text
constexpr UWORD M_SYSTEM_ENABLED = 0x100D;        // u8 bool
constexpr UWORD M_SET_SYSTEM_ENABLED = 0x100E;    // u8 bool

// A device, 0x1000 to 0x1013.
constexpr UWORD DEVICE_PARAMETERS = 20;
constexpr UWORD D_INIT_ID = 0x1000;            // text, 64 characters kept
constexpr UWORD D_CONNECTED = 0x1003;          // u8 bool, after the type (u16) and its validity
constexpr UWORD D_REQUEST_STATE = 0x1004;      // none, to the device
constexpr UWORD D_DEVICE_NAME = 0x1005;        // text; then frequency, mute, gain, battery, RF level
constexpr UWORD D_STEREO_MODE = 0x100B;        // u8
constexpr UWORD D_SET_MUTE = 0x100C;           // u8, to the device
constexpr UWORD D_GAIN_STEP = 0x100D;          // s8 +1 or -1, to the device
constexpr UWORD D_SOURCE_METER = 0x100E;       // three bytes; then the targets' meters and the routing
constexpr UWORD D_AUDIO_TARGET_RIGHT = 0x1013; // kind u8, index u16
static_assert(D_AUDIO_TARGET_RIGHT - D_INIT_ID + 1 == DEVICE_PARAMETERS, "one parameter per number");
} // namespace SennheiserMediaControlProtocol
