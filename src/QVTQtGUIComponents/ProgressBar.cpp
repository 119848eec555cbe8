/*
 * Draws a bar from three factory images and moves it on progress reports that may come from any
 * thread. ProgressUpdate and Finished pass their work to the widget's own thread, ApplyProgress
 * decides whether the growth is wide enough to show, and paintEvent derives the fill width and the
 * cap's place from the value.
 */
#include "QVTQtGUIComponents/ProgressBar.h"

#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"

#include <QMetaObject>
#include <algorithm>
#include <QPainter>
#include <QThread>

cProgressBar::cProgressBar(QWidget *parent, int step) : QProgressBar(parent), mStep(step)
{
    // A bar inside a parent carries the parent's name, empty or not, so a
    // bar of an unnamed popup is still told apart from a free-standing one.
    setObjectName(parent != nullptr ? QStringLiteral("ProgressBar:") + parent->objectName()
                                    : QStringLiteral("ProgressBar"));
    setRange(0, MAXIMUM);
    setValue(0);
    setTextVisible(false);
    CreatePixmaps();
}

void cProgressBar::CreatePixmaps()
{
    auto *factory = cGraphicsFactory::Instance();
    mBackground = factory->GetImage<cProjectGraphicsFactory::ProgressBarBackground>(
        size(), QStringLiteral("PROGRESS_BAR_BACKGROUND"));
    mBar = factory->GetImage<cProjectGraphicsFactory::ProgressBar>(size(), QStringLiteral("PROGRESS_BAR"));
    mEnd = factory->GetImage<cProjectGraphicsFactory::ProgressBarEnd>(size(), QStringLiteral("PROGRESS_BAR_END"));
    mPixmapsMade = true;
}

void cProgressBar::resizeEvent(QResizeEvent *event)
{
    QProgressBar::resizeEvent(event);
    // The images are fetched for the widget's exact size, so those made by the constructor no
    // longer fit after a resize.
    CreatePixmaps();
}

void cProgressBar::ProgressUpdate(qint64 done, qint64 total)
{
    // QProgressBar may only be touched on its own thread; the context object
    // drops the call if the bar is gone by then.
    if (QThread::currentThread() == thread())
        ApplyProgress(done, total);
    else
        QMetaObject::invokeMethod(
            this, [this, done, total] { ApplyProgress(done, total); }, Qt::QueuedConnection);
}

void cProgressBar::Finished()
{
    // Sets the value without the step test of ApplyProgress, so the last few pixels are filled
    // even when they are fewer than a step.
    if (QThread::currentThread() == thread())
        setValue(MAXIMUM);
    else
        QMetaObject::invokeMethod(
            this, [this] { setValue(MAXIMUM); }, Qt::QueuedConnection);
}

void cProgressBar::ApplyProgress(qint64 done, qint64 total)
{
    if (total <= 0 || done < 0)
        return;
    // Capping at the total keeps the value within 255: 50 of 200 gives 50 * 255 / 200 = 63.
    const qint64 wanted = std::min<qint64>(done, total) * MAXIMUM / total;
    // At width 510, going from 63 to 65 is 510 * 2 / 255 = 4 pixels, so a step of 5 waits for
    // more.
    if (qint64(width()) * (wanted - value()) / MAXIMUM >= mStep)
        setValue(int(wanted));
}

int cProgressBar::ProgressWidth() const
{
    return maximum() > 0 ? int(qint64(value()) * width() / maximum()) : 0;
}

QRect cProgressBar::GetEndRect() const
{
    // The cap's right edge lies on the end of the fill, so at value 0 it is wholly left of the
    // widget.
    return QRect(ProgressWidth() - mEnd.width(), 0, mEnd.width(), mEnd.height());
}

void cProgressBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect whole = rect();
    if (!mBackground.isNull())
        painter.drawImage(whole, mBackground);
    // The bar image is drawn at full size and cut off by the clip, so its artwork is not squeezed
    // at low values.
    painter.setClipRect(QRect(0, 0, ProgressWidth(), height()));
    if (!mBar.isNull())
        painter.drawImage(whole, mBar);
    painter.setClipRect(whole);
    if (!mEnd.isNull())
        painter.drawImage(GetEndRect().topLeft(), mEnd);
}
