#include "QtGUIComponents/Widgets/ScreenScaling.h"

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

int cScaleUtility::GetHeightFromGain(int gain, int minimum, int maximum, int height)
{
    const float h = float(gain - minimum) * (float(height) / float(maximum - minimum));
    // The largest float below one half, so that x.5 goes away from zero but
    // a value just under it does not.
    const float half = 0.49999997f;
    return int(h >= 0.0f ? h + half : h - half);
}
