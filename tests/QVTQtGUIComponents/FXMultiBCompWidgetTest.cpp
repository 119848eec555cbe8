// The FX panels' multiband compressor graph on a running core: where a moved
// crossover is shown when its neighbours leave it too little room (and that
// the neighbours stay put), what the setters store, that a band or an index
// beyond the graph is traced and changes nothing, and that the graph's meter
// object takes each band's gain reduction and leaves with the graph.
#include "QVTQtGUIComponents/FXUnits/MultiBCompWidget.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/DynamicsFormProtocol.h"
#include "QVTCommon/TouchScreen/Dynamics/DynamicsMultiBCompMeterNetObject.h"

#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace FXMultiBCompWidgetTestDetail
{
using W = cMultiBCompWidget;
constexpr char METER_NAME[] = "Test FX MBC 1 Meter Netobject";

bool Exists(const char *name)
{
    cSyscallPollLocker lock;
    return gRegistryRouter->FindObjectByName(name) != nullptr;
}

double ShownHz(const W &graph, int crossover) { return UWORDToFreq(graph.GetShownFrequency(crossover)); }
} // namespace FXMultiBCompWidgetTestDetail

class FXMultiBCompWidgetTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mCore = std::make_unique<cCoreRunner>();
        mGraph = Make(cMultiBCompWidget::FOUR_BANDS);
    }
    void TearDown() override
    {
        mGraph.reset();
        mCore.reset();
    }
    static std::unique_ptr<cMultiBCompWidget> Make(cMultiBCompWidget::eMBCBandNumber bands,
                                                   const char *name = FXMultiBCompWidgetTestDetail::METER_NAME)
    {
        auto graph = std::make_unique<cMultiBCompWidget>(name, bands, nullptr, nullptr, nullptr);
        graph->resize(573, 128);
        return graph;
    }

    std::unique_ptr<cCoreRunner> mCore;
    std::unique_ptr<cMultiBCompWidget> mGraph;
};

// One crossover moves with the other two where they were; the expected
// frequencies follow the spacing rule by hand (bounds 20 Hz and 18 kHz).
TEST_F(FXMultiBCompWidgetTest, AMovedCrossoverIsShownWhereItsNeighboursLeaveItRoom)
{
    using namespace FXMultiBCompWidgetTestDetail;
    struct sCase
    {
        const char *mName;
        W::eMBCFreqParam mMoved;
        double mHz[3];
        double mShownHz;
        bool mAsGiven; // the word passed in, unchanged
    };
    const sCase cases[] = {
        {"low with room", W::FREQ_0, {100, 1000, 8000}, 100, true},
        {"low pushes the middle, which has room", W::FREQ_0, {1000, 1500, 10000}, 999.35, false},
        {"low pushes both against the top", W::FREQ_0, {10000, 11000, 12000}, 3084.97, false},
        {"high with room", W::FREQ_2, {100, 1000, 8000}, 8000, true},
        {"high pushes both against the bottom", W::FREQ_2, {80, 90, 100}, 116.54, false},
        {"high pushes the middle, which gives way", W::FREQ_2, {500, 5000, 6000}, 6000, true},
        {"middle clear of both", W::FREQ_1, {500, 1000, 10000}, 1000, true},
        {"middle against the lowest", W::FREQ_1, {20, 30, 10000}, 48.28, false},
        {"middle under the top", W::FREQ_1, {20, 10000, 12000}, 7451.6, false},
    };
    for (const sCase &c : cases)
    {
        const UWORD words[3] = {FreqToUWORD(c.mHz[0]), FreqToUWORD(c.mHz[1]), FreqToUWORD(c.mHz[2])};
        // Each neighbour shown somewhere the case does not put it.
        for (int k = 0; k < 3; ++k)
            mGraph->SetFourBandFreqs(W::eMBCFreqParam(k), FreqToUWORD(150.0 * (k + 1)), FreqToUWORD(300.0),
                                     FreqToUWORD(450.0));
        const UWORD before[3] = {mGraph->GetShownFrequency(0), mGraph->GetShownFrequency(1),
                                 mGraph->GetShownFrequency(2)};
        mGraph->SetFourBandFreqs(c.mMoved, words[0], words[1], words[2]);
        if (c.mAsGiven)
            EXPECT_EQ(mGraph->GetShownFrequency(c.mMoved), words[c.mMoved]) << c.mName;
        else
            EXPECT_NEAR(ShownHz(*mGraph, c.mMoved), c.mShownHz, c.mShownHz * 0.001) << c.mName;
        for (int k = 0; k < 3; ++k)
            if (k != c.mMoved)
                EXPECT_EQ(mGraph->GetShownFrequency(k), before[k]) << c.mName << ": neighbour " << k;
    }
}

TEST_F(FXMultiBCompWidgetTest, ThreeBandsShowTheirTwoCrossoversByTheSameRule)
{
    using W = cMultiBCompWidget;
    std::unique_ptr<cMultiBCompWidget> three = Make(W::THREE_BANDS, "Test FX MBC 3 Meter Netobject");
    EXPECT_EQ(three->GetBandCount(), 3);
    const UWORD low = 36706; // 1000 Hz
    const UWORD high = FreqToUWORD(2000.0);
    three->SetThreeBandFreqs(W::FREQ_1, low, high);
    EXPECT_EQ(three->GetShownFrequency(1), high) << "the high crossover has room below 18 kHz";
    three->SetThreeBandFreqs(W::FREQ_0, low, high);
    EXPECT_EQ(three->GetShownFrequency(0), 36701) << "moved just below 0.414 x 2413.9 Hz";
    EXPECT_EQ(three->GetShownFrequency(1), high);
    // Three bands have no third crossover.
    cTraceCollector traces;
    three->SetFourBandFreqs(W::FREQ_2, low, high, high);
    three->SetThreeBandFreqs(W::FREQ_2, low, high);
    EXPECT_EQ(traces.Count(QStringLiteral("Unhandled crossover")), 2);
    EXPECT_EQ(three->GetShownFrequency(2), 0);
}

TEST_F(FXMultiBCompWidgetTest, TheSettersStoreThresholdGainAndRatioOnTheGraphsScales)
{
    using W = cMultiBCompWidget;
    mGraph->SetThreshold(1, -11776.0);
    EXPECT_DOUBLE_EQ(mGraph->GetThresholdDB(1), -64.0);
    mGraph->SetThreshold(1, 4608.0);
    EXPECT_DOUBLE_EQ(mGraph->GetThresholdDB(1), 0.0);
    mGraph->SetGain(2, -6.0);
    EXPECT_NEAR(mGraph->GetGain(2), 0.501187, 1e-6);
    mGraph->SetRatio(3, 52);
    EXPECT_DOUBLE_EQ(mGraph->GetRatioMultiplier(3), 0.95);
    mGraph->SetRatio(3, 0);
    EXPECT_DOUBLE_EQ(mGraph->GetRatioMultiplier(3), 0.0);
    EXPECT_DOUBLE_EQ(W::MULTI_B_COMP_RATIO_LOOKUP[22], 0.5) << "2 :1";
    // An index past the table is held to its last entry.
    cTraceCollector traces;
    mGraph->SetRatio(0, 60);
    EXPECT_EQ(traces.Count(QStringLiteral("Ratio index out of range")), 1);
    EXPECT_DOUBLE_EQ(mGraph->GetRatioMultiplier(0), 0.95);
    mGraph->SetMBCSlopeMode(MBC_SLOPE_EIGHTEEN);
    EXPECT_EQ(mGraph->GetSlopeMode(), MBC_SLOPE_EIGHTEEN);
    mGraph->SetMBCSlopeMode(eMBCompSlopeMode(5));
    EXPECT_EQ(mGraph->GetSlopeMode(), MBC_SLOPE_SIX);
    EXPECT_EQ(traces.Count(QStringLiteral("Unhandled eMBCompSlopeMode: 5")), 1);
    mGraph->SetMBCBandIn(2, false);
    EXPECT_FALSE(mGraph->IsBandIn(2));
    EXPECT_TRUE(mGraph->IsBandIn(1));
    mGraph->SetBypass(true);
    EXPECT_TRUE(mGraph->IsBypassed());
}

// The last band of three and the fifth of four are beyond their graphs.
TEST_F(FXMultiBCompWidgetTest, ABandBeyondTheGraphIsTracedAndChangesNothing)
{
    using W = cMultiBCompWidget;
    std::unique_ptr<cMultiBCompWidget> three = Make(W::THREE_BANDS, "Test FX MBC 3 Meter Netobject");
    struct sCase
    {
        const char *mName;
        std::function<void(W &, UBYTE)> mSet;
    };
    const sCase cases[] = {
        {"threshold", [](W &g, UBYTE b) { g.SetThreshold(b, 0.0); }},
        {"gain", [](W &g, UBYTE b) { g.SetGain(b, 12.0); }},
        {"ratio", [](W &g, UBYTE b) { g.SetRatio(b, 40); }},
        {"band in", [](W &g, UBYTE b) { g.SetMBCBandIn(b, false); }},
    };
    for (const sCase &c : cases)
        for (W *graph : {mGraph.get(), three.get()})
        {
            const UBYTE beyond = UBYTE(graph->GetBandCount());
            cTraceCollector traces;
            c.mSet(*graph, beyond);
            EXPECT_EQ(traces.Count(QStringLiteral("Band out of range! MBCBand: %1").arg(beyond)), 1) << c.mName;
            for (int b = 0; b <= beyond; ++b)
            {
                EXPECT_DOUBLE_EQ(graph->GetThresholdDB(b), 0.0) << c.mName << " band " << b;
                EXPECT_DOUBLE_EQ(graph->GetGain(b), 1.0) << c.mName << " band " << b;
                EXPECT_DOUBLE_EQ(graph->GetRatioMultiplier(b), 0.0) << c.mName << " band " << b;
            }
            EXPECT_TRUE(graph->IsBandIn(beyond - 1)) << c.mName;
        }
}

TEST_F(FXMultiBCompWidgetTest, TheMeterObjectTakesEachBandsGainReductionAndLeavesWithTheGraph)
{
    using namespace FXMultiBCompWidgetTestDetail;
    ASSERT_TRUE(Exists(METER_NAME));
    ASSERT_NE(mGraph->GetMeterObject(), nullptr);
    const UWORD handle = mGraph->GetMeterObject()->GetHandle();
    const short levels[4] = {-256, -1536, 0, -4608};
    for (int b = 0; b < 4; ++b)
    {
        const UWORD level = UWORD(levels[b]);
        ASSERT_TRUE(cCoreRunner::Post(handle, UWORD(DynamicsFormProtocol::M_BAND_METER + b),
                                      {UBYTE(level >> 8), UBYTE(level & 0xFF)}));
    }
    for (int b = 0; b < 4; ++b)
        EXPECT_EQ(mGraph->GetGainReduction(b), levels[b]) << b;
    // A message too short to hold a level is dropped.
    ASSERT_TRUE(cCoreRunner::Post(handle, DynamicsFormProtocol::M_BAND_METER, {0x01}));
    EXPECT_EQ(mGraph->GetGainReduction(0), -256);

    // The reduction shows in the gain view: the picture changes.
    mGraph->SetGain(1, 12.0);
    const QImage before = mGraph->grab().toImage();
    const UWORD deeper = UWORD(short(-3072));
    ASSERT_TRUE(cCoreRunner::Post(handle, UWORD(DynamicsFormProtocol::M_BAND_METER + 1),
                                  {UBYTE(deeper >> 8), UBYTE(deeper & 0xFF)}));
    EXPECT_NE(mGraph->grab().toImage(), before);

    mGraph.reset();
    EXPECT_FALSE(Exists(METER_NAME));
}
