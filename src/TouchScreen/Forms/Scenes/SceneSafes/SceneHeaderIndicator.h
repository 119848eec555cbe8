// The square inside every header delegate that shows the header's own
// state (the aggregate of its line) next to the grid while the header is
// folded, follows the zoom, and toggles the header's state on a tap. It
// takes its textures from the screen's three shared texture-provider items,
// so all indicators share three textures. Taps are refused while the zoom
// item moves, so a pan or pinch ending on an indicator changes nothing.
// GUI thread, except updatePaintNode.
#pragma once

#include "QVTQtGUIComponents/QuickPinchZoom.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeFlag.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"

#include <QPointer>
#include <QQuickItem>

class QPropertyAnimation;


class cSceneHeaderIndicator : public QQuickItem
{
    Q_OBJECT
public:
    cSceneHeaderIndicator(QQuickItem *onTextureItem, QQuickItem *partialTextureItem, QQuickItem *offTextureItem,
                          cSceneSafeHeader *header, int depth, cSceneSafeNode::eOrientation orientation,
                          cSceneSafeNode::eNodeType nodeType, cQuickPinchZoom *zoomController, QQuickItem *parent);

    void AnimateOpacity(double target);

public slots:
    void UpdateOnState(cSceneSafeNode::eSceneSafeOn OnState);
    void UpdateOpacity();
    void UpdateVisible();
    void ColumnZoomChanged(double Zoom);
    void RowZoomChanged(double Zoom);

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *data) override;
    void touchEvent(QTouchEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool ShowsState() const;
    void Toggle();
    double CellSize() const;

    cSceneSafeTapRule mTap;
    QPointer<QQuickItem> mOnTextureItem;
    QPointer<QQuickItem> mPartialTextureItem;
    QPointer<QQuickItem> mOffTextureItem;
    QPointer<cSceneSafeHeader> mHeader;
    bool mRepaintNeeded = true;
    UBYTE mDepth;
    QPropertyAnimation *mOpacityAnimation = nullptr;
    sSceneSafeFlag mFlag;
    QPointer<cQuickPinchZoom> mZoomController;
};
