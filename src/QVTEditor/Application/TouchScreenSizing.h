// The sizing rules of the console's touch screen: a logical 1024 by 768
// screen scaled by one factor that the user picks as a size fraction 0..1.
// Pure functions of the screen heights, so the rules can be checked alone.
#pragma once

struct sScreenInfo;

struct sTouchScreenGeometry
{
    int mWidth = 0;      // W
    int mHeight = 0;     // H
    int mPanelWidth = 0; // P, each side panel of the windowed form
};

class cTouchScreenSizing
{
public:
    static constexpr int LOGICAL_WIDTH = 1024;
    static constexpr int LOGICAL_HEIGHT = 768;
    static constexpr int PANEL_LOGICAL_WIDTH = 100;
    static constexpr float REQUIRED_HEIGHT_FRACTION = 0.67333984375f;
    static constexpr float REFERENCE_SCREEN_HEIGHT = 844.0f;
    static constexpr float MIN_SCALING = 0.5f;
    static constexpr int SCALING_STEPS = 50;

    static float GetRequiredTouchScreenHeight(int primaryHeight);
    // A screen of 422 rows or fewer would divide by zero or a negative
    // number; its ratio is held just above the minimum scaling, which maps
    // every size to 0.5.
    static float ScreenRatio(int screenHeight);
    static float MapScreenScalingToTouchScreenSizeFraction(float scaling, int screenHeight);
    static float MapTouchScreenSizeFractionToScreenScaling(float fraction, int screenHeight);
    // The size at which the 768 rows take about two thirds of the primary.
    static float DefaultSizeFraction(const sScreenInfo &screens);
    // Down to a multiple of 1/50, never to the nearest step.
    static float QuantiseScaling(float scaling);
    static int IOScreenCellSize(float quantisedScaling);
    static sTouchScreenGeometry Geometry(float scaling);
};
