// The wire contract of the custom I/O names: the rack's "RirizOdu IO Custom
// Name Manager" names its three I/O ports and its two remote I/O box links,
// the surface's "Surface IO Custom Name Manager" its two I/O ports and its
// remote I/O box link. Each name is a parameter carrying a 19-byte field: at
// most 18 characters of Latin-1 text and a NUL. The status message is a
// version byte and the fields in parameter order.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace IOCustomNameProtocol
{
inline constexpr char RACK_OBJECT_NAME[] = "RirizOdu IO Custom Name Manager";
inline constexpr char SURFACE_OBJECT_NAME[] = "Surface IO Custom Name Manager";

constexpr int NAME_LENGTH = 18;
constexpr int NAME_FIELD_SIZE = NAME_LENGTH + 1;
constexpr UBYTE STATUS_VERSION = 1;

// Rack parameters.
constexpr UWORD RACK_IO_PORT_1 = 0x1000;
constexpr UWORD RACK_IO_PORT_2 = 0x1001;
constexpr UWORD RACK_IO_PORT_3 = 0x1002;
constexpr UWORD RACK_PX_12 = 0x1003;
constexpr UWORD RACK_PX_34 = 0x1004;
constexpr int RACK_NAMES = 5;

// Surface parameters.
constexpr UWORD SURFACE_IO_PORT_4 = 0x1000;
constexpr UWORD SURFACE_IO_PORT_5 = 0x1001;
constexpr UWORD SURFACE_PX_56 = 0x1002;
constexpr int SURFACE_NAMES = 3;

constexpr int StatusLength(int names) { return 1 + names * NAME_FIELD_SIZE; }
} // namespace IOCustomNameProtocol
