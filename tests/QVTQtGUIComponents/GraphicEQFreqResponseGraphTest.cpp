// The graphic EQ response graph, rendered offscreen with the real RTA
// control manager over a running core, fed through its driver's messages as
// the rack sends them: the incremental sum of the band curves, a zero band,
// the messages it must refuse, and the analyser's source text and bars.
#include "QVTQtGUIComponents/GraphicEQFreqResponseGraph.h"

#include "QVTCommon/Protocol/GraphicEQWidgetProtocol.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTQtGUIComponents/GraphicEQWidgetDriver.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "RTAManagerFixture.h"
#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace GraphicEQFreqResponseGraphTest
{
namespace G = GraphicEQWidgetProtocol;
constexpr SLONG ONE = 1 << 28;

std::vector<UBYTE> BandMessage(int band, SLONG b0, SLONG b1 = 0, SLONG b2 = 0, SLONG a1 = 0, SLONG a2 = 0)
{
    std::vector<UBYTE> bytes{UBYTE(band)};
    for (SLONG word : {b0, b1, b2, a1, a2})
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back(UBYTE(ULONG(word) >> shift));
    return bytes;
}

class ResponseGraph : public cRTAManagerFixture
{
protected:
    void SetUp() override
    {
        cRTAManagerFixture::SetUp();
        mGraph = std::make_unique<cGraphicEQFreqResponseGraph>(cControlData(&mControl));
        mGraph->resize(600, 240);
        mGraph->Init(QStringLiteral("Response Test"));
        ASSERT_NE(mGraph->GetDriver(), nullptr);
    }
    void TearDown() override
    {
        mGraph.reset();
        cRTAManagerFixture::TearDown();
    }
    void Send(UWORD method, const std::vector<UBYTE> &payload)
    {
        ASSERT_TRUE(cCoreRunner::Post(mGraph->GetDriver()->GetHandle(), method, payload));
        Settle();
    }
    // The sum at every column lies within 0.01 dB of `dB`.
    ::testing::AssertionResult SumIs(double dB) const
    {
        const QVector<double> &sum = mGraph->GetSumDB();
        if (sum.size() != 600)
            return ::testing::AssertionFailure() << sum.size() << " columns";
        for (int x = 0; x < sum.size(); ++x)
            if (std::abs(sum[x] - dB) > 0.01)
                return ::testing::AssertionFailure() << "column " << x << ": " << sum[x];
        return ::testing::AssertionSuccess();
    }

    cControlData::cControlDataInternal mControl{nullptr, 0, TOUCHSCREEN_PROCESSING, nullptr};
    std::unique_ptr<cGraphicEQFreqResponseGraph> mGraph;
};

TEST_F(ResponseGraph, TheSumFollowsEachBandOnceAndAZeroBandFallsToMinusEighty)
{
    EXPECT_EQ(mGraph->objectName(), QStringLiteral("Response Test GEQ Freq Response Graph"));
    ASSERT_TRUE(SumIs(0.0));
    Send(G::P_GRAPH_DATA, BandMessage(3, ONE)); // unity
    EXPECT_TRUE(SumIs(0.0));
    // Twice the gain, sent twice: +6.02 dB once.
    Send(G::P_GRAPH_DATA, BandMessage(3, 2 * ONE));
    Send(G::P_GRAPH_DATA, BandMessage(3, 2 * ONE));
    EXPECT_TRUE(SumIs(20.0 * std::log10(2.0)));
    // Band 5 with no response at all.
    Send(G::P_GRAPH_DATA, BandMessage(5, 0));
    EXPECT_EQ(mGraph->GetBandDB(5).first(), -80.0);
    EXPECT_TRUE(SumIs(20.0 * std::log10(2.0) - 80.0));
    // The sum's curve is the sum's row.
    EXPECT_FLOAT_EQ(mGraph->GetSumRows()[100], float(mGraph->GetGraphPosFromGain(mGraph->GetSumDB()[100])));
}

TEST_F(ResponseGraph, MessagesItCannotTakeAreRefusedAndChangeNothing)
{
    Send(G::P_GRAPH_DATA, BandMessage(2, 2 * ONE));
    const struct
    {
        const char *what;
        UWORD method;
        std::vector<UBYTE> payload;
    } cases[] = {
        {"band 28", G::P_GRAPH_DATA, BandMessage(28, 0)},
        {"band 255", G::P_GRAPH_DATA, BandMessage(255, 0)},
        {"20 bytes", G::P_GRAPH_DATA, std::vector<UBYTE>(20, 0)},
        {"empty graph data", G::P_GRAPH_DATA, {}},
        {"empty bypass", G::P_BYPASS, {}},
    };
    for (const auto &c : cases)
    {
        Send(c.method, c.payload);
        EXPECT_TRUE(SumIs(20.0 * std::log10(2.0))) << c.what;
        EXPECT_FALSE(mGraph->IsBypassed()) << c.what;
    }
    Send(G::P_BYPASS, {1});
    EXPECT_TRUE(mGraph->IsBypassed());
}

// A graph made while the surface listens to PAFL bus 2 shows the analyser
// on that bus at once, before any bank switcher has told it the number.
TEST_F(ResponseGraph, AGraphStartsOnTheSurfacesCurrentPAFLBus)
{
    cSurfaceDiscovery::Instance()->Connect("", nullptr);
    cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject()->SetPAFLNumber(1);
    auto graph = std::make_unique<cGraphicEQFreqResponseGraph>(cControlData(&mControl));
    graph->resize(600, 240);
    graph->Init(QStringLiteral("PAFL Start"));
    graph->ChangeChannel(sChannelStripKey{INPUT_CHANNEL, 5});
    Feed(AnalyserZeroOn(sChannelStripKey{STEREO_PAFL_CHANNEL, 1}, -1280));
    graph->grab();
    EXPECT_EQ(graph->GetSourceText(), QStringLiteral("RTA 1 Source: PAFL 2"));
    graph.reset();
    cSurfaceDiscovery::DeleteInstance();
}

TEST_F(ResponseGraph, WithoutAnalyserDataNoTextAndNoBarAndADCASourceHasNoSource)
{
    const sChannelStripKey dca{DCA_CHANNEL, 0};
    mGraph->ChangeChannel(dca);
    const QImage empty = mGraph->grab().toImage();
    EXPECT_EQ(mGraph->GetSourceText(), QString());
    const QRect bar = mGraph->GetRTABandRect(10);
    ASSERT_GT(bar.height(), 20);
    // No bar rises: the bottom of the band's column shows no bar colour.
    const QColor green(0, 120, 0);
    EXPECT_NE(empty.pixelColor(bar.left() + 1, bar.bottom() - 5), green);
    // Its peak line still lies at the floor, the row just under the bar.
    EXPECT_EQ(empty.pixelColor(bar.left() + 1, bar.bottom() + 1), green);

    mManager->NetworkSetRTAFollowEnable(0, true);
    Feed(AnalyserZeroOn(dca, -1280));
    const QImage fed = mGraph->grab().toImage();
    EXPECT_EQ(mGraph->GetSourceText(), QStringLiteral("RTA 1 Source: No Source"));
    EXPECT_EQ(fed.pixelColor(bar.left() + 1, bar.bottom() - 5), green);
}

// Each band's LED is the artwork's: unlit, and lit for the record's
// dominant band while the surface shows the peak band.
TEST_F(ResponseGraph, ThePeakBandsLEDIsLitAndTheOthersUnlit)
{
    const sChannelStripKey input{INPUT_CHANNEL, 0};
    mGraph->ChangeChannel(input);
    mManager->NetworkSetRTAFollowEnable(0, true);
    mManager->NetworkSetShowMaxRTAOnPeakLed(true);
    sRTACombinedMeterData data = AnalyserZeroOn(input, -1280);
    data.mRTAData[0].mDominantGEQBand = 7;
    Feed(data);
    const QImage image = mGraph->grab().toImage();
    ASSERT_EQ(mGraph->GetPeakBand(), 7);
    const QImage lit = mGraph->GetRTALEDImage(true);
    const QImage unlit = mGraph->GetRTALEDImage(false);
    ASSERT_EQ(lit.size(), QSize(5, 5));
    ASSERT_EQ(unlit.size(), QSize(5, 5));
    ASSERT_NE(lit.pixelColor(2, 2), unlit.pixelColor(2, 2));
    const auto centre = [&](int band) {
        const QRect rect = mGraph->GetRTABandRect(band);
        return image.pixelColor(rect.left() - 1 + 2, rect.top() + 2 + 2);
    };
    EXPECT_EQ(centre(7), lit.pixelColor(2, 2));
    for (int band : {0, 6, 8, 27})
        EXPECT_EQ(centre(band), unlit.pixelColor(2, 2)) << band;
}

// On a touch screen scaled below 1 the source text keeps to its box at the
// scaled size: it ends 5 pixels from the right edge at half size.
TEST_F(ResponseGraph, AtHalfSizeTheSourceTextEndsFivePixelsFromTheRightEdge)
{
    cScreenScaling::SetScalingFactor(0.5);
    const sChannelStripKey input{INPUT_CHANNEL, 0};
    mGraph->ChangeChannel(input);
    const QImage empty = mGraph->grab().toImage();
    ASSERT_EQ(mGraph->GetSourceText(), QString());
    mManager->NetworkSetRTAFollowEnable(0, true);
    // At the floor, so that no bar rises and only the text differs.
    Feed(AnalyserZeroOn(input, cGraphicEQFreqResponseGraph::METER_MIN_GAIN));
    const QImage text = mGraph->grab().toImage();
    ASSERT_EQ(mGraph->GetSourceText(), QStringLiteral("RTA 1 Source: Input 1"));
    int last = -1;
    for (int y = 0; y < text.height(); ++y)
        for (int x = 0; x < text.width(); ++x)
            if (text.pixel(x, y) != empty.pixel(x, y))
                last = std::max(last, x);
    EXPECT_NEAR(last, 600 - 5, 1);
}

// The band and gain labels take the font style the page gives the graph.
TEST_F(ResponseGraph, TheLabelsTakeTheGivenFontStyle)
{
    const auto reddish = [](const QImage &image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
            {
                const QColor c = image.pixelColor(x, y);
                count += c.red() > 150 && c.green() < 90 && c.blue() < 90 ? 1 : 0;
            }
        return count;
    };
    EXPECT_EQ(reddish(mGraph->grab().toImage()), 0);
    const cProjectFontManager *fonts = cProjectFontManager::Instance();
    ASSERT_NE(fonts, nullptr);
    const sFontStyle &red = fonts->Style(72); // red, size 10
    ASSERT_NE(red.mColour, nullptr);
    ASSERT_EQ(*red.mColour, QColor(255, 0, 0));
    mGraph->SetFontStyle(red);
    EXPECT_GT(reddish(mGraph->grab().toImage()), 50);
}

TEST(ResponseGraphText, EveryStripTypeWithATextAndTheRestEmpty)
{
    const struct
    {
        eChannelStripType type;
        const char *text;
    } cases[] = {
        {INPUT_CHANNEL, "Input 3"},          {MONO_GROUP_CHANNEL, "Mono Group 3"}, {STEREO_GROUP_CHANNEL, "Stereo Group 3"},
        {MONO_AUX_CHANNEL, "Mono Aux 3"},    {STEREO_AUX_CHANNEL, "Stereo Aux 3"}, {MAIN_CHANNEL, "Main 3"},
        {MONO_MATRIX_CHANNEL, "Mono Matrix 3"}, {STEREO_MATRIX_CHANNEL, "Stereo Matrix 3"},
        {FX_RETURN_CHANNEL, "FX Return 3"},  {STEREO_PAFL_CHANNEL, "PAFL 3"},     {DCA_CHANNEL, ""},
        {MONO_FX_SEND_CHANNEL, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cGraphicEQFreqResponseGraph::GetChannelText(sChannelStripKey{c.type, 2}), QString::fromLatin1(c.text))
            << int(c.type);
}

TEST(ResponseGraphSize, UnderTwoColumnsItBuildsNoTables)
{
    cGraphicEQFreqResponseGraph graph(DEFAULT_CONTROL_DATA);
    graph.resize(1, 100);
    graph.SetGraphMinFreq(30.0f);
    graph.CalculateBiQuad(0, 2.0, 0, 0, 0, 0);
    EXPECT_TRUE(graph.GetSumDB().isEmpty());
    graph.resize(50, 100);
    graph.SetGraphMinFreq(40.0f);
    EXPECT_EQ(graph.GetSumDB().size(), 50);
}
} // namespace GraphicEQFreqResponseGraphTest
