// The FX panels' multiband compressor graph on a running core, at the
// panels' size of 573 x 128 offscreen: where a moved crossover is shown when
// its neighbours leave it too little room (and that the neighbours stay
// put), what the setters store, that a band, a ratio or a crossover beyond
// the graph is traced and changes nothing, the frequency grid and the
// views' places, the three slopes, the band functions, which stages a
// change recomputes, and that the graph's meter object takes each band's
// gain reduction and leaves with the graph.
#include "QVTQtGUIComponents/FXUnits/MultiBCompWidget.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/DynamicsFormProtocol.h"
#include "QVTCommon/Protocol/FXControlUnitProtocol.h"
#include "QVTCommon/TouchScreen/FXUnits/MultiBCompMeterNetObject.h"
#include "QVTQtGUIComponents/FXUnits/MultiBCompCrossOverWidget.h"
#include "QVTQtGUIComponents/FXUnits/MultiBCompOverallGainCurveWidget.h"

#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>

#include <cmath>
#include <complex>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace FXMultiBCompWidgetTestDetail
{
using W = cMultiBCompWidget;
// The graph registers its meter object with the core under this name. A test that builds a second
// graph beside the fixture's passes another name, so that both objects can be registered at once.
constexpr char MBC_GRAPH_METER_NAME[] = "Test FX MBC 1 Meter Netobject";
// A width of 573 gives the graph 574 frequency columns, and the height of 128 is split into 96 px
// for the gain curve and 32 px for the crossovers. The expected geometry and column counts in the
// tests rest on these two numbers.
constexpr int WIDTH = 573;
constexpr int HEIGHT = 128;

// The lock is held for the whole lookup, and only a yes or no leaves the function, so no pointer
// into the registry outlives the lock.
bool MbcExists(const char *name)
{
    cSyscallPollLocker lock;
    return gRegistryRouter->FindObjectByName(name) != nullptr;
}

// Goes back from the stored word to Hz. Words are whole numbers, so the result is a rounded
// frequency and the callers compare it with a tolerance.
double MbcShownHz(const W &graph, int crossover) { return UWORDToFreq(graph.GetShownFrequency(crossover)); }

// Magnitude in dB, with the phase dropped: 0.5 gives -6.02 and 1 gives 0. A magnitude of zero
// would give minus infinity, so callers pass responses that do not vanish.
double MbcDB(std::complex<double> z) { return 20.0 * std::log10(std::abs(z)); }

// Counts the paints of the widgets it watches.
class cMbcPaintCounter : public QObject
{
public:
    void Watch(QWidget *widget) { widget->installEventFilter(this); }
    // Uses find rather than the index operator, which would insert an entry and is not allowed on
    // a const map. A widget that has not painted since the last Reset counts as 0.
    int Count(QObject *widget) const
    {
        const auto it = mCounts.find(widget);
        return it == mCounts.end() ? 0 : it->second;
    }
    void Reset() { mCounts.clear(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Counting happens before the widget handles the event, so the count tells that a paint
        // arrived, not what it drew.
        if (event->type() == QEvent::Paint)
            ++mCounts[watched];
        // False passes the event on to the widget. Returning true would swallow the paint, and the
        // stages that a paint recomputes would stay dirty.
        return false;
    }

private:
    std::map<QObject *, int> mCounts;
};

// Queued repaints handled, several rounds (a repaint asked from the
// dispatch thread takes two hops).
void MbcEvents()
{
    // One round may only deliver a call that posts the actual repaint, which then needs a later
    // round.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// The gain reduction `value` for band `band`, as the metering repeater sends it.
bool MbcSendReduction(cMultiBCompWidget &graph, int band, SWORD value)
{
    // The level is made unsigned before it is split, so that the shift works on the plain bit
    // pattern. For example -1536 is 0xFA00 and goes out as the bytes 0xFA and 0x00, high byte
    // first.
    const UWORD word = UWORD(value);
    // The band is carried by the message number, counted up from band 0's, and the two bytes hold
    // the level alone. The result is whether the post succeeded, which callers assert before they
    // look at the graph.
    return cCoreRunner::Post(graph.GetMeterObject()->GetHandle(),
                             UWORD(FXControlUnitProtocol::M_MBC_GRAPH_GAIN_REDUCTION + band),
                             {UBYTE(word >> 8), UBYTE(word & 0xFF)});
}

// The hold-off's cycles, every band at `value`.
bool MbcHoldOffCycles(cMultiBCompWidget &graph, SWORD value = 0)
{
    // Each cycle sends one level to every band of the graph, three or four. Odd cycles lie 256
    // below even ones, so with the value -1536 the levels run -1536, -1792, -1536 and so on. The
    // first failed post ends the loop.
    for (int cycle = 0; cycle < cMultiBCompMeterNetObject::HOLD_OFF_CYCLES; ++cycle)
        for (int b = 0; b < graph.GetBandCount(); ++b)
            if (!MbcSendReduction(graph, b, SWORD(value - (cycle % 2) * 256)))
                return false;
    return true;
}

// Both views painted now, the crossover view first.
void MbcPaintBoth(cMultiBCompWidget &graph)
{
    // repaint() paints before it returns, where update() would only queue the paint. The callers
    // can therefore read run counts and dirty flags right after this function.
    graph.GetCrossOverView()->repaint();
    graph.GetGainCurveView()->repaint();
}

// Every stage's run count, sections then bands then curves.
std::vector<ULONG> MbcRuns(const cMultiBCompWidget &graph)
{
    // The order of the entries is a contract with the tests that index them. With four bands,
    // entries 0 to 11 are the sections, 12 to 27 the bands with four counters each, and 28 to 30
    // the curves, 31 in all.
    std::vector<ULONG> runs;
    for (int i = 0; i < graph.GetSectionCount(); ++i)
        runs.push_back(graph.GetSection(i)->mResponseRuns);
    for (int b = 0; b < graph.GetBandCount(); ++b)
    {
        // Each band adds its counters as function, crossover rows, static and potential. Changing
        // this order would shift the stage numbers used by the test of what a change recomputes.
        const cMultiBCompBand *band = graph.GetBand(b);
        runs.insert(runs.end(), {band->mFunctionRuns, band->mCrossOverRowRuns, band->mStaticRuns,
                                 band->mPotentialFunctionRuns});
    }
    const cMultiBCompOverallGainCurveWidget *view = graph.GetGainCurveView();
    // The view's three counters come last, after the bands, as static, potential and dynamic.
    runs.insert(runs.end(), {view->GetStaticRuns(), view->GetPotentialRuns(), view->GetDynamicRuns()});
    return runs;
}
} // namespace FXMultiBCompWidgetTestDetail

class FXMultiBCompWidgetTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The core has to run before the graph is made, because the graph puts its meter object
        // into the core's registry.
        mCore = std::make_unique<cCoreRunner>();
        mGraph = Make(cMultiBCompWidget::FOUR_BANDS);
    }
    void TearDown() override
    {
        // Taken down in the opposite order of SetUp, so the graph can withdraw its meter object
        // while the core still exists.
        mGraph.reset();
        mCore.reset();
    }
    // Builds a shown graph at the panels' size, with no parent, so the caller owns it. A second
    // graph alive at the same time needs its own meter name. Without a style or line data the
    // graph is given null for both.
    static std::unique_ptr<cMultiBCompWidget> Make(cMultiBCompWidget::eMBCBandNumber bands,
                                                   const char *name = FXMultiBCompWidgetTestDetail::MBC_GRAPH_METER_NAME,
                                                   const sGraphStyleData *style = nullptr,
                                                   const sGainFreqGraphLineData *lines = nullptr)
    {
        using namespace FXMultiBCompWidgetTestDetail;
        auto graph = std::make_unique<cMultiBCompWidget>(name, bands, style, lines, nullptr);
        graph->resize(WIDTH, HEIGHT);
        graph->show();
        // EXPECT rather than ASSERT, because an ASSERT returns without a value and cannot be used
        // in a function that returns one.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(graph.get()));
        // Handles the paints and posted calls left from showing the window, so a test starts from
        // a settled graph.
        MbcEvents();
        return graph;
    }
    // Crossovers at 100 Hz, 1 kHz and 8 kHz (three bands: 100 Hz and 8 kHz),
    // every band in at 0 dB.
    static void Spread(cMultiBCompWidget &graph)
    {
        using W = cMultiBCompWidget;
        // These three are far enough apart to be shown exactly as given: 100 Hz asks for 241 Hz
        // above it, and 8 kHz leaves room up to 3312 Hz, so 1 kHz fits between.
        const UWORD f[3] = {FreqToUWORD(100.0), FreqToUWORD(1000.0), FreqToUWORD(8000.0)};
        if (graph.GetBandCount() == 4)
            for (int k = 2; k >= 0; --k)
                graph.SetFourBandFreqs(W::eMBCFreqParam(k), f[0], f[1], f[2]);
        else
        {
            // A call moves only the crossover named by its first argument, so each one needs a
            // call of its own although every call carries all the frequencies. With three bands
            // the 1 kHz word is left out and 8 kHz belongs to FREQ_1.
            graph.SetThreeBandFreqs(W::FREQ_1, f[0], f[2]);
            graph.SetThreeBandFreqs(W::FREQ_0, f[0], f[2]);
        }
        // Needed because bands start out, and a band that is out leaves its make-up gain out of
        // the static function.
        for (int b = 0; b < graph.GetBandCount(); ++b)
            graph.SetMBCBandIn(UBYTE(b), true);
    }

    std::unique_ptr<cCoreRunner> mCore;
    std::unique_ptr<cMultiBCompWidget> mGraph;
};

// One crossover moves with the other two where they were; the expected
// frequencies follow the spacing rule by hand (bounds 20 Hz and 18 kHz).
TEST_F(FXMultiBCompWidgetTest, AMovedCrossoverIsShownWhereItsNeighboursLeaveItRoom)
{
    using namespace FXMultiBCompWidgetTestDetail;
    // One move: which crossover is moved, the three frequencies passed in, and where the moved one
    // must then be shown.
    struct sCase
    {
        const char *mName;
        W::eMBCFreqParam mMoved;
        double mHz[3];
        double mShownHz;
        bool mAsGiven; // the word passed in, unchanged
    };
    // The expected values fit a spacing of 2.4139 upwards and 0.414 downwards. With 1000, 1500 and
    // 10000 Hz the middle is pushed to 2413.9, still below 4140, and the low one lands on 0.414 x
    // 2413.9 = 999.35. With both against the top, 18000 x 0.414 = 7452 and again x 0.414 gives
    // about 3085. Against the bottom, 20 x 2.4139 x 2.4139 = 116.54.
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
        // Read after the neighbours were placed and before the move under test. The neighbours'
        // words in the case differ from these, so a setter that also stored the neighbours would
        // be caught below.
        const UWORD before[3] = {mGraph->GetShownFrequency(0), mGraph->GetShownFrequency(1),
                                 mGraph->GetShownFrequency(2)};
        mGraph->SetFourBandFreqs(c.mMoved, words[0], words[1], words[2]);
        // A crossover with room must keep the very word it was given, so words are compared. A
        // moved one is compared in Hz within a thousandth, which is about 0.05 Hz at 48.28 Hz, to
        // allow for the rounding to a word.
        if (c.mAsGiven)
            EXPECT_EQ(mGraph->GetShownFrequency(c.mMoved), words[c.mMoved]) << c.mName;
        else
            EXPECT_NEAR(MbcShownHz(*mGraph, c.mMoved), c.mShownHz, c.mShownHz * 0.001) << c.mName;
        for (int k = 0; k < 3; ++k)
            if (k != c.mMoved)
                EXPECT_EQ(mGraph->GetShownFrequency(k), before[k]) << c.mName << ": neighbour " << k;
    }
}

// The shown word is the word of all four sections of the moved crossover,
// and of no other.
TEST_F(FXMultiBCompWidgetTest, ThreeBandsShowTheirTwoCrossoversByTheSameRule)
{
    using W = cMultiBCompWidget;
    // The fixture's four-band graph stays alive beside this one, hence the different meter name.
    // At the end it also shows that nothing reached the other graph.
    std::unique_ptr<cMultiBCompWidget> three = Make(W::THREE_BANDS, "Test FX MBC 3 Meter Netobject");
    EXPECT_EQ(three->GetBandCount(), 3);
    // Four sections belong to each crossover, so two crossovers give eight. Crossover k owns
    // sections 4k to 4k + 3.
    EXPECT_EQ(three->GetSectionCount(), 8);
    const UWORD low = 36706; // 1000 Hz
    const UWORD high = FreqToUWORD(2000.0);
    // True only if all four sections from `first` on carry the word, so one section left behind is
    // enough to fail.
    const auto sections = [&](int first, UWORD word) {
        for (int i = first; i < first + 4; ++i)
            if (three->GetSection(i)->mFrequency != word)
                return false;
        return true;
    };
    // The high crossover is moved first. The low word passed along serves only to work out the
    // room, which is why the low crossover's sections still hold 0 afterwards.
    three->SetThreeBandFreqs(W::FREQ_1, low, high);
    EXPECT_EQ(three->GetShownFrequency(1), high) << "the high crossover has room below 18 kHz";
    EXPECT_TRUE(sections(4, high));
    EXPECT_TRUE(sections(0, 0)) << "the low crossover's sections were never set";
    three->SetThreeBandFreqs(W::FREQ_0, low, high);
    // The low crossover at 1000 Hz would push the high one from 2000 to 2413.9 Hz, and from there
    // it may reach only 999.35 Hz. That is the word 36701, five below 36706, while the high one is
    // still shown at 2000 Hz.
    EXPECT_EQ(three->GetShownFrequency(0), 36701) << "moved just below 0.414 x 2413.9 Hz";
    EXPECT_TRUE(sections(0, 36701));
    EXPECT_TRUE(sections(4, high));
    // Three bands have no third crossover.
    cTraceCollector traces;
    three->SetFourBandFreqs(W::FREQ_2, low, high, high);
    three->SetThreeBandFreqs(W::FREQ_2, low, high);
    three->SetThreeBandFreqs(W::eMBCFreqParam(3), low, high);
    mGraph->SetFourBandFreqs(W::eMBCFreqParam(3), low, high, high);
    // One trace for each of the four calls: crossover 2 on three bands by way of both setters, and
    // index 3 on each of the two graphs.
    EXPECT_EQ(traces.Count(QStringLiteral("Unhandled crossover")), 4);
    // Zero is the word of a crossover that was never set, so the refused calls stored nothing for
    // the missing third one.
    EXPECT_EQ(three->GetShownFrequency(2), 0);
    EXPECT_TRUE(sections(0, 36701));
    EXPECT_TRUE(sections(4, high));
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(mGraph->GetSection(i)->mFrequency, 0) << i;
}

TEST_F(FXMultiBCompWidgetTest, TheSettersStoreThresholdGainAndRatioOnTheGraphsScales)
{
    using W = cMultiBCompWidget;
    // The parameter counts 256 to the dB with its zero at -18 dB: -11776 / 256 - 18 = -64, and
    // 4608 / 256 - 18 = 0.
    mGraph->SetThreshold(1, -11776.0);
    EXPECT_DOUBLE_EQ(mGraph->GetThresholdDB(1), -64.0);
    mGraph->SetThreshold(1, 4608.0);
    EXPECT_DOUBLE_EQ(mGraph->GetThresholdDB(1), 0.0);
    // The gain is given in dB and stored as a linear factor: 10 to the power of -6 / 20 is
    // 0.501187.
    mGraph->SetGain(2, -6.0);
    EXPECT_NEAR(mGraph->GetGain(2), 0.501187, 1e-6);
    // The argument is an index into the ratio table, and what is stored is 1 - 1 / ratio: 20:1 at
    // index 52 gives 0.95, 2:1 at index 22 gives 0.5, and 1:1 at index 0 gives 0.
    mGraph->SetRatio(3, 52);
    EXPECT_DOUBLE_EQ(mGraph->GetRatioMultiplier(3), 0.95);
    mGraph->SetRatio(3, 0);
    EXPECT_DOUBLE_EQ(mGraph->GetRatioMultiplier(3), 0.0);
    EXPECT_DOUBLE_EQ(W::MULTI_B_COMP_RATIO_LOOKUP[22], 0.5) << "2 :1";
    // An index past the table is refused.
    cTraceCollector traces;
    // A valid ratio goes in first, so that the check for 0.5 below can tell a refused index from
    // one that resets the band.
    mGraph->SetRatio(0, 22);
    mGraph->SetRatio(0, 53);
    mGraph->SetRatio(0, 0xFFFF);
    EXPECT_EQ(traces.Count(QStringLiteral("Ratio out of range! MBCRatio: 53")), 1);
    EXPECT_EQ(traces.Count(QStringLiteral("Ratio out of range! MBCRatio: 65535")), 1);
    EXPECT_DOUBLE_EQ(mGraph->GetRatioMultiplier(0), 0.5);
    mGraph->SetMBCSlopeMode(MBC_SLOPE_EIGHTEEN);
    EXPECT_EQ(mGraph->GetSlopeMode(), MBC_SLOPE_EIGHTEEN);
    // The mode before this is eighteen, so reading back six shows that an unknown mode is replaced
    // rather than ignored.
    mGraph->SetMBCSlopeMode(eMBCompSlopeMode(5));
    EXPECT_EQ(mGraph->GetSlopeMode(), MBC_SLOPE_SIX);
    EXPECT_EQ(traces.Count(QStringLiteral("Unhandled eMBCompSlopeMode: 5")), 1);
    EXPECT_FALSE(mGraph->IsBandIn(1)) << "bands start out";
    mGraph->SetMBCBandIn(1, true);
    // Two bands are switched and one of them switched back, which would fail if the bands shared
    // one flag.
    mGraph->SetMBCBandIn(2, true);
    mGraph->SetMBCBandIn(2, false);
    EXPECT_FALSE(mGraph->IsBandIn(2));
    EXPECT_TRUE(mGraph->IsBandIn(1));
    mGraph->SetBypass(true);
    EXPECT_TRUE(mGraph->IsBypassed());
    // The bypass has to reach the gain view as well, since that view keeps its own flag for
    // painting.
    EXPECT_TRUE(mGraph->GetGainCurveView()->GetBypass());
}

// The last band of three and the fifth of four are beyond their graphs.
TEST_F(FXMultiBCompWidgetTest, ABandBeyondTheGraphIsTracedAndChangesNothing)
{
    using W = cMultiBCompWidget;
    std::unique_ptr<cMultiBCompWidget> three = Make(W::THREE_BANDS, "Test FX MBC 3 Meter Netobject");
    // The setter takes the band as an argument, so the same entry can be run on both graphs with
    // their different first invalid band.
    struct sCase
    {
        const char *mName;
        std::function<void(W &, UBYTE)> mSet;
    };
    // Each value differs from what the graph starts with, so a write that got through would show.
    // A threshold of 0.0 would read back as -18 dB, for example, and a gain of 12 dB as about 3.98
    // instead of 1.
    const sCase cases[] = {
        {"threshold", [](W &g, UBYTE b) { g.SetThreshold(b, 0.0); }},
        {"gain", [](W &g, UBYTE b) { g.SetGain(b, 12.0); }},
        {"ratio", [](W &g, UBYTE b) { g.SetRatio(b, 40); }},
        {"band in", [](W &g, UBYTE b) { g.SetMBCBandIn(b, false); }},
    };
    // The last band is switched in so that a switch-off meant for the band beyond, if clamped to
    // the last one, would be noticed.
    for (W *graph : {mGraph.get(), three.get()})
        graph->SetMBCBandIn(UBYTE(graph->GetBandCount() - 1), true);
    for (const sCase &c : cases)
        for (W *graph : {mGraph.get(), three.get()})
        {
            // The first invalid index equals the band count: 4 for the fixture's graph and 3 for
            // the other.
            const UBYTE beyond = UBYTE(graph->GetBandCount());
            cTraceCollector traces;
            c.mSet(*graph, beyond);
            EXPECT_EQ(traces.Count(QStringLiteral("Band out of range! MBCBand: %1").arg(beyond)), 1) << c.mName;
            // Runs up to and including the invalid band, for which the getters must answer with
            // the starting values too: 0 dB, a factor of 1 and a multiplier of 0.
            for (int b = 0; b <= beyond; ++b)
            {
                EXPECT_DOUBLE_EQ(graph->GetThresholdDB(b), 0.0) << c.mName << " band " << b;
                EXPECT_DOUBLE_EQ(graph->GetGain(b), 1.0) << c.mName << " band " << b;
                EXPECT_DOUBLE_EQ(graph->GetRatioMultiplier(b), 0.0) << c.mName << " band " << b;
            }
            EXPECT_TRUE(graph->IsBandIn(beyond - 1)) << c.mName;
        }
}

TEST_F(FXMultiBCompWidgetTest, TheViewsShareTheGraphAndTheGridHasAColumnPerPixelPlusOne)
{
    using namespace FXMultiBCompWidgetTestDetail;
    EXPECT_EQ(W::AES_FREQ_MIN, FreqToUWORD(10.0));
    EXPECT_EQ(W::AES_FREQ_MAX, FreqToUWORD(20000.0));
    // The gain view takes the upper three quarters of 128 px and the crossover view the quarter
    // below it. The two must meet at y = 96 without a gap or an overlap.
    EXPECT_EQ(mGraph->GetGainCurveView()->geometry(), QRect(0, 0, 573, 96));
    EXPECT_EQ(mGraph->GetCrossOverView()->geometry(), QRect(0, 96, 573, 32));
    // Scales are pixels per dB: 6 dB over 32 px is 5.33, and 44 dB over 96 px is 2.18.
    EXPECT_DOUBLE_EQ(mGraph->GetCrossOverScale(), 32.0 / 6.0);
    EXPECT_DOUBLE_EQ(mGraph->GetGainCurveScale(), 96.0 / 44.0);
    const int n = 574;
    ASSERT_EQ(mGraph->GetPixelCount(), n);
    const std::vector<double> &w = mGraph->GetAngularFrequencies();
    ASSERT_EQ(w.size(), size_t(n));
    EXPECT_NEAR(w[0], 2 * M_PI * 10.0, 0.01) << "10 Hz at the left edge";
    // One column short of 20 kHz: the word of column n - 1 of n.
    const UWORD last = UWORD(6091 + (n - 1) * 50530 / n);
    // In whole numbers 573 x 50530 / 574 is 50441, so the last column has the word 56532, 89 short
    // of the maximum 56621. Dividing by n instead of n - 1 is what keeps the grid from reaching 20
    // kHz.
    EXPECT_NEAR(w[n - 1], 2 * M_PI * UWORDToFreq(last), 1e-3);
    EXPECT_LT(w[n - 1], 2 * M_PI * 19900.0);
    // The squares are kept beside the frequencies because the section responses take both w and w
    // * w.
    EXPECT_NEAR(mGraph->GetSquaredAngularFrequencies()[100], w[100] * w[100], 1e-6);
    // Every per-column array has to follow the grid's length, since the stages walk them with the
    // same column index.
    for (int i = 0; i < mGraph->GetSectionCount(); ++i)
        EXPECT_EQ(mGraph->GetSection(i)->mResponse.size(), size_t(n)) << i;
    EXPECT_EQ(mGraph->GetBand(3)->mStaticFunction.size(), size_t(n));
    EXPECT_EQ(mGraph->GetGainCurveView()->GetStaticRows().size(), size_t(n));
    // The gain-reduction area: along the columns and back, and to the start.
    const std::vector<UWORD> &columns = mGraph->GetGainCurveView()->GetPolygonColumns();
    // With n = 574 that is 1149 points: 0 to 573 out, 573 to 0 back, and one more 0 to close the
    // outline. The far column therefore appears twice in a row, at indices 573 and 574.
    ASSERT_EQ(columns.size(), size_t(2 * n + 1));
    EXPECT_EQ(columns[n - 1], n - 1);
    EXPECT_EQ(columns[n], n - 1);
    EXPECT_EQ(columns[2 * n - 1], 0);
    EXPECT_EQ(columns[2 * n], 0);

    // The conversions, and no division by a zero width.
    EXPECT_DOUBLE_EQ(W::GetGraphPosFromFreq(W::AES_FREQ_MAX, 573), 573.0);
    // Column 287 is half of 574, so the word lies halfway along the range: 6091 + 25265 = 31356.
    EXPECT_EQ(W::GetFreqFromGraphPos(287, 574), 6091 + 287 * 50530 / 574);
    EXPECT_EQ(W::GetFreqFromGraphPos(5, 0), W::AES_FREQ_MIN);
    EXPECT_DOUBLE_EQ(W::GetGraphPosFromFreq(30000, 0), 0.0);
    // The gain view runs from +18 dB at the top to -26 dB at the bottom. Half its height, 48 px,
    // is 22 dB down from the top, hence -4 dB.
    EXPECT_DOUBLE_EQ(mGraph->GetOverallGainCurveGraphPosFromGain(-26.0), 96.0);
    EXPECT_DOUBLE_EQ(mGraph->GetGainFromOverallGainCurveGraphPos(48.0), -4.0);
    // The crossover view starts at 0 dB and ends at -6 dB, so -3 dB lies in its middle at 16 px.
    EXPECT_DOUBLE_EQ(mGraph->GetCrossOverGraphPosFromGain(-3.0), 16.0);
    EXPECT_DOUBLE_EQ(mGraph->GetGainFromCrossOverGraphPos(32.0), -6.0);
    EXPECT_DOUBLE_EQ(W::ComplexAbs(3.0, -4.0), 5.0);
    EXPECT_DOUBLE_EQ(W::ComplexAbs(0.0, 0.0), 0.0);
    // Squaring 1e300 would exceed the range of a double, so the magnitude has to be found without
    // forming the plain squares.
    EXPECT_DOUBLE_EQ(W::ComplexAbs(1e300, 1e300), std::sqrt(2.0) * 1e300) << "no overflow";

    // A resize marks every section and both scales dirty.
    MbcPaintBoth(*mGraph);
    // The flags must be clean before the resize, or finding them set afterwards would prove
    // nothing.
    ASSERT_FALSE(mGraph->GetSection(5)->mCoefficientsDirty);
    ASSERT_FALSE(mGraph->GetCrossOverView()->IsScaleDirty());
    mGraph->resize(400, 100);
    EXPECT_EQ(mGraph->GetPixelCount(), 401);
    EXPECT_EQ(mGraph->GetCrossOverView()->geometry(), QRect(0, 75, 400, 25));
    for (int i = 0; i < mGraph->GetSectionCount(); ++i)
        EXPECT_TRUE(mGraph->GetSection(i)->mCoefficientsDirty) << i;
    EXPECT_TRUE(mGraph->GetCrossOverView()->IsScaleDirty());
    EXPECT_TRUE(mGraph->GetGainCurveView()->IsScaleDirty());
    // The outline is rebuilt with the new grid: 400 px give 401 columns and so 803 points.
    EXPECT_EQ(mGraph->GetGainCurveView()->GetPolygonColumns().size(), size_t(2 * 401 + 1));
}

// Each slope at a crossover of 1 kHz: the lowest band's drop at the
// crossover, and a decade above it, where an edge of order k lies 20 k dB
// down; the band above mirrors it a decade below.
TEST_F(FXMultiBCompWidgetTest, EachSlopeBuildsItsCrossoverFiltersFromTheKindTable)
{
    struct sCase
    {
        eMBCompSlopeMode mMode;
        double mAtCrossoverDB;
        double mDecadeDB;
    };
    // Order one gives 1 / sqrt(2) = -3.01 dB at the crossover and 1 / sqrt(101) = -20.04 dB a
    // decade on. Order three keeps -3.01 dB and reaches -60 dB. The 24 dB slope squares a
    // second-order edge, so it has twice -3.01 dB, and 1 / (1 + 10000) = -80 dB.
    const sCase cases[] = {
        {MBC_SLOPE_SIX, -3.01, -20.04},
        {MBC_SLOPE_EIGHTEEN, -3.01, -60.0},
        {MBC_SLOPE_TWENTY_FOUR, -6.02, -80.0},
    };
    const UWORD word = 36706;
    const double w0 = 6.283185308 * UWORDToFreq(word);
    // Sections in a row multiply, so the response of an edge is the product over its sections.
    // Sections 0 and 1 are the low-pass edge of the band below the crossover, 2 and 3 the
    // high-pass edge of the band above.
    const auto response = [&](std::initializer_list<int> sections, double w) {
        std::complex<double> product(1.0, 0.0);
        for (int i : sections)
            product *= mGraph->GetSection(i)->mCoefficients.SPlaneFunction(w, w * w);
        return product;
    };
    // The neighbours are far enough up that the lowest crossover is shown at exactly the given
    // word. Otherwise the sections would not be tuned to w0.
    mGraph->SetFourBandFreqs(cMultiBCompWidget::FREQ_0, word, FreqToUWORD(4000.0), FreqToUWORD(16000.0));
    for (const sCase &c : cases)
    {
        mGraph->SetMBCSlopeMode(c.mMode);
        // Called by hand so that the coefficients follow the new mode without waiting for a paint.
        mGraph->UpdatePEQBBands();
        EXPECT_NEAR(FXMultiBCompWidgetTestDetail::MbcDB(response({0, 1}, w0)), c.mAtCrossoverDB, 0.01) << c.mMode;
        EXPECT_NEAR(FXMultiBCompWidgetTestDetail::MbcDB(response({2, 3}, w0)), c.mAtCrossoverDB, 0.01) << c.mMode;
        EXPECT_NEAR(FXMultiBCompWidgetTestDetail::MbcDB(response({0, 1}, 10 * w0)), c.mDecadeDB, 0.05) << c.mMode;
        EXPECT_NEAR(FXMultiBCompWidgetTestDetail::MbcDB(response({2, 3}, w0 / 10)), c.mDecadeDB, 0.05) << c.mMode;
    }
    // Slope 6: the second section of each edge passes everything.
    mGraph->SetMBCSlopeMode(MBC_SLOPE_SIX);
    mGraph->UpdatePEQBBands();
    // Checked well below, at and above the crossover, since a filter that passes everything must
    // have a magnitude of 1 at every frequency.
    for (int i : {1, 3})
        for (double w : {w0 / 100, w0, w0 * 7})
            EXPECT_NEAR(std::abs(response({i}, w)), 1.0, 1e-12) << i;
    // A mode beyond the three is built as Slope 6.
    const sDynamicsMBCompSPlaneStruct six = mGraph->GetSection(2)->mCoefficients;
    // The sections go through the steepest slope first, so they hold second-order terms that the
    // unknown mode must clear again.
    mGraph->SetMBCSlopeMode(MBC_SLOPE_TWENTY_FOUR);
    mGraph->UpdatePEQBBands();
    cTraceCollector traces;
    mGraph->SetMBCSlopeMode(eMBCompSlopeMode(5));
    mGraph->UpdatePEQBBands();
    EXPECT_EQ(traces.Count(QStringLiteral("Unhandled eMBCompSlopeMode: 5")), 1);
    EXPECT_DOUBLE_EQ(mGraph->GetSection(2)->mCoefficients.mA0, six.mA0);
    EXPECT_DOUBLE_EQ(mGraph->GetSection(2)->mCoefficients.mA2, 0.0) << "first order";
    // The sections themselves trace such a mode too.
    cMultiBCompSPlanePEQBand section(0, 0);
    // A section on its own, without a graph, given a mode just past the three known ones. This
    // reaches the section's own check, which the graph's replacement of unknown modes would hide.
    section.UpdateSPlaneStruct(eMBCompSlopeMode(3));
    EXPECT_EQ(traces.Count(QStringLiteral("Unhandled eMBCompSlopeMode: 3")), 1);
    EXPECT_DOUBLE_EQ(section.mCoefficients.mB2, 0.0) << "a first-order low-pass";
}

TEST_F(FXMultiBCompWidgetTest, TheSlopeRepaintsBothViewsEvenWhenUnchanged)
{
    using namespace FXMultiBCompWidgetTestDetail;
    cMbcPaintCounter paints;
    paints.Watch(mGraph->GetCrossOverView());
    paints.Watch(mGraph->GetGainCurveView());
    // Paints still pending from the setup are handled first and then cleared from the count, so
    // what is counted below comes from the setter.
    MbcEvents();
    paints.Reset();
    mGraph->SetMBCSlopeMode(mGraph->GetSlopeMode());
    // The repaint is only queued, so events are handled on each poll until both views have
    // painted.
    EXPECT_TRUE(cCoreRunner::WaitFor([&] {
        QCoreApplication::processEvents();
        return paints.Count(mGraph->GetCrossOverView()) > 0 && paints.Count(mGraph->GetGainCurveView()) > 0;
    }));
}

// Threshold and ratio give the gain a full-scale signal would get, never
// below -18 dB; the make-up gain counts only while the band is in.
TEST_F(FXMultiBCompWidgetTest, TheBandFunctionsFollowGainThresholdRatioAndBandIn)
{
    using namespace FXMultiBCompWidgetTestDetail;
    struct sCase
    {
        const char *mName;
        double mLevel;
        UWORD mRatio;
        double mGainDB;
    };
    // The gain is threshold in dB times multiplier, held at -18. A level of 0 is -18 dB and x 0.95
    // gives -17.1; a level of -1280 is -23 dB and would give -21.85, so it stops at -18. With 1:1
    // the multiplier is 0 and even -64 dB gives no reduction.
    const sCase cases[] = {
        {"1:1 at the lowest threshold", -11776.0, 0, 0.0},
        {"20:1 at -18 dB", 0.0, 52, -17.1},
        {"20:1 at -23 dB, held at -18", -1280.0, 52, -18.0},
        {"2:1 at 0 dB", 4608.0, 22, 0.0},
    };
    cMultiBCompBand *band = mGraph->GetBand(1);
    for (const sCase &c : cases)
    {
        mGraph->SetThreshold(1, c.mLevel);
        mGraph->SetRatio(1, c.mRatio);
        mGraph->UpdateMBCPotentialGain(band);
        EXPECT_NEAR(MbcDB(band->mPotentialGain), c.mGainDB, 1e-9) << c.mName;
        // The gain is a real factor, so it scales a band's response without turning its phase.
        EXPECT_DOUBLE_EQ(band->mPotentialGain.imag(), 0.0) << c.mName;
    }

    Spread(*mGraph);
    // The band is taken out while it has 6 dB of make-up gain stored, so its static function shows
    // whether that gain is left out.
    mGraph->SetMBCBandIn(1, false);
    mGraph->SetGain(1, 6.0);
    MbcPaintBoth(*mGraph);
    // Column 300 has the word 32500, about 530 Hz, between the crossovers at 100 Hz and 1 kHz.
    const size_t column = 300;
    const std::complex<double> combined = band->mCombined[column];
    ASSERT_GT(std::abs(combined), 0.1) << "a column inside band 1";
    EXPECT_EQ(band->mStaticFunction[column], combined) << "out: the response alone";
    EXPECT_EQ(band->mPotentialFunction[column], combined * band->mPotentialGain);
    cMultiBCompOverallGainCurveWidget *view = mGraph->GetGainCurveView();
    // Clean after the paint, so the flags checked below can only have been set by switching the
    // band in.
    ASSERT_FALSE(view->IsStaticDirty());
    ASSERT_FALSE(view->IsDynamicDirty());
    mGraph->SetMBCBandIn(1, true);
    mGraph->UpdateMBCStaticGainFunctionStash(band);
    // Now the 6 dB count: 10 to the power of 6 / 20 is 1.995.
    EXPECT_NEAR(std::abs(band->mStaticFunction[column] / combined), 1.995, 0.001);
    EXPECT_TRUE(view->IsStaticDirty());
    EXPECT_TRUE(view->IsDynamicDirty());
    EXPECT_FALSE(view->IsPotentialDirty()) << "until the potential function follows";
    mGraph->UpdateMBCPotentialGainFunctionStash(band);
    EXPECT_TRUE(view->IsPotentialDirty());
}

// Run counts of every stage around single changes.
TEST_F(FXMultiBCompWidgetTest, AChangeRecomputesOnlyWhatLiesBelowIt)
{
    using namespace FXMultiBCompWidgetTestDetail;
    Spread(*mGraph);
    // The first paint works off everything that the setup left dirty, so the counts taken next are
    // a settled baseline.
    MbcPaintBoth(*mGraph);
    const std::vector<ULONG> first = MbcRuns(*mGraph);
    MbcPaintBoth(*mGraph);
    EXPECT_EQ(MbcRuns(*mGraph), first) << "a paint without a change";

    // Sections 0-11, then per band function, rows, static, potential, then
    // the view's static, potential and dynamic curves.
    const auto bandAt = [](int b, int stage) { return size_t(12 + 4 * b + stage); };
    mGraph->SetGain(2, 4.0);
    MbcPaintBoth(*mGraph);
    std::vector<ULONG> after = MbcRuns(*mGraph);
    std::vector<ULONG> expected = first;
    // For band 2 these are entries 22 and 23. Its function and crossover rows, 20 and 21, depend
    // on the filters alone and must not run again.
    ++expected[bandAt(2, 2)];
    ++expected[bandAt(2, 3)];
    for (size_t curve : {28u, 29u, 30u})
        ++expected[curve];
    EXPECT_EQ(after, expected) << "a gain: band 2's static and potential functions and the three curves";

    const std::vector<ULONG> before = after;
    mGraph->SetFourBandFreqs(cMultiBCompWidget::FREQ_1, FreqToUWORD(100.0), FreqToUWORD(1500.0),
                             FreqToUWORD(8000.0));
    MbcPaintBoth(*mGraph);
    after = MbcRuns(*mGraph);
    expected = before;
    // Sections 4 to 7 belong to crossover 1. Bands 1 and 2 use them, so all four of their stages
    // run again, entries 16 to 23, while bands 0 and 3 keep theirs.
    for (size_t i = 4; i < 8; ++i)
        ++expected[i];
    for (int b : {1, 2})
        for (int stage = 0; stage < 4; ++stage)
            ++expected[bandAt(b, stage)];
    for (size_t curve : {28u, 29u, 30u})
        ++expected[curve];
    EXPECT_EQ(after, expected) << "crossover 1: its four sections and the two bands it parts";

    const std::vector<ULONG> threshold = after;
    // Two changes before one paint must cost one run, not two: entry 15 for the band's potential
    // function and entry 29 for the potential curve.
    mGraph->SetThreshold(0, 0.0);
    mGraph->SetRatio(0, 30);
    MbcPaintBoth(*mGraph);
    expected = threshold;
    ++expected[bandAt(0, 3)];
    ++expected[29];
    EXPECT_EQ(MbcRuns(*mGraph), expected) << "a threshold and a ratio: band 0's potential function only";
}

TEST_F(FXMultiBCompWidgetTest, WhicheverViewPaintsFirstAsksTheOtherToRepaint)
{
    using namespace FXMultiBCompWidgetTestDetail;
    Spread(*mGraph);
    MbcPaintBoth(*mGraph);
    cMbcPaintCounter paints;
    QWidget *views[2] = {mGraph->GetCrossOverView(), mGraph->GetGainCurveView()};
    for (QWidget *view : views)
        paints.Watch(view);
    for (int first = 0; first < 2; ++first)
    {
        MbcEvents();
        // Reset after the pending events, so a count above 0 for the other view means it was asked
        // by the paint below.
        paints.Reset();
        // Dirty without asking either view: a section for the crossover
        // view, which rebuilds sections, a band's product for the gain view.
        if (first == 0)
            mGraph->GetSection(9)->SetSPlaneStructDirty();
        else
            mGraph->GetBand(2)->mFunctionDirty = true;
        views[first]->repaint();
        QWidget *other = views[1 - first];
        EXPECT_TRUE(cCoreRunner::WaitFor([&] {
            QCoreApplication::processEvents();
            return paints.Count(other) > 0;
        })) << "first " << first;
        // Section 9 belongs to the crossover between bands 2 and 3, so band 2 is stale in both
        // rounds. Whichever view paints first must bring both derived stages up to date, including
        // the one that only the other view draws.
        EXPECT_FALSE(mGraph->GetBand(2)->mStaticDirty) << "first " << first;
        EXPECT_FALSE(mGraph->GetBand(2)->mCrossOverRowsDirty) << "first " << first;
    }
}

TEST_F(FXMultiBCompWidgetTest, TheMeterObjectTakesEachBandsGainReductionAndLeavesWithTheGraph)
{
    using namespace FXMultiBCompWidgetTestDetail;
    ASSERT_TRUE(MbcExists(MBC_GRAPH_METER_NAME));
    ASSERT_NE(mGraph->GetMeterObject(), nullptr);
    // The handle is taken as a number, which is all the posts below need.
    const UWORD handle = mGraph->GetMeterObject()->GetHandle();
    EXPECT_EQ(mGraph->GetMeterObject()->GetNumberOfParameters(), 0);
    const short levels[4] = {-256, -1536, 0, -4608};
    for (int b = 0; b < 4; ++b)
    {
        // Sent by hand under the other protocol's message number, while the helper used further
        // down has its own. Both must reach the same gain reductions.
        const UWORD level = UWORD(levels[b]);
        ASSERT_TRUE(cCoreRunner::Post(handle, UWORD(DynamicsFormProtocol::M_BAND_METER + b),
                                      {UBYTE(level >> 8), UBYTE(level & 0xFF)}));
    }
    for (int b = 0; b < 4; ++b)
        EXPECT_EQ(mGraph->GetGainReduction(b), levels[b]) << b;
    // A message too short to hold a level is dropped.
    ASSERT_TRUE(cCoreRunner::Post(handle, DynamicsFormProtocol::M_BAND_METER, {0x01}));
    // Band 0 keeps the level from the loop, so the single byte was not taken for half a level.
    EXPECT_EQ(mGraph->GetGainReduction(0), -256);

    // Once the hold-off is over the reduction shows in the gain view: the
    // picture changes.
    Spread(*mGraph);
    // Band 1 is made to differ from its neighbours by 12 dB of make-up gain before its reduction
    // is changed.
    mGraph->SetGain(1, 12.0);
    // The hold-off has to be used up first, otherwise the levels sent next would not show in the
    // picture.
    ASSERT_TRUE(MbcHoldOffCycles(*mGraph, -1536));
    const QImage before = mGraph->grab().toImage();
    // Band 1 drops to twice the reduction of the others, and the other bands then get their level
    // as well, so that the cycle is complete before the second picture is taken.
    ASSERT_TRUE(MbcSendReduction(*mGraph, 1, -3072));
    for (int b : {0, 2, 3})
        ASSERT_TRUE(MbcSendReduction(*mGraph, b, -1536));
    EXPECT_NE(mGraph->grab().toImage(), before);

    // The graph goes while the core still runs, so the lookup shows that the graph itself withdrew
    // its meter object.
    mGraph.reset();
    EXPECT_FALSE(MbcExists(MBC_GRAPH_METER_NAME));
}
