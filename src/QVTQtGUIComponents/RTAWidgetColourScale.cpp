// The sonogram's colour scale beside the panes and the drag of its range:
// the range follows the finger locally and is sent to the RTA control
// manager once, on release.
#include "QVTQtGUIComponents/RTAWidget.h"

#include "QVTCommon/TouchScreen/UIManagers/SonogramImageManager.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace RTAWidgetColourScaleDetail
{
const QColor FRAME(100, 100, 100);
// The handles move over the bar's full scale, in dB.
constexpr float SCALE_LOW = cRTAWidget::mSonogramScaleMin / 256.0f;
constexpr float SCALE_HIGH = cRTAWidget::mSonogramScaleMax / 256.0f;
constexpr float DIFFERENCE_LOW = cRTAWidget::mSonogramDifferenceScaleMin / 256.0f;
constexpr float DIFFERENCE_HIGH = cRTAWidget::mSonogramDifferenceScaleMax / 256.0f;
constexpr float NORMAL_SPAN = SCALE_HIGH - SCALE_LOW;
constexpr float DIFFERENCE_SPAN = DIFFERENCE_HIGH - DIFFERENCE_LOW;
// The upper end may move from -18 to the top of the scale and the lower end from the bottom of the
// scale to 0. These ranges overlap, so the least gap is needed to keep the ends from meeting or
// crossing.
constexpr float MAX_LOW = -18;
constexpr float MAX_HIGH = SCALE_HIGH;
constexpr float MIN_LOW = SCALE_LOW;
constexpr float MIN_HIGH = 0;
// The difference range is a single value used as plus and minus, and its minimum of 1 keeps the
// span from becoming zero.
constexpr float RANGE_LOW = 1;
constexpr float RANGE_HIGH = DIFFERENCE_HIGH;
constexpr float LEAST_GAP = 5;
// Drag targets are indices into mButtons, 0 to 2, so 3 can stand for no button.
constexpr int TARGET_NONE = 3;

QPoint Rounded(const QPointF &point) { return QPoint(qRound(point.x()), qRound(point.y())); }
} // namespace RTAWidgetColourScaleDetail

// Paints a framed colour bar, the dB scale to its right and optionally the unit beneath into one
// transparent image. The limits low, high, scaleMin and scaleMax are in 1/256 dB; the first two
// say where the colours run, the last two what the whole bar covers.
QImage cRTAWidget::SonogramScaledHeatMapUtil(cSonogramImageManager *images, const QRect &bar, int margin, int labelsWidth,
                                             int labelsHeight, int imageWidth, int imageHeight, int fontHeight,
                                             short low, short high, short scaleMin, short scaleMax, bool difference,
                                             const QFont &font, int labelX, int textWidth, bool withUnit)
{
    namespace D = RTAWidgetColourScaleDetail;
    const double s = cScreenScaling::GetScalingFactor();
    // Number of bar rows. It is a divisor below, hence at least 1.
    const int m = std::max(1, bar.bottom() - bar.top() + 1);
    const int sw = bar.right() - bar.left();
    const double fullSpan = double(scaleMax) - scaleMin;
    QImage column(1, m, QImage::Format_ARGB32);
    // Start and length of the colour range as fractions of the bar. On a scale of -60 to 20 with a
    // range of -40 to 0, u is 0.25 and v is 0.5, so the row halfway down gets (0.5 - 0.25) / 0.5 =
    // 0.5.
    const double u = (low - double(scaleMin)) / fullSpan;
    const double v = (high - double(scaleMin)) / fullSpan - u;
    for (int i = 0; i < m; ++i)
    {
        // The top row is pinned to full intensity and the bottom row to zero. Rows outside the
        // range give values above 1 or below 0, which are passed on unclamped, and an empty range
        // gives 0 and avoids the division.
        double intensity = 0;
        if (i == 0)
            intensity = 1;
        else if (i < m - 1)
            intensity = v != 0 ? (1 - double(i) / m - u) / v : 0;
        column.setPixelColor(0, i, images != nullptr ? images->GetColourForIntensity(intensity, difference)
                                                    : QColor(Qt::black));
    }
    QImage labels(std::max(1, labelsWidth), std::max(1, labelsHeight), QImage::Format_ARGB32);
    labels.fill(Qt::transparent);
    {
        QPainter painter(&labels);
        painter.setFont(font);
        const int first = int(std::ceil(scaleMin / 256.0));
        const int last = int(std::floor(scaleMax / 256.0));
        // Allows one number per two text heights. A bar of 160 rows and a font height of 10 have
        // room for 8, so a scale of 80 dB asks NiceValue for a step near 10.
        const int steps = std::max(1, int(std::floor(m / (2.0 * std::max(1, fontHeight)))));
        const int step = std::min(40, NiceValue(int(std::ceil(double(last - first) / steps))));
        for (int i = first; i <= last; ++i)
        {
            // Height of the value above the bar's lower edge, in pixels, held between 0 and m.
            double F = 0;
            if (i * 256 <= scaleMin)
                F = 0;
            else if (i * 256 >= scaleMax)
                F = m;
            else
                F = qBound(0.0, (i * 256.0 - scaleMin) * m / std::fabs(fullSpan), double(m));
            // The bar begins fontHeight + margin rows down in the finished image, and the labels
            // are drawn there from row 0, so the same offset here keeps ticks level with their
            // colours. It also leaves room for the upper half of the topmost number.
            const double y = m + fontHeight + margin - F;
            const bool labelled = i % step == 0;
            double length = 2 * s;
            double width = s;
            if (i % 10 == 0)
            {
                length = 5 * s;
                width = 2 * s;
            }
            else if (i % 5 == 0 || labelled)
                length = 5 * s;
            painter.setPen(QPen(Qt::white, width));
            painter.drawLine(QPointF(0, y), QPointF(length, y));
            if (labelled)
                painter.drawText(QRect(int(labelX + 5 * s), int(y - fontHeight / 2), textWidth, fontHeight + 2),
                                 Qt::AlignLeft | Qt::AlignVCenter, QString::number(i));
        }
    }
    QImage image(std::max(1, imageWidth), std::max(1, imageHeight), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The frame surrounds the bar by the margin on all sides; its last column is sw + 2 * margin,
    // and the labels start one column further right.
    const QRect frame(QPoint(0, fontHeight), QPoint(sw + 2 * margin, m + fontHeight + 2 * margin - 1));
    painter.fillRect(frame, D::FRAME);
    // The one pixel wide column is stretched sideways, so a colour is worked out once per row.
    painter.drawImage(QRect(margin, fontHeight + margin, sw + 1, m), column);
    painter.drawImage(sw + 2 * margin + 1, 0, labels);
    if (withUnit)
    {
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRect(QPoint(0, frame.bottom() + 1), QPoint(frame.right(), frame.bottom() + int(12 * s + margin))),
                         Qt::AlignCenter, QStringLiteral("dB"));
    }
    return image;
}

// Measures the scale's font and places the scale image in the widget. The offsets put the bar
// inside the image exactly over mColourBar, and the rectangle must match the image size both heat
// map methods pass: with a bar over columns 100 to 119 and f = 40, it covers 98 to 161, which is
// 64 = 19 + 40 + 5.
void cRTAWidget::SetColourScaleArea(QFont &font, int &fontH, int &textW, int &e, int &f)
{
    const double s = cScreenScaling::GetScalingFactor();
    font = SonogramFont();
    const QFontMetrics metrics(font);
    fontH = metrics.height();
    textW = metrics.horizontalAdvance(QStringLiteral("-WW"));
    e = int(4 * s);
    f = int(textW + 5 * s + e);
    const int l = mColourBar.left();
    const int t = mColourBar.top();
    const int r = mColourBar.right();
    const int b = mColourBar.bottom();
    mColourScaleArea = QRect(QPoint(l - 2, t - fontH - 2), QPoint(r + f + 2, t + (r - l) + (b - t) + 9));
}

// Rebuilds the normal scale's image. Pass false for readRange to keep the local range, as during a
// drag, when the control manager does not yet have the new values.
void cRTAWidget::CreateSonogramScaledHeatMap(bool readRange)
{
    if (readRange && mControlManager != nullptr)
    {
        mSonogramMin = mControlManager->GetRTASonogramDBRangeMin() / 256.0f;
        mSonogramMax = mControlManager->GetRTASonogramDBRangeMax() / 256.0f;
    }
    QFont font;
    int H = 0, W = 0, e = 0, f = 0;
    SetColourScaleArea(font, H, W, e, f);
    const int sw = mColourBar.right() - mColourBar.left();
    const int sh = mColourBar.bottom() - mColourBar.top();
    // Kept premultiplied, the form a paint blits without converting.
    mColourScale = SonogramScaledHeatMapUtil(mSonogramImageManager, mColourBar, 2, f, 2 * H + sh + 1, sw + f + 5,
                                             sw + sh + 2 + H + 10, H, short(mSonogramMin * 256),
                                             short(mSonogramMax * 256), mSonogramScaleMin, mSonogramScaleMax, false,
                                             font, e, W, true)
                       .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Counterpart for the difference view, with a range symmetrical about zero: a value of 12 colours
// the bar from -12 to 12.
void cRTAWidget::CreateSonogramScaledDifferenceHeatMap(bool readRange)
{
    if (readRange && mControlManager != nullptr)
        mSonogramDifferenceRange = mControlManager->GetRTASonogramDifferenceDBRange() / 256.0f;
    QFont font;
    int H = 0, W = 0, e = 0, f = 0;
    SetColourScaleArea(font, H, W, e, f);
    const int sw = mColourBar.right() - mColourBar.left();
    const int sh = mColourBar.bottom() - mColourBar.top();
    mDifferenceColourScale = SonogramScaledHeatMapUtil(
        mSonogramImageManager, mColourBar, 2, f, 2 * H + sh + 1, sw + f + 5, sw + sh + 2 + H + 10, H,
        short(-mSonogramDifferenceRange * 256), short(mSonogramDifferenceRange * 256), mSonogramDifferenceScaleMin,
        mSonogramDifferenceScaleMax, true, font, e, W, true)
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void cRTAWidget::PaintColourScale(QPainter &painter, bool difference)
{
    painter.drawImage(mColourScaleArea.topLeft(), difference ? mDifferenceColourScale : mColourScale);
}

void cRTAWidget::PaintDragOverlay(QPainter &painter)
{
    if (mScaleDragEnabled)
        painter.drawImage(mDragArea.topLeft(), mDragImage);
}

// Both areas go into one repaint, since moving a handle changes the colours as well as the drag
// overlay.
void cRTAWidget::UpdateScaleAndDragAreas() { update(mColourScaleArea.united(mDragArea)); }

// Takes over a changed range and refreshes what shows it. Outside the sonogram only the numbers
// are stored, and no image is rebuilt.
void cRTAWidget::RTASonogramDBRangeUpdated(bool GetRangeValues)
{
    if (GetRangeValues && mControlManager != nullptr)
    {
        mSonogramMin = mControlManager->GetRTASonogramDBRangeMin() / 256.0f;
        mSonogramMax = mControlManager->GetRTASonogramDBRangeMax() / 256.0f;
    }
    if (!InSonogram())
        return;
    // The range has been read above where asked for, so it is not read again.
    CreateSonogramScaledHeatMap(false);
    if (mScaleDragEnabled)
        CreateSonogramDragImage();
    UpdateScaleAndDragAreas();
}

void cRTAWidget::RTASonogramDifferenceDBRangeUpdated(bool GetRangeValue)
{
    if (GetRangeValue && mControlManager != nullptr)
        mSonogramDifferenceRange = mControlManager->GetRTASonogramDifferenceDBRange() / 256.0f;
    if (!InSonogram())
        return;
    CreateSonogramScaledDifferenceHeatMap(false);
    // The difference scale has been rebuilt even when the normal sonogram is showing, but the
    // overlay and repaint are needed only while the difference is on view.
    if (!InDifference())
        return;
    if (mScaleDragEnabled)
        CreateSonogramDragImage();
    UpdateScaleAndDragAreas();
}

// Turns a dB value into a height relative to the top of the drag area, not of the widget. For a
// scale of -60 to 20, 160 rows, bar top 50 and area top 40, the value 0 gives 50 + 160 * 0.25 - 40
// = 50.
float cRTAWidget::GetSonogramScaleDragYPosition(double low, double high, double value) const
{
    const int n = mColourBar.bottom() - mColourBar.top() + 1;
    return float(mColourBar.top() + n * (1 - (value - low) / (high - low)) - mDragArea.top());
}

// Recomputes handle heights and button rectangles from the current range. The order is fixed, as
// the index doubles as the drag target: upper end, middle, lower end. The difference view has two
// handles, plus and minus, but one button.
void cRTAWidget::CalculateSonogramScaleDragButtonRects()
{
    mHandles.clear();
    mButtons.clear();
    const QSizeF button = mDragButton.size();
    auto rectAt = [&](float y) { return QRectF(0, y - button.height() / 2, button.width(), button.height()); };
    namespace D = RTAWidgetColourScaleDetail;
    if (InDifference())
    {
        mHandles << GetSonogramScaleDragYPosition(D::DIFFERENCE_LOW, D::DIFFERENCE_HIGH, mSonogramDifferenceRange)
                 << GetSonogramScaleDragYPosition(D::DIFFERENCE_LOW, D::DIFFERENCE_HIGH, -mSonogramDifferenceRange);
        mButtons << rectAt(mHandles[0]);
        return;
    }
    const float top = GetSonogramScaleDragYPosition(D::SCALE_LOW, D::SCALE_HIGH, mSonogramMax);
    const float bottom = GetSonogramScaleDragYPosition(D::SCALE_LOW, D::SCALE_HIGH, mSonogramMin);
    mHandles << top << (top + bottom) / 2 << bottom;
    for (float y : mHandles)
        mButtons << rectAt(y);
    // The outer buttons give way to the middle one, while mHandles keeps the true heights. With
    // buttons 30 high and handles at 50, 60 and 70, the middle takes 45 to 75, the upper moves to
    // 15 to 45 and the lower to 75 to 105.
    if (mButtons[0].intersects(mButtons[1]))
        mButtons[0].moveBottom(mButtons[1].top());
    if (mButtons[2].intersects(mButtons[1]))
        mButtons[2].moveTop(mButtons[1].bottom());
}

// Redraws the overlay of buttons, leader lines and values. It recomputes the rectangles first, so
// callers only need to have updated the range.
void cRTAWidget::CreateSonogramDragImage()
{
    const double s = cScreenScaling::GetScalingFactor();
    mDragImage = QImage(mDragArea.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    mDragImage.fill(Qt::transparent);
    CalculateSonogramScaleDragButtonRects();
    QPainter painter(&mDragImage);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QFont font = mStyleA.mFont->mFont;
    painter.setFont(font);
    const int digitH = QFontMetrics(font).tightBoundingRect(QStringLiteral("0")).height();
    const bool difference = InDifference();
    const double right = mDragImage.width();
    // Runs from the button's right edge a short way out, then up or down to the value's true
    // height, then across to the image's edge. The bend links a button that was pushed aside to
    // its place on the scale.
    auto leader = [&](const QRectF &button, double y) {
        const QPointF start(button.right(), button.center().y());
        const QPointF elbow(start.x() + 3 * s, start.y());
        painter.drawLine(start, elbow);
        painter.drawLine(elbow, QPointF(elbow.x(), y));
        painter.drawLine(QPointF(elbow.x(), y), QPointF(right, y));
    };
    auto text = [&](double value, double baseline, const QColor &colour) {
        painter.setPen(colour);
        // Values without a minus sign are shifted right to make up for its width.
        const double x = 0.66 * mDragImage.width() + (value >= 0 ? int(4 * s) : 0);
        painter.drawText(QPointF(x, baseline), QString::number(value, 'f', 1));
    };
    for (int i = 0; i < mButtons.size(); ++i)
    {
        const QRectF &button = mButtons[i];
        painter.drawImage(button, mDragButton);
        // Set again for each button, because text() leaves its own colour in the pen.
        painter.setPen(Qt::white);
        if (i == 0)
        {
            leader(button, mHandles[0]);
            // The single difference button points to both ends of the range.
            if (difference)
                leader(button, mHandles[1]);
            const double value = difference ? mSonogramDifferenceRange : mSonogramMax;
            const double limit = difference ? 35 : 14;
            // The number normally sits above its line. Near the top of the scale it goes below: an
            // upper end of 10 is written 2 pixels above the line, one of 15 a digit height and 2
            // pixels beneath it.
            text(value, value > limit ? mHandles[0] + digitH + 2 : mHandles[0] - 2,
                 difference ? QColor(Qt::black) : QColor(Qt::white));
        }
        else if (i == 1)
            text((mSonogramMax + mSonogramMin) / 2, mHandles[1] + digitH / 2.0, Qt::black);
        else
        {
            leader(button, mHandles[2]);
            // The reverse of the upper end: below the line, or above it once the value is under
            // -56.
            text(mSonogramMin, mSonogramMin < -56 ? mHandles[2] - 2 : mHandles[2] + digitH + 2, Qt::white);
        }
    }
}

void cRTAWidget::SetSonogramScaleDragEnabled(bool enabled)
{
    if (enabled == mScaleDragEnabled)
        return;
    mScaleDragEnabled = enabled;
    if (enabled)
        CreateSonogramDragImage();
    else
        mDragTarget = RTAWidgetColourScaleDetail::TARGET_NONE;
    update(mDragArea);
}

// Records the press point and the range at that moment and picks the button under the finger.
// Moves are measured from these saved values and not from the previous move, so clamping along the
// way does not add up to an offset.
void cRTAWidget::mousePressEvent(QMouseEvent *event)
{
    namespace D = RTAWidgetColourScaleDetail;
    event->accept();
    const int before = mDragTarget;
    if (!mScaleDragEnabled || !InSonogram())
    {
        mDragTarget = D::TARGET_NONE;
        return;
    }
    mPressPoint = D::Rounded(event->localPos());
    // The button rectangles are relative to the drag area, so the point is brought into the same
    // coordinates.
    const QPointF inArea = mPressPoint - mDragArea.topLeft();
    mDragTarget = D::TARGET_NONE;
    if (InDifference())
    {
        // In the difference view mSavedMax holds the single range value, and mSavedMin is left
        // alone.
        mSavedMax = mSonogramDifferenceRange;
        CalculateSonogramScaleDragButtonRects();
        if (mButtons[0].contains(inArea))
            mDragTarget = 0;
    }
    else
    {
        mSavedMin = mSonogramMin;
        mSavedMax = mSonogramMax;
        CalculateSonogramScaleDragButtonRects();
        for (int i = 0; i < mButtons.size(); ++i)
            if (mButtons[i].contains(inArea))
            {
                mDragTarget = i;
                break;
            }
    }
    if (mDragTarget != before)
        UpdateScaleAndDragAreas();
}

// Applies the drag to the local range only and redraws scale and overlay; the control manager is
// told on release.
void cRTAWidget::mouseMoveEvent(QMouseEvent *event)
{
    namespace D = RTAWidgetColourScaleDetail;
    event->accept();
    if (!mScaleDragEnabled || mDragTarget == D::TARGET_NONE)
        return;
    const int n = mColourBar.bottom() - mColourBar.top() + 1;
    const bool difference = InDifference();
    const float span = difference ? D::DIFFERENCE_SPAN : D::NORMAL_SPAN;
    // Screen rows grow downwards, so the difference is taken to make upward movement positive.
    // With a span of 80 dB over 160 rows, 10 pixels up add 5 dB.
    const float delta = span / n * (mPressPoint.y() - D::Rounded(event->localPos()).y());
    if (difference)
        mSonogramDifferenceRange = qBound(D::RANGE_LOW, mSavedMax + delta, D::RANGE_HIGH);
    else if (mDragTarget == 0)
    {
        const float g = qBound(D::MAX_LOW, mSavedMax + delta, D::MAX_HIGH);
        // The dragged end stops 5 dB short of the other and does not push it: with the lower end
        // at -10, dragging the upper one to -12 leaves it at -5.
        mSonogramMax = g - mSonogramMin >= D::LEAST_GAP ? g : mSonogramMin + D::LEAST_GAP;
    }
    else if (mDragTarget == 1)
    {
        // The middle button shifts both ends by one amount, limited first by the lower end's
        // bounds and then by the upper end's, so the width of the range is kept. With the upper
        // end saved at -10, the shift can go no further down than -18 + 10 = -8.
        float limited = qBound(D::MIN_LOW - mSavedMin, delta, D::MIN_HIGH - mSavedMin);
        limited = qBound(D::MAX_LOW - mSavedMax, limited, D::MAX_HIGH - mSavedMax);
        mSonogramMin = mSavedMin + limited;
        mSonogramMax = mSavedMax + limited;
    }
    else
    {
        const float g = qBound(D::MIN_LOW, mSavedMin + delta, D::MIN_HIGH);
        mSonogramMin = mSonogramMax - g >= D::LEAST_GAP ? g : mSonogramMax - D::LEAST_GAP;
    }
    if (!InSonogram())
        return;
    if (difference)
    {
        // False keeps the dragged value; reading the range here would replace it with the one the
        // control manager still holds.
        CreateSonogramScaledDifferenceHeatMap(false);
        CreateSonogramDragImage();
    }
    else
    {
        CreateSonogramScaledHeatMap(false);
        CreateSonogramDragImage();
    }
    UpdateScaleAndDragAreas();
}

// Ends the drag and sends the range once, converted back to 1/256 dB. A press on a button without
// movement sends the current range too, while a release without a target sends nothing.
void cRTAWidget::mouseReleaseEvent(QMouseEvent *event)
{
    namespace D = RTAWidgetColourScaleDetail;
    event->accept();
    if (!mScaleDragEnabled || mDragTarget == D::TARGET_NONE)
        return;
    mDragTarget = D::TARGET_NONE;
    if (mControlManager != nullptr)
    {
        // The casts drop the fraction towards zero, so -40.3 dB, or -10316.8 steps, is sent as
        // -10316.
        if (InDifference())
            mControlManager->SetRTASonogramDifferenceDBRange(short(int(mSonogramDifferenceRange * 256)));
        else
            mControlManager->SetRTASonogramDBRange(short(int(mSonogramMin * 256)), short(int(mSonogramMax * 256)));
    }
    UpdateScaleAndDragAreas();
}
