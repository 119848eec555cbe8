/*
 * Places, fades, paints and toggles one square for a header. The constructor subscribes to the
 * header and the zoom item, then sets the starting scale, position and visibility itself, because
 * signals report only later changes. After that a state change marks the texture stale and asks
 * for a repaint, an existence or visibility change starts a fade, and a tap calls the toggler that
 * the flag picked. The repaint mark is written from both threads: UpdateOnState sets it,
 * updatePaintNode clears it.
 */
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneHeaderIndicator.h"

#include "QVTQtGUIComponents/QuickPinchZoom.h"
#include "TouchScreen/Forms/IO/IOScreenCellSize.h"

#include <QImage>
#include <QPropertyAnimation>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSGSimpleTextureNode>
#include <QSGTextureProvider>

namespace SceneHeaderIndicator
{
constexpr int FADE_MS = 200;
// The header strips are four cells thick; the indicator sits in the last.
constexpr double LAST_CELL = 3.0;

// The resource path of an image item's "qrc:/..." source, or empty.
QString ImagePath(QQuickItem *item)
{
    // A source of "qrc:/a/b.png" has the path "/a/b.png" and gives ":/a/b.png", the form QImage
    // opens. Any other scheme gives an empty path and so a null image.
    const QUrl url = item->property("source").toUrl();
    return url.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + url.path() : QString();
}
} // namespace SceneHeaderIndicator

cSceneHeaderIndicator::cSceneHeaderIndicator(QQuickItem *onTextureItem, QQuickItem *partialTextureItem,
                                             QQuickItem *offTextureItem, cSceneSafeHeader *header, int depth,
                                             cSceneSafeNode::eOrientation orientation,
                                             cSceneSafeNode::eNodeType nodeType, cQuickPinchZoom *zoomController,
                                             QQuickItem *parent)
    : QQuickItem(parent), mOnTextureItem(onTextureItem), mPartialTextureItem(partialTextureItem),
      mOffTextureItem(offTextureItem), mHeader(header), mDepth(UBYTE(depth)), mFlag(sSceneSafeFlag::For(nodeType)),
      mZoomController(zoomController)
{
    setParent(parent);
    setAcceptedMouseButtons(Qt::LeftButton);
    setFlag(ItemHasContents, true);
    setAntialiasing(true);
    setWidth(CellSize());
    setHeight(CellSize());

    const double zoom = zoomController ? zoomController->zoom() : 1.0;
    if (orientation == cSceneSafeNode::Column)
    {
        // Scaling about the bottom left corner keeps the bottom edge where setY puts it, so the
        // square grows upwards and to the right.
        setTransformOriginPoint(QPointF(0, CellSize()));
        if (zoomController)
            connect(zoomController, &cQuickPinchZoom::zoomChanged, this, &cSceneHeaderIndicator::ColumnZoomChanged);
        ColumnZoomChanged(zoom);
    }
    else
    {
        // Scaling about the top right corner keeps the right edge where setX puts it, so the
        // square grows to the left and down.
        setTransformOriginPoint(QPointF(CellSize(), 0));
        if (zoomController)
            connect(zoomController, &cQuickPinchZoom::zoomChanged, this, &cSceneHeaderIndicator::RowZoomChanged);
        RowZoomChanged(zoom);
    }

    if (header)
    {
        // Deletion waits for the event loop. Until then mHeader is already null, so the indicator
        // counts as hidden and a tap does nothing.
        connect(header, &QObject::destroyed, this, &QObject::deleteLater);
        if (mFlag.Valid())
            connect(header, mFlag.mChanged, this, &cSceneHeaderIndicator::UpdateOnState);
        connect(header, &cSceneSafeHeader::allUnfoldedOrRootChanged, this, &cSceneHeaderIndicator::UpdateOpacity);
        connect(header, &cSceneSafeNode::existsChanged, this, &cSceneHeaderIndicator::UpdateOpacity);
    }
    setOpacity(ShowsState() ? 1.0 : 0.0);
    setVisible(ShowsState());
}

double cSceneHeaderIndicator::CellSize() const
{
    return cIOScreenCellSize::mIOScreenCellSize;
}

bool cSceneHeaderIndicator::ShowsState() const
{
    return mHeader && mHeader->exists() && mHeader->folded();
}

void cSceneHeaderIndicator::ColumnZoomChanged(double Zoom)
{
    setScale(Zoom);
    // At depth 1 and zoom 2, y is 3 - 2 = 1 cell. The bottom edge then stays at 2 cells and the
    // doubled square fills 0 to 2. At depth 0 the position is 3 cells at any zoom.
    setY(CellSize() * (SceneHeaderIndicator::LAST_CELL - mDepth * Zoom));
}

void cSceneHeaderIndicator::RowZoomChanged(double Zoom)
{
    setScale(Zoom);
    setX(CellSize() * (SceneHeaderIndicator::LAST_CELL - mDepth * Zoom));
}

void cSceneHeaderIndicator::UpdateOnState(cSceneSafeNode::eSceneSafeOn)
{
    mRepaintNeeded = true;
    update();
}

void cSceneHeaderIndicator::UpdateOpacity()
{
    const double target = ShowsState() ? 1.0 : 0.0;
    // An invisible item paints nothing, so it must be shown before a fade in. On a fade out it
    // stays visible until UpdateVisible runs at the end.
    if (target == 1.0)
        setVisible(true);
    AnimateOpacity(target);
}

void cSceneHeaderIndicator::AnimateOpacity(double target)
{
    if (!mOpacityAnimation)
    {
        mOpacityAnimation = new QPropertyAnimation(this, "opacity", this);
        mOpacityAnimation->setDuration(SceneHeaderIndicator::FADE_MS);
        connect(mOpacityAnimation, &QPropertyAnimation::finished, this, &cSceneHeaderIndicator::UpdateVisible);
    }
    // Stopping midway does not emit finished, so a fade that is turned round does not run
    // UpdateVisible early. Starting from the present opacity avoids a jump.
    mOpacityAnimation->stop();
    mOpacityAnimation->setStartValue(opacity());
    mOpacityAnimation->setEndValue(target);
    mOpacityAnimation->start();
}

void cSceneHeaderIndicator::UpdateVisible()
{
    // The state is read afresh instead of trusting the fade's target. Opacity 0 alone would not
    // do, since Qt Quick still delivers taps to a transparent item.
    setVisible(ShowsState());
}

QSGNode *cSceneHeaderIndicator::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    if (old && !mRepaintNeeded)
        return old;
    // A fresh node is built for each change, as one state's texture may be borrowed and the next
    // one's owned. Every null return below leaves nothing painted.
    delete old;
    mRepaintNeeded = false;
    QQuickItem *source = nullptr;
    if (mHeader && mFlag.Valid())
    {
        switch ((mHeader.data()->*mFlag.mReader)())
        {
        case cSceneSafeNode::On:
            source = mOnTextureItem;
            break;
        case cSceneSafeNode::Partial:
            source = mPartialTextureItem;
            break;
        case cSceneSafeNode::Off:
            source = mOffTextureItem;
            break;
        }
    }
    if (!source || !window())
        return nullptr;
    auto *node = new QSGSimpleTextureNode;
    node->setFiltering(QSGTexture::Linear);
    node->setRect(boundingRect());
    // The shared provider owns its texture and the node only borrows it. The
    // software scene graph has no layer textures; there the node makes its
    // own from the item's image and frees it with itself.
    const bool software = window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    QSGTextureProvider *provider = source->isTextureProvider() ? source->textureProvider() : nullptr;
    if (!software && provider && provider->texture())
        node->setTexture(provider->texture());
    else
    {
        const QImage image(SceneHeaderIndicator::ImagePath(source));
        if (image.isNull())
        {
            delete node;
            return nullptr;
        }
        node->setTexture(window()->createTextureFromImage(image));
        node->setOwnsTexture(true);
    }
    return node;
}

void cSceneHeaderIndicator::Toggle()
{
    if (mZoomController && mZoomController->moving())
        return;
    if (mHeader && mFlag.Valid())
        (mHeader.data()->*mFlag.mToggler)();
}

void cSceneHeaderIndicator::touchEvent(QTouchEvent *event)
{
    if (cSceneSafeTapRule::IsTapTouch(event))
        Toggle();
    // Accepting keeps the touch coming here until it ends and stops Qt Quick from replaying it as
    // mouse events, which could toggle a second time.
    event->accept();
}

void cSceneHeaderIndicator::mousePressEvent(QMouseEvent *event)
{
    mTap.Press(event);
}

void cSceneHeaderIndicator::mouseReleaseEvent(QMouseEvent *event)
{
    if (mTap.IsTapRelease(event))
        Toggle();
}
