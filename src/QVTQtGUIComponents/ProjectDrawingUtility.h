// The program's drawing utility: the widget library's drawing operations
// plus the value widget's slider, painted in the project's colours.
#pragma once

#include "QtGUIComponents/Widgets/DrawingUtility.h"

class QPainterPath;
class QSize;

class cProjectDrawingUtility : public cDrawingUtility
{
public:
    cProjectDrawingUtility() = default;

    // Any thread (painting into a pixmap the caller owns). A transparent
    // pixmap of the size with the bar (value 0..1) clipped to the slider
    // track, growing from the left or, centred, from the middle.
    void PaintValueWidgetSlider(QPixmap &pixmap, QSize size, float value, bool highlighted,
                                bool centred) override;
    // Any thread. The graphics factory's cached value-widget artwork.
    QImage GetValueWidgetImage(const QSize &size, const QString &key) override;
    QImage GetValueWidgetSliderImage(const QSize &size, const QString &key) override;
    QImage GetPageControlImage(const QSize &size, const QString &key) override;
    QImage GetPageControlPipImage(const QSize &size, const QString &key) override;

    // Any thread. The same bar painted with the painter (on a transparent
    // device of the size).
    static void PaintValueWidgetSliderBar(QPainter &painter, const QSize &size, float value, bool highlighted,
                                          bool centred);

    // The slider track: a band along the bottom whose left end is part of a
    // circle, inset from the bottom and right edges when there is room.
    static QPainterPath GetValueWidgetClipPath(const QSize &size);
};
