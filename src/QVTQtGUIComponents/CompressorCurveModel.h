// What shapes a compressor's static curve, shared by every graph that draws
// one: the slope term 1/R - 1 and the threshold the "76" model uses in place
// of the threshold control, by its ratio button and A/B state.
#pragma once

struct sCompressorCurveModel
{
    static constexpr int NUMBER_OF_76_RATIOS = 5;
    // The fixed 80:1 limiter's slope term.
    static constexpr double FIXED_80_TO_1_SLOPE = -0.9875;

    static double SlopeOfRatio(double ratio) { return 1.0 / ratio - 1.0; }

    // False, traced, for a ratio button the model does not have: the caller
    // then draws the unity line with its own threshold.
    static bool Get76Model(int ratio76, bool abState, double &slope, double &threshold);
};
