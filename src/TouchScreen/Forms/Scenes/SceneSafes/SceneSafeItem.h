// The cell grid of one safes area: it follows the model's headers and
// cells, finds the cell under a tap and toggles its state for the screen's
// node type. Its renderer draws the cells with OpenGL into a framebuffer
// the scene graph shows; where the scene graph has no OpenGL (the software
// one) the item draws nothing and still toggles. GUI thread only.
#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeFlag.h"

#include <QPoint>
#include <QPointer>
#include <QQuickFramebufferObject>

class cSceneSafeItem : public QQuickFramebufferObject
{
    Q_OBJECT
    Q_PROPERTY(float zoom READ zoom WRITE setZoom NOTIFY zoomChanged)
    Q_PROPERTY(cSafesModel *model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(cSceneSafeNode::eNodeType nodeType READ nodeType WRITE setNodeType NOTIFY nodeTypeChanged)

public:
    explicit cSceneSafeItem(QQuickItem *parent = nullptr);

    float zoom() const { return float(mZoom); }
    cSafesModel *model() const { return mModel; }
    cSceneSafeNode::eNodeType nodeType() const { return mNodeType; }

    QPoint MapPointToCoord(const QPointF &point) const;
    cSceneSafeCell *FindCell(const QPoint &coordinate) const;
    void ToggleCell(cSceneSafeCell *cell);
    // How many times the grid asked to be drawn again.
    int RepaintRequests() const { return mRepaintRequests; }

signals:
    void zoomChanged(double zoom);
    void modelChanged(cSafesModel *model);
    void nodeTypeChanged(cSceneSafeNode::eNodeType nodeType);

public slots:
    void setZoom(float zoom);
    void setModel(cSafesModel *model);
    void setNodeType(cSceneSafeNode::eNodeType nodeType);

private slots:
    void UpdateOnConnections();
    void Repaint();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void touchEvent(QTouchEvent *event) override;
    Renderer *createRenderer() const override;
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *data) override;

private:
    void ConnectHeaders(cSceneSafeNode *header);
    void Disconnect(cSceneSafeNode *header);

    double mZoom = 1.0;
    QPointer<cSafesModel> mModel;
    cSceneSafeNode::eNodeType mNodeType = cSceneSafeNode::GlobalSafe;
    bool mNodeTypeSet = false;
    cSceneSafeTapRule mTap;
    int mRepaintRequests = 0;
};
