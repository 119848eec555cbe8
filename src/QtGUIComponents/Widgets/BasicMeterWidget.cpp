/*
 * Keeps a meter's level and peak in atomics and turns each change into a small repaint. A setter
 * works out the band between the old and new extents, CallUpdateRect drops or gathers it, and
 * UpdateThisRect carries it to UpdateRect, which schedules the paint. The paint then reads the
 * stored values afresh, so a dropped band loses no state. Size and visibility are mirrored from
 * the GUI events because a writer on another thread needs them.
 */
#include "QtGUIComponents/Widgets/BasicMeterWidget.h"

#include "JTNet/Core/Trace.h"

#include <QPainter>

#include <algorithm>

// One switch for all meters: while it is false, levels are still stored but no bands are sent.
std::atomic<bool> cBasicMeterWidget::mAllowUpdates{true};

namespace BasicMeterWidgetDetail
{
const QString OPAQUE_STYLE_SHEET = QStringLiteral("background-color: rgb(77, 77, 79);");
constexpr int INITIAL_WIDTH = 3;
constexpr int INITIAL_HEIGHT = 123;
} // namespace BasicMeterWidgetDetail

cBasicMeterWidget::cBasicMeterWidget(QWidget *parent)
    : QWidget(parent), mRepaint(this, [this](const QRect &rect) { emit UpdateThisRect(rect); })
{
    resize(BasicMeterWidgetDetail::INITIAL_WIDTH, BasicMeterWidgetDetail::INITIAL_HEIGHT);
    // Qt holds back the resize event of a hidden widget until it is shown, so the mirrors are
    // filled by hand here.
    mWidth.store(width());
    mHeight.store(height());
    connect(this, &cBasicMeterWidget::UpdateThisRect, this, &cBasicMeterWidget::UpdateRect);
}

QRect cBasicMeterWidget::DirtyBand(int lo, int hi) const
{
    const int w = mWidth.load();
    const int h = mHeight.load();
    switch (mAlignment.load())
    {
    case VERTICAL:
        return cGatheredRepaint::Band(false, lo, hi, w, h);
    case HORIZONTAL:
        return cGatheredRepaint::Band(true, lo, hi, w, h);
    default:
        ERR_TRACE("Unhandled Alignment: %d", mAlignment.load());
        return QRect(0, 0, w, h);
    }
}

void cBasicMeterWidget::SetLevelInPixels(int level)
{
    const int old = mLevel.load();
    if (old == level)
        return;
    // Stored before the band is sent, so that the paint it causes finds the new level.
    mLevel.store(level);
    CallUpdateRect(DirtyBand(std::min(old, level), std::max(old, level)));
}

void cBasicMeterWidget::SetLevelAndPeakInPixels(int level, int peak)
{
    const int oldLevel = mLevel.load();
    const int oldPeak = mPeak.load();
    if (oldLevel == level && oldPeak == peak)
        return;
    // One band covers both moves. Going from level 40, peak 60 to level 50, peak 55 gives lo 40
    // and hi 60, which takes in the old peak line to be erased.
    const int lo = std::min({oldLevel, level, oldPeak, peak});
    const int hi = std::max({oldLevel, level, oldPeak, peak});
    mLevel.store(level);
    mPeak.store(peak);
    CallUpdateRect(DirtyBand(lo, hi));
}

int cBasicMeterWidget::GetMaxPixels() const
{
    switch (mAlignment.load())
    {
    case HORIZONTAL:
        // QRect::right() is left + width - 1, hence the + 1: a width of 3 gives 2 - 0 + 1 = 3.
        return rect().right() - rect().left() + 1;
    case VERTICAL:
        return rect().bottom() - rect().top() + 1;
    default:
        ERR_TRACE("Unhandled Alignment: %d", mAlignment.load());
        return rect().bottom() - rect().top() + 1;
    }
}

void cBasicMeterWidget::MakeOpaque()
{
    MakeWidgetOpaque(this);
}

void cBasicMeterWidget::MakeWidgetOpaque(QWidget *widget)
{
    widget->setStyleSheet(BasicMeterWidgetDetail::OPAQUE_STYLE_SHEET);
    // Qt no longer clears the background before a paint, so the widget's own painting has to cover
    // it.
    widget->setAttribute(Qt::WA_OpaquePaintEvent);
}

void cBasicMeterWidget::CallUpdateRect(const QRect &rect)
{
    // Bands for a hidden widget can be dropped, as showing it paints it from the stored values.
    if (!mAllowUpdates.load(std::memory_order_relaxed) || !mShown.load() || !rect.isValid())
        return;
    mRepaint.Add(rect);
}

void cBasicMeterWidget::SetPixmaps(const QPixmap &inactive, const QPixmap &active)
{
    mInactivePixmap = inactive;
    mActivePixmap = active;
}

void cBasicMeterWidget::UpdateRect(QRect DirtyRect)
{
    update(DirtyRect);
}

void cBasicMeterWidget::MeterSuppression(bool)
{
}

void cBasicMeterWidget::resizeEvent(QResizeEvent *event)
{
    mWidth.store(width());
    mHeight.store(height());
    QWidget::resizeEvent(event);
}

void cBasicMeterWidget::showEvent(QShowEvent *event)
{
    mShown.store(true);
    QWidget::showEvent(event);
}

void cBasicMeterWidget::hideEvent(QHideEvent *event)
{
    mShown.store(false);
    QWidget::hideEvent(event);
}

namespace BasicMeterWidgetDetail
{
// The same rectangle of the pixmap into the same rectangle of the widget;
// empty parts are skipped.
void DrawPart(QPainter &painter, const QPixmap &pixmap, const QRect &part)
{
    // A level beyond the extent makes the unlit part negative: height 123 and level 130 give -7,
    // which is skipped here.
    if (part.width() <= 0 || part.height() <= 0 || pixmap.isNull())
        return;
    painter.drawPixmap(part, pixmap, part);
}
} // namespace BasicMeterWidgetDetail

void cBasicMeterWidget::paintEvent(QPaintEvent *)
{
    using BasicMeterWidgetDetail::DrawPart;
    QPainter painter(this);
    const int w = width();
    const int h = height();
    // The flag starts out true, so a new meter shows only its unlit image until
    // SetDisconnected(false).
    if (mDisconnected.load())
    {
        if (!mInactivePixmap.isNull())
            painter.drawPixmap(0, 0, mInactivePixmap);
        return;
    }
    // Loaded once, so that the lit and unlit parts meet at the same pixel even if a writer stores
    // a new level during the paint.
    const int level = mLevel.load();
    const int peak = mPeak.load();
    const int alignment = mAlignment.load();
    if (alignment == VERTICAL)
    {
        if (mFillFromStart)
        {
            // With height 123, level 100 and peak 110, rows 0 to 22 are unlit, rows 23 to 122 are
            // lit, and the peak line is row 13.
            DrawPart(painter, mInactivePixmap, QRect(0, 0, w, h - level));
            DrawPart(painter, mActivePixmap, QRect(0, h - level, w, level));
            if (peak != level)
                DrawPart(painter, mActivePixmap, QRect(0, h - peak, w, 1));
        }
        else
        {
            DrawPart(painter, mInactivePixmap, QRect(0, h - level, w, level));
            DrawPart(painter, mActivePixmap, QRect(0, 0, w, h - level));
            if (peak != level)
                DrawPart(painter, mActivePixmap, QRect(0, peak, w, 1));
        }
    }
    else if (alignment == HORIZONTAL)
    {
        if (mFillFromStart)
        {
            DrawPart(painter, mActivePixmap, QRect(0, 0, level, h));
            DrawPart(painter, mInactivePixmap, QRect(level, 0, w - level, h));
            if (peak != level)
                DrawPart(painter, mActivePixmap, QRect(peak, 0, 1, h));
        }
        else
        {
            DrawPart(painter, mInactivePixmap, QRect(0, 0, level, h));
            DrawPart(painter, mActivePixmap, QRect(level, 0, w - level, h));
            if (peak != level)
                DrawPart(painter, mActivePixmap, QRect(w - peak, 0, 1, h));
        }
    }
    else
    {
        ERR_TRACE("Unhandled Alignment: %d", alignment);
    }
}
