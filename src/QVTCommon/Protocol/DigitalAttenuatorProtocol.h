// The wire contract of a channel's digital attenuator, the trim (its names
// are ChannelObjectNames::INPUT_DIGITAL_ATTENUATOR and MIX_DIGITAL_ATTENUATOR):
// the attenuation a gain word, polarity, mute and follow-compensation one
// byte each.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace DigitalAttenuatorProtocol
{
constexpr UWORD P_ATTENUATION = 0x1000;
constexpr UWORD P_POLARITY = 0x1001;
constexpr UWORD P_MUTE = 0x1002;
constexpr UWORD P_FOLLOW_COMPENSATION = 0x1003;
} // namespace DigitalAttenuatorProtocol
