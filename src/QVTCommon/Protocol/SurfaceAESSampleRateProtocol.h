// The sample rate of the surface's AES inputs and outputs, one byte on the
// wire of "Surface AES Sample Rate"; the two lower rates run through the
// sample-rate converters, 96 kHz bypasses them.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

// The selection, one byte (eAESSampleRate), on the object's one parameter.
namespace SurfaceAESSampleRateProtocol
{
constexpr UWORD P_SAMPLE_RATE = 0x1000;
} // namespace SurfaceAESSampleRateProtocol

enum eAESSampleRate : int
{
    AES_SAMPLE_RATE_44K1_SRC = 0,
    AES_SAMPLE_RATE_48K_SRC = 1,
    AES_SAMPLE_RATE_96K_SRC_BYPASS = 2
};
