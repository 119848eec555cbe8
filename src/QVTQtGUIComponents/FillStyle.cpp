/*
 * Builds a QBrush from stored colours and stop positions. The constructors choose between solid
 * and gradient, and each CreateBrush picks only the end points, leaving the colour stops to
 * GradientBrush.
 */
#include "QVTQtGUIComponents/FillStyle.h"

#include <QBrush>
#include <QLinearGradient>
#include <QRectF>
#include <QSizeF>

// The two unused colours become invalid QColors, not the default black; a solid brush reads the
// start colour alone.
sFillStyle::sFillStyle(const QColor &colour) : mStartColour(colour), mMiddleColour(), mEndColour()
{
}

sFillStyle::sFillStyle(bool horizontal, const QColor &start, const QColor &end)
    : mGradient(true), mHorizontal(horizontal), mStartColour(start), mMiddleColour(), mEndColour(end)
{
}

sFillStyle::sFillStyle(bool horizontal, const QColor &start, const QColor &middle, const QColor &end)
    : mGradient(true), mHorizontal(horizontal), mStartColour(start), mMiddleColour(middle), mEndColour(end),
      mUseMiddle(true)
{
}

sFillStyle::sFillStyle(bool horizontal, const QColor &start, const QColor &middle, const QColor &end,
                       bool useMiddle, double startPos, double middlePos, double endPos)
    : mGradient(true), mHorizontal(horizontal), mStartColour(start), mMiddleColour(middle), mEndColour(end),
      mUseMiddle(useMiddle), mStartPos(startPos), mMiddlePos(middlePos), mEndPos(endPos)
{
}

QBrush sFillStyle::GradientBrush(const QPointF &from, const QPointF &to) const
{
    QLinearGradient gradient(from, to);
    // Stop positions are fractions of the line and must lie within 0 to 1, or QGradient ignores
    // them.
    gradient.setColorAt(mStartPos, mStartColour);
    if (mUseMiddle)
        gradient.setColorAt(mMiddlePos, mMiddleColour);
    gradient.setColorAt(mEndPos, mEndColour);
    return QBrush(gradient);
}

QBrush sFillStyle::CreateBrush() const
{
    if (!mGradient)
        return QBrush(mStartColour);
    return GradientBrush(QPointF(0, 0), QPointF(1, 1));
}

QBrush sFillStyle::CreateBrush(const QSizeF &size) const
{
    if (!mGradient)
        return QBrush(mStartColour);
    return GradientBrush(QPointF(0, 0), mHorizontal ? QPointF(size.width(), 0) : QPointF(0, size.height()));
}

QBrush sFillStyle::CreateBrush(const QRectF &rect) const
{
    if (!mGradient)
        return QBrush(mStartColour);
    // Follows the rectangle's own position: a vertical gradient over (10, 20) sized 100 x 50 runs
    // from (10, 20) to (10, 70).
    return GradientBrush(rect.topLeft(), mHorizontal ? rect.topRight() : rect.bottomLeft());
}
