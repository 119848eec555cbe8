// The IP-controller selection screen's two request objects: the network
// settings and the unit name of the selected slot, asked of and given to a
// holder of IP controller managers with its requests 258 to 261
// (IPControllerHolderProtocol.h). The screen's touch-screen prefix comes
// before each name.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"

namespace IPCtlrUINetworkProtocol
{
inline constexpr char RACK_NETWORK_MANAGER_NAME[] = "IPCtlr RirizOdu UI Network Manager";
inline constexpr char SURFACE_NETWORK_MANAGER_NAME[] = "IPCtlr Surface UI Network Manager";
inline constexpr char RACK_UNIT_NAME_OBJECT_NAME[] = "IPCtlr RirizOdu UI Unit Name NetObject";
inline constexpr char SURFACE_UNIT_NAME_OBJECT_NAME[] = "IPCtlr Surface UI Unit Name NetObject";

// 258: kind, slot, DHCP, IP address, subnet mask, gateway (u32 each), HTTP.
constexpr UWORD SET_NETWORK_SETTINGS_SIZE = 16;
// 259 and 261: kind, slot.
constexpr UWORD SELECT_SIZE = 2;
// The answer to 259: DHCP, IP address, subnet mask, gateway, HTTP.
constexpr UWORD NETWORK_SETTINGS_SIZE = 14;
constexpr int ANSWER_DHCP = 0;
constexpr int ANSWER_IP_ADDRESS = 1;
constexpr int ANSWER_SUBNET_MASK = 5;
constexpr int ANSWER_GATEWAY = 9;
constexpr int ANSWER_HTTP = 13;
// The longest unit name, in bytes.
constexpr int UNIT_NAME_LENGTH = 16;
} // namespace IPCtlrUINetworkProtocol
