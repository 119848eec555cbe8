/*
 * Collects the lines, fills and rings of a graph in one triangle strip, in drawing order. Each
 * shape is appended after a zero-area bridge, so separate shapes can share the strip. A line is
 * two halves that fade from full colour on its points to clear at half the thickness, which
 * softens its edges. Clipping rewrites the strip built so far, so shapes to be cut must be added
 * before it and shapes to stay whole after it.
 */
#include "QtGUIComponents/qml/PEQGraphStrip.h"

#include "JTNet/Core/Trace.h"

#include <algorithm>
#include <cmath>

namespace PEQGraphStripDetail
{
constexpr float RING_STEP = 0.1745329277777778f;
constexpr float FULL_TURN = 6.2831854f;

QPointF Normalised(const QPointF &p)
{
    const double length = std::hypot(p.x(), p.y());
    return length > 0.0 ? p / length : QPointF();
}

// The sign of the cross product tells the side. For direction (1, 0), outside means a smaller y
// than the line point's; a vertex exactly on the line counts as inside.
bool Outside(const QPointF &p, const QPointF &d, const cPEQGraphStrip::tVertex &v)
{
    return (v.x - p.x()) * d.y() - (v.y - p.y()) * d.x() > 0.0;
}
} // namespace PEQGraphStripDetail

QColor cPEQGraphStrip::Premultiplied(const QColor &colour)
{
    // Channels are truncated, not rounded: red 200 at alpha 128 gives 100.39 and is stored as 100.
    const double factor = colour.alpha() / 255.0;
    return QColor(int(factor * colour.red()), int(factor * colour.green()), int(factor * colour.blue()),
                  colour.alpha());
}

cPEQGraphStrip::tVertex cPEQGraphStrip::Vertex(const QPointF &point, const QColor &premultiplied)
{
    tVertex v;
    v.set(float(point.x()), float(point.y()), uchar(premultiplied.red()), uchar(premultiplied.green()),
          uchar(premultiplied.blue()), uchar(premultiplied.alpha()));
    return v;
}

// Repeats the last vertex and the coming one, so the triangles between two shapes have no area.
// The caller must push the same first vertex again right after, or a visible triangle would link
// the shapes.
void cPEQGraphStrip::Join(const tVertex &first)
{
    if (mStrip.empty())
        return;
    const tVertex last = mStrip.back();
    mStrip.push_back(last);
    mStrip.push_back(first);
}

void cPEQGraphStrip::DrawLineHalf(const QVector<QPointF> &points, const QColor &colour, bool side, float thickness)
{
    using PEQGraphStripDetail::Normalised;
    const int n = points.size();
    if (n < 2)
        return;
    const QColor line = Premultiplied(colour);
    const QColor clear(0, 0, 0, 0);
    Join(Vertex(points[0], line));
    const double s = side ? 1.0 : -1.0;
    const double half = thickness * 0.5;
    QPointF normal;
    for (int i = 0; i <= n - 2; ++i)
    {
        mStrip.push_back(Vertex(points[i], line));
        const QPointF d = points[i + 1] - points[i];
        const QPointF previous = i == 0 ? d : points[i] - points[i - 1];
        normal = s * Normalised(QPointF(-d.y(), d.x()));
        // Both halves of a bend share one averaged direction, so neighbouring quads meet without a
        // gap. From (0, 0) to (10, 0) with thickness 4 and side true, the first clear vertex is
        // (0, 2).
        const QPointF previousNormal = s * Normalised(QPointF(-previous.y(), previous.x()));
        mStrip.push_back(Vertex(points[i] + Normalised(previousNormal + normal) * half, clear));
    }
    mStrip.push_back(Vertex(points[n - 1], line));
    mStrip.push_back(Vertex(points[n - 1] + normal * half, clear));
}

void cPEQGraphStrip::DrawLine(const QVector<QPointF> &points, const QColor &colour, float thickness)
{
    DrawLineHalf(points, colour, true, thickness);
    DrawLineHalf(points, colour, false, thickness);
}

void cPEQGraphStrip::DrawFill(float baseY, const QVector<QPointF> &points, const QColor &colour)
{
    const int n = points.size();
    if (n < 2)
        return;
    const QColor fill = Premultiplied(colour);
    Join(Vertex(points[0], fill));
    for (int i = 0; i < n; ++i)
    {
        const QPointF &p = points[i];
        mStrip.push_back(Vertex(p, fill));
        mStrip.push_back(Vertex(QPointF(p.x(), baseY), fill));
        if (i + 1 < n)
        {
            const QPointF &q = points[i + 1];
            // Where the curve passes the base line the strip would fold over itself, so the
            // crossing is inserted, twice to keep curve and base vertices alternating. From (0,
            // 90) to (10, 130) with base 100 it lies at x = 2.5. The strict comparisons also rule
            // out a zero divisor.
            if ((p.y() < baseY && baseY < q.y()) || (p.y() > baseY && baseY > q.y()))
            {
                const QPointF crossing(p.x() + (q.x() - p.x()) * (baseY - p.y()) / (q.y() - p.y()), baseY);
                mStrip.push_back(Vertex(crossing, fill));
                mStrip.push_back(Vertex(crossing, fill));
            }
        }
    }
}

void cPEQGraphStrip::DrawRing(const QPointF &centre, float radius, const QColor &lineColour, float thickness,
                              bool filled, const QColor &fillColour)
{
    QVector<QPointF> ring;
    // About ten degrees a step; the first point is repeated afterwards to close the outline.
    for (float a = 0.0f; a < PEQGraphStripDetail::FULL_TURN; a += PEQGraphStripDetail::RING_STEP)
        ring.append(centre + QPointF(radius * std::cos(a), radius * std::sin(a)));
    ring.append(ring.front());
    DrawLine(ring, lineColour, thickness);
    if (!filled)
        return;
    const QColor fill = Premultiplied(fillColour);
    const tVertex middle = Vertex(centre, fill);
    Join(middle);
    mStrip.push_back(middle);
    // A fan in strip form: centre, r0, r1, r1, centre, r2, r3 and so on, where the doubled points
    // add only zero-area triangles.
    for (int i = 0; i < ring.size(); ++i)
    {
        mStrip.push_back(Vertex(ring[i], fill));
        if (i % 2 == 1)
        {
            mStrip.push_back(Vertex(ring[i], fill));
            mStrip.push_back(middle);
        }
    }
}

void cPEQGraphStrip::ClipTo(const QPointF &linePoint, const QPointF &direction)
{
    mStrip = ClipTriangleStrip(mStrip, linePoint, direction);
}

// The weights 1, 2 and 4 stand for a, b and c, so 5 means a and c are outside and b is inside.
int cPEQGraphStrip::GetClipCode(const QPointF &linePoint, const QPointF &direction, const tVertex &a,
                                const tVertex &b, const tVertex &c)
{
    using PEQGraphStripDetail::Outside;
    return (Outside(linePoint, direction, a) ? 1 : 0) + (Outside(linePoint, direction, b) ? 2 : 0) +
           (Outside(linePoint, direction, c) ? 4 : 0);
}

bool cPEQGraphStrip::GetLineLineSegmentIntersection(const QPointF &linePoint, const QPointF &direction,
                                                    const tVertex &a, const tVertex &b, tVertex &out)
{
    const double denominator = (b.x - a.x) * direction.y() - (b.y - a.y) * direction.x();
    if (denominator == 0.0)
        return false;
    // The fraction of the way from a to b. For the line through (0, 5) along (1, 0), a (2, 0) and
    // b (4, 10), the denominator is -10 and t is 0.5, giving (3, 5).
    const double t =
        (direction.y() * (linePoint.x() - a.x) - direction.x() * (linePoint.y() - a.y)) / denominator;
    // Written as a negation so that a NaN is rejected too.
    if (!(t >= 0.0 && t <= 1.0))
        return false;
    out.x = float(a.x + t * (b.x - a.x));
    out.y = float(a.y + t * (b.y - a.y));
    out.r = uchar(int(a.r * (1 - t) + b.r * t));
    out.g = uchar(int(a.g * (1 - t) + b.g * t));
    out.b = uchar(int(a.b * (1 - t) + b.b * t));
    out.a = uchar(int(a.a * (1 - t) + b.a * t));
    return true;
}

cPEQGraphStrip::tStrip cPEQGraphStrip::ClipTriangleStrip(const tStrip &strip, const QPointF &linePoint,
                                                         const QPointF &direction)
{
    if (strip.size() < 3)
        return strip;
    tStrip result;
    result.reserve(strip.size() + strip.size() / 2);
    // Each role keeps its last good intersection for a segment that has none.
    tVertex lastAB{}, lastAC{}, lastBC{};
    const auto cut = [&](const tVertex &from, const tVertex &to, tVertex &last) {
        tVertex point{};
        if (GetLineLineSegmentIntersection(linePoint, direction, from, to, point))
            last = point;
        else
            ERR_TRACE("Problem getting intersection");
        return last;
    };
    // A triangle emits only what the next one will not, since that one starts from b and c; the
    // last triangle has to add the rest itself.
    for (size_t i = 0; i + 2 < strip.size(); ++i)
    {
        const tVertex &a = strip[i];
        const tVertex &b = strip[i + 1];
        const tVertex &c = strip[i + 2];
        const bool lastTriangle = i + 3 == strip.size();
        switch (GetClipCode(linePoint, direction, a, b, c))
        {
        case 0:
            result.push_back(a);
            if (lastTriangle)
            {
                result.push_back(b);
                result.push_back(c);
            }
            break;
        case 1:
        {
            const tVertex iab = cut(a, b, lastAB);
            const tVertex iac = cut(a, c, lastAC);
            // The kept part has four corners: the next triangle goes on with b and c, so iab, b,
            // iac, b, c covers it.
            result.insert(result.end(), {iab, b, iac});
            if (lastTriangle)
                result.insert(result.end(), {b, c});
            break;
        }
        case 2:
        {
            const tVertex iab = cut(a, b, lastAB);
            result.insert(result.end(), {a, iab, c});
            if (lastTriangle)
                result.insert(result.end(), {cut(b, c, lastBC), c});
            break;
        }
        case 3:
        {
            const tVertex iac = cut(a, c, lastAC);
            // The point is doubled, as at the end of case 6, so that the gap left by an outside
            // stretch is bridged without area.
            result.insert(result.end(), {iac, iac});
            if (lastTriangle)
                result.insert(result.end(), {cut(b, c, lastBC), c});
            break;
        }
        case 4:
        {
            const tVertex iac = cut(a, c, lastAC);
            result.insert(result.end(), {a, b, iac});
            if (lastTriangle)
                result.insert(result.end(), {b, cut(b, c, lastBC)});
            break;
        }
        case 5:
        {
            result.push_back(cut(a, b, lastAB));
            if (lastTriangle)
                result.insert(result.end(), {b, cut(b, c, lastBC)});
            break;
        }
        case 6:
        {
            const tVertex iab = cut(a, b, lastAB);
            const tVertex iac = cut(a, c, lastAC);
            result.insert(result.end(), {a, iab, iac, iac});
            break;
        }
        // Code 7, wholly outside: nothing is kept.
        default:
            break;
        }
    }
    return result;
}
