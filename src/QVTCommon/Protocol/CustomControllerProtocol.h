// The wire contract of the rack's "Custom Controller Config Manager": the
// object through which custom-controller applications log in with a rack
// user profile, upload and download the layout file and hear when it or
// their set of layouts changes. All values are big-endian; texts are
// NUL-terminated UTF-8. The rack's service, the tests and the fuzz targets
// take these.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace CustomControllerProtocol
{
inline constexpr char CONFIG_MANAGER_NAME[] = "Custom Controller Config Manager";
constexpr UWORD NUMBER_OF_PARAMETERS = 3;

// The configuration file in the data folder, and the upload's temporary file
// beside it (the path with this suffix).
inline constexpr char CONFIG_FILE_NAME[] = "CustomControllerConfig.xml";
inline constexpr char TEMP_FILE_SUFFIX[] = "_tmp";

// In: u16 scene, the rack's current scene (linked from the scene manager's
// last recalled scenes, whose payload starts with the scene number).
constexpr UWORD P_CURRENT_SCENE = PARAMETER_BASE + 0;
// In: u16 scene whose header (name) changed.
constexpr UWORD P_SCENE_HEADER_CHANGED = PARAMETER_BASE + 1;
// Out: u8 1 when the configuration file exists, else 0; after each commit and
// to a newly linked listener.
constexpr UWORD P_CONFIG_FILE_EXISTS = PARAMETER_BASE + 2;

// Requests.
// u8 target (TARGET_...), u16 count, count x u16 resource id already held.
constexpr UWORD M_GET_RUNNER_CONFIG = 256;
// No payload: the whole file.
constexpr UWORD M_GET_FULL_CONFIG = 257;
// u16 sequence, u16 last sequence, the chunk's bytes.
constexpr UWORD M_STORE_CONFIG = 258;
// u32 request id, string control path.
constexpr UWORD M_REQUEST_NAME_PARAM = 259;
// string Base64(Keccak-512(user name)), string Base64(Keccak-512(password text)).
constexpr UWORD M_AUTHENTICATE = 260;
// string control path.
constexpr UWORD M_FORGET_NAME_PARAM = 261;
// No payload: hear of every committed upload.
constexpr UWORD M_ADD_SYNC_CLIENT = 262;

// Messages to a client (the client's methods).
constexpr UWORD CLIENT_M_STATUS = 256;              // u16 status (eStatusCodes)
constexpr UWORD CLIENT_M_NAME_PARAM_REPLY = 257;    // u32 id, u16 status, u16 count, count x (string, u16)
constexpr UWORD CLIENT_M_NAME_PARAM_CHANGED = 258;  // string path, u16 status, u16 count, count x (string, u16)
constexpr UWORD CLIENT_M_CONFIG_UPDATED = 259;      // no payload
constexpr UWORD CLIENT_M_LAYOUTS_CHANGED = 260;     // no payload
constexpr UWORD CLIENT_M_UPLOAD_PROGRESS = 261;     // u16 sequence, u16 last sequence

// The status of an upload (CLIENT_M_STATUS).
enum eStatusCodes : UWORD
{
    STATUS_OK = 0,
    STATUS_FILE_ERROR = 1,
    STATUS_SEQUENCE_ERROR = 2,
    STATUS_NOT_AUTHENTICATED = 3,
    STATUS_BUSY = 4,
};

// Runner targets.
constexpr UBYTE TARGET_DESKTOP = 0;
constexpr UBYTE TARGET_PHONE = 1;
constexpr UBYTE TARGET_TABLET = 2;

// A configuration goes out as M_REPLY_OK chunks: u16 index, u16 last index,
// up to this many bytes.
constexpr int CHUNK_SIZE = 32000;
constexpr int CHUNK_HEADER_SIZE = 4;
constexpr int STORE_HEADER_SIZE = 4;     // u16 sequence, u16 last
constexpr int RUNNER_REQUEST_MIN = 3;    // u8 target, u16 count
constexpr int NAME_PARAM_HEADER_SIZE = 4; // u32 request id
// Fixed part of a name/parameter reply: u32 id, u16 status, u16 count; each
// pair adds its name, the NUL and a u16.
constexpr int NAME_PARAM_REPLY_FIXED = 8;
constexpr int NAME_PARAM_PAIR_EXTRA = 3;
// Fixed part of a change message beside the path: its NUL, u16 status, u16 count.
constexpr int NAME_PARAM_CHANGE_FIXED = 5;
// The status of a path that does not translate, with its one empty pair.
constexpr UWORD NAME_PARAM_UNRESOLVED = 1;

// ---- "Custom Controller Scene Names" ----
// Every stored scene's name as a plain parameter for custom-controller
// applications.
inline constexpr char SCENE_NAMES_NAME[] = "Custom Controller Scene Names";
constexpr UWORD SCENE_NAMES_NUMBER_OF_PARAMETERS = 501;
// In: u16 scene whose header changed (linked from the scene manager).
constexpr UWORD SCENE_NAMES_P_HEADER_CHANGED = 0x1000;
// Out: string, scene n's name, at 0x1001 + n for scenes 0 to 499.
constexpr UWORD SCENE_NAMES_P_FIRST_NAME = 0x1001;
constexpr UWORD SCENE_NAMES_NUMBER_OF_SCENES = 500;
constexpr UWORD SceneNameParameter(int scene) { return UWORD(SCENE_NAMES_P_FIRST_NAME + scene); }
constexpr UWORD SCENE_NUMBER_LENGTH = 2;

// ---- "Custom Controller Tap Tempo Interface" ----
// Tap-delay times in milliseconds for the FX units and the global tap, and
// the tap meters as one-byte pulses.
inline constexpr char TAP_TEMPO_NAME[] = "Custom Controller Tap Tempo Interface";
constexpr UWORD TAP_TEMPO_NUMBER_OF_PARAMETERS = 82;
constexpr int TAP_TEMPO_FX_UNITS = 16;
// In and out: u16 ms, the left (right) tap-delay time of FX unit n, + n.
constexpr UWORD TAP_P_LEFT_TIME = 0x1000;
constexpr UWORD TAP_P_RIGHT_TIME = 0x1010;
// In and out: u16, the global tap tempo, passed on as it came.
constexpr UWORD TAP_P_GLOBAL = 0x1020;
// In: u16 meter word from the metering repeater; out: u8 TAP_METER_PULSE.
constexpr UWORD TAP_P_LEFT_METER = 0x1021;  // + n
constexpr UWORD TAP_P_RIGHT_METER = 0x1031; // + n
constexpr UWORD TAP_P_GLOBAL_METER = 0x1041;
// In: u16 program type of FX unit n, + n (linked from the FX manager).
constexpr UWORD TAP_P_PROGRAM_TYPE = 0x1042;
constexpr UBYTE TAP_METER_PULSE = 0xFF;
constexpr UWORD TAP_VALUE_LENGTH = 2;
} // namespace CustomControllerProtocol
