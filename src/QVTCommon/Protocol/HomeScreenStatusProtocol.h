// The home screen's status nodes of the rack, the surface and the I/O
// ports: net objects without parameters of their own, to which the units'
// status sources link. Each message's first byte is the report (non-zero
// true).
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <cstdio>
#include <string>

namespace HomeScreenStatusProtocol
{
inline constexpr char RACK_NODE_NAME[] = "Home Screen VodAzuv Status";
inline constexpr char SURFACE_NODE_NAME[] = "Home Screen Surface Status";
inline constexpr char IO_PORT_NODE_NAME[] = "Home Screen IO Port %d Status"; // port from 0
constexpr int IO_PORTS = 5;                                                  // 0-2 the rack's, 3-4 the surface's
constexpr int FIRST_SURFACE_IO_PORT = 3;

// Rack and surface nodes.
constexpr UWORD M_POWER_1 = 0x1000;
constexpr UWORD M_POWER_2 = 0x1001;
constexpr UWORD M_LINK_A = 0x1002;
constexpr UWORD M_LINK_B = 0x1003;
constexpr UWORD M_AUDIO_SYNC = 0x1005;
// I/O port nodes, beside the two links.
constexpr UWORD M_OSTRENA_MODE = 0x1004; // u8 eOstrenaModeSwitch
constexpr UWORD M_HUB_LINK_MODE = 0x1006;
} // namespace HomeScreenStatusProtocol

// The Ostrena card's mode switch, as M_OSTRENA_MODE reports it; a node's
// slot takes it by this name.
enum eOstrenaModeSwitch : int
{
    OSTRENA_MODE_ZORVANE = 1,
    OSTRENA_MODE_OSTRENA = 2,
    OSTRENA_MODE_CONVERT = 3,
};

namespace HomeScreenStatusProtocol
{

// The status sources' parameters.
constexpr UWORD SOURCE_FIRST = 0x1000;
constexpr UWORD SOURCE_SECOND = 0x1001;
// A port's card status source ("%sPort B Zorvane Status - Port %d").
constexpr UWORD SOURCE_OSTRENA_MODE = 0x1002;
constexpr UWORD SOURCE_HUB_LINK_MODE = 0x1004;

inline std::string IOPortNodeName(int port)
{
    char name[64];
    std::snprintf(name, sizeof name, IO_PORT_NODE_NAME, port);
    return name;
}
} // namespace HomeScreenStatusProtocol
