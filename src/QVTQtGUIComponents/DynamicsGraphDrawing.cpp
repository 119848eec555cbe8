/*
 * Stateless helpers that give the dynamics graphs their common look: colours, pens, frame paths,
 * the dB scale, and the drag points with their hit distance. Pen widths, markers and points grow
 * with the screen scaling factor, read afresh on each call. A style name selects between two looks
 * in the pen helpers. The scale painter puts input level across and output level up on one 92 dB
 * range, from 20 dB at the right and top edges down to -72 dB.
 */
#include "QVTQtGUIComponents/DynamicsGraphDrawing.h"

#include "Constants/Colours.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPoint>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace DynamicsGraphDrawingDetail
{
const QColor PRIMARY_COLOUR(0, 174, 239);
const QColor EAST_PRIMARY_COLOUR(107, 198, 255);
const QColor SECONDARY_COLOUR(82, 87, 92);
const QColor FRAME_EDGE(167, 169, 172);
const QColor FRAME_MIDDLE(230, 230, 230);

double Factor()
{
    return cScreenScaling::GetScalingFactor();
}

// Case matters: the east screen's style names are spelled this way.
bool IsEast(const QString &styleName)
{
    return styleName.contains(QLatin1String("East"), Qt::CaseSensitive);
}

QPen CurvePen(const QColor &colour, const QString &styleName)
{
    // At factor 1 the east look draws one pixel wide and the other two.
    const double width = IsEast(styleName) ? Factor() : 2.0 * Factor();
    return QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// The graphs are square-cornered in both looks; the path stays a rounded
// rectangle of radius 0 so a look with corners needs only a radius.
QPainterPath Plain(const QRectF &rect)
{
    QPainterPath path;
    // A rectangle with no area yields an empty path, which draws nothing, so callers can pass a
    // graph that has no size yet.
    if (rect.width() <= 0.0 || rect.height() <= 0.0)
        return path;
    path.addRoundedRect(rect, 0.0, 0.0);
    return path;
}
} // namespace DynamicsGraphDrawingDetail

QColor GetDynamicsGraphActiveFillColour() { return GRAPH_OVERLAY_FILL_COLOUR; }
QColor GetDynamicsGraphBypassedFillColour() { return GRAPH_FILL_COLOUR; }

QPainterPath GetDynamicsGraphOuterPath(int width, int height, const QString &)
{
    return DynamicsGraphDrawingDetail::Plain(QRectF(0.0, 0.0, width, height));
}

QPainterPath GetDynamicsGraphInnerPath(int width, int height, int margin, const QString &)
{
    // The arguments are 16-bit unsigned on the wire of the styles.
    const UWORD w = UWORD(width);
    const UWORD h = UWORD(height);
    const UWORD m = UWORD(margin);
    // A width of 200 with margin 10 leaves 180 from x = 10. A margin of 60 on a width of 100
    // leaves -20, and Plain then returns an empty path.
    return DynamicsGraphDrawingDetail::Plain(QRectF(m, m, int(w) - 2 * int(m), int(h) - 2 * int(m)));
}

QPen GetDynamicsGraphPrimaryPen(const QString &styleName)
{
    using namespace DynamicsGraphDrawingDetail;
    return CurvePen(IsEast(styleName) ? EAST_PRIMARY_COLOUR : PRIMARY_COLOUR, styleName);
}

QBrush GetDynamicsGraphFrameBrush(int width)
{
    using namespace DynamicsGraphDrawingDetail;
    // Runs across the width only: darker at both sides, lightest in the middle.
    QLinearGradient gradient(0, 0, width, 0);
    gradient.setColorAt(0.0, FRAME_EDGE);
    gradient.setColorAt(0.5, FRAME_MIDDLE);
    gradient.setColorAt(1.0, FRAME_EDGE);
    return QBrush(gradient);
}

QColor GetDynamicsGraphFrameColour() { return DynamicsGraphDrawingDetail::FRAME_EDGE; }

QPen GetDynamicsGraphSecondaryPen(const QString &styleName)
{
    return DynamicsGraphDrawingDetail::CurvePen(DynamicsGraphDrawingDetail::SECONDARY_COLOUR, styleName);
}

namespace DynamicsGraphDrawingDetail
{
const QColor GRID_COLOUR(29, 29, 29);
const QColor LABEL_COLOUR(167, 169, 172);
constexpr int LABEL_WIDTH = 19;
constexpr int LABEL_HEIGHT = 15;
// Explicitly signed, as plain char is unsigned on some platforms and could not hold the negative
// levels.
const signed char DB_LINES[] = {0, -20, -40, -60};
} // namespace DynamicsGraphDrawingDetail

QFont GetDynamicsGraphScaleFont() { return cFontManager::Instance()->mScaledFont8.mFont; }

QColor GetDynamicsGraphScaleTextColour() { return DynamicsGraphDrawingDetail::LABEL_COLOUR; }

// The grid goes first so the labels lie on top of it. Both passes work out positions with the same
// formula, which keeps each label centred on its line.
void PaintDynamicsGraphScale(QPainter &painter, int w, int h, const sDynamicsGraphScale &scale)
{
    using namespace DynamicsGraphDrawingDetail;
    const double s = Factor();
    if (scale.mGrid)
    {
        // The compressor's lines lie on pixel centres and leave room for the
        // labels; the gate's are offset by half a scaling unit, full length.
        const double offset = scale.mCompressor ? 0.5 : s / 2.0;
        // Vertical lines stop above the row of input labels along the bottom.
        const double bottom = scale.mCompressor && scale.mLabels ? h - LABEL_HEIGHT : h;
        // With labels, 21 starts the horizontal lines just clear of the 19-pixel label column.
        const double left = !scale.mCompressor ? 0 : scale.mLabels ? 21 : 2;
        painter.setPen(QPen(GRID_COLOUR, s));
        for (signed char level : DB_LINES)
        {
            // Distance from the right edge, as y is from the top. On a 184 by 184 graph, 0 dB
            // gives 40 for both, so x = 144 and y = 40; -60 dB gives 160, so x = 24 and y = 160.
            const int c = int((20 - level) * w / 92.0);
            const int y = int((20 - level) * h / 92.0);
            painter.drawLine(QPointF(w - c + offset, 0), QPointF(w - c + offset, bottom));
            painter.drawLine(QPointF(left, y + offset), QPointF(w, y + offset));
        }
    }
    if (!scale.mLabels)
        return;
    painter.setFont(scale.mFont);
    painter.setPen(scale.mColour);
    // The compressor's labels sit against the left and bottom edges; the
    // gate's one pixel in from the left and one pixel lower.
    const int levelX = scale.mCompressor ? 0 : 1;
    const int inputTop = scale.mCompressor ? h - LABEL_HEIGHT : h - 14;
    for (signed char level : DB_LINES)
    {
        const int c = int((20 - level) * w / 92.0);
        const int y = int((20 - level) * h / 92.0);
        const QString text = QString::number(int(level));
        // Half of 15 is cut to 7, so the box covers seven rows either side of y and the text
        // centres on the line.
        painter.drawText(QRect(levelX, y - LABEL_HEIGHT / 2, LABEL_WIDTH, LABEL_HEIGHT),
                         Qt::AlignRight | Qt::AlignVCenter, text);
        painter.drawText(QRect(w - c - LABEL_WIDTH / 2, inputTop, LABEL_WIDTH, LABEL_HEIGHT), Qt::AlignCenter, text);
    }
}

// An open triangle pointing left, its tip on row y. At factor 1 with border 2 the tip is at x = 3
// and the back edge at x = 8, from y - 5 to y + 5.
void DrawDynamicsGraphThresholdMarker(QPainter &painter, int y, const QColor &colour, double border)
{
    const double s = DynamicsGraphDrawingDetail::Factor();
    painter.setPen(QPen(colour, 2.0 * s));
    painter.setBrush(Qt::NoBrush);
    const QPointF tip(s + border, y);
    const QPointF top(6.0 * s + border, y - 5.0 * s);
    const QPointF bottom(6.0 * s + border, y + 5.0 * s);
    painter.drawLine(tip, top);
    painter.drawLine(top, bottom);
    painter.drawLine(bottom, tip);
}

void DrawDynamicsGraphPoint(QPainter &painter, const QPoint &centre, const QColor &colour, bool selected)
{
    const double s = DynamicsGraphDrawingDetail::Factor();
    painter.setPen(QPen(colour, 2.0 * s));
    // A selected point is filled with a brighter, partly see-through shade of its own colour, so
    // the curve beneath still shows; others are outline only.
    QColor fill = selected ? colour.lighter(150) : QColor(Qt::transparent);
    if (selected)
        fill.setAlpha(150);
    painter.setBrush(fill);
    const int half = int(8.0 * s);
    // QRect includes both corner points, hence half - 1: at factor 1 a centre of 50 covers 42 to
    // 57, sixteen pixels.
    painter.drawEllipse(QRect(centre - QPoint(half, half), centre + QPoint(half - 1, half - 1)));
}

// Measures to the square round the point, not to its centre, so a pointer anywhere within that
// square gets 0. At factor 1 a pointer 11 across and 12 down is 3 and 4 beyond the edges, which
// gives 5.
double DynamicsGraphPointDistance(const QPoint &pointer, const QPoint &point)
{
    const double half = 8.0 * DynamicsGraphDrawingDetail::Factor();
    const double dx = std::max(0.0, std::abs(double(pointer.x() - point.x())) - half);
    const double dy = std::max(0.0, std::abs(double(pointer.y() - point.y())) - half);
    return std::sqrt(dx * dx + dy * dy);
}
