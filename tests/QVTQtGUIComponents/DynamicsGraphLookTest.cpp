// The look every dynamics graph shares: which style names get the east
// screen's thin, light pens, the pens' colours and ends, the plain frame
// and plot rectangles and the area fills.
#include "QVTQtGUIComponents/DynamicsGraphDrawing.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <gtest/gtest.h>

namespace
{
TEST(DynamicsGraphLook, OnlyAStyleSpellingEastGetsTheThinLightPens)
{
    const double s = cScreenScaling::GetScalingFactor();
    struct sCase
    {
        const char *mStyle;
        bool mEast;
    };
    for (const sCase &c : {sCase{"East", true}, sCase{"SoftControlEastComp", true}, sCase{"Processing", false},
                           sCase{"east", false}, sCase{"EAST", false}, sCase{"", false}})
    {
        SCOPED_TRACE(c.mStyle);
        const QPen primary = GetDynamicsGraphPrimaryPen(QString::fromLatin1(c.mStyle));
        const QPen secondary = GetDynamicsGraphSecondaryPen(QString::fromLatin1(c.mStyle));
        EXPECT_DOUBLE_EQ(primary.widthF(), c.mEast ? s : 2.0 * s);
        EXPECT_DOUBLE_EQ(secondary.widthF(), c.mEast ? s : 2.0 * s);
        EXPECT_EQ(primary.color(), c.mEast ? QColor(107, 198, 255) : QColor(0, 174, 239));
        EXPECT_EQ(secondary.color(), QColor(82, 87, 92));
        for (const QPen &pen : {primary, secondary})
        {
            EXPECT_EQ(pen.style(), Qt::SolidLine);
            EXPECT_EQ(pen.capStyle(), Qt::SquareCap);
            EXPECT_EQ(pen.joinStyle(), Qt::BevelJoin);
        }
    }
}

TEST(DynamicsGraphLook, TheFrameAndPlotAreSquareCorneredRectangles)
{
    for (const char *style : {"Processing", "East"})
    {
        SCOPED_TRACE(style);
        const QPainterPath inner = GetDynamicsGraphInnerPath(100, 100, 1, QString::fromLatin1(style));
        EXPECT_EQ(inner.boundingRect(), QRectF(1, 1, 98, 98));
        // A corner point lies on a plain rectangle, not inside a rounding.
        EXPECT_TRUE(inner.contains(QPointF(1.2, 1.2)));
        const QPainterPath outer = GetDynamicsGraphOuterPath(100, 60, QString::fromLatin1(style));
        EXPECT_EQ(outer.boundingRect(), QRectF(0, 0, 100, 60));
        EXPECT_TRUE(outer.contains(QPointF(0.2, 59.8)));
    }
}

TEST(DynamicsGraphLook, TheAreaFillsAreTranslucentBlueAndGrey)
{
    EXPECT_EQ(GetDynamicsGraphActiveFillColour(), QColor(0, 174, 239, 102));
    EXPECT_EQ(GetDynamicsGraphBypassedFillColour(), QColor(82, 87, 92, 150));
}
} // namespace
