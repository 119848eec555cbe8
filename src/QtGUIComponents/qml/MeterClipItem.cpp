/*
 * Turns the item's size, radius, clip height and colour into one triangle strip: the filled shape
 * first, then a fringe around its outline that fades to alpha 0. Changes only set a dirty flag and
 * request an update, so several of them before a frame cost one rebuild, done in the paint pass.
 * Clipping moves vertices onto the clip edge, so their number does not depend on the clip height.
 */
#include "QtGUIComponents/qml/MeterClipItem.h"

#include "QtGUIComponents/qml/ColouredStripNode.h"

#include <QSGGeometryNode>

#include <algorithm>
#include <cmath>
#include <vector>

namespace MeterClipItemDetail
{
constexpr float PI_F = 3.1415927f;
// The largest distance allowed between a chord and its arc, in pixels.
constexpr float ARC_TOLERANCE = 0.2f;

// Gives a zero vector for zero length, so coincident outline points, which clipping can produce,
// do not cause a division by zero.
QPointF Normalised(const QPointF &p)
{
    const double length = std::hypot(p.x(), p.y());
    return length > 0.0 ? p / length : QPointF();
}
} // namespace MeterClipItemDetail

cMeterClipItem::cMeterClipItem(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
    connect(this, &QQuickItem::widthChanged, this, &cMeterClipItem::SetGeometryDirty);
    connect(this, &QQuickItem::heightChanged, this, &cMeterClipItem::SetGeometryDirty);
    connect(this, &cMeterClipItem::radiusChanged, this, &cMeterClipItem::SetGeometryDirty);
    connect(this, &cMeterClipItem::invertYChanged, this, &cMeterClipItem::SetGeometryDirty);
    connect(this, &cMeterClipItem::clipHeightChanged, this, &cMeterClipItem::SetGeometryDirty);
    connect(this, &cMeterClipItem::colorChanged, this, &cMeterClipItem::SetGeometryDirty);
}

void cMeterClipItem::setRadius(float radius)
{
    radius = std::max(radius, 0.0f);
    if (radius == mRadius)
        return;
    mRadius = radius;
    emit radiusChanged();
}

void cMeterClipItem::setInvertY(bool invert)
{
    if (invert == mInvertY)
        return;
    mInvertY = invert;
    emit invertYChanged();
}

void cMeterClipItem::setClipHeight(float height)
{
    if (height == mClipHeight)
        return;
    mClipHeight = height;
    emit clipHeightChanged();
}

void cMeterClipItem::setColor(const QColor &colour)
{
    if (colour == mColor)
        return;
    mColor = colour;
    emit colorChanged();
    update();
}

void cMeterClipItem::SetGeometryDirty()
{
    mGeometryDirty = true;
    update();
}

int cMeterClipItem::SegmentsPerQuarter(float radius)
{
    if (radius <= 0.0f)
        return 0;
    // A radius under the tolerance needs one segment only.
    const float cosine = std::max(-1.0f, 1.0f - MeterClipItemDetail::ARC_TOLERANCE / radius);
    // A chord spanning twice theta strays from its arc by r(1 - cos theta), so a quarter turn
    // needs pi / (4 theta) chords, rounded up. Radius 10 gives cosine 0.98, theta about 0.2003 and
    // 3.92, hence 4.
    const float theta = std::acos(cosine);
    return std::max(1, int(std::ceil(MeterClipItemDetail::PI_F / (4.0f * theta))));
}

// The unit vectors from each neighbour to v add up to a direction pointing outwards at a convex
// corner. With u (0, 0), v (10, 0) and w (10, 10) the result is near (10.53, -0.53). On a straight
// run they cancel and the point stays on v.
QSGGeometry::ColoredPoint2D cMeterClipItem::GetAntialiasPoint(const QSGGeometry::ColoredPoint2D &u,
                                                              const QSGGeometry::ColoredPoint2D &v,
                                                              const QSGGeometry::ColoredPoint2D &w)
{
    using MeterClipItemDetail::Normalised;
    const QPointF pv(v.x, v.y);
    const QPointF direction = Normalised(Normalised(pv - QPointF(u.x, u.y)) + Normalised(pv - QPointF(w.x, w.y)));
    QSGGeometry::ColoredPoint2D point;
    point.set(float(pv.x() + FRINGE * direction.x()), float(pv.y() + FRINGE * direction.y()), v.r, v.g, v.b, 0);
    return point;
}

void cMeterClipItem::RecalculateGeometry(QSGGeometry *geometry) const
{
    const float w = float(width());
    const float h = float(height());
    const uchar red = uchar(mColor.red());
    const uchar green = uchar(mColor.green());
    const uchar blue = uchar(mColor.blue());
    const uchar alpha = uchar(mColor.alpha());
    if (w <= 0.0f || h <= 0.0f)
    {
        geometry->allocate(0);
        return;
    }
    const float c = mClipHeight;
    if (mRadius <= 0.0f)
    {
        geometry->allocate(4);
        QSGGeometry::ColoredPoint2D *v = geometry->vertexDataAsColoredPoint2D();
        const float top = mInvertY ? h - c : 0.0f;
        const float bottom = mInvertY ? h : c;
        v[0].set(0.0f, top, red, green, blue, alpha);
        v[1].set(w, top, red, green, blue, alpha);
        v[2].set(0.0f, bottom, red, green, blue, alpha);
        v[3].set(w, bottom, red, green, blue, alpha);
        return;
    }
    // A larger radius would make opposite corners overlap. The result is above 0 here, so n is at
    // least 1 and can divide the angle.
    const float r = std::min(std::min(mRadius, w / 2.0f), h / 2.0f);
    const int n = SegmentsPerQuarter(r);
    // 4n + 4 fill vertices, 4 for the bridge, two for each of the 4n + 4 outline points and 2 to
    // close the ring: 66 when n is 4.
    const int count = 12 * n + 18;
    geometry->allocate(count);
    QSGGeometry::ColoredPoint2D *v = geometry->vertexDataAsColoredPoint2D();
    const auto limit = [&](float y) { return mInvertY ? std::max(y, h - c) : std::min(y, c); };
    // Each pass writes a left and right pair from the top down and its mirror from the bottom up.
    // The inset is r at i = 0 and 0 at i = n, so the indices run down the shape in order.
    for (int i = 0; i <= n; ++i)
    {
        const float angle = (MeterClipItemDetail::PI_F / (2.0f * float(n))) * float(i);
        const float inset = r - r * std::sin(angle);
        const float top = limit(r - r * std::cos(angle));
        const float bottom = limit(h - (r - r * std::cos(angle)));
        v[2 * i].set(inset, top, red, green, blue, alpha);
        v[2 * i + 1].set(w - inset, top, red, green, blue, alpha);
        v[4 * n + 2 - 2 * i].set(inset, bottom, red, green, blue, alpha);
        v[4 * n + 3 - 2 * i].set(w - inset, bottom, red, green, blue, alpha);
    }
    // Repeated vertices make zero-area triangles, which lead the strip to the start of the outline
    // without drawing anything.
    v[4 * n + 4] = v[4 * n + 3];
    v[4 * n + 5] = v[4 * n + 3];
    v[4 * n + 6] = v[1];
    v[4 * n + 7] = v[1];

    // The outline clockwise from vertex 1: right side down, left side up.
    std::vector<int> ring;
    for (int i = 1; i <= 4 * n + 3; i += 2)
        ring.push_back(i);
    for (int i = 4 * n + 2; i >= 0; i -= 2)
        ring.push_back(i);
    const int size = int(ring.size());
    int next = 4 * n + 8;
    for (int k = 0; k < size; ++k)
    {
        const QSGGeometry::ColoredPoint2D &previous = v[ring[(k + size - 1) % size]];
        const QSGGeometry::ColoredPoint2D &following = v[ring[(k + 1) % size]];
        const QSGGeometry::ColoredPoint2D self = v[ring[k]];
        v[next++] = self;
        v[next++] = GetAntialiasPoint(previous, self, following);
    }
    v[next] = v[4 * n + 8];
    v[next + 1] = v[4 * n + 9];
}

QSGNode *cMeterClipItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    bool created = false;
    QSGGeometryNode *node = ColouredStripNodeFor(oldNode, created);
    if (node == nullptr)
        return oldNode;
    // A new node has no usable vertices, even if the flag was cleared for an earlier one.
    if (created)
        mGeometryDirty = true;
    if (mGeometryDirty)
    {
        RecalculateGeometry(node->geometry());
        node->markDirty(QSGNode::DirtyGeometry);
        mGeometryDirty = false;
    }
    return node;
}
