// The wire contract of an input channel's stereo image (and its relay; the
// name is ChannelObjectNames::STEREO_IMAGE): the width a big-endian word,
// 0 to 100, the mode one byte, 0 to 7.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace StereoImageProtocol
{
constexpr UWORD P_WIDTH = 0x1000; // u16
constexpr UWORD P_MODE = 0x1001;  // u8
} // namespace StereoImageProtocol
