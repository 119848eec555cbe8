/*
 * Shared pieces for the image painters: blank and three-band canvases, the blocking colour and the
 * once-only trace of styles a painter cannot draw. An empty size gives a null canvas, which is
 * returned unpainted. The only shared state is the set of traced failures, guarded by a mutex
 * because painters run on several threads.
 */
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"

#include "JTNet/Core/Trace.h"

#include <QColor>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QSet>
#include <QSize>
#include <QString>

template class cGraphicsFactoryInterface<cProjectGraphicsFactory>;

QImage cProjectGraphicsFactory::TransparentCanvas(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (!image.isNull())
        image.fill(QColor(0, 0, 0, 0));
    return image;
}

QImage cProjectGraphicsFactory::GetThreeColourPixmap(const QSize &size, const QColor &c1, const QColor &c2,
                                                     const QColor &c3, int a, int b, int c, int d)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(c1);
    QPainter painter(&image);
    const int width = size.width();
    // The order of the fills matters: with a=2, b=6, c=5, d=1 the second covers rows 2 to 6, then
    // the third takes row 6 back to c1.
    painter.fillRect(QRect(0, 0, width, a), c3);
    painter.fillRect(QRect(0, a, width, c), c2);
    painter.fillRect(QRect(0, b, width, d), c1);
    return image;
}

bool cProjectGraphicsFactory::TraceFailedStyle(const char *painter, const QString &style)
{
    // Bounded, so that a stream of made-up styles cannot grow it without
    // end; past the bound every failure is traced again.
    static constexpr int MAX_REMEMBERED = 4096;
    static QMutex mutex;
    static QSet<QString> traced; // guarded by mutex
    // The newline keeps painter and style apart, so that different pairs do not join into one key.
    const QString key = QString::fromLatin1(painter) + QLatin1Char('\n') + style;
    {
        QMutexLocker lock(&mutex);
        if (traced.contains(key))
            return false;
        if (traced.size() < MAX_REMEMBERED)
            traced.insert(key);
    }
    ERR_TRACE("cProjectGraphicsFactory: %s cannot paint %s", painter, style.toLocal8Bit().constData());
    return true;
}

QColor cProjectGraphicsFactory::GetBlockingLayerColour()
{
    return QColor(25, 25, 25, 170);
}
