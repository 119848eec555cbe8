/*
 * Draws a band whose pass filters have a selectable slope, replacing the base class's single
 * section with a product of sections. The slopes have their own lock and raise mCalculationNeeded
 * when set. Each calculation picks sections by band pass, type and slope, then multiplies their
 * complex responses column by column and stores the magnitude. Type, gain, width and band-pass
 * settings still come from the base classes.
 */
#include "QVTQtGUIComponents/PEQBandWithFiltSlopeSelect.h"

#include "AES-Standards/ValueConversions.h"
#include "QVTQtGUIComponents/PEQGraph.h"
#include "QtGUIComponents/qml/EQResponseSection.h"

#include <QMutexLocker>

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

namespace PEQBandWithFiltSlopeSelectDetail
{
// Kept as the rack's own curves use it, also inside the shelf sections,
// where it places the shelves' pole and zero.
constexpr double TWO_PI = 6.283185308;
constexpr double PI = 3.141592654;
constexpr double BAND_PASS_Q = 2.9;
constexpr double BUTTERWORTH_2 = 0.707106781187;
constexpr double BUTTERWORTH_4A = 1.306562964876;
constexpr double BUTTERWORTH_4B = 0.541196100146;

sEQResponseSection LowPass(double w0, double q)
{
    // At w0 the magnitude of this section, and of the high-pass one, equals q.
    return {0, 0, w0 * w0, 1, w0 / q, w0 * w0};
}

sEQResponseSection HighPass(double w0, double q)
{
    return {1, 0, 0, 1, w0 / q, w0 * w0};
}

// The sections of a pass filter of `order` 2, 4 or 8 (Butterworth pairs).
template <typename tMaker> std::vector<sEQResponseSection> PassSections(tMaker make, double w0, int order, bool lowFirst)
{
    if (order == 2)
        return {make(w0, BUTTERWORTH_2)};
    const sEQResponseSection a = make(w0, lowFirst ? BUTTERWORTH_4A : BUTTERWORTH_4B);
    const sEQResponseSection b = make(w0, lowFirst ? BUTTERWORTH_4B : BUTTERWORTH_4A);
    if (order == 4)
        return {a, b};
    return {a, b, a, b};
}
} // namespace PEQBandWithFiltSlopeSelectDetail

// Indexed by the high byte of the width word. Entries must be nonzero because PI is divided by
// them, and a larger entry gives a narrower bell.
const double cPEQBandWithFiltSlopeSelect::WIDTHS[NUMBER_OF_WIDTHS] = {
    0.92,  0.991, 1.073, 1.169, 1.281, 1.415, 1.492, 1.578, 1.673, 1.781,  1.903,  2.041, 2.145,
    2.388, 2.608, 2.872, 3.194, 3.596, 4.319, 4.801, 5.765, 7.209, 8.653, 11.096, 12.022};

cPEQBandWithFiltSlopeSelect::cPEQBandWithFiltSlopeSelect(cParametricWidgetBase *owner) : cPEQBand(owner) {}

void cPEQBandWithFiltSlopeSelect::SetLPFSlope(UBYTE slope)
{
    {
        QMutexLocker lock(&mSlopeLock);
        mLPFSlope = slope;
    }
    mCalculationNeeded = true;
}

void cPEQBandWithFiltSlopeSelect::SetHPFSlope(UBYTE slope)
{
    {
        QMutexLocker lock(&mSlopeLock);
        mHPFSlope = slope;
    }
    mCalculationNeeded = true;
}

UBYTE cPEQBandWithFiltSlopeSelect::GetLPFSlope() const
{
    return ReadLocked(mSlopeLock, mLPFSlope);
}

UBYTE cPEQBandWithFiltSlopeSelect::GetHPFSlope() const
{
    return ReadLocked(mSlopeLock, mHPFSlope);
}

void cPEQBandWithFiltSlopeSelect::UpdateSPlaneCalculation(const cPEQGraph *graph)
{
    using namespace PEQBandWithFiltSlopeSelectDetail;
    mCalculationNeeded = false;
    // Read once into a local, so the frequency chosen below and the section built from it agree
    // even if band pass changes meanwhile.
    const bool bandPass = GetBandPass();
    const double w0 = TWO_PI * UWORDToFreq(bandPass ? GetBandPassFreq() : GetFreq());
    std::vector<sEQResponseSection> sections;
    if (bandPass)
        sections.push_back({0, w0 / BAND_PASS_Q, 0, 1, w0 / BAND_PASS_Q, w0 * w0});
    else
    {
        // From 1/256 dB steps to a linear factor: 1536 is 6 dB, so g is about 1.995.
        const double g = std::pow(10.0, (double(GetGain()) / 256.0) / 20.0);
        switch (GetEQType())
        {
        case 1:
        case 6:
            // A first-order section: the gain is g at zero frequency and tends to 1 far above.
            // With g = 1 pole and zero coincide and the line is flat.
            sections.push_back({0, 1, TWO_PI * w0 * g / (1 + g), 0, 1, TWO_PI * w0 / (1 + g)});
            break;
        case 2:
        case 7:
            // The mirror of the low shelf: 1 at zero frequency, tending to g far above.
            sections.push_back({0, TWO_PI * g / (1 + g), w0, 0, TWO_PI / (1 + g), w0});
            break;
        case 3:
        {
            const UBYTE slope = GetLPFSlope();
            // Any slope value other than the two tested draws as the second-order filter.
            const int order = slope == LOW_PASS_24DB ? 4 : slope == LOW_PASS_48DB ? 8 : 2;
            sections = PassSections(LowPass, w0, order, true);
            break;
        }
        case 4:
        {
            const UBYTE slope = GetHPFSlope();
            const int order = slope == HIGH_PASS_24DB ? 4 : slope == HIGH_PASS_48DB ? 8 : 2;
            sections = PassSections(HighPass, w0, order, false);
            break;
        }
        default:
        {
            // The width word comes from the rack or a peer: any high byte
            // past the table takes its widest entry.
            const int index = std::min(int(GetWidth() >> 8), NUMBER_OF_WIDTHS - 1);
            const double k = PI / WIDTHS[index];
            // At w0 the response is (k + m) / (k - m), which works out to exactly g. A gain of 0
            // dB makes m zero, so numerator and denominator match and the curve is flat.
            const double m = k * (g - 1) / (g + 1);
            sections.push_back({1, (k + m) * w0, w0 * w0, 1, (k - m) * w0, w0 * w0});
            break;
        }
        }
    }
    const QVector<double> &omega = graph->GetOmega();
    const QVector<double> &omegaSquared = graph->GetOmegaSquared();
    const int columns = std::min(omega.size(), GetPositions().size());
    for (int i = 0; i < columns; ++i)
    {
        // Starts at unity so the first section passes unchanged. The product stays complex, and
        // its magnitude is taken once at the end.
        std::complex<double> response(1.0, 0.0);
        for (const sEQResponseSection &section : sections)
            response *= section.At(omega[i], omegaSquared[i]);
        StoreMagnitude(i, std::abs(response), graph);
    }
}
