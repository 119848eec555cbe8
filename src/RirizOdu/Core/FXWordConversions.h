// Word conversions that the FX effect code shares: the DSP's 24-bit
// fractions as the effect code computes them, and the millisecond parameter
// words of the FX programs. Where these truncate is part of the
// words the DSP receives, so the single-precision steps are kept as written.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "RirizOdu/Core/FXParameterSteps.h"

#include <cmath>

namespace FXWordConversions
{
constexpr SLONG SAMPLES_PER_MS = 48;

// x in single precision times 2^23, truncated toward zero, less one; so
// 1.0 gives 0x7FFFFF and 0 gives -1 (0xFFFFFFFF).
inline ULONG Frac(double x)
{
    const float scaled = float(x) * 8388608.0f;
    return ULONG(SLONG(scaled) - 1);
}

// A millisecond parameter word (0x8000 + 16 * ms) as samples at 48 kHz.
inline SLONG MsWordToSamples(UWORD word) { return FXStepNumber(word) * SAMPLES_PER_MS; }

// The phase increment of an oscillator of `hertz` at 48 kHz:
// trunc(sin(f * 2 pi / 48000) * 2^23 * scale) - 1, the sine in double
// precision, the products in single precision.
inline ULONG LFOIncrement(float hertz, float scale = 1.0f)
{
    const float sine = float(std::sin(double(hertz) * 2.0 * 3.141592654 / 48000.0));
    return FXTruncatedWord(double(sine * scale * 8388608.0f)) - 1u;
}

// A signed 24-bit fraction as the 32-bit word the DSP takes.
inline ULONG Word(SLONG value) { return ULONG(value); }
} // namespace FXWordConversions
