#include "QVTQtGUIComponents/ProjectDrawingUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainterPath>
#include <QPixmap>

namespace
{
QRgb PixelOf(const QPixmap &pixmap, int x, int y)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32).pixel(x, y);
}

// A 100 by 40 widget at factor 1: the track is 9 pixels high along the
// bottom, inset 2.5 from the bottom and right edges.
TEST(ProjectDrawingUtility, SliderBarFillsTheTrackUpToTheValue)
{
    cScreenScaling::SetScalingFactor(1.0);
    cProjectDrawingUtility utility;
    QPixmap pixmap(100, 40);
    utility.PaintValueWidgetSlider(pixmap, pixmap.size(), 0.5f, true, false);
    EXPECT_EQ(PixelOf(pixmap, 20, 33), qRgb(247, 173, 52));
    EXPECT_EQ(qAlpha(PixelOf(pixmap, 80, 33)), 0);
    EXPECT_EQ(qAlpha(PixelOf(pixmap, 20, 10)), 0); // above the track

    utility.PaintValueWidgetSlider(pixmap, pixmap.size(), 0.5f, false, true);
    EXPECT_EQ(PixelOf(pixmap, 50, 33), qRgb(189, 189, 189));
    EXPECT_EQ(qAlpha(PixelOf(pixmap, 10, 33)), 0);
    EXPECT_EQ(qAlpha(PixelOf(pixmap, 90, 33)), 0);
}

TEST(ProjectDrawingUtility, LowTrackHasNoInset)
{
    cScreenScaling::SetScalingFactor(1.0);
    // 0.225 * 20 - 2.5 = 2 is below 2.5: the band reaches the right edge.
    const QRectF bounds = cProjectDrawingUtility::GetValueWidgetClipPath(QSize(100, 20)).boundingRect();
    EXPECT_DOUBLE_EQ(bounds.right(), 100.0);
    EXPECT_DOUBLE_EQ(bounds.bottom(), 19.0);
    const QRectF inset = cProjectDrawingUtility::GetValueWidgetClipPath(QSize(100, 40)).boundingRect();
    EXPECT_DOUBLE_EQ(inset.right(), 97.5);
    EXPECT_DOUBLE_EQ(inset.bottom(), 36.5);
}
} // namespace
