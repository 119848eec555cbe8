// The complex arithmetic of the multiband compressor graph: products and
// quotients that treat an infinite operand as an infinite result rather
// than letting it turn into not-a-number, and the scaled magnitude every
// curve of the graph is measured with. A zero denominator gives infinity.
#pragma once

#include <cmath>
#include <complex>
#include <limits>

namespace DynamicsMBCompComplex
{
using tComplex = std::complex<double>;

inline bool IsInfinite(const tComplex &z) { return std::isinf(z.real()) || std::isinf(z.imag()); }

inline tComplex Infinite() { return tComplex(std::numeric_limits<double>::infinity(), 0.0); }

inline tComplex Multiply(const tComplex &a, const tComplex &b)
{
    if (IsInfinite(a) || IsInfinite(b))
        return Infinite();
    return tComplex(a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real());
}

inline tComplex Divide(const tComplex &a, const tComplex &b)
{
    const double denominator = b.real() * b.real() + b.imag() * b.imag();
    if (IsInfinite(a) || IsInfinite(b) || denominator == 0.0)
        return Infinite();
    return tComplex((a.real() * b.real() + a.imag() * b.imag()) / denominator,
                    (a.imag() * b.real() - a.real() * b.imag()) / denominator);
}

// 0 for 0 + 0i; otherwise scaled by the larger part, so that no square of
// a large part overflows.
inline double ComplexAbs(double re, double im)
{
    if (re == 0.0 && im == 0.0)
        return 0.0;
    const double a = std::fabs(re);
    const double b = std::fabs(im);
    if (a >= b)
        return a * std::sqrt(1.0 + (im / re) * (im / re));
    return b * std::sqrt(1.0 + (re / im) * (re / im));
}

// 20 log10 of the magnitude, or `zero` for a zero magnitude.
inline double Decibels(const tComplex &z, double zero)
{
    const double magnitude = ComplexAbs(z.real(), z.imag());
    return magnitude == 0.0 ? zero : 20.0 * std::log10(magnitude);
}
} // namespace DynamicsMBCompComplex
