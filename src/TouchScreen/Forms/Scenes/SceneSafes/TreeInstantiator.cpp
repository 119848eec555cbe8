/*
 * Keeps QML delegates in step with a tree of headers. A setter that sees a new value emits its
 * change signal, and seven of these signals run load(), which does nothing until all seven inputs
 * are there. load() marks the known headers stale, walks the tree to re-use or make delegates,
 * then drops those still marked. Node type and orientation are not wired to load() here: they take
 * effect when the next load builds its indicators.
 */
#include "TouchScreen/Forms/Scenes/SceneSafes/TreeInstantiator.h"

#include "QVTQtGUIComponents/QuickPinchZoom.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneHeaderIndicator.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QVariant>

namespace TreeInstantiator
{
// A destroyed object reads as null through its QPointer, so storing null after that counts as no
// change and emits nothing.
template <typename tValue, typename tSignal>
void Store(cTreeInstantiator *self, QPointer<tValue> &member, tValue *value, tSignal changed)
{
    if (member == value)
        return;
    member = value;
    emit(self->*changed)(value);
}
} // namespace TreeInstantiator

cTreeInstantiator::cTreeInstantiator(QQuickItem *parent) : QQuickItem(parent)
{
    connect(this, &cTreeInstantiator::rootNodeChanged, this, &cTreeInstantiator::load);
    connect(this, &cTreeInstantiator::componentChanged, this, &cTreeInstantiator::load);
    connect(this, &cTreeInstantiator::parentItemChanged, this, &cTreeInstantiator::load);
    connect(this, &cTreeInstantiator::zoomControllerChanged, this, &cTreeInstantiator::load);
    connect(this, &cTreeInstantiator::onTextureItemChanged, this, &cTreeInstantiator::load);
    connect(this, &cTreeInstantiator::partialTextureItemChanged, this, &cTreeInstantiator::load);
    connect(this, &cTreeInstantiator::offTextureItemChanged, this, &cTreeInstantiator::load);
}

void cTreeInstantiator::setRootNode(cSceneSafeHeader *root)
{
    if (mRootNode == root)
        return;
    // Cuts whatever the old root still has connected to this object, so it cannot call in once it
    // is replaced.
    if (mRootNode)
        disconnect(mRootNode, nullptr, this, nullptr);
    mRootNode = root;
    emit rootNodeChanged();
}

void cTreeInstantiator::setParentItem(QQuickItem *item)
{
    TreeInstantiator::Store(this, mParentItem, item, &cTreeInstantiator::parentItemChanged);
}

void cTreeInstantiator::setZoomController(cQuickPinchZoom *zoom)
{
    TreeInstantiator::Store(this, mZoomController, zoom, &cTreeInstantiator::zoomControllerChanged);
}

void cTreeInstantiator::setComponent(QQmlComponent *component)
{
    TreeInstantiator::Store(this, mComponent, component, &cTreeInstantiator::componentChanged);
}

void cTreeInstantiator::setOnTextureItem(QQuickItem *item)
{
    TreeInstantiator::Store(this, mOnTextureItem, item, &cTreeInstantiator::onTextureItemChanged);
}

void cTreeInstantiator::setPartialTextureItem(QQuickItem *item)
{
    TreeInstantiator::Store(this, mPartialTextureItem, item, &cTreeInstantiator::partialTextureItemChanged);
}

void cTreeInstantiator::setOffTextureItem(QQuickItem *item)
{
    TreeInstantiator::Store(this, mOffTextureItem, item, &cTreeInstantiator::offTextureItemChanged);
}

void cTreeInstantiator::setNodeType(cSceneSafeNode::eNodeType nodeType)
{
    if (nodeType == mNodeType)
        return;
    mNodeType = nodeType;
    emit nodeTypeChanged(nodeType);
}

void cTreeInstantiator::setOrientation(cSceneSafeNode::eOrientation orientation)
{
    if (orientation == mOrientation)
        return;
    mOrientation = orientation;
    emit orientationChanged(orientation);
}

void cTreeInstantiator::load()
{
    if (!mRootNode || !mComponent || !mParentItem || !mZoomController || !mOnTextureItem || !mPartialTextureItem ||
        !mOffTextureItem)
        return;
    if (mComponent->isError())
    {
        // A broken delegate makes no headers; the ones already made stay.
        qCritical("Header delegate does not load: %s", qPrintable(mComponent->errorString()));
        return;
    }
    // A member rather than a local, since InstantiateChild strikes out each header whose delegate
    // it re-uses.
    mStale = mDelegates.keys();
    int count = 0;
    // The root itself gets no delegate; its child headers start at depth 0.
    for (cSceneSafeNode *child : mRootNode->children())
    {
        if (auto *header = qobject_cast<cSceneSafeHeader *>(child))
            InstantiateChild(header, count, 0);
    }
    while (!mStale.isEmpty())
    {
        cSceneSafeHeader *gone = mStale.takeLast();
        // take() drops the entry even where the delegate has already been destroyed and reads as
        // null. deleteLater() waits for the event loop, so a delegate whose own handler led to
        // this reload is not destroyed under it.
        if (QQuickItem *delegate = mDelegates.take(gone))
            delegate->deleteLater();
    }
}

// The delegates are all siblings in one parent item, so z alone puts deeper headers on top: depth
// 0 gets z 1, depth 2 gets z 3. setParent() settles ownership, setParentItem() the place in the
// scene.
void cTreeInstantiator::Place(QQuickItem *delegate, cSceneSafeHeader *header, int depth)
{
    delegate->setProperty("depth", depth);
    delegate->setZ(depth + 1);
    delegate->setProperty("backend", QVariant::fromValue(header));
    delegate->setProperty("zoomController", QVariant::fromValue(mZoomController.data()));
    delegate->setParent(mParentItem);
    delegate->setParentItem(mParentItem);
}

void cTreeInstantiator::InstantiateChild(cSceneSafeHeader *header, int &count, int depth)
{
    QQuickItem *delegate = mDelegates.value(header);
    if (delegate)
    {
        mStale.removeAll(header);
        Place(delegate, header, depth);
        for (cSceneHeaderIndicator *old : delegate->findChildren<cSceneHeaderIndicator *>(QString(),
                                                                                          Qt::FindDirectChildrenOnly))
        {
            // Taken out of the scene at once, as deleteLater() would leave the old indicator
            // showing beside the new one for a while.
            old->setParentItem(nullptr);
            old->deleteLater();
        }
    }
    else
    {
        // An instantiator made from C++ has no QML context of its own; the engine's root context
        // stands in.
        QQmlContext *context = qmlContext(this);
        if (!context)
            context = mComponent->engine() ? mComponent->engine()->rootContext() : nullptr;
        QObject *made = context ? mComponent->beginCreate(context) : nullptr;
        delegate = qobject_cast<QQuickItem *>(made);
        if (!delegate)
        {
            delete made;
            qCritical("Header delegate is not an item");
            // Leaves the header's whole subtree without a visit in this load.
            return;
        }
        // Between beginCreate() and completeCreate(), so bindings and completion handlers already
        // find the properties set.
        Place(delegate, header, depth);
        mComponent->completeCreate();
        mDelegates.insert(header, delegate);
    }
    new cSceneHeaderIndicator(mOnTextureItem, mPartialTextureItem, mOffTextureItem, header, depth, mOrientation,
                              mNodeType, mZoomController, delegate);

    if (header->hasChildren())
    {
        for (cSceneSafeNode *child : header->children())
        {
            if (auto *member = qobject_cast<cSceneSafeHeader *>(child))
                InstantiateChild(member, count, depth + 1);
        }
    }
    else
        ++count;
}
