#include "QVTQtGUIComponents/PeakBandMeterWidget.h"
#include "QVTQtGUIComponents/PeakFillMeterWidget.h"
#include "QtGUIComponents/Widgets/BasicMeterWidget.h"

#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <thread>

namespace PeakMetersTestDetail
{
QImage SolidImage(const QColor &colour)
{
    QImage image(QSize(5, 125), QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Unlit blue, lit green, peak red.
sPeakMeterWidgetImages ColouredSet()
{
    sPeakMeterWidgetImages images;
    images.mImages[0] = SolidImage(Qt::blue);
    images.mImages[1] = SolidImage(Qt::green);
    images.mImages[2] = SolidImage(Qt::black);
    images.mImages[3] = SolidImage(Qt::black);
    images.mImages[4] = SolidImage(Qt::red);
    return images;
}

// The colour of each row of column 2, as one letter: b(lue), g(reen), r(ed).
QString Rows(cPeakFillMeterWidget &meter)
{
    const QImage picture = meter.grab().toImage();
    QString rows;
    for (int y = 0; y < picture.height(); ++y)
    {
        const QColor colour(picture.pixel(2, y));
        rows += colour == QColor(Qt::blue) ? 'b' : colour == QColor(Qt::green) ? 'g' : colour == QColor(Qt::red) ? 'r' : '?';
    }
    return rows;
}

class cPeakFillMeterTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mMeter.Init(-12288, 0, cPeakFillMeterWidget::DEFAULT_ORANGE, &mImages);
        mMeter.SetConnected(true);
        mMeter.show();
        QApplication::processEvents();
    }
    sPeakMeterWidgetImages mImages = ColouredSet();
    cPeakFillMeterWidget mMeter;
};

TEST_F(cPeakFillMeterTest, LevelLightsRowsFromTheBottomAndThePeakBandSitsAboveIt)
{
    ASSERT_EQ(mMeter.size(), QSize(5, 125));
    mMeter.NewMeterValueLog(-6144, -6144);
    EXPECT_EQ(mMeter.GetLevelInPixels(), 62);
    EXPECT_EQ(Rows(mMeter), QString(63, 'b') + QString(62, 'g'));

    mMeter.NewMeterValueLog(-6144, -3072);
    EXPECT_EQ(mMeter.GetPeakInPixels(), 93);
    EXPECT_EQ(Rows(mMeter), QString(32, 'b') + QString(31, 'r') + QString(62, 'g'));

    // Full scale and beyond light every row; the bottom of the range none.
    mMeter.NewMeterValueLog(100, 100);
    EXPECT_EQ(Rows(mMeter), QString(125, 'g'));
    mMeter.NewMeterValueLog(-20000, -12288);
    EXPECT_EQ(Rows(mMeter), QString(125, 'b'));
}

TEST_F(cPeakFillMeterTest, RepeatedValuesAskForNoRepaintAndTheDirtyBandCoversOldAndNew)
{
    QSignalSpy spy(&mMeter, &cPeakFillMeterWidget::UpdateThisRect);
    mMeter.NewMeterValueLog(-6144, -3072);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toRect(), QRect(QPoint(0, 125 - 93), QPoint(4, 125)));
    mMeter.NewMeterValueLog(-6144, -3072);
    EXPECT_EQ(spy.count(), 1);
    // Hidden meters ask for nothing.
    mMeter.hide();
    mMeter.NewMeterValueLog(-100, -100);
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(cPeakFillMeterTest, ManyValuesFromTheDispatchThreadAskForOneRepaintCoveringThemAll)
{
    QSignalSpy spy(&mMeter, &cPeakFillMeterWidget::UpdateThisRect);
    std::thread dispatch([this]() {
        for (int i = 0; i < 500; ++i)
            mMeter.NewMeterValueLog(i % 2 == 0 ? -6144 : -1280, i % 2 == 0 ? -3072 : -1000);
    });
    dispatch.join();
    // Nothing reaches the meter on the dispatch thread itself.
    EXPECT_EQ(spy.count(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return spy.count() >= 1; }));
    QApplication::processEvents();
    QApplication::processEvents();
    ASSERT_EQ(spy.count(), 1);
    // From empty up to the highest peak sent (-1000 -> 114 pixels).
    EXPECT_EQ(spy.at(0).at(0).toRect(), QRect(QPoint(0, 125 - 114), QPoint(4, 125)));
    EXPECT_EQ(Rows(mMeter), QString(11, 'b') + QString(3, 'r') + QString(111, 'g'));

    // A later burst is gathered again into its own single repaint.
    std::thread again([this]() {
        for (int i = 0; i < 50; ++i)
            mMeter.NewMeterValueLog(-6144, i % 2 == 0 ? -3072 : -6144);
    });
    again.join();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return spy.count() >= 2; }));
    QApplication::processEvents();
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(1).at(0).toRect(), QRect(QPoint(0, 125 - 114), QPoint(4, 125 - 62)));
}

TEST_F(cPeakFillMeterTest, DisconnectedMeterShowsOnlyTheUnlitImage)
{
    mMeter.NewMeterValueLog(-100, 0);
    mMeter.SetConnected(false);
    EXPECT_EQ(Rows(mMeter), QString(125, 'b'));
}

TEST_F(cPeakFillMeterTest, SteppedLevelsSnapToWholeSteps)
{
    mMeter.resize(5, 120);
    short thresholds[] = {-9000, -6000, -3000};
    mMeter.SetStepped(3, thresholds, cPeakFillMeterWidget::VERTICAL);
    const struct
    {
        short mLevel;
        int mPixels;
    } cases[] = {{-12000, 0}, {-9000, 40}, {-7000, 40}, {-6000, 80}, {-3001, 80}, {-2000, 120}};
    for (const auto &row : cases)
    {
        mMeter.NewMeterValueLog(row.mLevel, row.mLevel);
        EXPECT_EQ(mMeter.GetLevelInPixels(), row.mPixels) << row.mLevel;
    }
}

TEST_F(cPeakFillMeterTest, HorizontalMeterFillsToTheRight)
{
    mMeter.resize(125, 5);
    mMeter.SetAlignment(cPeakFillMeterWidget::HORIZONTAL);
    mMeter.SetMinAndMaxGain(-12288, 0);
    mMeter.NewMeterValueLog(-6144, -3072);
    EXPECT_EQ(mMeter.GetLength(), 125);
    const QImage picture = mMeter.grab().toImage();
    EXPECT_EQ(QColor(picture.pixel(0, 2)), QColor(Qt::green));
    EXPECT_EQ(QColor(picture.pixel(61, 2)), QColor(Qt::green));
    EXPECT_EQ(QColor(picture.pixel(62, 2)), QColor(Qt::red));
    EXPECT_EQ(QColor(picture.pixel(92, 2)), QColor(Qt::red));
    EXPECT_EQ(QColor(picture.pixel(93, 2)), QColor(Qt::blue));
}

// An empty range: above it the whole meter, at or below it nothing.
TEST(PeakFillMeter, EmptyRangeShowsAFullMeterAboveItAndAnEmptyOneAtOrBelow)
{
    sPeakMeterWidgetImages images = ColouredSet();
    cPeakFillMeterWidget meter;
    meter.Init(-100, -100, cPeakFillMeterWidget::DEFAULT_ORANGE, &images);
    meter.SetConnected(true);
    meter.NewMeterValueLog(-100, -100);
    EXPECT_EQ(meter.GetLevelInPixels(), 0);
    EXPECT_EQ(meter.GetPeakInPixels(), 0);
    meter.NewMeterValueLog(-200, -50);
    EXPECT_EQ(meter.GetLevelInPixels(), 0);
    EXPECT_GT(meter.GetPeakInPixels(), 0);
    meter.NewMeterValueLog(0, 0);
    EXPECT_EQ(meter.GetLevelInPixels(), meter.GetPeakInPixels());
    EXPECT_GT(meter.GetLevelInPixels(), 0);
}

TEST(PeakFillMeter, FactoryStylesFollowChannelOverlayAndOffset)
{
    cTraceCollector traces;
    cPeakFillMeterWidget meter;
    meter.SetStereoChannel(cPeakFillMeterWidget::LEFT);
    EXPECT_EQ(traces.Count("SetScale() on cPeakFillMeterWidget before Setup() (did you call SetStereo()?)"), 1);
    meter.SetStereoChannel(cPeakFillMeterWidget::MONO);
    meter.Init(-12288, 0, cPeakFillMeterWidget::DEFAULT_ORANGE, nullptr, 4608);
    EXPECT_EQ(meter.GetActiveImageKey(), "PEAK_METER_STYLE_DEFAULT_ORANGE Mono Min:**-7680** Max:**4608** ACTIVE_LINE_SCALE");
    EXPECT_EQ(meter.GetPeakImageKey(), "PEAK_METER_STYLE_DEFAULT_ORANGE Mono Min:**-7680** Max:**4608** PEAK_LINE_SCALE");
    EXPECT_EQ(meter.GetBackgroundImageKey(), "PEAK_METER_STYLE_DEFAULT_ORANGE");
    EXPECT_EQ(meter.styleSheet(), cPeakFillMeterWidget::OPAQUE_STYLE_SHEET);

    meter.ShowScaleNumbers(true);
    QApplication::processEvents();
    EXPECT_TRUE(meter.GetInactiveImageKey().endsWith(" INACTIVE_NUMERICAL_SCALE"));
    meter.DisableOverlay(true);
    QApplication::processEvents();
    EXPECT_TRUE(meter.GetInactiveImageKey().endsWith("Max:**4608** INACTIVE"));

    meter.SetStereoChannel(cPeakFillMeterWidget::LEFT);
    EXPECT_EQ(meter.GetBackgroundImageKey(), "PEAK_METER_STEREO_STYLE_DEFAULT_ORANGE LEFT Min:**-7680** Max:**4608** ");
    EXPECT_EQ(meter.minimumSizeHint(), QSize(2, 3));
    EXPECT_EQ(meter.sizeHint(), QSize(2, 3));

    meter.SetName("Comp In");
    EXPECT_EQ(meter.objectName(), "BasicPeakFillMeterWidget:Comp In");
}

TEST(PeakBandMeter, SwitchingLooksHandsTheOtherPairWithoutRebuilding)
{
    cPeakBandMeterWidget meter;
    EXPECT_EQ(meter.size(), QSize(11, 80));
    meter.Init(-12288, 0, cMeterWidget::DEFAULT_METER);
    EXPECT_EQ(meter.GetBandActiveKey(), "PEAK_HOLD_PEAK_BAND_METER Min:**-12288** Max:**0** ACTIVE");
    EXPECT_EQ(meter.GetNormalActiveKey(), "PEAK_HOLD_METER Min:**-12288** Max:**0** ACTIVE");
    const int builds = meter.GetBuildCount();
    const qint64 normal = meter.GetBasicMeter()->GetActivePixmap().cacheKey();

    meter.SetIsPeakBand(true);
    const qint64 band = meter.GetBasicMeter()->GetActivePixmap().cacheKey();
    EXPECT_NE(band, normal);
    meter.SetIsPeakBand(true);
    EXPECT_EQ(meter.GetBasicMeter()->GetActivePixmap().cacheKey(), band);
    meter.SetIsPeakBand(false);
    EXPECT_EQ(meter.GetBasicMeter()->GetActivePixmap().cacheKey(), normal);
    EXPECT_EQ(meter.GetBuildCount(), builds);
}
} // namespace PeakMetersTestDetail
