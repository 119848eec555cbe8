/*
 * Sets the low-pass band's range and colours and computes its curve as w0 squared over a
 * second-order denominator.
 */
#include "QVTQtGUIComponents/LPFBand.h"

#include "AES-Standards/ValueConversions.h"
#include "Constants/ProcessingGraphConstants.h"
#include "QVTQtGUIComponents/PassFilterResponse.h"

cLPFBand::cLPFBand(cParametricWidgetBase *owner, bool filled) : cPFBand(owner, filled)
{
    SetRange(10699, 56622, 0, 0); // 20 Hz to 20 kHz
    SetColour(QColor(230, 230, 25));
    SetSmallColour(LPFBandSmallColour);
}

void cLPFBand::UpdateSPlaneCalculation(const cPEQGraph *graph)
{
    using namespace PassFilterResponse;
    mCalculationNeeded = false;
    // The response works in angular frequency, so the corner frequency is multiplied by two pi.
    const double w0 = TWO_PI * UWORDToFreq(GetFreq());
    StoreResponse(graph, [&](double w, double w2) -> tComplex {
        return tComplex(w0 * w0, 0.0) / SecondOrder(w, w2, w0, BUTTERWORTH_2_Q);
    });
}
