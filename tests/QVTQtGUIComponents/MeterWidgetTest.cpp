/*
 * Tests cMeterWidget, which turns gains into pixels, and the cBasicMeterWidget inside it, which
 * paints the bar and reports changed bands through UpdateThisRect. Init() sets range and look and
 * must come before anything that rescales; after it, values go through NewMeterValueLog() to the
 * bar's level and peak. Images are either handed in by the caller or requested from the factory by
 * a key built from look, channel, range and display state. Values may arrive on a thread other
 * than the GUI thread, in which case bands are gathered and sent out with the event loop, so those
 * tests have to process events.
 */
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QtGUIComponents/Widgets/BasicMeterWidget.h"

#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QSignalSpy>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

namespace MeterWidgetTestDetail
{
// The trace is looked up by this text, so a change of wording in the widget has to be made here
// too.
const QString BEFORE_SETUP = QStringLiteral("SetScale() on cMeterWidget before Setup() (did you call SetStereo()?)");

// Waits for a condition, handling events, with a generous limit.
template <typename tCondition> bool WaitFor(tCondition condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asked once more after the loop, so the result is the state at the end, whether the wait was
    // cut short by success or by the time limit.
    return condition();
}

// The default format has no alpha channel. That matters to the meter, which treats images with
// alpha differently, so a test that wants them passes the format itself.
QImage Solid(const QSize &size, const QColor &colour, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(size, format);
    image.fill(colour);
    return image;
}

TEST(MeterWidget, BeforeInitRescalesAreRefusedButValuesAreStored)
{
    cTraceCollector traces;
    cMeterWidget meter;
    EXPECT_EQ(meter.size(), QSize(5, 125));
    // The bar is inset by a border of 1 on each side: 5 - 2 = 3 and 125 - 2 = 123.
    EXPECT_EQ(meter.GetBasicMeter()->size(), QSize(3, 123));
    // Each of the two calls would rescale, so each is refused with a trace of its own, which makes
    // the count 2.
    meter.SetMinAndMaxGain(-100, 0);
    meter.SetStereoChannel(cMeterWidget::LEFT);
    EXPECT_EQ(traces.Count(BEFORE_SETUP), 2);
    meter.NewMeterValueLog(-20, -10);
    EXPECT_EQ(meter.GetLevel(), -20);
    EXPECT_EQ(meter.GetPeak(), -10);
    // Before Init the flag changes but no pixmaps are requested.
    meter.ShowScaleNumbers(true);
    EXPECT_TRUE(!meter.AreScaleNumbersHidden());
    EXPECT_EQ(meter.GetPixmapUpdateCount(), 0);
}

TEST(MeterWidget, GainsMapToTruncatedPixelsWithinTheBar)
{
    cMeterWidget meter;
    meter.Init(-12800, 0, cMeterWidget::DEFAULT_METER);
    cBasicMeterWidget *bar = meter.GetBasicMeter();
    // Border 1 round the 5 x 125 meter leaves the bar 3 x 123.
    EXPECT_EQ(bar->geometry(), QRect(1, 1, 3, 123));
    ASSERT_EQ(meter.GetMaxPixels(), 123);
    meter.NewMeterValueLog(-12800, -12800);
    EXPECT_EQ(bar->GetLevel(), 0);
    meter.NewMeterValueLog(0, 0);
    EXPECT_EQ(bar->GetLevel(), 123);
    // One unit is 123 / 12800, about 0.0096 pixels. The gain -1 therefore lands at 122.99 and is
    // cut to 122, while the peak of 5000 is above the range and held at 123.
    meter.NewMeterValueLog(-1, 5000);
    EXPECT_EQ(bar->GetLevel(), int(123.0f - meter.GetPixelsPerGain()));
    EXPECT_EQ(bar->GetPeak(), 123);
    // Half the range is 61.5 pixels, cut to 61. A peak far below the minimum becomes 0, not a
    // negative length.
    meter.NewMeterValueLog(-6400, -32767);
    EXPECT_EQ(bar->GetLevel(), 61);
    EXPECT_EQ(bar->GetPeak(), 0);
}

// An empty range keeps the rule: at or below it nothing, above it the whole bar.
TEST(MeterWidget, EqualBoundsLightTheWholeBarAboveThemAndNothingAtOrBelow)
{
    cMeterWidget meter;
    meter.Init(0, 0, cMeterWidget::DEFAULT_METER);
    ASSERT_GT(meter.GetMaxPixels(), 0);
    // The level of 100 is above the bound and lights everything, while the peak of 0 is exactly on
    // it and counts as nothing. The bar stores the peak as it comes, even when it is lower than
    // the level.
    meter.NewMeterValueLog(100, 0);
    EXPECT_EQ(meter.GetBasicMeter()->GetLevel(), meter.GetMaxPixels());
    EXPECT_EQ(meter.GetBasicMeter()->GetPeak(), 0);
    meter.NewMeterValueLog(-100, 100);
    EXPECT_EQ(meter.GetBasicMeter()->GetLevel(), 0);
    EXPECT_EQ(meter.GetBasicMeter()->GetPeak(), meter.GetMaxPixels());
}

TEST(MeterWidget, SteppedLevelsLightWholeStepsAndCopyTheirThresholds)
{
    cMeterWidget meter;
    // This look has no border, so the height of 120 is also the number of pixels and divides
    // evenly into three steps of 40.
    meter.resize(5, 120);
    meter.Init(-12800, 0, cMeterWidget::SQUARE_GREEN_METER);
    ASSERT_EQ(meter.GetMaxPixels(), 120);
    {
        short thresholds[] = {-40, -20, 0};
        meter.SetStepped(3, thresholds, cBasicMeterWidget::VERTICAL);
        // The caller's array may go: the meter keeps its own copy.
        thresholds[0] = thresholds[1] = thresholds[2] = 32767;
    }
    struct sCase
    {
        short mLevel;
        int mPixels;
    };
    // The lit length is the number of thresholds at or below the level, times 40. -30 has passed
    // only -40 and gives 40; -20 meets the second threshold exactly and gives 80; 0 meets the
    // third and gives 120.
    const sCase cases[] = {{-100, 0}, {-40, 40}, {-30, 40}, {-20, 80}, {-1, 80}, {0, 120}, {500, 120}};
    for (const sCase &row : cases)
    {
        meter.NewMeterValueLog(row.mLevel, row.mLevel);
        EXPECT_EQ(meter.GetBasicMeter()->GetLevel(), row.mPixels) << row.mLevel;
    }
    // No steps at all light the whole meter.
    meter.SetStepped(0, nullptr, cBasicMeterWidget::VERTICAL);
    meter.NewMeterValueLog(-100, -100);
    EXPECT_EQ(meter.GetBasicMeter()->GetLevel(), 120);
}

TEST(MeterWidget, OnlyTheChangedBandIsSentAndEqualPixelsSendNothing)
{
    cBasicMeterWidget bar;
    // The bar is connected and shown first, because a hidden bar sends no bands and the spy would
    // stay empty.
    bar.SetDisconnected(false);
    bar.show();
    ASSERT_EQ(bar.size(), QSize(3, 123));
    QSignalSpy spy(&bar, &cBasicMeterWidget::UpdateThisRect);
    bar.SetLevelAndPeakInPixels(10, 10);
    ASSERT_EQ(spy.count(), 1);
    // Rows count from the top, so level 10 starts at 123 - 10 = 113. Both corner points belong to
    // the rectangle, and its lower one, 123, is one past the last row.
    EXPECT_EQ(spy.at(0).at(0).toRect(), QRect(QPoint(0, 113), QPoint(2, 123)));
    bar.SetLevelAndPeakInPixels(10, 10);
    EXPECT_EQ(spy.count(), 1);
    // The band covers the old and the new peak as well.
    bar.SetLevelAndPeakInPixels(5, 40);
    ASSERT_EQ(spy.count(), 2);
    // The level falls from 10 to 5 and the peak rises from 10 to 40. The band runs from the
    // highest point touched, 123 - 40 = 83, down to the lowest, 123 - 5 = 118.
    EXPECT_EQ(spy.at(1).at(0).toRect(), QRect(QPoint(0, 83), QPoint(2, 118)));

    bar.SetAlignment(cBasicMeterWidget::HORIZONTAL);
    bar.SetLevelInPixels(2);
    ASSERT_EQ(spy.count(), 3);
    // A horizontal bar counts from the left: going from level 5 to 2 touches columns 2 to 5 over
    // the full height. The peak at 40 did not move and does not widen the band.
    EXPECT_EQ(spy.at(2).at(0).toRect(), QRect(QPoint(2, 0), QPoint(5, 122)));

    // Nothing is sent while updates are off or the bar is hidden.
    cBasicMeterWidget::mAllowUpdates.store(false);
    bar.SetLevelInPixels(9);
    // The flag is shared by all bars, so it must be switched on again at once or the bars in later
    // tests would send nothing.
    cBasicMeterWidget::mAllowUpdates.store(true);
    bar.hide();
    bar.SetLevelInPixels(20);
    EXPECT_EQ(spy.count(), 3);
    // The level is stored although nothing was sent, so a bar that is shown again has the current
    // value to paint.
    EXPECT_EQ(bar.GetLevel(), 20);
}

TEST(MeterWidget, ValuesFromAPlainThreadReachTheGuiThreadAsBands)
{
    QWidget window;
    window.resize(40, 200);
    auto *meter = new cMeterWidget(&window);
    meter->Init(-12800, 0, cMeterWidget::DEFAULT_METER);
    meter->SetConnected(true);
    window.show();
    cBasicMeterWidget *bar = meter->GetBasicMeter();
    QSignalSpy spy(bar, &cBasicMeterWidget::UpdateThisRect);
    // The level alternates between half and full while the peak stays at 0, the top of the range.
    // The last pass has i = 199, an odd number, so the final level is 123.
    std::thread dispatch([meter]() {
        for (int i = 0; i < 200; ++i)
            meter->NewMeterValueLog(short(i % 2 == 0 ? -6400 : 0), short(0));
        meter->SetDisplayStateToggle(false);
    });
    // The GUI thread waits here without handling events, so the spy is not read while values are
    // still coming in.
    dispatch.join();
    // The bands reach the GUI thread gathered, never on the plain thread,
    // and cover every row that changed.
    EXPECT_TRUE(WaitFor([&]() {
        // How many bands arrive depends on timing, so their union is checked instead. It must
        // cover the whole bar, since the peak moves from the bottom to the top.
        QRect covered;
        for (const QList<QVariant> &call : qAsConst(spy))
            covered = covered.united(call.at(0).toRect());
        return covered == QRect(QPoint(0, 0), QPoint(2, 123));
    }));
    EXPECT_GE(spy.count(), 1);
    // At most one band per value sent; gathering can only lower the number.
    EXPECT_LE(spy.count(), 200);
    EXPECT_EQ(bar->GetLevel(), 123);
    // The display state was also switched on the plain thread, so the images that go with it are
    // waited for with events being handled.
    EXPECT_TRUE(WaitFor([&]() { return meter->GetInactiveImageKey().startsWith("GREY_GR_METER") ||
                                       meter->GetPixmapUpdateCount() >= 2; }));
    EXPECT_FALSE(meter->GetDisplayState());
}

TEST(MeterWidget, PaintShowsLitLengthPeakLineAndOnlyTheUnlitImageWhenDisconnected)
{
    // The order is unlit, lit, then the unlit and lit images for the other display state, which
    // are null here. The range -100 to 0 on 100 rows makes one unit of gain one row.
    sMeterWidgetImages images{Solid(QSize(3, 100), Qt::darkGray), Solid(QSize(3, 100), Qt::green), QImage(),
                              QImage()};
    cMeterWidget meter;
    meter.resize(3, 100);
    meter.Init(-100, 0, cMeterWidget::SQUARE_GREEN_METER, &images);
    EXPECT_EQ(meter.GetBorder(), 0);
    EXPECT_EQ(meter.styleSheet(), QStringLiteral("background-color: rgb(77, 77, 79);"));
    // The images have no alpha, so the meter can promise Qt that it paints all its pixels itself.
    // Qt then does not clear the area before painting.
    EXPECT_TRUE(meter.testAttribute(Qt::WA_OpaquePaintEvent));
    meter.NewMeterValueLog(-50, -20);
    cBasicMeterWidget *bar = meter.GetBasicMeter();
    ASSERT_EQ(bar->GetLevel(), 50);
    ASSERT_EQ(bar->GetPeak(), 80);

    // Row 90 is inside the lit length of 50 and would be green on a connected meter. The values
    // are kept while disconnected, only not shown.
    QImage disconnected = bar->grab().toImage();
    EXPECT_EQ(QColor(disconnected.pixel(1, 90)), QColor(Qt::darkGray));

    meter.SetConnected(true);
    // Level 50 lights rows 50 to 99, so row 49 is the first dark one. The peak of 80 is at row 100
    // - 80 = 20, with dark rows on both sides of the line.
    const QImage shown = bar->grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(1, 99)), QColor(Qt::green));
    EXPECT_EQ(QColor(shown.pixel(1, 50)), QColor(Qt::green));
    EXPECT_EQ(QColor(shown.pixel(1, 49)), QColor(Qt::darkGray));
    // The peak line one row high at H - P.
    EXPECT_EQ(QColor(shown.pixel(1, 20)), QColor(Qt::green));
    EXPECT_EQ(QColor(shown.pixel(1, 19)), QColor(Qt::darkGray));
    EXPECT_EQ(QColor(shown.pixel(1, 21)), QColor(Qt::darkGray));

    // A peak equal to the level draws no line.
    meter.NewMeterValueLog(-50, -50);
    const QImage noPeak = bar->grab().toImage();
    EXPECT_EQ(QColor(noPeak.pixel(1, 20)), QColor(Qt::darkGray));
}

TEST(MeterWidget, InvertedLooksLightFromTheTop)
{
    sMeterWidgetImages images{Solid(QSize(3, 100), Qt::darkGray), Solid(QSize(3, 100), Qt::red), QImage(),
                              QImage()};
    cMeterWidget meter;
    meter.resize(3, 100);
    meter.Init(-100, 0, cMeterWidget::SQUARE_GREEN_METER_INVERTED, &images);
    meter.SetConnected(true);
    // The gain -70 gives a level of 30, the same as for an upright look. Only the painting
    // differs: the 30 rows at the bottom take the unlit image and the rest above them the lit one.
    meter.NewMeterValueLog(-70, -70);
    const QImage shown = meter.GetBasicMeter()->grab().toImage();
    // Level 30: rows 70..99 unlit, rows 0..69 lit.
    EXPECT_EQ(QColor(shown.pixel(1, 0)), QColor(Qt::red));
    EXPECT_EQ(QColor(shown.pixel(1, 69)), QColor(Qt::red));
    EXPECT_EQ(QColor(shown.pixel(1, 70)), QColor(Qt::darkGray));
}

TEST(MeterWidget, SuppliedImagesFallBackWhenTheAlternativesAreNull)
{
    sMeterWidgetImages images{Solid(QSize(3, 50), Qt::blue), Solid(QSize(3, 50), Qt::yellow), QImage(),
                              Solid(QSize(3, 50), Qt::magenta)};
    cMeterWidget meter;
    meter.resize(3, 50);
    meter.Init(-100, 0, cMeterWidget::SQUARE_GREEN_METER, &images);
    // Switches to the second pair of images. Its unlit one is null, so the first pair's blue is
    // used, while its lit one is there and gives magenta. Each image falls back separately.
    meter.SetDisplayStateToggle(false);
    const QImage inactive = meter.GetBasicMeter()->GetInactivePixmap().toImage();
    const QImage active = meter.GetBasicMeter()->GetActivePixmap().toImage();
    EXPECT_EQ(QColor(inactive.pixel(1, 10)), QColor(Qt::blue));
    EXPECT_EQ(QColor(active.pixel(1, 10)), QColor(Qt::magenta));
    // A background is not made up when the caller supplies the images.
    EXPECT_TRUE(meter.GetBackgroundPixmap().isNull());
}

TEST(MeterWidget, ImagesWithAlphaLeaveTheMeterTransparent)
{
    // The blue itself is opaque; the format with an alpha channel is enough to make the meter
    // leave out its background colour.
    sMeterWidgetImages images{Solid(QSize(3, 50), Qt::blue, QImage::Format_ARGB32),
                              Solid(QSize(3, 50), Qt::yellow), QImage(), QImage()};
    cMeterWidget meter;
    meter.Init(-100, 0, cMeterWidget::SQUARE_GREEN_METER, &images);
    EXPECT_TRUE(meter.styleSheet().isEmpty());
    EXPECT_TRUE(meter.GetBasicMeter()->styleSheet().isEmpty());
}

TEST(MeterWidget, FactoryKeysFollowLookChannelAndDisplayState)
{
    {
        cMeterWidget meter;
        meter.Init(-12800, 2560, cMeterWidget::GR_METER);
        // This look has no stereo form, so the key still says Mono after a channel has been set,
        // and the background key carries no range.
        meter.SetStereoChannel(cMeterWidget::LEFT);
        EXPECT_EQ(meter.GetBackgroundImageKey(), "GR_METER");
        EXPECT_EQ(meter.GetActiveImageKey(), "GR_METER Mono Min:**-12800** Max:**2560** ACTIVE_LINE_SCALE");
        // With the display state off this look changes its name in the key to the grey form.
        meter.SetDisplayStateToggle(false);
        EXPECT_EQ(meter.GetInactiveImageKey(),
                  "GREY_GR_METER Mono Min:**-12800** Max:**2560** INACTIVE_LINE_SCALE");
        EXPECT_FALSE(meter.GetBackgroundPixmap().isNull());
        EXPECT_FALSE(meter.GetBasicMeter()->GetActivePixmap().isNull());
    }
    {
        cMeterWidget meter;
        // The last argument shifts both ends of the range in the key: -12800 + 256 = -12544 and
        // 2560 + 256 = 2816.
        meter.Init(-12800, 2560, cMeterWidget::DEFAULT_METER, nullptr, 256);
        meter.SetStereoChannel(cMeterWidget::RIGHT);
        // The comparison is exact, including the space at the end of the background key.
        EXPECT_EQ(meter.GetBackgroundImageKey(), "METER_STEREO_STYLE_DEFAULT RIGHT Min:**-12544** Max:**2816** ");
        EXPECT_EQ(meter.GetActiveImageKey(),
                  "METER_STEREO_STYLE_DEFAULT RIGHT Min:**-12544** Max:**2816** ACTIVE_LINE_SCALE");
        // One channel of a stereo pair hints at a width of 2, where a mono meter hints at 5.
        EXPECT_EQ(meter.sizeHint(), QSize(2, 3));
    }
    {
        // No overlay: the gradient keys end in ACTIVE or INACTIVE.
        cMeterWidget meter;
        meter.Init(-100, 0, cMeterWidget::SQUARE_THREE_COLOUR_METER);
        EXPECT_FALSE(meter.IsOverlayEnabled());
        EXPECT_EQ(meter.GetActiveImageKey(), "SQUARE_THREE_COLOUR_METER Mono Min:**-100** Max:**0** ACTIVE");
        EXPECT_EQ(meter.GetInactiveImageKey(), "SQUARE_THREE_COLOUR_METER Mono Min:**-100** Max:**0** INACTIVE");
        EXPECT_EQ(meter.sizeHint(), QSize(5, 3));
    }
}

TEST(MeterWidget, ALookBeyondTheTableUsesTheDefaultWithATrace)
{
    cTraceCollector traces;
    cMeterWidget meter;
    meter.Init(-100, 0, cMeterWidget::eMeterStyle(14));
    // The trace may come more than once during Init(), so only a minimum is checked.
    EXPECT_GE(traces.Count("Meter graphics NYI"), 1);
    EXPECT_TRUE(meter.GetActiveImageKey().startsWith("METER_STYLE_DEFAULT Mono "));
    EXPECT_TRUE(meter.UseDisplayValueNoBallistics());
}

TEST(MeterWidget, RawValuesAreAskedForByTheirLooks)
{
    // Goes on to 15 to take in two values past the last look. Like 14 above, they fall back to the
    // default and ask for raw values as look 0 does.
    for (int style = 0; style < 16; ++style)
    {
        cMeterWidget meter;
        meter.Init(-100, 0, cMeterWidget::eMeterStyle(style));
        const bool raw = style == 0 || style == 4 || style == 10 || style > 13;
        EXPECT_EQ(meter.UseDisplayValueNoBallistics(), raw) << style;
    }
}

TEST(MeterWidget, ScaleNumbersSwitchTheKeysOnceAndDuplicatesRequestNothing)
{
    cMeterWidget meter;
    meter.Init(-100, 0, cMeterWidget::DEFAULT_METER);
    // Taken after Init(), which makes requests of its own, so that only the changes caused by the
    // calls below are counted.
    const int before = meter.GetPixmapUpdateCount();
    meter.ShowScaleNumbers(true);
    EXPECT_EQ(meter.GetPixmapUpdateCount(), before + 1);
    EXPECT_TRUE(meter.GetActiveImageKey().endsWith("ACTIVE_NUMERICAL_SCALE"));
    meter.ShowScaleNumbers(true);
    EXPECT_EQ(meter.GetPixmapUpdateCount(), before + 1);
    meter.DisableOverlay(true);
    // Turning the overlay off removes the scale words although the numbers are still switched on.
    // The space before ACTIVE keeps an INACTIVE key from matching.
    EXPECT_TRUE(meter.GetActiveImageKey().endsWith(" ACTIVE"));
}

TEST(MeterWidget, HorizontalBarsTakeRotatedImagesAndTheirName)
{
    cMeterWidget meter;
    meter.resize(125, 5);
    // Shown first because Qt holds back the resize event of a hidden widget until it is shown, and
    // the new pixmaps depend on that event.
    meter.show();
    meter.Init(-100, 0, cMeterWidget::SQUARE_GREEN_METER);
    meter.SetAlignment(cBasicMeterWidget::HORIZONTAL);
    // Pixmaps follow at the next rescale.
    meter.resize(126, 5);
    EXPECT_EQ(meter.GetBasicMeter()->GetActivePixmap().size(), QSize(126, 5));
    EXPECT_EQ(meter.GetMaxPixels(), 126);
    meter.SetName("InputMeter");
    EXPECT_EQ(meter.objectName(), "InputMeter");
    EXPECT_EQ(meter.GetBasicMeter()->objectName(), "BasicMeterWidget:InputMeter");
}

TEST(MeterWidget, DestructionTellsTheDriverFirst)
{
    // Made on the heap so that the moment of destruction is in the test's hands. The counter
    // outlives the meter, so the lambda can still write to it while the destructor runs.
    auto *meter = new cMeterWidget;
    int told = 0;
    QObject::connect(meter, &cMeterWidgetBase::AboutToBeDeleted, [&told]() { ++told; });
    delete meter;
    EXPECT_EQ(told, 1);
}
// Feeds `bar` from a plain thread, as the dispatch thread does, `count`
// values that each change its level.
void FeedFromAPlainThread(cBasicMeterWidget *bar, int count, int first)
{
    std::thread dispatch([bar, count, first]() {
        // The levels stay within 1 to 100 and two in a row always differ: from first = 98 they are
        // 99, 100, 1.
        for (int i = 0; i < count; ++i)
            bar->SetLevelInPixels((first + i) % 100 + 1);
    });
    // Returns only when all values have been handed over. The GUI thread handles no events
    // meanwhile, so the values of one call pile up before a frame can come.
    dispatch.join();
}

TEST(MeterWidget, BarsFedApartRepaintOnTheSameFrameOnceTheirFirstValueIsShown)
{
    QWidget window;
    window.resize(40, 200);
    auto *early = new cBasicMeterWidget(&window);
    auto *late = new cBasicMeterWidget(&window);
    early->SetDisconnected(false);
    late->SetDisconnected(false);
    window.show();
    QElapsedTimer clock;
    clock.start();
    std::vector<qint64> earlyTimes;
    std::vector<qint64> lateTimes;
    // The times are written without a lock, which relies on the signal being sent on the GUI
    // thread even though the values come from another one.
    QObject::connect(early, &cBasicMeterWidget::UpdateThisRect, [&] { earlyTimes.push_back(clock.nsecsElapsed()); });
    QObject::connect(late, &cBasicMeterWidget::UpdateThisRect, [&] { lateTimes.push_back(clock.nsecsElapsed()); });
    // The second bar's values start some milliseconds into the first's
    // frame; both then keep changing faster than frames come.
    FeedFromAPlainThread(early, 1, 0);
    // The late bar's values start once the early bar has shown its first.
    while (earlyTimes.empty() && clock.elapsed() < WaitLimits::ConditionMs())
        QApplication::processEvents(QEventLoop::AllEvents, 1);
    ASSERT_FALSE(earlyTimes.empty()) << "the early bar never showed its first value";
    for (int round = 0; round < 40 && clock.elapsed() < WaitLimits::ConditionMs(); ++round)
    {
        // Each round goes on where the last one stopped: 1, 2, 3 and then 4, 5, 6. So the level
        // has changed by the time the next frame comes.
        FeedFromAPlainThread(early, 3, round * 3);
        FeedFromAPlainThread(late, 3, round * 7);
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // With too few repaints the comparison below would pass without having shown anything.
    ASSERT_GE(lateTimes.size(), 4u);
    // After its first, every repaint of the late bar comes with one of the
    // early bar's, in one pass of the frame, not a frame of its own.
    int alone = 0;
    // Starts at 1 because the late bar's first value may be shown in a pass of its own.
    for (size_t i = 1; i < lateTimes.size(); ++i)
    {
        const bool together = std::any_of(earlyTimes.begin(), earlyTimes.end(), [&](qint64 t) {
            // The times are in nanoseconds, so this is 2 ms: far shorter than a frame at usual
            // screen rates, yet enough for two bars repainted in the same pass.
            return std::llabs(t - lateTimes[i]) < 2'000'000;
        });
        alone += together ? 0 : 1;
    }
    // One stray repaint is tolerated, as timing on a busy machine can separate a pair.
    EXPECT_LE(alone, 1) << lateTimes.size() << " repaints of the late bar";
}

TEST(MeterWidget, ABarDeletedWhileItsNextFrameIsDueIsForgotten)
{
    QWidget window;
    window.resize(40, 200);
    auto *bar = new cBasicMeterWidget(&window);
    auto *other = new cBasicMeterWidget(&window);
    bar->SetDisconnected(false);
    other->SetDisconnected(false);
    window.show();
    QSignalSpy spy(other, &cBasicMeterWidget::UpdateThisRect);
    // Both shown once: each now has a frame-later look due.
    FeedFromAPlainThread(bar, 5, 0);
    FeedFromAPlainThread(other, 5, 0);
    ASSERT_TRUE(WaitFor([&]() { return spy.count() >= 1; }));
    // Gives the bar a new value that has not been shown yet, so it is deleted with a repaint still
    // due.
    FeedFromAPlainThread(bar, 5, 30);
    delete bar;
    FeedFromAPlainThread(other, 5, 40);
    // The frame comes for the bar that is left, and only for it.
    EXPECT_TRUE(WaitFor([&]() { return spy.count() >= 2; }));
    // Handles events for another 60 ms while the window still exists, so that a late frame which
    // still reached for the deleted bar would show up inside this test.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 60)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}
} // namespace MeterWidgetTestDetail
