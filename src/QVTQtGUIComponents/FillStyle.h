// How to fill an area: one solid colour, or a linear gradient of two or
// three colours along the width or the height. Makes the brush for a size
// or a rectangle.
#pragma once

#include <QColor>

class QBrush;
class QRectF;
class QSizeF;

struct sFillStyle
{
    sFillStyle() = default;
    explicit sFillStyle(const QColor &colour);
    sFillStyle(bool horizontal, const QColor &start, const QColor &end);
    sFillStyle(bool horizontal, const QColor &start, const QColor &middle, const QColor &end);
    sFillStyle(bool horizontal, const QColor &start, const QColor &middle, const QColor &end, bool useMiddle,
               double startPos, double middlePos, double endPos);

    // Gradients run over QLinearGradient's default line (0,0)-(1,1).
    QBrush CreateBrush() const;
    // From (0,0) to (width,0) when horizontal, else to (0,height).
    QBrush CreateBrush(const QSizeF &size) const;
    // From the top-left corner to the top-right, or to the bottom-left.
    QBrush CreateBrush(const QRectF &rect) const;

    bool mGradient = false;
    bool mHorizontal = false;
    QColor mStartColour{0, 0, 0};
    QColor mMiddleColour{0, 0, 0};
    QColor mEndColour{0, 0, 0};
    bool mUseMiddle = false;
    double mStartPos = 0.0;
    double mMiddlePos = 0.5;
    double mEndPos = 1.0;

private:
    QBrush GradientBrush(const QPointF &from, const QPointF &to) const;
};
