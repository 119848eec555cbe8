/*
 * Feeds logarithmic levels to three kinds of meter and checks which picture each one picks, shows
 * and signals. A level is mapped to an index through thresholds, a linear range or a lookup table.
 * The widget keeps that index even while disconnected, when it shows its resting picture. Image
 * sets are built first and lent to the widgets as raw pointers, so they have to outlive them.
 * Grabbing a widget renders it, which lets the tests compare plain colours instead of whole
 * pictures.
 */
#include "QtGUIComponents/Widgets/LEDMeterWidgets.h"
#include "QtGUIComponents/Widgets/VUMeterWidget.h"

#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace LEDAndVUMetersTestDetail
{
QImage Filled(const QColor &colour, QImage::Format format = QImage::Format_ARGB32)
{
    QImage image(QSize(8, 8), format);
    image.fill(colour);
    return image;
}

QColor CentreOf(QWidget &widget)
{
    // grab paints the widget into a pixmap, so this works for widgets that were never shown.
    return QColor(widget.grab().toImage().pixel(widget.width() / 2, widget.height() / 2));
}

// Off grey, then green, yellow and orange from the given levels.
std::unique_ptr<sMultiLEDImages> TransientSet()
{
    // The size given here is the number of images, and the transitions fill the indices 0 to 3
    // with rising thresholds.
    auto images = std::make_unique<sMultiLEDImages>(4);
    images->AddTransition(Filled(Qt::gray), -25600, 0);
    images->AddTransition(Filled(Qt::green), -7680, 1);
    images->AddTransition(Filled(Qt::yellow), -3840, 2);
    images->AddTransition(Filled(QColor(255, 128, 0)), -2560, 3);
    return images;
}

TEST(MultiLED, LevelsPickImagesAtTheirThresholds)
{
    // A threshold is the lowest level of its image: -7680 already gives 1, while -3841 is just
    // short of -3840 and stays at 1. Levels below the first threshold still give image 0.
    auto images = TransientSet();
    const struct
    {
        short mLevel;
        int mIndex;
    } cases[] = {{-32767, 0}, {-8000, 0}, {-7680, 1}, {-3841, 1}, {-3000, 2}, {-2560, 3}, {0, 3}};
    for (const auto &row : cases)
        EXPECT_EQ(images->GetLEDImageIndex(row.mLevel), row.mIndex) << row.mLevel;

    // Thresholds not yet given start at 0, and a lone image is always shown.
    sMultiLEDImages partial(3);
    EXPECT_EQ(partial.mThresholds[2], 0);
    EXPECT_EQ(partial.GetLEDImageIndex(-1), 0);
    sMultiLEDImages single(1);
    EXPECT_EQ(single.GetLEDImageIndex(32767), 0);
}

TEST(MultiLED, WidgetShowsTheChosenImageAndSignalsOnlyChanges)
{
    auto images = TransientSet();
    cMultiLEDWidget led;
    // Init takes the widget's size from the images and starts the level at the first threshold,
    // -25600.
    led.Init(images.get(), true);
    EXPECT_EQ(led.size(), QSize(8, 8));
    EXPECT_EQ(led.GetMeterLevelProperty(), -25600);
    led.show();
    QSignalSpy changed(&led, &cMultiLEDWidget::MeterIndexChanged);
    // -3000 and -3500 both lie between -3840 and -2560 and pick image 2, so only the first of them
    // signals.
    led.NewMeterValueLog(-3000, 0);
    EXPECT_EQ(changed.count(), 1);
    led.NewMeterValueLog(-3500, 0);
    EXPECT_EQ(changed.count(), 1) << "same image, no signal";
    EXPECT_EQ(CentreOf(led), QColor(Qt::gray)) << "disconnected shows the first image";
    // The index was tracked while disconnected, so connecting shows yellow without a new level.
    led.SetConnected(true);
    EXPECT_EQ(CentreOf(led), QColor(Qt::yellow));
    led.NewMeterValueLog(-2000, 0);
    EXPECT_EQ(CentreOf(led), QColor(255, 128, 0));
}

TEST(PulsingLED, FramesFadeInAlongASquaredRamp)
{
    const sPulsingLEDImages images(Filled(Qt::black, QImage::Format_RGB32), Filled(Qt::white), 40);
    ASSERT_EQ(images.FrameCount(), 40);
    // Frame 10 has the on image at alpha (10/40)^2 * 255 = 15.
    EXPECT_EQ(QColor(images.mFrames[10].toImage().pixel(4, 4)).red(), 15);
    EXPECT_EQ(QColor(images.mFrames[0].toImage().pixel(4, 4)), QColor(Qt::black));
    // The ramp alone would give frame 39 an alpha of (39/40)^2 * 255, about 242. Pure white shows
    // that the last frame is the on image at full strength.
    EXPECT_EQ(QColor(images.mFrames[39].toImage().pixel(4, 4)), QColor(Qt::white));

    cPulsingLEDWidget led;
    // 4000 levels over 40 frames make 100 levels a frame, so 1000 gives frame 10. Level 4000 would
    // give 40, one past the end, and is held at 39.
    led.Init(0, 4000, &images, false);
    led.resize(8, 8);
    led.SetConnected(true);
    const struct
    {
        short mLevel;
        int mFrame;
    } cases[] = {{-500, 0}, {0, 0}, {1000, 10}, {3999, 39}, {4000, 39}, {9000, 39}};
    for (const auto &row : cases)
    {
        led.NewMeterValueLog(row.mLevel, 0);
        EXPECT_EQ(led.GetFrame(), row.mFrame) << row.mLevel;
    }
    // The last level sent was 9000, and the stored one is the top of the range.
    EXPECT_EQ(led.GetMeterLevelProperty(), 4000) << "the level is clamped";
    led.NewMeterValueLog(1000, 0);
    EXPECT_EQ(CentreOf(led).red(), 15);
}

TEST(PulsingLED, AnEmptyFrameSetIsRefusedAndShowsNothing)
{
    // The collector has to exist before the images, because the count below is the total over
    // constructing the empty set, Init, the new value and the paint.
    cTraceCollector traces;
    const sPulsingLEDImages images(Filled(Qt::black), Filled(Qt::white), 0);
    EXPECT_EQ(images.FrameCount(), 0);
    cPulsingLEDWidget led;
    led.Init(0, 100, &images, true);
    EXPECT_FALSE(led.IsSetUp());
    led.NewMeterValueLog(50, 0);
    led.resize(8, 8);
    led.grab();
    EXPECT_EQ(traces.Count("A pulsing LED needs at least one frame"), 2);
}

// Builds three plain pictures, red, green and blue, for the table entries -100, -50 and 0. The
// order of the members matters: the lookup reads the table and the image set points to the lookup,
// so each is declared after what it uses and destroyed before it.
class cVUMeterTest : public testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 3; ++i)
        {
            QPixmap picture(10, 10);
            picture.fill(COLOURS[i]);
            mPictures[i] = picture;
        }
        mImages = std::make_unique<sVUMeterImages>(3, &mLookup, nullptr);
        for (int i = 0; i < 3; ++i)
            mImages->mPixmaps[i] = mPictures[i];
    }
    const QColor COLOURS[3] = {Qt::red, Qt::green, Qt::blue};
    const short mTable[3] = {-100, -50, 0};
    // The second argument is the highest index of the table, not its length.
    const cVUMeterLookup mLookup{mTable, 2};
    QPixmap mPictures[3];
    std::unique_ptr<sVUMeterImages> mImages;
};

TEST_F(cVUMeterTest, LevelsPickPicturesAndOnlyChangesRepaint)
{
    cVUMeterWidget meter;
    meter.Init(mImages.get(), true, 0);
    EXPECT_EQ(meter.size(), QSize(10, 10));
    meter.SetType(cVUMeterWidget::PLAIN);
    meter.show();
    meter.SetConnected(true);
    // Here a table entry is the highest level of its picture, unlike the LED thresholds: -50 still
    // gives 1 and -49 moves on to 2. Levels above the last entry stay on the last picture.
    const struct
    {
        short mLevel;
        int mIndex;
    } cases[] = {{-120, 0}, {-50, 1}, {-49, 2}, {10, 2}};
    for (const auto &row : cases)
    {
        meter.NewMeterValueLog(row.mLevel, 0);
        EXPECT_EQ(meter.GetPictureIndex(), row.mIndex) << row.mLevel;
    }
    EXPECT_EQ(CentreOf(meter), QColor(Qt::blue));
    const int repaints = meter.GetRepaintCount();
    // 20 picks picture 2 again, so nothing is repainted. Passing true to UpdateMeter repaints
    // although the picture is the same.
    meter.NewMeterValueLog(20, 0);
    EXPECT_EQ(meter.GetRepaintCount(), repaints);
    meter.UpdateMeter(true);
    EXPECT_EQ(meter.GetRepaintCount(), repaints + 1);
    meter.SetConnected(false);
    EXPECT_EQ(CentreOf(meter), QColor(Qt::red)) << "at rest while disconnected";
}

TEST_F(cVUMeterTest, TypesShiftAndScaleTheLevel)
{
    short level = 0;
    ASSERT_TRUE(cVUMeterWidget::LevelFor(cVUMeterWidget::STEPPED_SCALED, -100, 0, level));
    EXPECT_EQ(level, -625);
    ASSERT_TRUE(cVUMeterWidget::LevelFor(cVUMeterWidget::STEPPED_SCALED, -700, 0, level));
    EXPECT_EQ(level, -7340);
    // OFFSET just adds the offset: -100 + 30 = -70.
    ASSERT_TRUE(cVUMeterWidget::LevelFor(cVUMeterWidget::OFFSET, -100, 30, level));
    EXPECT_EQ(level, -70);
    cTraceCollector traces;
    // The 7 is a marker. An unknown type must return false and leave the output argument as it
    // was.
    level = 7;
    EXPECT_FALSE(cVUMeterWidget::LevelFor(5, -100, 0, level));
    EXPECT_EQ(level, 7);
    EXPECT_EQ(traces.Count("Unahndled Type: 5"), 1);
}

TEST_F(cVUMeterTest, PositionsReadTheTableClampedAndAreIgnoredBeforeInit)
{
    cVUMeterWidget meter;
    // The slot is invoked by name through the meta-object. Caller and meter share a thread, so it
    // runs before invokeMethod returns.
    QMetaObject::invokeMethod(&meter, "PositionChanged", Q_ARG(float, 0.5f)); // nothing to read yet
    EXPECT_EQ(meter.GetPictureIndex(), 0);
    meter.Init(mImages.get(), false, 0);
    QMetaObject::invokeMethod(&meter, "PositionChanged", Q_ARG(float, 1.0f));
    EXPECT_EQ(meter.GetMeterLevelProperty(), 0);
    EXPECT_EQ(meter.GetPictureIndex(), 2);
    // Positions are held to 0 to 1 before the table is read, so 7.5 acts as 1 and gives the last
    // entry, while -3 acts as 0 and gives -100.
    QMetaObject::invokeMethod(&meter, "PositionChanged", Q_ARG(float, 7.5f));
    EXPECT_EQ(meter.GetPictureIndex(), 2);
    QMetaObject::invokeMethod(&meter, "PositionChanged", Q_ARG(float, -3.0f));
    EXPECT_EQ(meter.GetMeterLevelProperty(), -100);
    EXPECT_EQ(meter.GetPictureIndex(), 0);
}

TEST(VUMeterRendering, TheNeedleLayerIsFittedWholeAboveTheBottomOffset)
{
    QPixmap background(20, 20);
    background.fill(Qt::black);
    QPixmap needle(4, 4);
    needle.fill(Qt::white);
    QPixmap foreground(20, 20);
    foreground.fill(Qt::transparent);
    const short table[1] = {0};
    const cVUMeterLookup lookup(table, 0);
    // The needle sits in the layer's bottom rows; halving the layer's height
    // brings it up to rows 8 and 9.
    const sVUMeterImages images(1, &lookup, &background, &needle, &foreground, 0.0, 0.0, 0.0, 10.0f, 10.0f, 8, 16, 10,
                                QRect(0, 0, 20, 20));
    const QImage picture = images.mPixmaps[0].toImage();
    ASSERT_EQ(picture.size(), QSize(20, 20));
    // The 4 pixel needle fills rows 16 to 19 of the 20 row layer, which become rows 8 and 9 at
    // half height. Row 4 is inside the fitted layer but above the needle, and row 18 is in the
    // part that the layer no longer reaches.
    EXPECT_EQ(picture.pixelColor(10, 9), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(10, 18), QColor(Qt::black)) << "the bottom rows keep the background";
    EXPECT_EQ(picture.pixelColor(10, 4), QColor(Qt::black));
}

TEST(VUMeterLookupSet, AZeroLookupAlwaysGivesTheFirstPicture)
{
    // With a highest index of 0 there is nothing to choose between, so levels on either side of
    // -10 give 0.
    const short table[1] = {-10};
    const cVUMeterLookup lookup(table, 0);
    EXPECT_EQ(lookup.GetMeterIndex(-32767), 0);
    EXPECT_EQ(lookup.GetMeterIndex(32767), 0);
}
} // namespace LEDAndVUMetersTestDetail
