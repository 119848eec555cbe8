// One meter of a south meter strip, drawn as one item: the graphics
// factory's lit picture over the meter's background, with two opaque masks
// over what is not lit, one above the peak line and one between the peak
// line and the level (from the top for a gain-reduction meter, `inverted`).
// It shows what the shared "FactoryMeter" shows, with the same properties
// the strip sets, but makes no child items and no bindings: a bank makes
// dozens of strips at once. A meter that is not visible asks for no picture
// and builds no nodes.
// GUI thread; updatePaintNode runs on the render thread while the GUI
// thread is blocked and reads the driver's levels (atomic words).
#pragma once

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QString>

class cQtSignalSlotMeterDriver;

class cSouthStripMeter : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QObject *driver READ driver WRITE setDriver NOTIFY driverChanged)
    Q_PROPERTY(int min READ min NOTIFY minChanged)
    Q_PROPERTY(int max READ max NOTIFY maxChanged)
    Q_PROPERTY(bool inverted READ inverted WRITE setInverted NOTIFY invertedChanged)
    Q_PROPERTY(QString style READ style WRITE setStyle NOTIFY styleChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(qreal borderWidth READ borderWidth WRITE setBorderWidth NOTIFY borderChanged)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY borderChanged)
    Q_PROPERTY(qreal level READ level NOTIFY levelsChanged)
    Q_PROPERTY(qreal peakLevel READ peakLevel NOTIFY levelsChanged)
public:
    // Without a driver a meter spans -inf to +10 dB.
    static constexpr int MINUS_INFINITY = -0x7FFF;
    static constexpr int PLUS_10_DB = 10 * 256;
    // The pictures are drawn for a scale 18 dB above the engine's.
    static constexpr int PICTURE_OFFSET = 18 * 256;
    static constexpr int PEAK_THICKNESS = 1;

    explicit cSouthStripMeter(QQuickItem *parent = nullptr);

    QObject *driver() const;
    void setDriver(QObject *driver);
    int min() const;
    int max() const;
    bool inverted() const { return mInverted; }
    void setInverted(bool inverted);
    QString style() const { return mStyle; }
    void setStyle(const QString &style);
    qreal radius() const { return mRadius; }
    void setRadius(qreal radius);
    qreal borderWidth() const { return mBorderWidth; }
    void setBorderWidth(qreal width);
    QColor borderColor() const { return mBorderColor; }
    void setBorderColor(const QColor &colour);
    // The lit part and the peak as fractions of the meter, 0 without a
    // driver or while hidden.
    qreal level() const;
    qreal peakLevel() const;

    // The graphics factory's id of the picture ("METER_STYLE_DEFAULT Mono
    // Min:**-6144** Max:**4608**_ACTIVE").
    QString PictureId() const;
    // Where the masks lie for the levels, in item coordinates; an empty
    // rectangle is a mask not drawn.
    QRectF PeakMaskRect(qreal level, qreal peak) const;
    QRectF ValueMaskRect(qreal level, qreal peak) const;

signals:
    void driverChanged();
    void minChanged();
    void maxChanged();
    void invertedChanged();
    void styleChanged();
    void radiusChanged();
    void borderChanged();
    void levelsChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    bool Masking() const;
    void PictureChanged();
    // The background: a plain rectangle, or with rounded corners or a
    // border a painted picture.
    QImage BackgroundImage() const;
    QImage PaintBackground(const QSize &size) const;
    // The graphics factory's picture, through the engine's provider.
    QImage Picture() const;

    QPointer<cQtSignalSlotMeterDriver> mDriver;
    bool mInverted = false;
    QString mStyle = QStringLiteral("METER_STYLE_DEFAULT");
    qreal mRadius = 0;
    qreal mBorderWidth = 0;
    QColor mBorderColor{Qt::black};
    // The node's pictures need making again.
    bool mPictureDirty = true;
};
