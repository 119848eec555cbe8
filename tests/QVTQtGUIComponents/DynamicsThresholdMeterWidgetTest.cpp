// The dynamics threshold meter offscreen over the range the dynamics pages
// give it (-18432 to 768): its size and artwork, the lit bar, the threshold
// marker, the unlit bar while no meter is connected, and which strips it
// asks to repaint, from the GUI thread and from another thread.
#include "QVTQtGUIComponents/Dynamics/DynamicsThresholdMeterWidget.h"

#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/GraphicsFactoryInterface.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>

#include <thread>

namespace DynamicsThresholdMeterWidgetTestDetail
{
// The range spans 19200 codes, so with 73 rows one row stands for about 263 codes, and at 256
// codes a dB it reaches from -72 to +3 dB.
constexpr short MINIMUM = -18432;
constexpr short MAXIMUM = 768;

QColor At(const QImage &image, int x, int y) { return image.pixelColor(x, y); }

// Pending events are handled first, so queued repaints and slots have run before the meter is
// painted into the image. The fixed format lets pixels of different images be compared directly.
QImage Grab(cDynamicsThresholdMeterWidget &meter)
{
    QApplication::processEvents();
    return meter.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// The key holds the meter's range moved up by 4608: -18432 becomes -13824 and 768 becomes 5376.
// SetThreshold takes values on that same shifted scale.
QImage Factory(const QString &look)
{
    using tFactory = cGraphicsFactoryInterface<cProjectGraphicsFactory>;
    return tFactory::Instance()
        ->GetImage<cProjectGraphicsFactory::MeterGradient>(
            QSize(15, 73), QStringLiteral("SQUARE_THREE_COLOUR_METER Min:**-13824** Max:**5376** ") + look)
        .convertToFormat(QImage::Format_ARGB32);
}
} // namespace DynamicsThresholdMeterWidgetTestDetail

using namespace DynamicsThresholdMeterWidgetTestDetail;

TEST(DynamicsThresholdMeterWidgetTest, ItIsFifteenBySeventyThreeOnTheFactorysThreeColourArtworkInsideAThreeRingBorder)
{
    cDynamicsThresholdMeterWidget meter(MINIMUM, MAXIMUM, nullptr);
    EXPECT_EQ(meter.size(), QSize(15, 73));
    EXPECT_EQ(meter.styleSheet(), "background-color: rgb(50, 250, 50);");
    for (const QImage *image : {&meter.GetInactiveImage(), &meter.GetActiveImage()})
    {
        // The image's address tells which of the two looks to ask for, which relies on the getters
        // returning references to the meter's own images.
        const QImage expected = Factory(image == &meter.GetInactiveImage() ? "INACTIVE" : "ACTIVE");
        ASSERT_EQ(image->size(), QSize(15, 73));
        // Inside the border: the factory's picture for the key.
        for (int y = 3; y < 70; y += 7)
            for (int x = 3; x < 12; ++x)
                ASSERT_EQ(At(*image, x, y), At(expected, x, y)) << x << "," << y;
        for (int ring = 0; ring < 3; ++ring)
        {
            // Rings 0 and 1 share the frame colour, and ring 2 is the black line next to the
            // gradient.
            const QColor colour = ring < 2 ? QColor(0, 100, 110) : QColor(0, 0, 0);
            // One pixel in the middle of each side; 14 and 72 are the last column and row.
            for (const QPoint &p : {QPoint(ring, 36), QPoint(14 - ring, 36), QPoint(7, ring), QPoint(7, 72 - ring)})
                EXPECT_EQ(At(*image, p.x(), p.y()), colour) << ring << " at " << p.x() << "," << p.y();
        }
    }
    // Shows that the lit and unlit pictures really differ, so a meter using one picture for both
    // would fail.
    EXPECT_NE(meter.GetInactiveImage().pixelColor(7, 60), meter.GetActiveImage().pixelColor(7, 60));
}

TEST(DynamicsThresholdMeterWidgetTest, TheBarLightsTheRowsOfTheLevelFromTheBottom)
{
    cDynamicsThresholdMeterWidget meter(MINIMUM, MAXIMUM, nullptr);
    struct sCase
    {
        short mLevel;
        int mRows;
    };
    // Levels outside the range are held to an empty or a full bar. Between them the height is
    // truncated: -4992 gives 13440 * 73 / 19200 = 51.1, so 51 rows, and 0 gives 70.
    const sCase cases[] = {{MINIMUM, 0}, {-30000, 0}, {MAXIMUM, 73}, {5000, 73}, {-4992, (-4992 + 18432) * 73 / 19200}, {0, 18432 * 73 / 19200}};
    for (const sCase &c : cases)
    {
        meter.NewMeterValueLog(c.mLevel, 0);
        EXPECT_EQ(meter.GetBarHeight(), c.mRows) << c.mLevel;
        // Only the bar is held to the range; the property keeps the level as given, even -30000.
        EXPECT_EQ(meter.GetMeterLevelProperty(), c.mLevel);
    }
    EXPECT_EQ(meter.property("MeterLevel").toInt(), 0);
}

TEST(DynamicsThresholdMeterWidgetTest, ConnectedTheLitRowsComeFromTheActiveImageAndDisconnectedAllIsUnlit)
{
    cDynamicsThresholdMeterWidget meter(MINIMUM, MAXIMUM, nullptr);
    meter.show();
    meter.NewMeterValueLog(-4992, 0);
    const int lit = meter.GetBarHeight();
    ASSERT_EQ(lit, 51);
    // Out of the way of the marker (threshold 0 sits at row 2).
    EXPECT_TRUE(meter.IsDisconnected());
    QImage shot = Grab(meter);
    // Row 62 lies within the 51 rows of the level, yet it shows the unlit picture until the meter
    // is connected.
    EXPECT_EQ(At(shot, 7, 72 - 10), At(meter.GetInactiveImage(), 7, 72 - 10));
    meter.SetConnected(true);
    shot = Grab(meter);
    // The lit rows are 22 to 72, so this and the next check sit on either side of the bar's upper
    // edge.
    EXPECT_EQ(At(shot, 7, 73 - lit), At(meter.GetActiveImage(), 7, 73 - lit));
    EXPECT_EQ(At(shot, 7, 72 - lit), At(meter.GetInactiveImage(), 7, 72 - lit));
    EXPECT_EQ(At(shot, 7, 60), At(meter.GetActiveImage(), 7, 60));
}

TEST(DynamicsThresholdMeterWidgetTest, TheThresholdIsMarkedByTwoArrowheadsAtItsRow)
{
    cDynamicsThresholdMeterWidget meter(MINIMUM, MAXIMUM, nullptr);
    meter.show();
    // 4608 on the unit's scale is level 0 on the meter's. Its row, counted from the top, is 768 *
    // 73 / 19200 = 2.92, truncated to 2.
    meter.SetThreshold(4608);
    EXPECT_EQ(meter.GetThresholdLevelProperty(), 0);
    EXPECT_EQ(meter.GetThresholdY(), int(768 * (73.0f / 19200.0f)));
    // -30 dB in the unit's scale: well inside the bar.
    meter.SetThreshold(short(4608 - 30 * 256));
    const int t = meter.GetThresholdY();
    // 8448 * 73 / 19200 is 32.1, so row 32, which leaves room for the whole marker above and
    // below.
    ASSERT_EQ(t, int((768 + 30 * 256) * (73.0f / 19200.0f)));
    const int l = meter.GetBarLeft();
    const int r = meter.GetBarRight();
    ASSERT_EQ(l, 5);
    ASSERT_EQ(r, 9);
    // The meter was never connected, so the bar seen between the tips is the unlit picture.
    const QImage shot = Grab(meter);
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    struct sPixel
    {
        int mX;
        int mDy;
        QColor mColour;
    };
    // With l = 5 and r = 9, l + r is 14, the last column and the mirror of column 0. The left edge
    // moves one column outwards with each row from the tip: columns 4 and 5 at offset 0, 3 and 4
    // at 1, and column 1 at 3.
    const sPixel pixels[] = {
        // The tips, then one step out, then the outline at +/-4.
        {l - 1, 0, black}, {l, 0, black}, {r, 0, black}, {r + 1, 0, black},
        {0, 0, white}, {l - 2, 0, white}, {r + 2, 0, white}, {l + r, 0, white},
        {l - 2, 1, black}, {l - 1, 1, black}, {l - 2, -1, black}, {r + 1, 1, black}, {r + 2, -1, black},
        {0, 1, white}, {l - 3, 1, white}, {r + 3, -1, white}, {l + r, 1, white},
        {l - 4, 3, black}, {r + 4, 3, black}, {0, 3, white}, {r + 5, -3, white},
        {0, 4, black}, {l - 4, -4, black}, {r + 4, 4, black}, {l + r, -4, black},
    };
    for (const sPixel &p : pixels)
        EXPECT_EQ(At(shot, p.mX, t + p.mDy), p.mColour) << p.mX << "," << p.mDy;
    // The bar between the tips is not painted over.
    EXPECT_EQ(At(shot, 7, t), At(meter.GetInactiveImage(), 7, t));
}

TEST(DynamicsThresholdMeterWidgetTest, OnlyTheStripsThatChangedAreAskedForAndANarrowMeterHasNoLeftTip)
{
    cDynamicsThresholdMeterWidget meter(MINIMUM, MAXIMUM, nullptr);
    meter.show();
    QApplication::processEvents();
    // Gives the bar a known height of 0 before the spy exists, so the next level changes exactly
    // 51 rows.
    meter.NewMeterValueLog(MINIMUM, 0);
    QSignalSpy rects(&meter, &cDynamicsThresholdMeterWidget::UpdateThisRect);
    meter.NewMeterValueLog(-4992, 0);
    ASSERT_EQ(rects.count(), 1);
    // Row 22 is the new top of the bar; columns 3 to 11 are those inside the three-ring border.
    EXPECT_EQ(rects.takeFirst().at(0).toRect(), QRect(QPoint(3, 73 - 51), QPoint(11, 73)));
    // 13442 * 73 / 19200 is still 51 after truncation, so nothing visible changes and no strip is
    // signalled.
    meter.NewMeterValueLog(-4990, 0); // the same height
    EXPECT_EQ(rects.count(), 0);
    meter.SetThreshold(4608); // the level held already
    EXPECT_EQ(rects.count(), 0);
    meter.SetThreshold(short(4608 - 30 * 256));
    ASSERT_EQ(rects.count(), 1);
    // A single strip covers both the old marker at row 2 and the new one, each with its 4 rows
    // above and below, over the full width because the arrowheads reach both edges.
    EXPECT_EQ(rects.takeFirst().at(0).toRect(), QRect(QPoint(0, 2 - 4), QPoint(14, meter.GetThresholdY() + 4)));

    // From another thread, hidden: the strip is still signalled there and
    // the GUI thread's slot decides.
    meter.hide();
    // The spy records in the emitting thread, so the signal is already counted after the join,
    // before the GUI thread handles any event.
    std::thread dispatch([&] { meter.NewMeterValueLog(MAXIMUM, 0); });
    dispatch.join();
    EXPECT_EQ(rects.count(), 1);
    EXPECT_EQ(meter.GetBarHeight(), 73);
    // Lets the GUI thread's slot run while the meter is hidden.
    QApplication::processEvents();

    cDynamicsThresholdMeterWidget narrow(MINIMUM, MAXIMUM, nullptr);
    narrow.resize(4, 73);
    narrow.show();
    QApplication::processEvents();
    // The bar is five columns wide here too, 0 to 4 instead of 5 to 9, so no column is left of it
    // for the tip at l - 1.
    EXPECT_EQ(narrow.GetBarLeft(), 0);
    EXPECT_EQ(narrow.GetBarRight(), 4);
}
