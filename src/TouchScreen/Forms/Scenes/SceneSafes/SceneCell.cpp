/*
 * Shows one safe flag of a backend cell as a picture and toggles it on a tap. Sync ties the item
 * to its backend and node type; the backend's signals then request a repaint or change the
 * visibility, and updatePaintNode reads the state when it draws. A tap changes only the backend,
 * and the picture follows through the change signal.
 */
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneCell.h"

#include <QQuickWindow>
#include <QSGSimpleTextureNode>
#include <QSGTexture>

cSceneCell::cSceneCell(QQuickItem *parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    // Without this flag Qt Quick never calls updatePaintNode.
    setFlag(ItemHasContents, true);
    setAntialiasing(true);
    Sync();
}

QString cSceneCell::GetNodeTypeString() const
{
    return sSceneSafeFlag::For(mNodeType).mName;
}

QString cSceneCell::GetTexturePath(cSceneSafeNode::eSceneSafeOn on) const
{
    switch (on)
    {
    // Off has one picture shared by all node types, so the type name goes into the other two paths
    // only.
    case cSceneSafeNode::Off:
        return QStringLiteral(":/Textures/Off.png");
    case cSceneSafeNode::Partial:
        return QStringLiteral(":/Textures/%1Partial.png").arg(GetNodeTypeString());
    case cSceneSafeNode::On:
        return QStringLiteral(":/Textures/%1On.png").arg(GetNodeTypeString());
    }
    return QString();
}

QImage cSceneCell::GetImage(cSceneSafeNode::eSceneSafeOn on) const
{
    return QImage(GetTexturePath(on));
}

void cSceneCell::setNodeType(cSceneSafeNode::eNodeType NodeType)
{
    if (NodeType == mNodeType)
        return;
    mNodeType = NodeType;
    Sync();
    emit nodeTypeChanged(NodeType);
}

void cSceneCell::setBackend(cSceneSafeCell *Backend)
{
    if (Backend == mBackend)
        return;
    mBackend = Backend;
    Sync();
    emit backendChanged(Backend);
}

void cSceneCell::Sync()
{
    // By now setBackend has overwritten mBackend, so the earlier backend is reachable only through
    // mConnected. Every signal from it is dropped, whichever flag was followed.
    if (mConnected)
        disconnect(mConnected, nullptr, this, nullptr);
    mConnected = nullptr;
    mFlag = sSceneSafeFlag::For(mNodeType);
    if (!mBackend)
    {
        setVisible(false);
        mRepaintNeeded = true;
        update();
        return;
    }
    mConnected = mBackend;
    // With no valid flag the item still follows the backend's existence, but it draws nothing and
    // ignores taps.
    if (mFlag.Valid())
        connect(mBackend.data(), mFlag.mChanged, this, &cSceneCell::UpdateOnState, Qt::UniqueConnection);
    connect(mBackend.data(), &cSceneSafeNode::existsChanged, this, &cSceneCell::UpdateVisible,
            Qt::UniqueConnection);
    setVisible(mBackend->exists());
    mRepaintNeeded = true;
    update();
}

void cSceneCell::UpdateOnState(cSceneSafeNode::eSceneSafeOn)
{
    mRepaintNeeded = true;
    update();
}

void cSceneCell::UpdateVisible()
{
    setVisible(mBackend && mBackend->exists());
}

QSGNode *cSceneCell::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    if (!mBackend || !mFlag.Valid())
    {
        delete old;
        return nullptr;
    }
    if (old && !mRepaintNeeded)
        return old;
    // A new state needs a new texture, so the node is replaced rather than altered.
    delete old;
    mRepaintNeeded = false;
    const QImage image = GetImage((mBackend.data()->*mFlag.mReader)());
    if (image.isNull() || !window())
        return nullptr;
    auto *node = new QSGSimpleTextureNode;
    node->setFiltering(QSGTexture::Linear);
    node->setRect(boundingRect());
    node->setTexture(window()->createTextureFromImage(image));
    // The node frees its texture with itself, so repaints do not pile up textures.
    node->setOwnsTexture(true);
    return node;
}

void cSceneCell::Toggle()
{
    if (mBackend && mFlag.Valid())
        (mBackend.data()->*mFlag.mToggler)();
}

void cSceneCell::touchEvent(QTouchEvent *event)
{
    if (cSceneSafeTapRule::IsTapTouch(event))
        Toggle();
    // Accepted even when it was no tap; otherwise Qt could turn the touch into mouse events and
    // toggle a second time.
    event->accept();
}

// The base class would ignore the press, and the release would then not arrive here.
void cSceneCell::mousePressEvent(QMouseEvent *event)
{
    mTap.Press(event);
}

void cSceneCell::mouseReleaseEvent(QMouseEvent *event)
{
    if (mTap.IsTapRelease(event))
        Toggle();
}
