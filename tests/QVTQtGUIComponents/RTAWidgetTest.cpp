/*
 * Drives the analyser widget against a real control manager and judges it mostly by the pixels it
 * paints. A test changes the manager through its NetworkSet calls or feeds it a meter message,
 * grabs the widget, and compares the picture with rows and columns asked of the widget itself or
 * with a second widget made after the change. Levels are in 1/256 dB and lie 4608 units, or 18 dB,
 * below what is displayed, so -4608 shows as 0 dB. The manager is shared, so a setting made
 * through it reaches the widgets already made as well as later ones. What it sends out is read
 * from the surface listener once the core has settled.
 */
#include "QVTQtGUIComponents/RTAWidget.h"

#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/SonogramImageManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIRTAControlManager.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPicture>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace RTAWidgetTest
{
namespace P = RTAControlProtocol;
using H = cUIManagerHolder;

// The combined meter message as the metering repeater sends it.
std::vector<UBYTE> MeterMessage(const sRTACombinedMeterData &data)
{
    cJTNetMessage message(sRTACombinedMeterData::SIZE_OF_DATA);
    // The full length is set before packing, as GetLength decides below how many bytes are copied
    // out of the buffer.
    message.SetLength(sRTACombinedMeterData::SIZE_OF_DATA);
    UWORD cursor = 0;
    data.PackMessage(message, cursor);
    return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
}

// A holder whose only object is the real RTA control manager, over a
// running core, with the metering repeater and the surface's RTA control
// as listeners.
class RTAWidget : public testing::Test
{
protected:
    // The order matters: scaling and fonts first, then the listeners, then a new holder whose
    // factories are already in place when it builds the manager. Widgets are left to the tests,
    // which choose their analyser, mode and scaling factor.
    void SetUp() override
    {
        mFactor = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(1.0);
        cProjectFontManager::Init(1.0f);
        // As the program does at start, before the manager exists.
        cSonogramImageManager::SetColourLookups(&cProjectUIUtility::GetSonogramColour,
                                                &cProjectUIUtility::GetAlternativeSonogramColour);
        {
            cSyscallPollLocker lock;
            mRepeater = std::make_unique<cListener>(P::METERING_REPEATER_NAME, 0x1CCC);
            mSurface = std::make_unique<cListener>(P::SURFACE_RTA_CONTROL_NAME, 0x42);
            // The manager's other peers, which its links wait for.
            mBanks = std::make_unique<cListener>(BankSwitcherProtocol::OBJECT_NAME, 36);
            mRack = std::make_unique<cListener>(P::RACK_RTA_CONTROL_NAME, 16);
        }
        // The old holder is dropped before the factories change, so that the next Instance call
        // starts from nothing and uses the new ones.
        H::DeleteInstance();
        for (int which = 0; which < H::NUMBER_OF_HELD_OBJECTS; ++which)
            H::SetHeldObjectFactory(H::eHeldObject(which),
                                    [](const H::sHeldObjectContext &) -> QObject * { return nullptr; });
        // An empty factory stands for the real object. The loop above has just replaced this one
        // too, so the line has to come after it.
        H::SetHeldObjectFactory(H::HELD_UI_RTA_CONTROL_MANAGER, {});
        H::Instance()->InitialEnquiryComplete();
        mManager = H::Instance()->GetUIRTAControlManager();
        ASSERT_NE(mManager, nullptr);
        ASSERT_TRUE(cCoreRunner::Settle());
        // Throws away what the manager sent while starting up, so that a test which counts
        // messages sees only those it caused.
        mSurface->Take();
    }
    void TearDown() override
    {
        // The widgets go first, while the manager they listen to still exists; the events run next
        // clear whatever their destruction left queued.
        mWidgets.clear();
        QApplication::processEvents();
        H::DeleteInstance();
        for (int which = 0; which < H::NUMBER_OF_HELD_OBJECTS; ++which)
            H::SetHeldObjectFactory(H::eHeldObject(which), {});
        {
            // The listeners are taken down under the same kind of lock they were made under, and
            // after the manager that talks to them.
            cSyscallPollLocker lock;
            mRack.reset();
            mBanks.reset();
            mRepeater.reset();
            mSurface.reset();
        }
        cScreenScaling::SetScalingFactor(mFactor);
    }

    // The fixture owns the widget, and the pointer returned stays valid until TearDown. Several
    // widgets may live at once and all follow the one manager, which is how tests compare an old
    // widget with a newly made one. A fixed widget keeps the visualisation mode given here instead
    // of taking the manager's.
    cRTAWidget *Make(UBYTE rta, bool fixed = false, eRTAVisualisationMode mode = RTA_VISUALISATION_MODE_0)
    {
        mWidgets.emplace_back(new cRTAWidget(rta, nullptr, cControlData(&mControl), -41, 175, fixed, mode));
        return mWidgets.back().get();
    }
    void Feed(const sRTACombinedMeterData &data)
    {
        // The repeater's handle is given as the sender, so the message reaches the manager as if
        // the repeater had sent it. A failed post ends this function only, not the test that
        // called it.
        ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), P::P_METER_DATA, MeterMessage(data),
                                      mRepeater->GetHandle()));
        QApplication::processEvents();
    }
    // The manager's settings change as the surface's messages change them.
    void Settle() const
    {
        // The core is settled first, since its messages are what queue Qt events. Several rounds
        // of events follow because handling one may post another.
        cCoreRunner::Settle();
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    static QColor At(const QImage &image, int x, int y) { return image.pixelColor(x, y); }
    // Pixmaps are stored premultiplied, which may move a channel by one.
    static ::testing::AssertionResult Near(const QColor &seen, const QColor &expected)
    {
        // The largest difference over red, green, blue and alpha decides, so one bad channel is
        // enough to fail. Seen (254, 199, 0, 128) against (255, 200, 0, 127) gives 1 and passes; a
        // single channel off by 3 fails.
        const int d = std::max({std::abs(seen.red() - expected.red()), std::abs(seen.green() - expected.green()),
                                std::abs(seen.blue() - expected.blue()), std::abs(seen.alpha() - expected.alpha())});
        if (d <= 2)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "seen " << seen.red() << "," << seen.green() << "," << seen.blue()
                                             << "," << seen.alpha();
    }
    // Whether the row or one beside it holds the colour (an antialiased
    // line at a fractional row).
    static ::testing::AssertionResult NearRow(const QImage &image, int x, int y, const QColor &expected)
    {
        for (int dy : {0, -1, 1})
            if (Near(At(image, x, y + dy), expected))
                return ::testing::AssertionSuccess();
        return Near(At(image, x, y), expected);
    }

    double mFactor = 1.0;
    // The widgets get a control data object that points at this record, so it has to live as long
    // as they do. It does, being a member that outlasts the clearing of mWidgets in TearDown.
    cControlData::cControlDataInternal mControl{nullptr, 0, TOUCHSCREEN_PROCESSING, nullptr};
    // Stands before the listeners so that it is destroyed after them.
    cCoreRunner mCore;
    std::unique_ptr<cListener> mRepeater;
    std::unique_ptr<cListener> mSurface;
    std::unique_ptr<cListener> mBanks;
    std::unique_ptr<cListener> mRack;
    cUIRTAControlManager *mManager = nullptr;
    std::vector<std::unique_ptr<cRTAWidget>> mWidgets;
};

// Counts the paints a widget receives.
class cPaintCounter : public QObject
{
public:
    int mPaints = 0;
    // The region of the latest paint only; an earlier one is overwritten, so a test reads it after
    // checking that there was exactly one.
    QRegion mLast;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
        {
            ++mPaints;
            mLast = static_cast<QPaintEvent *>(event)->region();
        }
        // Returning false passes the event on, so the widget still paints as usual while it is
        // being counted.
        return false;
    }
};

struct sSizeCase
{
    // The screen scaling in force when the widget is made.
    double mFactor;
    cRTAWidget::eDrawSize mSize;
    QSize mExpected;
};

TEST_F(RTAWidget, TakesItsSizePerDrawSizeAndRebuildsOnlyOnAChange)
{
    // Scaled sizes are the unscaled ones times the factor, with halves rounded up: at 1.5 a height
    // of 411 becomes 616.5 and so 617, 289 becomes 433.5 and so 434, and 163 becomes 244.5 and so
    // 245.
    const sSizeCase cases[] = {
        {1.0, cRTAWidget::DRAW_SIZE_LARGE, {760, 411}},  {1.0, cRTAWidget::DRAW_SIZE_SMALL, {760, 289}},
        {1.0, cRTAWidget::DRAW_SIZE_SOUTH, {1024, 163}}, {1.5, cRTAWidget::DRAW_SIZE_LARGE, {1140, 617}},
        {1.5, cRTAWidget::DRAW_SIZE_SMALL, {1140, 434}}, {1.5, cRTAWidget::DRAW_SIZE_SOUTH, {1536, 245}},
    };
    for (const sSizeCase &c : cases)
    {
        cScreenScaling::SetScalingFactor(c.mFactor);
        // A new widget is made for each case, after the factor is set, so no case depends on a
        // widget reacting to a later change of scaling.
        cRTAWidget *widget = Make(0);
        widget->SetDrawSize(c.mSize);
        EXPECT_EQ(widget->size(), c.mExpected) << c.mFactor << " " << int(c.mSize);
    }
    cScreenScaling::SetScalingFactor(1.0);
    cRTAWidget *widget = Make(0);
    EXPECT_EQ(widget->GetDrawSize(), cRTAWidget::DRAW_SIZE_SMALL);
    // The count is compared before and after rather than with a fixed number, so it does not
    // matter how many builds the constructor needs. Asking for the size already in use must add
    // none.
    const int builds = widget->GetBackgroundBuilds();
    widget->SetDrawSize(cRTAWidget::DRAW_SIZE_SMALL);
    EXPECT_EQ(widget->GetBackgroundBuilds(), builds);
    widget->SetDrawSize(cRTAWidget::DRAW_SIZE_LARGE);
    EXPECT_GT(widget->GetBackgroundBuilds(), builds);
}

TEST_F(RTAWidget, FollowsOnlyItsOwnAnalyserAndAFixedWidgetKeepsItsMode)
{
    // One widget follows analyser 1, the other is pinned to MODE_1 on analyser 0. Changing
    // analyser 0 below therefore tests both at once: the first must ignore another analyser's
    // settings and the second must ignore its own analyser's mode.
    cRTAWidget *second = Make(1);
    cRTAWidget *fixed = Make(0, true, RTA_VISUALISATION_MODE_1);
    EXPECT_EQ(second->GetVisualisationMode(), mManager->GetRTAVisualisationMode(1));

    mManager->NetworkSetRTAVisualisationMode(0, RTA_VISUALISATION_MODE_SONOGRAM);
    mManager->NetworkSetRTAShowRMS(0, true);
    mManager->NetworkSetRTASonogramMode(0, RTA_SONOGRAM_MODE_1);
    EXPECT_NE(second->GetVisualisationMode(), RTA_VISUALISATION_MODE_SONOGRAM);
    EXPECT_FALSE(second->GetShowRMS());
    EXPECT_EQ(second->GetSonogramMode(), RTA_SONOGRAM_MODE_0);
    EXPECT_EQ(fixed->GetVisualisationMode(), RTA_VISUALISATION_MODE_1);

    // The same settings now go to analyser 1, which shows that the checks above passed because of
    // the analyser number and not because the widget listens to nothing.
    mManager->NetworkSetRTAVisualisationMode(1, RTA_VISUALISATION_MODE_SONOGRAM);
    mManager->NetworkSetRTAShowRMS(1, true);
    EXPECT_EQ(second->GetVisualisationMode(), RTA_VISUALISATION_MODE_SONOGRAM);
    EXPECT_TRUE(second->GetShowRMS());

    // The link concerns both analysers, so the widget on analyser 1 takes it although the call
    // names analyser 0. The fixed widget stays unlinked here, yet it does take sonogram mode
    // changes, which later tests rely on.
    mManager->NetworkSetRTAControlsLinked(true, 0);
    EXPECT_TRUE(second->GetControlsLinked());
    EXPECT_FALSE(fixed->GetControlsLinked());
}

TEST_F(RTAWidget, RepeatedValuesAndFlagsUnderTheSonogramRepaintNothing)
{
    cRTAWidget *widget = Make(0);
    // The widget has to be visible, as a hidden one gets no paint events from an update and the
    // counts of zero below would prove nothing.
    widget->show();
    cPaintCounter counter;
    widget->installEventFilter(&counter);
    QApplication::processEvents();
    // Sets the mode once so that the identical call after the reset is a true repeat, whatever
    // mode the widget started with.
    mManager->NetworkSetRTAVisualisationMode(0, RTA_VISUALISATION_MODE_1);
    QApplication::processEvents();
    counter.mPaints = 0;
    mManager->NetworkSetRTAVisualisationMode(0, RTA_VISUALISATION_MODE_1);
    QApplication::processEvents();
    EXPECT_EQ(counter.mPaints, 0) << "an unchanged mode";
    mManager->NetworkSetRTAShowMax(0, true);
    QApplication::processEvents();
    // Proves that the counter works and that one changed flag costs one paint, so the zeros on
    // either side of it mean something.
    EXPECT_EQ(counter.mPaints, 1);

    mManager->NetworkSetRTAVisualisationMode(0, RTA_VISUALISATION_MODE_SONOGRAM);
    QApplication::processEvents();
    counter.mPaints = 0;
    // Both flags are real changes, unlike the repeated mode above. They must still cause no paint,
    // because the sonogram draws neither of them.
    mManager->NetworkSetRTAShowCurrentPeak(0, true);
    mManager->NetworkSetShowMaxRTAOnPeakLed(true);
    QApplication::processEvents();
    EXPECT_EQ(counter.mPaints, 0) << "flags are not drawn in the sonogram";
    // The counter is local to this test while the widget lives on until TearDown, so the filter is
    // taken off before the counter goes.
    widget->removeEventFilter(&counter);
}

TEST_F(RTAWidget, AnUnknownModeIsTracedAtEveryPaintAndPaintedAsTheLineGraph)
{
    // Mode 7 is kept as it comes and is only reported when painting has to choose a view. Each of
    // the five grabs paints once or more, hence at least five traces; the picture must equal the
    // one for MODE_0.
    cRTAWidget *widget = Make(0);
    cTraceCollector traces;
    mManager->NetworkSetRTAVisualisationMode(0, eRTAVisualisationMode(7));
    EXPECT_EQ(traces.Count("Unknown eRTAVisualisationMode: 7"), 0) << "taken, not yet painted";
    // A grab renders the widget even though it was never shown.
    for (int i = 0; i < 5; ++i)
        (void)widget->grab();
    EXPECT_GE(traces.Count("Unknown eRTAVisualisationMode: 7"), 5);
    mManager->NetworkSetRTAVisualisationMode(0, RTA_VISUALISATION_MODE_0);
    const QImage line = widget->grab().toImage();
    mManager->NetworkSetRTAVisualisationMode(0, eRTAVisualisationMode(7));
    EXPECT_EQ(widget->grab().toImage(), line);

    // The same rule for the sonogram mode: the value 9 is stored without a word while the line
    // graph is up, and traced only once the sonogram view paints.
    mManager->NetworkSetRTASonogramMode(0, eRTASonogramMode(9));
    EXPECT_EQ(traces.Count("Unknown eRTASonogramMode: 9"), 0) << "not drawn while the lines show";
    mManager->NetworkSetRTAVisualisationMode(0, RTA_VISUALISATION_MODE_SONOGRAM);
    for (int i = 0; i < 3; ++i)
        (void)widget->grab();
    EXPECT_GE(traces.Count("Unknown eRTASonogramMode: 9"), 3);
}

// One level placed a given fraction of a pixel from a 10 dB grid line, and whether it should be
// drawn on the line's row. A positive offset means a higher level, so it moves the value up the
// screen.
struct sSnapCase
{
    double mFactor;
    double mDB;      // display dB
    double mOffset;  // in pixels from the value
    bool mSnapped;
};

TEST_F(RTAWidget, ALevelWithinHalfAPixelOfA10dBLineLandsOnThatRow)
{
    // The offsets stay clear of exactly half a pixel, the nearest being 0.45 and 0.6. Levels are
    // whole units of 1/256 dB, and rounding to them shifts a value by no more than about a
    // hundredth of a pixel, so it cannot carry a case over the limit.
    const sSnapCase cases[] = {
        {1.0, 10, 0, true},   {1.0, 10, 0.4, true},  {1.0, 10, -0.4, true}, {1.0, 10, 0.6, false},
        {1.0, 0, 0.45, true}, {1.0, -50, -0.45, true}, {1.0, -50, 0.7, false}, {1.5, 10, 0.4, true},
        {1.5, 0, -0.4, true}, {1.5, -50, 0.6, false},
    };
    for (const sSnapCase &c : cases)
    {
        cScreenScaling::SetScalingFactor(c.mFactor);
        cRTAWidget *widget = Make(0);
        const QRect graph = widget->GetSingleGraphRect();
        // The graph spans 80 dB, from +20 at its top to -60 at its bottom. This turns an offset in
        // pixels into dB at the height the widget really has, so the cases hold at each scaling
        // factor.
        const double dBPerPixel = 80.0 / (graph.bottom() - graph.top());
        const double dB = c.mDB + c.mOffset * dBPerPixel;
        // For 10 dB with no offset this gives 2560 - 4608 = -2048.
        const GAIN gain = GAIN(std::lround(dB * 256 - 4608));
        // The row is computed from the rounded gain and not from dB, so it starts from the same
        // number the widget is given. For a gain of -2048 the bracket is 20 - 10 = 10, an eighth
        // of the way down the graph.
        const double exact = (20 - (gain + 4608) / 256.0) * (graph.bottom() - graph.top()) / 80 + graph.top() + 0.5;
        const double line = (20 - c.mDB) * (graph.bottom() - graph.top()) / 80 + graph.top() + 0.5;
        const int row = widget->GetMeterRow(gain, graph);
        // A snapped level must share the grid line's row, while one further away keeps the row of
        // its own value.
        if (c.mSnapped)
            EXPECT_EQ(row, int(std::floor(line))) << c.mFactor << " " << c.mDB << " " << c.mOffset;
        else
            EXPECT_EQ(row, int(std::floor(exact))) << c.mFactor << " " << c.mDB << " " << c.mOffset;
    }
}

TEST_F(RTAWidget, TheSingleGraphStandsRightOfTheScaleAndSpansTheBands)
{
    cRTAWidget *widget = Make(0);
    ASSERT_EQ(widget->size(), QSize(760, 289));
    QFont font = cProjectFontManager::Instance()->Style(cRTAWidget::TEXT_STYLE_A).mFont->mFont;
    font.setPixelSize(8);
    // The left margin depends on the width of the text "-WW" in the 8 pixel font, so it is
    // measured here instead of being written as a number that would change with the font
    // installed.
    const int textW = QFontMetrics(font).horizontalAdvance(QStringLiteral("-WW"));
    const int L = 2 + 6 + 5 + textW;
    const QRect graph = widget->GetSingleGraphRect();
    EXPECT_EQ(graph.left(), 17 + L);
    EXPECT_EQ(graph.top(), 7);
    EXPECT_EQ(widget->GetSingleBandX(0), graph.left());
    // QRect::right() is the last column inside the rectangle, one less than left plus width. The
    // last band, number 60, therefore stands one past it, on the true right edge.
    EXPECT_EQ(widget->GetSingleBandX(60), graph.right() + 1);
    // The large size lays out the lower dual graph below the middle.
    widget->SetDrawSize(cRTAWidget::DRAW_SIZE_SMALL);
    // Half of the height of 289, rounded up, is 145; the lower graph starts 3 rows below that.
    EXPECT_EQ(widget->GetLowerGraphRect().top(), int(145 + 3));
}

TEST_F(RTAWidget, TheSouthBackgroundIsBlackWithDarkGridLinesAndGreyTicks)
{
    cRTAWidget *widget = Make(0);
    widget->SetDrawSize(cRTAWidget::DRAW_SIZE_SOUTH);
    const QImage image = widget->grab().toImage();
    const QRect graph = widget->GetSingleGraphRect();
    EXPECT_EQ(At(image, 2, image.height() - 2), QColor(0, 0, 0));
    // The 0 dB grid line.
    const int y0 = int(std::floor(double(graph.bottom() - graph.top()) / 80 * 20 + graph.top() + 0.5));
    // 0 dB lies 20 of the 80 dB below the top, a quarter of the way down. The row is worked out
    // from the graph's own rectangle, with the half pixel that GetMeterRow's expected values also
    // carry.
    EXPECT_EQ(At(image, graph.center().x() + 3, y0), QColor(40, 40, 40));
    // Its tick left of the graph.
    EXPECT_EQ(At(image, graph.left() - 6 - 2, y0), QColor(100, 100, 100));

    widget->SetDrawSize(cRTAWidget::DRAW_SIZE_SMALL);
    const QImage small = widget->grab().toImage();
    // The row is still the one worked out for the south size. In the small size that pixel must
    // not show the south's grid colour.
    EXPECT_EQ(At(small, widget->GetSingleGraphRect().center().x() + 3, y0 + 0) == QColor(40, 40, 40), false);
}

TEST_F(RTAWidget, ADisabledWidgetDrawsNoDBNumbers)
{
    cRTAWidget *enabled = Make(0);
    cRTAWidget *disabled = Make(0);
    disabled->setEnabled(false);
    // The numbers belong to the kept background, and asking for the size already in use rebuilds
    // nothing. Going to the large size and back forces a background built while the widget is
    // disabled.
    disabled->SetDrawSize(cRTAWidget::DRAW_SIZE_LARGE);
    disabled->SetDrawSize(cRTAWidget::DRAW_SIZE_SMALL);
    const QImage a = enabled->grab().toImage();
    const QImage b = disabled->grab().toImage();
    const QRect graph = enabled->GetSingleGraphRect();
    // The right-hand labels' column.
    const QRect labels(graph.right() + 6 + 1 + 2 + 5, graph.top(), 20, graph.height());
    // Both widgets have the same size and state apart from being enabled, so pixels that differ in
    // the label column come from the numbers. The limit of 20 rules out a few stray ones.
    int differing = 0;
    for (int x = labels.left(); x < labels.right(); ++x)
        for (int y = labels.top(); y < labels.bottom(); ++y)
            differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    EXPECT_GT(differing, 20);
}

TEST_F(RTAWidget, BarsAreSlicesOfTheBandPixmapsWithTheMaximumRowAndThePeakBand)
{
    // The peak is at -20 dB, the maximum at 0 dB and the RMS at -30 dB in each band, so the peak
    // bar's top, the maximum's row and the stretch between them can be sampled apart. For the peak
    // the level is -5120 - 4608 = -9728.
    cRTAWidget *widget = Make(0);
    mManager->NetworkSetRTAVisualisationMode(0, RTA_VISUALISATION_MODE_1);
    mManager->NetworkSetRTAShowCurrentPeak(0, true);
    mManager->NetworkSetRTAShowMax(0, true);
    mManager->NetworkSetShowMaxRTAOnPeakLed(true);
    sRTACombinedMeterData data;
    for (int band = 0; band < 61; ++band)
    {
        data.mRTAData[0].mCurrentPeak[band] = GAIN(-20 * 256 - 4608); // -20 dB on the display
        data.mRTAData[0].mMax[band] = GAIN(0 * 256 - 4608);           // 0 dB
        data.mRTAData[0].mRMS[band] = GAIN(-30 * 256 - 4608);
    }
    data.mRTAData[0].mDominantRTABand = 30;
    // Far below the scale, so the source meter stays unlit.
    data.mRTAData[0].mSourceLevel = -32767;
    Feed(data);
    const QImage image = widget->grab().toImage();
    const QRect graph = widget->GetSingleGraphRect();
    // Band 10 is an ordinary column, well away from the dominant band 30, which is sampled
    // separately further down.
    const int x = widget->GetSingleBandX(10);
    const int peakRow = widget->GetMeterRow(data.mRTAData[0].mCurrentPeak[10], graph);
    const int maxRow = widget->GetMeterRow(data.mRTAData[0].mMax[10], graph);
    // The opaque centre line of the band meter, below the peak.
    const QColor centre = At(image, x, peakRow + 10);
    EXPECT_EQ(centre, QColor(255, 200, 0));
    EXPECT_EQ(At(image, x, maxRow), QColor(255, 255, 255));
    // Above the peak, outside the maximum row, the bar is not drawn.
    EXPECT_NE(At(image, x, peakRow - 5), QColor(255, 200, 0));
    // The dominant band is cut from the lit peak band.
    const int dx = widget->GetSingleBandX(30);
    EXPECT_TRUE(Near(At(image, dx, peakRow + 10), QColor(255, 100, 80)));
    // The unlit part of the dominant column above its peak.
    EXPECT_FALSE(Near(At(image, dx, peakRow - 5), QColor(255, 100, 80)));
    // Above its peak the dominant column is not plain background: its unlit version shows there,
    // which is redder than the same row in an ordinary band.
    EXPECT_GT(At(image, dx, peakRow - 5).red(), At(image, x, peakRow - 5).red());

    // Without the current peak only the dominant column shows, unlit, over
    // the whole height.
    mManager->NetworkSetRTAShowCurrentPeak(0, false);
    mManager->NetworkSetRTAShowMax(0, false);
    const QImage dominant = widget->grab().toImage();
    EXPECT_NE(At(dominant, x, peakRow + 10), QColor(255, 200, 0));
    const QColor unlit = At(dominant, dx, widget->GetSingleMeterTop() + 2);
    // Red above blue shows that the unlit tint is there, and the next check that it is not the
    // full colour of the lit centre line.
    EXPECT_GT(unlit.red(), unlit.blue());
    EXPECT_NE(unlit, QColor(255, 100, 80)) << "no centre line on the unlit column";
}

// Bars are copied from a picture of the background with every bar lit,
// made per size: after a change of size, or of the controls' link, a frame
// is the one a widget made at that size and layout paints.
// Bars of uneven heights, some over the top and some under the meter:
// each band's column is lit exactly from its own peak row down, and what
// lies between the bands stays the background.
TEST_F(RTAWidget, EachBarIsLitFromItsOwnPeakDownWhateverItsNeighbours)
{
    // The current peak flag is still off here, so the first grab, taken after the feed, holds
    // everything but the bars. Any pixel that differs in the second grab was drawn by them.
    cRTAWidget *widget = Make(0);
    mManager->NetworkSetRTAVisualisationMode(0, RTA_VISUALISATION_MODE_1);
    sRTACombinedMeterData data;
    for (int band = 0; band < 61; ++band)
        data.mRTAData[0].mCurrentPeak[band] = GAIN(((band * 37) % 95 - 68) * 256 - 4608); // -68...+26 dB
    // The formula makes neighbours differ by 37 or 58 dB, so this adds the case of two equal ones.
    // Band 7 would have been 259 % 95 - 68 = +1 dB and now shares band 8's 296 % 95 - 68 = -57 dB.
    data.mRTAData[0].mCurrentPeak[7] = data.mRTAData[0].mCurrentPeak[8];
    data.mRTAData[0].mSourceLevel = -32767;
    Feed(data);
    const QImage background = widget->grab().toImage();
    mManager->NetworkSetRTAShowCurrentPeak(0, true);
    const QImage image = widget->grab().toImage();
    const QRect graph = widget->GetSingleGraphRect();
    const int top = widget->GetSingleMeterTop();
    const int bottom = top + widget->GetSingleMeterSize().height();
    const int width = widget->GetSingleMeterSize().width();
    int wrong = 0;
    for (int band = 0; band < 61; ++band)
    {
        const int row = widget->GetMeterRow(data.mRTAData[0].mCurrentPeak[band], graph);
        const int x = widget->GetSingleBandX(band);
        for (int y = top; y < bottom; ++y)
        {
            // Rows count downwards, so the lit part is the peak's row and all below it. A peak of
            // +26 dB has its row above the meter and lights the whole column; one of -68 dB has it
            // beneath the meter and lights nothing.
            const bool lit = y >= row;
            if (lit ? At(image, x, y) != QColor(255, 200, 0) : At(image, x, y) != At(background, x, y))
            {
                ADD_FAILURE() << "band " << band << " row " << y << (lit ? " unlit" : " lit");
                // The first wrong row ends its band, and the sixth failure ends the test, so one
                // fault that shifts all the bars does not flood the log.
                if (++wrong > 5)
                    return;
                break;
            }
        }
        // A column starts width / 2 left of the band's x and is width pixels wide. With a width of
        // 7 it covers x - 3 to x + 3, so the gap begins at x + 4 and runs up to where the next
        // column starts. After the last band the gap runs to the graph's edge.
        const int gapEnd = band < 60 ? widget->GetSingleBandX(band + 1) - width / 2 : graph.right();
        for (int gx = x - width / 2 + width; gx < gapEnd; ++gx)
            for (int y = top; y < bottom; y += 3)
                if (At(image, gx, y) != At(background, gx, y))
                {
                    ADD_FAILURE() << "between bands " << band << " and " << band + 1 << " at " << gx << "," << y;
                    if (++wrong > 5)
                        return;
                }
    }
}

TEST_F(RTAWidget, BarsAfterAResizeOrALinkChangeMatchAWidgetMadeThatWay)
{
    // Only the first widget is grabbed at the small size, so only it has kept a small picture of
    // the bars. The second paints for the first time when it is already large and is the
    // reference.
    cRTAWidget *resized = Make(0);
    cRTAWidget *fresh = Make(0);
    mManager->NetworkSetRTAVisualisationMode(0, RTA_VISUALISATION_MODE_1);
    mManager->NetworkSetRTAShowCurrentPeak(0, true);
    mManager->NetworkSetRTAShowMax(0, true);
    mManager->NetworkSetShowMaxRTAOnPeakLed(true);
    sRTACombinedMeterData data;
    for (int rta = 0; rta < 2; ++rta)
    {
        for (int band = 0; band < 61; ++band)
        {
            // From below the meter to above its top, so bars of every
            // height and none are cut.
            const double dB = -70 + band * 1.6 + rta * 5;
            // Runs from -70 dB in band 0 to +26 dB in band 60, and 5 dB higher for analyser 1, so
            // the bars start below the scale's -60 dB and end above its +20 dB.
            data.mRTAData[rta].mCurrentPeak[band] = GAIN(dB * 256 - 4608);
            data.mRTAData[rta].mMax[band] = GAIN((dB + 6) * 256 - 4608);
        }
        // Band 0 would otherwise lie under the meter; at -10 dB it has a bar, which the checks on
        // the graph's left edge need.
        data.mRTAData[rta].mCurrentPeak[0] = GAIN(-10 * 256 - 4608);
        data.mRTAData[rta].mDominantRTABand = UBYTE(12 + rta);
        data.mRTAData[rta].mSourceLevel = -6000;
    }
    Feed(data);
    const QImage small = resized->grab().toImage();
    resized->SetDrawSize(cRTAWidget::DRAW_SIZE_LARGE);
    fresh->SetDrawSize(cRTAWidget::DRAW_SIZE_LARGE);
    const QImage large = resized->grab().toImage();
    ASSERT_EQ(large.size(), QSize(760, 411));
    EXPECT_NE(large.size(), small.size());
    EXPECT_TRUE(large == fresh->grab().toImage());
    // The bars stand on the large meter's foot, below the small size's
    // last row, and the 20 Hz bar on the graph's left edge.
    const int foot = resized->GetSingleMeterTop() + resized->GetSingleMeterSize().height() - 2;
    ASSERT_GT(foot, small.height());
    // Band 40 is at -70 + 64 = -6 dB, so its bar is surely lit at the foot.
    EXPECT_EQ(At(large, resized->GetSingleBandX(40), foot), QColor(255, 200, 0));
    EXPECT_EQ(At(large, resized->GetSingleGraphRect().left(), foot), QColor(255, 200, 0));

    mManager->NetworkSetRTAControlsLinked(true, 0);
    Settle();
    // Made after the link, so its first painting is already the dual layout. The older widget has
    // to drop the bars it kept for the single graph to match it.
    cRTAWidget *dual = Make(0);
    dual->SetDrawSize(cRTAWidget::DRAW_SIZE_LARGE);
    const QImage linked = resized->grab().toImage();
    EXPECT_FALSE(linked == large);
    EXPECT_TRUE(linked == dual->grab().toImage());
    for (const QRect &graph : {resized->GetUpperGraphRect(), resized->GetLowerGraphRect()})
        EXPECT_EQ(At(linked, graph.left(), graph.bottom() - 3), QColor(255, 200, 0));
}

TEST_F(RTAWidget, BandPixmapsHaveHalfAlphaFillAndOpaqueCentreLines)
{
    // In a width of 7, column 0 is fill and column 3 the centre line. A full alpha of 255 halves
    // to 127 for the fill. Converting to plain ARGB divides the alpha back out of the stored
    // colour, which can round it, so Near is used.
    const QImage band = cRTAWidget::CreateBandMeter(QSize(7, 50), 255).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_TRUE(Near(band.pixelColor(0, 10), QColor(255, 200, 0, 127)));
    EXPECT_TRUE(Near(band.pixelColor(3, 10), QColor(255, 200, 0, 255)));
    const QImage max = cRTAWidget::CreateBandMaxMeter(QSize(7, 50), 255).toImage();
    EXPECT_TRUE(Near(max.pixelColor(0, 0), QColor(255, 255, 255, 255)));
    // The unlit peak band has no opaque centre line, so its middle column is still at half alpha;
    // the lit one below reaches 255 there. That is what tells the two apart in the bar view.
    const QImage peakOff =
        cRTAWidget::CreatePeakBandMeter(QSize(7, 50), false, 255).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_TRUE(Near(peakOff.pixelColor(3, 10), QColor(255, 100, 80, 127)));
    const QImage peakOn =
        cRTAWidget::CreatePeakBandMeter(QSize(7, 50), true, 255).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_TRUE(Near(peakOn.pixelColor(3, 10), QColor(255, 100, 80, 255)));
}

TEST_F(RTAWidget, ALowSourceLeavesTheMeterUnlitAndABandBelowTheMeterDrawsNoBar)
{
    cRTAWidget *widget = Make(0);
    mManager->NetworkSetRTAVisualisationMode(0, RTA_VISUALISATION_MODE_1);
    mManager->NetworkSetRTAShowCurrentPeak(0, true);
    const QImage empty = widget->grab().toImage();
    sRTACombinedMeterData data;
    // -60 dB, the bottom of the scale, is -15360 - 4608 = -19968, so this source lies one unit
    // under it and must light nothing.
    data.mRTAData[0].mSourceLevel = -19969;
    for (int band = 0; band < 61; ++band)
        data.mRTAData[0].mCurrentPeak[band] = GAIN(-32000);
    Feed(data);
    EXPECT_EQ(widget->grab().toImage(), empty);

    // The bands stay where they were, so a difference from the empty picture now can only come
    // from the source meter.
    data.mRTAData[0].mSourceLevel = -4608;
    Feed(data);
    EXPECT_NE(widget->grab().toImage(), empty) << "a source at 0 dB lights its meter";
}

TEST_F(RTAWidget, LinesAreDrawnOnlyWhileTheirFlagsAreOn)
{
    cRTAWidget *widget = Make(0);
    mManager->NetworkSetRTAVisualisationMode(0, RTA_VISUALISATION_MODE_0);
    sRTACombinedMeterData data;
    for (int band = 0; band < 61; ++band)
    {
        data.mRTAData[0].mRMS[band] = GAIN(-30 * 256 - 4608);
        data.mRTAData[0].mCurrentPeak[band] = GAIN(-10 * 256 - 4608);
        data.mRTAData[0].mMax[band] = GAIN(5 * 256 - 4608);
    }
    Feed(data);
    const QRect graph = widget->GetSingleGraphRect();
    // One pixel beside the band's x, so that the samples do not fall on the band's own column.
    const int x = widget->GetSingleBandX(30) + 1;
    auto rowOf = [&](double dB) { return int(widget->GetGraphYPosFromGain(dB, graph)); };
    QImage image = widget->grab().toImage();
    // Lines are antialiased: what shows is each colour's signature, the
    // largest over the rows beside the line.
    auto signature = [&](const QImage &picture, double dB, int (*measure)(const QColor &)) {
        int best = -255;
        for (int dy = -1; dy <= 1; ++dy)
            best = std::max(best, measure(At(picture, x, rowOf(dB) + dy)));
        return best;
    };
    auto peak = [](const QColor &c) { return std::min(c.red(), c.green()) - c.blue(); }; // (255, 200, 0)
    auto max = [](const QColor &c) { return c.red() - c.green() - c.blue(); };           // (255, 100, 0)
    auto rms = [](const QColor &c) { return std::min(c.red(), c.blue()) - c.green(); };  // (255, 0, 255)
    // The levels are fed but the flags are off, so these low readings also show that the
    // background has none of the three colours in those places.
    EXPECT_LT(signature(image, -10, peak), 40);
    EXPECT_LT(signature(image, 5, max), 40);
    EXPECT_LT(signature(image, -30, rms), 40);
    mManager->NetworkSetRTAShowCurrentPeak(0, true);
    mManager->NetworkSetRTAShowMax(0, true);
    mManager->NetworkSetRTAShowRMS(0, true);
    image = widget->grab().toImage();
    // The limits are well under the full 200, 155 and 255, because an antialiased line may share
    // its strength between two rows.
    EXPECT_GT(signature(image, -10, peak), 80);
    EXPECT_GT(signature(image, 5, max), 60);
    EXPECT_GT(signature(image, -30, rms), 100);
    // Clipped to the graph interior: nothing on the graph's left edge.
    EXPECT_LT(max(At(image, graph.left(), rowOf(5))), 40);
    // The RMS fill is magenta-tinted below its line.
    const QColor fill = At(image, x, rowOf(-30) + 5);
    EXPECT_GT(fill.red(), fill.green());
}

// The area under the RMS curve may be filled coarsely, as its line covers
// its edge, but every line drawn after it stays smooth: along a sloping
// line each column holds partly covered pixels.
TEST_F(RTAWidget, LinesDrawnAfterTheFillStayAntialiased)
{
    cRTAWidget *widget = Make(0);
    mManager->NetworkSetRTAVisualisationMode(0, RTA_VISUALISATION_MODE_0);
    sRTACombinedMeterData data;
    for (int band = 0; band < 61; ++band)
    {
        // A rise of a third of a dB per band, 20 dB over the graph, with the three curves 10 dB
        // apart. A level line could fall exactly on a row and show no partly covered pixels at
        // all.
        data.mRTAData[0].mRMS[band] = GAIN((-40 + band / 3.0) * 256 - 4608);
        data.mRTAData[0].mCurrentPeak[band] = GAIN((-30 + band / 3.0) * 256 - 4608);
        data.mRTAData[0].mMax[band] = GAIN((-20 + band / 3.0) * 256 - 4608);
    }
    Feed(data);
    mManager->NetworkSetRTAShowRMS(0, true);
    const QRect graph = widget->GetSingleGraphRect();
    const struct
    {
        // Which flag to switch on: the current peak when true, the maximum when false.
        bool mPeak;
        int (*mMeasure)(const QColor &);
        QColor mColour;
    } lines[] = {{true, [](const QColor &c) { return std::min(c.red(), c.green()) - c.blue(); }, QColor(255, 200, 0)},
                 {false, [](const QColor &c) { return c.red() - c.green() - c.blue(); }, QColor(255, 100, 0)}};
    for (const auto &line : lines)
    {
        // One line at a time over the fill.
        mManager->NetworkSetRTAShowCurrentPeak(0, line.mPeak);
        mManager->NetworkSetRTAShowMax(0, !line.mPeak);
        const QImage image = widget->grab().toImage();
        // The measure of a fully covered pixel: 200 for the peak colour and 155 for the maximum's.
        const int full = line.mMeasure(line.mColour);
        int softColumns = 0;
        int columns = 0;
        // Six or more columns from the sloping middle part are looked at, 7 pixels apart, so that
        // they meet the line at different fractions of a row.
        for (int x = widget->GetSingleBandX(10); x < widget->GetSingleBandX(50); x += 7, ++columns)
        {
            bool soft = false;
            for (int y = graph.top() + 1; y < graph.bottom(); ++y)
            {
                const int m = line.mMeasure(At(image, x, y));
                // A pixel counts as soft when it is between a fifth and three quarters of full
                // strength: 41 to 149 for the peak and 32 to 115 for the maximum. A hard-edged
                // line would give only full or background values.
                soft = soft || (m > full / 5 && m < full * 3 / 4);
            }
            softColumns += soft ? 1 : 0;
        }
        // More than half is enough, as in some columns the line may cross a row almost exactly and
        // leave no value in the soft range.
        EXPECT_GT(softColumns, columns / 2) << (line.mPeak ? "current peak" : "maximum");
    }
}

TEST_F(RTAWidget, SouthCaptionsNameEachSource)
{
    // The arguments are the analyser, the channel type and the channel, with the analyser and the
    // channel counted from 0 and shown from 1. Types with no caption of their own, such as 6 and
    // 99, fall back to "No Source" and show no number.
    EXPECT_EQ(cRTAWidget::GetTextForChannel(0, 1, 4), QStringLiteral("RTA1 Source: Input 5"));
    EXPECT_EQ(cRTAWidget::GetTextForChannel(1, 18, 0), QStringLiteral("RTA2 Source: PAFL 1"));
    EXPECT_EQ(cRTAWidget::GetTextForChannel(1, 12, 2), QStringLiteral("RTA2 Source: FX Return 3"));
    EXPECT_EQ(cRTAWidget::GetTextForChannel(0, 6, 0), QStringLiteral("RTA1 Source: No Source"));
    EXPECT_EQ(cRTAWidget::GetTextForChannel(0, 99, 0), QStringLiteral("RTA1 Source: No Source"));
}

TEST_F(RTAWidget, TheLogosAndTheDragButtonLoadFromTheirResources)
{
    for (const char *path : {"://RTA/RTA_Logo_1.svg", "://RTA/RTA_Logo_2.svg", ":/RTA/scaleDragButton.svg"})
    {
        const QImage image = cDrawingUtility::LoadSvgAtSize(QString::fromLatin1(path), QSize(15, 22));
        ASSERT_FALSE(image.isNull()) << path;
        // An image that is not null may still be blank, so opaque pixels are counted to show that
        // the drawing was really rendered.
        int opaque = 0;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                opaque += qAlpha(image.pixel(x, y)) > 200 ? 1 : 0;
        EXPECT_GT(opaque, 10) << path;
    }
}

TEST_F(RTAWidget, SonogramPanesFollowTheTablesAndAreLabelled)
{
    cRTAWidget *widget = Make(0, true, RTA_VISUALISATION_MODE_SONOGRAM);
    widget->SetDrawSize(cRTAWidget::DRAW_SIZE_LARGE);
    // Layout 0 is the single view's pane, 1 and 2 are the upper and lower panes of the dual view.
    // The single pane's height is a whole multiple of the 61 bands: 366 is 6 rows a band, the
    // south's 122 is 2, and the dual panes have half of that.
    const QRect sono = widget->GetSonogramPane(0, cRTAWidget::PANE_SONOGRAM);
    EXPECT_EQ(sono.width(), 417);
    EXPECT_EQ(sono.height(), 366);
    EXPECT_EQ(sono.top(), 17);
    EXPECT_EQ(widget->GetSonogramPane(0, cRTAWidget::PANE_LONG), QRect(50, 17, 60, 366));
    EXPECT_EQ(widget->GetSonogramPane(1, cRTAWidget::PANE_LONG).height(), 183);
    EXPECT_EQ(widget->GetSonogramPane(2, cRTAWidget::PANE_LONG).bottom(), 404);
    widget->SetDrawSize(cRTAWidget::DRAW_SIZE_SOUTH);
    // 677 columns is the full width of the sonogram image, so the south size shows all of it.
    EXPECT_EQ(widget->GetSonogramPane(0, cRTAWidget::PANE_SONOGRAM).width(), 677);
    EXPECT_EQ(widget->GetSonogramPane(0, cRTAWidget::PANE_SONOGRAM).height(), 122);
    EXPECT_EQ(widget->GetSonogramPane(2, cRTAWidget::PANE_SONOGRAM).height(), 61);
    widget->SetDrawSize(cRTAWidget::DRAW_SIZE_SMALL);
    // Empty panes are black inside a grey frame.
    const QImage image = widget->grab().toImage();
    const QRect pane = widget->GetSonogramPane(0, cRTAWidget::PANE_MEDIUM);
    EXPECT_EQ(At(image, pane.center().x(), pane.center().y()), QColor(0, 0, 0));
    // One pixel left of the pane, so the frame lies outside the rectangle that GetSonogramPane
    // returns.
    EXPECT_EQ(At(image, pane.left() - 1, pane.center().y()), QColor(100, 100, 100));
}

TEST_F(RTAWidget, AFullImageFillsThePaneFromItsFirstVisibleColumns)
{
    cRTAWidget *widget = Make(0, true, RTA_VISUALISATION_MODE_SONOGRAM);
    // The tests paint straight into the manager's own pixmaps, and the widget has to show what
    // they hold at the next grab.
    cSonogramImageManager *images = mManager->GetSonogramImageManager();
    // Mark the image's last column and the first one a full pane shows.
    QPixmap *sonogram = images->GetSonogramImage(0);
    sonogram->fill(Qt::black);
    {
        QPainter painter(sonogram);
        painter.fillRect(QRect(676, 0, 1, 61), QColor(255, 0, 0));
        // The image is 677 columns wide and the pane 417, so the pane starts at column 677 - 417 =
        // 260 and ends at 676.
        painter.fillRect(QRect(677 - 417, 0, 1, 61), QColor(0, 255, 0));
    }
    QPixmap *longHistory = images->GetLongHistoryImage(0);
    longHistory->fill(QColor(0, 0, 255));
    const QImage image = widget->grab().toImage();
    const QRect pane = widget->GetSonogramPane(0, cRTAWidget::PANE_SONOGRAM);
    EXPECT_TRUE(Near(At(image, pane.right(), pane.center().y()), QColor(255, 0, 0)));
    EXPECT_TRUE(Near(At(image, pane.left(), pane.center().y()), QColor(0, 255, 0)));
    // Column 261 was left black. Seeing it black right beside the green one shows that columns are
    // copied one to one and not stretched sideways.
    EXPECT_TRUE(Near(At(image, pane.left() + 1, pane.center().y()), QColor(0, 0, 0)));
    const QRect longPane = widget->GetSonogramPane(0, cRTAWidget::PANE_LONG);
    EXPECT_TRUE(Near(At(image, longPane.center().x(), longPane.center().y()), QColor(0, 0, 255)));
}

// The 61 band rows are stretched smoothly to the pane's 366 rows: where one
// band meets the next, rows blend the two colours instead of a hard step.
TEST_F(RTAWidget, NeighbouringBandsBlendIntoEachOtherInTheSonogramPane)
{
    cRTAWidget *widget = Make(0, true, RTA_VISUALISATION_MODE_SONOGRAM);
    widget->SetDrawSize(cRTAWidget::DRAW_SIZE_LARGE);
    QPixmap *sonogram = mManager->GetSonogramImageManager()->GetSonogramImage(0);
    sonogram->fill(QColor(255, 0, 0));
    {
        QPainter painter(sonogram);
        // Bands 0 to 29 stay red and 30 to 60 turn blue. At 6 rows a band the two meet 180 rows
        // down the pane.
        painter.fillRect(QRect(0, 30, sonogram->width(), 31), QColor(0, 0, 255));
    }
    const QImage image = widget->grab().toImage();
    const QRect pane = widget->GetSonogramPane(0, cRTAWidget::PANE_SONOGRAM);
    ASSERT_EQ(pane.height(), 366);
    int blended = 0;
    for (int y = pane.top(); y <= pane.bottom(); ++y)
    {
        const QColor c = At(image, pane.center().x(), y);
        // A pixel with both red and blue above 40 is a mixture; a hard step from one colour to the
        // other would give none.
        blended += c.red() > 40 && c.blue() > 40 ? 1 : 0;
    }
    EXPECT_GE(blended, 3) << "a hard step between the bands";
    // Away from the meeting the bands keep their colours.
    EXPECT_TRUE(Near(At(image, pane.center().x(), pane.top() + 20), QColor(255, 0, 0)));
    EXPECT_TRUE(Near(At(image, pane.center().x(), pane.bottom() - 20), QColor(0, 0, 255)));
}

// A display that keeps painting while its images change must show what a
// display made afterwards shows: every column that changed is taken up,
// whether it was added, painted over or cleared, wherever the ring stands.
TEST_F(RTAWidget, APaintingDisplayFollowsEveryChangeOfItsImages)
{
    cSonogramImageManager *images = mManager->GetSonogramImageManager();
    // Counts frames over the whole test and is not reset between views, so later frames go on with
    // the pattern instead of starting it again.
    int fed = 0;
    auto feed = [&](int frames, bool clear) {
        // A clear with no frames asked for still sends one, since the request to clear travels
        // inside a frame.
        for (int i = 0; i < frames || (clear && i == 0); ++i, ++fed)
        {
            sRTASonogramCombinedMeterData frame;
            for (int rta = 0; rta < 2; ++rta)
            {
                frame.mRTAData[rta].mResetSonogram = clear;
                for (int band = 0; band < 61; ++band)
                    frame.mRTAData[rta].mBandGains[band] =
                        GAIN(-15000 + ((fed * (37 + 16 * rta) + band * 101) % 200) * 90);
            }
            images->UISonogramData(false, false, frame);
        }
    };
    const struct
    {
        bool mLinked;
        eRTASonogramMode mMode;
        const char *mName;
    } views[] = {{false, RTA_SONOGRAM_MODE_0, "single"},
                 {true, RTA_SONOGRAM_MODE_0, "dual"},
                 {false, RTA_SONOGRAM_MODE_1, "difference"}};
    // Three frames make a sonogram column; 417 columns fill the pane and
    // 677 the image.
    const struct
    {
        int mFrames;
        bool mClear;
        bool mPaintOver;
        const char *mName;
    } steps[] = {{3, false, false, "one column"},
                 {1245, false, false, "one column short of a full pane"},
                 {3, false, false, "a full pane"},
                 {780, false, false, "the whole image"},
                 {3, false, false, "wrapped past its end"},
                 {2031, false, false, "every column again, the start where it was"},
                 {0, false, true, "painted over by another hand"},
                 {0, true, false, "cleared"},
                 {6, false, false, "two columns after the clear"}};
    for (double factor : {1.0, 1.5})
    {
        cScreenScaling::SetScalingFactor(factor);
        for (const auto &view : views)
        {
            mManager->NetworkSetRTAControlsLinked(view.mLinked, 0);
            mManager->NetworkSetRTASonogramMode(0, view.mMode);
            cRTAWidget *kept = Make(0, true, RTA_VISUALISATION_MODE_SONOGRAM);
            kept->SetDrawSize(cRTAWidget::DRAW_SIZE_LARGE);
            // The kept widget paints before the first step, so that it holds a picture which later
            // changes must update.
            QImage before = kept->grab().toImage();
            for (const auto &step : steps)
            {
                feed(step.mFrames, step.mClear);
                if (step.mPaintOver)
                {
                    // Writes into the pixmap without a call or signal of the image manager, so the
                    // widget has to notice from the pixmap itself. The history of the view on show
                    // is chosen, as a change elsewhere would not be visible.
                    QPainter painter(view.mMode == RTA_SONOGRAM_MODE_1 ? images->GetDifferenceLongHistoryImage()
                                                                       : images->GetLongHistoryImage(0));
                    painter.fillRect(QRect(20, 0, 3, 61), QColor(0, 0, 255));
                }
                const QImage now = kept->grab().toImage();
                // Made after the step, it has nothing kept and paints from the images as they are
                // now. It is the reference, so the check does not depend on what the images held
                // when the view began.
                cRTAWidget *fresh = Make(0, true, RTA_VISUALISATION_MODE_SONOGRAM);
                fresh->SetDrawSize(cRTAWidget::DRAW_SIZE_LARGE);
                const QString where = QStringLiteral("%1 at %2: %3").arg(view.mName).arg(factor).arg(step.mName);
                // Without this, two widgets that both failed to show the change would pass as
                // equal.
                EXPECT_FALSE(now == before) << where.toStdString() << ": nothing moved";
                EXPECT_TRUE(now == fresh->grab().toImage()) << where.toStdString();
                before = now;
            }
        }
    }
}

TEST_F(RTAWidget, APaneNotificationRepaintsOnlyThatPaneWhileShownAndOfItsKind)
{
    cRTAWidget *widget = Make(0, false, RTA_VISUALISATION_MODE_0);
    // Made in the line view and switched here through the manager, as this widget is not fixed.
    mManager->NetworkSetRTAVisualisationMode(0, RTA_VISUALISATION_MODE_SONOGRAM);
    cSonogramImageManager *images = mManager->GetSonogramImageManager();
    cPaintCounter counter;
    widget->installEventFilter(&counter);
    // The signal is sent by hand, with no data behind it, so only the widget's reaction to the
    // notice is tested.
    emit images->ShortHistoryChanged(0);
    QApplication::processEvents();
    EXPECT_EQ(counter.mPaints, 0) << "hidden";
    widget->show();
    QApplication::processEvents();
    counter.mPaints = 0;
    emit images->ShortHistoryChanged(0);
    QApplication::processEvents();
    ASSERT_EQ(counter.mPaints, 1);
    // The painted region has to be the pane and no more, so that frequent history updates do not
    // repaint the whole widget.
    EXPECT_EQ(counter.mLast.boundingRect(), widget->GetSonogramPane(0, cRTAWidget::PANE_SHORT));
    counter.mPaints = 0;
    emit images->ShortHistoryChanged(1);
    emit images->DifferenceShortHistoryChanged();
    QApplication::processEvents();
    EXPECT_EQ(counter.mPaints, 0) << "the other analyser and the difference kind";

    mManager->NetworkSetRTAControlsLinked(true, 0);
    QApplication::processEvents();
    counter.mPaints = 0;
    // With the controls linked both analysers are on show, so the notice for analyser 1, ignored a
    // moment ago, now repaints the lower pane, number 2.
    emit images->SonogramUpdated(1);
    QApplication::processEvents();
    ASSERT_EQ(counter.mPaints, 1);
    EXPECT_EQ(counter.mLast.boundingRect(), widget->GetSonogramPane(2, cRTAWidget::PANE_SONOGRAM));
    widget->removeEventFilter(&counter);
}

TEST_F(RTAWidget, AColourScaleDragCommitsOnceOnReleaseAndKeepsItsLimits)
{
    cRTAWidget *widget = Make(0, true, RTA_VISUALISATION_MODE_SONOGRAM);
    widget->SetDrawSize(cRTAWidget::DRAW_SIZE_LARGE);
    // The minimum comes first: -20 dB to 10 dB, in 1/256 dB. The messages this sends are thrown
    // away by the Take below, before the drag begins.
    mManager->SetRTASonogramDBRange(-20 * 256, 10 * 256);
    Settle();
    widget->SetSonogramScaleDragEnabled(true);
    widget->show();
    QApplication::processEvents();
    ASSERT_EQ(widget->GetDragButtonRects().size(), 3);
    const QPoint origin = widget->GetDragArea().topLeft();
    // The handles' rectangles are relative to the drag area, so its corner is added to get a point
    // in the widget. Of the three handles, 0 is the maximum, 1 moves both ends and 2 is the
    // minimum.
    const QPoint maxButton = origin + widget->GetDragButtonRects()[0].center().toPoint();
    mSurface->Take();
    // Drag the maximum far down: it stops 5 dB above the minimum.
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, maxButton);
    QTest::mouseMove(widget, maxButton + QPoint(0, 1000));
    // Built by hand so that it surely carries the left button as held, and sent directly so that
    // it is handled before the next line.
    QMouseEvent move(QEvent::MouseMove, maxButton + QPoint(0, 1000), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    // 1000 pixels down is far past the minimum of -20 dB, so the limit decides: -20 + 5 = -15.
    EXPECT_FLOAT_EQ(widget->GetSonogramMax(), -15);
    cCoreRunner::Settle();
    EXPECT_TRUE(mSurface->Take().empty()) << "nothing before the release";
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, maxButton + QPoint(0, 1000));
    cCoreRunner::Settle();
    const std::vector<sReceived> sent = mSurface->Take();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].mMethod, P::P_SONOGRAM_DB_RANGE_MAX);
    // The level goes out with 0x8000 added and the high byte first: -3840 + 32768 = 28928, or
    // 0x7100, sent as 0x71 and 0x00.
    const UWORD word = UWORD(-15 * 256 + 0x8000);
    EXPECT_EQ(sent[0].mPayload, (std::vector<UBYTE>{UBYTE(word >> 8), UBYTE(word)}));

    // A press between the buttons moves and commits nothing.
    QApplication::processEvents();
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, origin + QPoint(widget->GetDragArea().width() - 2, 2));
    QMouseEvent move2(QEvent::MouseMove, origin + QPoint(widget->GetDragArea().width() - 2, 50), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move2);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, origin + QPoint(widget->GetDragArea().width() - 2, 50));
    cCoreRunner::Settle();
    EXPECT_TRUE(mSurface->Take().empty());
}

TEST_F(RTAWidget, DraggingBothStopsWithTheMaximumAtTheTopAndDisablingDropsTheDrag)
{
    cRTAWidget *widget = Make(0, true, RTA_VISUALISATION_MODE_SONOGRAM);
    widget->SetDrawSize(cRTAWidget::DRAW_SIZE_LARGE);
    mManager->SetRTASonogramDBRange(-40 * 256, 0);
    Settle();
    widget->SetSonogramScaleDragEnabled(true);
    widget->show();
    QApplication::processEvents();
    const QPoint origin = widget->GetDragArea().topLeft();
    const QPoint middle = origin + widget->GetDragButtonRects()[1].center().toPoint();
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, middle);
    QMouseEvent up(QEvent::MouseMove, middle - QPoint(0, 1000), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &up);
    // The upper limit is 18 dB. The range set above is 40 dB wide and must stay so, which puts the
    // minimum at 18 - 40 = -22.
    EXPECT_FLOAT_EQ(widget->GetSonogramMax(), 18);
    EXPECT_FLOAT_EQ(widget->GetSonogramMin(), -22);
    mSurface->Take();
    // Comes before the release on purpose: the drag is still open, and with the handles disabled
    // the release that follows has nothing to commit.
    widget->SetSonogramScaleDragEnabled(false);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, middle - QPoint(0, 1000));
    cCoreRunner::Settle();
    EXPECT_TRUE(mSurface->Take().empty()) << "a drag dropped by disabling commits nothing";
}

TEST_F(RTAWidget, TheDifferenceRangeStartsAsReadAndTheFirstDragClampsIt)
{
    cRTAWidget *widget = Make(0, true, RTA_VISUALISATION_MODE_SONOGRAM);
    widget->SetDrawSize(cRTAWidget::DRAW_SIZE_LARGE);
    mManager->NetworkSetRTASonogramMode(0, RTA_SONOGRAM_MODE_1);
    // The range starts at 10 units of 1/256 dB, about 0.04 dB and less than the 1 dB a drag
    // allows. It is taken as read, and the limit is applied when the handle moves.
    EXPECT_FLOAT_EQ(widget->GetSonogramDifferenceRange(), 10 / 256.0f);
    widget->SetSonogramScaleDragEnabled(true);
    widget->show();
    QApplication::processEvents();
    // The difference range is a single number, so there is one handle here where the level range
    // has three.
    ASSERT_EQ(widget->GetDragButtonRects().size(), 1);
    const QPoint button = widget->GetDragArea().topLeft() + widget->GetDragButtonRects()[0].center().toPoint();
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, button);
    QMouseEvent move(QEvent::MouseMove, button + QPoint(0, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    // A move of a single pixel is enough to bring the value within its limits of 1 to 40 dB; the
    // long upward move below reaches the other end.
    EXPECT_FLOAT_EQ(widget->GetSonogramDifferenceRange(), 1);
    QMouseEvent far(QEvent::MouseMove, button - QPoint(0, 2000), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &far);
    EXPECT_FLOAT_EQ(widget->GetSonogramDifferenceRange(), 40);
    mSurface->Take();
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, button - QPoint(0, 2000));
    cCoreRunner::Settle();
    const std::vector<sReceived> sent = mSurface->Take();
    // Two moves were made, but one message goes out, at the release.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].mMethod, P::P_SONOGRAM_DIFFERENCE_DB_RANGE);
}

TEST_F(RTAWidget, ARangeOfZeroSetElsewhereIsReadBackAndCloseHandlesDoNotOverlap)
{
    cRTAWidget *widget = Make(0, true, RTA_VISUALISATION_MODE_SONOGRAM);
    widget->SetDrawSize(cRTAWidget::DRAW_SIZE_LARGE);
    // The signal carries the new value; a maximum of 0 must still make the
    // display read it.
    mManager->NetworkSetRTASonogramDBRangeMax(0);
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(widget->GetSonogramMax(), 0);
    // With the maximum at 0 dB this leaves 5 dB between the two ends, the smallest gap a drag
    // allows, so the handles are as close as dragging can bring them.
    mManager->NetworkSetRTASonogramDBRangeMin(-5 * 256);
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(widget->GetSonogramMin(), -5);
    widget->SetSonogramScaleDragEnabled(true);
    const QList<QRectF> buttons = widget->GetDragButtonRects();
    ASSERT_EQ(buttons.size(), 3);
    // QRectF::bottom() is top plus height, unlike QRect's, so equal values mean that the handles
    // touch without overlapping.
    EXPECT_LE(buttons[0].bottom(), buttons[1].top());
    EXPECT_GE(buttons[2].top(), buttons[1].bottom());
}

// The sonogram's background is kept with its colour scale drawn on: a
// range set elsewhere, the difference view or a new size shows as on a
// widget made after the change.
TEST_F(RTAWidget, TheSonogramScaleFollowsARangeTheDifferenceViewAndASize)
{
    cRTAWidget *kept = Make(0, true, RTA_VISUALISATION_MODE_SONOGRAM);
    kept->SetDrawSize(cRTAWidget::DRAW_SIZE_LARGE);
    // This grab makes the widget keep a background with the first range drawn on it, so the later
    // ones test that it is replaced.
    const QImage before = kept->grab().toImage();
    mManager->NetworkSetRTASonogramDBRangeMax(-6 * 256);
    mManager->NetworkSetRTASonogramDBRangeMin(-40 * 256);
    QApplication::processEvents();
    const QImage ranged = kept->grab().toImage();
    EXPECT_FALSE(ranged == before);
    cRTAWidget *fresh = Make(0, true, RTA_VISUALISATION_MODE_SONOGRAM);
    fresh->SetDrawSize(cRTAWidget::DRAW_SIZE_LARGE);
    EXPECT_TRUE(ranged == fresh->grab().toImage());

    mManager->NetworkSetRTASonogramMode(0, RTA_SONOGRAM_MODE_1);
    Settle();
    const QImage difference = kept->grab().toImage();
    EXPECT_FALSE(difference == ranged);
    // The second widget has painted the earlier range as well, so here two widgets with old
    // backgrounds are compared. The one made next, which has none, settles that both are right and
    // not merely alike.
    EXPECT_TRUE(difference == fresh->grab().toImage());
    cRTAWidget *made = Make(0, true, RTA_VISUALISATION_MODE_SONOGRAM);
    made->SetDrawSize(cRTAWidget::DRAW_SIZE_LARGE);
    EXPECT_TRUE(difference == made->grab().toImage());

    kept->SetDrawSize(cRTAWidget::DRAW_SIZE_SMALL);
    // Needs no SetDrawSize, as the small size is the one a new widget starts with.
    cRTAWidget *small = Make(0, true, RTA_VISUALISATION_MODE_SONOGRAM);
    const QImage resized = kept->grab().toImage();
    ASSERT_EQ(resized.size(), QSize(760, 289));
    EXPECT_TRUE(resized == small->grab().toImage());
}

TEST_F(RTAWidget, ADataTypeThatPointsPastTheAnalysersImagesPaintsThePanesBlack)
{
    cSonogramImageManager *images = mManager->GetSonogramImageManager();
    for (int slot = 0; slot < cSonogramImageManager::NUMBER_OF_SLOTS; ++slot)
    {
        // All the slots are blue, so a black pane proves that no image was drawn, and not that an
        // empty one was.
        images->GetSonogramImage(slot)->fill(QColor(0, 0, 255));
        images->GetLongHistoryImage(slot)->fill(QColor(0, 0, 255));
    }
    struct sCase
    {
        UBYTE mRTA;
        int mDataType;
        // Analyser 0 still finds an image with data type 1, while analyser 1 with the same type is
        // past the end. Type -1 on analyser 1 would add up to slot 0, yet it must be black and not
        // show the other analyser's image.
        bool mShown;
    } cases[] = {{0, 0, true}, {1, 0, true}, {0, 1, true}, {1, 1, false}, {0, 200, false}, {1, -1, false}};
    for (const sCase &c : cases)
    {
        cRTAWidget *widget = Make(c.mRTA, true, RTA_VISUALISATION_MODE_SONOGRAM);
        mManager->NetworkSetRTASonogramDataType(c.mRTA, sRTASonogramMeterData::eRTASonogramDataType(c.mDataType));
        const QImage image = widget->grab().toImage();
        for (cRTAWidget::ePane kind : {cRTAWidget::PANE_SONOGRAM, cRTAWidget::PANE_LONG})
        {
            const QRect pane = widget->GetSonogramPane(0, kind);
            EXPECT_TRUE(Near(At(image, pane.center().x(), pane.center().y()),
                             c.mShown ? QColor(0, 0, 255) : QColor(0, 0, 0)))
                << int(c.mRTA) << " " << c.mDataType;
        }
        // The setting lives in the manager and outlasts the case's widget, so it is put back
        // before the next one.
        mManager->NetworkSetRTASonogramDataType(c.mRTA, sRTASonogramMeterData::RTA_SONOGRAM_DATA_LEVEL);
    }
}

TEST_F(RTAWidget, TheDualViewShowsTheLogosLeftOfItsTwoGraphs)
{
    cRTAWidget *widget = Make(0);
    mManager->NetworkSetRTAVisualisationMode(0, RTA_VISUALISATION_MODE_0);
    mManager->NetworkSetRTAControlsLinked(true, 0);
    const QImage image = widget->grab().toImage();
    // Logo 1 at (4, 0.21 h), logo 2 at (1, 0.73 h), 15 x 22 each.
    auto logoPixels = [&](int left, int top) {
        int count = 0;
        for (int x = left; x < left + 15; ++x)
            for (int y = top; y < top + 22; ++y)
                count += Near(At(image, x, y), QColor(87, 178, 163)) ? 1 : 0;
        return count;
    };
    EXPECT_GT(logoPixels(4, int(0.21 * image.height())), 20);
    EXPECT_GT(logoPixels(1, int(0.73 * image.height())), 20);
    EXPECT_LT(logoPixels(4, 2), 5) << "nothing above the first logo";
    // The dual graphs start further right than the single one, which leaves the logos their
    // column, and both start at the same x.
    EXPECT_LT(widget->GetSingleBandX(0), widget->GetUpperGraphRect().left());
    EXPECT_EQ(widget->GetUpperGraphRect().left(), widget->GetLowerGraphRect().left());
}

// The curves are written straight into an image being painted, and drawn
// by the painter anywhere else: on screen, inside a parent and in a
// recorded picture the line views look the same.
TEST_F(RTAWidget, TheLineViewsLookTheSameWhereverTheyArePainted)
{
    sRTACombinedMeterData data;
    for (int rta = 0; rta < 2; ++rta)
        for (int band = 0; band < 61; ++band)
        {
            // Jagged, so that steep and gentle segments both show.
            const double shape = (band * 37 % 23) * 2.0 + rta * 5;
            // The shape runs from 0 to 44 dB, and 5 dB higher for analyser 1. The RMS therefore
            // spans -50 to -6 dB and the maximum -25 to +19, with analyser 1's reaching +24, over
            // the top of the scale.
            data.mRTAData[rta].mRMS[band] = GAIN((shape - 50) * 256 - 4608);
            data.mRTAData[rta].mCurrentPeak[band] = GAIN((shape - 35) * 256 - 4608);
            data.mRTAData[rta].mMax[band] = GAIN((shape - 25) * 256 - 4608);
        }
    Feed(data);
    for (UBYTE rta = 0; rta < 2; ++rta)
    {
        mManager->NetworkSetRTAShowRMS(rta, true);
        mManager->NetworkSetRTAShowCurrentPeak(rta, true);
        mManager->NetworkSetRTAShowMax(rta, true);
    }
    cRTAWidget *widget = Make(0);
    mManager->NetworkSetRTAVisualisationMode(0, RTA_VISUALISATION_MODE_0);
    // The pixels whose channels differ by more than `levels`.
    auto differing = [](const QImage &a, const QImage &b, int levels) {
        int count = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
            {
                const QColor p = At(a, x, y);
                const QColor q = At(b, x, y);
                count += std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                                   std::abs(p.blue() - q.blue())}) > levels
                             ? 1
                             : 0;
            }
        return count;
    };
    for (bool linked : {false, true})
    {
        SCOPED_TRACE(linked ? "dual" : "single");
        mManager->NetworkSetRTAControlsLinked(linked, 0);
        const QImage alone = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Only analyser 0's curves are switched off for the bare picture. In the dual view the
        // other analyser's stay in both pictures, which is why the count is measured against the
        // upper graph alone.
        mManager->NetworkSetRTAShowRMS(0, false);
        mManager->NetworkSetRTAShowCurrentPeak(0, false);
        mManager->NetworkSetRTAShowMax(0, false);
        const QImage bare = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        mManager->NetworkSetRTAShowRMS(0, true);
        mManager->NetworkSetRTAShowCurrentPeak(0, true);
        mManager->NetworkSetRTAShowMax(0, true);
        const QRect graph = linked ? widget->GetUpperGraphRect() : widget->GetSingleGraphRect();
        // A tenth of the graph's pixels carry curves or fill.
        ASSERT_GT(differing(alone, bare, 48), graph.width() * graph.height() / 10);
        {
            QWidget parent;
            parent.resize(widget->size() + QSize(30, 20));
            // The fixture still owns the widget. It must be taken out of the parent before this
            // block ends, or the parent would delete it and the fixture would delete it again.
            widget->setParent(&parent);
            widget->move(17, 9);
            const QImage inParent = parent.grab().toImage().convertToFormat(QImage::Format_RGB32);
            widget->setParent(nullptr);
            // The fill's gradient may round a level differently there.
            EXPECT_EQ(differing(inParent.copy(QRect(QPoint(17, 9), widget->size())), alone, 2), 0);
        }
        QPicture picture;
        // A picture records painter calls and has no pixels to write into, so the curves have to
        // go through the painter here.
        widget->render(&picture);
        QImage replayed(widget->size(), QImage::Format_RGB32);
        replayed.fill(Qt::black);
        {
            QPainter painter(&replayed);
            picture.play(&painter);
        }
        // The painter's lines differ from the written ones by a few levels,
        // and at the tip of a sharp peak by a pixel's part.
        EXPECT_GT(differing(replayed, alone, 0), 0) << "the picture's lines were drawn by the painter";
        // Fewer than one pixel in a hundred may differ strongly, against the tenth or more that
        // carries curves or fill.
        EXPECT_LT(differing(replayed, alone, 48), graph.width() * graph.height() / 100);
    }
}

TEST_F(RTAWidget, ScreenshotsOfEachView)
{
    const QString folder = qEnvironmentVariable("KV_RTA_SCREENSHOTS");
    // Skipped unless the variable is set, so an ordinary run writes no files.
    if (folder.isEmpty())
        GTEST_SKIP() << "set KV_RTA_SCREENSHOTS to a folder to write them";
    sRTACombinedMeterData data;
    for (int rta = 0; rta < 2; ++rta)
    {
        for (int band = 0; band < 61; ++band)
        {
            // A smooth wave of 12 dB either way, shifted between the analysers. The RMS swings
            // about -25 dB, the peak about -15 and the maximum about -5, so all three stay within
            // the scale.
            const double shape = std::sin(band / 7.0 + rta) * 12;
            data.mRTAData[rta].mRMS[band] = GAIN((shape - 25) * 256 - 4608);
            data.mRTAData[rta].mCurrentPeak[band] = GAIN((shape - 15) * 256 - 4608);
            data.mRTAData[rta].mMax[band] = GAIN((shape - 5) * 256 - 4608);
        }
        data.mRTAData[rta].mDominantRTABand = 20;
        data.mRTAData[rta].mSourceLevel = -8000;
    }
    Feed(data);
    mManager->NetworkSetRTAShowRMS(0, true);
    mManager->NetworkSetRTAShowCurrentPeak(0, true);
    mManager->NetworkSetRTAShowMax(0, true);
    mManager->NetworkSetShowMaxRTAOnPeakLed(true);
    cRTAWidget *widget = Make(0);
    widget->SetDrawSize(cRTAWidget::DRAW_SIZE_LARGE);
    // Switched on so that the sonogram pictures show the scale's handles too.
    widget->SetSonogramScaleDragEnabled(true);
    const struct
    {
        eRTAVisualisationMode mMode;
        bool mLinked;
        eRTASonogramMode mSonogram;
        const char *mName;
    } views[] = {{RTA_VISUALISATION_MODE_0, false, RTA_SONOGRAM_MODE_0, "line"},
                 {RTA_VISUALISATION_MODE_1, false, RTA_SONOGRAM_MODE_0, "bar"},
                 {RTA_VISUALISATION_MODE_SONOGRAM, false, RTA_SONOGRAM_MODE_0, "sonogram"},
                 {RTA_VISUALISATION_MODE_SONOGRAM, false, RTA_SONOGRAM_MODE_1, "difference"},
                 {RTA_VISUALISATION_MODE_0, true, RTA_SONOGRAM_MODE_0, "dual-line"},
                 {RTA_VISUALISATION_MODE_1, true, RTA_SONOGRAM_MODE_0, "dual-bar"},
                 {RTA_VISUALISATION_MODE_SONOGRAM, true, RTA_SONOGRAM_MODE_0, "dual-sonogram"}};
    for (const auto &view : views)
    {
        // All three settings are given for each view, so none is carried over from the one before.
        mManager->NetworkSetRTAControlsLinked(view.mLinked, 0);
        mManager->NetworkSetRTASonogramMode(0, view.mSonogram);
        mManager->NetworkSetRTAVisualisationMode(0, view.mMode);
        // The folder has to exist already: saving does not create it, and a failed save fails the
        // test. The first view is written as rta-line.png.
        EXPECT_TRUE(widget->grab().save(folder + QStringLiteral("/rta-%1.png").arg(view.mName)));
    }
}
} // namespace RTAWidgetTest
