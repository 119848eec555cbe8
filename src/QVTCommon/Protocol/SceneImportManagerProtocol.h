// The surface's "Scene Import Manager" and its user-interface client: load a
// stored show for import, read the 500 rack scene headers it publishes, and
// import one stored scene (rack and surface part) into a slot of the running
// system. Parameter p is method 0x1000 + p.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace SceneImportManagerProtocol
{
inline constexpr char OBJECT_NAME[] = "Scene Import Manager";
inline constexpr char CLIENT_OBJECT_NAME[] = "Scene Import Manager Client";
constexpr UWORD NUMBER_OF_SCENES = 500;
constexpr UWORD NUMBER_OF_PARAMETERS = 2 + NUMBER_OF_SCENES; // 502

// Requests.
constexpr UWORD M_LOAD_SHOW = 256;      // a show key in its 41-byte form
constexpr UWORD M_LOAD_SHOW_READY = 257; // sent by the manager to itself
constexpr UWORD M_IMPORT_SCENE = 258;   // u16 source, u16 destination, big-endian
constexpr int IMPORT_SCENE_LENGTH = 4;

// Parameters.
constexpr UWORD P_LOAD_SHOW_RESULT = 0x1000;   // 4096, one byte
constexpr UWORD P_IMPORT_SCENE_RESULT = 0x1001; // 4097, one byte
constexpr UWORD P_FIRST_SCENE_HEADER = 0x1002; // 4098 + n: the header message of scene n

enum eLoadShowResult : UBYTE
{
    LOAD_SHOW_OK = 0,
    LOAD_SHOW_DISK_ERROR = 1,
    LOAD_SHOW_INVALID_VERSION = 2
};

enum eImportSceneResult : UBYTE
{
    IMPORT_SCENE_OK = 0,
    IMPORT_SCENE_DISK_ERROR = 1,
    IMPORT_SCENE_LOCKED = 2
};
} // namespace SceneImportManagerProtocol

namespace SceneImportManagerProtocol
{
constexpr UWORD CLIENT_NUMBER_OF_PARAMETERS = NUMBER_OF_PARAMETERS;
} // namespace SceneImportManagerProtocol
