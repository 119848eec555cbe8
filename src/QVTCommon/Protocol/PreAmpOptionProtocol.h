// The wire contract of the rack's "PreAmp Option Manager": one flag per
// input channel, whether the input's preamp trim is operated on the surface.
// Parameter 0x1000 + n is input n's flag (1 byte bool); method 256 with a
// non-zero byte sets every flag, 257 clears every flag. Shared by the rack
// object, the surface's mirror of it and the editor's links.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace PreAmpOptionProtocol
{
inline constexpr char OBJECT_NAME[] = "PreAmp Option Manager";
// The surface's mirror of it, linked to it parameter for parameter.
inline constexpr char DISCOVERY_OBJECT_NAME[] = "PreAmp Option Discovery";
constexpr int NUMBER_OF_INPUTS = 128;
constexpr UWORD P_FIRST_INPUT = 0x1000; // input n at 0x1000 + n
constexpr UWORD M_SET_ALL = 256;
constexpr UWORD M_CLEAR_ALL = 257;
} // namespace PreAmpOptionProtocol
