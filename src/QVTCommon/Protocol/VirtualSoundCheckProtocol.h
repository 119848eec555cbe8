// The wire contract of an input channel's virtual sound-check relay (its
// name is ChannelObjectNames::VIRTUAL_SOUND_CHECK_INTERMEDIATE): the
// channel's virtual-input state and, on the left of a stereo pair, the
// right-hand channel's, one byte each (1 or 0).
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/ChannelObjectNames.h"

namespace VirtualSoundCheckProtocol
{
inline constexpr const char *INTERMEDIATE_NAME = ChannelObjectNames::VIRTUAL_SOUND_CHECK_INTERMEDIATE;
constexpr UWORD NUMBER_OF_PARAMETERS = 2;
constexpr UWORD P_STATE = 0x1000;
constexpr UWORD P_RIGHT_STATE = 0x1001;
} // namespace VirtualSoundCheckProtocol
