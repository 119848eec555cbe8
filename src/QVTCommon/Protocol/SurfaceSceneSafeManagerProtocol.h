// The wire contract of the surface's "Surface Scene Safe Manager": one byte
// flag per MIDI strip (the strip is fully safe) and per surface preamp, the
// whole surface filter and the rack's other-settings area it follows.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/IOObjectNames.h"

namespace SurfaceSceneSafeManagerProtocol
{
inline constexpr const char *OBJECT_NAME = IOObjectNames::SURFACE_SCENE_SAFE_MANAGER;
constexpr UWORD NUMBER_OF_PARAMETERS = 330;

constexpr UWORD P_MIDI_STRIP_ALL_SAFE = 0x1000; // + strip, 32, u8
constexpr UWORD P_LOCAL_PREAMP = 0x1020;        // + socket, 8, u8
constexpr UWORD P_REMOTE_PREAMP = 0x1028;       // + socket, 32, u8
constexpr UWORD P_PORT_4_PREAMP = 0x1048;       // + socket, 128, u8
constexpr UWORD P_PORT_5_PREAMP = 0x10C8;       // + socket, 128, u8
constexpr UWORD P_FILTER = 0x1148;              // 576 bytes
constexpr UWORD P_RACK_OTHER_AREA = 0x1149;     // 801 bytes
} // namespace SurfaceSceneSafeManagerProtocol
