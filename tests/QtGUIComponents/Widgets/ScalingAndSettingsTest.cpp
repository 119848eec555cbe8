/*
 * Checks display scaling, gain-to-pixel conversion, the default settings colours and the widget
 * helpers, mostly through static calls with literal inputs. The table-driven tests wrap each row
 * in a SCOPED_TRACE, so a failure names the row's numbers. The scaling factor is state shared by
 * the whole process.
 */
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/ThemeColours.h"
#include "QtGUIComponents/Widgets/UISettings.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QWidget>

namespace
{
TEST(ScreenScaling, OneFactorForWidgetsAndQmlFonts)
{
    cScreenScaling::SetScalingFactor(1.5);
    EXPECT_EQ(cScreenScaling::GetScalingFactor(), 1.5);
    EXPECT_EQ(cScreenScaling::GetQMLFontScalingFactor(), 1.5);
    EXPECT_EQ(cScreenScaling::GetPlatformDpiFontScale(), 1.0);
    // Puts the shared factor back to 1.0, so that tests running later in this process are not
    // scaled by 1.5.
    cScreenScaling::SetScalingFactor(1.0);
}

TEST(ScaleUtility, HeightFromGainRoundsHalfAwayFromZero)
{
    struct sCase
    {
        int mGain, mMin, mMax, mHeight, mResult;
    };
    // The result is (gain - min) * height / (max - min), rounded. Gain 5 in 0..10 over 3 gives
    // 1.5, hence 2. Gain -5 gives -1.5, hence -2, which also shows that a gain below the minimum
    // is not clamped.
    const sCase cases[] = {
        {-1000, -1000, 1000, 200, 0}, {1000, -1000, 1000, 200, 200}, {5, 0, 10, 3, 2},
        {-5, 0, 10, 3, -2},           {0, -1000, 1000, 200, 100},    {4, 0, 10, 3, 1},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.mGain << " in " << c.mMin << ".." << c.mMax << " over " << c.mHeight);
        EXPECT_EQ(cScaleUtility::GetHeightFromGain(c.mGain, c.mMin, c.mMax, c.mHeight), c.mResult);
    }
}

TEST(UISettings, DefaultsAreReadableAsProperties)
{
    cUISettings settings;
    EXPECT_TRUE(settings.property("enableDisplayAsConnected").toBool());
    EXPECT_EQ(settings.property("listboxBackGroundColour").value<QColor>(), QColor(0, 0, 0));
    cThemeColours theme;
    EXPECT_EQ(theme.property("blockingLayerColour").value<QColor>(), QColor(0, 0, 0, 128));
}

TEST(UIUtility, NearBoundsIncludesTheMargin)
{
    const QRect rect(0, 0, 10, 10);
    // The rectangle covers 0 to 9 on both axes, so a margin of 3 accepts -3 to 12.
    EXPECT_TRUE(cUIUtility::IsNearBounds(rect, QPoint(-3, 12), 3));
    EXPECT_FALSE(cUIUtility::IsNearBounds(rect, QPoint(-4, 5), 3));
    EXPECT_FALSE(cUIUtility::IsNearBounds(rect, QPoint(5, 13), 3));

    QWidget widget;
    widget.resize(50, 30);
    struct sCase
    {
        QPointF mPos;
        bool mNear;
    };
    // Without a margin argument the reach is 20 pixels: a 50 by 30 widget accepts x from -20 to 69
    // and y up to 49.
    const sCase cases[] = {
        {{-20, 10}, true}, {{-21, 10}, false}, {{69, 49}, true}, {{70, 10}, false}, {{10, 50}, false},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.mPos.x() << "," << c.mPos.y());
        QMouseEvent release(QEvent::MouseButtonRelease, c.mPos, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        EXPECT_EQ(cUIUtility::IsNearBounds(&widget, &release), c.mNear);
    }
}

TEST(UIUtility, SetTransparentClearsTheWindowBrush)
{
    QWidget widget;
    cUIUtility::SetTransparent(&widget);
    EXPECT_EQ(widget.palette().brush(QPalette::Window).color().alpha(), 0);
}
} // namespace
