// The parametric EQ graph under a finger: which control point a press
// picks, where a drag takes it, what values arriving from the engine do to
// the graph, and what its PEQ driver sends on the next tick.
#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/RegistryRouter.h"
#include "QVTCommon/Protocol/PEQGraphWidgetProtocol.h"
#include "QVTQtGUIComponents/HPFBand.h"
#include "QVTQtGUIComponents/LPFBand.h"
#include "QVTQtGUIComponents/PEQBand.h"
#include "QVTQtGUIComponents/PEQGraph.h"
#include "QVTQtGUIComponents/ParametricWidget.h"
#include "QVTQtGUIComponents/ParametricWidgetDriver.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include "Support/CoreHarness.h"
#include "Support/PaintCounter.h"
#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace ParametricWidgetTouchTestDetail
{
namespace P = PEQGraphWidgetProtocol;
constexpr const char *GRAPH = "Touch Test PEQ Graph";
constexpr const char *HPF = "Touch Test HPF Graph";
constexpr const char *LPF = "Touch Test LPF Graph";
constexpr const char *SINK = "Touch Test PEQ Graph Sink";
// Listen uses slots 0 to 3, so a few parameters stay unlinked.
constexpr int SINK_PARAMETERS = 8;
// The backdrop colour that the compact low-pass test blends its translucent fill over.
const QColor GRAPH_AREA(11, 11, 11);


// Runs a widget against a live core, with a probe standing in as the receiver of whatever the
// widget's driver sends. Tests call Make first, since no widget exists after SetUp.
class cParametricWidgetTouchTest : public testing::Test
{
protected:
    void SetUp() override
    {
        cProjectFontManager::Init(1.0f);
        // Qt can record an argument type in a QSignalSpy, or carry it through a queued connection,
        // only once it is registered.
        qRegisterMetaType<SBYTE>("SBYTE");
        mCore = std::make_unique<cCoreRunner>();
        // Taken once the core exists and held to the end of SetUp, so the probe is built entirely
        // under the lock.
        cSyscallPollLocker lock;
        mSink = std::make_unique<cProbe>(SINK, SINK_PARAMETERS);
    }
    void TearDown() override
    {
        // The widget goes first, while the core its driver talks to is still there. The core goes
        // last, after the events left over from both have been handled.
        mWidget.reset();
        {
            // The inner scope frees the lock before the events are processed.
            cSyscallPollLocker lock;
            mSink.reset();
        }
        QApplication::processEvents();
        mCore.reset();
        // The factor is global, so a test that changed it would otherwise resize the points in the
        // tests after it.
        cScreenScaling::SetScalingFactor(1.0);
    }
    // Passing false for init gives a widget that is shown without ever being tied to the graph and
    // filter names.
    void Make(cParametricWidget::ePEQModes mode, bool init = true)
    {
        mWidget = std::make_unique<cParametricWidget>(DEFAULT_CONTROL_DATA);
        // The expected numbers depend on this size: 400 columns for the frequency axis, and 200
        // rows for 40 dB, which makes 5 px per dB.
        mWidget->resize(400, 200);
        if (init)
            mWidget->Init(GRAPH, mode, HPF, LPF);
        mWidget->show();
        QApplication::processEvents();
    }
    // Callers that ignore the image still use this to get pending events and a full paint done
    // before they read or place handles.
    QImage Grab()
    {
        QApplication::processEvents();
        return mWidget->grab().toImage();
    }
    // Links one graph parameter to a sink slot; slot 2 then shows up in the probe as method
    // PARAMETER_BASE + 2. The link is only queued here, so the caller has to let the core settle
    // before relying on it.
    static void Listen(UWORD parameter, int slot)
    {
        cSyscallPollLocker lock;
        QueueControlLink(GRAPH, parameter, SINK, UWORD(PARAMETER_BASE + slot), false, false, false);
    }
    // sendEvent delivers before it returns, so the selection can be checked right away. No release
    // ever follows, which leaves the button down for MoveTo.
    void Press(QPoint at)
    {
        QMouseEvent press(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(mWidget.get(), &press);
    }
    void MoveTo(QPoint to)
    {
        // A move has no button of its own, hence NoButton; the second argument says the left one
        // is still held, which makes this a drag.
        QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(mWidget.get(), &move);
    }
    static void Place(cCurveData *curve, QPoint at)
    {
        curve->SetHandleX(at.x());
        curve->SetHandleY(at.y());
    }
    static QPoint Handle(const cCurveData *curve) { return QPoint(curve->GetHandleX(), curve->GetHandleY()); }
    // Every control point well apart, on the 0 dB row.
    void Spread()
    {
        // Not every mode has both filters, so a missing one is skipped.
        if (mWidget->GetHPFBand() != nullptr)
            Place(mWidget->GetHPFBand(), QPoint(20, 20));
        if (mWidget->GetLPFBand() != nullptr)
            Place(mWidget->GetLPFBand(), QPoint(380, 20));
        // Band 1 is the target. The farthest press in the table is 59 px to its left, at column
        // 191, which is still 151 columns from band 0.
        const QPoint bands[4] = {QPoint(40, 100), QPoint(250, 150), QPoint(330, 60), QPoint(380, 180)};
        for (int b = 0; b < mWidget->GetNumberOfBands() && b < 4; ++b)
            Place(mWidget->GetBand(b), bands[b]);
    }
    UWORD Driver() const { return mWidget->GetDriver()->GetHandle(); }

    // Members are destroyed in reverse order, so even without TearDown the widget would go before
    // the sink and the sink before the core.
    std::unique_ptr<cCoreRunner> mCore;
    std::unique_ptr<cProbe> mSink;
    std::unique_ptr<cParametricWidget> mWidget;
};

// What the driver sent on its parameters, not the links' own messages.
std::vector<sReceived> Sends(cProbe &probe)
{
    // Order of arrival is kept; the driver test relies on it to check that gain comes before
    // frequency.
    std::vector<sReceived> sends;
    for (const sReceived &received : probe.Received())
        if (received.mMethod >= PARAMETER_BASE)
            sends.push_back(received);
    return sends;
}

// One row of the press test: a scale, an arrangement and the selection it should lead to.
struct sPress
{
    const char *mName;
    // Applied before the widget is built, so the whole widget lives at this scale.
    double mScale;
    // Sets the widget up and gives the press point.
    QPoint (*mArrange)(cParametricWidget &widget);
    // A band number from 0 up, or one of the widget's selection constants. The signal checks read
    // 0 and above as a band.
    SWORD mSelected;
};

QPoint Band1(cParametricWidget &w)
{
    return QPoint(w.GetBand(1)->GetHandleX(), w.GetBand(1)->GetHandleY());
}
// Left of band 1's square by `gap` pixels; the square starts int(8 s) left.
template <int GAP> QPoint LeftOfBand1(cParametricWidget &w)
{
    // With GAP 31 at scale 1.0 the press is 8 + 31 = 39 px left of the centre; with GAP 47 at 1.5
    // it is 12 + 47 = 59 px. The gap is a template argument because mArrange is a plain function
    // pointer and cannot carry a value.
    const double s = cScreenScaling::GetScalingFactor();
    return Band1(w) - QPoint(int(8 * s) + GAP, 0);
}
// Puts the filters 2 px and band 0 1 px from band 1, so the press on band 1 lies inside all four
// squares and only the order of precedence can decide.
QPoint AllTogether(cParametricWidget &w)
{
    const QPoint at = Band1(w);
    w.GetHPFBand()->SetHandleX(at.x() + 2);
    w.GetHPFBand()->SetHandleY(at.y());
    w.GetLPFBand()->SetHandleX(at.x() - 2);
    w.GetLPFBand()->SetHandleY(at.y());
    w.GetBand(0)->SetHandleX(at.x() + 1);
    w.GetBand(0)->SetHandleY(at.y());
    return at;
}
// Builds on AllTogether: with the high-pass hidden, the low-pass is next in line although both
// bands are closer to the press.
QPoint HiddenHighPass(cParametricWidget &w)
{
    const QPoint at = AllTogether(w);
    w.GetHPFBand()->SetVisible(false);
    return at;
}
// With no filter left, band 0 is expected even though band 1 is exactly under the press: inside
// both squares, the lower number wins.
QPoint HiddenFilters(cParametricWidget &w)
{
    const QPoint at = HiddenHighPass(w);
    w.GetLPFBand()->SetVisible(false);
    w.SetBandBypass(0, 1); // a bypassed band still takes the touch
    return at;
}
QPoint BandPassFarAway(cParametricWidget &w)
{
    w.SetBandPass(true);
    QApplication::processEvents();
    // Spread put band 3 at (380, 180), just 15 px away in each direction, yet the band-pass point
    // must take the press.
    return QPoint(395, 195);
}
} // namespace ParametricWidgetTouchTestDetail

using namespace ParametricWidgetTouchTestDetail;

TEST_F(cParametricWidgetTouchTest, APressPicksTheNearestPointWithinReachFiltersFirst)
{
    // The reach grows with the scale: 32 px at 1.0 becomes 32 * 1.5 = 48 px at 1.5. A gap equal to
    // the reach already misses, so each limit is tested on both sides.
    const sPress rows[] = {
        {"31 px from the square", 1.0, &LeftOfBand1<31>, 1},
        {"32 px from the square", 1.0, &LeftOfBand1<32>, cParametricWidget::NO_BAND_SELECTED},
        {"47 px from the square at 1.5", 1.5, &LeftOfBand1<47>, 1},
        {"48 px from the square at 1.5", 1.5, &LeftOfBand1<48>, cParametricWidget::NO_BAND_SELECTED},
        {"inside every square", 1.0, &AllTogether, cParametricWidget::HPF_BAND_SELECTED},
        {"the high-pass hidden", 1.0, &HiddenHighPass, cParametricWidget::LPF_BAND_SELECTED},
        {"both filters hidden", 1.0, &HiddenFilters, 0},
        {"band pass", 1.0, &BandPassFarAway, cParametricWidget::BAND_PASS_SELECTED},
    };
    for (const sPress &row : rows)
    {
        SCOPED_TRACE(row.mName);
        cScreenScaling::SetScalingFactor(row.mScale);
        Make(cParametricWidget::PEQ_MODE_FILTERS_AND_BANDS);
        // The first paint is finished before Spread places the handles by hand.
        Grab();
        Spread();
        const QPoint at = row.mArrange(*mWidget);
        // The spies start after the arrangement, so they count only what the press emits.
        QSignalSpy band(mWidget.get(), &cParametricWidget::PEQBandSelected);
        QSignalSpy hpf(mWidget.get(), &cParametricWidget::HPFBandSelected);
        QSignalSpy lpf(mWidget.get(), &cParametricWidget::LPFBandSelected);
        QSignalSpy bandPass(mWidget.get(), &cParametricWidget::BandPassSelected);
        Press(at);
        EXPECT_EQ(mWidget->GetSelectedBand(), row.mSelected);
        // One selection gives one signal, of the matching kind only; a miss leaves all four counts
        // at 0.
        EXPECT_EQ(band.count(), row.mSelected >= 0 ? 1 : 0);
        EXPECT_EQ(hpf.count(), row.mSelected == cParametricWidget::HPF_BAND_SELECTED ? 1 : 0);
        EXPECT_EQ(lpf.count(), row.mSelected == cParametricWidget::LPF_BAND_SELECTED ? 1 : 0);
        EXPECT_EQ(bandPass.count(), row.mSelected == cParametricWidget::BAND_PASS_SELECTED ? 1 : 0);
        // Make constructs the new widget before its assignment deletes the old one, so the old one
        // is dropped here to keep the two from overlapping.
        mWidget.reset();
    }
}

TEST_F(cParametricWidgetTouchTest, TheHitSquareAndTheDrawnCircleDifferByAPixelAtMost)
{
    for (double scale : {1.0, 1.25, 1.5, 1.1})
    {
        cScreenScaling::SetScalingFactor(scale);
        // The second centre pushes part of the square past the top left corner, and the third is
        // the last pixel of a 400 by 200 graph.
        for (const QPoint centre : {QPoint(100, 50), QPoint(7, 3), QPoint(399, 199)})
        {
            const QRect hit = cParametricWidget::GetRect(centre);
            const QRect circle = cParametricWidget::GetCircleRect(centre);
            // The width is cut to whole pixels: 16 * 1.1 = 17.6 gives 17. That rounding is why the
            // edges below may differ by one.
            EXPECT_EQ(hit.width(), int(16 * scale)) << scale;
            EXPECT_LE(std::abs(hit.left() - circle.left()), 1) << scale;
            EXPECT_LE(std::abs(hit.top() - circle.top()), 1) << scale;
            EXPECT_LE(std::abs(hit.right() - circle.right()), 1) << scale;
            EXPECT_LE(std::abs(hit.bottom() - circle.bottom()), 1) << scale;
        }
    }
}

TEST_F(cParametricWidgetTouchTest, ALoneLowPassTakesAnyPress)
{
    Make(cParametricWidget::PEQ_MODE_LPF);
    Grab();
    // Point and press are in opposite corners, 388 columns apart, far beyond the normal reach.
    Place(mWidget->GetLPFBand(), QPoint(390, 10));
    QSignalSpy lpf(mWidget.get(), &cParametricWidget::LPFBandSelected);
    Press(QPoint(2, 198));
    EXPECT_EQ(mWidget->GetSelectedBand(), cParametricWidget::LPF_BAND_SELECTED);
    EXPECT_EQ(lpf.count(), 1);
}

TEST_F(cParametricWidgetTouchTest, ADragMovesGainOnlyForTypesThatUseItAndEmitsNothing)
{
    // Type: whether dragging up changes the band's gain.
    const bool movesGain[8] = {true, true, true, false, false, true, false, false};
    for (UBYTE type = 0; type < 8; ++type)
    {
        SCOPED_TRACE(int(type));
        Make(cParametricWidget::PEQ_MODE_FOUR_BANDS);
        // In the units of this axis 26007 falls near column 133, which leaves room for the drag to
        // the right.
        mWidget->SetFreq(1, 26007);
        mWidget->SetEQType(1, type);
        Grab();
        // Read after SetEQType, because types 3, 4, 6 and 7 force a gain of their own there.
        const GAIN before = mWidget->GetGraphGain(1);
        const QPoint start = Handle(mWidget->GetBand(1));
        QSignalSpy gains(mWidget.get(), &cParametricWidget::GainChanged);
        QSignalSpy freqs(mWidget.get(), &cParametricWidget::FrequencyChanged);
        Press(start);
        ASSERT_EQ(mWidget->GetSelectedBand(), 1);
        // Rows count downwards, so -20 is up; at 5 px per dB that asks for 4 dB more. The
        // frequency must follow for every type, even where the gain stays.
        MoveTo(start + QPoint(20, -20));
        EXPECT_EQ(Handle(mWidget->GetBand(1)).y(), movesGain[type] ? start.y() - 20 : start.y());
        EXPECT_EQ(mWidget->GetGraphGain(1) != before, movesGain[type]);
        EXPECT_NE(mWidget->GetGraphFreq(1), 26007);
        // The change is visible in the graph alone. The driver still notices it and sends it on
        // its next tick, as the driver test shows.
        EXPECT_EQ(gains.count(), 0);
        EXPECT_EQ(freqs.count(), 0);
        mWidget.reset();
    }
}

TEST_F(cParametricWidgetTouchTest, TheBandPassPointStopsAtFiftyHertzAndTwelveKilohertz)
{
    Make(cParametricWidget::PEQ_MODE_FOUR_BANDS);
    mWidget->SetBandPass(true);
    Grab();
    // In band pass any press takes the point, so it need not be hit.
    Press(QPoint(200, 100));
    ASSERT_EQ(mWidget->GetSelectedBand(), cParametricWidget::BAND_PASS_SELECTED);
    const cPEQGraph *graph = mWidget->GetGraph();
    const int x200Hz = int(graph->GetGraphPosFromFreq(26007));
    // Press and point may differ: move relative to where the press was.
    const QPoint offset(int(graph->GetGraphPosFromFreq(mWidget->GetBandPassFreq())) - 200, 0);
    // The offset is point minus press, so moving to X - offset shifts the point by exactly what it
    // needs to land on column X.
    MoveTo(QPoint(x200Hz, 100) - offset);
    // The axis starts at 10699 and spans 45923 over 400 columns. Column 133 gives 10699 + 15269 =
    // 25968, a little under 26007 because columns are whole pixels.
    EXPECT_EQ(mWidget->GetBandPassFreq(), 10699 + (45923 * x200Hz) / 400);
    MoveTo(QPoint(-1, 100) - offset);
    // Past the left edge the point is set to its lower limit, and past the right edge to its upper
    // one.
    EXPECT_EQ(mWidget->GetBandPassFreq(), 16791);
    MoveTo(QPoint(401, 100) - offset);
    EXPECT_EQ(mWidget->GetBandPassFreq(), 53226);
    // Inside the graph but below 50 Hz (column 10 is about 24 Hz): no change.
    MoveTo(QPoint(10, 100) - offset);
    // Column 10 stands for 10699 + 1148 = 11847, below the limit of 16791. Inside the graph such a
    // move is ignored, not clamped, so the last value stays.
    EXPECT_EQ(mWidget->GetBandPassFreq(), 53226);
    // Above 12 kHz inside the graph: no change either.
    MoveTo(QPoint(399, 100) - offset);
    // Column 399 stands for 10699 + 45808 = 56507, above 53226. The value would be the same if
    // this move were clamped.
    EXPECT_EQ(mWidget->GetBandPassFreq(), 53226);
}

TEST_F(cParametricWidgetTouchTest, SettingATypeForcesItsGainWithASignal)
{
    struct sRow
    {
        UBYTE mType;
        bool mForced;
        GAIN mGain;
    };
    // Gains count 256 to the dB, so -2304 is -9 dB. Types 8 and 255 lie past the known 0 to 7 and
    // must leave the gain as it is.
    const sRow rows[] = {{6, true, -2304}, {7, true, -2304}, {3, true, 0}, {4, true, 0},
                         {0, false, 1000}, {5, false, 1000}, {8, false, 1000}, {255, false, 1000}};
    Make(cParametricWidget::PEQ_MODE_FOUR_BANDS);
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(int(row.mType));
        // Undoes the gain forced by the row before, and does so before the connection is made so
        // that it is not recorded.
        mWidget->SetGain(2, 1000);
        std::vector<std::pair<int, int>> gains;
        const QMetaObject::Connection c = QObject::connect(
            mWidget.get(), &cParametricWidget::GainChanged, [&](UBYTE b, GAIN g) { gains.emplace_back(b, g); });
        mWidget->SetEQType(2, row.mType);
        // The lambda refers to this row's vector, so the connection must end before the vector
        // does.
        QObject::disconnect(c);
        EXPECT_EQ(mWidget->GetGraphGain(2), row.mGain);
        const std::vector<std::pair<int, int>> expected =
            row.mForced ? std::vector<std::pair<int, int>>{{2, row.mGain}} : std::vector<std::pair<int, int>>{};
        EXPECT_EQ(gains, expected);
    }
}

TEST_F(cParametricWidgetTouchTest, AValueFromOutsideTheGraphLeavesThePointOutsideUntilDragged)
{
    Make(cParametricWidget::PEQ_MODE_FOUR_BANDS);
    mWidget->SetFreq(1, 26007);
    mWidget->SetGain(1, 25 * 256); // the axis ends at +20 dB, the band at +15
    Grab();
    // Row of +25 dB on a -20..+20 axis 200 px high: int((20 - 25) * 5 + 0.5).
    EXPECT_EQ(mWidget->GetBand(1)->GetHandleY(), -24);
    EXPECT_EQ(mWidget->GetGraphGain(1), 25 * 256);
    // Row 2 is 26 px below the handle, outside its square but within reach, so a point above the
    // graph can still be picked up.
    Press(QPoint(mWidget->GetBand(1)->GetHandleX(), 2));
    ASSERT_EQ(mWidget->GetSelectedBand(), 1);
    MoveTo(QPoint(mWidget->GetBand(1)->GetHandleX(), 3));
    // A single pixel of drag is enough to pull the gain from +25 dB to the band's own limit of +15
    // dB.
    EXPECT_EQ(mWidget->GetGraphGain(1), 15 * 256);
    EXPECT_EQ(mWidget->GetBand(1)->GetHandleY(), mWidget->GetBand(1)->GetRangeTop());
}

TEST_F(cParametricWidgetTouchTest, ABandOutOfRangeIsTracedAndStillRepaints)
{
    Make(cParametricWidget::PEQ_MODE_FOUR_BANDS);
    Grab();
    cPaintCounter paints;
    mWidget->installEventFilter(&paints);
    cTraceCollector traces;
    // The four bands are 0 to 3. A repaint is still expected for 7, although no band changed.
    mWidget->SetBandBypass(7, 1);
    QApplication::processEvents();
    EXPECT_EQ(traces.Count("Band out of range!"), 1);
    EXPECT_GE(paints.mPaints, 1);
    mWidget->removeEventFilter(&paints);
}

TEST_F(cParametricWidgetTouchTest, ANewRangeMovesNoPointAndRepaintsNothing)
{
    Make(cParametricWidget::PEQ_MODE_FOUR_BANDS);
    mWidget->SetFreq(1, 34000);
    // Gets the repaint caused by SetFreq out of the way before the counter is installed.
    Grab();
    const QPoint before = Handle(mWidget->GetBand(1));
    cPaintCounter paints;
    mWidget->installEventFilter(&paints);
    // The new range starts above the current 34000, so a band forced into it would visibly move.
    mWidget->SetFreqRange(1, 36000, 40000);
    QApplication::processEvents();
    EXPECT_EQ(paints.mPaints, 0);
    EXPECT_EQ(Handle(mWidget->GetBand(1)), before);
    EXPECT_EQ(mWidget->GetFreqRangeMin(1), 36000);
    mWidget->removeEventFilter(&paints);
}

TEST_F(cParametricWidgetTouchTest, BandPassSignalsEachTimeButChangesTheGraphOnceAndClearsTheSelection)
{
    Make(cParametricWidget::PEQ_MODE_FOUR_BANDS);
    Grab();
    QSignalSpy signal(mWidget.get(), &cParametricWidget::BandPassSignal);
    // Gives the switch to band pass a selection to clear.
    mWidget->ExternalSelectPEQBand(2);
    mWidget->SetBandPass(true);
    EXPECT_TRUE(mWidget->GetBand(3)->GetBandPass()); // the bands follow at once
    QApplication::processEvents();
    EXPECT_TRUE(mWidget->GetBandPass());
    EXPECT_EQ(mWidget->GetSelectedBand(), cParametricWidget::NO_BAND_SELECTED);
    // Selected again so that the repeated call below would show if it cleared the selection. It
    // emits its signal, but the mode is already on and the selection survives.
    mWidget->ExternalSelectBandPassBand();
    mWidget->SetBandPass(true);
    QApplication::processEvents();
    EXPECT_EQ(signal.count(), 2);
    EXPECT_EQ(mWidget->GetSelectedBand(), cParametricWidget::BAND_PASS_SELECTED); // nothing changed
    mWidget->SetBandPass(false);
    QApplication::processEvents();
    EXPECT_FALSE(mWidget->GetBandPass());
    EXPECT_EQ(mWidget->GetSelectedBand(), cParametricWidget::NO_BAND_SELECTED);
}

TEST_F(cParametricWidgetTouchTest, PointsAreDrawnWhileEnabledTheSelectedOneFilledAndBandPassAlone)
{
    Make(cParametricWidget::PEQ_MODE_FOUR_BANDS);
    mWidget->SetFreq(1, 30000);
    mWidget->SetGain(1, 6 * 256);
    mWidget->ExternalSelectPEQBand(1);
    QImage image = Grab();
    const QPoint centre = Handle(mWidget->GetBand(1));
    // The centre pixel has the lightened band colour only while the point is filled, so this one
    // pixel tells filled from hollow or absent.
    const QColor filled = mWidget->GetBand(1)->GetColour().lighter(150);
    EXPECT_EQ(image.pixelColor(centre).rgb(), filled.rgb());
    mWidget->ExternalSelectPEQBand(2);
    image = Grab();
    EXPECT_NE(image.pixelColor(centre).rgb(), filled.rgb());
    mWidget->ExternalSelectPEQBand(1);
    // Band 1 is selected again first, so only the disabled state can explain the missing fill.
    mWidget->setEnabled(false);
    image = Grab();
    EXPECT_NE(image.pixelColor(centre).rgb(), filled.rgb());
    mWidget->setEnabled(true);
    // Band pass: only the band-pass point, filled once selected.
    mWidget->SetBandPass(true);
    QApplication::processEvents();
    // Switching to band pass cleared the selection. Without selecting the band again, the pixel
    // would differ for that reason alone and prove nothing about hidden bands.
    mWidget->ExternalSelectPEQBand(1);
    image = Grab();
    EXPECT_NE(image.pixelColor(centre).rgb(), filled.rgb());
}

TEST_F(cParametricWidgetTouchTest, BeforeInitOnlyTheScaleIsDrawn)
{
    Make(cParametricWidget::PEQ_MODE_FOUR_BANDS, false);
    const QImage image = Grab();
    // The paint in Grab has brought the scale up to date, so the pixmap fetched next is the one
    // that was drawn.
    EXPECT_FALSE(mWidget->IsScaleDirty());
    // QImage also compares the format, so the scale is converted to that of the grabbed image
    // first.
    EXPECT_EQ(image, mWidget->GetScale().toImage().convertToFormat(image.format()));
}

TEST_F(cParametricWidgetTouchTest, TheCompactLowPassPutsZeroDecibelsJustBelowTheTop)
{
    Make(cParametricWidget::PEQ_MODE_LPF_9);
    mWidget->SetLPFFreq(56622); // flat across the graph
    const QImage image = Grab();
    const QColor small = mWidget->GetLPFBand()->GetSmallColour();
    // Filled from row 3 down to the bottom, in the small colour at alpha 100.
    const auto over = [](const QColor &c, const QColor &b) {
        return QColor(b.red() + (c.red() - b.red()) * 100 / 255, b.green() + (c.green() - b.green()) * 100 / 255,
                      b.blue() + (c.blue() - b.blue()) * 100 / 255);
    };
    // For example, a channel of 211 over 11 gives 11 + 200 * 100 / 255 = 89.
    const QColor expected = over(small, GRAPH_AREA);
    // Row 20 is the telling one: on a -20 to +20 axis 0 dB would be at row 100 and nothing above
    // it would be filled. The tolerance of 3 absorbs rounding in the blend.
    for (int y : {20, 100, 180})
    {
        const QColor got = image.pixelColor(250, y);
        EXPECT_NEAR(got.red(), expected.red(), 3) << y;
        EXPECT_NEAR(got.green(), expected.green(), 3) << y;
        EXPECT_NEAR(got.blue(), expected.blue(), 3) << y;
    }
}

TEST_F(cParametricWidgetTouchTest, TheDriverSendsWhatTheGraphChangedOnceAndNothingItReceived)
{
    Make(cParametricWidget::PEQ_MODE_FOUR_BANDS);
    // Slots 0 and 1 take band 1's gain and frequency, slots 2 and 3 the gains of bands 2 and 3.
    Listen(P::Gain(4, 1), 0);
    Listen(P::Frequency(4, 1), 1);
    Listen(P::Gain(4, 2), 2);
    Listen(P::Gain(4, 3), 3);
    // The links must be up before anything is sent, or the probe would miss it.
    ASSERT_TRUE(cCoreRunner::Settle());

    // Received: band 2's gain reaches the graph and does not come back.
    ASSERT_TRUE(cCoreRunner::Post(Driver(), P::Gain(4, 2), {0x83, 0x00}));
    // On the wire 0x8000 is 0 dB, so 0x8300 is 0x300, or +3 dB.
    EXPECT_EQ(mWidget->GetGraphGain(2), 0x300);
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(Sends(*mSink).empty());

    // A drag of band 1: gain then frequency on the next tick, once.
    mWidget->SetFreq(1, 26007);
    // The driver gets by message the same frequency the graph was just given.
    ASSERT_TRUE(cCoreRunner::Post(Driver(), P::Frequency(4, 1), {0x65, 0x97})); // 26007
    Grab();
    // Whatever the setup sent is dropped, so only the drag is counted.
    mSink->Clear();
    const QPoint start = Handle(mWidget->GetBand(1));
    Press(start);
    MoveTo(start + QPoint(15, -15));
    ASSERT_TRUE(cCoreRunner::Tick());
    // The first tick sends; the second is there to show that nothing is sent again.
    ASSERT_TRUE(cCoreRunner::Tick());
    const std::vector<sReceived> sent = Sends(*mSink);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].mMethod, PARAMETER_BASE + 0);
    EXPECT_EQ(sent[0].Word(0), GainToUWORD(mWidget->GetGraphGain(1)));
    EXPECT_EQ(sent[1].mMethod, PARAMETER_BASE + 1);
    EXPECT_EQ(sent[1].Word(0), mWidget->GetGraphFreq(1));

    // A fixed shelf received: its forced gain goes out on the next tick, once.
    mSink->Clear();
    ASSERT_TRUE(cCoreRunner::Post(Driver(), P::Type(4, 1), {6}));
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_TRUE(cCoreRunner::Tick());
    std::vector<sReceived> gains = mSink->ReceivedWithMethod(PARAMETER_BASE + 0);
    ASSERT_EQ(gains.size(), 1u);
    // The forced -2304 travels as 32768 - 2304 = 30464. It goes out because the graph made that
    // change itself, unlike the type it received.
    EXPECT_EQ(gains[0].Word(0), 30464);
    ASSERT_TRUE(cCoreRunner::Post(Driver(), P::Gain(4, 3), {0x83, 0x00}));
    // Band 3 was first given +3 dB, so that forcing it to 0 is a real change; clearing here leaves
    // only what the type causes.
    mSink->Clear();
    ASSERT_TRUE(cCoreRunner::Post(Driver(), P::Type(4, 3), {3}));
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_TRUE(cCoreRunner::Tick());
    gains = mSink->ReceivedWithMethod(PARAMETER_BASE + 3);
    ASSERT_EQ(gains.size(), 1u);
    EXPECT_EQ(gains[0].Word(0), 0x8000);

    // Off: -32767 travels as the word 0 both ways.
    mSink->Clear();
    ASSERT_TRUE(cCoreRunner::Post(Driver(), P::Gain(4, 2), {0, 0}));
    // Taking 0x8000 from the word 0 would give -32768, so off is a case of its own and not part of
    // the usual offset.
    EXPECT_EQ(mWidget->GetGraphGain(2), -32767);
    mWidget->SetGain(1, -32767);
    ASSERT_TRUE(cCoreRunner::Tick());
    gains = Sends(*mSink);
    // Only band 1, changed in the widget, is sent; band 2's off came from outside and is not
    // echoed though slot 2 listens for it.
    ASSERT_EQ(gains.size(), 1u);
    EXPECT_EQ(gains[0].mMethod, PARAMETER_BASE + 0);
    EXPECT_EQ(gains[0].Word(0), 0);

    // A Q type is only traced.
    cTraceCollector traces;
    // Kept to show that the message leaves the band's gain alone.
    const GAIN gain = mWidget->GetGraphGain(0);
    ASSERT_TRUE(cCoreRunner::Post(Driver(), P::QType(4, 0), {1}));
    EXPECT_EQ(traces.Count("PEQ Graph Driver QType. Handling NYI"), 1);
    EXPECT_EQ(mWidget->GetGraphGain(0), gain);
}
