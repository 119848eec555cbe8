// The wire contract of the scene manager proxies ("RirizOdu Scene Manager
// Intermediate Data", "Surface Scene Manager Intermediate Data" and the user
// interface's "Client ..." pair): their names and parameters.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace SceneManagerIntermediateDataProtocol
{
inline constexpr char RACK_OBJECT_NAME[] = "RirizOdu Scene Manager Intermediate Data";
inline constexpr char SURFACE_OBJECT_NAME[] = "Surface Scene Manager Intermediate Data";
inline constexpr char CLIENT_RACK_OBJECT_NAME[] = "Client RirizOdu Scene Manager Intermediate Data";
inline constexpr char CLIENT_SURFACE_OBJECT_NAME[] = "Client Surface Scene Manager Intermediate Data";

constexpr UWORD NUMBER_OF_PARAMETERS = 17;
constexpr UWORD P_HEADER_CHANGED = 0x1000;        // u16 scene
constexpr UWORD P_RECALL_COMPLETE = 0x1001;       // u16 scene
constexpr UWORD P_CROSS_FADE_TIME = 0x1002;       // u16 time of the current scene
constexpr UWORD P_LAST_RECALLED_ROLE_0 = 0x1003;  // 0x1003-0x1007: last recalled scene (11 bytes)
constexpr UWORD P_LAST_EMBEDDED_RECALL = 0x1008;  // u16 scene, u8 role, time
constexpr UWORD P_ACTION_QUEUE_LENGTH = 0x1009;   // u32
constexpr UWORD P_PREVIEW_MODE = 0x100A;          // u8 on [, u8 keep]
constexpr UWORD P_UPDATE_SCOPE = 0x100B;          // u8 scope
constexpr UWORD P_COPY_FILTER_STARTED = 0x100C;   // empty
constexpr UWORD P_COPY_FILTER_PROGRESS = 0x100D;  // u8
constexpr UWORD P_COPY_FILTER_COMPLETE = 0x100E;  // empty
constexpr UWORD P_UNDO_BACKUP_DROPPED = 0x100F;   // empty
constexpr UWORD P_POWER_UP_SCENE = 0x1010;        // u16 scene (rack proxy)
} // namespace SceneManagerIntermediateDataProtocol
