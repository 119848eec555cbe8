/*
 * Holds the graphic EQ scale points and band colours, and converts the offset between two
 * compressor graph points into a ratio index.
 */
#include "Constants/ProcessingGraphConstants.h"

#include "JTNet/Core/Trace.h"

#include <QColor>

#include <algorithm>
#include <cmath>

const QList<UWORD> THREE_GEQ_GAIN_POINTS = {0x7400, 0x8000, 0x8C00};
const QList<UWORD> FIVE_GEQ_GAIN_POINTS = {0x7400, 0x7A00, 0x8000, 0x8600, 0x8C00};
// Lines lie 0x300 apart, which is 3 dB.
const QList<UWORD> NINE_GEQ_GAIN_POINTS = {0x7400, 0x7700, 0x7A00, 0x7D00, 0x8000,
                                           0x8300, 0x8600, 0x8900, 0x8C00};
const QList<UWORD> THIRTEEN_GEQ_GAIN_POINTS = {0x7400, 0x7600, 0x7800, 0x7A00, 0x7C00, 0x7E00, 0x8000,
                                               0x8200, 0x8400, 0x8600, 0x8800, 0x8A00, 0x8C00};

const QColor HPFBandSmallColour(110, 189, 70);
const QColor LPFBandSmallColour(243, 235, 40);

int CompressorGraphRatioIndex(double dx, double dy)
{
    // Tested before the division below, which needs a non-zero distance.
    if (dx == 0.0)
    {
        ERR_TRACE("No X distance between Threshold and Ratio Control Points! DIV/0!");
        return 0;
    }
    const double rise = std::max(0.0, dy);
    const double slope = std::min(1.0, rise / (dx * double(COMPRESSOR_GRAPH_RATIO_SLOPE_SCALE)));
    // Adding 0.5 before floor rounds to the nearest step: dx 10 and dy 5 give slope 0.5, so 40 -
    // 20 = 20.
    return COMPRESSOR_GRAPH_RATIO_STEPS - int(std::floor(COMPRESSOR_GRAPH_RATIO_STEPS * slope + 0.5));
}
