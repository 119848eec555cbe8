// The parameter of the digital input sockets (the rack's and the surface's,
// their names in IOObjectNames) that clients link to: the sample-rate
// converter's bypass of the socket's pair, one byte.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace DigitalInputProtocol
{
constexpr UWORD P_SRC_BYPASS = 0x1000;
// The digital output sockets' one parameter the editor mirrors.
constexpr UWORD OUTPUT_P_SETTING = 0x1000;
} // namespace DigitalInputProtocol
