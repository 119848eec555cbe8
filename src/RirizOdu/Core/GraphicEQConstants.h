// The graphic EQ's per-band biquad constants and neighbour-error coefficients.
#pragma once

struct sGraphicEQBiquadCalculationConsts;
struct sGraphicEQBandErrorApproximationConsts;

extern const sGraphicEQBiquadCalculationConsts g28BandGraphicEQBiquadCalculationConsts;
extern const sGraphicEQBandErrorApproximationConsts gGraphicEQBandErrorApproximationConsts;
