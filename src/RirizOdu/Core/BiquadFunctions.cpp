/*
 * Turns gain in dB, frequency and width or Q into the coefficients of first- and second-order
 * digital filters. The results fit the recursion y = b0 x + b1 x1 + b2 x2 + c1 y1 + c2 y2, so the
 * feedback terms already carry their sign and are added. The designs keep no state and hand
 * everything back through the reference parameters. Where a scale is taken, it divides the
 * feedback coefficients as well as the others, so it must not be zero. Designs with related curves
 * share their first or last steps through the helpers at the top.
 */
#include "RirizOdu/Core/BiquadFunctions.h"

#include <cmath>

namespace BiquadFunctions
{
// Shared tail of the two peaking designs: numerator and denominator
// s-terms n and d over the prototype (s^2 + n s + w^2)/(s^2 + d s + w^2).
void Peaking(double K, double w, double n, double d, double scale, double &b0, double &b1, double &b2, double &c1,
             double &c2)
{
    // Applies the bilinear transform with K as the warped constant. The n and d passed in must
    // already be multiplied by K. If they are equal, numerator and denominator match and the
    // filter is flat.
    const double K2 = K * K;
    const double w2 = w * w;
    const double D = (K2 + d + w2) * scale;
    b0 = (K2 + n + w2) / D;
    b1 = 2.0 * (w2 - K2) / D;
    b2 = (K2 - n + w2) / D;
    // The middle terms of numerator and denominator are identical here, hence the plain sign
    // change.
    c1 = -b1;
    c2 = -(K2 - d + w2) / D;
}

// Shared tail of the second-order pass designs.
void SecondOrderPass(bool highPass, double q, double frequency, double scale, double samplePeriod, double sampleRate,
                     double &b0, double &b1, double &b2, double &c1, double &c2)
{
    // P is the corner warped for the bilinear transform and R its constant; samplePeriod must be
    // the inverse of sampleRate for the two to agree. At a quarter of the sample rate P equals R,
    // and a low-pass with q 0.7071 and scale 1 gets b0 = 0.2929, c1 = 0 and c2 = -0.1716.
    const double t = std::tan(cBiquadFunctions::PI * frequency * samplePeriod);
    const double P = 2.0 * t * sampleRate;
    const double R = 2.0 * sampleRate;
    const double D = (P * R / q + R * R + P * P) * scale;
    b0 = (highPass ? R * R : P * P) / D;
    // The sign places the double zero: at DC for the high-pass, at half the sample rate for the
    // low-pass. The feedback terms are the same for both.
    b1 = highPass ? -2.0 * b0 : 2.0 * b0;
    b2 = b0;
    c1 = -2.0 * (P * P - R * R) / D;
    c2 = -(R * R + P * P - R * P / q) / D;
}
// The terms both second-order shelves start from: a first-order shelf of
// half the gain in dB, with its numerator and denominator corner factors.
struct sShelf2nd
{
    // w is the angular corner frequency and K its warped constant; u and v are the numerator and
    // denominator factors.
    double w, K, u, v;
};
sShelf2nd Shelf2nd(double gain, double frequency, double samplePeriod)
{
    // The root halves the gain in dB because the shelves square u and v. For 12 dB a is 1.995 and
    // g is 0.332, so u / v is again 1.995 and its square gives the full gain.
    const double a = std::sqrt(std::pow(10.0, gain / 20.0));
    const double w = cBiquadFunctions::TWO_PI * frequency;
    const double g = (a - 1.0) / (a + 1.0);
    return {w, w / std::tan(cBiquadFunctions::PI * frequency * samplePeriod), (1.0 + g) * cBiquadFunctions::PI,
            (1.0 - g) * cBiquadFunctions::PI};
}
// The terms both first-order shelves start from: the linear gain A, the
// warped corner K for w = 2 pi f, and the gain split p = A/(A+1), q = 1/(A+1).
struct sShelfTerms
{
    double w, K, p, q;
};

sShelfTerms ShelfTerms(double gain, double frequency, double samplePeriod)
{
    // p and q add up to 1 and their ratio is A: for A = 2 they are 2/3 and 1/3. The frequency must
    // be above zero, or K becomes 0 / 0.
    const double A = std::pow(10.0, gain / 20.0);
    const double w = cBiquadFunctions::TWO_PI * frequency;
    return {w, w / std::tan(cBiquadFunctions::PI * frequency * samplePeriod), A / (A + 1.0), 1.0 / (A + 1.0)};
}
} // namespace BiquadFunctions


void cBiquadFunctions::Bell(const double &gain, const double &frequency, const double &width, const double &scale,
                            const double &samplePeriod, double &b0, double &b1, double &b2, double &c1, double &c2)
{
    const double A = std::pow(10.0, gain / 20.0);
    const double w = TWO_PI * frequency;
    const double t = std::tan(PI * frequency * samplePeriod);
    const double K = w / t;
    // The width is in the divisor, so a larger value makes the curve narrower.
    const double beta = w / (frequency * width * PI * samplePeriod * (1.0 / t) * 0.3023944391);
    // Splits the gain between both sides: n / d is A at the centre, for A = 2 as 4/3 to 2/3.
    // Reversing the sign of the gain swaps the factors, so a cut mirrors the boost exactly.
    const double g = (A - 1.0) / (A + 1.0);
    BiquadFunctions::Peaking(K, w, (1.0 + g) * beta * K, (1.0 - g) * beta * K, scale, b0, b1, b2, c1, c2);
}

void cBiquadFunctions::ConstantQBell(const double &gain, const double &frequency, const double &q,
                                     const double &scale, const double &samplePeriod, double &b0, double &b1,
                                     double &b2, double &c1, double &c2)
{
    const double A = std::pow(10.0, gain / 20.0);
    const double w = TWO_PI * frequency;
    const double t = std::tan(PI * frequency * samplePeriod);
    const double K = w / t;
    const double beta = w / (frequency * q * PI * samplePeriod / t);
    // A boost widens only the numerator and a cut only the denominator, so the other side keeps
    // the bandwidth given by q. For A = 0.5, n is beta * K and d is twice that, the mirror image
    // of A = 2. At A = 1 both branches agree.
    const double n = A >= 1.0 ? A * beta * K : beta * K;
    const double d = A >= 1.0 ? beta * K : (beta / A) * K;
    BiquadFunctions::Peaking(K, w, n, d, scale, b0, b1, b2, c1, c2);
}

void cBiquadFunctions::LFShelf(const double &gain, const double &frequency, const double &scale,
                               const double &samplePeriod, double &b0, double &b1, double &b2, double &c1, double &c2)
{
    const BiquadFunctions::sShelfTerms t = BiquadFunctions::ShelfTerms(gain, frequency, samplePeriod);
    const double w = t.w, K = t.K, p = t.p, q = t.q;
    // With scale 1 the gain at DC is N / M, which is p / q and so A. At half the sample rate the K
    // terms alone remain and the gain is 1.
    const double N = 2.0 * PI * p * w;
    const double M = 2.0 * PI * q * w;
    const double D = (K + M) * scale;
    b0 = (K + N) / D;
    b1 = (N - K) / D;
    b2 = 0.0;
    c1 = -(M - K) / D;
    c2 = 0.0;
}

void cBiquadFunctions::HFShelf(const double &gain, const double &frequency, const double &scale,
                               const double &samplePeriod, double &b0, double &b1, double &b2, double &c1, double &c2)
{
    const BiquadFunctions::sShelfTerms t = BiquadFunctions::ShelfTerms(gain, frequency, samplePeriod);
    const double w = t.w, K = t.K, p = t.p, q = t.q;
    // Here the gain split sits on the K terms instead: the F terms cancel to 1 at DC, and p / q
    // leaves A at half the sample rate.
    const double F = 0.159 * w;
    const double D = (q * K + F) * scale;
    b0 = (p * K + F) / D;
    b1 = (F - p * K) / D;
    b2 = 0.0;
    c1 = -(F - q * K) / D;
    c2 = 0.0;
}

void cBiquadFunctions::HPF(const double &q, const double &frequency, const double &scale, const double &samplePeriod,
                           const double &sampleRate, double &b0, double &b1, double &b2, double &c1, double &c2)
{
    BiquadFunctions::SecondOrderPass(true, q, frequency, scale, samplePeriod, sampleRate, b0, b1, b2, c1, c2);
}

void cBiquadFunctions::LPF(const double &q, const double &frequency, const double &scale, const double &samplePeriod,
                           const double &sampleRate, double &b0, double &b1, double &b2, double &c1, double &c2)
{
    BiquadFunctions::SecondOrderPass(false, q, frequency, scale, samplePeriod, sampleRate, b0, b1, b2, c1, c2);
}

void cBiquadFunctions::BandPass1_3_Octave(const double &q, const double &frequency, const double &samplePeriod,
                                          double &b0, double &b1, double &b2, double &c1, double &c2)
{
    // Finds band edges whose difference is frequency / q and whose product is frequency squared.
    // For 1000 Hz and q 2 they are about 1281 and 781 Hz. The upper edge, not just the centre,
    // must stay below half the sample rate for the tangent to be valid.
    const double r = std::sqrt(1.0 / (q * q) + 4.0);
    const double fu = 0.5 * frequency * (1.0 / q + r);
    const double fl = 0.5 * frequency * (r - 1.0 / q);
    const double tu = std::tan(PI * fu * samplePeriod);
    const double tl = std::tan(PI * fl * samplePeriod);
    const double dd = tu - tl;
    const double pp = tu * tl;
    const double D = dd + 1.0 + pp;
    b0 = dd / D;
    // With b1 zero and b2 the negative of b0, the filter blocks both DC and half the sample rate.
    b1 = 0.0;
    b2 = -b0;
    c1 = (2.0 - 2.0 * pp) / D;
    c2 = -(pp + 1.0 - dd) / D;
}

void cBiquadFunctions::LPRC(const double &frequency, const double &scale, const double &samplePeriod,
                            const double &sampleRate, double &b0, double &b1, double &b2, double &c1, double &c2)
{
    const double P = 2.0 * std::tan(PI * frequency * samplePeriod) * sampleRate;
    const double R = 2.0 * sampleRate;
    const double D = (R + P) * scale;
    // Equal b0 and b1 block half the sample rate and, with scale 1, leave DC at gain 1.
    b0 = P / D;
    b1 = P / D;
    b2 = 0.0;
    c1 = -(P - R) / D;
    c2 = 0.0;
}

void cBiquadFunctions::HPRC(const double &frequency, const double &scale, const double &samplePeriod,
                            const double &sampleRate, double &b0, double &b1, double &b2, double &c1, double &c2)
{
    const double P = 2.0 * std::tan(PI * frequency * samplePeriod) * sampleRate;
    const double R = 2.0 * sampleRate;
    const double D = (R + P) * scale;
    // Opposite b0 and b1 block DC. The feedback matches LPRC, so with scale 1 and the same
    // frequency the two outputs add up to the input.
    b0 = R / D;
    b1 = -R / D;
    b2 = 0.0;
    c1 = -(P - R) / D;
    c2 = 0.0;
}

void cBiquadFunctions::AllpassBPF(const double &q, const double &frequency, const double &scale,
                                  const double &samplePeriod, double &b0, double &b1, double &b2, double &c1,
                                  double &c2)
{
    // The frequency must be above zero, because theta is also a divisor.
    const double theta = PI * frequency * samplePeriod;
    const double alpha = theta / ((std::tan(theta) * q) / theta);
    const double c = (1.0 - alpha) / (1.0 + alpha);
    const double e = -std::cos(TWO_PI * frequency * samplePeriod);
    const double s = 1.0 / scale;
    // The feedback terms mirror the numerator, so with scale 1 the magnitude is 1 at all
    // frequencies and only the phase turns. Changing one coefficient alone would break that.
    b0 = c * s;
    b1 = (c + 1.0) * e * s;
    b2 = s;
    c1 = -b1;
    c2 = -b0;
}

void cBiquadFunctions::AllpassLPF(const double &frequency, const double &scale, const double &samplePeriod,
                                  double &b0, double &b1, double &b2, double &c1, double &c2)
{
    const double u = std::tan(TWO_PI * frequency * samplePeriod * 0.556);
    // With scale 1 this passes all frequencies at equal level, inverted at DC and upright at half
    // the sample rate.
    const double kk = -(u - 1.0) / (u + 1.0);
    const double s = 1.0 / scale;
    b0 = kk * s;
    b1 = -s;
    b2 = 0.0;
    c1 = kk * s;
    c2 = 0.0;
}

void cBiquadFunctions::AllpassHPF(const double &frequency, const double &scale, const double &samplePeriod,
                                  double &b0, double &b1, double &b2, double &c1, double &c2)
{
    const double u = std::tan(TWO_PI * frequency * samplePeriod * 0.477);
    // The opposite sign to AllpassLPF: upright at DC and inverted at half the sample rate.
    const double kk = (u - 1.0) / (u + 1.0);
    const double s = 1.0 / scale;
    b0 = kk * s;
    b1 = s;
    b2 = 0.0;
    c1 = -kk * s;
    c2 = 0.0;
}

void cBiquadFunctions::LFShelf2nd(const double &gain, const double &frequency, const double &k, const double &scale,
                                  const double &samplePeriod, double &b0, double &b1, double &b2, double &c1,
                                  double &c2)
{
    const BiquadFunctions::sShelf2nd t = BiquadFunctions::Shelf2nd(gain, frequency, samplePeriod);
    const double w = t.w, K = t.K, u = t.u, v = t.v;
    // k weights the K squared term, which is the same above and below the line. With scale 1 the
    // gain is therefore 1 at half the sample rate, while at DC it is p0 / q0, the square of u / v.
    const double E = K * K * k;
    const double p1 = 2.0 * K * u * w;
    const double p0 = u * u * w * w;
    const double q1 = 2.0 * K * v * w;
    const double q0 = v * v * w * w;
    const double D = (q1 + E + q0) * scale;
    b0 = (p1 + E + p0) / D;
    b1 = 2.0 * (p0 - E) / D;
    b2 = (E - p1 + p0) / D;
    c1 = -2.0 * (q0 - E) / D;
    c2 = -(E - q1 + q0) / D;
}

void cBiquadFunctions::HFShelf2nd(const double &gain, const double &frequency, const double &k, const double &scale,
                                  const double &samplePeriod, double &b0, double &b1, double &b2, double &c1,
                                  double &c2)
{
    const BiquadFunctions::sShelf2nd t = BiquadFunctions::Shelf2nd(gain, frequency, samplePeriod);
    const double w = t.w, K = t.K, u = t.u, v = t.v;
    // The common term is now the one in w squared, so DC stays at gain 1 and p2 / q2 sets the gain
    // at half the sample rate. At 0 dB u equals v and the filter is flat.
    const double E = w * w * k;
    const double p2 = u * u * K * K;
    const double p1 = 2.0 * K * u * w;
    const double q2 = v * v * K * K;
    const double q1 = 2.0 * K * v * w;
    const double D = (E + q2 + q1) * scale;
    b0 = (E + p2 + p1) / D;
    b1 = 2.0 * (E - p2) / D;
    b2 = (p2 - p1 + E) / D;
    c1 = -2.0 * (E - q2) / D;
    c2 = -(q2 - q1 + E) / D;
}
