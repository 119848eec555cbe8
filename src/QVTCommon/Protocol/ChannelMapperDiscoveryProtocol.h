// The surface's channel-mapper discovery object, as its clients address it:
// the name after the surface's name prefix and the parameters it informs.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace ChannelMapperDiscoveryProtocol
{
// Follows the surface discovery object's name prefix.
constexpr const char *OBJECT_NAME = "Channel Mapper Discovery";

// One byte: what the surface's Zorvane link reaches at the far end (the
// user interface's eZorvaneConnection).
constexpr UWORD P_ZORVANE_CONNECTION = 0x10A1;
} // namespace ChannelMapperDiscoveryProtocol
