/*
 * Draws a scroll bar from two factory pixmaps, a groove the size of the widget and a thumb of
 * fixed length. Each resize fetches both again through CreateImages, and paintEvent places the
 * thumb where GetScrollerRect puts it for the current value.
 */
#include "QVTQtGUIComponents/CustomScrollBar.h"

#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

cCustomScrollBar::cCustomScrollBar(QWidget *parent, bool horizontal, unsigned char thumbLength,
                                   unsigned char thickness, const QColor &background)
    : QScrollBar(horizontal ? Qt::Horizontal : Qt::Vertical, parent), mThumbLength(thumbLength),
      mThickness(thickness), mBackground(background)
{
    CreateImages(horizontal ? QSize(mThumbLength, mThickness) : QSize(mThickness, mThumbLength));
}

void cCustomScrollBar::CreateImages(const QSize &thumbSize)
{
    const bool horizontal = orientation() == Qt::Horizontal;
    auto *factory = cGraphicsFactory::Instance();
    mThumb = factory->GetSharedPixmap<cProjectGraphicsFactory::ListboxSlider>(
        thumbSize, horizontal ? "CustomScrollBar Horizontal" : "CustomScrollBar Vertical");
    // Taken from the widget's current size, so it must be set before the groove is requested
    // below.
    mGrooveRect = rect();
    mGroove = factory->GetSharedPixmap<cProjectGraphicsFactory::ListboxSliderGroove>(
        mGrooveRect.size(), horizontal ? "DEFAULT Horizontal" : "DEFAULT");
}

void cCustomScrollBar::resizeEvent(QResizeEvent *event)
{
    QScrollBar::resizeEvent(event);
    // The thumb's length stays as constructed, while its thickness follows the widget, whatever
    // thickness the layout gave it.
    CreateImages(orientation() == Qt::Horizontal ? QSize(mThumbLength, height()) : QSize(width(), mThumbLength));
}

QSize cCustomScrollBar::sizeHint() const
{
    // The style's metrics are only final once the widget is polished.
    ensurePolished();
    QStyleOptionSlider option;
    initStyleOption(&option);
    const int minimum = style()->pixelMetric(QStyle::PM_ScrollBarSliderMin, &option, this);
    // Room for the style's shortest slider plus one thickness at each end: a minimum of 20 and a
    // thickness of 10 ask for 40 x 10.
    const QSize content = orientation() == Qt::Horizontal ? QSize(minimum + 2 * mThickness, mThickness)
                                                          : QSize(mThickness, minimum + 2 * mThickness);
    return style()
        ->sizeFromContents(QStyle::CT_ScrollBar, &option, content, this)
        .expandedTo(QApplication::globalStrut());
}

QRect cCustomScrollBar::GetScrollerRect() const
{
    const int range = maximum() - minimum();
    // Nothing to scroll; returning here also avoids dividing by zero below.
    if (range == 0)
        return QRect(QPoint(0, 0), mThumb.size());
    // The thumb travels over the length it does not cover itself. With a range of 0 to 200, value
    // 50, height 300 and a 60-pixel thumb, its top is 50 * 240 / 200 = 60. The product is taken as
    // a double, so large values cannot overflow an int.
    if (orientation() == Qt::Vertical)
        return QRect(QPoint(0, static_cast<int>(static_cast<double>(value()) * (height() - mThumb.height()) / range)),
                     mThumb.size());
    return QRect(QPoint(static_cast<int>(static_cast<double>(value()) * (width() - mThumb.width()) / range), 0),
                 mThumb.size());
}

void cCustomScrollBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    // Painted from back to front: background, groove, thumb. A missing pixmap is skipped and
    // leaves the layer beneath showing.
    painter.fillRect(rect(), mBackground);
    if (!mGroove.isNull())
        painter.drawPixmap(mGrooveRect, mGroove);
    if (!mThumb.isNull())
        painter.drawPixmap(GetScrollerRect(), mThumb);
}
