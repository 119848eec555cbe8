/*
 * Checks the bands themselves: their computed responses, the limits on drags and pinches, and the
 * thinning of curves. A band gets its scale from a cPEQGraphAxisSource, for which cTestAxis stands
 * in, so no graph is needed. In the response tests the band's parameters are set first, then
 * UpdateSPlaneCalculation is called, and the response is read by column through ColumnOf.
 * SimplifyCurve and QForWidth are static and are called with plain values.
 */
#include "AES-Standards/ValueConversions.h"
#include "QtGUIComponents/qml/PEQQmlBands.h"

#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <cmath>

namespace PEQQmlBandsTestDetail
{
// The default graph: 649 x 325, 20 Hz to 20 kHz, -20..+20 dB.
class cTestAxis : public cPEQGraphAxisSource
{
public:
    sPEQGraphAxis GetGraphAxis() const override { return mAxis; }
    sPEQGraphAxis mAxis;
};

// The column whose frequency word is nearest to the given frequency.
int ColumnOf(double hertz, const sPEQGraphAxis &axis)
{
    const double word = FreqToUWORD(hertz);
    return int(std::lround((word - axis.mFreqMin) * axis.mWidth / double(axis.mFreqMax - axis.mFreqMin)));
}

// The band keeps using the axis it is given. mAxis is declared before mBand and so is destroyed
// after it; keep that order.
template <typename tBand> class cBandFixture
{
public:
    cBandFixture()
    {
        mBand.SetAxisSource(&mAxis);
        mBand.SetPixelWidth(mAxis.mAxis.mWidth);
    }
    cTestAxis mAxis;
    tBand mBand;
};

TEST(PEQQmlBand, FlatBellThinsToItsEndPoints)
{
    cBandFixture<cPEQQmlBand> f;
    f.mBand.SetFrequency(FreqToUWORD(1000));
    f.mBand.SetWidth(3000);
    f.mBand.UpdateSPlaneCalculation();
    // Both ends count: 649 pixels give 650 columns, 0 to 649.
    ASSERT_EQ(f.mBand.GetResponse().size(), 650);
    for (double dB : f.mBand.GetResponse())
        ASSERT_NEAR(dB, 0.0, 1e-9);
    const QVector<QPointF> curve = f.mBand.GetCurve();
    ASSERT_EQ(curve.size(), 2);
    // Zero dB lies at 20 * 8.125 + 0.5 = 163.
    EXPECT_EQ(curve[0], QPointF(0, 163));
    EXPECT_EQ(curve[1], QPointF(649, 163));
}

TEST(PEQQmlBand, ResponsesReachTheirGainsAndSlopes)
{
    cBandFixture<cPEQQmlBand> f;
    const sPEQGraphAxis &axis = f.mAxis.mAxis;
    f.mBand.SetFrequency(FreqToUWORD(1000));
    f.mBand.SetGain(UWORD(12 * 256));
    f.mBand.SetWidth(3000);
    f.mBand.UpdateSPlaneCalculation();
    EXPECT_NEAR(f.mBand.GetResponse()[ColumnOf(1000, axis)], 12.0, 0.05);
    EXPECT_NEAR(f.mBand.GetResponse()[0], 0.0, 0.05);
    EXPECT_GT(f.mBand.GetCurve().size(), 10) << "a bend keeps its points";

    // A 12 dB/octave low-pass is 3 dB down at its corner, 12 dB an octave on.
    f.mBand.SetType(cPEQQmlBand::LPASS);
    f.mBand.UpdateSPlaneCalculation();
    EXPECT_NEAR(f.mBand.GetResponse()[ColumnOf(1000, axis)], -3.01, 0.1);
    // 4 kHz is two octaves above the corner. A second-order Butterworth filter gives 10 * log10(1
    // + 4^4) = 24.1 dB of loss there.
    EXPECT_NEAR(f.mBand.GetResponse()[ColumnOf(4000, axis)], -24.1, 0.3);

    cBandFixture<cHPFQmlBand> h;
    h.mBand.SetFrequency(FreqToUWORD(100));
    const struct
    {
        int mType;
        double mHalfCornerDB;
    } cases[] = {{0, -12.3}, {1, -18.1}, {2, -24.1}};
    for (const auto &row : cases)
    {
        h.mBand.SetType(UBYTE(row.mType));
        h.mBand.UpdateSPlaneCalculation();
        EXPECT_NEAR(h.mBand.GetResponse()[ColumnOf(50, axis)], row.mHalfCornerDB, 0.3) << row.mType;
        EXPECT_NEAR(h.mBand.GetResponse()[axis.mWidth], 0.0, 0.01) << row.mType;
    }
    h.mBand.SetType(cHPFQmlBand::BESSEL_18DB);
    h.mBand.UpdateSPlaneCalculation();
    // A Bessel filter rolls off more gently near its corner, so this is a loose bound and not an
    // exact loss.
    EXPECT_LT(h.mBand.GetResponse()[ColumnOf(50, axis)], -6.0);
}

TEST(PEQQmlBand, WidthsPastTheTableAreTracedAndUseTheNarrowest)
{
    cTraceCollector traces;
    // The table index is the width divided by 256: 6400 gives 25, one past the last entry, while
    // 6399 still gives 24. Both end up with the Q of entry 24.
    EXPECT_EQ(cPEQQmlBandBase::QForWidth(6400), 12.022);
    EXPECT_EQ(traces.Count("Width index out of range 25"), 1);
    EXPECT_EQ(cPEQQmlBandBase::QForWidth(0), 0.92);
    EXPECT_EQ(cPEQQmlBandBase::QForWidth(6399), 12.022);
}

TEST(PEQQmlBand, DragsAndPinchesStayInsideTheBandsRanges)
{
    cBandFixture<cPEQQmlBand> f;
    QSignalSpy gain(&f.mBand, &cPEQQmlBandBase::GainChanged);
    QSignalSpy width(&f.mBand, &cPEQQmlBandBase::WidthChanged);
    f.mBand.setDragPos(0, 0);
    // The top row stands for +20 dB, but the band's own limit is 15 * 256 = 3840.
    EXPECT_EQ(f.mBand.GetGain(), 3840) << "clamped to +15 dB";
    f.mBand.setDragPos(649, 163);
    EXPECT_EQ(f.mBand.GetFrequency(), 56621);
    // 163 / 8.125 is a little over 20, so the gain is -15.75 cut to -15. The drag point is
    // computed back from that stored gain and lands at about 163.48 instead of 163.
    EXPECT_EQ(f.mBand.GetGain(), int((20 - 163 / 8.125) * 256));
    EXPECT_EQ(f.mBand.graphDragPoint(), QPointF(649, float((20 - f.mBand.GetGain() / 256.0) * 8.125 + 0.5)));

    f.mBand.setFrequencyRangeMin(100.0);
    f.mBand.setDragPos(-40, 10);
    // The band's own minimum applies here, although the left edge of the graph is at 20 Hz.
    EXPECT_EQ(f.mBand.GetFrequency(), FreqToUWORD(100.0));

    // A low-pass keeps its gain but still reports it.
    f.mBand.SetType(cPEQQmlBand::LPASS);
    const GAIN before = f.mBand.GetGain();
    gain.clear();
    f.mBand.setDragPos(300, 300);
    EXPECT_EQ(f.mBand.GetGain(), before);
    EXPECT_EQ(gain.count(), 1);

    // A positive pinch lowers the width value and a negative one raises it, within 0 to 6272. As
    // 6272 / 256 = 24.5, the upper limit still falls on the last Q entry. The spy has run since
    // the start, yet counts three changes: one for each pinch, none for this call.
    f.mBand.SetWidth(3000);
    f.mBand.setPinchDelta(1.0);
    EXPECT_EQ(f.mBand.GetWidth(), 2874);
    f.mBand.setPinchDelta(-100.0);
    EXPECT_EQ(f.mBand.GetWidth(), 6272);
    f.mBand.setPinchDelta(100.0);
    EXPECT_EQ(f.mBand.GetWidth(), 0);
    EXPECT_EQ(width.count(), 3);

    // Without a graph nothing moves.
    cPEQQmlBand loose;
    // Without an axis source a position cannot be turned into a frequency or gain, so the band
    // keeps its default frequency.
    loose.setDragPos(10, 10);
    EXPECT_EQ(loose.GetFrequency(), 10699);
    EXPECT_EQ(loose.graphDragPoint(), QPointF());
}

TEST(PEQQmlBand, ThinningKeepsBendsAndDropsStraightRuns)
{
    const QVector<QPointF> two = {{0, 0}, {5, 5}};
    EXPECT_EQ(cPEQQmlBandBase::SimplifyCurve(two), two);
    QVector<QPointF> straight;
    for (int i = 0; i <= 10; ++i)
        straight.append(QPointF(i, 2 * i));
    // All eleven points lie on one line, so the two ends describe it completely.
    EXPECT_EQ(cPEQQmlBandBase::SimplifyCurve(straight), (QVector<QPointF>{{0, 0}, {10, 20}}));
    const QVector<QPointF> bend = {{0, 0}, {1, 0}, {2, 0}, {3, 5}, {4, 10}};
    const QVector<QPointF> kept = cPEQQmlBandBase::SimplifyCurve(bend);
    EXPECT_TRUE(kept.contains(QPointF(2, 0))) << "the corner stays";
    EXPECT_EQ(kept.front(), QPointF(0, 0));
    EXPECT_EQ(kept.back(), QPointF(4, 10));
    // Just under the threshold (0.1 pixel) a point goes; at it, it stays.
    EXPECT_EQ(cPEQQmlBandBase::SimplifyCurve({{0, 0}, {1, 0.0999}, {2, 0}}).size(), 2);
    EXPECT_EQ(cPEQQmlBandBase::SimplifyCurve({{0, 0}, {1, 0.1001}, {2, 0}}).size(), 3);
    // Coinciding neighbours: the middle point is dropped.
    EXPECT_EQ(cPEQQmlBandBase::SimplifyCurve({{1, 1}, {2, 2}, {1, 1}}).size(), 2);
}
} // namespace PEQQmlBandsTestDetail
