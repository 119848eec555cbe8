/*
 * Computes the complex response of a high-pass filter for an EQ graph from its frequency and slope
 * type. A new type is stored under a lock and the owner is asked to calculate again;
 * UpdateSPlaneCalculation then supplies the curve point by point through StoreResponse.
 */
#include "QVTQtGUIComponents/HPFBand.h"

#include "AES-Standards/ValueConversions.h"
#include "Constants/ProcessingGraphConstants.h"
#include "QVTQtGUIComponents/ParametricWidgetBase.h"
#include "QVTQtGUIComponents/PassFilterResponse.h"

#include <QMutexLocker>

cHPFBand::cHPFBand(cParametricWidgetBase *owner, bool filled) : cPFBand(owner, filled)
{
    SetRange(10699, 41314, 0, 0); // 20 Hz to 2 kHz
    SetColour(QColor(60, 230, 60));
    SetSmallColour(HPFBandSmallColour);
}

eHighPassType cHPFBand::GetHPFType() const
{
    return ReadLocked(mTypeLock, mHPFType);
}

void cHPFBand::SetHPFType(eHighPassType type)
{
    {
        QMutexLocker lock(&mTypeLock);
        if (type == mHPFType)
            return;
        mHPFType = type;
    }
    // Reached with the lock released, so the owner can call GetHPFType from here without blocking
    // on it.
    if (mPixelWidthSet && mOwner != nullptr)
        mOwner->RequestSPlaneCalculation(this);
}

void cHPFBand::UpdateSPlaneCalculation(const cPEQGraph *graph)
{
    using namespace PassFilterResponse;
    mCalculationNeeded = false;
    // Frequency, type and visibility are read once, so a change during the sweep cannot mix two
    // filters in one curve.
    const double w0 = TWO_PI * UWORDToFreq(GetFreq());
    const eHighPassType type = GetHPFType();
    const bool visible = IsVisible();
    StoreResponse(graph, [&](double w, double w2) -> tComplex {
        if (!visible)
            return 1.0;
        const tComplex s(0.0, w);
        const tComplex s2(-w2, 0.0);
        switch (type)
        {
        case HPF_18DB_BUTTERWORTH:
            // At w equal to w0 the first-order factor has magnitude 0.707 and the section with Q 1
            // has 1, which gives the 3 dB corner.
            return s / (s + w0) * (s2 / SecondOrder(w, w2, w0, 1.0));
        case HPF_24DB_BUTTERWORTH:
            return s2 / SecondOrder(w, w2, w0, BUTTERWORTH_4_Q1) * (s2 / SecondOrder(w, w2, w0, BUTTERWORTH_4_Q2));
        case HPF_18DB_BESSEL:
        {
            const double w1 = w0 / BESSEL_3_W1;
            return s / (s + w0 / BESSEL_3_POLE) * (s2 / SecondOrder(w, w2, w1, BESSEL_3_Q));
        }
        default:
            return s2 / SecondOrder(w, w2, w0, BUTTERWORTH_2_Q);
        }
    });
}
