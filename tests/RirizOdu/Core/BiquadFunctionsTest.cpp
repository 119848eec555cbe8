// The designs are checked against what a filter must do (its response at
// chosen frequencies) and against textbook bilinear forms written here, not
// against a copy of the formulas.
#include "RirizOdu/Core/BiquadFunctions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

namespace BiquadFunctionsTest
{
// About 4e-10 above M_PI, which matters where the textbook comparison holds results to 1e-12: at
// 20 kHz the other pi would shift K by about 1e-10.
constexpr double PI10 = 3.141592654; // the rack's own ten-digit pi
// Every design here runs at this period, so the Nyquist frequency in these tests is 48000 Hz.
constexpr double T96 = 1.0 / 96000.0;

// The feedback terms are added, not subtracted, so c1 and c2 are the negatives of the a1 and a2 of
// the usual textbook denominator.
struct sSection
{
    double b0, b1, b2, c1, c2;
};

// |H| at f for y = b0 x0 + b1 x1 + b2 x2 + c1 y1 + c2 y2.
double Magnitude(const sSection &s, double f, double samplePeriod)
{
    // One sample of delay as a point on the unit circle: f = 0 gives 1, and f = 48000 at 96 kHz
    // gives an angle of -pi, so -1. That is why the tests can probe both ends of the band
    // directly.
    const std::complex<double> z1 = std::polar(1.0, -2.0 * M_PI * f * samplePeriod);
    const std::complex<double> z2 = z1 * z1;
    // Moving the y terms to the left side gives the minus signs below. The leading 1 assumes
    // unscaled coefficients, so only sections designed with scale 1 may be passed in.
    return std::abs((s.b0 + s.b1 * z1 + s.b2 * z2) / (1.0 - s.c1 * z1 - s.c2 * z2));
}

double Db(double magnitude)
{
    // Amplitude, not power, so the factor is 20: a magnitude of 0.5 gives about -6.02.
    return 20.0 * std::log10(magnitude);
}

sSection Bell(double g, double f, double w, double s = 1.0)
{
    sSection x{};
    cBiquadFunctions::Bell(g, f, w, s, T96, x.b0, x.b1, x.b2, x.c1, x.c2);
    return x;
}
sSection CQBell(double g, double f, double q, double s = 1.0)
{
    sSection x{};
    cBiquadFunctions::ConstantQBell(g, f, q, s, T96, x.b0, x.b1, x.b2, x.c1, x.c2);
    return x;
}
} // namespace BiquadFunctionsTest

using namespace BiquadFunctionsTest;

TEST(BiquadFunctions, ZeroDbBellsAreIdentity)
{
    // With no gain the numerator must equal the denominator 1 - c1 z1 - c2 z2, hence b0 = 1 and
    // b1, b2 equal to the negated feedback terms. Poles and zeros then cancel and the response is
    // 1 at every frequency, whatever the width.
    for (const sSection &s : {Bell(0, 1000, 2.41), CQBell(0, 250, 1.5), Bell(0, 20000, 0.92)})
    {
        EXPECT_NEAR(s.b0, 1.0, 1e-12);
        EXPECT_NEAR(s.b1, -s.c1, 1e-12);
        EXPECT_NEAR(s.b2, -s.c2, 1e-12);
    }
}

TEST(BiquadFunctions, BellsPeakAtTheirGainAtTheirFrequency)
{
    // Cuts and boosts both run, since a design may use different formulas for the two signs.
    for (double g : {-12.0, -3.0, 6.0, 15.0})
    {
        EXPECT_NEAR(Db(Magnitude(Bell(g, 1000, 2.41), 1000, T96)), g, 1e-6) << g;
        EXPECT_NEAR(Db(Magnitude(CQBell(g, 3000, 2.0), 3000, T96)), g, 1e-6) << g;
        // Far from the centre both are flat.
        EXPECT_NEAR(Db(Magnitude(Bell(g, 1000, 2.41), 5, T96)), 0.0, 0.05) << g;
    }
}

TEST(BiquadFunctions, ScaleDividesAllFiveOutputs)
{
    // Takes the same design at scale 1 and scale 2. The feedback terms must halve along with the
    // others, so a caller has to undo the scale on all five before using the section.
    auto check = [](const sSection &one, const sSection &two) {
        EXPECT_DOUBLE_EQ(two.b0, one.b0 / 2);
        EXPECT_DOUBLE_EQ(two.b1, one.b1 / 2);
        EXPECT_DOUBLE_EQ(two.b2, one.b2 / 2);
        EXPECT_DOUBLE_EQ(two.c1, one.c1 / 2);
        EXPECT_DOUBLE_EQ(two.c2, one.c2 / 2);
    };
    check(Bell(6, 1000, 2, 1), Bell(6, 1000, 2, 2));
    check(CQBell(-6, 1000, 2, 1), CQBell(-6, 1000, 2, 2));
    sSection a{}, b{};
    // The two calls must differ in the scale argument alone; any other difference would break the
    // exact halving.
    cBiquadFunctions::HPF(0.7, 100, 1, T96, 96000, a.b0, a.b1, a.b2, a.c1, a.c2);
    cBiquadFunctions::HPF(0.7, 100, 2, T96, 96000, b.b0, b.b1, b.b2, b.c1, b.c2);
    check(a, b);
    cBiquadFunctions::LFShelf(4, 100, 1, T96, a.b0, a.b1, a.b2, a.c1, a.c2);
    cBiquadFunctions::LFShelf(4, 100, 2, T96, b.b0, b.b1, b.b2, b.c1, b.c2);
    check(a, b);
    cBiquadFunctions::AllpassBPF(2, 700, 1, T96, a.b0, a.b1, a.b2, a.c1, a.c2);
    cBiquadFunctions::AllpassBPF(2, 700, 2, T96, b.b0, b.b1, b.b2, b.c1, b.c2);
    check(a, b);
    cBiquadFunctions::HFShelf2nd(4, 100, 1, 1, T96, a.b0, a.b1, a.b2, a.c1, a.c2);
    cBiquadFunctions::HFShelf2nd(4, 100, 1, 2, T96, b.b0, b.b1, b.b2, b.c1, b.c2);
    check(a, b);
}

TEST(BiquadFunctions, ConstantQBoostAndCutAreInverses)
{
    const sSection boost = CQBell(9, 800, 1.2);
    const sSection cut = CQBell(-9, 800, 1.2);
    // The inverse must hold on the skirts as well as at the 800 Hz centre, so the points lie on
    // both sides of it. The gains are linear here, so +9 dB and -9 dB multiply to 1.
    for (double f : {50.0, 400.0, 800.0, 1600.0, 20000.0})
        EXPECT_NEAR(Magnitude(boost, f, T96) * Magnitude(cut, f, T96), 1.0, 1e-9) << f;
}

TEST(BiquadFunctions, FirstOrderShelvesHoldTheirGainAtTheEnds)
{
    // 6 dB as a linear amplitude, about 1.995.
    const double A = std::pow(10.0, 6.0 / 20.0);
    sSection lf{}, hf{};
    cBiquadFunctions::LFShelf(6, 200, 1, T96, lf.b0, lf.b1, lf.b2, lf.c1, lf.c2);
    cBiquadFunctions::HFShelf(6, 5000, 1, T96, hf.b0, hf.b1, hf.b2, hf.c1, hf.c2);
    EXPECT_NEAR(Magnitude(lf, 0, T96), A, 1e-9);
    // The bilinear transform maps infinite analog frequency to Nyquist, so a shelf reaches its far
    // end value exactly at 48000 Hz and the tolerance can be tight.
    EXPECT_NEAR(Magnitude(lf, 48000, T96), 1.0, 1e-9);
    EXPECT_NEAR(Magnitude(hf, 48000, T96), A, 1e-9);
    EXPECT_NEAR(Magnitude(hf, 0, T96), 1.0, 1e-9);
    // A first order section in a second order frame: the terms for the second delay must be
    // exactly zero, not merely small.
    EXPECT_EQ(lf.b2, 0.0);
    EXPECT_EQ(lf.c2, 0.0);
    EXPECT_EQ(hf.b2, 0.0);
    EXPECT_EQ(hf.c2, 0.0);
}

TEST(BiquadFunctions, SecondOrderPassesMatchTheTextbookBilinearForm)
{
    for (double q : {0.541196100146, 0.707106781187, 1.306562964876})
        for (double f : {20.0, 100.0, 2500.0, 20000.0})
        {
            // a0 = 1 + K/Q + K^2 with K = tan(pi f T).
            const double K = std::tan(PI10 * f * T96);
            // For f = 20000 and q = 0.7071, K is about 0.767 and a0 about 2.674, so the high-pass
            // b0 is about 0.374 and the low-pass b0 about 0.220.
            const double a0 = 1 + K / q + K * K;
            // Already divided by a0, and with textbook signs, which is why c1 and c2 are compared
            // with -a1 and -a2 below.
            const double a1 = 2 * (K * K - 1) / a0;
            const double a2 = (1 - K / q + K * K) / a0;
            sSection h{}, l{}, h2{};
            cBiquadFunctions::HPF(q, f, 1, T96, 96000, h.b0, h.b1, h.b2, h.c1, h.c2);
            cBiquadFunctions::LPF(q, f, 1, T96, 96000, l.b0, l.b1, l.b2, l.c1, l.c2);
            // Same period but another rate argument: the coefficients must follow the period and
            // stay the same.
            cBiquadFunctions::HPF(q, f, 1, T96, 192000, h2.b0, h2.b1, h2.b2, h2.c1, h2.c2);
            EXPECT_NEAR(h.b0, 1 / a0, 1e-12);
            EXPECT_NEAR(l.b0, K * K / a0, 1e-12);
            // A double zero at DC gives the pattern 1, -2, 1 for the high-pass; the low-pass has
            // its double zero at Nyquist and so 1, 2, 1.
            EXPECT_DOUBLE_EQ(h.b1, -2 * h.b0);
            EXPECT_DOUBLE_EQ(h.b2, h.b0);
            EXPECT_DOUBLE_EQ(l.b1, 2 * l.b0);
            EXPECT_DOUBLE_EQ(l.b2, l.b0);
            EXPECT_NEAR(h.c1, -a1, 1e-12);
            EXPECT_NEAR(h.c2, -a2, 1e-12);
            EXPECT_NEAR(l.c1, -a1, 1e-12);
            EXPECT_NEAR(h2.b0, h.b0, 1e-12);
            EXPECT_NEAR(h2.c2, h.c2, 1e-12);
        }
}

TEST(BiquadFunctions, BandPassPeaksAtOne)
{
    sSection s{};
    const double f0 = 12000;
    cBiquadFunctions::BandPass1_3_Octave(2.9, f0, T96, s.b0, s.b1, s.b2, s.c1, s.c2);
    // The numerator is b0 (1 - z2), which is zero at both DC and Nyquist.
    EXPECT_EQ(s.b1, 0.0);
    EXPECT_DOUBLE_EQ(s.b2, -s.b0);
    // The peak lies at the prewarped centre, the geometric mean of the
    // prewarped edges; find it by scan.
    double peak = 0;
    // The top of the peak is flat, so missing it by up to half a hertz costs far less than the
    // 1e-6 allowed.
    for (double f = 5000; f < 20000; f += 1)
        peak = std::max(peak, Magnitude(s, f, T96));
    EXPECT_NEAR(peak, 1.0, 1e-6);
    EXPECT_LT(Magnitude(s, 1000, T96), 0.05);
}

TEST(BiquadFunctions, AllPassesHaveUnitMagnitude)
{
    sSection bp{}, lp{}, hp{};
    cBiquadFunctions::AllpassBPF(0.7, 1000, 1, T96, bp.b0, bp.b1, bp.b2, bp.c1, bp.c2);
    cBiquadFunctions::AllpassLPF(1000, 1, T96, lp.b0, lp.b1, lp.b2, lp.c1, lp.c2);
    cBiquadFunctions::AllpassHPF(1000, 1, T96, hp.b0, hp.b1, hp.b2, hp.c1, hp.c2);
    // DC and a point just under Nyquist are included because a wrong coefficient can cancel out in
    // mid band and still show at the ends.
    for (double f : {0.0, 10.0, 1000.0, 15000.0, 47000.0})
    {
        EXPECT_NEAR(Magnitude(bp, f, T96), 1.0, 1e-9) << f;
        EXPECT_NEAR(Magnitude(lp, f, T96), 1.0, 1e-9) << f;
        EXPECT_NEAR(Magnitude(hp, f, T96), 1.0, 1e-9) << f;
    }
    EXPECT_EQ(lp.b2, 0.0);
    EXPECT_EQ(lp.c2, 0.0);
    EXPECT_EQ(hp.b2, 0.0);
    EXPECT_EQ(hp.c2, 0.0);
    // The low all-pass is -1 at DC, the high one +1.
    EXPECT_NEAR(lp.b0 + lp.b1, -(1 - lp.c1), 1e-12);
    // Magnitude drops the sign, so the DC value (b0 + b1) / (1 - c1) is checked here, multiplied
    // out. The second delay terms are zero by the checks above.
    EXPECT_NEAR(hp.b0 + hp.b1, 1 - hp.c1, 1e-12);
}

TEST(BiquadFunctions, FirstOrderPassesHaveHalfPowerAtTheCorner)
{
    sSection lp{}, hp{};
    cBiquadFunctions::LPRC(500, 1, T96, 96000, lp.b0, lp.b1, lp.b2, lp.c1, lp.c2);
    cBiquadFunctions::HPRC(500, 1, T96, 96000, hp.b0, hp.b1, hp.b2, hp.c1, hp.c2);
    // Half power is an amplitude of about 0.7071, or -3.01 dB. The 1e-9 tolerance requires the
    // corner to be prewarped, so that it lands on 500 Hz exactly.
    EXPECT_NEAR(Magnitude(lp, 500, T96), std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(Magnitude(hp, 500, T96), std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(Magnitude(lp, 0, T96), 1.0, 1e-12);
    EXPECT_NEAR(Magnitude(hp, 48000, T96), 1.0, 1e-9);
    EXPECT_EQ(lp.b2, 0.0);
    EXPECT_EQ(hp.c2, 0.0);
}

TEST(BiquadFunctions, SecondOrderShelvesWithUnitShapeSquareTheFirstOrderGain)
{
    // The gain argument is the whole gain of the second order shelf: 8 dB, about 2.512, is
    // expected at its end, with unity at the other.
    const double A = std::pow(10.0, 8.0 / 20.0);
    sSection lf{}, hf{};
    cBiquadFunctions::LFShelf2nd(8, 300, 1, 1, T96, lf.b0, lf.b1, lf.b2, lf.c1, lf.c2);
    cBiquadFunctions::HFShelf2nd(8, 3000, 1, 1, T96, hf.b0, hf.b1, hf.b2, hf.c1, hf.c2);
    EXPECT_NEAR(Magnitude(lf, 0, T96), A, 1e-9);
    EXPECT_NEAR(Magnitude(lf, 48000, T96), 1.0, 1e-9);
    EXPECT_NEAR(Magnitude(hf, 48000, T96), A, 1e-9);
    EXPECT_NEAR(Magnitude(hf, 0, T96), 1.0, 1e-9);
}
