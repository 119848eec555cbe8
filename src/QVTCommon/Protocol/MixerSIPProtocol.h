// The solo-in-place safe flags of the rack's input, mix and FX return
// mixers: a get answers, and a set takes, a version byte followed by one
// byte per channel (1 safe, 0 not).
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace MixerSIPProtocol
{
constexpr UWORD M_GET_SIP_STATUS = 256;
constexpr UWORD M_SET_SIP_STATUS = 257;
constexpr UBYTE SIP_STATUS_VERSION = 1;
} // namespace MixerSIPProtocol
