// Coefficients of the estimate of how much a graphic EQ band's neighbours add
// to its gain, by distance d = 1, 2, 3 (row or entry d - 1).
#pragma once

struct sGraphicEQBandErrorApproximationConsts
{
    sGraphicEQBandErrorApproximationConsts();

    static constexpr int NUMBER_OF_DISTANCES = 3;
    // Entry k holds the error of a neighbour at k/8 dB, 0 to 12 dB.
    static constexpr int NON_CONST_Q_ENTRIES = 97;

    float ConstQLinear1;
    float ConstQSquare1;
    float ConstQLinear2;
    float ConstQCube2;
    float ConstQLinear3;
    float ConstQSquare3;
    float ConstQCube3;
    float NonConstQError[NUMBER_OF_DISTANCES][NON_CONST_Q_ENTRIES];
    float HybridBoostLinear[NUMBER_OF_DISTANCES];
    float HybridBoostCube[NUMBER_OF_DISTANCES];
};
