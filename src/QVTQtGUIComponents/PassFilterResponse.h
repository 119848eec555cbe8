// The s-plane prototypes of the pass-filter curves, evaluated at s = jw, and
// the per-column store they share.
#pragma once

#include "QVTQtGUIComponents/PEQGraph.h"
#include "QVTQtGUIComponents/PFBand.h"

#include <algorithm>
#include <complex>

namespace PassFilterResponse
{
constexpr double TWO_PI = 6.283185308;
constexpr double BUTTERWORTH_2_Q = 0.707106781187;
constexpr double BUTTERWORTH_4_Q1 = 0.541196100146;
constexpr double BUTTERWORTH_4_Q2 = 1.306562964876;
constexpr double BESSEL_3_W1 = 1.44761713315;
constexpr double BESSEL_3_POLE = 1.32267579991;
constexpr double BESSEL_3_Q = 0.691046625825;

using tComplex = std::complex<double>;

// s^2 + (w0/q) s + w0^2 at s = jw.
inline tComplex SecondOrder(double w, double w2, double w0, double q)
{
    return tComplex(w0 * w0 - w2, w * w0 / q);
}
} // namespace PassFilterResponse

template <typename tResponse> void cPFBand::StoreResponse(const cPEQGraph *graph, tResponse response)
{
    const QVector<double> &omega = graph->GetOmega();
    const QVector<double> &omegaSquared = graph->GetOmegaSquared();
    const int columns = std::min(omega.size(), GetPositions().size());
    for (int i = 0; i < columns; ++i)
        StoreMagnitude(i, std::abs(response(omega[i], omegaSquared[i])), graph);
}
