// Walks a header tree and keeps one QML delegate per header below the
// root, each given its depth, back end and zoom controller and holding a
// fresh header indicator. A reload re-uses the delegate of every header
// still in the tree and deletes only those whose header has gone.
// GUI thread only.
#pragma once

#include "QVTQtGUIComponents/QuickPinchZoom.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QQuickItem>

class QQmlComponent;


class cTreeInstantiator : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(cSceneSafeHeader *rootNode READ rootNode WRITE setRootNode NOTIFY rootNodeChanged)
    Q_PROPERTY(QQuickItem *parentItem READ parentItem WRITE setParentItem NOTIFY parentItemChanged)
    Q_PROPERTY(cQuickPinchZoom *zoomController READ zoomController WRITE setZoomController NOTIFY
                   zoomControllerChanged)
    Q_PROPERTY(QQmlComponent *component READ component WRITE setComponent NOTIFY componentChanged)
    Q_PROPERTY(cSceneSafeNode::eNodeType nodeType READ nodeType WRITE setNodeType NOTIFY nodeTypeChanged)
    Q_PROPERTY(cSceneSafeNode::eOrientation orientation READ orientation WRITE setOrientation NOTIFY
                   orientationChanged)
    Q_PROPERTY(QQuickItem *onTextureItem READ onTextureItem WRITE setOnTextureItem NOTIFY onTextureItemChanged)
    Q_PROPERTY(QQuickItem *partialTextureItem READ partialTextureItem WRITE setPartialTextureItem NOTIFY
                   partialTextureItemChanged)
    Q_PROPERTY(QQuickItem *offTextureItem READ offTextureItem WRITE setOffTextureItem NOTIFY offTextureItemChanged)

public:
    explicit cTreeInstantiator(QQuickItem *parent = nullptr);

    cSceneSafeHeader *rootNode() const { return mRootNode; }
    QQuickItem *parentItem() const { return mParentItem; }
    cQuickPinchZoom *zoomController() const { return mZoomController; }
    QQmlComponent *component() const { return mComponent; }
    cSceneSafeNode::eNodeType nodeType() const { return mNodeType; }
    cSceneSafeNode::eOrientation orientation() const { return mOrientation; }
    QQuickItem *onTextureItem() const { return mOnTextureItem; }
    QQuickItem *partialTextureItem() const { return mPartialTextureItem; }
    QQuickItem *offTextureItem() const { return mOffTextureItem; }

    void setRootNode(cSceneSafeHeader *root);
    void setParentItem(QQuickItem *item);
    void setZoomController(cQuickPinchZoom *zoom);
    void setComponent(QQmlComponent *component);
    void setNodeType(cSceneSafeNode::eNodeType nodeType);
    void setOrientation(cSceneSafeNode::eOrientation orientation);
    void setOnTextureItem(QQuickItem *item);
    void setPartialTextureItem(QQuickItem *item);
    void setOffTextureItem(QQuickItem *item);

    // The delegate of a header, or none.
    QQuickItem *DelegateOf(cSceneSafeHeader *header) const { return mDelegates.value(header); }
    int DelegateCount() const { return mDelegates.size(); }

public slots:
    void load();

signals:
    void rootNodeChanged();
    void parentItemChanged(QQuickItem *parentItem);
    void componentChanged(QQmlComponent *component);
    void nodeTypeChanged(cSceneSafeNode::eNodeType nodeType);
    void zoomControllerChanged(cQuickPinchZoom *zoomController);
    void orientationChanged(cSceneSafeNode::eOrientation orientation);
    void onTextureItemChanged(QQuickItem *item);
    void partialTextureItemChanged(QQuickItem *item);
    void offTextureItemChanged(QQuickItem *item);

private:
    void InstantiateChild(cSceneSafeHeader *header, int &count, int depth);
    void Place(QQuickItem *delegate, cSceneSafeHeader *header, int depth);

    cSceneSafeNode::eNodeType mNodeType = cSceneSafeNode::GlobalSafe;
    QPointer<cSceneSafeHeader> mRootNode;
    QPointer<QQuickItem> mParentItem;
    QPointer<cQuickPinchZoom> mZoomController;
    QPointer<QQmlComponent> mComponent;
    // Keys are only compared, never followed: a header may be gone by the
    // time its delegate is dropped.
    QHash<cSceneSafeHeader *, QPointer<QQuickItem>> mDelegates;
    QList<cSceneSafeHeader *> mStale;
    cSceneSafeNode::eOrientation mOrientation = cSceneSafeNode::Column;
    QPointer<QQuickItem> mOnTextureItem;
    QPointer<QQuickItem> mPartialTextureItem;
    QPointer<QQuickItem> mOffTextureItem;
};
