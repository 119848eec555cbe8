/*
 * Turns fill descriptions, either one colour or two or three gradient colours with a direction,
 * into Qt brushes and inspects the result. The area passed to CreateBrush decides where a gradient
 * starts and ends, while the description decides its colours and stop positions.
 */
#include "QVTQtGUIComponents/FillStyle.h"

#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QBrush>
#include <QLinearGradient>

namespace
{
// The gradient is null for a solid brush, and the cast leaves it null. The cast itself is
// unchecked and relies on these fills being linear.
const QLinearGradient *GradientOf(const QBrush &brush)
{
    return static_cast<const QLinearGradient *>(brush.gradient());
}

TEST(FillStyle, SolidFillsMakeSolidBrushes)
{
    const QBrush brush = sFillStyle(QColor(1, 2, 3)).CreateBrush(QSizeF(10, 10));
    EXPECT_EQ(brush.style(), Qt::SolidPattern);
    EXPECT_EQ(brush.color(), QColor(1, 2, 3));
    EXPECT_EQ(sFillStyle().CreateBrush().color(), QColor(0, 0, 0));
}

// Without an area the direction has nothing to act on, and the gradient keeps Qt's default end
// point of (1, 1) even though this fill is horizontal.
TEST(FillStyle, ShortFormsStopAtTheEndsAndTheMiddle)
{
    const QBrush three = sFillStyle(true, Qt::red, Qt::green, Qt::blue).CreateBrush();
    ASSERT_NE(GradientOf(three), nullptr);
    const QGradientStops stops = GradientOf(three)->stops();
    ASSERT_EQ(stops.size(), 3);
    EXPECT_EQ(stops[0], QGradientStop(0.0, QColor(Qt::red)));
    EXPECT_EQ(stops[1], QGradientStop(0.5, QColor(Qt::green)));
    EXPECT_EQ(stops[2], QGradientStop(1.0, QColor(Qt::blue)));
    EXPECT_EQ(GradientOf(three)->finalStop(), QPointF(1, 1));

    const QBrush two = sFillStyle(false, Qt::red, Qt::blue).CreateBrush();
    EXPECT_EQ(GradientOf(two)->stops().size(), 2);
}

// A horizontal fill moves only in x and a vertical one only in y. A size starts at the origin and
// a rectangle at its own corner: y 20 plus height 50 ends at 70.
TEST(FillStyle, GradientsRunAlongTheirDirection)
{
    // The silver look of the factory: horizontal, light in the middle.
    const sFillStyle silver(true, QColor(167, 169, 172), QColor(230, 230, 230), QColor(167, 169, 172));
    const QLinearGradient *acrossSize = GradientOf(silver.CreateBrush(QSizeF(100, 50)));
    EXPECT_EQ(acrossSize->start(), QPointF(0, 0));
    EXPECT_EQ(acrossSize->finalStop(), QPointF(100, 0));

    const sFillStyle vertical(false, Qt::red, Qt::blue);
    const QLinearGradient *down = GradientOf(vertical.CreateBrush(QRectF(10, 20, 100, 50)));
    EXPECT_EQ(down->start(), QPointF(10, 20));
    EXPECT_EQ(down->finalStop(), QPointF(10, 70));
    EXPECT_EQ(GradientOf(vertical.CreateBrush(QSizeF(100, 50)))->finalStop(), QPointF(0, 50));

    // The false drops the middle colour together with its position 0.5, leaving the outer stops at
    // 0.2 and 0.8.
    const sFillStyle custom(true, Qt::red, Qt::green, Qt::blue, false, 0.2, 0.5, 0.8);
    const QGradientStops stops = GradientOf(custom.CreateBrush(QRectF(10, 20, 100, 50)))->stops();
    ASSERT_EQ(stops.size(), 2);
    EXPECT_EQ(stops[0].first, 0.2);
    EXPECT_EQ(stops[1].first, 0.8);
    EXPECT_EQ(GradientOf(custom.CreateBrush(QRectF(10, 20, 100, 50)))->finalStop(), QPointF(110, 20));
}
} // namespace
