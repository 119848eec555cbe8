// The frame and pens every dynamics graph of the processing screens shares:
// the rounded outline of the graph, its plot area inside a margin, and the
// pens of its main and second curves. A style name containing "East" asks
// for the thinner pens of the east screen's small graphs. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPen>
#include <QString>

// The area under a straight-line curve while the graph is active or
// bypassed.
QColor GetDynamicsGraphActiveFillColour();
QColor GetDynamicsGraphBypassedFillColour();

// The rectangle over the whole graph.
QPainterPath GetDynamicsGraphOuterPath(int width, int height, const QString &styleName);
// The plot area: the outline inset by the margin on every side.
QPainterPath GetDynamicsGraphInnerPath(int width, int height, int margin, const QString &styleName);
QPen GetDynamicsGraphPrimaryPen(const QString &styleName);
// The frame's face: a silver gradient across `width`, lightest at its middle.
QBrush GetDynamicsGraphFrameBrush(int width);
// The frame's edge colour, also the corners around a gate graph's plot.
QColor GetDynamicsGraphFrameColour();
QPen GetDynamicsGraphSecondaryPen(const QString &styleName);

class QPainter;
class QPoint;

// The font and colour the scale labels take until a graph is given others.
QFont GetDynamicsGraphScaleFont();
QColor GetDynamicsGraphScaleTextColour();

// What a graph's scale image shows: the grid when the graph draws its scale,
// the labels when it is enabled, in the compressor's layout (lines on pixel
// centres, kept clear of the labels) or the gate's (full length, offset by
// half a scaling unit).
struct sDynamicsGraphScale
{
    bool mGrid = true;
    bool mLabels = true;
    bool mCompressor = false;
    QFont mFont;
    QColor mColour;
};

// The grid at 0, -20, -40 and -60 dB over a w x h plot of the -72..+20 dB
// axes and its labels, as `scale` says.
void PaintDynamicsGraphScale(QPainter &painter, int w, int h, const sDynamicsGraphScale &scale);
// The threshold marker at the left edge: a triangle pointing left at height
// `y`, moved right by `border` where the graph's frame takes room inside
// the plot.
void DrawDynamicsGraphThresholdMarker(QPainter &painter, int y, const QColor &colour, double border);
// A control point: a 16s circle, filled lighter while selected.
void DrawDynamicsGraphPoint(QPainter &painter, const QPoint &centre, const QColor &colour, bool selected);
// Distance from a pointer to the 16s square a control point covers.
double DynamicsGraphPointDistance(const QPoint &pointer, const QPoint &point);
