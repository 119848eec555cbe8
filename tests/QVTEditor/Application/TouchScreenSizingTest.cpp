// The sizing rules of the touch screen for chosen screens.
#include "QVTEditor/Application/ScreenInfo.h"
#include "QVTEditor/Application/TouchScreenSizing.h"

#include <gtest/gtest.h>

namespace
{
sScreenInfo Screens(int primaryHeight, int defaultHeight)
{
    sScreenInfo info;
    info.mPrimaryScreenHeight = primaryHeight;
    info.mDefaultScreenGeometry = QRect(0, 0, primaryHeight * 4 / 3, defaultHeight);
    return info;
}
} // namespace

TEST(TouchScreenSizing, QuantisesDownNeverToTheNearestStep)
{
    EXPECT_FLOAT_EQ(cTouchScreenSizing::QuantiseScaling(0.999f), 0.98f);
    EXPECT_FLOAT_EQ(cTouchScreenSizing::QuantiseScaling(0.5299f), 0.52f);
    EXPECT_FLOAT_EQ(cTouchScreenSizing::QuantiseScaling(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(cTouchScreenSizing::QuantiseScaling(1.379f), 1.36f);
    EXPECT_EQ(cTouchScreenSizing::IOScreenCellSize(cTouchScreenSizing::QuantiseScaling(1.379f)), 68);
}

TEST(TouchScreenSizing, FractionZeroGivesHalfScaleAndOneGivesTheScreenRatio)
{
    EXPECT_FLOAT_EQ(cTouchScreenSizing::MapTouchScreenSizeFractionToScreenScaling(0.0f, 1080), 0.5f);
    EXPECT_FLOAT_EQ(cTouchScreenSizing::MapTouchScreenSizeFractionToScreenScaling(1.0f, 1080), 1080.0f / 844.0f);
    // Stored values outside 0..1 still give a scaling inside the range.
    EXPECT_FLOAT_EQ(cTouchScreenSizing::MapTouchScreenSizeFractionToScreenScaling(-3.0f, 1080), 0.5f);
    EXPECT_FLOAT_EQ(cTouchScreenSizing::MapTouchScreenSizeFractionToScreenScaling(7.0f, 1080), 1080.0f / 844.0f);
}

TEST(TouchScreenSizing, ScalingAndFractionRoundTrip)
{
    const float fraction = cTouchScreenSizing::MapScreenScalingToTouchScreenSizeFraction(0.9f, 1200);
    EXPECT_NEAR(cTouchScreenSizing::MapTouchScreenSizeFractionToScreenScaling(fraction, 1200), 0.9f, 1e-5);
}

TEST(TouchScreenSizing, SixHundredRowScreenGivesTheDocumentedDefault)
{
    const sScreenInfo screens = Screens(600, 600);
    const float fraction = cTouchScreenSizing::DefaultSizeFraction(screens);
    const float scaling = cTouchScreenSizing::MapTouchScreenSizeFractionToScreenScaling(fraction, 600);
    EXPECT_NEAR(scaling, 0.52605f, 1e-4);
    const float quantised = cTouchScreenSizing::QuantiseScaling(scaling);
    EXPECT_FLOAT_EQ(quantised, 0.52f);
    const sTouchScreenGeometry geometry = cTouchScreenSizing::Geometry(quantised);
    EXPECT_EQ(geometry.mWidth, 532);
    EXPECT_EQ(geometry.mHeight, 399);
    EXPECT_EQ(geometry.mPanelWidth, 51);
    EXPECT_EQ(cTouchScreenSizing::IOScreenCellSize(quantised), 26);
}

TEST(TouchScreenSizing, FullScaleWindowIsTwelveHundredTwentyFourWide)
{
    const sTouchScreenGeometry geometry = cTouchScreenSizing::Geometry(1.0f);
    EXPECT_EQ(geometry.mWidth + 2 * geometry.mPanelWidth, 1224);
    EXPECT_EQ(geometry.mHeight, 768);
}

// A screen of 422 rows or fewer must not divide by zero or a negative.
TEST(TouchScreenSizing, SmallScreensStayAtHalfScale)
{
    for (int height : {0, 300, 422})
    {
        const sScreenInfo screens = Screens(height, height);
        const float fraction = cTouchScreenSizing::DefaultSizeFraction(screens);
        EXPECT_FLOAT_EQ(fraction, 0.0f) << height;
        const float scaling = cTouchScreenSizing::MapTouchScreenSizeFractionToScreenScaling(fraction, height);
        EXPECT_FLOAT_EQ(cTouchScreenSizing::QuantiseScaling(scaling), 0.5f) << height;
        EXPECT_GE(cTouchScreenSizing::MapScreenScalingToTouchScreenSizeFraction(0.9f, height), 0.0f);
        EXPECT_LE(cTouchScreenSizing::MapScreenScalingToTouchScreenSizeFraction(0.9f, height), 1.0f);
    }
}

TEST(TouchScreenSizing, RequiredHeightIsTwoThirdsOfThePrimary)
{
    EXPECT_FLOAT_EQ(cTouchScreenSizing::GetRequiredTouchScreenHeight(1024), 1024 * 0.67333984375f);
}
