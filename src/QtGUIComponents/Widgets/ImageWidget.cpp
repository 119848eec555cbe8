/*
 * Paints a held image, either given directly or fetched by name from a process-wide icon source.
 * An icon is fetched for the widget's size and again on each resize, so the source has to be
 * installed before the first icon is set for it to show at once.
 */
#include "QtGUIComponents/Widgets/ImageWidget.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QPainter>
#include <QResizeEvent>

#include <atomic>

namespace ImageWidgetDetail
{
std::atomic<IconImageFunction> gIconSource{nullptr};
}

void SetIconImageSource(IconImageFunction source)
{
    ImageWidgetDetail::gIconSource.store(source);
}

QImage GetIconImage(const QSize &size, const QString &name)
{
    // Loaded once, so the null test and the call use the same pointer even if another thread
    // installs a source in between.
    const IconImageFunction source = ImageWidgetDetail::gIconSource.load();
    return source != nullptr ? source(size, name) : QImage();
}

cImageWidget::cImageWidget(QWidget *parent) : cSquishableWidget(parent)
{
    mSquishable = false;
    mSquishNominalParent = false;
    setMinimumSize(1, 1);
}

void cImageWidget::SetImage(const QImage &image, eScaleMode mode)
{
    mImage = image;
    mScaleMode = mode;
    if (mode == FIXED_TO_IMAGE)
    {
        setMinimumSize(mImage.size());
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    cDrawingUtility::Update(this);
}

void cImageWidget::SetIcon(const QString &name, eScaleMode mode)
{
    // Name and flag are set first because SetImage can resize the widget, and resizeEvent reads
    // both.
    mIconName = name;
    mIcon = true;
    SetImage(GetIconImage(size(), name), mode);
}

QSize cImageWidget::sizeHint() const
{
    return minimumSizeHint();
}

QSize cImageWidget::minimumSizeHint() const
{
    // A fixed size policy holds the widget to its size hint, so returning the minimum size makes a
    // layout give it the image's size.
    return minimumSize();
}

void cImageWidget::paintEvent(QPaintEvent *)
{
    if (mImage.isNull())
        return;
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    if (mScaleMode == STRETCHED)
        painter.drawImage(rect(), mImage);
    else
        painter.drawImage(QPoint(0, 0), mImage);
}

void cImageWidget::resizeEvent(QResizeEvent *event)
{
    cSquishableWidget::resizeEvent(event);
    if (mIcon)
        SetImage(GetIconImage(event->size(), mIconName), FIXED_TO_IMAGE);
    else
        cDrawingUtility::Update(this);
}
