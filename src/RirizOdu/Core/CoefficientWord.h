// Design outputs to the fixed-point words the processors take. With the
// FPGA scales the word is trunc(x * scale) + 8, so that clearing the low
// four bits on the way out leaves the nearest multiple of 16; the DSP's
// 24-bit scale (0x7FFFFF) takes the plain truncation. A value that does not
// fit (or is not a number) is held at the nearest end of the word instead of
// wrapping.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <cmath>

constexpr ULONG COEFF_SCALE_2_28 = 0x10000000;
constexpr ULONG COEFF_SCALE_2_30 = 0x40000000;
constexpr ULONG COEFF_SCALE_DSP = 0x7FFFFF;

inline SLONG CoefficientToWord(double value, ULONG scale)
{
    const double product = std::trunc(value * double(scale));
    const double limit = 2147483647.0 - 8.0;
    const double held = std::isnan(product) ? 0.0 : product > limit ? limit : product < -limit ? -limit : product;
    return scale == COEFF_SCALE_DSP ? SLONG(held) : SLONG(held) + 8;
}
