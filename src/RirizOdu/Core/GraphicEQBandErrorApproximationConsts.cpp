/*
 * Fills the coefficients for three bell types when an object is constructed. Two types keep a few
 * polynomial factors per distance, while the non-constant-Q curves are worked out in advance into
 * a table, so that a reader needs no powers.
 */
#include "RirizOdu/Core/GraphicEQBandErrorApproximationConsts.h"

#include <cmath>

namespace GraphicEQBandErrorApproximationConsts
{
// Fitted error curves of the non-constant-Q bell, per distance.
const double NON_CONST_Q_POLYNOMIALS[sGraphicEQBandErrorApproximationConsts::NUMBER_OF_DISTANCES][6] = {
    {0.7751, 0.04032, -0.02241, 0.00184, -3.889e-5, -5.447e-7},
    {0.4642, 0.05109, -0.03701, 0.005445, -3.402e-4, 7.986e-6},
    {0.273, 0.02509, -0.02381, 0.003857, -2.596e-4, 6.478e-6},
};
} // namespace GraphicEQBandErrorApproximationConsts

sGraphicEQBandErrorApproximationConsts::sGraphicEQBandErrorApproximationConsts()
    : ConstQLinear1(0.177f), ConstQSquare1(0.0266f), ConstQLinear2(0.073f), ConstQCube2(0.001f), ConstQLinear3(0.0255f),
      ConstQSquare3(0.0004f), ConstQCube3(0.00053f)
{
    // The polynomials have no constant term, so a neighbour at 0 dB contributes exactly nothing.
    for (int d = 0; d < NUMBER_OF_DISTANCES; ++d)
        NonConstQError[d][0] = 0.0f;
    for (int k = 1; k < NON_CONST_Q_ENTRIES; ++k)
    {
        // Steps of 1/8 are exact in a float, so the cast loses nothing; the last entry, 96, is 12
        // dB.
        const double x = static_cast<float>(k * 0.125);
        for (int d = 0; d < NUMBER_OF_DISTANCES; ++d)
        {
            const double *c = GraphicEQBandErrorApproximationConsts::NON_CONST_Q_POLYNOMIALS[d];
            // For k = 8, x is 1 and the six factors simply add up: about 0.795 at distance 1.
            NonConstQError[d][k] = static_cast<float>(c[0] * x + c[1] * x * x + c[2] * std::pow(x, 3) +
                                                      c[3] * std::pow(x, 4) + c[4] * std::pow(x, 5) +
                                                      c[5] * std::pow(x, 6));
        }
    }
    HybridBoostLinear[0] = 0.597f;
    HybridBoostLinear[1] = 0.2599f;
    HybridBoostLinear[2] = 0.126f;
    HybridBoostCube[0] = -0.0007f;
    HybridBoostCube[1] = -0.0003f;
    HybridBoostCube[2] = -0.00013f;
}
