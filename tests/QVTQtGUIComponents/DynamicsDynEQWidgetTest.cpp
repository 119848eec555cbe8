// The dynamic-EQ graph offscreen at 665 x 320 with a recording driver and
// its meter object on a running core: the static and dynamic curves and
// their colours, the static gain above and below the threshold, bypass, the
// drag points, picking and dragging with mouse and touch, the meter
// object's repaint requests, and the traces of a band out of range.
#include "QVTQtGUIComponents/Dynamics/DynamicsDynEQWidget.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/DynamicsFormProtocol.h"
#include "QVTCommon/TouchScreen/Dynamics/DynamicsBandMeterNetObject.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/DynamicsImages.h"
#include "QtGUIComponents/Widgets/JTCCTextHover.h"

#include "Support/CoreHarness.h"
#include "Support/LeftButtonDrag.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace DynamicsDynEQWidgetTestDetail
{
// The name under which the graph creates its meter object; one test reads it back from that
// object.
constexpr const char *METERS = "Test Form DynEQ Meter Netobject";
// Black, so that a translucent colour drawn over it is simply the colour times its alpha, which
// OverBlack relies on.
const QColor BACKGROUND(0, 0, 0);

// What the graph reported, in order.
class cRecordingDriver : public iDynamicsDynEQGraphDriver
{
public:
    void DynEQFrequencyDragged(ePravelDynEQBandSubType band, UWORD frequency) override
    {
        // Kind, band and value go into one string, so a single comparison covers all three, and
        // the vector keeps the order of the calls.
        mCalls.push_back("frequency " + std::to_string(band) + " " + std::to_string(frequency));
    }
    void DynEQFrequencyDragpointActive(ePravelDynEQBandSubType band) override
    {
        mCalls.push_back("frequency point " + std::to_string(band));
    }
    void DynEQCutBoostDragged(ePravelDynEQBandSubType band, UWORD index) override
    {
        mCalls.push_back("cut/boost " + std::to_string(band) + " " + std::to_string(index));
    }
    void DynEQCutBoostDragpointActive(ePravelDynEQBandSubType band) override
    {
        mCalls.push_back("cut/boost point " + std::to_string(band));
    }
    // 109 steps from -0.96 to +0.96 around no action at 54.
    double DynEQGetRatioForCutBoost(signed char index) override { return Ratio(index); }
    static double Ratio(int index)
    {
        // Holds the index to 0 to 108, so both ends stay at 0.96 in size. Index 54 gives 0 and
        // each step adds about 0.0178: index 71 gives 17 * 0.96 / 54 = 0.302, which over 20 dB
        // makes the 6.04 dB of the gain drag test.
        const int clamped = index < 0 ? 0 : index > 108 ? 108 : index;
        return (clamped - 54) * 0.96 / 54.0;
    }
    std::vector<std::string> mCalls;
};

int Distance(const QColor &a, const QColor &b)
{
    // The sum of the three channel differences, from 0 to 765, without alpha. It serves where
    // blending makes an exact match too strict.
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// A colour of the alpha given drawn over the black background.
QColor OverBlack(const QColor &colour)
{
    const double a = colour.alphaF();
    // The products are cut to whole numbers, which may differ slightly from the painter's
    // rounding, so callers compare through Distance with a limit.
    return QColor(int(colour.red() * a), int(colour.green() * a), int(colour.blue() * a));
}
} // namespace DynamicsDynEQWidgetTestDetail

using namespace DynamicsDynEQWidgetTestDetail;

class DynamicsDynEQWidgetTest : public testing::Test
{
protected:
    void SetUp() override
    {
        using H = cUIManagerHolder;
        // The core has to run before the graph is made, as the graph brings a net object with it;
        // TearDown goes the other way round.
        mCore = std::make_unique<cCoreRunner>();
        H::SetHeldObjectFactory(H::HELD_DYNAMICS_IMAGES,
                                [](const H::sHeldObjectContext &) -> QObject * { return new cDynamicsImages; });
        // Drops a holder left from earlier, so that the new one starts with the factory just set.
        H::DeleteInstance();
        H::Instance();
        // The graph is given the address of the style; being static, it outlives each graph the
        // fixture makes.
        static const sGraphStyleData style(sFont(), 0, 3, 1, 0, QColor(0, 70, 80), QColor(0, 89, 99), BACKGROUND,
                                           QColor(0, 145, 160));
        mGraph = std::make_unique<cDynamicsDynEQWidget>(&mDriver, METERS, &style, nullptr, nullptr);
        // The columns used in the tests, such as 660 near the right end and 664 as the last one,
        // rest on this width.
        mGraph->resize(665, 320);
        mGraph->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The graph goes while the holder and the core still exist, and the events it leaves
        // behind are run before either is taken down.
        mGraph.reset();
        QApplication::processEvents();
        cUIManagerHolder::DeleteInstance();
        // An empty factory takes the place of the lambda, so other tests do not inherit it.
        cUIManagerHolder::SetHeldObjectFactory(cUIManagerHolder::HELD_DYNAMICS_IMAGES, cUIManagerHolder::tFactory());
        mCore.reset();
    }
    QImage Grab()
    {
        // Runs pending events first, so that repaints already asked for are handled before the
        // picture is taken. The fixed format gives the pixel reads the same layout each time.
        QApplication::processEvents();
        return mGraph->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    }
    // Band b switched in, acting above its threshold with the static gain
    // given (threshold -12 dBFS, so G = gain / 12).
    void SetStatic(int band, double gain, bool in = true)
    {
        mGraph->SetEQBandIn(band, in);
        mGraph->SetAboveBelow(band, true);
        // From -12 dBFS up to full scale there are 12 dB, so a wanted gain of 6 dB needs a ratio
        // of 0.5. The index 60 passed with the ratio does not enter the gain.
        mGraph->SetThreshdBFS(band, -12.0);
        mGraph->SetRatioG(band, gain / 12.0, 60);
    }
    // Sends a level as a peer would: the band is added to the method number and the level goes as
    // two bytes, high byte first. The core handles the message later, so a caller has to wait
    // before it reads the value.
    void Meter(int band, SWORD level)
    {
        // The cast keeps the bits of a negative level: -100 becomes FF 9C.
        const UWORD word = UWORD(level);
        ASSERT_TRUE(cCoreRunner::Post(mGraph->GetMeterObject()->GetHandle(),
                                      UWORD(DynamicsFormProtocol::M_BAND_METER + band), {UBYTE(word >> 8), UBYTE(word)}));
    }
    // This cuts the fraction off while PointOf rounds to the nearest pixel, so the two can be one
    // column apart for the same band.
    int ColumnOf(UWORD frequency) const { return int(mGraph->GetGraphPosFromFreq(frequency)); }
    QPoint PointOf(int band) const { return mGraph->GetBand(band)->GetDragPoint().toPoint(); }

    std::unique_ptr<cCoreRunner> mCore;
    // The graph is given the driver's address, so the driver is declared first and outlives it.
    cRecordingDriver mDriver;
    std::unique_ptr<cDynamicsDynEQWidget> mGraph;
};

TEST_F(DynamicsDynEQWidgetTest, ABellDrawsItsStaticGainAtItsFrequencyAndNothingFarFromIt)
{
    SetStatic(0, 6.0);
    mGraph->SetFreq(0, 36707);
    const QImage shot = Grab();
    const cDynamicsDynEQBand &band = *mGraph->GetBand(0);
    EXPECT_DOUBLE_EQ(band.GetStaticGain(), 6.0);
    const int column = ColumnOf(36707);
    // The curve holds one y value for each pixel column, so a column is its index.
    EXPECT_NEAR(band.GetStaticCurve().at(size_t(column)), mGraph->GetGraphPosFromGain(6.0), 0.05);
    // Columns 10 and 660 lie near the two ends of the graph, where the bell must have fallen back
    // to the zero line.
    EXPECT_NEAR(band.GetStaticCurve().at(10), mGraph->GetZeroLine(), 0.5);
    EXPECT_NEAR(band.GetStaticCurve().at(660), mGraph->GetZeroLine(), 1.0);
    const int y = int(band.GetStaticCurve().at(size_t(column)));
    EXPECT_EQ(shot.pixelColor(column, y), cDynamicsDynEQWidget::LINE_COLORS[0]);
    // A low shelf at the same frequency raises the low end instead.
    mGraph->SetEQTypeAndQ(0, cDynamicsDynEQBand::PRAVEL_DYN_EQ_LOW_SHELF, 256);
    // Called for its effect and not for its picture: events are run and the graph is painted with
    // the new type before the curve is read.
    Grab();
    EXPECT_NEAR(band.GetStaticCurve().at(5), mGraph->GetGraphPosFromGain(6.0), 0.1);
    EXPECT_NEAR(band.GetStaticCurve().at(660), mGraph->GetZeroLine(), 0.5);
}

TEST_F(DynamicsDynEQWidgetTest, TheStaticGainIsTheThresholdDistanceTimesTheRatioWithinFifteenDecibels)
{
    struct sCase
    {
        bool mAbove;
        double mThreshold;
        double mRatio;
        double mGain;
    };
    const sCase cases[] = {{true, -20.0, 0.5, 10.0},  {false, -20.0, 0.5, 15.0}, {true, -20.0, -0.5, -10.0},
                           {false, -70.0, 0.5, 5.0},  {true, -40.0, -0.96, -15.0}, {true, 0.0, 0.9, 0.0}};
    // Above the threshold the distance runs up to 0 dBFS: -20 with 0.5 gives 20 * 0.5 = 10. Below
    // it the distance runs down to -80: -20 gives 60 * 0.5 = 30, held to 15, and -70 gives 10 *
    // 0.5 = 5. In the same way 40 * -0.96 = -38.4 is held to -15, and a threshold of 0 leaves no
    // distance, so the gain is 0.
    for (const sCase &c : cases)
    {
        mGraph->SetAboveBelow(1, c.mAbove);
        mGraph->SetThreshdBFS(1, c.mThreshold);
        mGraph->SetRatioG(1, c.mRatio, 70);
        // Works the new settings into the gain and the drag point without a paint.
        mGraph->RecalculateBands();
        const cDynamicsDynEQBand &band = *mGraph->GetBand(1);
        EXPECT_DOUBLE_EQ(band.GetStaticGain(), c.mGain) << c.mAbove << " " << c.mThreshold << " " << c.mRatio;
        EXPECT_DOUBLE_EQ(band.GetDragPoint().y(), mGraph->GetGraphPosFromGain(c.mGain));
    }
    // The same G keeps the index it came with.
    mGraph->SetRatioG(1, 0.9, 12);
    // The last row of the table left the ratio at 0.9 with index 70, so the call with 0.9 and 12
    // counts as no change and its index is not taken.
    EXPECT_EQ(mGraph->GetBand(1)->GetRatioIndex(), 70);
}

TEST_F(DynamicsDynEQWidgetTest, MeterValuesDrawTheDynamicCurveFilledFromTheZeroLineInTheBandsColours)
{
    // Band 0 cuts by 10 dB now, band 3 boosts by 10 dB; the meter word is
    // 18 dB below the gain.
    mGraph->SetEQBandIn(0, true);
    mGraph->SetEQBandIn(3, true);
    mGraph->SetFreq(0, 30000);
    mGraph->SetFreq(3, 45000);
    // Each round covers all four bands, because the meter object asks for a repaint only on every
    // fourth message. The second round repeats the same levels.
    for (int round = 0; round < 2; ++round)
    {
        // Levels are in steps of 1/256 dB, so the offset of 18 dB is 4608. A cut of 10 dB goes out
        // as -2560 - 4608 = -7168, and the meter object adds the 4608 back. The -4608 sent for
        // bands 1 and 2 therefore means 0 dB.
        Meter(0, SWORD(-10 * 256 - 4608));
        Meter(1, -4608);
        Meter(2, -4608);
        Meter(3, SWORD(10 * 256 - 4608));
    }
    // Band 3 comes last in a round, so once its 10 dB has arrived as 2560 the levels sent before
    // it are in as well.
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return mGraph->GetMeterObject()->GetMeterValue(3) == 2560; }));
    const QImage shot = Grab();
    const double y0 = mGraph->GetZeroLine();
    const int cut = ColumnOf(30000);
    const int boost = ColumnOf(45000);
    const cDynamicsDynEQBand &band0 = *mGraph->GetBand(0);
    const cDynamicsDynEQBand &band3 = *mGraph->GetBand(3);
    EXPECT_EQ(band0.GetDynamicGain(), -2560);
    EXPECT_NEAR(band0.GetDynamicCurve().at(size_t(cut)), mGraph->GetGraphPosFromGain(-10.0), 0.1);
    EXPECT_NEAR(band3.GetDynamicCurve().at(size_t(boost)), mGraph->GetGraphPosFromGain(10.0), 0.1);
    // Bottom colour at the zero line, top colour at the far end: the cut
    // deepens downwards, the boost upwards.
    const int deep = int(band0.GetDynamicCurve().at(size_t(cut))) - 2;
    // Rows count downwards, so a cut's curve lies below the zero line and a boost's above it. Two
    // pixels back into the fill is therefore minus 2 for deep and plus 2 for high, which keeps the
    // samples off the edge.
    const int high = int(band3.GetDynamicCurve().at(size_t(boost))) + 2;
    EXPECT_LT(Distance(shot.pixelColor(cut, int(y0) + 2), OverBlack(cDynamicsDynEQWidget::POLY_COLORS_BOTTOM[0])), 12);
    EXPECT_LT(Distance(shot.pixelColor(cut, deep), OverBlack(cDynamicsDynEQWidget::POLY_COLORS_TOP[0])), 12);
    EXPECT_LT(Distance(shot.pixelColor(boost, int(y0) - 2), OverBlack(cDynamicsDynEQWidget::POLY_COLORS_BOTTOM[3])), 12);
    EXPECT_LT(Distance(shot.pixelColor(boost, high), OverBlack(cDynamicsDynEQWidget::POLY_COLORS_TOP[3])), 12);

    // Bypassed, every band is grey whatever its band-in state.
    SetStatic(0, 6.0);
    mGraph->SetBypass(true);
    const QImage bypassed = Grab();
    const int column = cut + 1;
    EXPECT_EQ(bypassed.pixelColor(column, int(band0.GetStaticCurve().at(size_t(column)))), cDynamicsDynEQWidget::OUT_COLOUR);
    EXPECT_LT(Distance(bypassed.pixelColor(cut, deep), OverBlack(cDynamicsDynEQWidget::OUT_COLOUR_ALPHA)), 6);
    mGraph->SetBypass(false);
    // With the bypass off again, only band 0 is switched out. It has to stay grey while the fill
    // of band 3 shows its own colour.
    mGraph->SetEQBandIn(0, false);
    const QImage out = Grab();
    EXPECT_EQ(out.pixelColor(column, int(band0.GetStaticCurve().at(size_t(column)))), cDynamicsDynEQWidget::OUT_COLOUR);
    EXPECT_LT(Distance(out.pixelColor(boost, high), OverBlack(cDynamicsDynEQWidget::POLY_COLORS_TOP[3])), 12);
}

TEST_F(DynamicsDynEQWidgetTest, DragPointsArePlainRingsAndTheExternalControllersBandIsFilledWithTheMarker)
{
    mGraph->SetFreq(0, 25000);
    mGraph->SetFreq(2, 45000);
    QImage shot = Grab();
    const QPoint p0 = PointOf(0);
    EXPECT_EQ(shot.pixelColor(p0.x(), p0.y() - 4), BACKGROUND); // hidden drag points: nothing
    mGraph->SetDrawDragPoints(true);
    mGraph->SelectTFTBand(2);
    shot = Grab();
    EXPECT_EQ(shot.pixelColor(p0.x(), p0.y() - 4), BACKGROUND);
    // The ring is met 8 pixels above the centre, while 4 pixels above it the background still
    // shows. The limit of 60 is wide because the ring's edge may be blended with the background.
    EXPECT_LT(Distance(shot.pixelColor(p0.x(), p0.y() - 8), cDynamicsDynEQWidget::DRAGPOINT_COLORS[0]), 60);
    const QPoint p2 = PointOf(2);
    // The fill is translucent, so its expected colour is worked out over the black background.
    EXPECT_LT(Distance(shot.pixelColor(p2.x(), p2.y() - 3), OverBlack(cDynamicsDynEQWidget::TFT_BAND_FILL)), 6);
    // The hollow marker's ring sits inside the filled circle.
    EXPECT_EQ(shot.pixelColor(p2.x(), p2.y() - 7), QColor(255, 255, 255));
    // Only the band picked last is marked. The extra parentheses keep the commas of the list from
    // splitting the macro's arguments.
    EXPECT_EQ(mGraph->GetTFTBands(), (std::array<bool, 4>{false, false, true, false}));
}

TEST_F(DynamicsDynEQWidgetTest, APressPicksTheNearestDragPointAndATieGoesToTheHigherBand)
{
    // Gives 20000, 28000, 36000 and 44000; band 1 is then moved onto band 2 to make the tie.
    for (int b = 0; b < 4; ++b)
        mGraph->SetFreq(b, UWORD(20000 + 8000 * b));
    mGraph->SetFreq(1, 36000);
    mGraph->SetFreq(2, 36000); // bands 1 and 2 on one spot
    Grab();
    const QPoint p0 = PointOf(0);
    const QPoint p2 = PointOf(2);
    struct sCase
    {
        QPoint mAt;
        const char *mPicked;
    };
    // A press 20 pixels beside or 30 below a point still picks it and one 60 below does not, so
    // the reach ends somewhere between 30 and 60 pixels. Where bands 1 and 2 coincide, band 2 is
    // reported.
    const sCase cases[] = {{p0 + QPoint(20, 0), "frequency point 0"},
                           {p2, "frequency point 2"},
                           {p2 + QPoint(0, 30), "frequency point 2"},
                           {p0 + QPoint(0, 60), nullptr}};
    for (const sCase &c : cases)
    {
        mDriver.mCalls.clear();
        QTest::mousePress(mGraph.get(), Qt::LeftButton, Qt::NoModifier, c.mAt);
        if (c.mPicked != nullptr)
        {
            ASSERT_EQ(mDriver.mCalls, std::vector<std::string>{c.mPicked}) << c.mAt.x() << "," << c.mAt.y();
            EXPECT_NE(mGraph->GetSelectedBand(), cDynamicsDynEQWidget::NO_BAND);
        }
        else
        {
            EXPECT_TRUE(mDriver.mCalls.empty());
            EXPECT_EQ(mGraph->GetSelectedBand(), cDynamicsDynEQWidget::NO_BAND);
        }
        // The release ends the selection, so each case starts with no band held.
        QTest::mouseRelease(mGraph.get(), Qt::LeftButton, Qt::NoModifier, c.mAt);
        EXPECT_EQ(mGraph->GetSelectedBand(), cDynamicsDynEQWidget::NO_BAND);
    }
    // With the mouse the drag points need not be drawn; the last picked
    // band is remembered.
    EXPECT_FALSE(mGraph->GetDrawDragPoints());
    // The 2 comes from the third case; the fourth press picked nothing and does not clear it.
    EXPECT_EQ(mGraph->GetLastSelectedBand(), 2);
}

TEST_F(DynamicsDynEQWidgetTest, AFrequencyDragReportsTheCodeUnderThePointWithinTheBandsRange)
{
    // The other points are placed away from band 1, so that the press finds it as the nearest.
    // They do not bound the drag, which goes past both of them below.
    mGraph->SetFreq(1, 30000);
    mGraph->SetFreq(2, 45000);
    mGraph->SetFreq(3, 50000);
    Grab();
    const QPoint start = PointOf(1);
    const double x = mGraph->GetBand(1)->GetDragPoint().x();
    // Pressed 3 pixels right of the point and 2 below it: if the point jumped to the pointer, its
    // final position would be 3 pixels off.
    QTest::mousePress(mGraph.get(), Qt::LeftButton, Qt::NoModifier, start + QPoint(3, 2));
    LeftButtonDrag::MoveTo(mGraph.get(), start + QPoint(3 + 100, 2));
    ASSERT_EQ(mDriver.mCalls.size(), 2u);
    EXPECT_EQ(mDriver.mCalls[0], "frequency point 1");
    // The offset of the press is kept: the point moved by 100 pixels.
    EXPECT_DOUBLE_EQ(mGraph->GetBand(1)->GetDragPoint().x(), x + 100.0);
    EXPECT_EQ(mDriver.mCalls[1], "frequency 1 " + std::to_string(mGraph->GetFreqFromGraphPos(x + 100.0)));
    // The last column lies beyond the band's range, so the report stops at the upper limit; the
    // first column does the same at the lower one.
    LeftButtonDrag::MoveTo(mGraph.get(), QPoint(664, start.y()));
    EXPECT_EQ(mDriver.mCalls.back(), "frequency 1 " + std::to_string(0xDA71));
    LeftButtonDrag::MoveTo(mGraph.get(), QPoint(0, start.y()));
    EXPECT_EQ(mDriver.mCalls.back(), "frequency 1 " + std::to_string(0x3BCB));
    QTest::mouseRelease(mGraph.get(), Qt::LeftButton, Qt::NoModifier, QPoint(0, start.y()));
}

TEST_F(DynamicsDynEQWidgetTest, AGainDragStepsTheCutBoostIndexNearestTheTargetAndOnlyWhenItChanges)
{
    // Above a threshold of -20 dBFS each index step is 20 x 0.96 / 54 dB.
    mGraph->SetDragModeIsGain(true);
    mGraph->SetAboveBelow(2, true);
    mGraph->SetThreshdBFS(2, -20.0);
    mGraph->SetRatioG(2, 0.0, 54);
    mGraph->SetFreq(2, 36000);
    mGraph->SetFreq(3, 50000);
    mGraph->SetFreq(1, 20000);
    Grab();
    const QPoint start = PointOf(2);
    // The moves below are worked out from the zero line, so the point has to start there; index 54
    // with a ratio of 0 puts it there.
    ASSERT_EQ(start.y(), int(mGraph->GetZeroLine()));
    QTest::mousePress(mGraph.get(), Qt::LeftButton, Qt::NoModifier, start);
    ASSERT_EQ(mDriver.mCalls, std::vector<std::string>{"cut/boost point 2"});
    // A sideways move leaves the index at 54, so there is nothing to report.
    LeftButtonDrag::MoveTo(mGraph.get(), start + QPoint(5, 0)); // no vertical move
    EXPECT_EQ(mDriver.mCalls.size(), 1u);
    struct sCase
    {
        double mGain;
        int mIndex;
    };
    // +6 dB lies between 70 (5.69 dB) and 71 (6.04 dB), past their middle;
    // -3 dB between 46 (-2.84) and 45 (-3.2), short of it; +20 dB is held to
    // the +15 dB limit, which 97 (15.3 dB, shown as 15) is the first to reach.
    const sCase cases[] = {{6.0, 71}, {-3.0, 46}, {20.0, 97}, {-20.0, 11}};
    // The lower limit mirrors the upper: 11 and 97 are both 43 steps from 54, and 43 * 20 * 0.96 /
    // 54 is 15.3 dB.
    for (const sCase &c : cases)
    {
        mDriver.mCalls.clear();
        // Takes the distance between the wanted gain and the zero line and adds it to the row of
        // the press, since the drag goes by the way moved from there.
        const double y = mGraph->GetGraphPosFromGain(c.mGain) - mGraph->GetZeroLine() + start.y();
        LeftButtonDrag::MoveTo(mGraph.get(), QPoint(start.x(), int(std::lround(y))));
        // A move makes one report however many steps it crosses: going from 71 to 46 gives one
        // call and not 25.
        ASSERT_EQ(mDriver.mCalls.size(), 1u) << c.mGain;
        EXPECT_EQ(mDriver.mCalls[0], "cut/boost 2 " + std::to_string(c.mIndex)) << c.mGain;
    }
    QTest::mouseRelease(mGraph.get(), Qt::LeftButton, Qt::NoModifier, start);
}

TEST_F(DynamicsDynEQWidgetTest, TouchesActOnlyWhileDragPointsAreDrawn)
{
    QTouchDevice *device = QTest::createTouchDevice();
    mGraph->SetFreq(3, 40000);
    Grab();
    const QPoint point = PointOf(3);
    // Each touch sequence is a temporary that sends its event when it is destroyed at the end of
    // the statement, so press, move and release arrive one after the other.
    QTest::touchEvent(mGraph.get(), device).press(0, point, mGraph.get());
    QTest::touchEvent(mGraph.get(), device).move(0, point + QPoint(40, 0), mGraph.get());
    QTest::touchEvent(mGraph.get(), device).release(0, point + QPoint(40, 0), mGraph.get());
    // With the points hidden, a press that hits a point exactly still reports nothing; the same
    // touch is repeated below with the points drawn.
    EXPECT_TRUE(mDriver.mCalls.empty());

    mGraph->SetDrawDragPoints(true);
    QTest::touchEvent(mGraph.get(), device).press(0, point, mGraph.get());
    QTest::touchEvent(mGraph.get(), device).move(0, point + QPoint(40, 0), mGraph.get());
    ASSERT_EQ(mDriver.mCalls.size(), 2u);
    EXPECT_EQ(mDriver.mCalls[0], "frequency point 3");
    // A search from position 0 checks only how the string begins; the frequency reached is left
    // open.
    EXPECT_EQ(mDriver.mCalls[1].rfind("frequency 3 ", 0), 0u);
    // Hiding the points drops the selection and the hovers.
    mGraph->SetDrawDragPoints(false);
    EXPECT_EQ(mGraph->GetSelectedBand(), cDynamicsDynEQWidget::NO_BAND);
    // The finger is still down when the points are hidden, so its release comes after the
    // selection is gone.
    QTest::touchEvent(mGraph.get(), device).release(0, point + QPoint(40, 0), mGraph.get());
}

TEST_F(DynamicsDynEQWidgetTest, TheMeterObjectAsksForARepaintEveryFourthMessageOnlyAfterAChange)
{
    cDynamicsBandMeterNetObject *meters = mGraph->GetMeterObject();
    EXPECT_STREQ(meters->GetName(), METERS);
    QSignalSpy repaints(meters, &cDynamicsBandMeterNetObject::RepaintWanted);
    // Waits until the core has handled what was posted; without it the counts would be read too
    // early.
    auto settle = [] { ASSERT_TRUE(cCoreRunner::Settle()); };
    Meter(0, -100);
    Meter(1, -200);
    Meter(2, -300);
    settle();
    EXPECT_EQ(repaints.count(), 0);
    // The fourth message completes the round, and as the levels have changed the signal is sent.
    Meter(3, -400);
    settle();
    EXPECT_EQ(repaints.count(), 1);
    // Each value reads back with 4608 added: band 0 sent -100 and gives 4508.
    for (int band = 0; band < 4; ++band)
        EXPECT_EQ(meters->GetMeterValue(UBYTE(band)), SWORD(-100 * (band + 1) + 4608));
    // The same levels again: the round is complete, but nothing has changed, so the count stays at
    // 1.
    for (int band = 0; band < 4; ++band)
        Meter(band, SWORD(-100 * (band + 1)));
    settle();
    EXPECT_EQ(repaints.count(), 1);
    // A short message is dropped with a trace and not counted.
    cTraceCollector traces;
    ASSERT_TRUE(cCoreRunner::Post(meters->GetHandle(), DynamicsFormProtocol::M_BAND_METER, {0x01}));
    Meter(1, 0);
    Meter(1, 0);
    Meter(1, 0);
    settle();
    EXPECT_EQ(traces.Count("band meter 0 of 1 bytes dropped"), 1);
    // Had the short message been counted, the third of these would have completed the round and
    // the count would already be 2.
    EXPECT_EQ(repaints.count(), 1);
    // All four messages of this round are for band 1, so the count runs over messages and not over
    // bands. The level went from -200 to 0, which is the change that the signal needs.
    Meter(1, 0);
    settle();
    EXPECT_EQ(repaints.count(), 2);
    EXPECT_EQ(meters->GetMeterValue(1), 4608);
}

// Its levels come on methods of their own: a peer that asks to be told of a
// parameter is refused, as the object has none.
TEST_F(DynamicsDynEQWidgetTest, TheMeterObjectRefusesAListenerOfAnyParameter)
{
    cDynamicsBandMeterNetObject *meters = mGraph->GetMeterObject();
    cTraceCollector traces;
    // Even parameter 0 has to be refused, as the object has no parameters; the four requests give
    // four traces.
    for (UBYTE parameter = 0; parameter < 4; ++parameter)
        ASSERT_TRUE(cCoreRunner::Post(meters->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST,
                                      {0, 0, 0, 1, 0x10, parameter, 0x10, parameter, 0, 0}));
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(traces.Count("Add Parameter out of range"), 4);
}

TEST_F(DynamicsDynEQWidgetTest, ABandBeyondTheFourthIsTracedAndChangesNothing)
{
    cTraceCollector traces;
    // Bands are numbered 0 to 3, so 4 is the first number out of range.
    mGraph->SetAboveBelow(4, true);
    mGraph->SetRatioG(4, 0.5, 70);
    mGraph->SetThreshdBFS(4, -20.0);
    mGraph->SetFreq(4, 30000);
    mGraph->SetEQTypeAndQ(4, cDynamicsDynEQBand::PRAVEL_DYN_EQ_LOW_SHELF, 300);
    mGraph->SetEQBandIn(4, true);
    mGraph->SelectTFTBand(4);
    EXPECT_EQ(traces.Count("Band out of range! AboveBelow Band: 4"), 1);
    EXPECT_EQ(traces.Count("Band out of range! RatioG Band: 4"), 1);
    EXPECT_EQ(traces.Count("Band out of range! ThreshdBFS Band: 4"), 1);
    // Three setters name themselves in their trace and were counted above. The other four calls,
    // for frequency, type, band in and the controller's band, share this plain text.
    EXPECT_EQ(traces.Count("Band out of range! Band: 4"), 4);
    EXPECT_EQ(mGraph->GetTFTBand(), cDynamicsDynEQWidget::NO_BAND);
    // All four bands must still hold their defaults, which shows that the wrong number did not
    // reach one of them instead.
    for (int b = 0; b < 4; ++b)
    {
        const cDynamicsDynEQBand &band = *mGraph->GetBand(b);
        EXPECT_FALSE(band.GetBandIn());
        EXPECT_EQ(band.GetFreq(), cDynamicsDynEQBand::DEFAULT_FREQUENCY);
        EXPECT_EQ(band.GetRatioIndex(), cDynamicsDynEQBand::DEFAULT_RATIO_INDEX);
    }
    // No band asks the driver nothing.
    mGraph->SelectBand(nullptr);
    EXPECT_TRUE(mDriver.mCalls.empty());
}

TEST_F(DynamicsDynEQWidgetTest, SetFreqClampsMovesThePointAndShowsItsHover)
{
    // Hiding the points drops the hovers, so the points are switched on before the frequency is
    // set and the hover is looked up.
    mGraph->SetDrawDragPoints(true);
    mGraph->SetFreq(0, 100);
    EXPECT_EQ(mGraph->GetBand(0)->GetFreq(), cDynamicsDynEQBand::FREQUENCY_MINIMUM);
    mGraph->SetFreq(0, 65000);
    EXPECT_EQ(mGraph->GetBand(0)->GetFreq(), cDynamicsDynEQBand::FREQUENCY_MAXIMUM);
    // The point stands at the frequency the band was held to, its maximum 0xDA71, and not at the
    // 65000 asked for.
    EXPECT_DOUBLE_EQ(mGraph->GetBand(0)->GetDragPoint().x(), mGraph->GetGraphPosFromFreq(0xDA71));
    cJTCCTextHover *hover = mGraph->GetHover(0);
    ASSERT_NE(hover, nullptr);
    // Above the 0 dB line the hover sits 13 pixels over the point.
    EXPECT_LE(hover->geometry().bottom(), int(mGraph->GetZeroLine()) - 13 + 1);
}
