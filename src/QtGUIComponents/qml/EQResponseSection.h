// The analogue (s-plane) prototype of one parametric EQ band as a
// second-order section, shared by every EQ graph that draws band curves.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <complex>

// (b2 s² + b1 s + b0) / (a2 s² + a1 s + a0), evaluated at s = jω.
struct sEQResponseSection
{
    double mB2, mB1, mB0, mA2, mA1, mA0;

    std::complex<double> At(double omega, double omegaSquared) const
    {
        const std::complex<double> numerator(mB0 - mB2 * omegaSquared, mB1 * omega);
        const std::complex<double> denominator(mA0 - mA2 * omegaSquared, mA1 * omega);
        return numerator / denominator;
    }
};

// A band of `type` (1 low shelf, 2 high shelf, 3 low-pass, 4 high-pass, any
// other value a bell whose width word picks its q) at angular frequency w0
// with a gain in 1/256 dB.
sEQResponseSection PEQBandSection(UBYTE type, double w0, GAIN gain, UWORD width);
