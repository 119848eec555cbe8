// One triangle strip of coloured vertices that draws a whole EQ graph in
// one scene-graph node: lines as two feathered half-strips, fills between
// a curve and a base line, pieces joined by degenerate triangles, and a
// half-plane clipper that keeps the result a valid strip. Colours in the
// vertices are premultiplied by alpha.
#pragma once

#include <QColor>
#include <QPointF>
#include <QSGGeometry>
#include <QVector>

#include <vector>

class cPEQGraphStrip
{
public:
    using tVertex = QSGGeometry::ColoredPoint2D;
    using tStrip = std::vector<tVertex>;

    static tVertex Vertex(const QPointF &point, const QColor &premultiplied);
    static QColor Premultiplied(const QColor &colour);

    // Side true offsets to the left of the direction of travel.
    void DrawLineHalf(const QVector<QPointF> &points, const QColor &colour, bool side, float thickness);
    void DrawLine(const QVector<QPointF> &points, const QColor &colour, float thickness);
    void DrawFill(float baseY, const QVector<QPointF> &points, const QColor &colour);
    // A ring around the centre, and, when filled, the disc inside it.
    void DrawRing(const QPointF &centre, float radius, const QColor &lineColour, float thickness, bool filled,
                  const QColor &fillColour);
    void ClipTo(const QPointF &linePoint, const QPointF &direction);

    const tStrip &Vertices() const { return mStrip; }
    bool IsEmpty() const { return mStrip.empty(); }

    // What lies on the side of the line through P along D where
    // (V - P) x D > 0 is cut away.
    static tStrip ClipTriangleStrip(const tStrip &strip, const QPointF &linePoint, const QPointF &direction);
    static int GetClipCode(const QPointF &linePoint, const QPointF &direction, const tVertex &a, const tVertex &b,
                           const tVertex &c);
    static bool GetLineLineSegmentIntersection(const QPointF &linePoint, const QPointF &direction, const tVertex &a,
                                               const tVertex &b, tVertex &out);

private:
    // Repeats the last vertex and appends the first of the next piece.
    void Join(const tVertex &first);

    tStrip mStrip;
};
