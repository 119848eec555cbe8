// The names the unconnected touch-screen pages use. The failure page makes
// one network-connection counter per unit that answers while it is shown,
// named with the screen's prefix ("Un Surface UI Unit Name Manager").
#pragma once

namespace UnconnectedScreensProtocol
{
inline constexpr char SURFACE_UNIT_NAME_MANAGER[] = "Surface UI Unit Name Manager";
inline constexpr char VODAZUV_UNIT_NAME_MANAGER[] = "VodAzuv UI Unit Name Manager";

// The find strings the mix racks and the surfaces answer; the target pages
// list the units found with them.
inline constexpr char VODAZUV_FIND_STRING[] = "QVT Find";
inline constexpr char SURFACE_FIND_STRING[] = "QVT Surface Find";
} // namespace UnconnectedScreensProtocol
