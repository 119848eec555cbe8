// The dark mask of a QML meter, drawn as one scene-graph node: a rectangle
// from the top (or, inverted, from the bottom) to the clip height, its
// corners rounded to the meter's radius with a 0.75-pixel anti-aliasing
// fringe. Setters on the GUI thread; updatePaintNode on the render thread
// while the GUI thread is blocked.
#pragma once

#include <QColor>
#include <QPointF>
#include <QQuickItem>
#include <QSGGeometry>

class cMeterClipItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(float radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(bool invertY READ invertY WRITE setInvertY NOTIFY invertYChanged)
    Q_PROPERTY(float clipHeight READ clipHeight WRITE setClipHeight NOTIFY clipHeightChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
public:
    static constexpr float FRINGE = 0.75f;

    explicit cMeterClipItem(QQuickItem *parent = nullptr);

    float radius() const { return mRadius; }
    void setRadius(float radius);
    bool invertY() const { return mInvertY; }
    void setInvertY(bool invert);
    float clipHeight() const { return mClipHeight; }
    void setClipHeight(float height);
    QColor color() const { return mColor; }
    void setColor(const QColor &colour);

    // Fills the geometry for the item's size and properties.
    void RecalculateGeometry(QSGGeometry *geometry) const;
    // The number of segments of each rounded quarter for a radius.
    static int SegmentsPerQuarter(float radius);
    // The fringe vertex of v between its outline neighbours u and w: v's
    // colour, alpha 0.
    static QSGGeometry::ColoredPoint2D GetAntialiasPoint(const QSGGeometry::ColoredPoint2D &u,
                                                         const QSGGeometry::ColoredPoint2D &v,
                                                         const QSGGeometry::ColoredPoint2D &w);

signals:
    void radiusChanged();
    void invertYChanged();
    void clipHeightChanged();
    void colorChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private slots:
    void SetGeometryDirty();

private:
    float mRadius = 0.0f;
    bool mInvertY = false;
    float mClipHeight = 0.0f;
    QColor mColor{Qt::white};
    bool mGeometryDirty = true;
};
