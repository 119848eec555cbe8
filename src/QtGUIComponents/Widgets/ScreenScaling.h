// The one screen scaling factor of the touch-screen interface: every form,
// widget, image and font designed for 1024 by 768 is multiplied by it.
#pragma once

class cScreenScaling
{
public:
    cScreenScaling() = delete;

    // GUI thread. The application sets the factor at start-up and whenever
    // the touch screen is rebuilt; the QML font factor follows it.
    static void SetScalingFactor(double factor);
    static double GetScalingFactor();
    static double GetQMLFontScalingFactor();
    // The desktop platform scales fonts itself.
    static double GetPlatformDpiFontScale() { return 1.0; }
    static void SetPixelDensity(double density);
    static double GetPixelDenisty();

    static double mScreenScalingFactor;
    static double mQMLFontScalingFactor;
    static double mPixelDensity;
};

// Gains and levels to pixel heights for scales and meters.
class cScaleUtility
{
public:
    cScaleUtility() = delete;

    // (gain - minimum) * (height / (maximum - minimum)) in single precision,
    // rounded half away from zero. Callers never pass maximum == minimum.
    static int GetHeightFromGain(int gain, int minimum, int maximum, int height);
};
