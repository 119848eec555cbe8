// What an IP controller or GPIO unit on the network answers: its identity
// object, reached on the unit's own router (TCP 51321) as
// "<host>/IP Controller Identity", and the firmware files the program sends
// it. Requests go to the identity object's handle over the unit's link;
// each is answered M_REPLY_OK (with the payload said) or M_REPLY_FAIL.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace IPControllerUnitProtocol
{
inline constexpr char IDENTITY_OBJECT_NAME[] = "IP Controller Identity";
// The remote name: the target host, this separator, the object name.
inline constexpr char REMOTE_NAME_FORMAT[] = "%s/%s"; // contract-part: host and object joined
constexpr UWORD UNIT_PORT = 51321;

// No request payload; M_REPLY_OK with the u8 unit type code.
constexpr UWORD M_GET_UNIT_TYPE = 0x1000;
// No request payload; M_REPLY_OK with the firmware version string.
constexpr UWORD M_GET_VERSION = 0x1001;
// u32 checksum at 0, u32 image size at 4; M_REPLY_OK empty.
constexpr UWORD M_FIRMWARE_HEADER = 0x1002;
// 1 to 512 bytes of the image; M_REPLY_OK empty.
constexpr UWORD M_FIRMWARE_DATA = 0x1003;
// No request payload; M_REPLY_OK with the unit name string.
constexpr UWORD M_GET_UNIT_NAME = 0x1004;
// The new unit name, NUL-terminated.
constexpr UWORD M_SET_UNIT_NAME = 0x1005;
// No request payload; M_REPLY_OK with the 14-byte network settings.
constexpr UWORD M_GET_NETWORK_SETTINGS = 0x1006;
// The 14-byte network settings.
constexpr UWORD M_SET_NETWORK_SETTINGS = 0x1007;
// No payload; sent only to a connected unit.
constexpr UWORD M_RESTART = 0x1008;

constexpr int FIRMWARE_HEADER_LENGTH = 8;
constexpr int MAX_FIRMWARE_DATA_LENGTH = 512;
constexpr int MAX_VERSION_LENGTH = 6;
constexpr int MAX_UNIT_NAME_LENGTH = 16;

// Network settings, 14 bytes: u8 DHCP on, u32 IP address, u32 subnet mask,
// u32 default gateway, u8 HTTP on (IPv4 addresses in numeric form).
constexpr int NETWORK_SETTINGS_LENGTH = 14;
constexpr int SETTINGS_DHCP_OFFSET = 0;
constexpr int SETTINGS_IP_ADDRESS_OFFSET = 1;
constexpr int SETTINGS_SUBNET_MASK_OFFSET = 5;
constexpr int SETTINGS_DEFAULT_GATEWAY_OFFSET = 9;
constexpr int SETTINGS_HTTP_OFFSET = 13;

// Unit kinds (a manager's type, the holder's slot group) and the unit type
// codes each accepts: an older and a current model code. Only the current
// codes have firmware files.
constexpr int UNIT_KIND_NR5 = 0;
constexpr int UNIT_KIND_NR9 = 1;
constexpr int UNIT_KIND_NR2 = 2;
constexpr int UNIT_KIND_GPIO = 3;
constexpr UBYTE UNIT_TYPE_NR5_OLD = 1;
constexpr UBYTE UNIT_TYPE_NR9_OLD = 2;
constexpr UBYTE UNIT_TYPE_NR5 = 3;
constexpr UBYTE UNIT_TYPE_NR9 = 4;
constexpr UBYTE UNIT_TYPE_NR2_OLD = 5;
constexpr UBYTE UNIT_TYPE_NR2 = 6;
constexpr UBYTE UNIT_TYPE_GPIO_OLD = 7;
constexpr UBYTE UNIT_TYPE_GPIO = 8;

// Whether a unit reporting `code` may fill a slot of `kind`.
constexpr bool UnitTypeAccepted(int kind, ULONG code)
{
    switch (kind)
    {
    case UNIT_KIND_NR5: return code == UNIT_TYPE_NR5_OLD || code == UNIT_TYPE_NR5;
    case UNIT_KIND_NR9: return code == UNIT_TYPE_NR9_OLD || code == UNIT_TYPE_NR9;
    case UNIT_KIND_NR2: return code == UNIT_TYPE_NR2_OLD || code == UNIT_TYPE_NR2;
    case UNIT_KIND_GPIO: return code == UNIT_TYPE_GPIO_OLD || code == UNIT_TYPE_GPIO;
    default: return false;
    }
}

// A unit reporting a version that starts with this is a development unit,
// never updated.
inline constexpr char NEVER_UPDATE_VERSION_PREFIX[] = "V9.99";
} // namespace IPControllerUnitProtocol
