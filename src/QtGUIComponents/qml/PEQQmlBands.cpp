/*
 * Computes the response curves of two kinds of EQ graph band and turns the handle's drag and pinch
 * into parameter words. A change of type, position or width stores the new value and marks the
 * band for recalculation. A later UpdateSPlaneCalculation builds analogue filter sections from the
 * stored words, evaluates them at the prepared column frequencies and hands the complex values to
 * StoreResponse.
 */
#include "QtGUIComponents/qml/PEQQmlBands.h"

#include "AES-Standards/ValueConversions.h"
#include "QtGUIComponents/qml/EQResponseSection.h"

#include <algorithm>
#include <cmath>

namespace PEQQmlBandsDetail
{
constexpr double TWO_PI = 6.283185308;
constexpr double PI = 3.141592654;
constexpr double BUTTERWORTH_Q = 0.707106781187;

using sSection = sEQResponseSection;
} // namespace PEQQmlBandsDetail

// Coefficients run from the highest power of s down, numerator first. In the bell, numerator and
// denominator differ in the middle term, whose ratio (1 + r) / (1 - r) equals a: a gain word of
// 1536 is 6 dB, a is about 1.995, r about 0.332, and the response at w0 is 1.995.
sEQResponseSection PEQBandSection(UBYTE type, double w0, GAIN gain, UWORD width)
{
    using namespace PEQQmlBandsDetail;
    const double a = std::pow(10.0, (gain / 256.0) / 20.0);
    switch (type)
    {
    case cPEQQmlBand::LFSHELF:
        return {0, 1, TWO_PI * w0 * a / (a + 1), 0, 1, TWO_PI * w0 / (a + 1)};
    case cPEQQmlBand::HFSHELF:
        return {0, TWO_PI * a / (a + 1), w0, 0, TWO_PI / (a + 1), w0};
    case cPEQQmlBand::LPASS:
        return {0, 0, w0 * w0, 1, w0 / BUTTERWORTH_Q, w0 * w0};
    case cPEQQmlBand::HPASS:
        return {1, 0, 0, 1, w0 / BUTTERWORTH_Q, w0 * w0};
    default:
    {
        const double r = (a - 1) / (a + 1);
        const double k = PI / cPEQQmlBandBase::QForWidth(width);
        return {1, k * (1 + r) * w0, w0 * w0, 1, k * (1 - r) * w0, w0 * w0};
    }
    }
}

void cPEQQmlBand::SetType(UBYTE type)
{
    mType = type;
    MarkForRecalculation();
}

void cPEQQmlBand::UpdateSPlaneCalculation()
{
    using namespace PEQQmlBandsDetail;
    if (mAxisSource == nullptr)
        return;
    const double w0 = TWO_PI * UWORDToFreq(mFrequency);
    const sSection section = PEQBandSection(UBYTE(mType), w0, mGain, mWidth);
    QVector<std::complex<double>> values(mOmega.size());
    for (int i = 0; i < mOmega.size(); ++i)
        values[i] = section.At(mOmega[i], mOmegaSquared[i]);
    StoreResponse(values, mAxisSource->GetGraphAxis());
}

void cPEQQmlBand::setDragPos(int XPos, int YPos)
{
    if (mAxisSource == nullptr)
        return;
    const sPEQGraphAxis axis = mAxisSource->GetGraphAxis();
    mFrequency = DragFrequency(XPos, axis);
    if (mType <= HFSHELF && axis.mPixelsPerDB > 0.0)
    {
        const int y = std::clamp(YPos, 0, axis.mHeight);
        mGain = GAIN(int((axis.mTopGain - y / axis.mPixelsPerDB) * 256.0));
    }
    // std::max keeps the upper bound from falling below the lower one, which std::clamp does not
    // allow. With the default axis, y = 65 gives 20 - 65 / 8.125 = 12 dB, the word 3072, inside
    // the default limits of -3840 and 3840.
    mGain = std::clamp(mGain, mGainRangeMin, std::max(mGainRangeMin, mGainRangeMax));
    emit FreqChanged();
    emit GainChanged();
    MarkForRecalculation();
}

void cPEQQmlBand::setPinchDelta(double PinchDelta)
{
    // With the default limits 0 and 6272 one unit of pinch takes 125.44 off the width, so 10 units
    // turn 3072 into 1817.
    const double width = mWidth + (double(mWidthMin) - double(mWidthMax)) / 50.0 * PinchDelta;
    if (width > mWidthMax)
        mWidth = mWidthMax;
    else if (width < mWidthMin)
        mWidth = mWidthMin;
    else
        mWidth = UWORD(width);
    emit WidthChanged();
    MarkForRecalculation();
}

void cHPFQmlBand::SetType(UBYTE type)
{
    mType = type;
    MarkForRecalculation();
}

void cHPFQmlBand::UpdateSPlaneCalculation()
{
    using namespace PEQQmlBandsDetail;
    if (mAxisSource == nullptr)
        return;
    const double w0 = TWO_PI * UWORDToFreq(mFrequency);
    sSection first{};
    sSection second{};
    bool twoSections = true;
    // The 18 dB slopes multiply a first-order by a second-order section, the 24 dB slope two
    // second-order sections; other types use one.
    switch (mType)
    {
    case BUTTERWORTH_18DB:
        first = {0, 1, 0, 0, 1, w0};
        second = {1, 0, 0, 1, w0, w0 * w0};
        break;
    case BUTTERWORTH_24DB:
        first = {1, 0, 0, 1, w0 / 0.541196100146, w0 * w0};
        second = {1, 0, 0, 1, w0 / 1.306562964876, w0 * w0};
        break;
    case BESSEL_18DB:
    {
        const double c = w0 / 1.44761713315;
        first = {0, 1, 0, 0, 1, w0 / 1.32267579991};
        second = {1, 0, 0, 1, c / 0.691046625825, c * c};
        break;
    }
    default:
        first = {1, 0, 0, 1, w0 / BUTTERWORTH_Q, w0 * w0};
        twoSections = false;
        break;
    }
    QVector<std::complex<double>> values(mOmega.size());
    for (int i = 0; i < mOmega.size(); ++i)
    {
        values[i] = first.At(mOmega[i], mOmegaSquared[i]);
        if (twoSections)
            values[i] *= second.At(mOmega[i], mOmegaSquared[i]);
    }
    StoreResponse(values, mAxisSource->GetGraphAxis());
}
