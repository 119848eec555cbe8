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

    // All in single precision, in the caller's own units of gain and level.
    // floor((gain - minimum) * pixelsPerUnit).
    static int GetHeightFromGain(int gain, float pixelsPerUnit, int minimum);
    // (gain - minimum) * (height / (maximum - minimum)), rounded half away
    // from zero; 0 for equal bounds, which have no scale.
    static int GetHeightFromGain(int gain, int minimum, int maximum, int height);
    // (gain - minimum) * pixelsPerUnit, unrounded.
    static float GetFloatHeightFromGain(int gain, float pixelsPerUnit, int minimum);
    // floor((level - minimum) * pixelsPerUnit).
    static int ScaleLevel(int level, float pixelsPerUnit, int minimum);
    // offset + ceil(height / divisor).
    static int ScaleHeight(float height, float divisor, int offset);
    // Above the maximum: the full height truncated to a whole number; below
    // the minimum: 0; otherwise (level - minimum) * pixelsPerUnit.
    static float ScaleLevelFloat(int level, float pixelsPerUnit, int minimum, int maximum, float fullHeight);
};
