/*
 * Fills itself with one colour, as a plain rectangle or through a rounded path, and optionally
 * reports presses and releases. Changes of colour, alpha or radius go through SetOpacity before
 * the repaint, because Qt must know whether the paint will cover every pixel. Mouse events and the
 * gesture calls end in the same two signals.
 */
#include "QtGUIComponents/Widgets/ColouredWidget.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QMouseEvent>
#include <QPainter>

cColouredWidget::cColouredWidget(QWidget *parent, const QColor &colour) : cSingleTouchWidget(parent), mColour(colour)
{
    mSquishable = false;
    SetOpacity();
}

void cColouredWidget::SetColour(const QColor &colour)
{
    mColour = colour;
    SetOpacity();
    cDrawingUtility::Update(this);
}

void cColouredWidget::SetAlpha(int alpha)
{
    mColour.setAlpha(alpha);
    SetOpacity();
    cDrawingUtility::Update(this);
}

void cColouredWidget::SetCornerRadius(int first, int second)
{
    mFirstRadius = first;
    mSecondRadius = second;
    SetOpacity();
    cDrawingUtility::Update(this);
}

void cColouredWidget::SetRoundedCornerFlags(int flags)
{
    mRoundedCornerFlags = flags;
    // The flags play no part in HasAlpha, so the opaque attribute needs no refresh here.
    cDrawingUtility::Update(this);
}

void cColouredWidget::SetOpacity()
{
    setAttribute(Qt::WA_OpaquePaintEvent, !HasAlpha());
}

bool cColouredWidget::HasAlpha() const
{
    // Any non-zero radius counts as see-through, since the cut corners show what lies behind; so
    // does an alpha of 254.
    return mColour.alpha() != 255 || mFirstRadius != 0 || mSecondRadius != 0;
}

void cColouredWidget::SetMouseReportingEnabled(bool enabled)
{
    mMouseReporting = enabled;
    mPressRedirect = false;
    mReleaseRedirect = false;
}

void cColouredWidget::SetMousePressRedirect(bool)
{
    mPressRedirect = false;
}

void cColouredWidget::SetMouseReleaseRedirect(bool)
{
    mReleaseRedirect = false;
}

void cColouredWidget::BeginGesture(QPoint point)
{
    if (mMouseReporting)
        emit Pressed(point);
}

void cColouredWidget::UpdateGesture(QPoint)
{
}

void cColouredWidget::EndGesture(QPoint point)
{
    // A release too far away is not reported, so a receiver must cope with a Pressed that has no
    // matching Released.
    if (mMouseReporting && cUIUtility::IsNearBounds(rect(), point, 20))
        emit Released(point);
}

void cColouredWidget::mousePressEvent(QMouseEvent *event)
{
    // A reported left press stops here; other buttons, and all presses while reporting is off, go
    // to the base class.
    if (mMouseReporting && event->button() == Qt::LeftButton)
        emit Pressed(event->localPos().toPoint());
    else
        cSingleTouchWidget::mousePressEvent(event);
}

void cColouredWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (mMouseReporting && event->button() == Qt::LeftButton)
    {
        if (cUIUtility::IsNearBounds(this, event))
            emit Released(event->localPos().toPoint());
    }
    else
    {
        cSingleTouchWidget::mouseReleaseEvent(event);
    }
}

void cColouredWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (mFirstRadius == 0 && mSecondRadius == 0)
    {
        painter.fillRect(rect(), mColour);
        return;
    }
    cDrawingUtility::SetHighQuality(painter);
    // Started anew for each paint; otherwise the outlines of earlier sizes would pile up in the
    // path.
    mOutline = QPainterPath();
    // The second radius goes before the first, and the corners run clockwise, so bottom right
    // precedes bottom left, unlike the order of the flag bits.
    cDrawingUtility::DrawMajorMinorRoundedRect(mOutline, QRectF(0, 0, width(), height()), mSecondRadius, mFirstRadius,
                                               mRoundedCornerFlags & CORNER_TOP_LEFT,
                                               mRoundedCornerFlags & CORNER_TOP_RIGHT,
                                               mRoundedCornerFlags & CORNER_BOTTOM_RIGHT,
                                               mRoundedCornerFlags & CORNER_BOTTOM_LEFT);
    painter.fillPath(mOutline, QBrush(mColour));
}
