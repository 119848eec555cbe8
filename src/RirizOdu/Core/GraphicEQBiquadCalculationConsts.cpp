/*
 * Turns a fixed table of centre frequencies into five per-band arrays. The constructor allocates
 * them zeroed and fills each band in one pass, where the widths share one correction factor. After
 * that the struct only holds the results.
 */
#include "RirizOdu/Core/GraphicEQBiquadCalculationConsts.h"

#include "JTNet/Core/Trace.h"

#include <cmath>

namespace GraphicEQBiquadCalculationConsts
{
const double BAND_CENTRE_FREQUENCIES[sGraphicEQBiquadCalculationConsts::NUMBER_OF_BANDS] = {
    31.25,  39.37,  49.6,   62.5,   78.75,  99.2,   125.0,  157.49, 198.4,   250.0,   314.98,  396.85,  500.0,   629.963,
    793.702, 1000.0, 1260.0, 1587.0, 1999.0, 2519.0, 3174.0, 3999.0, 5038.0, 6347.0, 7997.0, 10080.0, 12699.0, 16000.0};

// The DSP's own rounded constants, kept so coefficients match the hardware.
constexpr double PI = 3.141592654;
constexpr double TWO_PI = 6.283185308;
constexpr double SAMPLE_PERIOD = 1.0 / 96000.0;
} // namespace GraphicEQBiquadCalculationConsts

sGraphicEQBiquadCalculationConsts::sGraphicEQBiquadCalculationConsts(unsigned char bandCount)
    : mBandCount(bandCount), mConstQWidth(new double[bandCount]()), mNonConstQWidth(new double[bandCount]()),
      mHybridWidth(new double[bandCount]()), mOmega(new double[bandCount]()), mBilinearK(new double[bandCount]())
{
    using namespace GraphicEQBiquadCalculationConsts;
    if (bandCount != NUMBER_OF_BANDS)
        ERR_TRACE("Unhandled number of bands (%d)", bandCount);

    // Bounds the loop by both the table and the arrays: 10 bands fill 10 entries, 40 bands fill
    // 28.
    const unsigned known = bandCount < NUMBER_OF_BANDS ? bandCount : NUMBER_OF_BANDS;
    for (unsigned band = 0; band < known; ++band)
    {
        const double f = BAND_CENTRE_FREQUENCIES[band];
        const double omega = TWO_PI * f;
        // Near 1 at low bands (1.0023 at 1 kHz) but 0.367 at 16 kHz, so dividing by it widens the
        // top bands.
        const double widening = f * 5.06e-6 + (f * -2.79e-9) * f + 1.0;
        mConstQWidth[band] = omega / (widening * 4.318);
        mNonConstQWidth[band] = omega / widening;
        mHybridWidth[band] = mConstQWidth[band] / 0.401520018;
        mOmega[band] = omega;
        // For f far below the sample rate this approaches 2 / SAMPLE_PERIOD, which is 192000.
        mBilinearK[band] = omega / std::tan(PI * f * SAMPLE_PERIOD);
    }
}

sGraphicEQBiquadCalculationConsts::~sGraphicEQBiquadCalculationConsts() = default;
