/*
 * Turns a level into a lit bar height and a threshold into a pixel row, and repaints only the rows
 * that changed. A new level is stored, UpdateMeter converts it with the scale SetScale last
 * published, and the strip between the old and new heights goes out as a signal whose slot
 * schedules the paint. SetScale must run after each size change, because the scale, the pointer
 * positions and both artwork images depend on the size. Painting then just copies from the two
 * ready images and draws the pointers on top.
 */
#include "QVTQtGUIComponents/Dynamics/DynamicsThresholdMeterWidget.h"

#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/GraphicsFactoryInterface.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace DynamicsThresholdMeterWidgetDetail
{
const QColor BORDER_COLOUR(0, 100, 110);

// An empty span has to be skipped here: drawLine would accept reversed ends and leave a stray line
// on a meter too narrow for its pointers.
void Segment(QPainter &painter, int x1, int x2, int y)
{
    if (x2 < x1)
        return;
    painter.drawLine(x1, y, x2, y);
}
} // namespace DynamicsThresholdMeterWidgetDetail

cDynamicsThresholdMeterWidget::cDynamicsThresholdMeterWidget(short minimum, short maximum, QWidget *parent)
    : cDynamicsThresholdMeterWidget(minimum, maximum, DynamicsThresholdMeterWidgetDetail::BORDER_COLOUR,
                                    DynamicsThresholdMeterWidgetDetail::BORDER_COLOUR, parent)
{
}

cDynamicsThresholdMeterWidget::cDynamicsThresholdMeterWidget(short minimum, short maximum, const QColor &outerRing,
                                                             const QColor &middleRing, QWidget *parent)
    : cMeterWidgetBase(parent), mOuterRing(outerRing), mMiddleRing(middleRing), mMaximumLevel(maximum),
      mMinimumLevel(minimum)
{
    // Comes before SetScale, which reads width() and height(); a hidden widget gets its resize
    // event only when it is shown.
    resize(DEFAULT_WIDTH, DEFAULT_HEIGHT);
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    // Qt no longer clears the background, so paintEvent has to cover every pixel; the artwork,
    // made at the widget's size, does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The default connection type is chosen at each emission: a direct call from the GUI thread, a
    // queued one from the dispatch thread.
    connect(this, &cDynamicsThresholdMeterWidget::UpdateThisRect, this, &cDynamicsThresholdMeterWidget::UpdateRect);
    SetScale();
    mSetUp.store(true);
    UpdateMeter();
}

// Pixels per level unit: a range of -5120 to 0 on 73 rows gives 73 / 5120, about 0.01426, so a
// threshold of -1280 lands on row 18. Rows count down from the maximum at the top.
void cDynamicsThresholdMeterWidget::SetScale()
{
    const int w = width();
    const int h = height();
    mWidth.store(w);
    mHeight.store(h);
    const int span = std::abs(int(mMaximumLevel) - int(mMinimumLevel));
    // An empty range would divide by zero; with scale 0, BarHeightFor still answers, as every
    // value then meets one of its two end tests.
    const float scale = span == 0 ? 0.0f : float(h) / float(span);
    mScale.store(scale);
    mThresholdY = int((int(mMaximumLevel) - int(mThresholdLevel)) * scale);
    // The gap the pointers leave round the middle: width 15 gives 5 and 9.
    mBarLeft = w < 4 ? 0 : w / 2 - 2;
    mBarRight = std::min(w / 2 + 2, w);
    GetPixmapsFromGraphicsFactory();
}

void cDynamicsThresholdMeterWidget::GetPixmapsFromGraphicsFactory()
{
    using tFactory = cGraphicsFactoryInterface<cProjectGraphicsFactory>;
    // The range is part of the key, in the offset scale: -5120 to 0 becomes Min -512 and Max 4608.
    const QString key = QStringLiteral("SQUARE_THREE_COLOUR_METER Min:**%1** Max:**%2** ")
                            .arg(SWORD(mMinimumLevel + LEVEL_OFFSET))
                            .arg(SWORD(mMaximumLevel + LEVEL_OFFSET));
    tFactory *factory = tFactory::Instance();
    // AddBorder paints into this image. QImage shares its data until written, so the rings do not
    // reach an image the factory may still hold.
    mInactiveImage = factory->GetImage<cProjectGraphicsFactory::MeterGradient>(size(), key + QStringLiteral("INACTIVE"))
                         .convertToFormat(QImage::Format_ARGB32);
    mActiveImage = factory->GetImage<cProjectGraphicsFactory::MeterGradient>(size(), key + QStringLiteral("ACTIVE"))
                       .convertToFormat(QImage::Format_ARGB32);
    AddBorder(mInactiveImage, mOuterRing, mMiddleRing);
    AddBorder(mActiveImage, mOuterRing, mMiddleRing);
    if (isVisible())
        CallUpdateRect(rect());
}

void cDynamicsThresholdMeterWidget::NewMeterValueLog(short value, short)
{
    mMeterLevel.store(value);
    UpdateMeter();
}

// With -5120 to 0 on 73 rows, -2560 gives 36.5, cut to 36. The final clamp also holds when a level
// arrives during a resize and meets the new height with the old scale.
int cDynamicsThresholdMeterWidget::BarHeightFor(int value, int minimum, int maximum, float scale, int height)
{
    if (value <= minimum)
        return 0;
    if (value >= maximum)
        return height;
    return std::max(0, std::min(height, int((value - minimum) * scale)));
}

void cDynamicsThresholdMeterWidget::UpdateMeter()
{
    const int h = mHeight.load();
    const int w = mWidth.load();
    const int bar = BarHeightFor(mMeterLevel.load(), mMinimumLevel, mMaximumLevel, mScale.load(), h);
    // Resize and dispatch can both get here; the exchange tells each call exactly which height it
    // replaced, so no changed strip is missed.
    const int old = mBarHeight.exchange(bar);
    // The strip spans columns 3 to w - 4, inside the three border rings, and at six pixels or
    // fewer none remain. Going from 20 to 30 lit on 73 rows repaints rows 43 to 53.
    if (old == bar || w <= 6)
        return;
    // Emitted whatever the visibility: the slot, on the GUI thread, asks.
    emit UpdateThisRect(QRect(QPoint(3, h - std::max(old, bar)), QPoint(w - 4, h - std::min(old, bar))));
}

void cDynamicsThresholdMeterWidget::SetThreshold(short level)
{
    const short threshold = short(level - LEVEL_OFFSET);
    if (threshold == mThresholdLevel)
        return;
    mThresholdLevel = threshold;
    const int old = mThresholdY;
    mThresholdY = int((int(mMaximumLevel) - int(mThresholdLevel)) * mScale.load());
    // The pointers reach four rows either side of their centre, so a move from row 18 to 30
    // repaints rows 14 to 34, erasing the old pair too.
    CallUpdateRect(QRect(QPoint(0, std::min(old, mThresholdY) - 4), QPoint(width() - 1, std::max(old, mThresholdY) + 4)));
}

void cDynamicsThresholdMeterWidget::SetConnected(bool connected)
{
    // Levels go on updating the bar height while disconnected, so reconnecting shows the latest
    // one at once.
    mDisconnected.store(!connected);
    CallUpdateRect(rect());
}

void cDynamicsThresholdMeterWidget::CallUpdateRect(const QRect &rect)
{
    if (rect.isValid() && isVisible())
        emit UpdateThisRect(rect);
}

void cDynamicsThresholdMeterWidget::UpdateRect(QRect rect)
{
    // Asked again because a queued signal can arrive after the widget was hidden.
    if (isVisible())
        update(rect);
}

void cDynamicsThresholdMeterWidget::resizeEvent(QResizeEvent *event)
{
    cMeterWidgetBase::resizeEvent(event);
    // UpdateMeter needs the new height and scale, so this goes first.
    SetScale();
    UpdateMeter();
}

void cDynamicsThresholdMeterWidget::PaintBar(QPainter &painter, const QImage &unlit, const QImage &lit,
                                             const QSize &size, int bar, bool disconnected)
{
    const int h = size.height();
    if (disconnected || bar <= 0)
        painter.drawImage(0, 0, unlit);
    else
    {
        painter.drawImage(QPoint(0, 0), unlit, QRect(0, 0, size.width(), h - bar));
        // Drawn second on purpose: for a full bar the unlit source has height 0, which Qt reads as
        // the rest of the image, and the lit part must cover it.
        painter.drawImage(QPoint(0, h - bar), lit, QRect(0, h - bar, size.width(), bar));
    }
}

void cDynamicsThresholdMeterWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    PaintBar(painter, mInactiveImage, mActiveImage, size(), mBarHeight.load(), mDisconnected.load());
    PaintThresholdPointers(painter, mThresholdY, mBarLeft, mBarRight);
}

void cDynamicsThresholdMeterWidget::AddBorder(QImage &image, const QColor &outer, const QColor &middle)
{
    if (image.isNull())
        return;
    QPainter painter(&image);
    const QRect whole = image.rect();
    for (int inset = 0; inset < 3; ++inset)
    {
        const QRect ring = whole.adjusted(inset, inset, -inset, -inset);
        if (ring.isEmpty())
            break;
        painter.setPen(inset == 0 ? outer : inset == 1 ? middle : QColor(Qt::black));
        // A one-pixel pen outlines one pixel beyond the rectangle's width and height, hence the
        // reduction that keeps the ring inside the image.
        painter.drawRect(ring.adjusted(0, 0, -1, -1));
    }
}

void cDynamicsThresholdMeterWidget::PaintThresholdPointers(QPainter &painter, int row, int left, int right)
{
    using DynamicsThresholdMeterWidgetDetail::Segment;
    // At width 15 (gap 5 to 9) the centre row is white over columns 0 to 3 and 11 to 14, with
    // black at 4 to 5 and 9 to 10. Each row further out loses one column, and the rows four away
    // are black only.
    const int t = row;
    const int l = left;
    const int r = right;
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1));
    Segment(painter, l - 1, l, t);
    Segment(painter, r, r + 1, t);
    for (int k = 1; k <= 3; ++k)
        for (int y : {t - k, t + k})
        {
            Segment(painter, l - 1 - k, l - k, y);
            Segment(painter, r + k, r + 1 + k, y);
        }
    for (int y : {t - 4, t + 4})
    {
        Segment(painter, 0, l - 4, y);
        Segment(painter, r + 4, l + r, y);
    }
    // White goes on after black and covers the inner pixel of each edge pair on the left and the
    // outer one on the right.
    painter.setPen(QPen(Qt::white, 1));
    Segment(painter, 0, l - 2, t);
    Segment(painter, r + 2, l + r, t);
    for (int k = 1; k <= 3; ++k)
        for (int y : {t - k, t + k})
        {
            Segment(painter, 0, l - 2 - k, y);
            Segment(painter, r + 2 + k, l + r, y);
        }
}
