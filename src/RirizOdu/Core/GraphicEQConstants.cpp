/*
 * Defines the two shared constant objects, with the biquad one built for NUMBER_OF_BANDS so that
 * it gets full table values.
 */
#include "RirizOdu/Core/GraphicEQConstants.h"

#include "RirizOdu/Core/GraphicEQBandErrorApproximationConsts.h"
#include "RirizOdu/Core/GraphicEQBiquadCalculationConsts.h"

const sGraphicEQBiquadCalculationConsts g28BandGraphicEQBiquadCalculationConsts(
    sGraphicEQBiquadCalculationConsts::NUMBER_OF_BANDS);
const sGraphicEQBandErrorApproximationConsts gGraphicEQBandErrorApproximationConsts;
