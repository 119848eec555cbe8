// The two full EQ graphs (the plain graph and the PEQ page's graph over the
// analyser) under a finger and a mouse: one table of both, since they share
// their bands, gestures, control points and events; then what only the
// graph over the analyser does (its scale after a resize, the PAFL source).
#include "AES-Standards/ValueConversions.h"
#include "QVTQtGUIComponents/HPFBand.h"
#include "QVTQtGUIComponents/PEQBand.h"
#include "QVTQtGUIComponents/PEQGraph.h"
#include "QVTQtGUIComponents/PEQWithRTAWidget.h"
#include "QVTQtGUIComponents/ParametricWidget.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"

#include "Support/CoreHarness.h"
#include "Support/LeftButtonDrag.h"
#include "Support/PaintCounter.h"
#include "Support/PixelCount.h"
#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QTouchDevice>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace PEQGraphWidgetsTestDetail
{
struct sGraphKind
{
    std::string mName;
    std::function<std::unique_ptr<cParametricGraphBase>()> mMake;
};

void PrintTo(const sGraphKind &kind, std::ostream *out)
{
    *out << kind.mName;
}

std::unique_ptr<cParametricGraphBase> MakePlain()
{
    auto widget = std::make_unique<cParametricWidget>(DEFAULT_CONTROL_DATA);
    widget->resize(400, 200);
    widget->Init("Shared Test PEQ Graph", cParametricWidget::PEQ_MODE_FILTERS_AND_BANDS, "Shared Test HPF Graph",
                 "Shared Test LPF Graph");
    return widget;
}

std::unique_ptr<cParametricGraphBase> MakeOverAnalyser()
{
    auto widget = std::make_unique<cPEQWithRTAWidget>(nullptr, DEFAULT_CONTROL_DATA, false);
    widget->resize(400, 200);
    widget->Init("Shared Test", cPEQWithRTAWidget::RTA_PEQ_MODE_CHANNEL);
    return widget;
}

const sGraphKind KINDS[] = {{"Plain", &MakePlain}, {"OverTheAnalyser", &MakeOverAnalyser}};

QPoint Handle(const cCurveData *curve)
{
    return QPoint(curve->GetHandleX(), curve->GetHandleY());
}

class cGraphFixture
{
protected:
    void Start(const std::function<std::unique_ptr<cParametricGraphBase>()> &make)
    {
        cProjectFontManager::Init(1.0f);
        qRegisterMetaType<SBYTE>("SBYTE");
        mCore = std::make_unique<cCoreRunner>();
        mWidget = make();
        mWidget->show();
        QApplication::processEvents();
    }
    void Stop()
    {
        mWidget.reset();
        QApplication::processEvents();
        mCore.reset();
    }
    void Press(QPoint at) { LeftButtonDrag::Press(mWidget.get(), at); }
    void MoveTo(QPoint to) { LeftButtonDrag::MoveTo(mWidget.get(), to); }
    // Every control point well apart; the filters out of the way.
    void Spread()
    {
        mWidget->SetHPFFreq(FreqToUWORD(25.0));
        mWidget->SetLPFFreq(FreqToUWORD(19000.0));
        const double hz[4] = {60.0, 300.0, 2500.0, 12000.0};
        for (UBYTE b = 0; b < 4; ++b)
        {
            mWidget->SetFreq(b, FreqToUWORD(hz[b]));
            mWidget->SetGain(b, 0);
        }
        QApplication::processEvents();
    }
    int Paints(const std::function<void()> &action)
    {
        QApplication::processEvents();
        cPaintCounter paints;
        mWidget->installEventFilter(&paints);
        action();
        QApplication::processEvents();
        mWidget->removeEventFilter(&paints);
        return paints.mPaints;
    }

    std::unique_ptr<cCoreRunner> mCore;
    std::unique_ptr<cParametricGraphBase> mWidget;
};

class cPEQGraphWidgetsTest : public cGraphFixture, public testing::TestWithParam<sGraphKind>
{
protected:
    void SetUp() override { Start(GetParam().mMake); }
    void TearDown() override { Stop(); }
};

class cPEQWithRTAWidgetTest : public cGraphFixture, public testing::Test
{
protected:
    void SetUp() override { Start(&MakeOverAnalyser); }
    void TearDown() override { Stop(); }
    cPEQWithRTAWidget *Graph() const { return static_cast<cPEQWithRTAWidget *>(mWidget.get()); }
};
} // namespace PEQGraphWidgetsTestDetail

using namespace PEQGraphWidgetsTestDetail;

TEST_P(cPEQGraphWidgetsTest, ADragMovesTheBandItPicksAndLeavesTheSignalsToTheDriversTick)
{
    Spread();
    QSignalSpy selected(mWidget.get(), &cParametricGraphBase::PEQBandSelected);
    QSignalSpy gains(mWidget.get(), &cParametricGraphBase::GainChanged);
    QSignalSpy freqs(mWidget.get(), &cParametricGraphBase::FrequencyChanged);
    const QPoint start = Handle(mWidget->GetBand(1));
    Press(start + QPoint(3, 2)); // inside the hit square, off centre
    ASSERT_EQ(mWidget->GetSelectedBand(), 1);
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).value<SBYTE>(), 1);
    MoveTo(start + QPoint(3 - 20, 2 - 30));
    const QPoint moved = start + QPoint(-20, -30); // the point keeps its offset from the finger
    EXPECT_EQ(Handle(mWidget->GetBand(1)), moved);
    const cPEQGraph *graph = mWidget->GetGraph();
    EXPECT_EQ(mWidget->GetGraphFreq(1), graph->GetFreqFromGraphPos(UWORD(moved.x())));
    EXPECT_EQ(mWidget->GetGraphGain(1), GAIN(int(graph->GetGainFromGraphPos(UWORD(moved.y())))));
    EXPECT_GT(mWidget->GetGraphGain(1), 0);
    EXPECT_EQ(gains.count(), 0);
    EXPECT_EQ(freqs.count(), 0);
    // Values from the engine still signal, and move the point back.
    mWidget->SetGain(1, 0);
    EXPECT_EQ(gains.count(), 1);
    EXPECT_EQ(mWidget->GetBand(1)->GetHandleY(), start.y());
}

TEST_P(cPEQGraphWidgetsTest, AFixedTypeBandMovesOnlySidewaysAndAFarPressSelectsNothing)
{
    Spread();
    mWidget->SetEQType(0, 6); // forced to -9 dB
    QApplication::processEvents();
    const QPoint start = Handle(mWidget->GetBand(0));
    Press(start);
    ASSERT_EQ(mWidget->GetSelectedBand(), 0);
    MoveTo(start + QPoint(10, -40));
    EXPECT_EQ(Handle(mWidget->GetBand(0)), start + QPoint(10, 0));
    EXPECT_EQ(mWidget->GetGraphGain(0), -2304);

    QSignalSpy selected(mWidget.get(), &cParametricGraphBase::PEQBandSelected);
    Press(QPoint(150, 20)); // far from every point and filter
    EXPECT_EQ(mWidget->GetSelectedBand(), cParametricGraphBase::NO_BAND_SELECTED);
    EXPECT_EQ(selected.count(), 0);
}

TEST_P(cPEQGraphWidgetsTest, AFingerDragsAsTheMouseDoes)
{
    Spread();
    QTouchDevice *device = QTest::createTouchDevice();
    const QPoint start = Handle(mWidget->GetBand(2));
    QTest::touchEvent(mWidget.get(), device).press(0, start, mWidget.get());
    QTest::touchEvent(mWidget.get(), device).move(0, start + QPoint(-15, 25), mWidget.get());
    QTest::touchEvent(mWidget.get(), device).release(0, start + QPoint(-15, 25), mWidget.get());
    EXPECT_EQ(mWidget->GetSelectedBand(), 2); // the selection stays after the drag
    EXPECT_EQ(Handle(mWidget->GetBand(2)), start + QPoint(-15, 25));
    EXPECT_LT(mWidget->GetGraphGain(2), 0);
}

TEST_P(cPEQGraphWidgetsTest, BandPassOnOrOffRepaintsAndClearsTheSelectionOnlyWhenItChanges)
{
    QSignalSpy signal(mWidget.get(), &cParametricGraphBase::BandPassSignal);
    mWidget->ExternalSelectPEQBand(2);
    EXPECT_GE(Paints([&] { mWidget->SetBandPass(true); }), 1);
    EXPECT_TRUE(mWidget->GetBandPass());
    EXPECT_EQ(mWidget->GetSelectedBand(), cParametricGraphBase::NO_BAND_SELECTED);

    mWidget->ExternalSelectPEQBand(1);
    mWidget->SetBandPass(true); // again: signalled, but nothing changes
    QApplication::processEvents();
    EXPECT_EQ(signal.count(), 2);
    EXPECT_EQ(mWidget->GetSelectedBand(), 1);

    // In band-pass mode every press takes the band-pass point.
    QSignalSpy bandPass(mWidget.get(), &cParametricGraphBase::BandPassSelected);
    Press(QPoint(5, 5));
    EXPECT_EQ(mWidget->GetSelectedBand(), cParametricGraphBase::BAND_PASS_SELECTED);
    EXPECT_EQ(bandPass.count(), 1);
    MoveTo(QPoint(5 - mWidget->GetBandPassPoint().x() - 10, 5)); // the point left of the graph
    EXPECT_EQ(mWidget->GetBandPassFreq(), 16791); // 50 Hz

    mWidget->SetBandPass(false);
    QApplication::processEvents();
    EXPECT_FALSE(mWidget->GetBandPass());
    EXPECT_EQ(mWidget->GetSelectedBand(), cParametricGraphBase::NO_BAND_SELECTED);
}

TEST_P(cPEQGraphWidgetsTest, BypassReachesTheGraphQueuedAndRepaintsIt)
{
    QApplication::processEvents();
    cPaintCounter paints;
    mWidget->installEventFilter(&paints);
    mWidget->SetBypass(true);
    EXPECT_TRUE(mWidget->GetBypass());
    EXPECT_FALSE(mWidget->IsScaleDirty()); // the event comes through the queue
    QApplication::processEvents(); // the event, which asks for the repaint
    QApplication::processEvents(); // the repaint
    EXPECT_GE(paints.mPaints, 1);
    mWidget->removeEventFilter(&paints);
}

TEST_P(cPEQGraphWidgetsTest, AResizeRebuildsTheScaleAndTheColumnsAtTheNextPaint)
{
    mWidget->SetFreq(1, FreqToUWORD(1000.0));
    QApplication::processEvents();
    mWidget->grab();
    ASSERT_FALSE(mWidget->IsScaleDirty());
    mWidget->resize(600, 300);
    QApplication::processEvents();
    EXPECT_EQ(mWidget->GetGraph()->GetWidth(), 600);
    // The control point follows the new columns.
    EXPECT_EQ(mWidget->GetBand(1)->GetHandleX(), int(mWidget->GetGraph()->GetGraphPosFromFreq(FreqToUWORD(1000.0))));
    mWidget->grab();
    EXPECT_FALSE(mWidget->IsScaleDirty());
}

INSTANTIATE_TEST_SUITE_P(BothGraphs, cPEQGraphWidgetsTest, testing::ValuesIn(KINDS),
                         [](const testing::TestParamInfo<sGraphKind> &info) { return info.param.mName; });

TEST_F(cPEQWithRTAWidgetTest, AResizeDrawsTheScaleAtTheNewSize)
{
    const auto gridAt = [&](const QImage &image, int x, int y) {
        return image.pixelColor(x, y).rgb() == cPEQWithRTAWidget::GRID.rgb();
    };
    const auto kiloHertzColumn = [&] { return int(Graph()->GetGraph()->GetGraphPosFromFreq(FreqToUWORD(1000.0))); };
    const QImage before = Graph()->grab().toImage();
    const int oldColumn = kiloHertzColumn();
    ASSERT_TRUE(gridAt(before, oldColumn, 10));
    Graph()->resize(700, 300);
    QApplication::processEvents();
    Graph()->grab();
    // The scale itself: the curves drawn over it cover the 0 dB line.
    const QImage after = Graph()->GetScale().toImage();
    const int newColumn = kiloHertzColumn();
    ASSERT_NE(newColumn, oldColumn);
    EXPECT_EQ(Graph()->GetScale().size(), QSize(700, 300));
    EXPECT_TRUE(gridAt(after, newColumn, 250));
    EXPECT_FALSE(gridAt(after, oldColumn, 250));
    // The 0 dB line halfway down the new height.
    EXPECT_TRUE(gridAt(after, 30, int(Graph()->GetGraph()->YOrigin())));
}

TEST_F(cPEQWithRTAWidgetTest, ThePAFLSourceIsKeptAndRepaints)
{
    EXPECT_GE(Paints([&] { Graph()->SurfacePAFLChanged(3); }), 1);
    EXPECT_EQ(Graph()->GetSurfacePAFL(), 3);
}

TEST_F(cPEQWithRTAWidgetTest, TheFilterPointsAreDrawnOnlyWhileTheirCurvesShow)
{
    Spread();
    // The high-pass point's green; nothing else on the graph is that green.
    const auto greenPixels = [&] {
        return CountPixels(Graph()->grab().toImage(), [](const QColor &c) {
            return c.green() > 150 && c.red() < 120 && c.blue() < 120;
        });
    };
    EXPECT_GT(greenPixels(), 10);
    Graph()->GetPreampHPFBand()->SetVisible(false);
    EXPECT_EQ(greenPixels(), 0);
}

// Every visible filter curve is drawn, one its unit has not yet given a
// frequency too, and the sum of the bands is drawn even when it is flat.
TEST_F(cPEQWithRTAWidgetTest, EveryVisibleFilterAndTheSumOfAFlatEQAreDrawn)
{
    // Pixels that differ from the bare scale, away from the band handles.
    const auto differing = [&](int firstRow, int lastRow) {
        const QImage scale = Graph()->GetScale().toImage();
        const QImage shown = Graph()->grab().toImage();
        const auto nearHandle = [&](int x) {
            for (int band = 0; band < Graph()->GetNumberOfBands(); ++band)
                if (std::abs(x - Graph()->GetBand(band)->GetHandleX()) < 12)
                    return true;
            return false;
        };
        int count = 0;
        for (int y = firstRow; y <= lastRow; ++y)
            for (int x = 10; x < shown.width() - 10; ++x)
                count += !nearHandle(x) && scale.pixel(x, y) != shown.pixel(x, y) ? 1 : 0;
        return count;
    };
    const int zero = int(Graph()->GetGraph()->YOrigin());
    ASSERT_EQ(Graph()->GetPreampHPFBand()->GetFreq(), 0);
    EXPECT_GT(differing(zero + 12, Graph()->height() - 10), 0) << "the filters";
    Graph()->GetPreampHPFBand()->SetVisible(false);
    Graph()->GetPreampLPFBand()->SetVisible(false);
    EXPECT_EQ(differing(zero + 12, Graph()->height() - 10), 0);
    // The sum on the 0 dB line, away from the band handles.
    EXPECT_GT(differing(zero - 1, zero + 1), 200) << "the flat sum on the 0 dB line";
}

TEST_F(cPEQWithRTAWidgetTest, AnFXUnitsGraphHasNoFilterPointToPick)
{
    cPEQWithRTAWidget fx(nullptr, DEFAULT_CONTROL_DATA, false);
    fx.resize(400, 200);
    fx.Init("Shared FX Test", cPEQWithRTAWidget::RTA_PEQ_MODE_FX_UNIT);
    EXPECT_EQ(fx.GetHPFBand(), nullptr);
    EXPECT_EQ(fx.GetLPFBand(), nullptr);
    EXPECT_TRUE(Graph()->GetPreampHPFBand()->IsVisible()); // a channel's graph shows them
    fx.show();
    QApplication::processEvents();
    const QPoint hpf(Graph()->GetPreampHPFBand()->GetHandleX(), Graph()->GetPreampHPFBand()->GetHandleY());
    LeftButtonDrag::Press(&fx, hpf);
    EXPECT_NE(fx.GetSelectedBand(), cParametricGraphBase::HPF_BAND_SELECTED);
}
