// The protocol of the units' identification objects, as the rack's
// "ZK Box Identification" and the surface's "Surface Identification" serve
// it and the discovery objects ask it: object names, request methods and
// parameter numbers. Every request is empty and is answered M_REPLY_OK with
// the data below, or M_REPLY_FAIL.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace IdentificationProtocol
{
constexpr const char *RACK_IDENTIFICATION_NAME = "ZK Box Identification";
constexpr const char *SURFACE_IDENTIFICATION_NAME = "Surface Identification";

// Both units.
constexpr UWORD M_FIND_UNIT_TYPE = 256;      // type text + "V1.9A...", NUL-terminated
constexpr UWORD M_FIND_BOOT_STATUS = 257;    // 1 byte, 0 = started normally
constexpr UWORD M_FIND_VERSION_STRING = 258; // every byte, at most 255
constexpr UWORD M_FIND_UNIT_NAME = 259;      // 16 bytes
constexpr UWORD M_SET_UNIT_NAME = 260;       // 16 characters + NUL
constexpr UWORD M_FIND_NETWORK_SETTINGS = 261;
constexpr UWORD M_SET_NETWORK_SETTINGS = 262;
// Parameters of both units.
constexpr UWORD P_MIDI_CHANNEL = 0x1000;          // 1 byte
constexpr UWORD P_NUMBER_OF_CONNECTIONS = 0x1001; // 1 byte

// The rack.
constexpr UWORD M_RACK_FIND_DSP_VERSION = 263;              // NUL-terminated text
constexpr UWORD M_RACK_SET_MIXER_CONFIGURATION = 264;       // 11 bytes + flag
constexpr UWORD M_RACK_SET_INPUT_CONFIGURATION = 265;       // 64 bytes + flag
constexpr UWORD M_RACK_SYNC_FILE_SYSTEM = 272;
constexpr UWORD M_RACK_LOAD_VIRTUAL_DEVICE = 273;           // 1 byte
constexpr UWORD M_RACK_FIND_JUMPER_SETTINGS = 274;          // 4 bytes
constexpr UWORD M_RACK_FIND_HARDWARE_IDENTS = 275;          // 3 bytes
// Parameters of the rack's identification object.
constexpr UWORD P_RACK_NUMBER_OF_CONNECTIONS = 0x1001;
constexpr UWORD P_RACK_MIXER_CONFIGURATION = 0x1002;
constexpr UWORD P_RACK_INPUT_CONFIGURATION = 0x1003;
constexpr UWORD P_RACK_AUDIO_CORE_CREATED = 0x1004;        // 1 byte, 1 once the audio core exists
constexpr UWORD P_RACK_TCP_MIDI_SECURITY = 0x1007;         // 1 byte: 0 unsecured, 1 secured, 2 disabled
constexpr UWORD P_RACK_SECURITY_STATUS = 0x1008;           // SECURITY_STATUS_LENGTH bytes
constexpr UWORD P_RACK_CREDENTIALS_UPLOADED = 0x1009;      // empty
constexpr UWORD P_RACK_CREDENTIALS_UPLOAD_FAILED = 0x100A; // 1 byte
constexpr UWORD P_RACK_CREDENTIALS_TRANSFER = 0x100B;      // refused with M_REPLY_FAIL
constexpr UWORD P_RACK_DELETE_CREDENTIALS_RECEIVER = 0x100C;
constexpr UWORD P_RACK_CANCEL_CREDENTIALS_UPLOAD = 0x100D;
constexpr UWORD RACK_NUMBER_OF_PARAMETERS = 14;
// The security status: running state, credentials installed, uploaded
// credentials waiting, then four NUL-terminated credential file names.
constexpr int SECURITY_STATUS_LENGTH = 201;
constexpr int DSP_VERSION_LENGTH = 12; // 263 answers it with its NUL

// The surface.
constexpr UWORD M_SURFACE_FIND_PROCESSING_BOARD_VERSION = 263;    // 263..267: NUL-terminated texts
constexpr UWORD M_SURFACE_FIND_DIGITAL_AUDIO_BOARD_VERSION = 264;
constexpr UWORD M_SURFACE_FIND_MOTOR_FADER_LEFT_VERSION = 265;
constexpr UWORD M_SURFACE_FIND_MOTOR_FADER_MID_VERSION = 266;
constexpr UWORD M_SURFACE_FIND_MOTOR_FADER_RIGHT_VERSION = 267;
constexpr UWORD M_SURFACE_FIND_PROCESSING_BOARD_HW_CONFIG = 268;  // 1 byte
constexpr UWORD M_SURFACE_FIND_MOTOR_FADER_LEFT_HW_CONFIG = 269;  // 269..271: 2 bytes
constexpr UWORD M_SURFACE_FIND_MOTOR_FADER_MID_HW_CONFIG = 270;
constexpr UWORD M_SURFACE_FIND_MOTOR_FADER_RIGHT_HW_CONFIG = 271;
constexpr UWORD M_SURFACE_SAFE_SHUTDOWN = 272;                    // 1 byte
constexpr UWORD M_SURFACE_FIND_HARDWARE_IDENTS = 273;             // 2 bytes
// Parameters of the surface's identification object.
constexpr UWORD P_SURFACE_NUMBER_OF_CONNECTIONS = 0x1001;
constexpr UWORD P_SURFACE_APPLICATION_STATE = 0x1002; // state, failure sub-type
constexpr UWORD P_SURFACE_TARGET_RACK = 0x1003;       // flag, on this machine, host + NUL
constexpr UWORD P_SURFACE_CANCEL_CONNECTION = 0x1004;
constexpr UWORD P_SURFACE_LOCK = 0x1005;
constexpr UWORD P_SURFACE_LOAD_VIRTUAL_DEVICE = 0x1006;
constexpr UWORD P_SURFACE_RESPAWN_ACKNOWLEDGED = 0x1007;

// The network settings record of 261 and 262: DHCP byte, then IP address,
// subnet mask and gateway as dotted texts of 16 bytes, blank-padded.
constexpr int NETWORK_SETTINGS_LENGTH = 49;
constexpr int NETWORK_SETTINGS_IP_OFFSET = 1;
constexpr int NETWORK_SETTINGS_MASK_OFFSET = 17;
constexpr int NETWORK_SETTINGS_GATEWAY_OFFSET = 33;
constexpr int NETWORK_ADDRESS_TEXT_LENGTH = 15;
constexpr int UNIT_NAME_LENGTH = 16;
} // namespace IdentificationProtocol
