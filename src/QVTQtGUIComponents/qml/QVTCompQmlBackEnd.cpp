/*
 * Converts compressor settings into a graph line, held as one row per pixel column, plus a handle
 * position and a makeup gain offset. Setters store a value and emit its signal. Width and height
 * also rebuild the line at once, while other inputs reach it when updateLineCalculation() next
 * runs. That method picks the ducker or the compressor path, which refills mRows, and then emits
 * the line and handle signals. The makeup offset is kept apart from the rows, so a makeup gain
 * change needs no new line.
 */
#include "QVTQtGUIComponents/qml/QVTCompQmlBackEnd.h"

#include "Constants/PeakLimiter76Points.h"
#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/CompressorCurveModel.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"

#include <algorithm>
#include <cmath>

namespace QVTCompQmlBackEndDetail
{
// The curve is drawn with the threshold shifted by this much.
constexpr double THRESHOLD_SHIFT_DB = 18.0;
// Soft knee polynomial a*x*x + b*x + c, where x is the natural log of input over threshold,
// divided by 16. It crosses zero near x = -0.1, about 14 dB below the shifted threshold, so
// reduction starts earlier than with the hard knee.
constexpr double SOFT_A = 0.52649117;
constexpr double SOFT_B = 0.57880676;
constexpr double SOFT_C = 0.05261576;
// The ducker's threshold column counts from -72 dB.
constexpr double DUCKER_BASE_DB = 72.0;

struct sCurveModel
{
    // Ratio 4 gives -0.75; 0 leaves the level unchanged.
    double mExponent; // k = 1 / R - 1
    bool mSoftKnee;
    double mThreshold; // dB
};
} // namespace QVTCompQmlBackEndDetail

cQVTCompQmlBackEnd::cQVTCompQmlBackEnd(QQuickItem *parent) : QQuickItem(parent) {}

UWORD cQVTCompQmlBackEnd::minA76InputOffsetDB() const
{
    // The limits are the table's end points, so the table must run from least to greatest.
    return PeakLimiter76InputPoints().front();
}

UWORD cQVTCompQmlBackEnd::maxA76InputOffsetDB() const
{
    return PeakLimiter76InputPoints().back();
}

UWORD cQVTCompQmlBackEnd::minA76OutputOffsetDB() const
{
    return PeakLimiter76OutputPoints().front();
}

UWORD cQVTCompQmlBackEnd::maxA76OutputOffsetDB() const
{
    return PeakLimiter76OutputPoints().back();
}

void cQVTCompQmlBackEnd::setWidthInPixels(double width)
{
    Store(mWidth, width, &cQVTCompQmlBackEnd::widthInPixelsChanged);
    updateLineCalculation();
}

void cQVTCompQmlBackEnd::setHeightInPixels(double height)
{
    // Stored first, because the makeup offset and the rows both scale with the height.
    Store(mHeight, height, &cQVTCompQmlBackEnd::heightInPixelsChanged);
    setYPixelMakeupGain();
    updateLineCalculation();
}

void cQVTCompQmlBackEnd::setMakeUpGain(float gain)
{
    Store(mMakeUpGain, gain, &cQVTCompQmlBackEnd::makeUpGainChanged);
    // With the 76 the offset comes from its output gain, so this gain would not move it.
    if (mType != AMPLIFIER_76)
        setYPixelMakeupGain();
}

void cQVTCompQmlBackEnd::setThreshold(float threshold)
{
    Store(mThreshold, threshold, &cQVTCompQmlBackEnd::thresholdChanged);
}

void cQVTCompQmlBackEnd::setRatio(int ratio)
{
    Store(mRatio, ratio, &cQVTCompQmlBackEnd::ratioChanged);
}

void cQVTCompQmlBackEnd::setSoftKnee(bool soft)
{
    Store(mSoftKnee, soft, &cQVTCompQmlBackEnd::softKneeChanged);
}

void cQVTCompQmlBackEnd::setBypassed(bool bypassed)
{
    Store(mBypassed, bypassed, &cQVTCompQmlBackEnd::bypassedChanged);
}

void cQVTCompQmlBackEnd::setType(int type)
{
    const int old = mType;
    Store(mType, type, &cQVTCompQmlBackEnd::typeChanged);
    // Only a switch to or from the 76 changes which gain the offset uses.
    if (type == AMPLIFIER_76 || old == AMPLIFIER_76)
        setYPixelMakeupGain();
}

void cQVTCompQmlBackEnd::setDepth(float depth)
{
    Store(mDepth, depth, &cQVTCompQmlBackEnd::depthChanged);
}

void cQVTCompQmlBackEnd::setAmplifier76Ratio(int ratio)
{
    Store(m76Ratio, ratio, &cQVTCompQmlBackEnd::amplifier76RatioChanged);
}

void cQVTCompQmlBackEnd::setAmplifier76ABState(bool state)
{
    Store(m76ABState, state, &cQVTCompQmlBackEnd::amplifier76ABStateChanged);
}

void cQVTCompQmlBackEnd::setAmplifier76InGain(float gain)
{
    Store(m76InGain, gain, &cQVTCompQmlBackEnd::amplifier76InGainChanged);
}

void cQVTCompQmlBackEnd::setAmplifier76OutGain(float gain)
{
    Store(m76OutGain, gain, &cQVTCompQmlBackEnd::amplifier76OutGainChanged);
    if (mType == AMPLIFIER_76)
        setYPixelMakeupGain();
}

void cQVTCompQmlBackEnd::setYPixelMakeupGain()
{
    const float scale = float(mHeight / -SPAN_DB);
    const float gain = mType == AMPLIFIER_76 ? m76OutGain : mMakeUpGain;
    // Height 184 gives -2 rows per dB, so a gain of 6 dB becomes -12, which is upwards. The cast
    // drops the fraction towards zero.
    mMakeupRowOffset = int(scale * gain);
    emit yPixelMakeupGainChanged();
}

void cQVTCompQmlBackEnd::updateLineCalculation()
{
    // A rejected type keeps the previous rows and emits nothing. Types without a case of their
    // own, such as 0 or 9, pass and take the default curve.
    if (mType > LAST_MODEL)
    {
        ERR_TRACE("Unhandled Comp Type: %d", mType);
        return;
    }
    if (mType == DUCKER)
        UpdateAsDuckerGraphLine();
    else
        UpdateAsCompressorGraphLine();
    emit yPixelCoordsChanged();
    emit thresholdDragPointChanged();
}

void cQVTCompQmlBackEnd::UpdateAsCompressorGraphLine()
{
    using namespace QVTCompQmlBackEndDetail;
    sCurveModel model{0.0, false, double(mThreshold)};
    switch (mType)
    {
    case OPTO:
    case OPTO_2:
    case MODEL_27J:
        model.mExponent = sCompressorCurveModel::SlopeOfRatio(cProjectUIUtility::GetCompressorRatio(mType, mRatio));
        model.mSoftKnee = mSoftKnee;
        break;
    // Same slope lookup as above, but the knee stays hard whatever mSoftKnee holds.
    case MODEL_27J_VU:
        model.mExponent = sCompressorCurveModel::SlopeOfRatio(cProjectUIUtility::GetCompressorRatio(mType, mRatio));
        break;
    case DUCKER:
        break;
    case AMPLIFIER_76:
        sCompressorCurveModel::Get76Model(m76Ratio, m76ABState, model.mExponent, model.mThreshold);
        break;
    case FIXED_80_TO_1:
        model.mExponent = sCompressorCurveModel::FIXED_80_TO_1_SLOPE;
        break;
    default:
        model.mExponent = sCompressorCurveModel::SlopeOfRatio(cProjectUIUtility::GetCompressorRatio(mType, mRatio));
        model.mSoftKnee = mSoftKnee;
        break;
    }
    const double a = model.mSoftKnee ? SOFT_A : 0.0;
    const double b = model.mSoftKnee ? SOFT_B : 1.0;
    const double c = model.mSoftKnee ? SOFT_C : 0.0;
    // The shifted threshold as ln(level) / 16, the same scale as x below. A threshold of 0.5 dB
    // puts the hard knee at -17.5 dB.
    const double t = std::log(std::pow(10.0, (model.mThreshold - THRESHOLD_SHIFT_DB) / 20.0)) * 0.0625;
    const float scale = float(mHeight / -SPAN_DB);
    const double inputGain = std::pow(10.0, double(m76InGain) / 20.0);

    mRows.clear();
    bool above = false;
    for (int i = 0; i < mWidth; ++i)
    {
        const float inDB = (1.0f - float(i) / float(mWidth)) * float(-SPAN_DB);
        const float fraction = std::pow(10.0f, inDB / 20.0f);
        if (fraction <= 0.0f)
        {
            ERR_TRACE("cCompressorGraphWidget::ChangeValue - FractionalInput is %02d", int(fraction));
            mRows.append(0.0);
            continue;
        }
        const double x = std::log(double(fraction)) * 0.0625 - t;
        double v = a * x * x + b * x + c;
        const bool first = !above && v >= 0.0;
        above = above || v >= 0.0;
        // Below the knee v is negative; held at 0 it gives a gain of 1 there.
        v = std::max(v, 0.0);
        // The power of 16 undoes the 1/16 in x. With the hard knee the gain is (input /
        // threshold)^k: at ratio 2, an input 12 dB over is reduced by 6 dB.
        const double gain = std::pow(std::exp(v * model.mExponent), 16.0);
        const double output = gain * double(fraction);
        if (output <= 0.0)
        {
            ERR_TRACE("cCompressorGraphWidget::ChangeValue - GROutput * FractionalInput is %02d", int(output));
            mRows.append(double(-SPAN_DB) * double(scale));
            continue;
        }
        double outDB = 0.0;
        // The input gain is added after the reduction. The cap at 0 dB keeps the row from rising
        // above the top: -10 dB with 24 dB of gain is drawn at 0.
        if (mType == AMPLIFIER_76)
            outDB = std::min(20.0 * std::log10(output * inputGain), 0.0);
        else
            outDB = 20.0 * std::log10(output);
        const double row = outDB * double(scale);
        mRows.append(row);
        // The handle sits half a column before the first one past the knee. With width and height
        // 92, ratio 2, a hard knee and threshold 0.5, column 75 (-17 dB) is first, giving (74.5,
        // 17.25).
        if (first)
            mDragPoint = QPointF(i - 0.5, row);
    }
}

void cQVTCompQmlBackEnd::UpdateAsDuckerGraphLine()
{
    using QVTCompQmlBackEndDetail::DUCKER_BASE_DB;
    // The line moves one row per column, so the height scales both directions. Height 184 and
    // threshold -26 give column 92.
    const int column = int((double(mThreshold) + DUCKER_BASE_DB) / SPAN_DB * mHeight);
    // The depth in rows: with those numbers and depth 23, the lower column is 46 and the drop 46.
    // Row 93 at column 91 is then followed by row 138 at column 92.
    const int drop = column - int((double(mThreshold) - double(mDepth) + DUCKER_BASE_DB) / SPAN_DB * mHeight);
    mRows.clear();
    for (int i = 0; i < mWidth; ++i)
        mRows.append(i < column ? mHeight - i : mHeight + drop - i);
}
