/*
 * Keeps the screen scale values as process-wide statics and converts gains and levels to pixel
 * heights. The statics start at 1.0, so sizes read before any setter has run are unscaled. The
 * conversions depend on their arguments alone and do not apply the screen factor.
 */
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <cmath>

double cScreenScaling::mScreenScalingFactor = 1.0;
double cScreenScaling::mQMLFontScalingFactor = 1.0;
double cScreenScaling::mPixelDensity = 1.0;

void cScreenScaling::SetScalingFactor(double factor)
{
    mScreenScalingFactor = factor;
    mQMLFontScalingFactor = factor;
}

double cScreenScaling::GetScalingFactor()
{
    return mScreenScalingFactor;
}

double cScreenScaling::GetQMLFontScalingFactor()
{
    return mQMLFontScalingFactor;
}

void cScreenScaling::SetPixelDensity(double density)
{
    mPixelDensity = density;
}

double cScreenScaling::GetPixelDenisty()
{
    return mPixelDensity;
}

int cScaleUtility::GetHeightFromGain(int gain, float pixelsPerUnit, int minimum)
{
    // Floor, not a bare cast, so gains below the minimum round down too: gain -1, minimum 0 and
    // 0.5 pixels per unit give -1, where a cast would give 0.
    return int(std::floor(float(gain - minimum) * pixelsPerUnit));
}

int cScaleUtility::GetHeightFromGain(int gain, int minimum, int maximum, int height)
{
    if (maximum == minimum)
        return 0;
    const float h = float(gain - minimum) * (float(height) / float(maximum - minimum));
    // The largest float below one half, so that x.5 goes away from zero but
    // a value just under it does not.
    const float half = 0.49999997f;
    // With height 25 over 0 to 10, gain 5 gives 12.5 and so 13, and gain -5 gives -13.
    return int(h >= 0.0f ? h + half : h - half);
}

float cScaleUtility::GetFloatHeightFromGain(int gain, float pixelsPerUnit, int minimum)
{
    return float(gain - minimum) * pixelsPerUnit;
}

int cScaleUtility::ScaleLevel(int level, float pixelsPerUnit, int minimum)
{
    return int(std::floor(float(level - minimum) * pixelsPerUnit));
}

int cScaleUtility::ScaleHeight(float height, float divisor, int offset)
{
    return offset + int(std::ceil(height / divisor));
}

float cScaleUtility::ScaleLevelFloat(int level, float pixelsPerUnit, int minimum, int maximum, float fullHeight)
{
    // A level equal to a bound falls through to the product, so the maximum itself yields the
    // scaled value, not the full height.
    if (level > maximum)
        return std::trunc(fullHeight);
    if (level < minimum)
        return 0.0f;
    return float(level - minimum) * pixelsPerUnit;
}
