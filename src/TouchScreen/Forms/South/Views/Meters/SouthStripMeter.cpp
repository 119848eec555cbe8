/*
 * Draws a strip's meter as a fully lit picture with opaque masks laid over the unlit parts. A
 * driver's value and peak signals only schedule a repaint, in which updatePaintNode() moves the
 * masks. Changes of range, style, border or size go through PictureChanged(), which sets
 * mPictureDirty and so makes the next repaint build its nodes anew. The pictures come from an
 * image provider or a QPainter and are shared between meters through a cache keyed by what they
 * show.
 */
#include "TouchScreen/Forms/South/Views/Meters/SouthStripMeter.h"

#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotMeterDriver.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QtMath>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGNode>
#include <QSGRectangleNode>
#include <QSGRendererInterface>
#include <QSGTexture>

#include <algorithm>
#include <functional>

namespace SouthStripMeterDetail
{
const char *const PROVIDER = "graphicsfactory";

QColor BackgroundColour()
{
    return QColor::fromRgbF(0, 0.1, 0, 1);
}

// Clamps to 0..1, so that 1.3 gives 1 and -0.2 gives 0 and the masks worked out from it keep
// within the item.
qreal Fraction(float value)
{
    return std::max<qreal>(0, std::min<qreal>(1, value));
}

// The meters' pictures by what they show and size: a bank's strips share
// a handful. Any thread (the render thread makes nodes).
class cPictureCache
{
public:
    // The key must hold everything the picture depends on, since an entry is not refreshed or
    // dropped later. `make` runs outside the lock, so a slow picture does not hold up other
    // threads; two threads may then both make the same one, and the second insert replaces the
    // first.
    static QImage Get(const QString &key, const std::function<QImage()> &make)
    {
        static QMutex mutex;
        static QHash<QString, QImage> pictures;
        {
            QMutexLocker lock(&mutex);
            const auto found = pictures.constFind(key);
            if (found != pictures.constEnd())
                return *found;
        }
        const QImage picture = make();
        QMutexLocker lock(&mutex);
        pictures.insert(key, picture);
        return picture;
    }
};

// The meter's nodes, back to front: background, picture, peak mask,
// value mask. Each is made when first drawn and kept; only those that
// show are children: a mask of no size, or a picture and background under
// a mask that covers the whole meter, are left out.
class cMeterNode : public QSGNode
{
public:
    enum eLayer
    {
        BACKGROUND = 1,
        PICTURE = 2,
        PEAK_MASK = 4,
        VALUE_MASK = 8
    };
    // Layers that are not shown have no parent at this point, so each one is deleted here by
    // pointer.
    ~cMeterNode() override
    {
        removeAllChildNodes();
        delete mBackground;
        delete mPicture;
        delete mPeakMask;
        delete mValueMask;
    }
    // Makes the children those of `layers`, in order.
    void Show(int layers)
    {
        // Level changes mostly leave the set of layers alone, and returning here spares the scene
        // graph a change of its tree. The children are otherwise appended back to front, as later
        // siblings are drawn over earlier ones.
        if (layers == mLayers)
            return;
        removeAllChildNodes();
        for (QSGNode *layer : {(layers & BACKGROUND) != 0 ? mBackground : nullptr,
                               (layers & PICTURE) != 0 ? static_cast<QSGNode *>(mPicture) : nullptr,
                               (layers & PEAK_MASK) != 0 ? static_cast<QSGNode *>(mPeakMask) : nullptr,
                               (layers & VALUE_MASK) != 0 ? static_cast<QSGNode *>(mValueMask) : nullptr})
            if (layer != nullptr)
                appendChildNode(layer);
        mLayers = layers;
    }
    // Leaves ownership with cMeterNode, which deletes a layer whether or not it is a child at the
    // time.
    static void Keep(QSGNode *node) { node->setFlag(QSGNode::OwnedByParent, false); }

    QSGNode *mBackground = nullptr;
    QSGImageNode *mPicture = nullptr;
    QSGRectangleNode *mPeakMask = nullptr;
    QSGRectangleNode *mValueMask = nullptr;
    int mLayers = 0;
};

// The software scene graph draws a QML rectangle as a picture of whole
// pixels, its size rounded up, placed at its corner rounded to the nearest;
// the masks are laid on the same pixels. Other scene graphs draw both as
// they lie.
QRectF MaskRect(const QRectF &rect, bool software)
{
    if (!software || rect.isEmpty())
        return rect;
    // For example (0, 30.4, 8, 69.6) becomes (0, 30, 8, 70).
    return QRectF(qRound(rect.x()), qRound(rect.y()), qCeil(rect.width()), qCeil(rect.height()));
}

// A null image gives a node with no texture and an empty rectangle, which draws nothing, so
// callers need no special case. The node owns its texture and deletes it with itself.
QSGImageNode *ImageNode(QQuickWindow &window, const QImage &image, const QRectF &rect)
{
    QSGImageNode *node = window.createImageNode();
    QSGTexture *texture = image.isNull() ? nullptr : window.createTextureFromImage(image);
    node->setOwnsTexture(true);
    if (texture != nullptr)
        node->setTexture(texture);
    node->setFiltering(QSGTexture::Linear);
    node->setRect(texture != nullptr ? rect : QRectF());
    return node;
}
} // namespace SouthStripMeterDetail

cSouthStripMeter::cSouthStripMeter(QQuickItem *parent) : QQuickItem(parent)
{
    // Without this flag Qt does not call updatePaintNode() for the item.
    setFlag(ItemHasContents, true);
    setWidth(8);
    setHeight(100);
}

QObject *cSouthStripMeter::driver() const
{
    return mDriver.data();
}

// An object that is not a meter driver counts as null. The old driver is disconnected first, or
// its signals would go on repainting this meter. Value and peak only move masks and need no more
// than update(), while the bottom and top of the range are part of PictureId() and call for a new
// picture.
void cSouthStripMeter::setDriver(QObject *driver)
{
    auto *meter = qobject_cast<cQtSignalSlotMeterDriver *>(driver);
    if (meter == mDriver.data())
        return;
    if (mDriver)
        disconnect(mDriver.data(), nullptr, this, nullptr);
    mDriver = meter;
    if (meter != nullptr)
    {
        connect(meter, &cQtSignalSlotMeterDriver::FloatValueChanged, this, [this] {
            emit levelsChanged();
            update();
        });
        connect(meter, &cQtSignalSlotMeterDriver::PeakChanged, this, [this] {
            emit levelsChanged();
            update();
        });
        connect(meter, &cQtSignalSlotMeterDriver::BottomOfMeterChanged, this, [this] {
            emit minChanged();
            PictureChanged();
        });
        connect(meter, &cQtSignalSlotMeterDriver::TopOfMeterChanged, this, [this] {
            emit maxChanged();
            PictureChanged();
        });
        // A driver that goes takes its levels with it.
        connect(meter, &QObject::destroyed, this, [this] {
            emit driverChanged();
            emit minChanged();
            emit maxChanged();
            emit levelsChanged();
            PictureChanged();
        });
    }
    emit driverChanged();
    emit minChanged();
    emit maxChanged();
    emit levelsChanged();
    PictureChanged();
}

int cSouthStripMeter::min() const
{
    return mDriver ? int(mDriver->GetBottomOfMeter()) : MINUS_INFINITY;
}

int cSouthStripMeter::max() const
{
    return mDriver ? int(mDriver->GetTopOfMeter()) : PLUS_10_DB;
}

// Only the masks depend on the direction, so the picture is kept.
void cSouthStripMeter::setInverted(bool inverted)
{
    if (inverted == mInverted)
        return;
    mInverted = inverted;
    emit invertedChanged();
    update();
}

void cSouthStripMeter::setStyle(const QString &style)
{
    if (style == mStyle)
        return;
    mStyle = style;
    emit styleChanged();
    PictureChanged();
}

void cSouthStripMeter::setRadius(qreal radius)
{
    if (qFuzzyCompare(radius, mRadius))
        return;
    mRadius = radius;
    emit radiusChanged();
    PictureChanged();
}

void cSouthStripMeter::setBorderWidth(qreal width)
{
    if (qFuzzyCompare(width, mBorderWidth))
        return;
    mBorderWidth = width;
    emit borderChanged();
    PictureChanged();
}

void cSouthStripMeter::setBorderColor(const QColor &colour)
{
    if (colour == mBorderColor)
        return;
    mBorderColor = colour;
    emit borderChanged();
    PictureChanged();
}

// Without a driver there are no masks, and a visible meter shows its whole picture. level() and
// peakLevel() report 0 in that case, so 0 alone does not mean a dark meter.
bool cSouthStripMeter::Masking() const
{
    return mDriver && isVisible();
}

qreal cSouthStripMeter::level() const
{
    return Masking() ? SouthStripMeterDetail::Fraction(mDriver->GetFloatValue()) : 0;
}

qreal cSouthStripMeter::peakLevel() const
{
    return Masking() ? SouthStripMeterDetail::Fraction(mDriver->GetFloatPeak()) : 0;
}

// Serves both as the provider's request and as part of the cache key, so meters of equal style,
// range and size share one picture.
QString cSouthStripMeter::PictureId() const
{
    return QStringLiteral("%1 Min:**%2** Max:**%3**_ACTIVE")
        .arg(mStyle)
        .arg(min() + PICTURE_OFFSET)
        .arg(max() + PICTURE_OFFSET);
}

// Covers what lies beyond the peak. With a height of 100 and a peak of 0.8 the mask spans 0 to 20
// from the top; inverted, it spans 80 to 100.
QRectF cSouthStripMeter::PeakMaskRect(qreal level, qreal peak) const
{
    Q_UNUSED(level);
    if (!Masking())
        return QRectF();
    const qreal h = height();
    const qreal top = mInverted ? h * peak : 0;
    return QRectF(0, top, width(), std::max<qreal>(0, h * (1 - peak)));
}

// Covers the stretch between level and peak but leaves a line of PEAK_THICKNESS uncovered at the
// peak. Upright, with height 100, level 0.5 and peak 0.8, the mask starts at 20 + PEAK_THICKNESS
// and ends at 50. When the two are closer than the line is thick, the extent is held at 0 and no
// mask is drawn.
QRectF cSouthStripMeter::ValueMaskRect(qreal level, qreal peak) const
{
    if (!Masking() || level == peak)
        return QRectF();
    const qreal h = height();
    const qreal top = mInverted ? h * (1 - level) : h * (1 - peak) + PEAK_THICKNESS;
    const qreal extent = mInverted ? h * (level - peak) - PEAK_THICKNESS : h * (peak - level) - PEAK_THICKNESS;
    return QRectF(0, top, width(), std::max<qreal>(0, extent));
}

void cSouthStripMeter::PictureChanged()
{
    mPictureDirty = true;
    update();
}

void cSouthStripMeter::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged)
    {
        // level() and peakLevel() depend on visibility through Masking(), so bindings to them must
        // be read again.
        emit levelsChanged();
        update();
    }
}

void cSouthStripMeter::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    // The pictures are drawn for one size.
    if (newGeometry.size() != oldGeometry.size())
        PictureChanged();
}

QImage cSouthStripMeter::BackgroundImage() const
{
    const QSize size{int(width()), int(height())};
    const QString key = QStringLiteral("background %1x%2 %3 %4 %5")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(mRadius)
                            .arg(mBorderWidth)
                            .arg(mBorderColor.name(QColor::HexArgb));
    return SouthStripMeterDetail::cPictureCache::Get(key, [&] { return PaintBackground(size); });
}

QImage cSouthStripMeter::PaintBackground(const QSize &size) const
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Pen and radius are held to half the shorter side: an 8 by 100 meter with a border of 6 gets
    // a pen of 4. The rectangle is then inset by half the pen, here 2, because QPainter centres a
    // stroke on its outline and would otherwise draw half of it outside the image.
    const qreal pen = std::min<qreal>(mBorderWidth, std::min(width(), height()) / 2);
    if (pen > 0)
        painter.setPen(QPen(mBorderColor, pen));
    else
        painter.setPen(Qt::NoPen);
    painter.setBrush(SouthStripMeterDetail::BackgroundColour());
    const QRectF rect = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
    const qreal radius = std::min(mRadius, std::min(width(), height()) / 2);
    painter.drawRoundedRect(rect, radius, radius);
    return image;
}

QImage cSouthStripMeter::Picture() const
{
    using namespace SouthStripMeterDetail;
    QQmlEngine *engine = qmlEngine(this);
    auto *provider =
        engine != nullptr ? dynamic_cast<QQuickImageProvider *>(engine->imageProvider(QLatin1String(PROVIDER))) : nullptr;
    // Returns before the cache is touched, so a missing engine or provider leaves no entry behind
    // and a later call looks for it again.
    if (provider == nullptr)
        return QImage();
    const QSize size{int(width()), int(height())};
    const QString id = PictureId();
    return cPictureCache::Get(QStringLiteral("%1@%2x%3").arg(id).arg(size.width()).arg(size.height()), [&] {
        QSize got;
        return provider->requestImage(id, &got, size);
    });
}

// Qt calls this while the GUI thread is blocked, which is why the item's fields and its driver can
// be read here. The usual repaint reuses the old node and changes only mask rectangles and the set
// of shown layers; each layer is made the first time it is needed.
QSGNode *cSouthStripMeter::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    using namespace SouthStripMeterDetail;
    auto *node = static_cast<cMeterNode *>(oldNode);
    QQuickWindow *window = this->window();
    // A hidden meter, or one of no size, draws nothing and keeps nothing.
    if (window == nullptr || !isVisible() || width() <= 0 || height() <= 0)
    {
        // The old node belongs to this function: Qt does not delete it when null is returned.
        delete node;
        mPictureDirty = true;
        return nullptr;
    }
    const QRectF bounds = boundingRect();
    if (node != nullptr && mPictureDirty)
    {
        delete node;
        node = nullptr;
    }
    if (node == nullptr)
    {
        node = new cMeterNode;
        mPictureDirty = false;
    }
    const bool software = window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    const qreal lit = level();
    const qreal peak = peakLevel();
    const QRectF peakMask = MaskRect(PeakMaskRect(lit, peak), software);
    const QRectF valueMask = MaskRect(ValueMaskRect(lit, peak), software);
    // The masks are opaque and of one colour: one that covers the meter
    // hides everything else. Nothing lit, nothing drawn.
    const bool covered = peakMask.contains(bounds);
    const bool pictureShown = !covered && (!Masking() || peak > 0 || lit > 0);
    int layers = 0;
    if (!covered)
    {
        layers |= cMeterNode::BACKGROUND;
        if (node->mBackground == nullptr)
        {
            // Only rounded corners or a border need an image; a plain background is a rectangle in
            // the same colour as the masks.
            if (mRadius > 0 || mBorderWidth > 0)
                node->mBackground = ImageNode(*window, BackgroundImage(), bounds);
            else
            {
                QSGRectangleNode *background = window->createRectangleNode();
                background->setColor(BackgroundColour());
                background->setRect(bounds);
                node->mBackground = background;
            }
            cMeterNode::Keep(node->mBackground);
        }
    }
    if (pictureShown)
    {
        layers |= cMeterNode::PICTURE;
        if (node->mPicture == nullptr)
        {
            node->mPicture = ImageNode(*window, Picture(), bounds);
            cMeterNode::Keep(node->mPicture);
        }
    }
    if (!peakMask.isEmpty())
    {
        layers |= cMeterNode::PEAK_MASK;
        if (node->mPeakMask == nullptr)
        {
            node->mPeakMask = window->createRectangleNode();
            node->mPeakMask->setColor(BackgroundColour());
            cMeterNode::Keep(node->mPeakMask);
        }
        node->mPeakMask->setRect(peakMask);
    }
    if (!covered && !valueMask.isEmpty())
    {
        layers |= cMeterNode::VALUE_MASK;
        if (node->mValueMask == nullptr)
        {
            node->mValueMask = window->createRectangleNode();
            node->mValueMask->setColor(BackgroundColour());
            cMeterNode::Keep(node->mValueMask);
        }
        node->mValueMask->setRect(valueMask);
    }
    // Comes last, since Show() skips layers whose nodes have not been made yet.
    node->Show(layers);
    return node;
}
