// The multiband compressor graph's gain-curve view offscreen at 665 x 320
// with a recording gain driver and its meter object on a running core: the
// curves with no band in, the metered curve against the static one, gain
// drags held to the band's range, the frame and the highlighted point's
// marker.
#include "QVTQtGUIComponents/Dynamics/DynamicsMultiBCompOverallGainCurveWidget.h"

#include "AES-Standards/ValueConversions.h"
#include "QVTCommon/Protocol/DynamicsFormProtocol.h"
#include "QVTCommon/TouchScreen/Dynamics/DynamicsBandMeterNetObject.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsMultiBCompWidget.h"

#include "DynamicsViewShots.h"

#include "Support/CoreHarness.h"
#include "Support/LeftButtonDrag.h"
#include "Support/ScalingGuard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace DynamicsMultiBCompGainCurveTestDetail
{
class cRecordingGainDriver : public iDynamicsMultiBCompGainDriver
{
public:
    void MultiBandCompGainDragged(ePravelMBCBandSubType band, UWORD code) override
    {
        mCalls.push_back("dragged " + std::to_string(band) + " " + std::to_string(code));
    }
    void MultiBandCompGainDragpointActive(ePravelMBCBandSubType band) override
    {
        mCalls.push_back("grabbed " + std::to_string(band));
    }
    std::vector<std::string> mCalls;
};
} // namespace DynamicsMultiBCompGainCurveTestDetail

using namespace DynamicsMultiBCompGainCurveTestDetail;

class DynamicsMultiBCompGainCurveTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mCore = std::make_unique<cCoreRunner>();
        static const sGraphStyleData style(sFont(), 0, 3, 1, 0, QColor(0, 70, 80), QColor(0, 89, 99), QColor(0, 0, 0),
                                           QColor(0, 145, 160));
        mGraph = std::make_unique<cDynamicsMultiBCompWidget>(nullptr, &mDriver, "Test MBC GR Meter Netobject", &style,
                                                             nullptr, nullptr);
        mGraph->resize(664, 320);
        mGraph->show();
        const UWORD f1 = FreqToUWORD(100.0), f2 = FreqToUWORD(1000.0), f3 = FreqToUWORD(8000.0);
        mGraph->SetBandFreqs(cDynamicsMultiBCompWidget::MBC_FREQ_3, f1, f2, f3);
        mGraph->SetBandFreqs(cDynamicsMultiBCompWidget::MBC_FREQ_2, f1, f2, f3);
        mGraph->SetBandFreqs(cDynamicsMultiBCompWidget::MBC_FREQ_1, f1, f2, f3);
        for (int b = 0; b < 4; ++b)
            mGraph->SetGain(b, 32768);
        mView = mGraph->GetGainCurveView();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        mGraph.reset();
        mCore.reset();
    }
    QImage Grab() { return mView->grab().toImage().convertToFormat(QImage::Format_ARGB32); }
    void Meter(int band, SWORD value)
    {
        const UWORD word = UWORD(value);
        ASSERT_TRUE(cCoreRunner::Post(mGraph->GetMeterObject()->GetHandle(),
                                      UWORD(DynamicsFormProtocol::M_BAND_METER + band), {UBYTE(word >> 8), UBYTE(word)}));
    }

    std::unique_ptr<cCoreRunner> mCore;
    cRecordingGainDriver mDriver;
    std::unique_ptr<cDynamicsMultiBCompWidget> mGraph;
    cDynamicsMultiBCompOverallGainCurveWidget *mView = nullptr;
};

TEST_F(DynamicsMultiBCompGainCurveTest, WithNoBandInThereIsAFlatGreyZeroLineAndNoReductionArea)
{
    EXPECT_EQ(mView->geometry(), QRect(0, 0, 664, 240));
    const QImage shot = Grab();
    const int y0 = int(mView->GetZeroDBY());
    EXPECT_EQ(y0, int(18 * 240 / 44.0));
    // The line is drawn smoothed across the two rows round 0 dB: grey, no
    // colour of a reduction area anywhere in the column.
    const QColor line = shot.pixelColor(600, y0);
    EXPECT_EQ(line.red(), line.green());
    EXPECT_EQ(line.green(), line.blue());
    EXPECT_GT(line.red(), 60);
    for (int y = 2; y < 238; ++y)
    {
        const QColor c = shot.pixelColor(300, y);
        EXPECT_TRUE(c.red() == c.green() && c.green() == c.blue()) << y;
    }
}

TEST_F(DynamicsMultiBCompGainCurveTest, TheMeteredCurveIsTheStaticOneTimesTheInBandsReductions)
{
    // Steep edges, so that mid-band the sum is the band's own.
    mGraph->SetMBCSlopeMode(PRAVEL_MBC_SLOPE_TWENTY_FOUR);
    for (int b = 0; b < 4; ++b)
        mGraph->SetMBCBandIn(b, true);
    Grab();
    EXPECT_EQ(mView->GetMeteredY(), mView->GetStaticY());
    // -6 dB of reduction on band 1, which is in; band 3 out ignores its meter.
    mGraph->SetMBCBandIn(3, false);
    Meter(0, 0);
    Meter(1, SWORD(-6 * 256));
    Meter(2, 0);
    Meter(3, SWORD(-12 * 256));
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return mGraph->GetMeterObject()->GetMeterValue(3) == -12 * 256; }));
    QApplication::processEvents();
    Grab();
    const int column = int(cDynamicsMultiBCompWidget::GetGraphPosFromFreq(FreqToUWORD(316.0), mGraph->GetPixelCount()));
    const double perDB = mGraph->GetGainPixelsPerDB();
    // 10^(-1536/5120) is -6 dB in the band's middle.
    EXPECT_NEAR(mView->GetMeteredY()[size_t(column)] - mView->GetStaticY()[size_t(column)], 6.0 * perDB, 0.3 * perDB);
    const int high = int(cDynamicsMultiBCompWidget::GetGraphPosFromFreq(FreqToUWORD(15000.0), mGraph->GetPixelCount()));
    EXPECT_NEAR(mView->GetMeteredY()[size_t(high)], mView->GetStaticY()[size_t(high)], 0.2 * perDB);
}

TEST_F(DynamicsMultiBCompGainCurveTest, AGainDragIsHeldToTheBandsRangeAndReportsOnlyNewCodes)
{
    mGraph->SetDrawDragPoints(true);
    cDynamicsMultiBCompBand *band = mGraph->GetBand(1);
    const QPoint start(int(band->GetDragX()), int(band->GetDragY()));
    LeftButtonDrag::Press(mView, start);
    ASSERT_EQ(mDriver.mCalls, std::vector<std::string>{"grabbed 1"});
    LeftButtonDrag::MoveTo(mView, start + QPoint(3, 0));
    EXPECT_EQ(mDriver.mCalls.size(), 1u);
    LeftButtonDrag::MoveTo(mView, QPoint(start.x(), -200));
    EXPECT_EQ(mDriver.mCalls.back(), "dragged 1 32948");
    EXPECT_EQ(band->GetGainCode(), 32948);
    LeftButtonDrag::MoveTo(mView, QPoint(start.x(), 400));
    EXPECT_EQ(mDriver.mCalls.back(), "dragged 1 32708");
    EXPECT_NEAR(band->GetDragY(), mGraph->GetOverallGainCurveGraphPosFromGain(-6.0), 1.0);
    QTest::mouseRelease(mView, Qt::LeftButton, Qt::NoModifier, start);
    EXPECT_EQ(mView->GetDraggedBand(), nullptr);
}

// The frame is drawn smoothed like the curves.
TEST_F(DynamicsMultiBCompGainCurveTest, TheFrameIsDrawnSmoothed)
{
    EXPECT_TRUE(DynamicsViewShots::RightFrameIsSmoothed(mView, mView->height() - 20));
}

// 16 x 1.3 is 20.8: the marker is drawn 21 pixels square from 10 left of
// and above the point's centre, its clear outer column and row showing
// nothing of it.
TEST_F(DynamicsMultiBCompGainCurveTest, AtOnePointThreeTheHighlightedMarkerIsScaledToTheNearestPixel)
{
    ScalingGuard scale(1.3);
    mGraph->SetDrawDragPoints(true);
    cDynamicsMultiBCompBand *band = mGraph->GetBand(1);
    mView->SetTFTBand(band, false);
    const QPoint centre(int(band->GetDragX()), int(band->GetDragY()));
    const QRect drawn = DynamicsViewShots::ArtworkDrawnAround(mView, centre, 14);
    EXPECT_EQ(drawn, QRect(centre.x() - 9, centre.y() - 9, 19, 19))
        << drawn.width() << " x " << drawn.height() << " at " << drawn.x() - centre.x() << ", " << drawn.y() - centre.y();
}
