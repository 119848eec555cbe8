// The filter designs of the rack: each turns a description (gain in dB,
// frequency in Hz, a width or Q, a scale divisor S and a sample period T)
// into one biquad or first-order section by the bilinear transform.
//
// Outputs are always b0, b1, b2, c1, c2 with the feedback terms already
// negated, so the section runs y = b0.x0 + b1.x1 + b2.x2 + c1.y1 + c2.y2;
// designs that take S divide all five by it. First-order designs return
// b2 = c2 = 0. Nothing is checked: callers keep f below fs/2 and W, Q, S and
// fs non-zero. Pure functions, safe on any thread; they neither allocate
// nor trace.
#pragma once

class cBiquadFunctions
{
public:
    cBiquadFunctions() = delete;

    // Peaking section whose bandwidth narrows as the boost grows.
    static void Bell(const double &gain, const double &frequency, const double &width, const double &scale,
                     const double &samplePeriod, double &b0, double &b1, double &b2, double &c1, double &c2);
    // Peaking section with the same width for boost and cut.
    static void ConstantQBell(const double &gain, const double &frequency, const double &q, const double &scale,
                              const double &samplePeriod, double &b0, double &b1, double &b2, double &c1, double &c2);
    static void LFShelf(const double &gain, const double &frequency, const double &scale, const double &samplePeriod,
                        double &b0, double &b1, double &b2, double &c1, double &c2);
    static void HFShelf(const double &gain, const double &frequency, const double &scale, const double &samplePeriod,
                        double &b0, double &b1, double &b2, double &c1, double &c2);
    static void HPF(const double &q, const double &frequency, const double &scale, const double &samplePeriod,
                    const double &sampleRate, double &b0, double &b1, double &b2, double &c1, double &c2);
    static void LPF(const double &q, const double &frequency, const double &scale, const double &samplePeriod,
                    const double &sampleRate, double &b0, double &b1, double &b2, double &c1, double &c2);
    // Band pass between two prewarped edges; peak gain 1, no scale.
    static void BandPass1_3_Octave(const double &q, const double &frequency, const double &samplePeriod, double &b0,
                                   double &b1, double &b2, double &c1, double &c2);
    static void LPRC(const double &frequency, const double &scale, const double &samplePeriod,
                     const double &sampleRate, double &b0, double &b1, double &b2, double &c1, double &c2);
    static void HPRC(const double &frequency, const double &scale, const double &samplePeriod,
                     const double &sampleRate, double &b0, double &b1, double &b2, double &c1, double &c2);
    static void AllpassBPF(const double &q, const double &frequency, const double &scale, const double &samplePeriod,
                           double &b0, double &b1, double &b2, double &c1, double &c2);
    static void AllpassLPF(const double &frequency, const double &scale, const double &samplePeriod, double &b0,
                           double &b1, double &b2, double &c1, double &c2);
    static void AllpassHPF(const double &frequency, const double &scale, const double &samplePeriod, double &b0,
                           double &b1, double &b2, double &c1, double &c2);
    // Second-order shelves: a first-order shelf of half the gain in dB,
    // squared; k weights the s^2 terms (1 gives the exact square).
    static void LFShelf2nd(const double &gain, const double &frequency, const double &k, const double &scale,
                           const double &samplePeriod, double &b0, double &b1, double &b2, double &c1, double &c2);
    static void HFShelf2nd(const double &gain, const double &frequency, const double &k, const double &scale,
                           const double &samplePeriod, double &b0, double &b1, double &b2, double &c1, double &c2);

    // The ten-digit constants every unit designs with, so that two blocks
    // computing the same filter get the same numbers.
    static constexpr double PI = 3.141592654;
    static constexpr double TWO_PI = 6.283185308;
};
