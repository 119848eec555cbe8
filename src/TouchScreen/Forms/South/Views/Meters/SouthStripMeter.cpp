#include "TouchScreen/Forms/South/Views/Meters/SouthStripMeter.h"

#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotMeterDriver.h"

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

namespace SouthStripMeterDetail
{
const char *const PROVIDER = "graphicsfactory";

QColor BackgroundColour()
{
    return QColor::fromRgbF(0, 0.1, 0, 1);
}

qreal Fraction(float value)
{
    return std::max<qreal>(0, std::min<qreal>(1, value));
}

// The meter's nodes, back to front: background, picture (only while it
// shows), peak mask, value mask.
class cMeterNode : public QSGNode
{
public:
    // The picture is not its child while it does not show.
    ~cMeterNode() override { delete mPicture; }

    QSGNode *mBackground = nullptr;
    QSGImageNode *mPicture = nullptr;
    QSGRectangleNode *mPeakMask = nullptr;
    QSGRectangleNode *mValueMask = nullptr;
    bool mPictureShown = false;
};

// The software scene graph draws a QML rectangle as a picture of whole
// pixels, its size rounded up, placed at its corner rounded to the nearest;
// the masks are laid on the same pixels. Other scene graphs draw both as
// they lie.
QRectF MaskRect(const QRectF &rect, bool software)
{
    if (!software || rect.isEmpty())
        return rect;
    return QRectF(qRound(rect.x()), qRound(rect.y()), qCeil(rect.width()), qCeil(rect.height()));
}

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
    setFlag(ItemHasContents, true);
    setWidth(8);
    setHeight(100);
}

QObject *cSouthStripMeter::driver() const
{
    return mDriver.data();
}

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

QString cSouthStripMeter::PictureId() const
{
    return QStringLiteral("%1 Min:**%2** Max:**%3**_ACTIVE")
        .arg(mStyle)
        .arg(min() + PICTURE_OFFSET)
        .arg(max() + PICTURE_OFFSET);
}

QRectF cSouthStripMeter::PeakMaskRect(qreal level, qreal peak) const
{
    Q_UNUSED(level);
    if (!Masking())
        return QRectF();
    const qreal h = height();
    const qreal top = mInverted ? h * peak : 0;
    return QRectF(0, top, width(), std::max<qreal>(0, h * (1 - peak)));
}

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
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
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

QSGNode *cSouthStripMeter::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    using namespace SouthStripMeterDetail;
    auto *node = static_cast<cMeterNode *>(oldNode);
    QQuickWindow *window = this->window();
    // A hidden meter, or one of no size, draws nothing and keeps nothing.
    if (window == nullptr || !isVisible() || width() <= 0 || height() <= 0)
    {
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
        if (mRadius > 0 || mBorderWidth > 0)
            node->mBackground = ImageNode(*window, BackgroundImage(), bounds);
        else
        {
            QSGRectangleNode *background = window->createRectangleNode();
            background->setColor(BackgroundColour());
            background->setRect(bounds);
            node->mBackground = background;
        }
        node->appendChildNode(node->mBackground);
        QImage picture;
        if (QQmlEngine *engine = qmlEngine(this))
            if (auto *provider = dynamic_cast<QQuickImageProvider *>(engine->imageProvider(QLatin1String(PROVIDER))))
            {
                const QSize size{int(width()), int(height())};
                QSize got;
                picture = provider->requestImage(PictureId(), &got, size);
            }
        node->mPicture = ImageNode(*window, picture, bounds);
        node->mPicture->setFlag(QSGNode::OwnedByParent, false);
        node->mPeakMask = window->createRectangleNode();
        node->mPeakMask->setColor(BackgroundColour());
        node->appendChildNode(node->mPeakMask);
        node->mValueMask = window->createRectangleNode();
        node->mValueMask->setColor(BackgroundColour());
        node->appendChildNode(node->mValueMask);
        mPictureDirty = false;
    }
    const qreal lit = level();
    const qreal peak = peakLevel();
    // Nothing lit, nothing drawn: the masks cover the whole meter then.
    const bool pictureShown = !Masking() || peak > 0 || lit > 0;
    if (pictureShown != node->mPictureShown)
    {
        if (pictureShown)
            node->insertChildNodeAfter(node->mPicture, node->mBackground);
        else
            node->removeChildNode(node->mPicture);
        node->mPictureShown = pictureShown;
    }
    const bool software = window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    node->mPeakMask->setRect(MaskRect(PeakMaskRect(lit, peak), software));
    node->mValueMask->setRect(MaskRect(ValueMaskRect(lit, peak), software));
    return node;
}
