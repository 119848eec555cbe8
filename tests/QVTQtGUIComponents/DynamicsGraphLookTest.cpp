// The look every dynamics graph shares: which style names get the east
// screen's thin, light pens, the pens' colours and ends, the plain frame
// and plot rectangles and the area fills.
#include "QVTQtGUIComponents/DynamicsGraphDrawing.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QImage>
#include <QPainter>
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
// The scale image of a 230 x 230 plot at scale 1: the compressor's grid on
// pixel centres, its vertical lines stopping 15 pixels above the bottom and
// its horizontal ones starting at x = 21 while labels show (2 without); the
// gate's grid full length.
TEST(DynamicsGraphLook, TheCompressorsGridLeavesRoomForTheLabelsAndTheGatesRunsFullLength)
{
    cScreenScaling::SetScalingFactor(1.0);
    constexpr int SIZE = 230;
    const QColor grid(29, 29, 29);
    const auto draw = [&](bool compressor, bool labels) {
        QImage image(SIZE, SIZE, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        PaintDynamicsGraphScale(painter, SIZE, SIZE, sDynamicsGraphScale{true, labels, compressor, QFont(), Qt::black});
        return image;
    };
    const int column = SIZE - int(40 * SIZE / 92.0); // the -20 dB line from the right
    const int row = int(40 * SIZE / 92.0);           // and from the top
    const QImage compressor = draw(true, true);
    EXPECT_EQ(QColor(compressor.pixel(column, SIZE - 16)), grid);
    EXPECT_EQ(QColor(compressor.pixel(column, SIZE - 14)), QColor(Qt::black)) << "stops 15 above the bottom";
    EXPECT_EQ(QColor(compressor.pixel(20, row)), QColor(Qt::black)) << "starts at x = 21";
    EXPECT_EQ(QColor(compressor.pixel(22, row)), grid);
    const QImage disabled = draw(true, false);
    EXPECT_EQ(QColor(disabled.pixel(column, SIZE - 2)), grid);
    EXPECT_EQ(QColor(disabled.pixel(1, row)), QColor(Qt::black));
    EXPECT_EQ(QColor(disabled.pixel(3, row)), grid);
    const QImage gate = draw(false, true);
    // Down to the bottom, under the input labels (drawn black here).
    int gridRows = 0;
    for (int y = SIZE - 15; y < SIZE; ++y)
        gridRows += QColor(gate.pixel(column, y)) == grid ? 1 : 0;
    EXPECT_GE(gridRows, 4);
    // From the very left edge, left of the level labels' boxes (x = 1 on).
    EXPECT_EQ(QColor(gate.pixel(0, row)), grid);
}

// The labels sit in 19 x 15 boxes centred on their lines: the compressor's
// at the left edge and at the bottom edge, the gate's one pixel in from the
// left and with their tops 14 above the bottom.
TEST(DynamicsGraphLook, TheLabelBoxesLieAtTheCompressorsEdgesAndOnePixelInOnTheGate)
{
    cScreenScaling::SetScalingFactor(1.0);
    constexpr int SIZE = 230;
    QFont font;
    font.setPixelSize(8);
    struct sCase
    {
        bool mCompressor;
        int mLevelX;
        int mInputTop;
    };
    for (const sCase &c : {sCase{true, 0, SIZE - 15}, sCase{false, 1, SIZE - 14}})
    {
        SCOPED_TRACE(c.mCompressor ? "compressor" : "gate");
        QImage drawn(SIZE, SIZE, QImage::Format_RGB32);
        drawn.fill(Qt::black);
        {
            QPainter painter(&drawn);
            PaintDynamicsGraphScale(painter, SIZE, SIZE,
                                    sDynamicsGraphScale{false, true, c.mCompressor, font, Qt::white});
        }
        QImage expected(SIZE, SIZE, QImage::Format_RGB32);
        expected.fill(Qt::black);
        {
            QPainter painter(&expected);
            painter.setFont(font);
            painter.setPen(Qt::white);
            for (int level : {0, -20, -40, -60})
            {
                const int x = int((20 - level) * SIZE / 92.0);
                const int y = int((20 - level) * SIZE / 92.0);
                painter.drawText(QRect(c.mLevelX, y - 7, 19, 15), Qt::AlignRight | Qt::AlignVCenter,
                                 QString::number(level));
                painter.drawText(QRect(SIZE - x - 9, c.mInputTop, 19, 15), Qt::AlignCenter, QString::number(level));
            }
        }
        EXPECT_TRUE(drawn == expected);
    }
}

} // namespace
