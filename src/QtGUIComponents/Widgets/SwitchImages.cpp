/*
 * Holds one image for each pair of switch state and display state and draws it scaled into a
 * widget. The number of states is fixed at construction, and the access methods check both indexes
 * against their ranges before touching mImages.
 */
#include "QtGUIComponents/Widgets/SwitchImages.h"

#include "JTNet/Core/Trace.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QPainter>
#include <QString>
#include <QWidget>

// With a count of 0 there is no valid state, so each later access ends in its range check.
cSwitchImages::cSwitchImages(unsigned char stateCount) : mImages(stateCount)
{
}

void cSwitchImages::SetPixmap(int state, eDisplayState display, const QImage &image)
{
    if (state < 0 || state >= mImages.size() || display < DISPLAY_STATE_UP || display > DISPLAY_STATE_DISABLED)
    {
        ERR_TRACE("cSwitchImages::SetPixmap() state %d of %d does not exist", state, int(mImages.size()));
        return;
    }
    QImage &slot = mImages[state][display];
    // Filling a slot twice is traced, but the new image still replaces the old one.
    if (!slot.isNull())
        ERR_TRACE("cSwitchImages::SetPixmap() where a Pixmap already exists! Are you sure you meant to do this?");
    slot = image;
}

void cSwitchImages::SetPixmapFromFile(int state, eDisplayState display, const QString &path)
{
    // A file that cannot be loaded gives a null image, which leaves the slot empty without a trace
    // here.
    SetPixmap(state, display, QImage(path));
}

QImage cSwitchImages::Get(int state, eDisplayState display) const
{
    // Callers get a null image for a bad index and for an empty slot alike, so isNull covers both.
    if (state < 0 || state >= mImages.size() || display < DISPLAY_STATE_UP || display > DISPLAY_STATE_DISABLED)
        return QImage();
    return mImages[state][display];
}

void cSwitchImages::Paint(QWidget *widget, int state, int display, int top, int right, int bottom, int left,
                          bool rotate) const
{
    if (display < DISPLAY_STATE_UP || display > DISPLAY_STATE_DISABLED || widget == nullptr || state < 0 ||
        state >= mImages.size())
    {
        ERR_TRACE("cSwitchImages::Paint: mNumberOfStates: %d,  StateIndex: %d,  DisplayState: %d,  %s",
                  int(mImages.size()), state, display,
                  widget != nullptr ? widget->objectName().toLocal8Bit().constData() : "NULL");
        return;
    }
    // Painting on a widget works only during its paint event, so Paint has to be called from
    // there.
    QPainter painter(widget);
    cDrawingUtility::SetHighQuality(painter);
    const QImage &image = mImages[state][display];
    if (image.isNull())
        return;
    const int width = widget->width();
    const int height = widget->height();
    const int innerWidth = width - left - right;
    const int innerHeight = height - top - bottom;
    if (!rotate)
    {
        painter.drawImage(QRect(left, top, innerWidth, innerHeight), image);
        return;
    }
    // Moving the origin to the top right corner and turning clockwise makes x run down the widget
    // and y run to the left, hence the swapped sides in the rectangle. For a 40 by 100 widget
    // without margins, the 100 by 40 rectangle runs from (40, 0) to (0, 100) and fills it.
    painter.translate(width, 0);
    painter.rotate(90);
    painter.drawImage(QRect(top, left, innerHeight, innerWidth), image);
}
