// The six coefficients of one analogue filter section of the multiband
// compressor's crossovers, b2 s^2 + b1 s + b0 over a2 s^2 + a1 s + a0, as the
// slope mode's section type and the section's frequency give them; all 1.0
// (a unity section) by default and for a type outside the table.
#pragma once

#include "Constants/MultiBandCompConstants.h"

#include <complex>

class cDynamicsMultiBCompSPlanePEQBand;

// The coefficients of one section, b2, b1, b0 over a2, a1, a0.
struct sDynamicsMBCompSPlaneStruct
{
    // The section types of a slope mode's table.
    enum ePravelBiquadType
    {
        PRAVEL_BIQUAD_HIGH_PASS_2 = 1,
        PRAVEL_BIQUAD_UNITY = 2,
        PRAVEL_BIQUAD_HIGH_PASS_1 = 3,
        PRAVEL_BIQUAD_LOW_PASS_1 = 4,
        PRAVEL_BIQUAD_LOW_PASS_2 = 5
    };
    // The damping of a second-order section in "Slope 24".
    static constexpr double LINKWITZ_RILEY_K = 1.41421356237219;

    sDynamicsMBCompSPlaneStruct() = default;
    sDynamicsMBCompSPlaneStruct(const cDynamicsMultiBCompSPlanePEQBand *section,
                                const sDynamicsMBCompSlopeMode *mode);
    // A section of the type at w0 (rad/s) with damping k; any type outside
    // the table gives a unity section. Both graph families build theirs so.
    static sDynamicsMBCompSPlaneStruct ForType(SLONG type, double w0, double k);

    // H(jw) for w and w squared.
    std::complex<double> SPlaneFunction(double w, double wSquared) const;

    double mB2 = 1.0;
    double mB1 = 1.0;
    double mB0 = 1.0;
    double mA2 = 1.0;
    double mA1 = 1.0;
    double mA0 = 1.0;
};

