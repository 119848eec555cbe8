// The wire contract of the scene managers ("RirizOdu Scene Manager" on the
// rack, "Surface Scene Manager" on the surface): scene numbers, the methods
// they take, the parameters they inform, and the objects whose entries a
// re-store keeps. Shared by both managers and every client of them.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace SceneManagerProtocol
{
inline constexpr char RACK_OBJECT_NAME[] = "RirizOdu Scene Manager";
inline constexpr char SURFACE_OBJECT_NAME[] = "Surface Scene Manager";

// Objects whose entries survive a re-store of the scene that holds them.
inline constexpr char EMBEDDED_SCENE_RECALL_OBJECT_NAME[] = "Embedded Scene Recall";
constexpr UWORD EMBEDDED_SCENE_RECALL_P_BUSY = 0x1000; // u8: embedded recalls in progress
// Its settings: u16 scene to recall, u16 delay (1/256 s), the target unit's
// name NUL. Its status (what a scene stores): u8 version, then the same.
constexpr UWORD EMBEDDED_SCENE_RECALL_M_SET_SETTINGS = 256;
constexpr UBYTE EMBEDDED_SCENE_RECALL_STATUS_VERSION = 1;
// The target named in a recall that means the unit holding the scene.
inline constexpr char EMBEDDED_SCENE_RECALL_LOCAL_UNIT[] = "Local Unit";
// Readers keep this many bytes of a target unit's name.
constexpr int EMBEDDED_SCENE_RECALL_UNIT_NAME_BYTES = 16;
inline constexpr char SCENE_CUSTOM_MIDI_OBJECT_NAME[] = "Scene Custom MIDI";
// Its MIDI out, the method that sets its string without sending it ({u8 n,
// n bytes}), its status version ({version, u8 n, n bytes}) and the longest
// string it keeps.
constexpr UWORD SCENE_CUSTOM_MIDI_P_MIDI = 0x1000;
constexpr UWORD SCENE_CUSTOM_MIDI_M_SET_STRING = 256;
constexpr UBYTE SCENE_CUSTOM_MIDI_STATUS_VERSION = 1;
constexpr int SCENE_CUSTOM_MIDI_MAX_LENGTH = 49;

// Scene numbers.
constexpr UWORD NUMBER_OF_USER_SCENES = 500; // 0-499, shown as 1-500
constexpr UWORD LOOPBACK_TEST_SCENE = 501;
constexpr UWORD UNDO_STORE_SCENE = 0xFFF9;
constexpr UWORD PREVIEW_SCENE = 0xFFFA;
constexpr UWORD UPDATE_SCENE = 0xFFFB;
constexpr UWORD CLIPBOARD_SCENE = 0xFFFC;
constexpr UWORD UNDO_SCENE = 0xFFFD;
constexpr UWORD CURRENT_SETTINGS_SCENE = 0xFFFE;
constexpr UWORD NO_SCENE = 0xFFFF;

constexpr UBYTE NUMBER_OF_ROLES = 5;
constexpr UWORD NUMBER_OF_PARAMETERS = 40;

// Sizes of a scene.
constexpr ULONG SCENE_DATA_BUFFER_SIZE = 450000;
constexpr ULONG MAX_SCENE_DATA_LENGTH = 449999;
constexpr ULONG SCENE_DATA_PIECE_SIZE = 35000;
constexpr int SCENE_NAME_LENGTH = 20;
constexpr int SCENE_DESCRIPTION_LENGTH = 300;
constexpr UWORD SCENE_HEADER_MESSAGE_LENGTH = 328;
constexpr int MAX_REMOTE_NAME_LENGTH = 127;

// Methods a scene manager takes.
constexpr UWORD M_ADD_OBJECT_TO_SCENE = 256;      // u16 scene, name NUL
constexpr UWORD M_REMOVE_OBJECT_FROM_SCENE = 257; // {u16 scene, name NUL}...
constexpr UWORD M_STORE_SCENE = 258;              // u16 scene, u8 role
constexpr UWORD M_DELETE_SCENE = 259;             // u16 scene, u8 reset undo backup
constexpr UWORD M_GET_SCENE_HEADER = 260;         // u16 scene
constexpr UWORD M_DOWNLOAD_SCENE = 261;           // u16 scene
constexpr UWORD M_GET_OBJECT_STATUS = 262;        // u16 scene, u8 n, n name bytes
constexpr UWORD M_SCENE_UPLOAD_START = 263;       // u16 scene
constexpr UWORD M_SCENE_UPLOAD = 264;             // one piece of a scene
constexpr UWORD M_COPY_SCENE = 265;
constexpr UWORD M_PASTE_SCENE = 266;
constexpr UWORD M_REMOVE_EMBEDDED_SCENE_RECALL = 267;
constexpr UWORD M_SET_SCENE_NAME = 268;        // u16 scene, name NUL
constexpr UWORD M_SET_SCENE_DESCRIPTION = 269; // u16 scene, description NUL
constexpr UWORD M_SET_SCENE_LOCKED = 270;      // u16 scene, u8 locked
constexpr UWORD M_SET_SCENE_CROSS_FADE = 271;  // u16 scene, u16 time in 1/256 s
constexpr UWORD M_GET_RECALL_FILTERS = 272;
constexpr UWORD M_SET_RECALL_FILTERS = 273;
constexpr UWORD M_UNDO_SCENE_RECALL = 274;
constexpr UWORD M_LOOPBACK_TEST = 275;
constexpr UWORD M_RELATIVE_UPDATE_MODE = 277; // u8 on
constexpr UWORD M_ABSOLUTE_UPDATE_MODE = 278; // u8 on
constexpr UWORD M_MANUAL_UPDATE_SCOPE = 279;  // u8 on, u8 role
constexpr UWORD M_AUTO_UPDATE_SCOPE = 280;    // u8 on, u8 role
constexpr UWORD M_APPLY_SCENE_UPDATE = 281;   // u16 count, count x u16 scene, ...
constexpr UWORD M_CANCEL_SCENE_UPDATE = 282;
constexpr UWORD M_RESET_UNDO_SCENE_NUMBER = 283;
constexpr UWORD M_COPY_RECALL_FILTERS = 284; // u16 source, u16 count, count x u16 target
constexpr UWORD M_GET_UNDO_BACKUP_INFO = 285;
constexpr UWORD M_UNDO_SCENE_STORE = 286;
constexpr UWORD M_RESET_UNDO_STORE_SCENE_NUMBER = 287;

// Parameters (method = 0x1000 + n).
constexpr UWORD P_RECALL_ROLE_0 = 0x1000;          // 4096-4100: u16 scene, optional u8 flag
constexpr UWORD P_EMBEDDED_RECALL_ROLE_0 = 0x1006; // 4102-4106: u16 scene
constexpr UWORD P_RECALL_COMPLETE = 0x100B;        // 4107: u16 scene
constexpr UWORD P_HEADER_CHANGED = 0x100C;         // 4108: u16 scene
constexpr UWORD P_LAST_RECALLED_ROLE_0 = 0x100D;   // 4109-4113: last recalled scene (11 bytes)
constexpr UWORD P_LAST_EMBEDDED_RECALL = 0x1012;   // 4114: u16 scene, u8 role, time
constexpr UWORD P_ACTION_QUEUE_LENGTH = 0x1013;    // 4115: u32
constexpr UWORD P_UPDATE_SCOPE = 0x1014;           // 4116: u8 scope
constexpr UWORD P_DEVICE_UPDATE_SCOPE = 0x1015;    // 4117: u8 scope
constexpr UWORD P_REMOTE_UPDATE_SCOPE = 0x1016;    // 4118: u8 scope
constexpr UWORD P_PREVIEW_MODE = 0x1017;           // 4119: u8 on
constexpr UWORD P_RECALL_STARTING = 0x1018;        // 4120: u16 scene
constexpr UWORD P_PASS_ON_FIRST = 0x1022;          // 4130-4134: passed on unchanged
constexpr UWORD P_PASS_ON_LAST = 0x1026;

// The rack manager's own methods and parameters.
constexpr UWORD M_PRE_RECALL_WAIT = 276;       // to itself, no payload
constexpr UWORD M_RTA_SAFE_QUESTION = 288;     // u16 scene; answered with u8 0/1
constexpr UWORD P_POWER_UP_SCENE = 0x1005;     // 4101: u16 scene, 0xFFFF none
constexpr UWORD P_COPY_FILTER_STARTED = 0x1019;  // 4121: empty
constexpr UWORD P_COPY_FILTER_PROGRESS = 0x101A; // 4122: u8 0-255
constexpr UWORD P_COPY_FILTER_COMPLETE = 0x101B; // 4123: empty
constexpr UWORD P_EDITOR_RECALLED_SCENE = 0x1021; // 4129: u16 scene, u8 role
constexpr UWORD RACK_NAME_TO_HANDLE_CACHE_SIZE = 4252;
// Steps of a rack scene upload: header, the eight recall filter parts,
// data length, data.
constexpr UBYTE RACK_UPLOAD_FIRST_FILTER_STEP = 1;
constexpr UBYTE RACK_UPLOAD_LENGTH_STEP = 9;
constexpr UBYTE RACK_UPLOAD_DATA_STEP = 10;
// The surface manager's own methods and parameters.
constexpr UWORD SURFACE_NAME_TO_HANDLE_CACHE_SIZE = 685;
constexpr UWORD M_SURFACE_RECALL_ROLE_0 = 0x101C;   // 4124-4128: u16 scene, optional u8 flag; not passed on
constexpr UWORD P_DROP_UNDO_BACKUP_ROLE_0 = 0x1022; // 4130-4134: empty, drop the undo backup of role r
constexpr UWORD P_UNDO_BACKUP_DROPPED = 0x1027;     // 4135: empty
constexpr UBYTE SURFACE_UPLOAD_FILTER_STEP = 1;
constexpr UBYTE SURFACE_UPLOAD_LENGTH_STEP = 2;
constexpr UBYTE SURFACE_UPLOAD_DATA_STEP = 3;
constexpr int UNDO_BACKUP_INFO_LENGTH = 6; // u8 role, u16 scene, u16 state, u8 has data
} // namespace SceneManagerProtocol
