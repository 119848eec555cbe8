/*
 * Plots the combined gain of the active bands as a potential curve, a static curve and a metered
 * curve, with the area between the last two filled to show gain reduction, and lets the user drag
 * band gains vertically. The graph supplies complex responses per band; SumToY adds them and
 * converts the total to one y per pixel column. Dirty flags decide which curves paintEvent
 * recomputes, after it has had the graph update its bands. A drag goes from BeginGesture through
 * SelectBand to UpdateGesture, which changes the band itself before telling the driver, and ends
 * in DeSelectBand.
 */
#include "QVTQtGUIComponents/Dynamics/DynamicsMultiBCompOverallGainCurveWidget.h"

#include "Constants/MultiBandCompConstants.h"
#include "QVTCommon/TouchScreen/Dynamics/DynamicsBandMeterNetObject.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsMBCompComplex.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsMultiBCompWidget.h"
#include "QVTQtGUIComponents/DynamicsImages.h"
#include "QVTQtGUIComponents/FXCCFormat.h"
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

#include <algorithm>
#include <cmath>

// Three sets of pens: the plain ones, the BYPASS_ ones, and the NO_BAND_ ones for when no band is
// in. The last set takes priority, as paintEvent does not look at mBypass in that case.
const QColor cDynamicsMultiBCompOverallGainCurveWidget::POTENTIAL_PEN(0, 89, 89);
const QColor cDynamicsMultiBCompOverallGainCurveWidget::STATIC_PEN(200, 200, 0);
const QColor cDynamicsMultiBCompOverallGainCurveWidget::BYPASS_POTENTIAL_PEN(77, 77, 77);
const QColor cDynamicsMultiBCompOverallGainCurveWidget::BYPASS_STATIC_PEN(173, 173, 173);
const QColor cDynamicsMultiBCompOverallGainCurveWidget::GR_TOP(255, 57, 0, 150);
const QColor cDynamicsMultiBCompOverallGainCurveWidget::GR_BOTTOM(255, 131, 52, 150);
const QColor cDynamicsMultiBCompOverallGainCurveWidget::GR_OUTLINE(255, 131, 52);
const QColor &cDynamicsMultiBCompOverallGainCurveWidget::BYPASS_GR_FILL = DYNAMICS_GR_OUT_COLOUR_ALPHA;
const QColor cDynamicsMultiBCompOverallGainCurveWidget::BYPASS_GR_OUTLINE(173, 173, 173);
const QColor cDynamicsMultiBCompOverallGainCurveWidget::NO_BAND_POTENTIAL_PEN(77, 77, 77);
const QColor cDynamicsMultiBCompOverallGainCurveWidget::NO_BAND_ZERO_LINE(173, 173, 173);
const QColor cDynamicsMultiBCompOverallGainCurveWidget::HIGHLIGHTED_FILL(247, 173, 52, 220);

namespace DynamicsMultiBCompOverallGainCurveWidgetDetail
{
const QColor HOVER_TEXT(255, 255, 255);
// Distance from a drag point up to its hover, in pixels before screen scaling.
constexpr double HOVER_GAP = 13.0;
} // namespace DynamicsMultiBCompOverallGainCurveWidgetDetail

// Null style or lines are replaced by built-in colours and an empty grid. The hovers are built
// from a pointer to the font in mStyle, so it points into this widget's copy and not into the
// caller's object.
cDynamicsMultiBCompOverallGainCurveWidget::cDynamicsMultiBCompOverallGainCurveWidget(
    iDynamicsMultiBCompGainDriver *driver, cDynamicsMultiBCompWidget *graph, const sGraphStyleData *style,
    const sGainFreqGraphLineDataWithLegend *lines)
    : cDynamicsGraphView(graph), mDriver(driver), mGraph(graph),
      mStyle(style != nullptr ? *style
                              : sGraphStyleData(sFont(), 0, 0, 0, 0, QColor(0, 70, 80), QColor(0, 89, 99),
                                                QColor(0, 0, 0, 0), QColor(0, 145, 160))),
      mLines(lines != nullptr ? *lines : sGainFreqGraphLineDataWithLegend(nullptr, nullptr, nullptr, 0, 0))
{
    setObjectName(QStringLiteral("MBC Gain Curve View"));
    const sFontStyle hoverStyle{&mStyle.mFont, &DynamicsMultiBCompOverallGainCurveWidgetDetail::HOVER_TEXT};
    // The number format is taken from the gain parameter's own type record, so the hover text
    // follows the definition that also supplies the drag limits.
    const cJTCCFormat *gain =
        sFXCCFormat::GetJTCCFormat(cDynamicsProgramDefines::GetParameterType(PRAVEL_TYPE_MBC_GAIN).mFormat);
    for (int b = 0; b < BANDS; ++b)
    {
        mHovers[size_t(b)] = new cJTCCTextHover(hoverStyle, hoverStyle, gain, this);
        mHovers[size_t(b)]->setObjectName(QStringLiteral("MBC Gain Hover %1").arg(b));
        mHovers[size_t(b)]->EnableVisuals(false);
    }
}

cJTCCTextHover *cDynamicsMultiBCompOverallGainCurveWidget::GetHover(int band) const
{
    return band >= 0 && band < BANDS ? mHovers[size_t(band)] : nullptr;
}

// Leaves out PRAVEL_MBC_BAND_2 in three-band mode. Summing, painting of the points and hit testing
// all use this list, which keeps the curve and the handles in agreement. Bands come in ascending
// order, and BeginGesture relies on that.
std::vector<cDynamicsMultiBCompBand *> cDynamicsMultiBCompOverallGainCurveWidget::ActiveBands() const
{
    std::vector<cDynamicsMultiBCompBand *> bands;
    for (int b = 0; b < BANDS; ++b)
        if (!(mGraph->IsThreeBand() && b == PRAVEL_MBC_BAND_2))
            bands.push_back(mGraph->GetBand(b));
    return bands;
}

// The array lengths set here decide how many columns SumToY evaluates and PaintCurve draws. The
// hovers are stopped and then given their values again, because the drag points they sit above
// depend on the graph's geometry.
void cDynamicsMultiBCompOverallGainCurveWidget::SetPixelWidth(UWORD pixels)
{
    mPixelCount = pixels;
    mStaticY.assign(pixels, 0.0);
    mMeteredY.assign(pixels, 0.0);
    mPotentialY.assign(pixels, 0.0);
    for (int b = 0; b < BANDS; ++b)
    {
        mHovers[size_t(b)]->StopAnimation(true);
        UpdateTextHover(ePravelMBCBandSubType(b), false);
    }
}

// With immediate set, only the position changes and the shown value stays as it was. Otherwise the
// band's current gain code is passed along with the position, so the band must already hold the
// new gain when this is called.
void cDynamicsMultiBCompOverallGainCurveWidget::UpdateTextHover(ePravelMBCBandSubType band, bool immediate)
{
    const cDynamicsMultiBCompBand *b = mGraph->GetBand(band);
    if (b == nullptr)
        return;
    const int x = int(b->GetDragX());
    const int y = int(b->GetDragY() - DynamicsMultiBCompOverallGainCurveWidgetDetail::HOVER_GAP *
                                          cScreenScaling::GetScalingFactor());
    if (immediate)
        mHovers[size_t(band)]->SetLocationWithoutAnimation(x, y, true);
    else
        mHovers[size_t(band)]->SetCCValue(b->GetGainCode(), x, y, true, true);
}

void cDynamicsMultiBCompOverallGainCurveWidget::HideBand3TextHover(bool hide)
{
    // This is the hover of the band that ActiveBands skips in three-band mode.
    cJTCCTextHover *hover = mHovers[PRAVEL_MBC_BAND_2];
    if (hide)
    {
        hover->StopAnimation(false);
        hover->hide();
    }
    else
        hover->show();
}

void cDynamicsMultiBCompOverallGainCurveWidget::SetScaleDirty()
{
    mScaleDirty = true;
    update();
}

void cDynamicsMultiBCompOverallGainCurveWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    SetScaleDirty();
}

void cDynamicsMultiBCompOverallGainCurveWidget::RepaintMeters()
{
    // The flag is set before the repaint is requested, so the paint that follows finds it and
    // recomputes the metered curve.
    mMeteredDirty.store(true);
    cDrawingUtility::Update(this);
}

void cDynamicsMultiBCompOverallGainCurveWidget::SetBypass(bool bypass)
{
    if (bypass == mBypass)
        return;
    mBypass = bypass;
    update();
}

void cDynamicsMultiBCompOverallGainCurveWidget::SetDrawDragPoints(bool draw)
{
    if (draw == mDrawDragPoints)
        return;
    mDrawDragPoints = draw;
    // Ends a drag in progress: UpdateGesture does nothing without a dragged band.
    if (!draw)
        mDraggedBand = nullptr;
    for (cJTCCTextHover *hover : mHovers)
        hover->EnableVisuals(draw);
    update();
}

// Accepts null, which clears the selection without a report to the driver.
void cDynamicsMultiBCompOverallGainCurveWidget::SelectBand(cDynamicsMultiBCompBand *band)
{
    mDraggedBand = band;
    if (band != nullptr && mDriver != nullptr)
        mDriver->MultiBandCompGainDragpointActive(band->GetBand());
    update();
}

void cDynamicsMultiBCompOverallGainCurveWidget::DeSelectBand()
{
    mDraggedBand = nullptr;
    update();
}

// The highlight is separate from the mouse selection: it marks one band, or all of them, and does
// not make a band draggable.
void cDynamicsMultiBCompOverallGainCurveWidget::SetTFTBand(cDynamicsMultiBCompBand *band, bool all)
{
    if (band == mHighlightedBand && all == mAllHighlighted)
        return;
    mHighlightedBand = band;
    mAllHighlighted = all;
    update();
}

// ------------------------------------------------------------ curves

template <typename tTerm> void cDynamicsMultiBCompOverallGainCurveWidget::SumToY(std::vector<double> &y, tTerm term) const
{
    const std::vector<cDynamicsMultiBCompBand *> bands = ActiveBands();
    const double perDB = mGraph->GetGainPixelsPerDB();
    for (size_t i = 0; i < y.size(); ++i)
    {
        std::complex<double> sum(0.0, 0.0);
        for (const cDynamicsMultiBCompBand *band : bands)
            sum += term(*band, i);
        y[i] = (18.0 - DynamicsMBCompComplex::Decibels(sum, ZERO_MAGNITUDE_DB)) * perDB;
    }
}

void cDynamicsMultiBCompOverallGainCurveWidget::UpdateMBCOverallStaticGainCurvePixelY()
{
    if (!mStaticDirty)
        return;
    mStaticDirty = false;
    SumToY(mStaticY, [this](const cDynamicsMultiBCompBand &band, size_t i) {
        const auto &f = mGraph->GetStaticFunction(int(band.GetBand()));
        // A response shorter than the pixel width contributes zero for the missing columns and is
        // not read past its end.
        return i < f.size() ? f[i] : std::complex<double>();
    });
}

void cDynamicsMultiBCompOverallGainCurveWidget::UpdateMBCOverallPotentialGainCurvePixelY()
{
    if (!mPotentialDirty)
        return;
    mPotentialDirty = false;
    SumToY(mPotentialY, [this](const cDynamicsMultiBCompBand &band, size_t i) {
        const auto &f = mGraph->GetPotentialFunction(int(band.GetBand()));
        return i < f.size() ? f[i] : std::complex<double>();
    });
}

void cDynamicsMultiBCompOverallGainCurveWidget::UpdateMBCOverallDynamicGainCurvePixelY()
{
    // Testing and clearing in one step, before the work starts, means that a RepaintMeters call
    // arriving during the calculation leaves the flag set for the next paint.
    if (!mMeteredDirty.exchange(false))
        return;
    const cDynamicsBandMeterNetObject *meters = mGraph->GetMeterObject();
    std::array<double, BANDS> gains{};
    for (int b = 0; b < BANDS; ++b)
    {
        const bool in = mGraph->GetBand(b)->GetBandIn();
        // Converts a meter reading to a linear factor: 0 gives 1, so the metered curve lies on the
        // static one, and -5120 gives 0.1, which is 20 dB lower. A band that is out, or a missing
        // meter object, uses ZERO_GAIN in place of a reading.
        gains[size_t(b)] = in && meters != nullptr ? std::pow(10.0, meters->GetMeterValue(UBYTE(b)) / 5120.0)
                                                    : MultiBandCompConstants::ZERO_GAIN;
    }
    // The metered curve is the static response with each band scaled by its factor, so it needs no
    // response of its own from the graph.
    SumToY(mMeteredY, [this, &gains](const cDynamicsMultiBCompBand &band, size_t i) {
        const auto &f = mGraph->GetStaticFunction(int(band.GetBand()));
        return i < f.size() ? DynamicsMBCompComplex::Multiply(f[i], {gains[size_t(band.GetBand())], 0.0})
                            : std::complex<double>();
    });
}

// ------------------------------------------------------------ painting

void cDynamicsMultiBCompOverallGainCurveWidget::CreateScale()
{
    mScaleDirty = false;
    const double perDB = mGraph->GetGainPixelsPerDB();
    // Set ahead of the early return below, because paintEvent uses it for the zero line even if
    // there is no pixmap.
    mZeroDBY = 18.0 * perDB;
    const int h = height();
    const int n = mGraph->GetPixelCount();
    if (!StartScale(mScale, size(), mStyle))
        return;
    const sFont &font = mStyle.mFont;
    const QFontMetrics metrics(font.mFont);
    int widest = 0;
    for (int i = 0; i < mLines.mNumGainLegends && mLines.mGainLegends != nullptr; ++i)
        widest = std::max(widest, metrics.horizontalAdvance(mLines.mGainLegends[i].mText));
    // Width of the legend column on the left. Gain lines start at its right edge so that they do
    // not run through the numbers.
    const int lw = mStyle.mGainLegendLeftSpace + widest + mStyle.mGainLegendRightSpace;
    QPainter painter(&mScale);
    painter.setFont(font.mFont);
    DrawGrid(
        painter, mLines, mStyle,
        [&](QPainter &p, unsigned short code) {
            const double x = cDynamicsMultiBCompWidget::GetGraphPosFromFreq(code, n);
            p.drawLine(QPointF(x, 0), QPointF(x, h - 1));
        },
        [&](QPainter &p, int gain) {
            const double y = (18.0 - gain) * perDB;
            p.drawLine(QPointF(lw, y), QPointF(n - 1, y));
        });
    painter.setPen(mStyle.mTextColour);
    for (int i = 0; i < mLines.mNumGainLegends && mLines.mGainLegends != nullptr; ++i)
    {
        const sGraphLegend &legend = mLines.mGainLegends[i];
        // Right-aligns the legends: with a left space of 4 and a widest text of 30, a text 18 wide
        // starts at x = 16. Half the ascent is added to y so that the text sits roughly centred on
        // its gain line.
        painter.drawText(mStyle.mGainLegendLeftSpace + widest - metrics.horizontalAdvance(legend.mText),
                         int(perDB * (18.0 - legend.mPosition)) + font.mAscent / 2, legend.mText);
    }
}

void cDynamicsMultiBCompOverallGainCurveWidget::PaintCurve(QPainter &painter, const std::vector<double> &y,
                                                           const QColor &pen) const
{
    painter.setPen(QPen(pen, 1));
    // The loop tests i + 1 against the size because size() - 1 would wrap around for an empty
    // curve.
    for (size_t i = 0; i + 1 < y.size(); ++i)
        painter.drawLine(QPointF(double(i), y[i]), QPointF(double(i + 1), y[i + 1]));
}

// Walks the static curve from left to right and returns along the metered curve, which encloses
// the area between the two. The gradient is stretched between the highest static and the lowest
// metered position found on the way, so its colours follow the shape and not the widget height.
void cDynamicsMultiBCompOverallGainCurveWidget::PaintGRPolygon(QPainter &painter) const
{
    const size_t n = std::min(mStaticY.size(), mMeteredY.size());
    if (n == 0)
        return;
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    double top = height();
    double bottom = 0.0;
    path.moveTo(0, mStaticY[0]);
    for (size_t i = 1; i < n; ++i)
    {
        path.lineTo(double(i), mStaticY[i]);
        top = std::min(top, mStaticY[i]);
    }
    // The index is derived from an upward count, since an unsigned index counting down would never
    // fall below zero. With n = 4 the columns visited are 3, 2, 1, 0.
    for (size_t k = 0; k < n; ++k)
    {
        path.lineTo(double(n - 1 - k), mMeteredY[n - 1 - k]);
        bottom = std::max(bottom, mMeteredY[n - 1 - k]);
    }
    path.lineTo(0, mStaticY[0]);
    path.closeSubpath();
    if (mBypass)
    {
        painter.setBrush(BYPASS_GR_FILL);
        painter.setPen(BYPASS_GR_OUTLINE);
    }
    else
    {
        QLinearGradient gradient(0, top, 0, bottom);
        gradient.setColorAt(0, GR_TOP);
        gradient.setColorAt(1, GR_BOTTOM);
        painter.setBrush(gradient);
        painter.setPen(GR_OUTLINE);
    }
    painter.drawPath(path);
}

void cDynamicsMultiBCompOverallGainCurveWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    if (mScaleDirty)
        CreateScale();
    if (!mScale.isNull())
        painter.drawPixmap(0, 0, mScale);
    // Has to come before the sums, which read the band responses held by the graph.
    mGraph->UpdateMBCBandsForOverallGainCurve();
    UpdateMBCOverallStaticGainCurvePixelY();
    UpdateMBCOverallPotentialGainCurvePixelY();
    bool anyIn = false;
    for (int b = 0; b < BANDS; ++b)
        anyIn = anyIn || mGraph->GetBand(b)->GetBandIn();
    if (anyIn)
    {
        PaintCurve(painter, mPotentialY, mBypass ? BYPASS_POTENTIAL_PEN : POTENTIAL_PEN);
        // Reached only while a band is in. Until then mMeteredDirty stays set, so a pending meter
        // change is picked up once a band is switched in.
        UpdateMBCOverallDynamicGainCurvePixelY();
        PaintGRPolygon(painter);
        // Drawn after the reduction area so that the static line stays visible on top of it.
        PaintCurve(painter, mStaticY, mBypass ? BYPASS_STATIC_PEN : STATIC_PEN);
    }
    else
    {
        PaintCurve(painter, mPotentialY, NO_BAND_POTENTIAL_PEN);
        painter.setPen(QPen(NO_BAND_ZERO_LINE, 1));
        // The limit of 0 keeps the end of the line from going negative before a pixel width has
        // been set.
        painter.drawLine(QPointF(0, mZeroDBY), QPointF(std::max(0, int(mPixelCount) - 1), mZeroDBY));
    }
    if (mDrawDragPoints)
    {
        const QImage marker = cDynamicsImages::HeldTFTHollowCentre16();
        for (cDynamicsMultiBCompBand *band : ActiveBands())
        {
            PaintDragPoint(painter, QPoint(int(band->GetDragX()), int(band->GetDragY())), band->GetPointColour(),
                           mAllHighlighted || band == mHighlightedBand, HIGHLIGHTED_FILL, marker);
        }
    }
    const int w = width();
    const int h = height();
    // Top, left and right are framed; the bottom edge is left open.
    painter.setPen(mStyle.mLightLineColour);
    painter.drawLine(0, 0, w - 1, 0);
    painter.drawLine(0, 1, w - 1, 1);
    painter.drawLine(w, 0, w, h - 1);
    painter.drawLine(w - 1, 0, w - 1, h - 1);
    painter.drawLine(0, h - 1, 0, 0);
    painter.drawLine(1, h - 1, 1, 0);
}

// ------------------------------------------------------------ input

void cDynamicsMultiBCompOverallGainCurveWidget::EndMouseGesture() { DeSelectBand(); }

void cDynamicsMultiBCompOverallGainCurveWidget::BeginGesture(const QPoint &point)
{
    const double s = cScreenScaling::GetScalingFactor();
    quint32 best = quint32(32 * s);
    cDynamicsMultiBCompBand *candidate = nullptr;
    std::vector<cDynamicsMultiBCompBand *> bands = ActiveBands();
    // Goes through the bands backwards with a strict comparison, so of two equally near points the
    // one painted later, and therefore on top, is taken. The distance is measured to a square of
    // 16 scaled pixels around the point and must be below 32 scaled pixels.
    for (auto it = bands.rbegin(); it != bands.rend(); ++it)
    {
        const QRect square(int((*it)->GetDragX() - 8 * s), int((*it)->GetDragY() - 8 * s), int(16 * s), int(16 * s));
        const quint32 distance = cUIUtility::GetLocationDelta(point, square).mDistance;
        if (distance < best)
        {
            best = distance;
            candidate = *it;
        }
    }
    if (candidate == nullptr)
    {
        // Pressing away from the points drops a selection that SelectBand may have left from
        // outside a gesture.
        if (mDraggedBand != nullptr)
            DeSelectBand();
        return;
    }
    // Remembers where the point was grabbed so that it does not jump. UpdateGesture uses only the
    // y part, as a band's x does not change in a drag.
    mDragOffset = QPointF(candidate->GetDragX(), candidate->GetDragY()) - QPointF(point);
    SelectBand(candidate);
    for (cJTCCTextHover *hover : mHovers)
        hover->AnimateValueText();
}

void cDynamicsMultiBCompOverallGainCurveWidget::UpdateGesture(const QPoint &point)
{
    if (mDraggedBand == nullptr)
        return;
    mDraggedBand->SetDragPointY(point.y() + mDragOffset.y());
    const double perDB = mGraph->GetGainPixelsPerDB();
    // Reads y back from the band and turns it into tenths of a dB around 32768. At 5 pixels per
    // dB, y = 60 is 12 dB below the top, so +6 dB and code 32828; y = 90 is 0 dB and code 32768.
    const int code = int(UWORD(int((18.0 - mDraggedBand->GetDragY() / perDB) * 10.0) + 32768));
    const sPravelParamTypeRecord &range = cDynamicsProgramDefines::GetParameterType(PRAVEL_TYPE_MBC_GAIN);
    const UWORD limited = cDynamicsProgramDefines::RangeLimitValue(code, range.mMinimum, range.mMaximum);
    // When SetGain returns false, the hover, the driver and the repaint are all skipped. It must
    // precede UpdateTextHover, which reads the gain code from the band.
    if (!mDraggedBand->SetGain(limited))
        return;
    UpdateTextHover(mDraggedBand->GetBand(), false);
    if (mDriver != nullptr)
        mDriver->MultiBandCompGainDragged(mDraggedBand->GetBand(), limited);
    update();
}
