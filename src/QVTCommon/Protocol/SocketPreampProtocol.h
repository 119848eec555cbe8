// The parameters of an input socket's remote preamp object (the object whose
// name the socket keeps, cSocket::GetPreampName), for the pages that link a
// socket's gain, pad and phantom power.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace SocketPreampProtocol
{
constexpr UWORD P_GAIN = 0x1001;
constexpr UWORD P_PHANTOM_POWER = 0x1003;
constexpr UWORD P_PAD = 0x1004;
// The gain display's exponent in 1/256 dB with the pad out and in.
constexpr double PAD_OUT_EXPONENT = 0;
constexpr double PAD_IN_EXPONENT = -5120;
} // namespace SocketPreampProtocol
