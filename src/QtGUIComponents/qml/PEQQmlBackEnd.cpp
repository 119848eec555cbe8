/*
 * Turns EQ bands and a driver's values into a painted graph. Values from the driver land in the
 * bands, which mark themselves for recalculation; a single-shot timer then computes their
 * responses, sums them into the combined curve and requests a repaint, where the picture is built
 * as one strip and copied into a scene-graph node. Drags go the other way, from a band's change
 * signal through this item to the driver. Size, gain range and frequency words form the shared
 * axis that bands read back through GetGraphAxis. Bands have to be in the list before
 * setQMLPEQObjectAndStart, which sizes their tables, connects their signals and creates the timer.
 */
#include "QtGUIComponents/qml/PEQQmlBackEnd.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Trace.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/PEQDriverInterface.h"
#include "QtGUIComponents/qml/ColouredStripNode.h"

#include <QSGGeometryNode>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace PEQQmlBackEndDetail
{
// One line as SVG path data. The trailing space lets the pieces be concatenated into one path.
const QString LINE = QStringLiteral("M %1,%2 L %3,%4 ");

struct sLabel
{
    double mHertz;
    const char *mText;
};
const sLabel FREQUENCY_LABELS[] = {{50, "50"},   {100, "100"}, {200, "200"}, {500, "500"},
                                   {1000, "1k"}, {2000, "2k"}, {5000, "5k"}, {10000, "10k"}};
// In dB. UpdateScale skips the entries that fall on or beyond the edge of the graph, so the list
// need not match the gain range.
const int GAIN_LINES[] = {20, 12, 6, 0, -6, -12, -20};

// The list accessors below get the back end from list->object, which bandList sets to this; its
// data pointer stays null. The text list differs: its data pointer leads straight to mScaleTexts.
void AppendBand(QQmlListProperty<cPEQQmlBandBase> *list, cPEQQmlBandBase *band)
{
    static_cast<cPEQQmlBackEnd *>(list->object)->AppendBand(band);
}
int BandCount(QQmlListProperty<cPEQQmlBandBase> *list)
{
    return static_cast<cPEQQmlBackEnd *>(list->object)->GetBands().size();
}
cPEQQmlBandBase *BandAt(QQmlListProperty<cPEQQmlBandBase> *list, int index)
{
    const QList<cPEQQmlBandBase *> &bands = static_cast<cPEQQmlBackEnd *>(list->object)->GetBands();
    return index >= 0 && index < bands.size() ? bands[index] : nullptr;
}
void ClearBands(QQmlListProperty<cPEQQmlBandBase> *list)
{
    static_cast<cPEQQmlBackEnd *>(list->object)->ClearBands();
}
int TextCount(QQmlListProperty<cPEQScaleText> *list)
{
    return static_cast<QList<cPEQScaleText *> *>(list->data)->size();
}
cPEQScaleText *TextAt(QQmlListProperty<cPEQScaleText> *list, int index)
{
    const auto *texts = static_cast<QList<cPEQScaleText *> *>(list->data);
    return index >= 0 && index < texts->size() ? texts->at(index) : nullptr;
}
} // namespace PEQQmlBackEndDetail

cPEQQmlBackEnd::cPEQQmlBackEnd(QQuickItem *parent)
    : QQuickItem(parent), mFreqMin(FreqToUWORD(20.0)), mFreqMax(FreqToUWORD(20000.0))
{
    // Without this flag Qt Quick does not call updatePaintNode for the item.
    setFlag(ItemHasContents, true);
    connect(this, &QQuickItem::widthChanged, this, &cPEQQmlBackEnd::qmlSizeChanged);
    connect(this, &QQuickItem::heightChanged, this, &cPEQQmlBackEnd::qmlSizeChanged);
}

// The bands are not owned and may outlive the graph, so they lose their axis source here;
// otherwise they would go on asking a destroyed object for its axis.
cPEQQmlBackEnd::~cPEQQmlBackEnd()
{
    ClearScaleTexts();
    for (cPEQQmlBandBase *band : qAsConst(mBands))
        band->SetAxisSource(nullptr);
}

sPEQGraphAxis cPEQQmlBackEnd::GetGraphAxis() const
{
    sPEQGraphAxis axis;
    axis.mWidth = mWidth;
    axis.mHeight = mHeight;
    axis.mFreqMin = mFreqMin;
    axis.mFreqMax = mFreqMax;
    axis.mTopGain = mTopGain;
    axis.mPixelsPerDB = mPixelsPerDB;
    return axis;
}

QQmlListProperty<cPEQScaleText> cPEQQmlBackEnd::scaleTextList()
{
    return QQmlListProperty<cPEQScaleText>(this, &mScaleTexts, &PEQQmlBackEndDetail::TextCount,
                                           &PEQQmlBackEndDetail::TextAt);
}

QQmlListProperty<cPEQQmlBandBase> cPEQQmlBackEnd::bandList()
{
    return QQmlListProperty<cPEQQmlBandBase>(this, nullptr, &PEQQmlBackEndDetail::AppendBand,
                                             &PEQQmlBackEndDetail::BandCount, &PEQQmlBackEndDetail::BandAt,
                                             &PEQQmlBackEndDetail::ClearBands);
}

// Null is ignored. The band learns its axis source here, but its pixel tables are sized only in
// InitBasedOnSize and its change signals are connected only in setQMLPEQObjectAndStart.
void cPEQQmlBackEnd::AppendBand(cPEQQmlBandBase *band)
{
    if (band == nullptr)
        return;
    band->SetAxisSource(this);
    mBands.append(band);
    // QML may destroy its bands before the graph.
    connect(band, &QObject::destroyed, this, [this](QObject *gone) {
        // When destroyed is emitted only the QObject part of the band is left, so it is compared
        // by address and not used as a band. Walking backwards keeps the indices still to be
        // visited valid after a removal, and also finds a band that was appended twice.
        for (int i = mBands.size() - 1; i >= 0; --i)
            if (static_cast<QObject *>(mBands[i]) == gone)
                mBands.removeAt(i);
    });
    emit bandListChanged();
}

void cPEQQmlBackEnd::ClearBands()
{
    for (cPEQQmlBandBase *band : qAsConst(mBands))
        band->SetAxisSource(nullptr);
    mBands.clear();
    emit bandListChanged();
}

// Rounds down to a whole pixel and adds half, so that a line one pixel wide covers a single row.
// With the default 20 dB top and 8.125 pixels per dB, 0 dB maps to 163.0 and the result is 163.5.
double cPEQQmlBackEnd::zeroYPos() const
{
    return std::floor(GetGraphPosFromGain(0.0)) + 0.5;
}

// Y grows downwards, so the top gain lies at 0.5 and lower gains below it. With the defaults +6 dB
// gives 14 * 8.125 + 0.5 = 114.25. The result is not clamped; BuildStrip cuts off what leaves the
// item.
float cPEQQmlBackEnd::GetGraphPosFromGain(double dB) const
{
    return float((mTopGain - dB) * mPixelsPerDB + 0.5);
}

// Returns the gain in steps of 1/256 dB, the unit the bands store, not in dB. Positions below the
// graph count as its bottom edge. With the defaults y = 65 is 8 dB below the top, so 12 dB,
// returned as 3072.
double cPEQQmlBackEnd::GetGainFromGraphPos(UWORD y) const
{
    return (mTopGain - std::min<int>(y, mHeight) / mPixelsPerDB) * 256.0;
}

// Interpolates linearly between frequency words, in integers; the logarithmic spacing comes from
// the words themselves. Positions beyond the right edge give the highest word, and a graph without
// width gives the lowest instead of dividing by zero.
UWORD cPEQQmlBackEnd::GetFreqFromGraphPos(UWORD x) const
{
    if (mWidth <= 0)
        return mFreqMin;
    return UWORD(int(mFreqMin) + ((int(mFreqMax) - int(mFreqMin)) * std::min<int>(x, mWidth)) / mWidth);
}

// Not clamped: a word outside the axis gives a position left of 0 or right of the width.
float cPEQQmlBackEnd::GetGraphPosFromFreq(UWORD word) const
{
    const int span = int(mFreqMax) - int(mFreqMin);
    return span != 0 ? float((int(word) - int(mFreqMin)) * mWidth) / float(span) : 0.0f;
}

void cPEQQmlBackEnd::setFillCurves(bool fill)
{
    mFillCurves = fill;
    emit fillCurvesChanged();
}

void cPEQQmlBackEnd::setAllowSizeChanges(bool allow)
{
    mAllowSizeChanges = allow;
    emit allowSizeChangesChanged();
    // Catches up with size changes that were ignored while the switch was off.
    if (allow)
        qmlSizeChanged();
}

void cPEQQmlBackEnd::setShowDragHandles(bool show)
{
    if (show == mShowDragHandles)
        return;
    mShowDragHandles = show;
    emit showDragHandlesChanged();
}

void cPEQQmlBackEnd::setDrawCombinedCurve(bool draw)
{
    if (draw == mDrawCombinedCurve)
        return;
    mDrawCombinedCurve = draw;
    emit drawCombinedCurveChanged();
}

void cPEQQmlBackEnd::setXScaleMargin(float margin)
{
    if (margin == mXScaleMargin)
        return;
    mXScaleMargin = margin;
    emit xScaleMarginChanged();
    UpdateScale();
}

void cPEQQmlBackEnd::setYScaleMargin(float margin)
{
    if (margin == mYScaleMargin)
        return;
    mYScaleMargin = margin;
    emit yScaleMarginChanged();
    UpdateScale();
}

// Guards the accesses by band number; withIndex only selects the wording of the trace. An unsigned
// index too large for int arrives here as a negative number and is rejected as well.
bool cPEQQmlBackEnd::BandIndexValid(int band, bool withIndex) const
{
    if (band >= 0 && band < mBands.size())
        return true;
    if (withIndex)
        ERR_TRACE("Band index out of range %d", band);
    else
        ERR_TRACE("Band index out of range");
    return false;
}

// Null detaches the graph, and the bands then keep their last values. The band setters called from
// here do not emit FreqChanged, GainChanged or WidthChanged, so a value from the driver is not
// sent back to it.
void cPEQQmlBackEnd::setDriver(cPEQDriverInterface *driver)
{
    if (driver == mDriver)
        return;
    // The old driver has to be cut off first, or its signals would go on overwriting the bands
    // next to those of the new one.
    if (mDriver != nullptr)
        disconnect(mDriver, nullptr, this, nullptr);
    mDriver = driver;
    if (driver != nullptr)
    {
        // Connected before the current values are read, so that a change made in between still
        // arrives as a signal instead of getting lost.
        connect(driver, &cPEQDriverInterface::GainChanged, this, &cPEQQmlBackEnd::SetBandGain);
        connect(driver, &cPEQDriverInterface::FreqChanged, this, &cPEQQmlBackEnd::SetBandFreq);
        connect(driver, &cPEQDriverInterface::WidthChanged, this, &cPEQQmlBackEnd::SetBandWidth);
        connect(driver, &cPEQDriverInterface::TypeChanged, this, &cPEQQmlBackEnd::SetBandType);
        connect(driver, &cPEQDriverInterface::FreqRangeChanged, this, &cPEQQmlBackEnd::SetBandFreqRange);
        connect(driver, &cPEQDriverInterface::BypassChanged, this, &cPEQQmlBackEnd::SetBypass);
        connect(driver, &cPEQDriverInterface::FullyBypassedChanged, this, &cPEQQmlBackEnd::SetFullyBypassed);
        // Only bands already in the list receive the driver's values here; one appended later
        // waits for the next change signal.
        for (int i = 0; i < mBands.size(); ++i)
        {
            const uint band = uint(i);
            SetBandGain(band, driver->GetGain(band));
            SetBandFreq(band, driver->GetFreq(band));
            SetBandWidth(band, driver->GetWidth(band));
            SetBandType(band, driver->GetType(band));
            SetBandFreqRange(band, driver->GetFreqMin(band), driver->GetFreqMax(band));
            SetBypass(band, driver->IsBypassed(band));
        }
        if (driver->IsFullyBypassed() != mFullyBypassed)
        {
            mFullyBypassed = driver->IsFullyBypassed();
            MarkRedraw();
        }
    }
    emit driverChanged();
}

void cPEQQmlBackEnd::SetBandGain(uint BandIndex, GAIN Gain)
{
    if (!BandIndexValid(int(BandIndex), true))
        return;
    // The cast only suits the parameter type. The band casts back to GAIN, so a negative gain
    // survives: -6 dB is -1536 on both sides.
    mBands[int(BandIndex)]->SetGain(UWORD(Gain));
}

void cPEQQmlBackEnd::SetBandFreq(uint BandIndex, UWORD Freq)
{
    if (!BandIndexValid(int(BandIndex), true))
        return;
    mBands[int(BandIndex)]->SetFrequency(Freq);
}

void cPEQQmlBackEnd::SetBandWidth(uint BandIndex, UWORD Width)
{
    if (!BandIndexValid(int(BandIndex), false))
        return;
    mBands[int(BandIndex)]->SetWidth(Width);
}

void cPEQQmlBackEnd::SetBandFreqRange(uint BandIndex, UWORD FreqMin, UWORD FreqMax)
{
    if (!BandIndexValid(int(BandIndex), false))
        return;
    mBands[int(BandIndex)]->SetFrequencyRangeMinMax(FreqMin, FreqMax);
}

void cPEQQmlBackEnd::SetBandType(uint BandIndex, UBYTE Type)
{
    if (!BandIndexValid(int(BandIndex), true))
        return;
    mBands[int(BandIndex)]->SetType(Type);
}

void cPEQQmlBackEnd::SetBypass(uint BandIndex, bool Bypass)
{
    if (!BandIndexValid(int(BandIndex), false))
        return;
    mBands[int(BandIndex)]->SetBypassed(Bypass);
}

// Changes colours only and leaves the bands' own bypass flags alone, so a redraw is enough and no
// response has to be recalculated.
void cPEQQmlBackEnd::SetFullyBypassed(bool Bypass)
{
    if (Bypass == mFullyBypassed)
        return;
    mFullyBypassed = Bypass;
    MarkRedraw();
}

// This getter and those after it return 0 for an invalid index. For a gain that is also a valid
// value, so the result alone does not reveal the error.
GAIN cPEQQmlBackEnd::GetBandGain(int band) const
{
    return BandIndexValid(band, false) ? mBands[band]->GetGain() : GAIN(0);
}

UWORD cPEQQmlBackEnd::GetBandFreq(int band) const
{
    return BandIndexValid(band, false) ? mBands[band]->GetFrequency() : UWORD(0);
}

UWORD cPEQQmlBackEnd::GetBandWidth(int band) const
{
    return BandIndexValid(band, false) ? mBands[band]->GetWidth() : UWORD(0);
}

UWORD cPEQQmlBackEnd::GetBandFreqRangeMin(int band) const
{
    return BandIndexValid(band, false) ? mBands[band]->GetFreqRangeMin() : UWORD(0);
}

UWORD cPEQQmlBackEnd::GetBandFreqRangeMax(int band) const
{
    return BandIndexValid(band, false) ? mBands[band]->GetFreqRangeMax() : UWORD(0);
}

UBYTE cPEQQmlBackEnd::GetBandType(int band) const
{
    return BandIndexValid(band, false) ? mBands[band]->GetType() : UBYTE(0);
}

// The band's signal carries no value, so this method and its siblings read the current one back
// from the band before passing it on.
void cPEQQmlBackEnd::BandFreqChanged(int BandIndex)
{
    if (mDriver != nullptr)
        mDriver->SetBandFreq(uint(BandIndex), GetBandFreq(BandIndex));
}

void cPEQQmlBackEnd::BandGainChanged(int BandIndex)
{
    if (mDriver != nullptr)
        mDriver->SetBandGain(uint(BandIndex), GetBandGain(BandIndex));
}

void cPEQQmlBackEnd::BandWidthChanged(int BandIndex)
{
    if (mDriver != nullptr)
        mDriver->SetBandWidth(uint(BandIndex), GetBandWidth(BandIndex));
}

void cPEQQmlBackEnd::BandFreqRangeChanged(int BandIndex)
{
    if (mDriver != nullptr)
        mDriver->SetBandFreqRange(uint(BandIndex), GetBandFreqRangeMin(BandIndex), GetBandFreqRangeMax(BandIndex));
}

void cPEQQmlBackEnd::BandTypeChanged(int BandIndex)
{
    if (mDriver != nullptr)
        mDriver->SetBandType(uint(BandIndex), GetBandType(BandIndex));
}

// Call this once the band list is complete. The axis is set up before the signals are connected,
// and overviewMode is read from the QML object a single time; a null object leaves the mode as it
// was.
void cPEQQmlBackEnd::setQMLPEQObjectAndStart(QQuickItem *QMLPEQ)
{
    mQmlPEQ = QMLPEQ;
    InitBasedOnSize();
    if (QMLPEQ != nullptr)
        mOverviewMode = QMLPEQ->property("overviewMode").toBool();
    for (int i = 0; i < mBands.size(); ++i)
    {
        cPEQQmlBandBase *band = mBands[i];
        // A bypass change repaints at once in the new colours; the combined curve follows with the
        // tick that the same change schedules.
        connect(band, &cPEQQmlBandBase::bypassedChanged, this, &QQuickItem::update);
        // The lambdas keep the index, not the band, so the order of the list must stay fixed from
        // here on; otherwise a drag would reach the driver under another band's number.
        connect(band, &cPEQQmlBandBase::FreqChanged, this, [this, i]() { BandFreqChanged(i); });
        connect(band, &cPEQQmlBandBase::GainChanged, this, [this, i]() { BandGainChanged(i); });
        connect(band, &cPEQQmlBandBase::WidthChanged, this, [this, i]() { BandWidthChanged(i); });
        connect(band, &cPEQQmlBandBase::RecalculationNeeded, this, &cPEQQmlBackEnd::ScheduleTick,
                Qt::UniqueConnection);
    }
    if (mTimer == nullptr)
    {
        // Ticks only while something is marked: an EQ at rest costs nothing.
        mTimer = new QTimer(this);
        mTimer->setSingleShot(true);
        mTimer->setInterval(TICK_MS);
        connect(mTimer, &QTimer::timeout, this, &cPEQQmlBackEnd::InternalActionTick);
    }
    // The first tick delivers what was marked before the start, while ScheduleTick had no timer to
    // run.
    mTimer->start();
}

// A running timer is left alone instead of restarted. Marks at 0, 5 and 15 ms are therefore all
// served at 20 ms, and a steady stream of changes during a drag cannot keep postponing the tick.
void cPEQQmlBackEnd::ScheduleTick()
{
    if (mTimer != nullptr && !mTimer->isActive())
        mTimer->start();
}

void cPEQQmlBackEnd::MarkRedraw()
{
    mRedrawPending = true;
    ScheduleTick();
}

void cPEQQmlBackEnd::setPinchDelta(double PinchDelta)
{
    for (cPEQQmlBandBase *band : qAsConst(mBands))
        if (band->bandSelected())
            band->setPinchDelta(PinchDelta);
}

// Sizes are cut to whole pixels, so going from 649.2 to 649.8 does nothing. Zero and negative
// sizes, as they occur during layout, are ignored and the last usable geometry stays.
void cPEQQmlBackEnd::qmlSizeChanged()
{
    if (!mAllowSizeChanges)
        return;
    const int w = int(width());
    const int h = int(height());
    if ((w == mWidth && h == mHeight) || w <= 0 || h <= 0)
        return;
    mWidth = w;
    mHeight = h;
    InitBasedOnSize();
    // The response tables were just resized and zeroed, so the bands need recalculating even
    // though their parameters are unchanged.
    for (cPEQQmlBandBase *band : qAsConst(mBands))
        band->SetNeedsRecalculation(true);
    ScheduleTick();
}

// Derives pixels per dB from height and gain range, with the defaults 325 / 40 = 8.125; an empty
// range gives 0 instead of a division by zero. UpdateScale comes last because it places the gain
// lines with this factor.
void cPEQQmlBackEnd::InitBasedOnSize()
{
    const int span = int(mTopGain) - int(mBottomGain);
    mPixelsPerDB = span != 0 ? double(mHeight) / span : 0.0;
    for (cPEQQmlBandBase *band : qAsConst(mBands))
        band->SetPixelWidth(mWidth);
    UpdateScale();
}

// Handles only what is marked, in a fixed order: bands first, then the combined curve, which sums
// their fresh responses, and last the notifications for a rebuilt scale.
void cPEQQmlBackEnd::InternalActionTick()
{
    for (cPEQQmlBandBase *band : qAsConst(mBands))
    {
        if (!band->NeedsRecalculation())
            continue;
        band->UpdateSPlaneCalculation();
        mRedrawPending = true;
        // Cleared before UpdateQML, so that a mark set while QML reacts is not wiped out.
        band->SetNeedsRecalculation(false);
        band->UpdateQML();
    }
    if (mRedrawPending)
    {
        UpdateCombinedCalculation();
        mRedrawPending = false;
        update();
    }
    if (mScaleChanged)
    {
        emit svgPathDataScaleMajorChanged();
        emit svgPathDataScaleMinorChanged();
        emit svgPathDataScaleZeroChanged();
        emit scaleTextListChanged();
        emit zeroYPosChanged();
        mScaleChanged = false;
    }
}

// Adds the responses in dB column by column, which equals multiplying the magnitudes of filters in
// series. Bands at +6 and -2 dB give +4 dB, at y = 130.5 with the defaults. Bypassed bands do not
// count, and the size check skips bands whose table is shorter than the graph. A full bypass
// changes the colour in BuildStrip, not this sum.
void cPEQQmlBackEnd::UpdateCombinedCalculation()
{
    QVector<QPointF> points;
    points.reserve(mWidth + 1);
    for (int i = 0; i <= mWidth; ++i)
    {
        double sum = 0.0;
        for (const cPEQQmlBandBase *band : qAsConst(mBands))
            if (band->IsAddedToCombined() && !band->bypassed() && i < band->GetResponse().size())
                sum += band->GetResponse()[i];
        points.append(QPointF(i, GetGraphPosFromGain(sum)));
    }
    mCombinedCurve = cPEQQmlBandBase::SimplifyCurve(points);
}

// The list is emptied and QML notified before the objects are deleted, so that QML lets go of the
// labels while they still exist.
void cPEQQmlBackEnd::ClearScaleTexts()
{
    const QList<cPEQScaleText *> old = mScaleTexts;
    mScaleTexts.clear();
    emit scaleTextListChanged();
    qDeleteAll(old);
}

void cPEQQmlBackEnd::UpdateScale()
{
    using namespace PEQQmlBackEndDetail;
    const int bottom = int(float(mHeight) - mXScaleMargin);
    const int left = int(mYScaleMargin);
    const int span = int(mFreqMax) - int(mFreqMin);
    mMinorPath.clear();
    mMajorPath.clear();
    if (span > 0)
    {
        float f = float(mAxisMinimum);
        // Follows the leading digit of f within its decade. It is incremented before use, so 20 Hz
        // counts as 2 and 100 Hz as 10, which makes a major line and starts again at 1.
        int counter = 1;
        while (f < float(mAxisMaximum))
        {
            ++counter;
            // The step is the power of ten at or below f: 10 from 20 Hz on, 100 from 100 Hz, 1000
            // from 1 kHz.
            const float step = std::pow(10.0f, std::floor(std::log10(f)));
            const UWORD x = UWORD(int(float(int(FreqToUWORD(f)) - int(mFreqMin)) * float(mWidth) / float(span)));
            if (x >= left)
            {
                const QString line = LINE.arg(x + 0.5).arg(0).arg(x + 0.5).arg(bottom);
                if (counter == 10)
                {
                    mMajorPath += line;
                    counter = 1;
                }
                else
                    mMinorPath += line;
            }
            f += step;
        }
    }
    ClearScaleTexts();
    for (const sLabel &label : FREQUENCY_LABELS)
    {
        const float x = span > 0 ? float(int(FreqToUWORD(label.mHertz)) - int(mFreqMin)) * float(mWidth) / float(span)
                                 : 0.0f;
        mScaleTexts.append(new cPEQScaleText(QPointF(x, mHeight - mXScaleMargin * 0.5), QString::fromLatin1(label.mText)));
    }
    for (int gain : GAIN_LINES)
    {
        const float y = GetGraphPosFromGain(gain);
        // Lines at the very edge are left out together with their labels. With the defaults +20 dB
        // lies at 0.5 and -20 dB at 325.5, so both go, while 12 dB at 65.5 stays.
        if (!(std::floor(y) > 0 && std::ceil(y) < mHeight - 1))
            continue;
        if (gain == 0)
        {
            // The same rounding as in zeroYPos, so the line and whatever QML aligns to that
            // property coincide.
            const double y0 = std::floor(y) + 0.5;
            mZeroPath = LINE.arg(0).arg(y0).arg(mWidth).arg(y0);
        }
        else
            mMinorPath += LINE.arg(left).arg(y + 0.5).arg(mWidth).arg(y + 0.5);
        // Labels show the amount without its sign, so +12 and -12 dB both read 12.
        mScaleTexts.append(new cPEQScaleText(QPointF(mYScaleMargin * 0.5, y), QString::number(std::abs(gain))));
    }
    // ClearScaleTexts has already announced an empty list; the tick announces the refilled one
    // together with the new paths, once for several changes in a row.
    mScaleChanged = true;
    ScheduleTick();
}

void cPEQQmlBackEnd::DrawDragHandle(const cPEQQmlBandBase &band, cPEQGraphStrip &strip) const
{
    strip.DrawRing(band.graphDragPoint(), float(mDragPointRadius), band.bandLineColor(), mThickLineWidth,
                   band.bandSelected(), band.bandFillColor());
}

void cPEQQmlBackEnd::DrawBand(const cPEQQmlBandBase &band, float baseY, bool fillBands, cPEQGraphStrip &strip) const
{
    if (fillBands)
    {
        // A width of zero or less, such as the -1 set by the band's Init, selects 2 pixels.
        const float lineWidth = band.bandLineWidth() > 0.0 ? float(band.bandLineWidth()) : 2.0f;
        const bool gray = band.bypassed() || mFullyBypassed;
        const QColor line = gray ? mGrayLineColour : band.bandLineColor();
        const QColor fill = gray ? mGrayFillColour : band.bandFillColor();
        strip.DrawLine(band.GetCurve(), line, lineWidth);
        // Added after the line, so the fill is blended over it.
        strip.DrawFill(baseY, band.GetCurve(), fill);
    }
    if (mShowDragHandles)
        DrawDragHandle(band, strip);
}

// Later pieces of the strip are drawn over earlier ones, so the combined curve lies above the
// bands. It gets a fill only when the bands have none, which keeps the two kinds of fill from
// piling up.
cPEQGraphStrip cPEQQmlBackEnd::BuildStrip() const
{
    const bool fillBands = mFillCurves && !mOverviewMode;
    bool allBypassed = mFullyBypassed;
    // With no bands at all this is true, and the combined curve is drawn in gray.
    if (!allBypassed)
        allBypassed = std::all_of(mBands.begin(), mBands.end(), [](const cPEQQmlBandBase *band) { return band->bypassed(); });
    // Fills reach down to the bottom edge or to the 0 dB line, here computed as in zeroYPos.
    const float baseY =
        mFillFromMin ? float(height()) : float(std::floor(float(mTopGain * mPixelsPerDB + 0.5)) + 0.5);
    cPEQGraphStrip strip;
    for (const cPEQQmlBandBase *band : mBands)
        DrawBand(*band, baseY, fillBands, strip);
    if (mDrawCombinedCurve)
    {
        strip.DrawLine(mCombinedCurve, allBypassed ? mGrayLineColour : mCombinedColour, mThickLineWidth);
        if (!fillBands)
            strip.DrawFill(baseY, mCombinedCurve, allBypassed ? mGrayFillColour : mCombinedFillColour);
    }
    const double w = width();
    const double h = height();
    // ClipTo removes the side where the cross product is positive, so the directions matter: (-1,
    // 0) along the bottom cuts what has y > h, and (1, 0) along the top what has y < 0. Reversing
    // one would erase the visible part.
    strip.ClipTo(QPointF(0, h), QPointF(-1, 0));
    strip.ClipTo(QPointF(0, 0), QPointF(1, 0));
    if (mShowDragHandles)
    {
        // The curves run over columns 0 to the width, but a handle near an edge can stick out
        // sideways, hence these two cuts only when handles are shown.
        strip.ClipTo(QPointF(0, 0), QPointF(0, -1));
        strip.ClipTo(QPointF(w, 0), QPointF(0, 1));
    }
    return strip;
}

// With a threaded render loop Qt calls this on the render thread while the GUI thread is blocked,
// which is why it may read the bands and curves without a lock.
QSGNode *cPEQQmlBackEnd::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    // Without size changes the node, once made, is kept as it is.
    if (oldNode != nullptr && !mAllowSizeChanges)
        return oldNode;
    bool created = false;
    QSGGeometryNode *node = ColouredStripNodeFor(oldNode, created);
    if (node == nullptr)
        return oldNode;
    const cPEQGraphStrip strip = BuildStrip();
    QSGGeometry *geometry = node->geometry();
    geometry->allocate(int(strip.Vertices().size()));
    std::copy(strip.Vertices().begin(), strip.Vertices().end(), geometry->vertexDataAsColoredPoint2D());
    // The renderer uploads the new vertices only after being told that the geometry changed.
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}
