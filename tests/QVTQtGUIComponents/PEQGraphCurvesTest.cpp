// The EQ graph's axes and the band and pass-filter curves, against values
// worked out from the filters' own magnitude formulas.
#include "QVTQtGUIComponents/HPFBand.h"
#include "QVTQtGUIComponents/LPFBand.h"
#include "QVTQtGUIComponents/PEQBand.h"
#include "QVTQtGUIComponents/PEQGraph.h"

#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

namespace PEQGraphCurvesTestDetail
{
// Checks the graph's axis arithmetic and the dB response of band, high-pass and low-pass curves
// against closed-form magnitudes. Expected values start from a 16-bit frequency word, which the
// helpers turn into hertz, then radians per second, then dB. The curve tests build a graph with a
// fixed scale, set up a filter, pass both through one helper that computes the response, and
// compare chosen columns. The axis tests drive a graph directly, and where bad input is expected
// they also count traces. A more exact 2 pi here would shift expected values by about 1.3e-10,
// outside the axis test's 1e-12 relative tolerance.
constexpr double TWO_PI = 6.283185308;

double Hertz(UWORD word)
{
    // 4608 words make one octave above 4 Hz: word 26007 gives 4 * 2^5.644, about 200 Hz, and 10699
    // gives about 20 Hz.
    return 4.0 * std::exp2(word / 4608.0);
}
double Omega(UWORD word)
{
    return TWO_PI * Hertz(word);
}
double DB(double magnitude)
{
    return 20.0 * std::log10(magnitude);
}

// A 650-column default graph (20 Hz to 20 kHz, -20 to +20 dB, 10 px/dB).
struct sGraph
{
    cPEQGraph mGraph;
    sGraph()
    {
        // The 40 dB span over 400 rows gives the 10 pixels per dB that the expected row positions
        // rely on.
        mGraph.SetGainRange(-20, 20);
        mGraph.Resize(QSize(650, 400));
    }
    // The frequency word of column i.
    static UWORD Word(int i) { return UWORD(10699 + (56621 - 10699) * i / 650); }
    // Reads the graph's own column frequency, so that a curve is checked at exactly the point
    // where it was computed.
    double W(int i) const { return mGraph.GetOmega()[i]; }
};

// Prepares the curve for this graph's columns before calculating, and must be called again after a
// filter setting changes. The result is a reference obtained from the curve, so the curve has to
// outlive its use.
template <typename tCurve> const QVector<double> &Computed(tCurve &curve, const cPEQGraph &graph)
{
    curve.SetPixelWidth(&graph);
    curve.UpdateSPlaneCalculation(&graph);
    return curve.GetResponse();
}
} // namespace PEQGraphCurvesTestDetail

using namespace PEQGraphCurvesTestDetail;

// The column's word comes from integer division, so it is truncated: column 37 of 100 is 10699 +
// 16991 = 27690. Gains map at 200 / 40 = 5 pixels per dB, with half a pixel added to the row.
TEST(cPEQGraphAxis, ColumnsFollowTheFrequencyWordAndTheTopGainIsRowHalf)
{
    cPEQGraph graph;
    graph.SetGainRange(-20, 20);
    graph.Resize(QSize(100, 200));
    ASSERT_EQ(graph.GetOmega().size(), 100);
    for (int i : {0, 1, 37, 50, 99})
    {
        const UWORD word = UWORD(10699 + (56621 - 10699) * i / 100);
        EXPECT_NEAR(graph.GetOmega()[i], Omega(word), Omega(word) * 1e-12) << i;
        EXPECT_NEAR(graph.GetOmegaSquared()[i], Omega(word) * Omega(word), Omega(word) * Omega(word) * 1e-12);
        EXPECT_EQ(graph.GetFreqFromGraphPos(UWORD(i)), word) << i;
    }
    EXPECT_FLOAT_EQ(graph.GetGraphPosFromGain(20), 0.5f);
    EXPECT_FLOAT_EQ(graph.YOrigin(), 100.0f);
    // Below the axis is below the graph: no clamp.
    EXPECT_FLOAT_EQ(graph.GetGraphPosFromGain(-30), 250.5f);
    // Row 50 lies 50 / 5 = 10 dB below the top of +20, which leaves +10 dB, returned in 1/256 dB.
    // The half pixel of the forward mapping is not taken off here.
    EXPECT_DOUBLE_EQ(graph.GetGainFromGraphPos(UWORD(50)), 10.0 * 256);
}

TEST(cPEQGraphAxis, ANewHeightOfTheSameWidthTakesItsRowsAndKeepsTheColumns)
{
    cPEQGraph graph;
    graph.SetGainRange(-20, 20);
    graph.Resize(QSize(100, 200));
    // Held by value, so the comparison after the second resize is with the old columns and not
    // with the graph's current ones.
    const QVector<double> columns = graph.GetOmega();
    graph.Resize(QSize(100, 400));
    EXPECT_EQ(graph.GetHeight(), 400);
    EXPECT_DOUBLE_EQ(graph.GetPixelsPerDB(), 10.0);
    EXPECT_FLOAT_EQ(graph.YOrigin(), 200.0f);
    EXPECT_EQ(graph.GetOmega(), columns);
}

TEST(cPEQGraphAxis, AGraphLaidOutBeforeItHasAGainRangeTracesNothingAndScalesOnceGivenOne)
{
    // The collector exists before the graph, so a trace from the first layout would be counted
    // too.
    cTraceCollector traces;
    cPEQGraph graph;
    graph.Resize(QSize(100, 200));
    EXPECT_EQ(traces.Count("empty gain range"), 0);
    graph.SetGainRange(-20, 20);
    // Setting the range rescales at once from the height already laid out, 200 / 40, with no
    // further resize.
    EXPECT_DOUBLE_EQ(graph.GetPixelsPerDB(), 5.0);
    graph.Resize(QSize(100, 400));
    EXPECT_DOUBLE_EQ(graph.GetPixelsPerDB(), 10.0);
}

TEST(cPEQGraphAxis, DegenerateAxesAreTracedAndGiveColumnZeroAndAnUnchangedScale)
{
    cTraceCollector traces;
    cPEQGraph graph;
    graph.SetGainRange(-20, 20);
    graph.Resize(QSize(0, 200));
    EXPECT_EQ(graph.GetFreqFromGraphPos(UWORD(10)), 10699);
    EXPECT_EQ(traces.Count("no columns"), 1);

    graph.Resize(QSize(100, 200));
    graph.SetGainRange(6, 6);
    // A range of zero span leaves the earlier 200 / 40 = 5 pixels per dB in place, which avoids a
    // division by zero.
    EXPECT_DOUBLE_EQ(graph.GetPixelsPerDB(), 5.0);
    EXPECT_EQ(traces.Count("empty gain range"), 1);

    graph.SetFreqRange(30000, 30000);
    EXPECT_EQ(graph.GetGraphPosFromFreq(40000), 0.0f);
    EXPECT_EQ(traces.Count("empty frequency axis"), 1);
}

TEST(cPEQBandCurves, BellsMeetTheirGainAtTheirFrequencyAndAreFlatAtZero)
{
    sGraph g;
    cPEQBand band(nullptr);
    band.SetFreq(sGraph::Word(300));
    band.SetWidth(6 * 256);
    // The gain has not been set yet, and the response must then be exactly zero, not merely close
    // to it.
    for (double dB : Computed(band, g.mGraph))
        EXPECT_EQ(dB, 0.0);
    band.SetGain(12 * 256);
    const QVector<double> &response = Computed(band, g.mGraph);
    EXPECT_NEAR(response[300], 12.0, 1e-9);
    // A bell's skirts only approach 0 dB, so the outermost columns get a wide tolerance while the
    // centre is held to 1e-9.
    EXPECT_NEAR(response[0], 0.0, 0.2);
    EXPECT_NEAR(response[649], 0.0, 0.2);
    // The row of +12 dB, rounded half up.
    EXPECT_FLOAT_EQ(band.GetPositions()[300], float((20.0 - response[300]) * 10.0 + 0.5));
}

TEST(cPEQBandCurves, ALowShelfLiftsTheLowsAndLeavesTheHighs)
{
    sGraph g;
    cPEQBand band(nullptr);
    band.SetEQType(1);
    band.SetFreq(26007); // 200 Hz
    band.SetGain(12 * 256);
    const QVector<double> &response = Computed(band, g.mGraph);
    EXPECT_NEAR(response[0], 12.0, 0.1);
    EXPECT_NEAR(response[649], 0.0, 0.05);
    // (s + 2pi w0 A/(1+A)) / (s + 2pi w0/(1+A)) at the middle column.
    const double a = std::pow(10.0, 12.0 / 20.0);
    const double w0 = Omega(26007);
    const double w = g.W(325);
    const double expected = DB(std::abs(std::complex<double>(TWO_PI * w0 * a / (1 + a), w) /
                                        std::complex<double>(TWO_PI * w0 / (1 + a), w)));
    EXPECT_NEAR(response[325], expected, 1e-6);
}

// Band-pass mode overrides the band's own settings, so all nine pairs of type and gain must give
// the same curve. At the band-pass frequency w equals w0, the formula reduces to k / k, and the
// response is 0 dB.
TEST(cPEQBandCurves, BandPassDrawsTheListeningBandWhateverGainAndType)
{
    sGraph g;
    cPEQBand band(nullptr);
    band.SetBandPassFreq(sGraph::Word(200));
    band.SetBandPass(true);
    for (UBYTE type : {UBYTE(0), UBYTE(1), UBYTE(4)})
        for (GAIN gain : {GAIN(0), GAIN(12 * 256), GAIN(-9 * 256)})
        {
            band.SetEQType(type);
            band.SetGain(gain);
            const QVector<double> &response = Computed(band, g.mGraph);
            EXPECT_NEAR(response[200], 0.0, 1e-9);
            // |H| = (w w0 / Q) / sqrt((w0^2 - w^2)^2 + (w w0 / Q)^2), Q 2.9.
            const double w0 = Omega(sGraph::Word(200));
            for (int i : {20, 400, 640})
            {
                const double w = g.W(i);
                const double k = w * w0 / 2.9;
                EXPECT_NEAR(response[i], DB(k / std::hypot(w0 * w0 - w * w, k)), 1e-6) << i;
            }
        }
}

TEST(cPEQBandCurves, ATypePastTheTableDrawsABellAndKeepsTheGainFlag)
{
    sGraph g;
    cPEQBand bell(nullptr);
    cPEQBand other(nullptr);
    for (cPEQBand *band : {&bell, &other})
    {
        band->SetFreq(sGraph::Word(300));
        band->SetGain(6 * 256);
        band->SetWidth(4 * 256);
    }
    // This call has to come first: it clears the gain flag, and type 9 then leaves the flag as it
    // was. The curve still reaches the full 6 dB, so the flag does not decide whether a bell
    // applies its gain.
    other.SetEQType(4); // high-pass: no gain
    other.SetEQType(9);
    EXPECT_FALSE(other.DoesEQTypeUseGain());
    EXPECT_EQ(Computed(other, g.mGraph), Computed(bell, g.mGraph));
    EXPECT_NEAR(other.GetResponse()[300], 6.0, 1e-9);
}

TEST(cPEQBandCurves, AWidthIndexPastTheTableIsTheWidestWithATrace)
{
    sGraph g;
    cTraceCollector traces;
    cPEQBand widest(nullptr);
    cPEQBand beyond(nullptr);
    for (cPEQBand *band : {&widest, &beyond})
    {
        band->SetFreq(sGraph::Word(300));
        band->SetGain(6 * 256);
    }
    // 24 * 256 selects the widest entry, and 40 * 256 must give an identical curve, element for
    // element.
    widest.SetWidth(24 * 256);
    beyond.SetWidth(40 * 256);
    EXPECT_EQ(Computed(beyond, g.mGraph), Computed(widest, g.mGraph));
    EXPECT_GE(traces.Count("Width index out of range"), 1);
}

TEST(cPEQBandCurves, OfferedTypesSwitchToTheirFirstAndPickTheLastMatch)
{
    cPEQBand band(nullptr);
    static const UBYTE SHELF_FIRST[3] = {1, 0, 4};
    band.SetAvailableEQTypes(3, SHELF_FIRST);
    // Offering a list moves the band to the list's first entry, here 1, without a call to
    // SetEQType.
    EXPECT_EQ(band.GetEQType(), 1);
    static const UBYTE TWICE[4] = {2, 0, 3, 0};
    band.SetAvailableEQTypes(4, TWICE);
    band.SetEQType(0);
    // Type 0 stands at positions 1 and 3, and the later one wins.
    EXPECT_EQ(band.GetEQTypeIndex(), 3);
    band.SetEQType(7); // not offered: the index stays
    EXPECT_EQ(band.GetEQTypeIndex(), 3);
    // Although the index stays at 3, type 7 itself is taken up: the gain flag now reads false.
    EXPECT_FALSE(band.DoesEQTypeUseGain());
}

namespace PEQGraphCurvesTestDetail
{
// Pairs a filter type with the order n that its expected magnitude uses.
struct sButterworthCase
{
    eHighPassType mType;
    int mOrder;
};
} // namespace PEQGraphCurvesTestDetail

TEST(cPassFilterCurves, HighPassButterworthsFollowTheirMagnitudeAndHideFlat)
{
    sGraph g;
    const UWORD corner = sGraph::Word(250);
    const double w0 = Omega(corner);
    // The last entry is a type value outside the named ones and must behave as second order.
    for (const sButterworthCase &c : {sButterworthCase{HPF_12DB_BUTTERWORTH, 2},
                                      sButterworthCase{HPF_18DB_BUTTERWORTH, 3},
                                      sButterworthCase{HPF_24DB_BUTTERWORTH, 4}, sButterworthCase{eHighPassType(9), 2}})
    {
        cHPFBand filter(nullptr, true);
        filter.SetFreq(corner);
        filter.SetHPFType(c.mType);
        const QVector<double> &response = Computed(filter, g.mGraph);
        // |H|^2 = 1 / (1 + (w0 / w)^2n)
        for (int i : {10, 150, 250, 400, 640})
        {
            // At column 250 the ratio is 1, so each order gives -10 log10(2), about -3.01 dB. An
            // octave lower the ratio is 2, and order 2 gives -10 log10(17), about -12.3 dB.
            const double ratio = w0 / g.W(i);
            EXPECT_NEAR(response[i], -10.0 * std::log10(1.0 + std::pow(ratio, 2 * c.mOrder)), 1e-6)
                << "type " << int(c.mType) << " column " << i;
        }
        filter.SetVisible(false);
        for (double dB : Computed(filter, g.mGraph))
            EXPECT_EQ(dB, 0.0);
    }
}

TEST(cPassFilterCurves, TheBesselHighPassAndTheLowPassWhileHidden)
{
    sGraph g;
    const UWORD corner = sGraph::Word(300);
    const double w0 = Omega(corner);
    cHPFBand bessel(nullptr, false);
    bessel.SetFreq(corner);
    bessel.SetHPFType(HPF_18DB_BESSEL);
    const QVector<double> &response = Computed(bessel, g.mGraph);
    for (int i : {50, 300, 600})
    {
        const double w = g.W(i);
        // The third-order response is a first-order section times a second-order one, each with
        // its own scaled corner. Multiplying the magnitudes before taking dB equals adding the
        // sections' dB values.
        const double w1 = w0 / 1.44761713315;
        const double first = w / std::hypot(w, w0 / 1.32267579991);
        const double second = w * w / std::hypot(w1 * w1 - w * w, w * w1 / 0.691046625825);
        EXPECT_NEAR(response[i], DB(first * second), 1e-6) << i;
    }

    cLPFBand lowPass(nullptr, true);
    lowPass.SetFreq(corner);
    // Unlike the high-pass, a hidden low-pass keeps its computed response: second order, about
    // -3.01 dB at column 300.
    lowPass.SetVisible(false);
    const QVector<double> &low = Computed(lowPass, g.mGraph);
    for (int i : {50, 300, 600})
        EXPECT_NEAR(low[i], -10.0 * std::log10(1.0 + std::pow(g.W(i) / w0, 4)), 1e-6) << i;
    // By the word formula the limits are about 20 kHz for the low-pass and 2 kHz for the
    // high-pass.
    EXPECT_EQ(lowPass.GetFreqRangeMax(), 56622);
    EXPECT_EQ(bessel.GetFreqRangeMax(), 41314);
    EXPECT_EQ(bessel.GetColour(), QColor(60, 230, 60));
    EXPECT_EQ(bessel.GetSmallColour(), QColor(110, 189, 70));
    EXPECT_EQ(lowPass.GetColour(), QColor(230, 230, 25));
    EXPECT_EQ(lowPass.GetSmallColour(), QColor(243, 235, 40));
}
