// The wire contract of "Scene Manager Intermediate" and "Surface Scene
// Select": their names, parameters, commands and the cue list file form.
// Payload values are big-endian; a name is NUL-terminated, at most 20
// characters, and travels in 21 bytes where a size is given.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace SceneManagerIntermediateProtocol
{
inline constexpr char OBJECT_NAME[] = "Scene Manager Intermediate";
inline constexpr char SCENE_SELECT_NAME[] = "Surface Scene Select";
constexpr UWORD NUMBER_OF_PARAMETERS = 44;
constexpr UWORD SCENE_SELECT_PARAMETERS = 10;
// The user interface's client: its parameters take the intermediate's
// numbers, and these three its mirrors of the rack.
inline constexpr char CLIENT_OBJECT_NAME[] = "Scene Manager Intermediate Client";
constexpr UWORD CLIENT_NUMBER_OF_PARAMETERS = 44;
constexpr UWORD CLIENT_P_EMBEDDED_RECALL_ACTIVE = 0x1026; // u8, from the rack's embedded scene recall
constexpr UWORD CLIENT_P_RECALL_STARTING = 0x1027;        // u16 scene, from the rack's scene manager
constexpr UWORD CLIENT_P_REMOTE_UPDATE_SCOPE = 0x1028;    // u8 scope, from the rack's scene manager

// Informed parameters.
constexpr UWORD P_SCENE_RECALLED = 0x1000;       // scene, name (23 bytes)
constexpr UWORD P_POSITIONS = 0x1001;            // current index, current scene, go index, go scene
constexpr UWORD P_CUE_LIST_SELECTED = 0x1002;    // u8; also the selection command
constexpr UWORD P_ALLOWED_CUE_LIST = 0x1003;     // 500 scenes
constexpr UWORD P_GO_DONE = 0x1004;
constexpr UWORD P_SCENE_STORED = 0x1005;         // scene
constexpr UWORD P_SCENE_COPIED = 0x1006;         // scene
constexpr UWORD P_SCENE_PASTED = 0x1007;         // scene
constexpr UWORD P_NO_FREE_SCENE = 0x1008;
constexpr UWORD P_UNDO_RECALL_DONE = 0x1009;
constexpr UWORD P_CUE_FILES_CLEARED = 0x100A;
constexpr UWORD P_CUE_FILE_ADDED = 0x100B;       // name (21); also the remote's answer to 268
constexpr UWORD P_CUE_FILE_REMOVED = 0x100C;     // name (21)
constexpr UWORD P_LAST_CUE_FILE = 0x100D;        // name (21)
constexpr UWORD P_CUE_LIST_DIRTY = 0x100E;       // u8
constexpr UWORD P_CUE_FILE_EVENT = 0x100F;       // action u8, name (22 bytes)
constexpr UWORD P_UPDATE_KEY = 0x1010;           // u8, relayed
constexpr UWORD P_GO_KEY = 0x1011;
constexpr UWORD P_NEXT_KEY = 0x1012;
constexpr UWORD P_PREVIOUS_KEY = 0x1013;
constexpr UWORD P_RESET_KEY = 0x1014;
constexpr UWORD P_STORE_KEY = 0x1015;
constexpr UWORD P_INSERT_NEW_KEY = 0x1016;
constexpr UWORD P_SOFT_GO_ADVANCE = 0x1017;
constexpr UWORD P_SOFT_GO_STAY = 0x1018;
constexpr UWORD P_RECALL_CONFIRM_REQUEST = 0x1019;      // go index
constexpr UWORD P_RECALL_CONFIRM_REPLY = 0x101A;        // u8
constexpr UWORD P_UNDO_RECALL_CONFIRM_REQUEST = 0x101B;
constexpr UWORD P_UNDO_RECALL_CONFIRM_REPLY = 0x101C;   // u8
constexpr UWORD P_STORE_CONFIRM_REQUEST = 0x101D;       // scene
constexpr UWORD P_STORE_CONFIRM_REPLY = 0x101E;         // u8, scene at 1
constexpr UWORD P_UNDO_STORE_CONFIRM_REQUEST = 0x101F;  // backup scene
constexpr UWORD P_UNDO_STORE_CONFIRM_REPLY = 0x1020;    // u8
constexpr UWORD P_CONFIRMATION_PENDING = 0x1021;        // u8
constexpr UWORD P_AUTO_UPDATE_LED = 0x1022;             // u8
constexpr UWORD P_AUTO_UPDATE_PREFERENCE = 0x1023;      // u8
constexpr UWORD P_AUTO_INCREMENT_PREFERENCE = 0x1024;   // u8
constexpr UWORD P_MOVE_WITH_EMBEDDED_PREFERENCE = 0x1025; // u8
constexpr UWORD P_ASK_FOR_CUE_FILES = 0x1029;
constexpr UWORD P_UNDO_STORE_STARTED = 0x102A;          // backup scene
constexpr UWORD P_SCENE_DELETED = 0x102B;               // scene

// Commands of the user-interface client.
constexpr UWORD M_UNDO_RECALL = 256;
constexpr UWORD M_COPY = 257;
constexpr UWORD M_PASTE = 258;
constexpr UWORD M_DELETE = 259;
constexpr UWORD M_GO = 260;
constexpr UWORD M_STORE = 261;
constexpr UWORD M_UNDO_STORE = 262;
constexpr UWORD M_RECALL_CURRENT_SETTINGS = 263;
constexpr UWORD M_SET_CURRENT_INDEX = 264;
constexpr UWORD M_SET_GO_INDEX = 265;
constexpr UWORD M_SET_CURRENT_AND_GO_INDEX = 266;
constexpr UWORD M_SET_CUE_LIST = 267;             // 500 scenes (1000 bytes)
constexpr UWORD M_GET_CUE_FILES = 268;
constexpr UWORD M_LOAD_CUE_FILE = 269;            // name
constexpr UWORD M_SAVE_CUE_FILE = 270;            // name
constexpr UWORD M_DELETE_CUE_FILE = 271;          // name
constexpr UWORD M_DOWNLOAD_CUE_FILE = 272;        // name (21)
constexpr UWORD M_UPLOAD_CUE_FILE = 273;          // name (21), 500 scenes (1021 bytes)

constexpr UWORD NUMBER_OF_SCENES = 500;
constexpr UWORD NO_SCENE = 0xFFFF;
constexpr UWORD CURRENT_SETTINGS_SCENE = 0xFFFE;
constexpr int NAME_SIZE = 21;
constexpr int MAX_NAME_LENGTH = 20;
constexpr int CUE_LIST_BYTES = 2 * NUMBER_OF_SCENES;
constexpr int UPLOAD_BYTES = NAME_SIZE + CUE_LIST_BYTES;
// The current cue list goes by its file's name, CUELIST_FILE_NAME of the
// shared data file names, in names, sync entries and events.

// Permissions the keys need.
constexpr int PERMISSION_SCENE_STORE = 34;
constexpr int PERMISSION_SCENE_RECALL = 35;

// Cue file events on P_CUE_FILE_EVENT.
enum eCueFileAction : UBYTE
{
    CUE_FILE_NEW = 0,
    CUE_FILE_CHANGED = 1,
    CUE_FILE_DELETED = 2,
    CUE_FILE_LOADED = 3
};

// "Surface Scene Select": every parameter is fed and relayed unchanged.
constexpr UWORD SELECT_GO = 0x1000;
constexpr UWORD SELECT_SOFT_GO_ADVANCE = 0x1001;
constexpr UWORD SELECT_SOFT_GO_STAY = 0x1002;
constexpr UWORD SELECT_NEXT = 0x1003;
constexpr UWORD SELECT_PREVIOUS = 0x1004;
constexpr UWORD SELECT_RESET = 0x1005;
constexpr UWORD SELECT_STORE = 0x1006;
constexpr UWORD SELECT_AUTO_LED = 0x1007;
constexpr UWORD SELECT_UPDATE = 0x1008;
constexpr UWORD SELECT_INSERT_NEW = 0x1009;
} // namespace SceneManagerIntermediateProtocol
