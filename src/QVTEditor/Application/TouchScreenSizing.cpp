/*
 * Converts between the user's size fraction, the scaling factor and pixel sizes. A 1080-row screen
 * has a ratio of about 1.28, so fraction 0.5 gives scaling 0.89, which quantises to 0.88 and a
 * cell size of 44. Geometry then gives 901 by 675 with side panels of 87, each cut down to whole
 * pixels.
 */
#include "QVTEditor/Application/TouchScreenSizing.h"

#include "QVTEditor/Application/ScreenInfo.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float SMALL_SCREEN_MARGIN = 1.0f / 1024.0f;
}

float cTouchScreenSizing::GetRequiredTouchScreenHeight(int primaryHeight)
{
    return static_cast<float>(primaryHeight) * REQUIRED_HEIGHT_FRACTION;
}

float cTouchScreenSizing::ScreenRatio(int screenHeight)
{
    const float ratio = static_cast<float>(screenHeight) / REFERENCE_SCREEN_HEIGHT;
    return std::max(ratio, MIN_SCALING + SMALL_SCREEN_MARGIN);
}

float cTouchScreenSizing::MapScreenScalingToTouchScreenSizeFraction(float scaling, int screenHeight)
{
    const float fraction = (scaling - MIN_SCALING) / (ScreenRatio(screenHeight) - MIN_SCALING);
    // NaN fails every comparison and would pass through std::clamp unchanged, so it is caught
    // first.
    if (std::isnan(fraction))
        return 0.0f;
    return std::clamp(fraction, 0.0f, 1.0f);
}

float cTouchScreenSizing::MapTouchScreenSizeFractionToScreenScaling(float fraction, int screenHeight)
{
    const float ratio = ScreenRatio(screenHeight);
    if (std::isnan(fraction))
        fraction = 0.0f;
    float scaling = fraction * (ratio - MIN_SCALING) + MIN_SCALING;
    // Holds fractions outside 0..1, and rounding at the ends, within the range from 0.5 to the
    // screen's ratio.
    scaling = std::max(scaling, MIN_SCALING);
    return std::min(scaling, ratio);
}

float cTouchScreenSizing::DefaultSizeFraction(const sScreenInfo &screens)
{
    // With 1080 rows on both heights, 727 wanted rows give scaling 0.947 and a fraction of about
    // 0.57.
    const float wanted = GetRequiredTouchScreenHeight(screens.mPrimaryScreenHeight) / LOGICAL_HEIGHT;
    return MapScreenScalingToTouchScreenSizeFraction(wanted, screens.mDefaultScreenGeometry.height());
}

float cTouchScreenSizing::QuantiseScaling(float scaling)
{
    return static_cast<float>(static_cast<int>(scaling * SCALING_STEPS)) / SCALING_STEPS;
}

int cTouchScreenSizing::IOScreenCellSize(float quantisedScaling)
{
    // The quantised value is a multiple of 1/50 that a float cannot hold
    // exactly; a hair of headroom keeps 0.52 from truncating to 25.
    return static_cast<int>(static_cast<double>(quantisedScaling) * SCALING_STEPS + 1e-4);
}

sTouchScreenGeometry cTouchScreenSizing::Geometry(float scaling)
{
    sTouchScreenGeometry geometry;
    geometry.mWidth = static_cast<int>(scaling * LOGICAL_WIDTH);
    geometry.mHeight = static_cast<int>(scaling * LOGICAL_HEIGHT);
    geometry.mPanelWidth = geometry.mWidth * PANEL_LOGICAL_WIDTH / LOGICAL_WIDTH;
    return geometry;
}
