// The FX panels' band meters offscreen over the dynamic-EQ panel's ranges:
// the plain meter's frame and factory artwork, its threshold marker on the
// parameter scale, and the focused meter's bar of the level's distance from
// its threshold, which follows a new threshold only when asked.
#include "QVTQtGUIComponents/FXUnits/FXThresholdMeterWidget.h"

#include "JTNet/Core/MeterNet.h"
#include "JTNet/Core/Syscall.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/JTNetDrivers/MeterWidgetDrivers.h"
#include "QtGUIComponents/Widgets/GraphicsFactoryInterface.h"

#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>

#include <memory>

namespace FXThresholdMeterWidgetTestDetail
{
// Drives two meter widgets by setting thresholds and feeding raw 16-bit levels, then reads back
// bar height, threshold row, pixels and repaint requests. Levels count 256 to the dB, and the
// meter scale lies 4608 (18 dB) below the parameter scale that SetThreshold takes. The plain meter
// spreads 18688 units over 73 rows, exactly 256 a row, while the focused one spreads 3840 units
// over 34 rows. Heights and rows are cut to whole numbers, so the cases sit on and one unit beside
// the bounds. The link test adds a running core, a message source and driver wrappers, so levels
// arrive as messages instead of direct calls.
constexpr short PLAIN_MINIMUM = -18176;
constexpr short PLAIN_MAXIMUM = 512;
// These bounds apply to raw level minus raw threshold, not to the level itself: at -6912 the bar
// is empty, at -3072 it is full. With the 18 dB between the two scales taken into account, that is
// 9 dB below the threshold up to 6 dB above it.
constexpr short FOCUS_MINIMUM = -6912;
constexpr short FOCUS_MAXIMUM = -3072;

// Asks the shared factory for the artwork a meter should be showing. The size counts as well as
// the key, since a gradient drawn at another height has other colours on the same row. Converting
// to one 32-bit format keeps the pixel comparisons independent of the format the factory returns.
QImage Factory(const QString &key, const QSize &size)
{
    using tFactory = cGraphicsFactoryInterface<cProjectGraphicsFactory>;
    return tFactory::Instance()
        ->GetImage<cProjectGraphicsFactory::MeterGradient>(size, key)
        .convertToFormat(QImage::Format_ARGB32);
}
} // namespace FXThresholdMeterWidgetTestDetail

// Checks a meter as constructed, without a host and before any level. The frame is three rings,
// one pixel each, from grey at the outside through white to black, and the artwork fills what lies
// within.
TEST(FXThresholdMeterWidgetTest, ThePlainMeterIsTheFactorysArtworkInAGreyWhiteAndBlackFrame)
{
    using namespace FXThresholdMeterWidgetTestDetail;
    cFXThresholdMeterWidget meter(PLAIN_MINIMUM, PLAIN_MAXIMUM, nullptr);
    EXPECT_EQ(meter.size(), QSize(15, 73));
    EXPECT_TRUE(meter.IsSetUp());
    EXPECT_TRUE(meter.IsDisconnected());
    EXPECT_FALSE(meter.UseDisplayValueNoBallistics());
    const QColor rings[3] = {QColor(153, 153, 153), QColor(255, 255, 255), QColor(0, 0, 0)};
    // The loop goes over addresses so that the one body can tell which image it holds. This relies
    // on both getters returning a reference to the same stored image at each call.
    for (const QImage *image : {&meter.GetInactiveImage(), &meter.GetActiveImage()})
    {
        const QString look = image == &meter.GetInactiveImage() ? QStringLiteral("INACTIVE") : QStringLiteral("ACTIVE");
        // The range words lie 18 dB above the meter's range.
        const QImage expected =
            Factory(QStringLiteral("SQUARE_THREE_COLOUR_METER Min:**-13568** Max:**5120** ") + look, QSize(15, 73));
        ASSERT_EQ(image->size(), QSize(15, 73));
        // Samples the centre column on rows 3 to 66, inside the three frame rows at the top and
        // bottom, where the artwork is not covered.
        for (int y = 3; y < 70; y += 9)
            EXPECT_EQ(image->pixelColor(7, y), expected.pixelColor(7, y)) << look.toStdString() << " y " << y;
        // Tests each ring at the middle of the left, right, top and bottom sides. Ring 2, for
        // example, is read at x 2 and x 12 on row 36, and at y 2 and y 70 in column 7.
        for (int ring = 0; ring < 3; ++ring)
            for (const QPoint &p : {QPoint(ring, 36), QPoint(14 - ring, 36), QPoint(7, ring), QPoint(7, 72 - ring)})
                EXPECT_EQ(image->pixelColor(p), rings[ring]) << ring << " at " << p.x() << "," << p.y();
    }
}

// SetThreshold converts to the meter scale by subtracting 4608, and GetThresholdY counts rows down
// from the maximum at the top. A repaint is asked for when the value changes and not when the same
// one is set again.
TEST(FXThresholdMeterWidgetTest, ThePlainMeterTakesItsThresholdOnTheParameterScaleAndRepaintsOnlyAChange)
{
    using namespace FXThresholdMeterWidgetTestDetail;
    QWidget host;
    host.resize(40, 100);
    cFXThresholdMeterWidget meter(PLAIN_MINIMUM, PLAIN_MAXIMUM, &host);
    host.show();
    QApplication::processEvents();
    // Made after the host is shown and its events have run, so the counts below come from
    // SetThreshold and not from the first layout.
    QSignalSpy repaints(&meter, &cFXThresholdMeterWidget::UpdateThisRect);
    // 0 dB on the parameter scale is the meter's -18 dB.
    meter.SetThreshold(0);
    EXPECT_EQ(meter.GetThresholdLevelProperty(), -4608);
    // (512 + 4608) / 256 gives row 20.
    EXPECT_EQ(meter.GetThresholdY(), int((512 + 4608) * (73.0f / 18688.0f)));
    EXPECT_EQ(repaints.count(), 1);
    meter.SetThreshold(0);
    EXPECT_EQ(repaints.count(), 1);
    // The threshold is now 0 on the meter scale, 512 units below the maximum, which puts the
    // marker on row 2.
    meter.SetThreshold(4608);
    EXPECT_EQ(meter.GetThresholdLevelProperty(), 0);
    EXPECT_EQ(repaints.count(), 2);
    // The marker lies across the bar at its row: white at the edges.
    const QImage shot = meter.grab().toImage();
    EXPECT_EQ(shot.pixelColor(0, meter.GetThresholdY()), QColor(255, 255, 255));
}

// The bar height is (level - threshold + 6912) * 34 / 3840, cut to whole rows and held between 0
// and 34. The same level therefore gives different bars under different thresholds.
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
    // The third case has level -8064 and threshold -4608: -8064 + 4608 + 6912 = 3456 units, or 30
    // rows. The fourth comes to -4608 and is held at 0. The last leaves 712 units, or 6 rows,
    // although both its values lie far outside the widget's own bounds, which shows that the
    // difference is what gets limited.
    const sCase cases[] = {
        {0, -6912, 0},                                     // at the bottom
        {0, -3072, 34},                                    // at the top
        {-4608, -9216 + 1152, int((1152 + 2304) * scale)}, // 4.5 dB above a -18 dB threshold
        {4608, -6912, 0},                                  // far below a high threshold
        {-12800, -19000, int((-19000 + 12800 + 6912) * scale)},
    };
    // The threshold is set before the level, so each height is worked out from a matching pair and
    // not from the previous case's threshold.
    for (const sCase &c : cases)
    {
        meter.SetThreshold(c.mThreshold);
        meter.NewMeterValueLog(c.mLevel, 0);
        EXPECT_EQ(meter.GetThreshold(), c.mThreshold);
        EXPECT_EQ(meter.GetBarHeight(), c.mRows) << c.mThreshold << " " << c.mLevel;
    }
    // A new threshold moves the bar at once; asking again changes nothing.
    meter.SetThreshold(-4608);
    meter.NewMeterValueLog(SWORD(-9216 + 1152), 0);
    const int lit = meter.GetBarHeight();
    ASSERT_GT(lit, 0);
    // Raising the threshold by 2304 with the level unchanged leaves 1152 units, so the bar drops
    // from 30 rows to 10 without a new level. The later UpdateMeter finds the same pair of values
    // and must give the same height.
    meter.SetThreshold(-2304);
    EXPECT_LT(meter.GetBarHeight(), lit);
    const int lower = meter.GetBarHeight();
    meter.UpdateMeter();
    EXPECT_EQ(meter.GetBarHeight(), lower);
}

namespace FXThresholdMeterWidgetTestDetail
{
// The meter shown in a host, its repaint requests recorded.
struct sShown
{
    // The meter is created before the host is shown, so it appears along with it. The spy is
    // attached last, after pending events have run, so a test starts with an empty record.
    sShown(SWORD minimum, SWORD maximum, const QSize &size = QSize(15, 73))
    {
        mHost.resize(60, 120);
        mMeter = new cFXThresholdMeterWidget(minimum, maximum, &mHost);
        mMeter->resize(size);
        mHost.show();
        QApplication::processEvents();
        mRects = std::make_unique<QSignalSpy>(mMeter, &cFXThresholdMeterWidget::UpdateThisRect);
    }
    // Returns the rectangle carried by the latest request, or a null rectangle when there has been
    // none.
    QRect Last() const { return mRects->isEmpty() ? QRect() : mRects->last().at(0).toRect(); }
    QWidget mHost;
    cFXThresholdMeterWidget *mMeter = nullptr;
    std::unique_ptr<QSignalSpy> mRects;
};
} // namespace FXThresholdMeterWidgetTestDetail

// Feeds levels in a chosen order, because the expected repaint depends on the height before as
// well as after. Only the rows between the two heights need painting, within the columns inside
// the frame.
TEST(FXThresholdMeterWidgetTest, ThePlainMetersFillRunsFromNothingToEveryRowAndRepaintsOnlyItsStrip)
{
    using namespace FXThresholdMeterWidgetTestDetail;
    sShown shown(PLAIN_MINIMUM, PLAIN_MAXIMUM);
    cFXThresholdMeterWidget &meter = *shown.mMeter;
    const float scale = 73.0f / 18688.0f;
    struct sCase
    {
        SWORD mLevel;
        int mFill;
    };
    // One unit above the minimum is still less than a row and gives 0. -9000 gives 9176 / 256, cut
    // to 35, and 511 gives 72, one unit short of the full 73. Levels beyond either bound are held
    // at 73 or 0.
    const sCase cases[] = {{-18176, 0}, {-18175, int(1 * scale)}, {-9000, int((-9000 + 18176) * scale)},
                           {511, int((511 + 18176) * scale)}, {512, 73}, {4000, 73}, {-32767, 0}};
    for (const sCase &c : cases)
    {
        const int old = meter.GetFillHeight();
        const int before = shown.mRects->count();
        // The peak plays no part.
        meter.NewMeterValueLog(c.mLevel, SWORD(c.mLevel + 3000));
        EXPECT_EQ(meter.GetFillHeight(), c.mFill) << c.mLevel;
        // The property keeps the level as it was given, even where the bar is held at a bound.
        EXPECT_EQ(meter.property("MeterLevel").toInt(), c.mLevel);
        // Going from 35 to 72 rows asks for y 1 to 38, as the corners of this QRect are inclusive.
        // Two steps leave the height as it was, from -18176 to -18175 and from 512 to 4000, and
        // must ask for nothing.
        if (old == c.mFill)
            EXPECT_EQ(shown.mRects->count(), before) << c.mLevel;
        else
            EXPECT_EQ(shown.Last(),
                      QRect(QPoint(3, 73 - std::max(old, c.mFill)), QPoint(11, 73 - std::min(old, c.mFill))))
                << c.mLevel;
    }
    // The same level again asks for nothing.
    const int before = shown.mRects->count();
    meter.NewMeterValueLog(-32767, 0);
    EXPECT_EQ(shown.mRects->count(), before);
}

// The marker is a pair of pointers coming in from the sides with a gap between their tips, so it
// covers four rows above and below its own row. A move must repaint the old place as well as the
// new one, or the old pointers would stay on screen.
TEST(FXThresholdMeterWidgetTest, ThePointersEndAtTheGapOnTheThresholdRowAndAMoveRepaintsNineRowsRound)
{
    using namespace FXThresholdMeterWidgetTestDetail;
    sShown shown(PLAIN_MINIMUM, PLAIN_MAXIMUM);
    cFXThresholdMeterWidget &meter = *shown.mMeter;
    EXPECT_EQ(meter.GetPointerLeft(), 5);
    EXPECT_EQ(meter.GetPointerRight(), 9);
    const int oldRow = meter.GetThresholdY();
    // -20 dB on the parameter scale.
    meter.SetThreshold(SWORD(-20 * 256));
    EXPECT_EQ(meter.property("ThresholdLevel").toInt(), -20 * 256 - 4608);
    const int row = meter.GetThresholdY();
    // The threshold is -9728 on the meter scale, 10240 units below the maximum, which is row 40.
    EXPECT_EQ(row, int((512 + 20 * 256 + 4608) * (73.0f / 18688.0f)));
    ASSERT_EQ(shown.mRects->count(), 1);
    // One request covers both places, across the full width and including the rows between them.
    EXPECT_EQ(shown.Last(), QRect(QPoint(0, std::min(oldRow, row) - 4), QPoint(14, std::max(oldRow, row) + 4)));
    meter.SetThreshold(SWORD(-20 * 256));
    EXPECT_EQ(shown.mRects->count(), 1);

    const QImage shot = meter.grab().toImage();
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    // On the row: white from the edges, black tips at x 5 and 9.
    for (int x : {0, 3, 11, 14})
        EXPECT_EQ(shot.pixelColor(x, row), white) << x;
    for (int x : {4, 5, 9, 10})
        EXPECT_EQ(shot.pixelColor(x, row), black) << x;
    // Between the tips the meter shows through. No level has been fed and the meter is not linked,
    // so this is the unlit artwork.
    for (int x : {6, 7, 8})
        EXPECT_EQ(shot.pixelColor(x, row), meter.GetInactiveImage().pixelColor(x, row)) << x;
    // Four rows off: black runs to the edges; five rows off: the meter.
    EXPECT_EQ(shot.pixelColor(0, row - 4), black);
    EXPECT_EQ(shot.pixelColor(14, row + 4), black);
    EXPECT_EQ(shot.pixelColor(7, row - 5), meter.GetInactiveImage().pixelColor(7, row - 5));
}

// Covers the sizes and bounds at which the usual arithmetic has nothing left to work on: a strip
// without width and a range without span.
TEST(FXThresholdMeterWidgetTest, NarrowMetersAskNoRepaintAndEqualBoundsStayEmpty)
{
    using namespace FXThresholdMeterWidgetTestDetail;
    // Three frame pixels on each side use up the six-pixel width, so no strip is left to repaint.
    // The level is still taken and the fill height still follows it.
    sShown narrow(PLAIN_MINIMUM, PLAIN_MAXIMUM, QSize(6, 73));
    narrow.mMeter->NewMeterValueLog(0, 0);
    EXPECT_GT(narrow.mMeter->GetFillHeight(), 0);
    EXPECT_EQ(narrow.mRects->count(), 0);
    narrow.mMeter->resize(3, 73);
    EXPECT_EQ(narrow.mMeter->GetPointerLeft(), 0);
    EXPECT_EQ(narrow.mMeter->GetPointerRight(), 3);

    // The collector must exist before the two meters, because their constructors write the traces
    // it counts, one each.
    cTraceCollector traces;
    cFXThresholdMeterWidget flat(-1000, -1000, nullptr);
    cFXThresholdFocusedMeterWidget focusedFlat(-1000, -1000, nullptr);
    EXPECT_EQ(traces.Count(QStringLiteral("minimum -1000 equals maximum -1000")), 2);
    // With equal bounds there is no span to scale by, so the height stays 0 for levels below, on
    // and above the bound, up to the ends of the 16-bit range.
    for (SWORD level : {SWORD(-32767), SWORD(-1000), SWORD(0), SWORD(32767)})
    {
        flat.NewMeterValueLog(level, 0);
        focusedFlat.NewMeterValueLog(level, 0);
        EXPECT_EQ(flat.GetFillHeight(), 0) << level;
        EXPECT_EQ(focusedFlat.GetFillHeight(), 0) << level;
    }
    // A threshold far outside the range only moves the row off the widget.
    flat.SetThreshold(32000);
    EXPECT_FALSE(flat.grab().isNull());
}

namespace FXThresholdMeterWidgetTestDetail
{
// The meter point a panel links its meters to: sends a level to whatever
// is linked to its value parameter.
class cLevelSource : public cProbe
{
public:
    using cProbe::cProbe;
    static constexpr UWORD VALUE = PARAMETER_BASE + 1;
    // Sends the level as a three-byte message, high byte first and the last byte zero: -6000 goes
    // out as 0xE8, 0x90, 0. The cast to UWORD comes before the shift so that a negative level is
    // split by its bit pattern. The lock is held while the message is built and passed on.
    void Send(SWORD level)
    {
        cSyscallPollLocker lock;
        cJTNetMessage message;
        message.mConnectionId = 0xFFFF;
        message.mSource = 0xFFFF;
        message.mMethod = VALUE;
        message.SetLength(3);
        message.SetDataBufferUBYTE(UBYTE(UWORD(level) >> 8), 0);
        message.SetDataBufferUBYTE(UBYTE(level), 1);
        message.SetDataBufferUBYTE(0, 2);
        InformOtherObjects(message);
    }
};
} // namespace FXThresholdMeterWidgetTestDetail

// Until linked the meter shows its unlit artwork whole (the pointer still
// drawn); the wrapper's Link connects it, and levels from the linked point
// reach it through the display driver on the dispatch thread.
TEST(FXThresholdMeterWidgetTest, AMeterIsUnlitUntilItsWrapperLinksItAndThenTakesItsPointsLevels)
{
    using namespace FXThresholdMeterWidgetTestDetail;
    // Declared first and so destroyed last, which keeps the core running for as long as the source
    // and the meters exist.
    cCoreRunner core;
    cLevelSource *source = nullptr;
    {
        cSyscallPollLocker lock;
        source = new cLevelSource("FX Threshold Test Source", 8);
    }
    auto host = std::make_unique<QWidget>();
    auto *meter = new cFXThresholdMeterWidget(PLAIN_MINIMUM, PLAIN_MAXIMUM, host.get());
    auto *focused = new cFXThresholdFocusedMeterWidget(FOCUS_MINIMUM, FOCUS_MAXIMUM, host.get());
    host->show();
    // Level 0 gives a fill of 71 rows. The bar height is thus high while the picture is still
    // unlit, so the pixels below show the effect of the missing link and not of a low level.
    meter->NewMeterValueLog(0, 0);
    ASSERT_GT(meter->GetFillHeight(), 30);
    QImage shot = meter->grab().toImage();
    EXPECT_TRUE(meter->IsDisconnected());
    // Rows within four of the threshold are left out, since the pointers may cover the artwork
    // there.
    for (int y = 3; y < 70; y += 6)
        if (std::abs(y - meter->GetThresholdY()) > 4)
            EXPECT_EQ(shot.pixelColor(7, y), meter->GetInactiveImage().pixelColor(7, y)) << y;
    EXPECT_EQ(shot.pixelColor(0, meter->GetThresholdY()), QColor(255, 255, 255));

    auto *wrapper = new cMeterWidgetDriverWrapper(meter, "FX Threshold Test Meter", 32767, -32767, false, 0);
    auto *focusWrapper = new cMeterWidgetDriverWrapper(focused, "FX Focus Test Meter", 32767, -32767, false, 0);
    wrapper->Link("FX Threshold Test Source", cLevelSource::VALUE, 0);
    focusWrapper->Link("FX Threshold Test Source", cLevelSource::VALUE, 0);
    EXPECT_FALSE(meter->IsDisconnected());
    EXPECT_FALSE(focused->IsDisconnected());
    ASSERT_TRUE(cCoreRunner::Settle());
    // Connected, the lit rows show the lit artwork where it differs.
    shot = meter->grab().toImage();
    int differing = -1;
    // Works upwards through the lit rows and ends with the topmost one where the two artworks
    // differ. Comparing a row where they are equal would prove nothing about which of them was
    // drawn.
    for (int y = 72 - 3; y > 73 - meter->GetFillHeight(); --y)
        if (meter->GetActiveImage().pixelColor(7, y) != meter->GetInactiveImage().pixelColor(7, y))
            differing = y;
    ASSERT_GE(differing, 0);
    EXPECT_EQ(shot.pixelColor(7, differing), meter->GetActiveImage().pixelColor(7, differing));

    const SWORD level = -6000;
    source->Send(level);
    // The level does not arrive within Send, so the test keeps handling events until both meters
    // report it. Reading the height straight away could still find the old level.
    EXPECT_TRUE(cCoreRunner::WaitWithEvents(
        [&] { return meter->GetMeterLevelProperty() == level && focused->GetMeterLevelProperty() == level; }));
    EXPECT_EQ(meter->GetFillHeight(), int((level + 18176) * (73.0f / 18688.0f)));
    // The meters are destroyed before the point they are linked to, and the source is deleted
    // under the lock, as it was created.
    host.reset();
    {
        cSyscallPollLocker lock;
        delete source;
    }
    QApplication::processEvents();
}

// Holds the threshold at 1000 and lowers the level from it, to show that a positive threshold
// shifts both ends of the bar. With the level b below the threshold, the bar has (6912 - b) * 34 /
// 3840 rows, held between 0 and 34.
TEST(FXThresholdMeterWidgetTest, TheFocusedMeterIsFullAtMostThreeThousandBelowItsThresholdAndEmptyFromSixThousandNine)
{
    using namespace FXThresholdMeterWidgetTestDetail;
    QWidget host;
    auto *meter = new cFXThresholdFocusedMeterWidget(FOCUS_MINIMUM, FOCUS_MAXIMUM, &host);
    host.show();
    QApplication::processEvents();
    QSignalSpy rects(meter, &cFXThresholdFocusedMeterWidget::UpdateThisRect);
    meter->SetThreshold(1000);
    EXPECT_EQ(meter->property("ThresholdLevel").toInt(), 1000);
    struct sCase
    {
        int mBelow;
        int mFill;
    };
    // One unit past 3072 leaves 3839 units, which is cut to 33 rows. At 6911 the one remaining
    // unit is less than a row.
    const sCase cases[] = {{0, 34}, {3072, 34}, {3073, int((6912 - 3073) * (34.0f / 3840.0f))}, {6911, 0}, {6912, 0}};
    for (const sCase &c : cases)
    {
        meter->NewMeterValueLog(SWORD(1000 - c.mBelow), 0);
        EXPECT_EQ(meter->GetFillHeight(), c.mFill) << c.mBelow;
    }
    // The strip that changed, the full width: from 34 rows down to none.
    ASSERT_FALSE(rects.isEmpty());
    meter->NewMeterValueLog(SWORD(1000), 0);
    // The last case left the bar at 0, so returning to the threshold fills all 34 rows and the
    // request covers the whole height.
    EXPECT_EQ(rects.last().at(0).toRect(), QRect(QPoint(0, 0), QPoint(3, 34)));
    const int count = rects.count();
    meter->SetThreshold(1000);
    EXPECT_EQ(rects.count(), count);
}
