/*
 * Shows a position from 0 to 1 as a bar made of two images, the "on" image up to the level and the
 * "off" image beyond it. A position is clamped, mirrored if the meter is inverted, and turned into
 * a level in image pixels; only the strip between old and new level is then repainted. Init has to
 * come first, as it supplies the images and the pixel range that this conversion uses.
 */
#include "QVTQtGUIComponents/UserControlMeter.h"

#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QPainter>

cUserControlMeter::cUserControlMeter(int controlFlags, QWidget *parent) : cUserControl(controlFlags, parent)
{
    // Queued, so update() runs in the widget's own thread even if the level was set from another
    // one.
    connect(this, &cUserControlMeter::UpdateThisRect, this, &cUserControlMeter::UpdateRect, Qt::QueuedConnection);
}

void cUserControlMeter::Init(const QString &style, int endMargin, int startMargin, bool vertical)
{
    const auto image = [&](const char *suffix) {
        // The images are made for the size at this moment, so the widget must be sized first. An
        // empty size gives null pixmaps, and nothing is painted.
        if (size().isEmpty())
            return QPixmap();
        return cGraphicsFactory::Instance()->GetSharedPixmap<cProjectGraphicsFactory::UserControlMeter>(
            size(), style + QLatin1String(suffix));
    };
    Init(image("_OFF"), image("_OFF_GLOW"), image("_ON"), image("_ON_GLOW"), image("_DISABLED"), endMargin,
         startMargin, vertical);
}

void cUserControlMeter::Init(const QPixmap &off, const QPixmap &offGlow, const QPixmap &on, const QPixmap &onGlow,
                             const QPixmap &disabled, int endMargin, int startMargin, bool vertical)
{
    mOff = off;
    mOffGlow = offGlow;
    mOn = on;
    mOnGlow = onGlow;
    mDisabled = disabled;
    mVertical = vertical;
    // Init resets the direction, so SetInverted has to be called after it.
    mInverted = false;
    const int length = vertical ? on.height() : on.width();
    // The margins keep the level off the image's ends: a length of 200 with start margin 10 and
    // end margin 20 gives a range of 10 to 180 and a span of 170.
    mMaximum = length - endMargin;
    mMinimum = startMargin;
    mSpan = mMaximum - mMinimum;
}

void cUserControlMeter::Init(const QPixmap &off, const QPixmap &on, const QPixmap &disabled, int endMargin,
                             int startMargin, bool vertical)
{
    Init(off, off, on, on, disabled, endMargin, startMargin, vertical);
}

void cUserControlMeter::UpdateToPos(float position)
{
    const float stored = position < 0.0f ? 0.0f : position > 1.0f ? 1.0f : position;
    mPosition.exchange(stored);
    const float shown = mInverted ? 1.0f - stored : stored;
    int level = mMinimum;
    // The two ends are set exactly instead of through float rounding. In the range 10 to 180, a
    // position of 0.5 gives level 95.
    if (shown >= 1.0f)
        level = mMaximum;
    else if (shown > 0.0f)
        level = qBound(mMinimum, int(float(mSpan) * shown + float(mMinimum)), mMaximum);
    SetLevelInPixels(level);
}

void cUserControlMeter::SetCurrentPos(float position)
{
    const float before = mPosition.load();
    UpdateToPos(position);
    const float after = mPosition.load();
    // Compares clamped values, so going from 1.0 to 1.5 sends no signal.
    if (after != before)
        emit PositionChanged(after);
}

void cUserControlMeter::SetLevelInPixels(int level)
{
    const int old = mLevel.exchange(level);
    if (old == level)
        return;
    const int low = qMin(old, level);
    const int high = qMax(old, level);
    // A vertical level counts up from the bottom while y counts down from the top: at height 200,
    // going from 50 to 80 marks rows 120 to 149.
    const QRect dirty = mVertical ? QRect(QPoint(0, height() - high), QPoint(width() - 1, height() - low - 1))
                                  : QRect(QPoint(low, 0), QPoint(high - 1, height() - 1));
    if (!dirty.isEmpty())
        CallUpdateRect(dirty);
}

void cUserControlMeter::SetInverted(bool inverted)
{
    mInverted = inverted;
    UpdateToPos(mPosition.load());
    Repaint();
}

void cUserControlMeter::CallUpdateRect(QRect rect)
{
    // A hidden meter needs no request, since it is painted with the current level when shown.
    if (isVisible() && !isHidden() && !rect.isEmpty())
        emit UpdateThisRect(rect);
}

void cUserControlMeter::UpdateRect(QRect DirtyRect)
{
    update(DirtyRect);
}

void cUserControlMeter::Draw(QPainter &painter, const QPixmap &image, const QRect &part) const
{
    // Also keeps the divisions below from meeting a zero width or height.
    if (image.isNull() || part.isEmpty())
        return;
    // The images may be drawn at another size than the widget's: the part
    // lands where it falls in the widget's own scale.
    const double sx = double(width()) / image.width();
    const double sy = double(height()) / image.height();
    painter.drawPixmap(QRectF(part.x() * sx, part.y() * sy, part.width() * sx, part.height() * sy), image, part);
}

void cUserControlMeter::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    if (IsBypassed())
    {
        if (!mDisabled.isNull())
            painter.drawPixmap(rect(), mDisabled);
        return;
    }
    const bool glow = IsDisplayedAsConnected();
    const QPixmap &on = glow ? mOnGlow : mOn;
    const QPixmap &off = glow ? mOffGlow : mOff;
    if (on.isNull() || off.isNull())
        return;
    // Read once, so both images meet at the same pixel even if the level changes during the paint.
    const int level = mLevel.load();
    if (mVertical)
    {
        const int h = on.height();
        // With height 200 and level 95, the "on" image fills rows 105 to 199 and the "off" image
        // rows 0 to 104.
        Draw(painter, on, QRect(0, h - level, on.width(), level));
        Draw(painter, off, QRect(0, 0, off.width(), h - level));
    }
    else
    {
        Draw(painter, on, QRect(0, 0, level, on.height()));
        Draw(painter, off, QRect(level, 0, off.width() - level, off.height()));
    }
}
