#include "QVTQtGUIComponents/CompressorCurveModel.h"

#include "JTNet/Core/Trace.h"

namespace CompressorCurveModelDetail
{
// Per ratio button, with the A/B state off and on: ratio and threshold (dB).
const double RATIOS_76[2][sCompressorCurveModel::NUMBER_OF_76_RATIOS] = {{-0.2, -2.0, -1.0, -0.8, -0.5},
                                                                          {-1.0, -5.0, -2.0, -1.5, -1.0}};
const double THRESHOLDS_76[2][sCompressorCurveModel::NUMBER_OF_76_RATIOS] = {{-6.0, -7.5, -6.0, -4.5, -3.0},
                                                                              {-6.0, -6.0, -4.5, -3.0, -1.0}};
} // namespace CompressorCurveModelDetail

bool sCompressorCurveModel::Get76Model(int ratio76, bool abState, double &slope, double &threshold)
{
    using namespace CompressorCurveModelDetail;
    if (ratio76 < 0 || ratio76 >= NUMBER_OF_76_RATIOS)
    {
        // The compressor keeps a button past its table, so this is shown, not a fault.
        TRACE("Unhandled A76 Ratio: %d", ratio76);
        return false;
    }
    const int ab = abState ? 1 : 0;
    slope = SlopeOfRatio(RATIOS_76[ab][ratio76]);
    threshold = THRESHOLDS_76[ab][ratio76];
    return true;
}
