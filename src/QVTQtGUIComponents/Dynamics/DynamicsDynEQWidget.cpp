/*
 * Draws the four-band dynamic-EQ graph and turns drags on it into frequency codes or cut/boost
 * indices for the driver. Setters store a parameter in a cDynamicsDynEQBand, mark what it makes
 * stale and ask for a repaint; paintEvent then redraws the scale pixmap if needed, recalculates
 * the stale curves and paints lines, fills and drag points from them. A gesture runs BeginGesture,
 * UpdateGesture, EndMouseGesture and lives in mSelectedBand, so a null selection makes moves do
 * nothing. Pixel geometry (mW, mH, mK, mY0 and the per-column tables) comes from InitBasedOnSize,
 * which must run before anything converts between pixels and values.
 */
#include "QVTQtGUIComponents/Dynamics/DynamicsDynEQWidget.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/Dynamics/DynamicsDynEQMeterNetObject.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsGraphTouchFollower.h"
#include "QVTQtGUIComponents/DynamicsImages.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontUtility.h"
#include "QtGUIComponents/Widgets/JTCCTextHover.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTouchEvent>

#include <algorithm>
#include <cmath>

// The two OUT colours replace a band's own colours when the unit is bypassed or the band is not
// in: the first for the static line, the second, translucent, for the dynamic fill.
const QColor cDynamicsDynEQWidget::OUT_COLOUR(80, 80, 80, 255);
const QColor cDynamicsDynEQWidget::OUT_COLOUR_ALPHA(140, 140, 140, 120);
const QColor cDynamicsDynEQWidget::TFT_BAND_FILL(247, 173, 52, 220);
// This table and the three after it are indexed by band number, so their entries must stay in the
// order of ePravelDynEQBandSubType.
const QColor cDynamicsDynEQWidget::DRAGPOINT_COLORS[BANDS] = {
    QColor(194, 0, 149, 255), QColor(0, 206, 189, 255), QColor(0, 60, 255, 255), QColor(255, 57, 0, 255)};
const QColor cDynamicsDynEQWidget::LINE_COLORS[BANDS] = {QColor(194, 0, 149, 255), QColor(0, 206, 189, 255),
                                                         QColor(0, 60, 255, 255), QColor(255, 57, 0, 255)};
const QColor cDynamicsDynEQWidget::POLY_COLORS_TOP[BANDS] = {
    QColor(255, 82, 189, 120), QColor(159, 221, 189, 120), QColor(54, 101, 255, 120), QColor(255, 131, 52, 120)};
const QColor cDynamicsDynEQWidget::POLY_COLORS_BOTTOM[BANDS] = {
    QColor(195, 0, 149, 120), QColor(0, 206, 189, 120), QColor(0, 60, 255, 120), QColor(255, 57, 0, 120)};

namespace DynamicsDynEQWidgetDetail
{
constexpr double TWO_PI = 2.0 * 3.141592654;
// Drag points and their pick area, in design pixels.
constexpr double DRAG_POINT_RADIUS = 8.0;
constexpr double TFT_DRAG_POINT_RADIUS = 9.0;
// At 16 wide the pick box just encloses a ring of radius 8, so the two should change together.
constexpr double PICK_BOX = 16.0;
// An exclusive bound: a press whose distance from a box reaches this value does not pick that
// band.
constexpr double PICK_LIMIT = 32.0;
constexpr double HOVER_GAP = 13.0;
const QColor HOVER_TEXT_COLOUR(255, 255, 255);

double Scaling() { return cScreenScaling::GetScalingFactor(); }
} // namespace DynamicsDynEQWidgetDetail

// Null style or lines fall back to built-in defaults, and both are copied into members. The bands
// and hovers must exist before InitBasedOnSize walks them, and the meter object comes last, once
// there is a complete graph for its repaint signal to act on.
cDynamicsDynEQWidget::cDynamicsDynEQWidget(iDynamicsDynEQGraphDriver *driver, const char *meterName,
                                           const sGraphStyleData *style,
                                           const sGainFreqGraphLineDataWithLegend *lines, QWidget *parent)
    : cDynamicsGraphView(parent), mDriver(driver),
      mStyle(style != nullptr ? *style
                              : sGraphStyleData(sFont(), 0, 0, 0, 0, QColor(0, 70, 80), QColor(0, 89, 99),
                                                QColor(0, 0, 0, 0), QColor(0, 145, 160))),
      mLines(lines != nullptr ? *lines : sGainFreqGraphLineDataWithLegend(nullptr, nullptr, nullptr, 0, 0)),
      mUMin(FreqToUWORD(MIN_FREQUENCY_HZ)), mUMax(FreqToUWORD(MAX_FREQUENCY_HZ))
{
    using namespace DynamicsDynEQWidgetDetail;
    setObjectName(QStringLiteral("DynEQ Graph"));
    static const sFontStyle hoverStyle{nullptr, &HOVER_TEXT_COLOUR};
    sFontStyle valueStyle = hoverStyle;
    // Points at the widget's own copy of the style, because the caller's pointer may be null.
    valueStyle.mFont = &mStyle.mFont;
    for (int b = 0; b < BANDS; ++b)
    {
        mBands[size_t(b)] = std::make_unique<cDynamicsDynEQBand>(this, ePravelDynEQBandSubType(b));
        mBands[size_t(b)]->SetColours(DRAGPOINT_COLORS[b], LINE_COLORS[b], POLY_COLORS_TOP[b], POLY_COLORS_BOTTOM[b]);
        mBands[size_t(b)]->SetRange(cDynamicsDynEQBand::FREQUENCY_MINIMUM, cDynamicsDynEQBand::FREQUENCY_MAXIMUM,
                                    short(LOWER_GAIN_LIMIT * 256), short(UPPER_GAIN_LIMIT * 256));
        // The widget is the Qt parent and deletes the hovers; mHovers holds plain pointers to
        // them.
        mHovers[size_t(b)] = new cJTCCTextHover(valueStyle, valueStyle, &CC_FORMAT_FREQ_HZ, this);
        mHovers[size_t(b)]->setObjectName(QStringLiteral("DynEQ Band Hover %1").arg(b));
        mHovers[size_t(b)]->EnableVisuals(false);
    }
    InitBasedOnSize();
    mMeterObject = MakeNetObject<cDynamicsDynEQMeterNetObject>(meterName != nullptr ? meterName : "");
    // The request may come on the dispatch thread; Update queues it here.
    connect(mMeterObject.get(), &cDynamicsBandMeterNetObject::RepaintWanted, this,
            [this] { cDrawingUtility::Update(this); }, Qt::DirectConnection);
}

cDynamicsDynEQWidget::~cDynamicsDynEQWidget()
{
    // The meter object goes first, so that no message reaches a half-gone graph.
    mMeterObject.reset();
}

// Null for an index outside the bands, without a trace; callers must check.
cDynamicsDynEQBand *cDynamicsDynEQWidget::GetBand(int band) const
{
    return band >= 0 && band < BANDS ? mBands[size_t(band)].get() : nullptr;
}

cJTCCTextHover *cDynamicsDynEQWidget::GetHover(int band) const
{
    return band >= 0 && band < BANDS ? mHovers[size_t(band)] : nullptr;
}

cDynamicsBandMeterNetObject *cDynamicsDynEQWidget::GetMeterObject() const { return mMeterObject.get(); }

int cDynamicsDynEQWidget::GetSelectedBand() const
{
    return mSelectedBand != nullptr ? int(mSelectedBand->GetBandIndex()) : NO_BAND;
}

int cDynamicsDynEQWidget::GetTFTBand() const { return mTFTBand != nullptr ? int(mTFTBand->GetBandIndex()) : NO_BAND; }

// At most one entry is true, because one pointer holds the TFT band; with none held, the whole
// array is false.
std::array<bool, cDynamicsDynEQWidget::BANDS> cDynamicsDynEQWidget::GetTFTBands() const
{
    std::array<bool, BANDS> bands{};
    if (mTFTBand != nullptr)
        bands[size_t(mTFTBand->GetBandIndex())] = true;
    return bands;
}

// Order matters: the scale factors and tables come first, then each band's pixel width, and the
// hovers last, since PlaceHover needs the drag point and mY0. A running hover animation is stopped
// so that it does not carry on towards a position from the old size.
void cDynamicsDynEQWidget::InitBasedOnSize()
{
    mW = width();
    mH = height();
    // Pixels per dB: the height covers 32 dB, with +16 dB at the top when mOffset is 0. A height
    // of 320 gives 10 pixels per dB and puts 0 dB at y = 160.
    mK = mH / 32.0;
    mY0 = (16.0 + mOffset) * mK;
    RebuildTables();
    for (int b = 0; b < BANDS; ++b)
    {
        mBands[size_t(b)]->SetPixelWidth(mW);
        mHovers[size_t(b)]->StopAnimation(false);
        PlaceHover(b, false);
    }
}

// Precomputes omega and its square for each pixel column, so that a band's all-pass can be
// recalculated without converting every column's frequency again. At zero width the loop does not
// run, which also avoids the division by mW.
void cDynamicsDynEQWidget::RebuildTables()
{
    const size_t w = size_t(std::max(0, mW));
    mOmega.resize(w);
    mOmegaSquared.resize(w);
    mPolygonX.resize(w + 2);
    for (size_t i = 0; i < w; ++i)
    {
        // Columns are spaced evenly in frequency code, not in hertz, to match GetGraphPosFromFreq.
        // Truncation gives the whole code that UWORDToFreq takes.
        const double code = std::trunc(mUMin + double(mUMax - mUMin) * double(i) / double(mW));
        mOmega[i] = DynamicsDynEQWidgetDetail::TWO_PI * UWORDToFreq(UWORD(code));
        mOmegaSquared[i] = mOmega[i] * mOmega[i];
        mPolygonX[i] = int(i);
    }
    mPolygonX[w] = std::max(0, mW - 1);
    mPolygonX[w + 1] = 0;
}

// Linear in the code: with limits of 10000 and 60000 and a width of 500, code 35000 lands at x =
// 250. A code below mUMin gives a negative x. The product is formed in 64 bits because a 16-bit
// difference times a large width can pass the range of int.
double cDynamicsDynEQWidget::GetGraphPosFromFreq(UWORD frequency) const
{
    const long long product = (long long)(int(frequency) - int(mUMin)) * mW;
    return double(product) / double(int(mUMax) - int(mUMin));
}

double cDynamicsDynEQWidget::GetGraphPosFromGain(double gain) const { return (16.0 - gain + mOffset) * mK; }

// The result is in 1/256 dB, while GetGraphPosFromGain takes whole dB. A graph without height
// gives 0 instead of dividing by zero.
double cDynamicsDynEQWidget::GetGainFromGraphPos(double y) const
{
    return mK > 0.0 ? (16.0 - y / mK) * 256.0 : 0.0;
}

UWORD cDynamicsDynEQWidget::GetFreqFromGraphPos(double x) const
{
    if (mW <= 0)
        return mUMin;
    const double code = std::trunc(mUMin + double(mUMax - mUMin) * x / mW);
    // An x outside the graph can give a value that does not fit 16 bits, and converting such a
    // double to an integer is undefined, so it is clamped first.
    return UWORD(std::max(0.0, std::min(65535.0, code)));
}

// At or past the band's pixel limits this returns the exact end code. Going through the pixel
// there could miss the end by some codes, because one pixel spans many codes and the result is
// truncated.
UWORD cDynamicsDynEQWidget::GetFreqFromGraphPos(const cDynamicsDynEQBand *band) const
{
    const double x = band->GetDragPoint().x();
    if (x <= band->GetXMin())
        return band->GetFrequencyMinimum();
    if (x >= band->GetXMax())
        return band->GetFrequencyMaximum();
    return GetFreqFromGraphPos(x);
}

bool cDynamicsDynEQWidget::BandIndexValid(int band, const char *what) const
{
    if (band >= 0 && band < BANDS)
        return true;
    if (what != nullptr && what[0] != '\0')
        ERR_TRACE("Band out of range! %s Band: %d", what, band);
    else
        ERR_TRACE("Band out of range! Band: %d", band);
    return false;
}

// Shared path of the three setters that feed the static gain. The store function runs under the
// band's static-gain lock and returns whether the value changed; only a change marks the gain
// dirty and repaints. The lock is released before update().
template <typename tStore> void cDynamicsDynEQWidget::SetStaticGainInput(int band, const char *what, tStore store)
{
    if (!BandIndexValid(band, what))
        return;
    cDynamicsDynEQBand &b = *mBands[size_t(band)];
    {
        QMutexLocker lock(&b.mStaticGainLock);
        if (!store(b))
            return;
        b.mStaticGainDirty = true;
    }
    update();
}

void cDynamicsDynEQWidget::SetAboveBelow(int band, bool above)
{
    SetStaticGainInput(band, "AboveBelow", [above](cDynamicsDynEQBand &b) {
        const bool changed = b.mAboveBelow != above;
        b.mAboveBelow = above;
        return changed;
    });
}

void cDynamicsDynEQWidget::SetRatioG(int band, double ratio, UBYTE index)
{
    // The same G keeps the index it came with.
    SetStaticGainInput(band, "RatioG", [ratio, index](cDynamicsDynEQBand &b) {
        // An unchanged ratio returns before the index is stored, so a new index that comes with an
        // equal ratio is dropped.
        if (b.mRatioG == ratio)
            return false;
        b.mRatioG = ratio;
        b.mRatioIndex = index;
        return true;
    });
}

void cDynamicsDynEQWidget::SetThreshdBFS(int band, double threshold)
{
    SetStaticGainInput(band, "ThreshdBFS", [threshold](cDynamicsDynEQBand &b) {
        const bool changed = b.mThreshold != threshold;
        b.mThreshold = threshold;
        return changed;
    });
}

// The band clamps the code, so the drag point is placed from the value read back, not from the
// argument. The hover follows last because it reads both. The driver is not called, so a value set
// here is not reported back as a drag.
void cDynamicsDynEQWidget::SetFreq(int band, UWORD frequency)
{
    if (!BandIndexValid(band, nullptr))
        return;
    cDynamicsDynEQBand &b = *mBands[size_t(band)];
    b.SetFreq(frequency);
    b.SetDragPointX(GetGraphPosFromFreq(b.GetFreq()), false);
    PlaceHover(band, true);
    RequestSPlaneCalculation(&b, true);
}

// Type and Q both shape the all-pass, so the response is marked dirty even when neither value has
// changed.
void cDynamicsDynEQWidget::SetEQTypeAndQ(int band, cDynamicsDynEQBand::ePravelDynEQBandType type, int q)
{
    if (!BandIndexValid(band, nullptr))
        return;
    cDynamicsDynEQBand &b = *mBands[size_t(band)];
    b.SetEQType(type);
    b.mQ = q;
    RequestSPlaneCalculation(&b, true);
}

void cDynamicsDynEQWidget::SetEQBandIn(int band, bool in)
{
    // The form derives the band from a highlight mode, so check it as the
    // other setters do.
    if (!BandIndexValid(band, nullptr))
        return;
    cDynamicsDynEQBand &b = *mBands[size_t(band)];
    if (b.mBandIn == in)
        return;
    // No curve goes stale here: being in or out changes just the colours and the painting order.
    b.mBandIn = in;
    update();
}

void cDynamicsDynEQWidget::SetBypass(bool bypass)
{
    mBypassed = bypass;
    update();
}

void cDynamicsDynEQWidget::SetDrawDragPoints(bool draw)
{
    mDrawDragPoints = draw;
    // Dropping the selection ends a drag in progress, since UpdateGesture ignores moves without a
    // selected band; a point the user cannot see must not move.
    if (!draw)
        mSelectedBand = nullptr;
    for (cJTCCTextHover *hover : mHovers)
        hover->EnableVisuals(draw);
    update();
}

// Null clears the selection without telling the driver and leaves mLastSelectedIndex alone, so
// HoverLastSelectedBand can still find the band after the gesture has ended.
void cDynamicsDynEQWidget::SelectBand(cDynamicsDynEQBand *band)
{
    mSelectedBand = band;
    if (band != nullptr)
    {
        mLastSelectedIndex = int(band->GetBandIndex());
        if (mDriver != nullptr)
        {
            if (mDragModeIsGain)
                mDriver->DynEQCutBoostDragpointActive(band->GetBandIndex());
            else
                mDriver->DynEQFrequencyDragpointActive(band->GetBandIndex());
        }
    }
    update();
}

void cDynamicsDynEQWidget::SetTFTBand(cDynamicsDynEQBand *band)
{
    if (mTFTBand == band)
        return;
    mTFTBand = band;
    update();
}

void cDynamicsDynEQWidget::SelectTFTBand(int band)
{
    if (!BandIndexValid(band, nullptr))
        return;
    SetTFTBand(mBands[size_t(band)].get());
}

void cDynamicsDynEQWidget::DeSelectTFTBand() { SetTFTBand(nullptr); }

void cDynamicsDynEQWidget::HoverLastSelectedBand()
{
    if (!mDragModeIsGain && mLastSelectedIndex >= 0 && mLastSelectedIndex < BANDS)
        mHovers[size_t(mLastSelectedIndex)]->AnimateValueText();
}

// Marks the response stale and leaves the work to the next paint, so several requests before it
// cost one calculation. With a null band it can still ask for the repaint.
void cDynamicsDynEQWidget::RequestSPlaneCalculation(cDynamicsDynEQBand *band, bool repaint)
{
    if (band != nullptr)
        band->mSPlaneDirty = true;
    if (repaint)
        update();
}

// Keeps the text on the far side of the drag point from the 0 dB line. At scaling 1 with mY0 =
// 160, a point at y = 100 puts it at 87 and one at 200 puts it at 213; a point exactly on the line
// counts as above.
double cDynamicsDynEQWidget::HoverY(double dragPointY, bool &above) const
{
    const double gap = DynamicsDynEQWidgetDetail::HOVER_GAP * DynamicsDynEQWidgetDetail::Scaling();
    above = dragPointY <= mY0;
    return above ? dragPointY - gap : dragPointY + gap;
}

// Takes the frequency and the drag point from the band, so both must be up to date before the
// call.
void cDynamicsDynEQWidget::PlaceHover(int band, bool animate)
{
    const cDynamicsDynEQBand &b = *mBands[size_t(band)];
    const UWORD frequency = b.GetFreq();
    bool above = true;
    const double y = HoverY(b.GetDragPoint().y(), above);
    mHovers[size_t(band)]->SetCCValue(frequency, int(GetGraphPosFromFreq(frequency)), int(y), above, animate);
}

void cDynamicsDynEQWidget::UpdateScale()
{
    mScaleDirty = true;
    update();
}

// The new size must be taken over before the scale is marked dirty, because DrawScale builds its
// pixmap from mW and mH.
void cDynamicsDynEQWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    InitBasedOnSize();
    UpdateScale();
}

// ------------------------------------------------------------ input

void cDynamicsDynEQWidget::EndMouseGesture()
{
    mSelectedBand = nullptr;
    update();
}

// Picks the band whose box is nearest to the press, within the pick limit; a press too far from
// all of them clears the selection.
void cDynamicsDynEQWidget::BeginGesture(const QPoint &point)
{
    using namespace DynamicsDynEQWidgetDetail;
    const double s = Scaling();
    const int box = int(PICK_BOX * s);
    cDynamicsDynEQBand *best = nullptr;
    quint32 bestDistance = quint32(PICK_LIMIT * s);
    // Runs from the highest band down with a strict comparison, so a tie goes to the higher band.
    // PaintDragPoints draws that one later, so it is the one seen on top.
    for (int b = BANDS - 1; b >= 0; --b)
    {
        const QPointF centre = mBands[size_t(b)]->GetDragPoint();
        const QRect square(int(centre.x()) - box / 2, int(centre.y()) - box / 2, box, box);
        const quint32 distance = cUIUtility::GetLocationDelta(point, square).mDistance;
        if (distance < bestDistance)
        {
            bestDistance = distance;
            best = mBands[size_t(b)].get();
        }
    }
    if (best == nullptr)
    {
        mSelectedBand = nullptr;
        update();
        return;
    }
    // Remembers how far the press was from the centre so that the point does not jump. A point at
    // (100, 50) pressed at (104, 47) gives (-4, 3); moving to (110, 47) then aims at (106, 50).
    mDragOffset = best->GetDragPoint() - QPointF(point);
    SelectBand(best);
    if (!mDragModeIsGain)
        for (cJTCCTextHover *hover : mHovers)
            hover->AnimateValueText();
}

void cDynamicsDynEQWidget::UpdateGesture(const QPoint &point)
{
    if (mSelectedBand == nullptr)
        return;
    const QPointF target = QPointF(point) + mDragOffset;
    if (mDragModeIsGain)
        DragCutBoost(*mSelectedBand, target);
    else
        DragFrequency(*mSelectedBand, target);
    RequestSPlaneCalculation(mSelectedBand, true);
}

// The x is limited first, then turned into a code, which is held within the parameter type's range
// and by SetFreq within the band's own. The driver gets the value read back after both limits, not
// the raw one.
void cDynamicsDynEQWidget::DragFrequency(cDynamicsDynEQBand &band, const QPointF &target)
{
    band.SetDragPointX(target.x(), true);
    const sPravelParamTypeRecord &range = cDynamicsProgramDefines::GetParameterType(PRAVEL_TYPE_DYN_EQ_FREQUENCY);
    UWORD code = GetFreqFromGraphPos(&band);
    code = std::max(range.mMinimum, std::min(range.mMaximum, code));
    band.SetFreq(code);
    PlaceHover(int(band.GetBandIndex()), false);
    if (mDriver != nullptr)
        mDriver->DynEQFrequencyDragged(band.GetBandIndex(), band.GetFreq());
}

// Walks the index from the current one towards the pointer until the next step would reach or pass
// it, then takes the nearer of the two. The walk relies on -span x ratio rising with the index.
// The band itself is not changed: the choice goes to the driver, and the static gain follows when
// SetRatioG is called.
void cDynamicsDynEQWidget::DragCutBoost(cDynamicsDynEQBand &band, const QPointF &target)
{
    if (mDriver == nullptr)
        return;
    const double targetY = band.SanitiseYCoord(target.y());
    const double current = GetGraphPosFromGain(band.GetStaticGain());
    const bool up = targetY <= current;
    const int step = up ? 1 : -1;
    const double span = band.ActionSpan();
    auto ratioOf = [&](int index) {
        // The walk may ask for one index beyond either end. The driver repeats the end ratio
        // there, and that equality is what stops both loops.
        return mDriver->DynEQGetRatioForCutBoost(static_cast<signed char>(std::max(-128, std::min(127, index))));
    };
    auto gainOf = [&](int index) { return cDynamicsDynEQBand::LimitedGain(span, ratioOf(index)); };

    int last = band.GetRatioIndex();
    double lastRatio = ratioOf(last);
    int candidate = last + step;
    // Indices whose gain is still beyond the far limit show no movement.
    for (;;)
    {
        const double ratio = ratioOf(candidate);
        const double raw = -span * ratio;
        // With a lower limit of -15 and a span of 40, a ratio of 0.5 gives -20, which is drawn at
        // -15. Going up, such indices are skipped until the gain comes back inside the limit.
        if (ratio == lastRatio || !(up ? raw < LOWER_GAIN_LIMIT : raw > UPPER_GAIN_LIMIT))
            break;
        last = candidate;
        lastRatio = ratio;
        candidate += step;
    }
    for (;;)
    {
        const double ratio = ratioOf(candidate);
        if (ratio == lastRatio)
            break;
        const double raw = -span * ratio;
        const double position = GetGraphPosFromGain(cDynamicsDynEQBand::LimitedGain(span, ratio));
        const bool shortOfLimit = up ? raw < UPPER_GAIN_LIMIT : raw > LOWER_GAIN_LIMIT;
        const bool shortOfTarget = up ? position > targetY : position < targetY;
        if (!shortOfLimit || !shortOfTarget)
            break;
        last = candidate;
        lastRatio = ratio;
        candidate += step;
    }
    const double lastY = GetGraphPosFromGain(gainOf(last));
    const double nextY = GetGraphPosFromGain(gainOf(candidate));
    // At 10 pixels per dB with 0 dB at y = 160, neighbours of 2 and 3 dB lie at 140 and 130, so
    // the middle is 135. Going up, a target of 133 takes the 3 dB index and one of 137 stays with
    // 2 dB.
    const double middle = (lastY + nextY) / 2.0;
    const bool pastMiddle = up ? targetY < middle : targetY > middle;
    // A candidate that would show the gain the band already has is not taken, as the step would
    // bring no visible movement.
    int chosen = !pastMiddle || gainOf(candidate) == band.GetStaticGain() ? last : candidate;
    if (chosen == int(band.GetRatioIndex()))
        return;
    // The candidate can be -1 or 109 after walking off an end. Clamping may bring it back to the
    // current index, hence the second comparison before reporting.
    chosen = std::max(0, std::min(int(cDynamicsDynEQBand::LAST_RATIO_INDEX), chosen));
    if (chosen != int(band.GetRatioIndex()))
        mDriver->DynEQCutBoostDragged(band.GetBandIndex(), UWORD(chosen));
}

// ------------------------------------------------------------ painting

void cDynamicsDynEQWidget::DrawScale()
{
    mScaleDirty = false;
    if (!StartScale(mScalePixmap, QSize(mW, mH), mStyle))
        return;
    const sFont &font = mStyle.mFont;
    const QFontMetrics metrics(font.mFont);
    int widest = 0;
    for (int i = 0; i < mLines.mNumGainLegends && mLines.mGainLegends != nullptr; ++i)
        widest = std::max(widest, metrics.horizontalAdvance(mLines.mGainLegends[i].mText));
    // Must be set before DrawGrid, whose gain lines start at this x; paintEvent starts the 0 dB
    // line there too.
    mLeftScaleWidth = mStyle.mGainLegendLeftSpace + widest + mStyle.mGainLegendRightSpace;

    QPainter painter(&mScalePixmap);
    painter.setFont(font.mFont);
    const int freqBottom = mH - (font.mHeight + mStyle.mFreqLegendTopSpace + mStyle.mFreqLegendBottomSpace);
    DrawGrid(
        painter, mLines, mStyle,
        [&](QPainter &p, unsigned short code) {
            const int x = int(GetGraphPosFromFreq(code));
            p.drawLine(x, 0, x, freqBottom);
        },
        [&](QPainter &p, int gain) {
            const int y = int(GetGraphPosFromGain(gain));
            p.drawLine(mLeftScaleWidth, y, mW - 1, y);
        });
    painter.setPen(mStyle.mTextColour);
    for (int i = 0; i < mLines.mNumFreqLegends && mLines.mFreqLegends != nullptr; ++i)
    {
        const sGraphLegend &legend = mLines.mFreqLegends[i];
        const int x = int(GetGraphPosFromFreq(UWORD(legend.mPosition)));
        painter.drawText(x - metrics.horizontalAdvance(legend.mText) / 2, mH - (font.mDescent + mStyle.mFreqLegendBottomSpace),
                         legend.mText);
    }
    for (int i = 0; i < mLines.mNumGainLegends && mLines.mGainLegends != nullptr; ++i)
    {
        const sGraphLegend &legend = mLines.mGainLegends[i];
        // Gain legends are right-aligned on the widest one: with a left space of 4 and a widest
        // text of 20, a text 12 wide starts at x = 12. Adding half the ascent to the baseline
        // centres it roughly on its grid line.
        const int right = mStyle.mGainLegendLeftSpace + widest;
        painter.drawText(right - metrics.horizontalAdvance(legend.mText),
                         int(GetGraphPosFromGain(legend.mPosition)) + font.mAscent / 2, legend.mText);
    }
}

// Brings each band up to date before painting. The static gain comes first because the static
// curve is drawn from it, then the all-pass, which both curves use. The dynamic curve is also
// redone when the meter reading changes.
void cDynamicsDynEQWidget::RecalculateBands()
{
    for (int b = 0; b < BANDS; ++b)
    {
        cDynamicsDynEQBand &band = *mBands[size_t(b)];
        bool staticDirty = false;
        {
            // The lock covers just the reading of the flag, so it is not held while
            // CalculateStaticGain and PlaceHover run.
            QMutexLocker lock(&band.mStaticGainLock);
            staticDirty = band.mStaticGainDirty;
        }
        if (staticDirty)
        {
            band.CalculateStaticGain();
            PlaceHover(b, false);
        }
        // Copied before the calculation, so both curves below are still redone whatever happens to
        // the flag in between.
        const bool sPlaneWasDirty = band.mSPlaneDirty;
        if (sPlaneWasDirty)
            band.CalculateSPlane(mOmega, mOmegaSquared);
        // Without a meter object the reading is 0, which gives a linear gain of 1 and so a flat
        // curve at 0 dB.
        const SWORD meter = mMeterObject ? mMeterObject->GetMeterValue(UBYTE(b)) : SWORD(0);
        if (sPlaneWasDirty || meter != band.mDynamicGain)
        {
            // The reading is kept unclamped so that the comparison above sees real changes. For
            // the curve it is limited: -1536 is -6 dB, a linear gain of about 0.501.
            band.mDynamicGain = meter;
            const double dB = std::max(LOWER_GAIN_LIMIT, std::min(UPPER_GAIN_LIMIT, meter / 256.0));
            band.CalculateCurve(std::pow(10.0, dB / 20.0), band.mDynamicCurve);
        }
        if (sPlaneWasDirty || band.mStaticCurveDirty)
        {
            band.CalculateCurve(std::pow(10.0, band.GetStaticGain() / 20.0), band.mStaticCurve);
            band.mStaticCurveDirty = false;
        }
    }
}

// The scale goes first because it also sets mLeftScaleWidth, and the bands are recalculated before
// they are painted. The 0 dB line covers the fills, the drag points cover that line, and the frame
// is drawn last so that nothing overlaps it.
void cDynamicsDynEQWidget::paintEvent(QPaintEvent *)
{
    if (mScaleDirty)
        DrawScale();
    QPainter painter(this);
    if (!mScalePixmap.isNull())
        painter.drawPixmap(0, 0, mScalePixmap);
    RecalculateBands();
    PaintBands(painter);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(mStyle.mLightLineColour, 1));
    painter.drawLine(QPointF(mLeftScaleWidth, mY0), QPointF(mW - 1, mY0));
    if (mDrawDragPoints)
        PaintDragPoints(painter);
    // PaintDragPoints leaves antialiasing on; it is switched off again to keep the frame lines
    // sharp.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(mStyle.mLightLineColour, 1));
    painter.drawLine(0, 0, mW - 1, 0);
    painter.drawLine(0, 1, mW - 1, 1);
    painter.drawLine(0, 0, 0, mH - 1);
    painter.drawLine(1, 0, 1, mH - 1);
    painter.drawLine(mW - 1, 0, mW - 1, mH - 1);
    painter.drawLine(0, mH - 1, mW - 1, mH - 1);
}

// Out bands are painted before in bands, so the grey never covers an active band. Within each
// group all static lines come before the translucent fills. In bypass every band counts as out and
// the coloured passes are skipped.
void cDynamicsDynEQWidget::PaintBands(QPainter &painter)
{
    auto polyline = [&](const cDynamicsDynEQBand &band, const QColor &colour) {
        const std::vector<double> &curve = band.GetStaticCurve();
        QPainterPath path;
        for (size_t i = 0; i < curve.size(); ++i)
        {
            // The curve index is used directly in mPolygonX, so a curve must not have more points
            // than that table.
            const QPointF point(mPolygonX[i], curve[i]);
            if (i == 0)
                path.moveTo(point);
            else
                path.lineTo(point);
        }
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(colour, 1));
        painter.drawPath(path);
    };
    auto isOut = [&](const cDynamicsDynEQBand &band) { return mBypassed || !band.GetBandIn(); };
    for (const auto &band : mBands)
        if (isOut(*band))
            polyline(*band, OUT_COLOUR);
    for (const auto &band : mBands)
        if (isOut(*band))
            FillDynamicCurve(painter, *band, true);
    if (mBypassed)
        return;
    for (const auto &band : mBands)
        if (band->GetBandIn())
            polyline(*band, band->GetLineColour());
    for (const auto &band : mBands)
        if (band->GetBandIn())
            FillDynamicCurve(painter, *band, false);
}

// Fills the area between the dynamic curve and the 0 dB line by closing the curve along that line,
// from right to left.
void cDynamicsDynEQWidget::FillDynamicCurve(QPainter &painter, const cDynamicsDynEQBand &band, bool out) const
{
    const std::vector<double> &curve = band.GetDynamicCurve();
    if (curve.empty())
        return;
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    double yMin = curve[0];
    double yMax = curve[0];
    for (size_t i = 0; i < curve.size(); ++i)
    {
        const QPointF point(mPolygonX[i], curve[i]);
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
        yMin = std::min(yMin, curve[i]);
        yMax = std::max(yMax, curve[i]);
    }
    path.lineTo(mW - 1, mY0);
    path.lineTo(0, mY0);
    path.closeSubpath();
    painter.setPen(Qt::NoPen);
    if (out)
    {
        painter.fillPath(path, OUT_COLOUR_ALPHA);
        return;
    }
    QLinearGradient gradient;
    // The tenth of a pixel lets a curve that merely touches the 0 dB line count as a cut. With mY0
    // = 160, a cut down to y = 220 shades from 160 to 220 and a boost up to y = 100 from 100 to
    // 160; either way the bottom colour lies on the line and the top colour at the extreme.
    if (mY0 - 0.1 <= yMin)
    {
        // A cut: the fill deepens below the 0 dB line.
        gradient.setStart(0, mY0);
        gradient.setFinalStop(0, yMax);
        gradient.setColorAt(0, band.GetPolyBottomColour());
        gradient.setColorAt(1, band.GetPolyTopColour());
    }
    else
    {
        gradient.setStart(0, yMin);
        gradient.setFinalStop(0, mY0);
        gradient.setColorAt(0, band.GetPolyTopColour());
        gradient.setColorAt(1, band.GetPolyBottomColour());
    }
    painter.fillPath(path, QBrush(gradient));
}

void cDynamicsDynEQWidget::PaintDragPoints(QPainter &painter)
{
    using namespace DynamicsDynEQWidgetDetail;
    const double s = Scaling();
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const auto &band : mBands)
    {
        const QPointF centre = band->GetDragPoint();
        if (band.get() == mTFTBand)
        {
            const double radius = TFT_DRAG_POINT_RADIUS * s;
            painter.setPen(QPen(band->GetDragPointColour(), 3));
            painter.setBrush(TFT_BAND_FILL);
            painter.drawEllipse(centre, radius, radius);
            const QImage marker = cDynamicsImages::HeldTFTHollowCentre16();
            if (!marker.isNull())
            {
                const QSizeF size = QSizeF(marker.size()) * s;
                // Scaled about the centre of the point: a marker 16 wide at scaling 1.5 is drawn
                // 24 wide, starting 12 to the left.
                painter.drawImage(QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size), marker);
            }
        }
        else
        {
            const double radius = DRAG_POINT_RADIUS * s;
            painter.setPen(QPen(band->GetDragPointColour(), 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(centre, radius, radius);
        }
    }
}
