// The analyser under the PEQ page's graph, rendered offscreen at the page's
// size with the real RTA control manager over a running core: the meter
// data decides the analyser and its caption, a channel no analyser applies
// to shows nothing, the strip follows its fractions and its handles post
// new ones, the scale shows, holds and goes as the settings change, and the
// graph's own scale names its frequencies and gains.
#include "QVTQtGUIComponents/PEQWithRTAWidget.h"

#include "AES-Standards/ValueConversions.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTQtGUIComponents/PEQGraph.h"
#include "QVTQtGUIComponents/RTAWidget.h"
#include "RTAManagerFixture.h"
#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QElapsedTimer>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

namespace PEQWithRTAUnderlayTest
{
constexpr int WIDTH = 748;
constexpr int HEIGHT = 334;
const sChannelStripKey INPUT_3{INPUT_CHANNEL, 2};

int Differing(const QImage &a, const QImage &b, const QRect &area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return count;
}

class Underlay : public cRTAManagerFixture
{
protected:
    void SetUp() override
    {
        cRTAManagerFixture::SetUp();
        mWidget = std::make_unique<cPEQWithRTAWidget>(nullptr, DEFAULT_CONTROL_DATA, false);
        mWidget->resize(WIDTH, HEIGHT);
        mWidget->Init("Underlay Test", cPEQWithRTAWidget::RTA_PEQ_MODE_CHANNEL);
        mWidget->ChangeChannel(INPUT_3);
        mManager->NetworkSetPEQRTAShowRTA(true);
        mManager->NetworkSetPEQRTAType(false); // bars
        mManager->NetworkSetRTAFollowEnable(0, true);
        mManager->NetworkSetRTAShowCurrentPeak(0, true);
        mManager->NetworkSetPEQRTABottomYFraction(0xFFFF);
        Settle();
    }
    void TearDown() override
    {
        mWidget.reset();
        cRTAManagerFixture::TearDown();
    }
    QImage Render() const { return mWidget->grab().toImage(); }
    QRect Strip() const
    {
        return QRect(0, mWidget->GetRTATop(), WIDTH, mWidget->GetRTABottom() - mWidget->GetRTATop());
    }

    std::unique_ptr<cPEQWithRTAWidget> mWidget;
};

TEST_F(Underlay, TheMeterDataNamesTheAnalyserOfTheChannelAndItsBarsRise)
{
    QSignalSpy sources(mWidget.get(), &cPEQWithRTAWidget::RTASourceChanged);
    const QImage before = Render();
    // Nothing arrived yet: no caption, nothing in the strip.
    EXPECT_EQ(mWidget->GetRTACaption(), QString());

    Feed(AnalyserZeroOn(INPUT_3, -2560)); // -10 dB, well inside the default range
    const QImage after = Render();
    EXPECT_EQ(mWidget->GetRTACaption(), QStringLiteral("RTA1 Source: Input 3"));
    EXPECT_EQ(mWidget->GetRTANumber(), 0);
    ASSERT_FALSE(sources.isEmpty());
    EXPECT_EQ(sources.last().at(0).value<UBYTE>(), 0);
    // The caption box and the bars inside the strip appear.
    EXPECT_GT(Differing(before, after, QRect(3, 3, 200, 11)), 20);
    EXPECT_GT(Differing(before, after, Strip()), 61 * 7 * 20);

    // The same data again changes nothing and reports nothing new.
    const int reported = sources.count();
    Feed(AnalyserZeroOn(INPUT_3, -2560));
    EXPECT_EQ(sources.count(), reported);
}

TEST_F(Underlay, AChannelNoAnalyserAppliesToShowsNoCaptionAndNoBars)
{
    mWidget->ChangeChannel(sChannelStripKey{INPUT_CHANNEL, 4});
    Settle();
    const QImage before = Render();
    Feed(AnalyserZeroOn(INPUT_3, -2560));
    const QImage after = Render();
    EXPECT_EQ(mWidget->GetRTACaption(), QString());
    EXPECT_EQ(mWidget->GetRTANumber(), cPEQWithRTAWidget::NO_RTA);
    EXPECT_EQ(Differing(before, after, QRect(0, 0, WIDTH, HEIGHT)), 0);
}

// A widget made while the surface listens to PAFL bus 2 shows the analyser
// on that bus at once, before any bank switcher has told it the number.
TEST_F(Underlay, AWidgetStartsOnTheSurfacesCurrentPAFLBus)
{
    cSurfaceDiscovery::Instance()->Connect("", nullptr);
    cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject()->SetPAFLNumber(1);
    auto widget = std::make_unique<cPEQWithRTAWidget>(nullptr, DEFAULT_CONTROL_DATA, false);
    widget->resize(WIDTH, HEIGHT);
    widget->Init("PAFL Start", cPEQWithRTAWidget::RTA_PEQ_MODE_CHANNEL);
    widget->ChangeChannel(sChannelStripKey{INPUT_CHANNEL, 4});
    EXPECT_EQ(widget->GetSurfacePAFL(), 1);
    Feed(AnalyserZeroOn(sChannelStripKey{STEREO_PAFL_CHANNEL, 1}, -2560));
    widget->grab();
    EXPECT_EQ(widget->GetRTACaption(), QStringLiteral("RTA1 Source: PAFL 2"));
    widget.reset();
    cSurfaceDiscovery::DeleteInstance();
}

TEST_F(Underlay, ALevelBelowTheRangeIsHiddenAndOneAboveFillsTheStrip)
{
    Feed(AnalyserZeroOn(INPUT_3, -30000));
    const QImage low = Render();
    mManager->NetworkSetRTAShowCurrentPeak(0, false);
    Settle();
    const QImage none = Render();
    EXPECT_EQ(Differing(low, none, Strip()), 0);
    EXPECT_EQ(mWidget->CalculatePixelLevel(30000), mWidget->GetRTABottom() - mWidget->GetRTATop());
    EXPECT_EQ(mWidget->CalculatePixelLevel(-30000), 0);
}

TEST_F(Underlay, TheStripFollowsItsFractionsAndItsTopHandlePushesTheBottom)
{
    mManager->NetworkSetPEQRTATopYFraction(0);
    Settle();
    EXPECT_EQ(mWidget->GetRTATop(), 14);
    EXPECT_EQ(mWidget->GetRTABottom(), 314);

    // Bottom at row 200, then the top handle dragged to row 180: the strip
    // keeps its 50 rows and both fractions go to the manager.
    mManager->NetworkSetPEQRTABottomYFraction(UWORD((200 - 64) * 65535 / 250 + 1));
    mManager->PEQRTASetAdjustingPosition(1);
    Settle();
    ASSERT_TRUE(mWidget->IsAdjustingRTAScale());
    ASSERT_EQ(mWidget->GetRTABottom(), 200);
    mWidget->show();
    QApplication::processEvents();
    QTest::mousePress(mWidget.get(), Qt::LeftButton, Qt::NoModifier, QPoint(WIDTH / 2, 16));
    ASSERT_EQ(mWidget->GetSelectedBand(), cPEQWithRTAWidget::RTA_TOP_SELECTED);
    // Grabbed 2 rows under the handle: the handle keeps that offset.
    QMouseEvent move(QEvent::MouseMove, QPointF(WIDTH / 2, 182), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(mWidget.get(), &move);
    Settle();
    EXPECT_EQ(mManager->GetPEQRTATopYFraction(), (180 - 14) * 65535 / 250);
    EXPECT_EQ(mManager->GetPEQRTABottomYFraction(), (230 - 64) * 65535 / 250);

    // Past the maximum top it stops there.
    QMouseEvent far(QEvent::MouseMove, QPointF(WIDTH / 2, 330), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(mWidget.get(), &far);
    Settle();
    EXPECT_EQ(mManager->GetPEQRTATopYFraction(), 65535);
}

// While the strip's height is edited only its handles can be chosen: a
// band chosen from outside, or by a page, is refused.
TEST_F(Underlay, WhileTheStripIsEditedOnlyItsHandlesAreSelected)
{
    mManager->PEQRTASetAdjustingPosition(1);
    Settle();
    ASSERT_TRUE(mWidget->IsAdjustingRTAScale());
    QSignalSpy bands(mWidget.get(), &cParametricGraphBase::PEQBandSelected);
    mWidget->ExternalSelectPEQBand(1);
    mWidget->ExternalSelectHPFBand();
    mWidget->SelectBand(2, true);
    EXPECT_EQ(mWidget->GetSelectedBand(), cParametricGraphBase::NO_BAND_SELECTED);
    EXPECT_EQ(bands.count(), 0);
    mWidget->SelectBand(cPEQWithRTAWidget::RTA_BOTTOM_SELECTED, false);
    EXPECT_EQ(mWidget->GetSelectedBand(), cPEQWithRTAWidget::RTA_BOTTOM_SELECTED);

    mManager->PEQRTASetAdjustingPosition(0);
    Settle();
    mWidget->ExternalSelectPEQBand(1);
    EXPECT_EQ(mWidget->GetSelectedBand(), 1);
}

// The analyser a graph shows is worked out as it paints: a new channel or a
// new source of the manager's reports nothing before then.
TEST_F(Underlay, TheAnalyserSourceIsReportedOnlyFromThePaint)
{
    QSignalSpy sources(mWidget.get(), &cPEQWithRTAWidget::RTASourceChanged);
    mManager->NetworkUpdateCurrentChannelSource(1, INPUT_CHANNEL, 4);
    mWidget->ChangeChannel(sChannelStripKey{INPUT_CHANNEL, 4});
    Settle();
    EXPECT_EQ(sources.count(), 0);
    EXPECT_EQ(mWidget->GetRTANumber(), cPEQWithRTAWidget::NO_RTA);
    mWidget->ChangeChannel(INPUT_3);
    Feed(AnalyserZeroOn(INPUT_3, -2560));
    Render();
    ASSERT_EQ(sources.count(), 1);
    EXPECT_EQ(sources.last().at(0).value<UBYTE>(), 0);
}

// The scale's labels are measured in the scale font, and the analyser is
// drawn inside the graph's border only.
TEST_F(Underlay, TheScaleIsMeasuredInTheScaleFontAndTheStripKeepsInsideTheBorder)
{
    mManager->NetworkSetPEQRTADBRangeMin(0x5000);
    Settle();
    const QFontMetrics metrics(mWidget->GetScaleFont());
    EXPECT_EQ(mWidget->GetRTAScalePixmap().width(), metrics.horizontalAdvance(QStringLiteral("-60")) + 5 + 4);
    EXPECT_EQ(mWidget->GetRTAScalePixmap().height(), 2 * metrics.height() + mWidget->GetRTABottom() -
                                                         mWidget->GetRTATop());

    mManager->NetworkSetPEQRTATopYFraction(0);
    mManager->NetworkSetPEQRTAOpacity(100);
    Settle();
    const QImage before = Render();
    Feed(AnalyserZeroOn(INPUT_3, 0x7F00)); // full strip
    const QImage after = Render();
    const QRect strip = Strip();
    EXPECT_GT(Differing(before, after, strip.adjusted(1, 0, -1, 0)), 0);
    EXPECT_EQ(Differing(before, after, QRect(0, strip.top(), 1, strip.height())), 0) << "left border";
    EXPECT_EQ(Differing(before, after, QRect(WIDTH - 1, strip.top(), 1, strip.height())), 0) << "right border";
}

// On a touch screen scaled to half size the bars and the scale shrink with
// it: a bar is 2 x int(3 x 0.5) + 1 pixels wide, centred on its band, and
// the scale is the label's width and 4 more, 9 x 0.5 truncated once.
TEST_F(Underlay, AtHalfSizeABarIsThreePixelsWideAndTheScaleNarrower)
{
    cScreenScaling::SetScalingFactor(0.5);
    auto widget = std::make_unique<cPEQWithRTAWidget>(nullptr, DEFAULT_CONTROL_DATA, false);
    widget->resize(WIDTH, HEIGHT);
    widget->Init("Half Size", cPEQWithRTAWidget::RTA_PEQ_MODE_CHANNEL);
    widget->ChangeChannel(INPUT_3);
    Settle();
    const QFontMetrics metrics(widget->GetScaleFont());
    EXPECT_EQ(widget->GetRTAScalePixmap().width(), metrics.horizontalAdvance(QStringLiteral("-60")) + 4);

    const QImage before = widget->grab().toImage();
    // One band inside the range, every other below it.
    constexpr int BAND = 40;
    sRTACombinedMeterData data = AnalyserZeroOn(INPUT_3, -30000);
    data.mRTAData[0].mCurrentPeak[BAND] = -2560;
    data.mRTAData[0].mMax[BAND] = -2560;
    data.mRTAData[0].mDominantRTABand = BAND;
    Feed(data);
    const QImage after = widget->grab().toImage();
    ASSERT_EQ(widget->GetRTACaption(), QStringLiteral("RTA1 Source: Input 3"));
    const UWORD frequency = FreqToUWORD(float(cRTAWidget::BAND_FREQUENCIES[BAND]));
    const int x = int(widget->GetGraph()->GetGraphPosFromFreq(frequency));
    ASSERT_GT(x, 300); // clear of the caption
    const int height = widget->GetRTABottom() - widget->GetRTATop();
    std::vector<int> columns;
    for (int column = 250; column < WIDTH; ++column)
        if (Differing(before, after, QRect(column, widget->GetRTATop(), 1, height)) > 0)
            columns.push_back(column);
    EXPECT_EQ(columns, (std::vector<int>{x - 1, x, x + 1}));
    widget.reset();
}

TEST_F(Underlay, ARangeChangeShowsTheScaleAdjustingHoldsItAndShowRTAOffHidesItAtOnce)
{
    EXPECT_EQ(mWidget->GetRTAScaleOpacity(), 0);
    mManager->NetworkSetPEQRTADBRangeMin(0x5000);
    Settle();
    EXPECT_EQ(mWidget->GetRTAScaleOpacity(), 255);

    mManager->PEQRTASetAdjustingPosition(1);
    Settle();
    QTest::qWait(100);
    EXPECT_EQ(mWidget->GetRTAScaleOpacity(), 255);
    // Let go: it fades in steps of 3 until it is gone.
    mManager->PEQRTASetAdjustingPosition(0);
    Settle();
    QElapsedTimer clock;
    clock.start();
    while (mWidget->GetRTAScaleOpacity() == 255 && clock.elapsed() < 5000)
        QTest::qWait(10);
    EXPECT_LT(mWidget->GetRTAScaleOpacity(), 255);
    EXPECT_EQ(mWidget->GetRTAScaleOpacity() % 3, 0);

    mManager->NetworkSetPEQRTADBRangeMax(0x9000);
    Settle();
    EXPECT_EQ(mWidget->GetRTAScaleOpacity(), 255);
    mManager->NetworkSetPEQRTAShowRTA(false);
    Settle();
    EXPECT_EQ(mWidget->GetRTAScaleOpacity(), 0);
}
} // namespace PEQWithRTAUnderlayTest

namespace PEQWithRTAUnderlayTest
{
TEST(UnderlayScale, TheLabelStepFollowsTheRowsThatFit)
{
    // -60 to 0 dB, labels 10 rows high: a label row is 20 rows of the strip.
    const struct
    {
        int labelRows;
        int step;
    } cases[] = {{60, 1}, {12, 5}, {20, 5}, {6, 10}, {3, 20}, {2, 40}, {1, 40}};
    for (const auto &c : cases)
        EXPECT_EQ(cPEQWithRTAWidget::RTAScaleLabelStep(0, -60, c.labelRows * 20, 10), c.step) << c.labelRows;
    // Equal bounds and a strip too low for one label still give a step.
    EXPECT_EQ(cPEQWithRTAWidget::RTAScaleLabelStep(-10, -10, 300, 10), 1);
    EXPECT_EQ(cPEQWithRTAWidget::RTAScaleLabelStep(0, -60, 0, 10), 40);
}

TEST_F(Underlay, TheScaleIsDrawnAtTheStripsRightEdgeWhileItShows)
{
    const QImage hidden = Render();
    mManager->NetworkSetPEQRTADBRangeMin(0x5000);
    Settle();
    ASSERT_EQ(mWidget->GetRTAScaleOpacity(), 255);
    const QImage shown = Render();
    const int scaleWidth = mWidget->GetRTAScalePixmap().width();
    ASSERT_GT(scaleWidth, 10);
    // Right-aligned in the strip, which is the width less the 1-pixel border
    // on either side: the border's columns stay as they were.
    const int right = WIDTH - 2;
    EXPECT_GT(Differing(hidden, shown, QRect(right - scaleWidth, 0, scaleWidth, HEIGHT)), 50);
    EXPECT_EQ(Differing(hidden, shown, QRect(0, 0, right - scaleWidth - 1, HEIGHT)), 0);
    EXPECT_EQ(Differing(hidden, shown, QRect(right, 0, 2, HEIGHT)), 0) << "the scale covers the border";
}
} // namespace PEQWithRTAUnderlayTest

namespace PEQWithRTAUnderlayTest
{
// The extended PEQ view's graph: the same analyser, its caption marked, its
// strip edited without handles on it, over a darker grid.
class PEQPlusUnderlay : public Underlay
{
protected:
    void SetUp() override
    {
        Underlay::SetUp();
        mPlus = std::make_unique<cPEQWithRTAWidget>(nullptr, DEFAULT_CONTROL_DATA, true);
        mPlus->resize(WIDTH, HEIGHT);
        mPlus->Init("Underlay Plus Test", cPEQWithRTAWidget::RTA_PEQ_MODE_CHANNEL);
        mPlus->ChangeChannel(INPUT_3);
        Settle();
    }
    void TearDown() override
    {
        mPlus.reset();
        Underlay::TearDown();
    }
    std::unique_ptr<cPEQWithRTAWidget> mPlus;
};

TEST_F(PEQPlusUnderlay, ItsCaptionStartsPEQPlusAndItsStripHasNoHandles)
{
    EXPECT_TRUE(mPlus->IsPEQPlus());
    EXPECT_FALSE(mWidget->IsPEQPlus());
    Feed(AnalyserZeroOn(INPUT_3, -2560));
    mPlus->grab();
    Render();
    EXPECT_EQ(mPlus->GetRTACaption(), QStringLiteral("PEQ+RTA1 Source: Input 3"));
    EXPECT_EQ(mWidget->GetRTACaption(), QStringLiteral("RTA1 Source: Input 3"));

    // While the strip is adjusted the page's graph draws a handle at the
    // centre of the strip's top; the extended view's draws none.
    mManager->PEQRTASetAdjustingPosition(1);
    Settle();
    ASSERT_TRUE(mPlus->IsAdjustingRTAScale());
    const QImage page = Render();
    const QImage plus = mPlus->grab().toImage();
    const QPoint handle(WIDTH / 2 + 8, mWidget->GetRTATop() + 1); // on the circle's right edge
    ASSERT_EQ(mPlus->GetRTATop(), mWidget->GetRTATop());
    const auto yellow = [](QColor c) { return c.red() > 150 && c.green() > 150 && c.blue() < c.red() - 40; };
    EXPECT_TRUE(yellow(page.pixelColor(handle))) << page.pixelColor(handle).name().toStdString();
    EXPECT_FALSE(yellow(plus.pixelColor(handle))) << plus.pixelColor(handle).name().toStdString();
}

TEST_F(PEQPlusUnderlay, ItsGridIsDarkerThanThePagesGraphs)
{
    const auto count = [](const QImage &image, const QColor &colour) {
        int n = 0;
        for (int y = 0; y < image.height(); y += 7)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y).rgb() == colour.rgb() ? 1 : 0;
        return n;
    };
    const QImage page = Render();
    const QImage plus = mPlus->grab().toImage();
    EXPECT_GT(count(page, cPEQWithRTAWidget::GRID), 20);
    EXPECT_EQ(count(plus, cPEQWithRTAWidget::GRID), 0);
    EXPECT_GT(count(plus, cPEQWithRTAWidget::PEQ_PLUS_GRID), 20);
}
} // namespace PEQWithRTAUnderlayTest

namespace PEQWithRTAUnderlayTest
{
// The page's graph at the page's size: a line at every step of each
// decade, the frequencies named along the bottom and the gains at the left
// of a scale from -20 to +20 dB, inside a silver border.
TEST_F(Underlay, TheScaleNamesItsFrequenciesAndGainsOverLinesAtEveryStep)
{
    const QImage image = Render();
    const cPEQGraph *graph = mWidget->GetGraph();
    EXPECT_NEAR(graph->GetGraphPosFromGain(20), 0.0, 1.0);
    EXPECT_NEAR(graph->GetGraphPosFromGain(-20), HEIGHT, 1.0);
    const auto bright = [&](const QRect &box) {
        int count = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                count += image.pixelColor(x, y).lightness() > 120 ? 1 : 0;
        return count;
    };
    for (float hz : {50.0f, 1000.0f, 10000.0f})
    {
        const int x = int(graph->GetGraphPosFromFreq(FreqToUWORD(hz)));
        EXPECT_GT(bright(QRect(x - 11, HEIGHT - 13, 23, 10)), 5) << hz;
    }
    for (int gain : {12, 0, -6})
    {
        const int y = int(graph->GetGraphPosFromGain(gain));
        EXPECT_GT(bright(QRect(3, y - 5, 15, 10)), 3) << gain;
    }
    for (float hz : {30.0f, 300.0f, 3000.0f})
    {
        const int x = int(graph->GetGraphPosFromFreq(FreqToUWORD(hz)));
        EXPECT_EQ(image.pixelColor(x, 100).rgb(), cPEQWithRTAWidget::GRID.rgb()) << hz;
    }
    // A silver border frames the graph area.
    for (const QPoint &edge : {QPoint(0, 100), QPoint(WIDTH - 1, 200), QPoint(300, 0), QPoint(400, HEIGHT - 1)})
        EXPECT_GT(image.pixelColor(edge).lightness(), 150) << edge.x() << "," << edge.y();
    EXPECT_EQ(image.pixelColor(2, 100).rgb(), cPEQWithRTAWidget::BACKGROUND.rgb());
}
} // namespace PEQWithRTAUnderlayTest
