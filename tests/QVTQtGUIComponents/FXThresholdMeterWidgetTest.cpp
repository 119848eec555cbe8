// The FX panels' band meters offscreen over the dynamic-EQ panel's ranges:
// the plain meter's frame and factory artwork, its threshold marker on the
// parameter scale, and the focused meter's bar of the level's distance from
// its threshold, which follows a new threshold only when asked.
#include "QVTQtGUIComponents/FXUnits/FXThresholdMeterWidget.h"

#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/GraphicsFactoryInterface.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>

namespace FXThresholdMeterWidgetTestDetail
{
constexpr short PLAIN_MINIMUM = -18176;
constexpr short PLAIN_MAXIMUM = 512;
constexpr short FOCUS_MINIMUM = -6912;
constexpr short FOCUS_MAXIMUM = -3072;

QImage Factory(const QString &key, const QSize &size)
{
    using tFactory = cGraphicsFactoryInterface<cProjectGraphicsFactory>;
    return tFactory::Instance()
        ->GetImage<cProjectGraphicsFactory::MeterGradient>(size, key)
        .convertToFormat(QImage::Format_ARGB32);
}
} // namespace FXThresholdMeterWidgetTestDetail

TEST(FXThresholdMeterWidgetTest, ThePlainMeterIsTheFactorysArtworkInAGreyWhiteAndBlackFrame)
{
    using namespace FXThresholdMeterWidgetTestDetail;
    cFXThresholdMeterWidget meter(PLAIN_MINIMUM, PLAIN_MAXIMUM, nullptr);
    EXPECT_EQ(meter.size(), QSize(15, 73));
    EXPECT_TRUE(meter.IsSetUp());
    EXPECT_TRUE(meter.IsDisconnected());
    EXPECT_FALSE(meter.UseDisplayValueNoBallistics());
    const QColor rings[3] = {QColor(153, 153, 153), QColor(255, 255, 255), QColor(0, 0, 0)};
    for (const QImage *image : {&meter.GetInactiveImage(), &meter.GetActiveImage()})
    {
        const QString look = image == &meter.GetInactiveImage() ? QStringLiteral("INACTIVE") : QStringLiteral("ACTIVE");
        // The range words lie 18 dB above the meter's range.
        const QImage expected =
            Factory(QStringLiteral("SQUARE_THREE_COLOUR_METER Min:**-13568** Max:**5120** ") + look, QSize(15, 73));
        ASSERT_EQ(image->size(), QSize(15, 73));
        for (int y = 3; y < 70; y += 9)
            EXPECT_EQ(image->pixelColor(7, y), expected.pixelColor(7, y)) << look.toStdString() << " y " << y;
        for (int ring = 0; ring < 3; ++ring)
            for (const QPoint &p : {QPoint(ring, 36), QPoint(14 - ring, 36), QPoint(7, ring), QPoint(7, 72 - ring)})
                EXPECT_EQ(image->pixelColor(p), rings[ring]) << ring << " at " << p.x() << "," << p.y();
    }
}

TEST(FXThresholdMeterWidgetTest, ThePlainMeterTakesItsThresholdOnTheParameterScaleAndRepaintsOnlyAChange)
{
    using namespace FXThresholdMeterWidgetTestDetail;
    QWidget host;
    host.resize(40, 100);
    cFXThresholdMeterWidget meter(PLAIN_MINIMUM, PLAIN_MAXIMUM, &host);
    host.show();
    QApplication::processEvents();
    QSignalSpy repaints(&meter, &cFXThresholdMeterWidget::UpdateThisRect);
    // 0 dB on the parameter scale is the meter's -18 dB.
    meter.SetThreshold(0);
    EXPECT_EQ(meter.GetThresholdLevelProperty(), -4608);
    EXPECT_EQ(meter.GetThresholdY(), int((512 + 4608) * (73.0f / 18688.0f)));
    EXPECT_EQ(repaints.count(), 1);
    meter.SetThreshold(0);
    EXPECT_EQ(repaints.count(), 1);
    meter.SetThreshold(4608);
    EXPECT_EQ(meter.GetThresholdLevelProperty(), 0);
    EXPECT_EQ(repaints.count(), 2);
    // The marker lies across the bar at its row: white at the edges.
    const QImage shot = meter.grab().toImage();
    EXPECT_EQ(shot.pixelColor(0, meter.GetThresholdY()), QColor(255, 255, 255));
}

TEST(FXThresholdMeterWidgetTest, TheFocusedMeterLightsTheLevelsDistanceFromItsThreshold)
{
    using namespace FXThresholdMeterWidgetTestDetail;
    cFXThresholdFocusedMeterWidget meter(FOCUS_MINIMUM, FOCUS_MAXIMUM, nullptr);
    EXPECT_EQ(meter.size(), QSize(4, 34));
    EXPECT_TRUE(meter.IsSetUp());
    const QImage expected =
        Factory(QStringLiteral("SQUARE_THRESHOLD_FOCUSED_METER Min:**-2304** Max:**1536** INACTIVE"), QSize(4, 34));
    EXPECT_EQ(meter.GetInactiveImage().pixelColor(1, 10), expected.pixelColor(1, 10));
    // Edge rows and columns are artwork too: no frame.
    EXPECT_EQ(meter.GetInactiveImage().pixelColor(0, 0), expected.pixelColor(0, 0));

    struct sCase
    {
        SWORD mThreshold;
        SWORD mLevel;
        int mRows;
    };
    const float scale = 34.0f / 3840.0f;
    const sCase cases[] = {
        {0, -6912, 0},                                     // at the bottom
        {0, -3072, 34},                                    // at the top
        {-4608, -9216 + 1152, int((1152 + 2304) * scale)}, // 4.5 dB above a -18 dB threshold
        {4608, -6912, 0},                                  // far below a high threshold
        {-12800, -19000, int((-19000 + 12800 + 6912) * scale)},
    };
    for (const sCase &c : cases)
    {
        meter.SetThreshold(c.mThreshold);
        meter.NewMeterValueLog(c.mLevel, 0);
        EXPECT_EQ(meter.GetThreshold(), c.mThreshold);
        EXPECT_EQ(meter.GetBarHeight(), c.mRows) << c.mThreshold << " " << c.mLevel;
    }
    // A new threshold is only stored until the meter is told to update.
    meter.SetThreshold(-4608);
    meter.NewMeterValueLog(SWORD(-9216 + 1152), 0);
    const int lit = meter.GetBarHeight();
    ASSERT_GT(lit, 0);
    meter.SetThreshold(-2304);
    EXPECT_EQ(meter.GetBarHeight(), lit);
    meter.UpdateMeter();
    EXPECT_LT(meter.GetBarHeight(), lit);
}
