// The analyser drawn under the PEQ graph's curves: which analyser applies
// to the graph's channel (or to the surface's PAFL source), its caption, its
// bars or lines inside the adjustable strip, the strip's handles and the
// scale's hold and fade. The settings are the UI RTA control manager's; the
// widget mirrors them and writes back only the strip position.
#include "QVTQtGUIComponents/PEQWithRTAWidget.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Trace.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIRTAControlManager.h"
#include "QVTQtGUIComponents/GraphicEQFreqResponseGraph.h"
#include "QVTQtGUIComponents/PEQGraph.h"
#include "QVTQtGUIComponents/RTAWidget.h"

#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace PEQWithRTAUnderlayDetail
{
// The settings hold gains as offset words (gain + 32768); the meters read
// 18 dB lower than those gains.
constexpr int METER_OFFSET = 4608;
// The three limits are fractions of the widget's height. At 500 rows the strip's top edge may go
// down to row 395, and its bottom edge may lie between rows 96 and 470. The two ranges overlap, so
// these limits alone do not keep the top above the bottom.
constexpr double MAXIMUM_TOP_FRACTION = 0.790419165045023;
constexpr double MINIMUM_BOTTOM_FRACTION = 0.19161677;
constexpr double MAXIMUM_BOTTOM_FRACTION = 0.9401197619736195;

int RoundHalfAway(double value)
{
    return int(std::lround(value));
}

// The analyser's bars, scale and handles follow the screen's factor down to
// its smallest sizes.
double Scaling()
{
    return cScreenScaling::GetScalingFactor();
}

// Whole pixels for a scaled length.
int Scaled(double length)
{
    // Truncates, so a short length on a small screen can become 0.
    return int(length * Scaling());
}

// The caption's box and the handles' grab distance keep at least their full
// size on a screen scaled below 1, so that a finger still finds a handle.
double AtLeastFullScaling()
{
    return std::max(1.0, Scaling());
}

int MeterUnits(UWORD setting)
{
    // A setting of 32768, which is 0 dB, becomes -4608, or -18 dB in the meters' units of 1/256
    // dB.
    return int(setting) - 32768 - METER_OFFSET;
}

} // namespace PEQWithRTAUnderlayDetail

void cPEQWithRTAWidget::InitRTA()
{
    using namespace PEQWithRTAUnderlayDetail;
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    mRTAManager = holder != nullptr ? holder->GetUIRTAControlManager() : nullptr;
    // The geometry is still worked out below from the members as they stand, so the other methods
    // find usable rows and columns.
    if (mRTAManager == nullptr)
    {
        // A widget without the manager shows no analyser.
        TRACE("not wired: the PEQ graph's RTA control manager");
        SetRTADBRange();
        return;
    }
    cUIRTAControlManager *m = mRTAManager;
    // The signals report only later changes, so the current values are read as well. Connecting
    // comes first so that no change is missed between the two.
    connect(m, &cUIRTAControlManager::RTAMeterDataUpdated, this, &cPEQWithRTAWidget::RTAMeterDataUpdated);
    connect(m, &cUIRTAControlManager::PEQRTADBRangeMinUpdated, this, &cPEQWithRTAWidget::PEQRTADBRangeMinUpdated);
    connect(m, &cUIRTAControlManager::PEQRTADBRangeMaxUpdated, this, &cPEQWithRTAWidget::PEQRTADBRangeMaxUpdated);
    connect(m, &cUIRTAControlManager::PEQRTAOpacityUpdated, this, &cPEQWithRTAWidget::PEQRTAOpacityUpdated);
    connect(m, &cUIRTAControlManager::PEQRTATypeUpdated, this, &cPEQWithRTAWidget::PEQRTATypeUpdated);
    connect(m, &cUIRTAControlManager::PEQRTAShowRTAUpdated, this, &cPEQWithRTAWidget::PEQRTAShowRTAUpdated);
    connect(m, &cUIRTAControlManager::PEQRTATopYFractionUpdated, this,
            &cPEQWithRTAWidget::PEQRTATopYFractionUpdated);
    connect(m, &cUIRTAControlManager::PEQRTABottomYFractionUpdated, this,
            &cPEQWithRTAWidget::PEQRTABottomYFractionUpdated);
    connect(m, &cUIRTAControlManager::PEQRTAAdjustingPosition, this, &cPEQWithRTAWidget::SetAdjustingRTAScale);
    connect(m, &cUIRTAControlManager::RTAShowRMSUpdated, this, &cPEQWithRTAWidget::RTAShowRMSUpdated);
    connect(m, &cUIRTAControlManager::RTAShowCurrentPeakUpdated, this,
            &cPEQWithRTAWidget::RTAShowCurrentPeakUpdated);
    connect(m, &cUIRTAControlManager::RTAShowMaxUpdated, this, &cPEQWithRTAWidget::RTAShowMaxUpdated);
    connect(m, &cUIRTAControlManager::ShowMaxRTAOnPeakLedUpdated, this,
            &cPEQWithRTAWidget::ShowMaxRTAOnPeakLedUpdated);
    connect(m, &cUIRTAControlManager::RTAFollowEnableUpdated, this, &cPEQWithRTAWidget::RTAFollowEnableUpdated);
    mDBRangeMin = m->GetPEQRTADBRangeMin();
    mDBRangeMax = m->GetPEQRTADBRangeMax();
    mOpacity = m->GetPEQRTAOpacity();
    mLineType = m->GetPEQRTAType();
    mShowRTA = m->GetPEQRTAShowRTA();
    mTopFraction = m->GetPEQRTATopYFraction();
    mBottomFraction = m->GetPEQRTABottomYFraction();
    mShowMaxOnPeakLed = m->GetShowMaxRTAOnPeakLed();
    for (UBYTE rta = 0; rta < sRTACombinedMeterData::NUMBER_OF_RTAS; ++rta)
        mFollow[rta] = m->GetRTAFollowEnable(rta);
    // Has to follow the reads above: it leads on to SetRTADBScale, which uses both fractions, and
    // to the bar pixmaps, which use the opacity.
    SetRTADBRange();
    TakeShowFlags();
    mAdjustingRTAScale = false;
}

void cPEQWithRTAWidget::TakeShowFlags()
{
    // The show flags belong to one analyser, so without a manager or an analyser in use all three
    // are off. PaintRTA calls this again whenever the analyser in use changes.
    const bool known = mRTAManager != nullptr && mRTAInUse != NO_RTA;
    mShowRMS = known && mRTAManager->GetRTAShowRMS(mRTAInUse);
    mShowCurrentPeak = known && mRTAManager->GetRTAShowCurrentPeak(mRTAInUse);
    mShowMax = known && mRTAManager->GetRTAShowMax(mRTAInUse);
}

// ------------------------------------------------------------ geometry

int cPEQWithRTAWidget::GetRTAMinYTop() const
{
    // This and the next three limits are taken from the current height at each call, so the strip
    // keeps its proportions when the widget is resized.
    return PEQWithRTAUnderlayDetail::RoundHalfAway(height() * double(RTA_TOP_PAD_FRACTION));
}

int cPEQWithRTAWidget::GetRTAMaxYTop() const
{
    return PEQWithRTAUnderlayDetail::RoundHalfAway(height() * PEQWithRTAUnderlayDetail::MAXIMUM_TOP_FRACTION);
}

int cPEQWithRTAWidget::GetRTAMinYBottom() const
{
    return PEQWithRTAUnderlayDetail::RoundHalfAway(height() * PEQWithRTAUnderlayDetail::MINIMUM_BOTTOM_FRACTION);
}

int cPEQWithRTAWidget::GetRTAMaxYBottom() const
{
    return PEQWithRTAUnderlayDetail::RoundHalfAway(height() * PEQWithRTAUnderlayDetail::MAXIMUM_BOTTOM_FRACTION);
}

int cPEQWithRTAWidget::GetRTATopYPosFromFraction() const
{
    // The fraction 0 to 65535 spans the edge's allowed rows, not the whole widget, so each edge
    // has its own mapping.
    return int(double(GetRTAMaxYTop() - GetRTAMinYTop()) * mTopFraction / 65535.0 + GetRTAMinYTop());
}

int cPEQWithRTAWidget::GetRTABottomYPosFromFraction() const
{
    // At a height of 500 the limits are 96 and 470: fraction 0 gives row 96, 32768 gives row 283
    // and 65535 gives row 470.
    return int(double(GetRTAMaxYBottom() - GetRTAMinYBottom()) * mBottomFraction / 65535.0 + GetRTAMinYBottom());
}

UWORD cPEQWithRTAWidget::GetRTAYTopFraction(int y) const
{
    // At least 1, so that a widget without height does not divide by zero.
    const int span = std::max(1, GetRTAMaxYTop() - GetRTAMinYTop());
    // The inverse of GetRTATopYPosFromFraction. Rows beyond the limits give 0 or 65535 instead of
    // wrapping in the UWORD. Both directions truncate, so a row need not come back exactly.
    return UWORD(std::clamp((y - GetRTAMinYTop()) * 65535 / span, 0, 65535));
}

UWORD cPEQWithRTAWidget::GetRTAYBottomFraction(int y) const
{
    const int span = std::max(1, GetRTAMaxYBottom() - GetRTAMinYBottom());
    return UWORD(std::clamp((y - GetRTAMinYBottom()) * 65535 / span, 0, 65535));
}

void cPEQWithRTAWidget::SetRTADBRange()
{
    // The settings stay in their own units in mDBRangeMin and mDBRangeMax; the values in meter
    // units are derived here and are what the drawing compares levels with.
    mRangeMin = PEQWithRTAUnderlayDetail::MeterUnits(mDBRangeMin);
    mRangeMax = PEQWithRTAUnderlayDetail::MeterUnits(mDBRangeMax);
    SetRTADBScale();
}

void cPEQWithRTAWidget::SetRTADBScale()
{
    using namespace PEQWithRTAUnderlayDetail;
    // Everything below depends on these two rows, so any change of fraction, range or size has to
    // come through here. The method does not repaint; callers that need it call Redraw themselves.
    mRTATop = GetRTATopYPosFromFraction();
    mRTABottom = GetRTABottomYPosFromFraction();
    mRTAHeight = mRTABottom - mRTATop;
    // Equal bounds would divide by zero: a span of one unit.
    mPixelsPerUnit = float(mRTAHeight) / float(std::max(1, std::abs(mRangeMax - mRangeMin)));
    const cPEQGraph *graph = GetGraph();
    // The bars take their columns from the graph's own frequency axis, so a peak lines up with the
    // curve above it. The graph must therefore already have its new width.
    for (int band = 0; band < RTA_NUMBER_OF_BANDS; ++band)
        mBandX[band] = int(graph->GetGraphPosFromFreq(FreqToUWORD(float(cRTAWidget::BAND_FREQUENCIES[band]))));
    CreateRTABarMeterPixmaps();
    UpdateRTAScalePixmap();
}

int cPEQWithRTAWidget::RTAScaleLabelStep(int highest, int lowest, int height, int textHeight)
{
    // Each label is given two text heights. The inner and outer minimum of 1 prevent division by
    // zero for an empty font or a very low strip.
    const int rows = std::max(1, height / std::max(1, 2 * textHeight));
    // The dB each label has to cover, rounded up. From 0 down to -60 dB in 200 rows with 12-pixel
    // text, 8 labels fit, so each covers 8 dB and the step becomes 10.
    const int n = (std::max(0, highest - lowest) + rows - 1) / rows;
    // Takes the first step that is at least n; beyond 40 the step stays 40.
    for (int step : {1, 5, 10, 20, 40})
        if (n < (step == 1 ? 2 : step + 1))
            return step;
    return 40;
}

void cPEQWithRTAWidget::UpdateRTAScalePixmap()
{
    using namespace PEQWithRTAUnderlayDetail;
    // The edges can cross when the fractions are set from outside; the previous pixmap is then
    // kept.
    if (mRTAHeight < 0)
        return;
    const QFontMetrics metrics(mScaleGrid.mFont);
    // One width serves all labels, taken from a typical two-digit negative number.
    const int labelWidth = metrics.horizontalAdvance(QStringLiteral("-60"));
    mRTAScaleTextHeight = metrics.height();
    // One text height is added above and below the strip, because a label is centred on its tick
    // and would be cut off at the ends. PaintRTAScale shifts the pixmap up by the same amount.
    QImage image(int(labelWidth + 9.0 * Scaling()), 2 * mRTAScaleTextHeight + mRTAHeight,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Back in the dB of the range settings.
    const int highest = int(std::floor((mRangeMax + METER_OFFSET) / 256.0));
    // Rounded inwards like the upper bound, so no tick falls outside the range.
    const int lowest = int(std::ceil((mRangeMin + METER_OFFSET) / 256.0));
    const int step = RTAScaleLabelStep(highest, lowest, mRTAHeight, mRTAScaleTextHeight);
    QPainter painter(&image);
    painter.setFont(mScaleGrid.mFont);
    painter.setPen(Qt::white);
    for (int dB = lowest; dB <= highest; ++dB)
    {
        // RowOf gives a row of the widget, so the strip's top is taken off and the pixmap's upper
        // margin added. The dB value goes back to meter units first: 0 dB is looked up as -4608.
        const int y = mRTAScaleTextHeight + (RowOf(dB * 256 - METER_OFFSET) - mRTATop);
        // Every 5 dB has a long tick and every 10 dB a thick one; a labelled tick is long whatever
        // its value. Negative values work too, as only a remainder of zero matters.
        int length = dB % 5 == 0 ? Scaled(5.0) : Scaled(2.0);
        // Should the scaled width truncate to 0, Qt still draws a line one pixel wide.
        const int penWidth = dB % 10 == 0 ? Scaled(2.0) : 1;
        const bool labelled = dB % step == 0;
        if (labelled)
            length = Scaled(5.0);
        painter.setPen(QPen(Qt::white, penWidth));
        painter.drawLine(0, y, length, y);
        if (labelled)
            painter.drawText(QRect(Scaled(4.0) + length, y - mRTAScaleTextHeight / 2, labelWidth, mRTAScaleTextHeight),
                             Qt::AlignLeft | Qt::AlignVCenter, QString::number(dB));
    }
    mRTAScalePixmap = QPixmap::fromImage(image);
}

void cPEQWithRTAWidget::CreateRTABarMeterPixmaps()
{
    using namespace PEQWithRTAUnderlayDetail;
    // Nothing can be drawn in a strip without height; PaintRTA stops at the same condition, so the
    // old pixmaps are not used.
    if (mRTAHeight <= 0)
        return;
    const QSize size(Scaled(7.0), mRTAHeight);
    // Percent to alpha: 50 becomes 127.
    const int alpha = int(mOpacity * 255 / 100);
    // All four are made as high as the whole strip, so painting a level only copies a part of
    // them. They have to be remade when the height or the opacity changes.
    mBandMeter = cRTAWidget::CreateBandMeter(size, alpha);
    mBandMaxMeter = cRTAWidget::CreateBandMaxMeter(size, alpha);
    mPeakBandMeterOn = cRTAWidget::CreatePeakBandMeter(size, true, alpha);
    mPeakBandMeterOff = cRTAWidget::CreatePeakBandMeter(size, false, alpha);
}

int cPEQWithRTAWidget::CalculatePixelLevel(int value) const
{
    // Both ends are handled before the multiplication, so levels far outside the range and
    // rounding cannot leave the strip.
    if (value <= mRangeMin)
        return 0;
    if (value >= mRangeMax)
        return mRTAHeight;
    // With a range of 15360 units (60 dB) over 300 rows, a value 7680 above the minimum gives 150
    // pixels.
    return std::clamp(int(float(value - mRangeMin) * mPixelsPerUnit), 0, mRTAHeight);
}

int cPEQWithRTAWidget::RowOf(int value) const
{
    // Below the range: one row under the strip, where the clip hides it.
    return value < mRangeMin ? mRTABottom + 1 : mRTABottom - CalculatePixelLevel(value);
}

void cPEQWithRTAWidget::resizeEvent(QResizeEvent *event)
{
    // The base goes first, because the band columns are read from the graph, which has to know the
    // new size.
    cParametricGraphBase::resizeEvent(event);
    SetRTADBScale();
}

// ------------------------------------------------------------ drawing

void cPEQWithRTAWidget::PaintRTA(QPainter &painter)
{
    using namespace PEQWithRTAUnderlayDetail;
    const UBYTE rta = mRTAData.GetRTADataToUse(mFollow, mChannel, mSurfacePAFL);
    // The choice is made at each paint from the follow flags, the channel and the PAFL state, so
    // the slots that change these only need to ask for a redraw.
    if (rta != mRTAInUse)
    {
        mRTAInUse = rta;
        TakeShowFlags();
    }
    const sChannelStripKey key = rta == NO_RTA ? UNUSED_CHANNEL_KEY : mRTAData.mChannelStripKey[rta];
    // Compared apart from mRTAInUse, because the same analyser can move to another channel. The
    // signal goes out only on a change, not at every paint, and after the members are updated, so
    // a listener sees the new source.
    if (rta != mRTANumber || key != mRTAShownKey)
    {
        mRTAShownKey = key;
        mRTANumber = rta;
        mRTAChannel = key;
        emit RTASourceChanged(rta, key);
    }
    // The change to no analyser has been announced by now; the empty caption makes PaintRTACaption
    // draw nothing.
    if (rta == NO_RTA)
    {
        mRTACaption.clear();
        return;
    }
    mRTACaption = cRTAWidget::GetTextForChannel(rta, int(key.mChannelStripType), int(key.mChannelStripNumber));
    if (mPEQPlus)
        mRTACaption.prepend(QStringLiteral("PEQ+"));
    // Checked after the caption is set, so the caption shows even when the strip has no height.
    if (mRTAHeight <= 0)
        return;
    painter.save();
    // The strip lies inside the graph's border.
    const double border = mScaleGrid.mBorderWidth;
    // The clip also hides the row that RowOf gives for levels below the range, and the parts of
    // the line curves that run past the edges.
    painter.setClipRect(QRectF(border, mRTATop, width() - 2 * border, mRTAHeight));
    if (mLineType)
        PaintLineRTA(painter);
    else
        PaintBarRTA(painter);
    painter.restore();
}

void cPEQWithRTAWidget::PaintBarRTA(QPainter &painter) const
{
    using namespace PEQWithRTAUnderlayDetail;
    const sRTAProcessedMeterData &data = mRTAData.mRTAData[mRTAInUse];
    // The bars are 7 units wide, so at a factor of 1 this leaves three pixels on each side of the
    // band's column.
    const int half = Scaled(3.0);
    for (int band = 0; band < RTA_NUMBER_OF_BANDS; ++band)
    {
        const int left = mBandX[band] - half;
        const bool dominant = mShowMaxOnPeakLed && band == data.mDominantRTABand;
        if (mShowCurrentPeak)
        {
            const int level = CalculatePixelLevel(data.mCurrentPeak[band]);
            const QPixmap &bar = dominant ? mPeakBandMeterOn : mBandMeter;
            // The lower part of the pixmap is copied to the bottom of the strip, so a given row
            // shows the same part of the pixmap at every level; a higher level only uncovers more
            // of it.
            if (level > 0)
                painter.drawPixmap(left, mRTABottom - level, bar, 0, bar.height() - level, bar.width(), level);
            if (dominant)
                painter.drawPixmap(left, mRTATop, mPeakBandMeterOff, 0, 0, mPeakBandMeterOff.width(),
                                   mRTAHeight - level);
        }
        else if (dominant)
            painter.drawPixmap(left, mRTATop, mPeakBandMeterOff);
        if (mShowMax)
        {
            const int row = RowOf(data.mMax[band]);
            // A single row is cut from the pixmap at the height of the maximum, so the mark has
            // the look that belongs to its level. Below the range the row lies under the strip and
            // is clipped.
            painter.drawPixmap(left, row, mBandMaxMeter, 0, row - mRTATop, mBandMaxMeter.width(), 1);
        }
    }
}

void cPEQWithRTAWidget::PaintLineRTA(QPainter &painter) const
{
    const sRTAProcessedMeterData &data = mRTAData.mRTAData[mRTAInUse];
    const int alpha = int(mOpacity * 255 / 100);
    // From the strip's bottom-left corner, inside the graph's border.
    const double left = mScaleGrid.mBorderWidth;
    // Builds a closed outline that both the fill and the strokes can use. The first band's level
    // is carried to the left edge and the last band's to the right edge, so the curve spans the
    // whole strip and not just the space between the outer bands.
    const auto path = [&](const GAIN *levels) {
        QPainterPath result;
        result.moveTo(left, mRTABottom);
        result.lineTo(left - 1, RowOf(levels[0]));
        for (int band = 0; band < RTA_NUMBER_OF_BANDS; ++band)
            result.lineTo(mBandX[band], RowOf(levels[band]));
        result.lineTo(width(), RowOf(levels[RTA_NUMBER_OF_BANDS - 1]));
        result.lineTo(width(), mRTABottom);
        result.closeSubpath();
        return result;
    };
    // The filled curve is painted first, so that the peak and maximum lines stay visible on top of
    // it.
    if (mShowRMS)
    {
        const QPainterPath rms = path(data.mRMS);
        // The fill is fainter than its outline: full opacity gives 165 of 255 and 40 percent gives
        // 12. At an alpha of 100 or below it stays at 10, so the subtraction cannot go negative.
        painter.fillPath(rms, QColor(255, 0, 255, alpha > 100 ? alpha - 90 : 10));
        painter.strokePath(rms, QPen(QColor(255, 0, 255, alpha), 1));
    }
    if (mShowCurrentPeak)
        painter.strokePath(path(data.mCurrentPeak), QPen(QColor(255, 200, 0, alpha), 1));
    if (mShowMax)
        painter.strokePath(path(data.mMax), QPen(QColor(255, 100, 0, alpha), 1));
}

void cPEQWithRTAWidget::PaintRTACaption(QPainter &painter) const
{
    using namespace PEQWithRTAUnderlayDetail;
    if (mRTACaption.isEmpty())
        return;
    const double s = AtLeastFullScaling();
    const int margin = int(PAFL_LABEL_MARGIN * s);
    painter.setFont(mScaleGrid.mFont);
    painter.setPen(mScaleGrid.mTextColour);
    painter.drawText(QRect(margin, margin, int(PAFL_LABEL_WIDTH * s), int(PAFL_LABEL_HEIGHT * s)),
                     Qt::AlignLeft | Qt::AlignVCenter, mRTACaption);
}

void cPEQWithRTAWidget::PaintRTAScale(QPainter &painter) const
{
    // The pixmap is null until the scale has been drawn for a strip whose height is not negative.
    if (mRTAScaleOpacity <= 0 || mRTAScalePixmap.isNull())
        return;
    painter.save();
    // The fade counts from 255 down to 0, while the painter expects 1 down to 0; save and restore
    // keep this from affecting later drawing.
    painter.setOpacity(mRTAScaleOpacity / 255.0);
    // Right-aligned in the strip, inside the graph's border.
    painter.drawPixmap(int(width() - 2 * mScaleGrid.mBorderWidth) - mRTAScalePixmap.width(),
                       mRTATop - mRTAScaleTextHeight, mRTAScalePixmap);
    painter.restore();
}

void cPEQWithRTAWidget::PaintRTAStrip(QPainter &painter) const
{
    using namespace PEQWithRTAUnderlayDetail;
    painter.setPen(Qt::white);
    painter.setBrush(QColor(150, 150, 150, 130));
    // An outlined rectangle covers one pixel more than its size, hence the width less one.
    painter.drawRect(QRect(0, mRTATop, width() - 1, mRTAHeight));
    // The extended view sets the strip's height elsewhere.
    if (mPEQPlus)
        return;
    QColor handle(255, 255, 120, 180);
    const double radius = 8.0 * Scaling();
    // Each handle is centred on its edge of the strip, at the same points that BeginGesture
    // measures from.
    for (const auto &[row, which] : {std::pair<int, SWORD>{mRTATop, RTA_TOP_SELECTED}, {mRTABottom, RTA_BOTTOM_SELECTED}})
    {
        painter.setPen(QPen(handle, 2.0 * Scaling()));
        painter.setBrush(GetSelectedBand() == which ? QBrush(handle.lighter(150)) : QBrush(Qt::NoBrush));
        painter.drawEllipse(QPointF(width() / 2, row), radius, radius);
    }
}

// ------------------------------------------------------------ strip editing

void cPEQWithRTAWidget::BeginGesture(QPoint point)
{
    // Outside strip editing, touches belong to the bands and go to the base unchanged.
    if (!mAdjustingRTAScale)
    {
        cParametricGraphBase::BeginGesture(point);
        return;
    }
    // Distances to the handles' boxes; the drag keeps the grab's offset.
    const int radius = int(32.0 * PEQWithRTAUnderlayDetail::AtLeastFullScaling());
    const QPoint top(width() / 2, mRTATop);
    const QPoint bottom(width() / 2, mRTABottom);
    const int toTop = int(cUIUtility::GetLocationDelta(point, GetRect(top)).mDistance);
    const int toBottom = int(cUIUtility::GetLocationDelta(point, GetRect(bottom)).mDistance);
    SWORD chosen = NO_BAND_SELECTED;
    int best = radius;
    // The top handle is tried first and sets the distance to beat, so the bottom handle wins only
    // when it is strictly nearer and a tie goes to the top. With neither within the radius the
    // touch selects nothing.
    if (toTop < best)
    {
        chosen = RTA_TOP_SELECTED;
        best = toTop;
    }
    if (toBottom < best)
        chosen = RTA_BOTTOM_SELECTED;
    if (chosen == NO_BAND_SELECTED)
        return;
    // Keeps the edge from jumping to the finger: a handle at row 200 touched at 207 gives -7, and
    // a drag to 257 then puts the edge at 250.
    mRTADragOffset = (chosen == RTA_TOP_SELECTED ? top.y() : bottom.y()) - point.y();
    SelectBand(chosen, false);
}

bool cPEQWithRTAWidget::AcceptsSelection(SWORD band) const
{
    // While the analyser's height is edited only its handles are taken.
    return !mAdjustingRTAScale || band == RTA_TOP_SELECTED || band == RTA_BOTTOM_SELECTED;
}

void cPEQWithRTAWidget::UpdateGesture(QPoint point)
{
    const SWORD selected = GetSelectedBand();
    // Decided by the selection and not by the editing mode, so a drag stays with the handle it
    // began on.
    if (selected != RTA_TOP_SELECTED && selected != RTA_BOTTOM_SELECTED)
    {
        cParametricGraphBase::UpdateGesture(point);
        return;
    }
    // The smallest height the strip may be dragged to, as a share of the widget's height.
    const int minimum = PEQWithRTAUnderlayDetail::RoundHalfAway(height() * RTA_MINIMUM_HEIGHT_FRACTION);
    const int y = point.y() + mRTADragOffset;
    if (selected == RTA_TOP_SELECTED)
    {
        // The row is limited first and the fraction taken from it, so the fraction sent to the
        // manager matches an allowed position. The widget applies it at once, without waiting for
        // the manager's signal.
        mRTATop = std::clamp(y, GetRTAMinYTop(), GetRTAMaxYTop());
        mTopFraction = GetRTAYTopFraction(mRTATop);
        if (mRTAManager != nullptr)
            mRTAManager->PostPEQRTATopYFraction(mTopFraction);
        // The dragged edge pushes the other one along: with a minimum of 60, a top at 300 and a
        // bottom at 340, the bottom is set to 360. Only the fraction is changed here;
        // SetRTADBScale works out the row.
        if (mRTABottom - mRTATop < minimum)
        {
            mBottomFraction = GetRTAYBottomFraction(mRTATop + minimum);
            if (mRTAManager != nullptr)
                mRTAManager->PostPEQRTABottomYFraction(mBottomFraction);
        }
    }
    else
    {
        mRTABottom = std::clamp(y, GetRTAMinYBottom(), GetRTAMaxYBottom());
        mBottomFraction = GetRTAYBottomFraction(mRTABottom);
        if (mRTAManager != nullptr)
            mRTAManager->PostPEQRTABottomYFraction(mBottomFraction);
        // The same push in the other direction, moving the top edge up.
        if (mRTABottom - mRTATop < minimum)
        {
            mTopFraction = GetRTAYTopFraction(mRTABottom - minimum);
            if (mRTAManager != nullptr)
                mRTAManager->PostPEQRTATopYFraction(mTopFraction);
        }
    }
    // Called once after both fractions are final, so the pixmaps are rebuilt only once per move.
    SetRTADBScale();
    Redraw();
}

// ------------------------------------------------------------ mirrored settings

void cPEQWithRTAWidget::RTAMeterDataUpdated()
{
    Redraw();
}

void cPEQWithRTAWidget::RTAFollowEnableUpdated(UBYTE RTANumber, bool FollowEnable)
{
    // The number comes from outside and indexes an array, so one out of range is ignored.
    if (RTANumber < sRTACombinedMeterData::NUMBER_OF_RTAS)
        mFollow[RTANumber] = FollowEnable;
    Redraw();
}

void cPEQWithRTAWidget::PEQRTADBRangeMinUpdated(UWORD DBRangeMin)
{
    mDBRangeMin = DBRangeMin;
    // The new scale is drawn before ShowRTAScale brings it up, so the user sees the changed range
    // at once.
    SetRTADBRange();
    ShowRTAScale();
}

void cPEQWithRTAWidget::PEQRTADBRangeMaxUpdated(UWORD DBRangeMax)
{
    mDBRangeMax = DBRangeMax;
    SetRTADBRange();
    ShowRTAScale();
}

void cPEQWithRTAWidget::PEQRTAOpacityUpdated(UWORD Opacity)
{
    mOpacity = Opacity;
    // The opacity is baked into the bar pixmaps, so they have to be remade; the line drawing works
    // out its alpha at each paint.
    CreateRTABarMeterPixmaps();
    Redraw();
}

void cPEQWithRTAWidget::PEQRTATypeUpdated(bool Type)
{
    mLineType = Type;
    Redraw();
}

void cPEQWithRTAWidget::PEQRTAShowRTAUpdated(bool ShowRTA)
{
    mShowRTA = ShowRTA;
    if (!ShowRTA)
    {
        // Off at once: no fade.
        mRTAScaleTimer.stop();
        // Also ends a hold begun by strip editing, so that leaving the editing mode later starts
        // no fade.
        mRTAScaleHeld = false;
        mRTAScaleOpacity = 0;
    }
    Redraw();
}

void cPEQWithRTAWidget::PEQRTATopYFractionUpdated(UWORD TopYFraction)
{
    mTopFraction = TopYFraction;
    // Rows, bars and scale all depend on the fraction. Unlike a range change, this does not bring
    // up the scale.
    SetRTADBScale();
    Redraw();
}

void cPEQWithRTAWidget::PEQRTABottomYFractionUpdated(UWORD BottomYFraction)
{
    mBottomFraction = BottomYFraction;
    SetRTADBScale();
    Redraw();
}

void cPEQWithRTAWidget::SetAdjustingRTAScale(bool AdjustingRTAScale)
{
    // Done before the mode is set: from then on AcceptsSelection takes only the two handles and
    // would refuse clearing the selection.
    if (AdjustingRTAScale)
        SelectBand(NO_BAND_SELECTED, false);
    mAdjustingRTAScale = AdjustingRTAScale;
    if (AdjustingRTAScale)
    {
        mOverviewDirty = true;
        // While the strip is edited the scale stays fully visible, so a fade already running is
        // stopped.
        mRTAScaleTimer.stop();
        mRTAScaleHeld = true;
        mRTAScaleOpacity = 255;
    }
    else if (mRTAScaleHeld)
    {
        // The hold is released before the timer starts, because StepRTAScale does nothing while it
        // is set. The fade begins after one step, without the usual hold time.
        mRTAScaleHeld = false;
        mRTAScaleTimer.start(RTA_SCALE_FADE_STEP_MS);
    }
    Redraw();
}

void cPEQWithRTAWidget::RTAShowRMSUpdated(UBYTE RTANumber, bool ShowRMS)
{
    // The flag is mirrored only for the analyser being shown; those of the others are read from
    // the manager when PaintRTA switches to them.
    if (RTANumber == mRTAInUse)
        mShowRMS = ShowRMS;
    Redraw();
}

void cPEQWithRTAWidget::RTAShowCurrentPeakUpdated(UBYTE RTANumber, bool CurrentPeak)
{
    if (RTANumber == mRTAInUse)
        mShowCurrentPeak = CurrentPeak;
    Redraw();
}

void cPEQWithRTAWidget::RTAShowMaxUpdated(UBYTE RTANumber, bool ShowMax)
{
    if (RTANumber == mRTAInUse)
        mShowMax = ShowMax;
    Redraw();
}

void cPEQWithRTAWidget::ShowMaxRTAOnPeakLedUpdated(bool ShowMaxRTAOnPeakLed)
{
    mShowMaxOnPeakLed = ShowMaxRTAOnPeakLed;
    Redraw();
}

// ------------------------------------------------------------ scale hold and fade

void cPEQWithRTAWidget::ShowRTAScale()
{
    // During strip editing the scale is fully visible already, and starting the timer would serve
    // no purpose. Otherwise each call restarts the hold, so the scale stays up while a range is
    // being changed repeatedly.
    if (!mRTAScaleHeld)
    {
        mRTAScaleOpacity = 255;
        mRTAScaleTimer.start(RTA_SCALE_HOLD_MS);
    }
    Redraw();
}

void cPEQWithRTAWidget::StepRTAScale()
{
    if (mRTAScaleHeld)
        return;
    // Tested before subtracting, so the opacity ends at exactly 0 and never below. A step that
    // leaves some opacity starts the timer again, now with the short fade interval in place of the
    // hold time.
    if (mRTAScaleOpacity <= RTA_SCALE_FADE_DECREMENT)
        mRTAScaleOpacity = 0;
    else
    {
        mRTAScaleOpacity -= RTA_SCALE_FADE_DECREMENT;
        mRTAScaleTimer.start(RTA_SCALE_FADE_STEP_MS);
    }
    Redraw();
}
