// One tree node drawn as a square showing its on, partial or off state for
// the screen's node type; a tap toggles that state. The safes screens use
// it for the all-cell in the corner of each area. GUI thread, except
// updatePaintNode, which the render thread calls while the GUI thread waits.
#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeFlag.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeNode.h"

#include <QImage>
#include <QPointer>
#include <QQuickItem>

class cSceneCell : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(cSceneSafeNode::eNodeType nodeType READ nodeType WRITE setNodeType NOTIFY nodeTypeChanged)
    Q_PROPERTY(cSceneSafeCell *backend READ backend WRITE setBackend NOTIFY backendChanged)

public:
    explicit cSceneCell(QQuickItem *parent = nullptr);

    cSceneSafeNode::eNodeType nodeType() const { return mNodeType; }
    cSceneSafeCell *backend() const { return mBackend; }

    QString GetTexturePath(cSceneSafeNode::eSceneSafeOn on) const;
    QImage GetImage(cSceneSafeNode::eSceneSafeOn on) const;
    QString GetNodeTypeString() const;

signals:
    void nodeTypeChanged(cSceneSafeNode::eNodeType nodeType);
    void backendChanged(cSceneSafeCell *backend);

public slots:
    void UpdateOnState(cSceneSafeNode::eSceneSafeOn OnState);
    void UpdateVisible();
    void setNodeType(cSceneSafeNode::eNodeType NodeType);
    void setBackend(cSceneSafeCell *Backend);
    void Sync();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *data) override;
    void touchEvent(QTouchEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void Toggle();

    cSceneSafeTapRule mTap;
    QPointer<cSceneSafeCell> mBackend;
    // The backend whose signals reach this cell; dropped on a change so an
    // old backend no longer repaints or shows it.
    QPointer<cSceneSafeCell> mConnected;
    sSceneSafeFlag mFlag;
    bool mRepaintNeeded = true;
    cSceneSafeNode::eNodeType mNodeType = cSceneSafeNode::GlobalSafe;
};
