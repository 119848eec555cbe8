/*
 * Repaints one grid of safe cells and toggles the cell under a tap. setModel hooks the header
 * trees and the cells to Repaint, and UpdateOnConnections goes over the cells again on each
 * cellsChanged. Cells are connected once both a model and a node type have been set, in either
 * order. Input runs the other way: a mouse or touch tap becomes a pair of grid lines in
 * MapPointToCoord, FindCell looks the cell up, and ToggleCell flips the flag that belongs to the
 * node type.
 */
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeItem.h"

#include "TouchScreen/Forms/IO/IOScreenCellSize.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafesScene.h"

#include <QMouseEvent>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTouchEvent>

#include <cmath>

cSceneSafeItem::cSceneSafeItem(QQuickItem *parent) : QQuickFramebufferObject(parent)
{
    // Without an accepted button Qt Quick sends the item no press, and so no release to tell a tap
    // by.
    setAcceptedMouseButtons(Qt::LeftButton);
    setFlag(ItemHasContents, true);
    setAntialiasing(true);
    // Not mirrored: the framebuffer's first row (OpenGL's y = -1, where the
    // renderer puts row 0 and each image's top line) is shown at the top,
    // beside the first row header, and every image stands upright.
}

QQuickFramebufferObject::Renderer *cSceneSafeItem::createRenderer() const
{
    auto *scene = new cSceneSafesScene(mNodeType);
    scene->SetContext(window() ? window()->openglContext() : nullptr);
    scene->initialise();
    return scene;
}

QSGNode *cSceneSafeItem::updatePaintNode(QSGNode *node, UpdatePaintNodeData *data)
{
    // A framebuffer needs the OpenGL scene graph; the software one gets no
    // node, and no GL call is made without a context.
    QQuickWindow *view = window();
    if (!view || view->rendererInterface()->graphicsApi() != QSGRendererInterface::OpenGL)
        return nullptr;
    return QQuickFramebufferObject::updatePaintNode(node, data);
}

void cSceneSafeItem::Repaint()
{
    // Counts requests, not frames: Qt merges several update() calls made before the next frame
    // into one.
    ++mRepaintRequests;
    update();
}

void cSceneSafeItem::setZoom(float zoom)
{
    // A float widens to double without loss, so setting 1.1f twice compares equal and asks for no
    // second frame.
    if (double(zoom) == mZoom)
        return;
    mZoom = zoom;
    Repaint();
    emit zoomChanged(mZoom);
}

// Goes down through children of any type, while ConnectHeaders stops at a node that is no header.
void cSceneSafeItem::Disconnect(cSceneSafeNode *header)
{
    if (!header)
        return;
    disconnect(header, nullptr, this, nullptr);
    for (cSceneSafeNode *child : header->children())
        Disconnect(child);
}

void cSceneSafeItem::ConnectHeaders(cSceneSafeNode *node)
{
    // The cast gives null for a cell as for a null node, which ends the recursion.
    auto *header = qobject_cast<cSceneSafeHeader *>(node);
    if (!header)
        return;
    connect(header, &cSceneSafeHeader::updateGUI, this, &cSceneSafeItem::Repaint, Qt::UniqueConnection);
    for (cSceneSafeNode *child : header->children())
        ConnectHeaders(child);
}

void cSceneSafeItem::setModel(cSafesModel *model)
{
    if (model == mModel)
        return;
    // An earlier model must no longer repaint this grid.
    if (mModel)
    {
        disconnect(mModel, nullptr, this, nullptr);
        Disconnect(mModel->columns());
        Disconnect(mModel->rows());
        for (cSceneSafeCell *cell : mModel->cells())
            disconnect(cell, nullptr, this, nullptr);
    }
    mModel = model;
    if (model)
    {
        for (cSceneSafeNode *root : {model->columns(), model->rows()})
        {
            // ConnectHeaders hooks updateGUI alone, so a change in the lines a whole tree spans is
            // taken from its root.
            if (auto *header = qobject_cast<cSceneSafeHeader *>(root))
                connect(header, &cSceneSafeHeader::rowCountChanged, this, &cSceneSafeItem::Repaint,
                        Qt::UniqueConnection);
            ConnectHeaders(root);
        }
        connect(model, &cSafesModel::cellsChanged, this, &cSceneSafeItem::UpdateOnConnections, Qt::UniqueConnection);
    }
    UpdateOnConnections();
    emit modelChanged(model);
    Repaint();
}

void cSceneSafeItem::setNodeType(cSceneSafeNode::eNodeType nodeType)
{
    // mNodeType starts as GlobalSafe, so a first call with that very value must still go through
    // to set mNodeTypeSet.
    if (nodeType == mNodeType && mNodeTypeSet)
        return;
    mNodeTypeSet = true;
    // Cut before mNodeType changes, or the old type's flag would go on repainting this grid.
    // UpdateOnConnections restores existsChanged.
    if (mModel)
        for (cSceneSafeCell *cell : mModel->cells())
            disconnect(cell, nullptr, this, nullptr);
    mNodeType = nodeType;
    UpdateOnConnections();
    Repaint();
    emit nodeTypeChanged(nodeType);
}

void cSceneSafeItem::UpdateOnConnections()
{
    if (!mNodeTypeSet || !mModel)
        return;
    const sSceneSafeFlag flag = sSceneSafeFlag::For(mNodeType);
    const CellModel cells = mModel->cells();
    for (cSceneSafeCell *cell : cells)
    {
        if (flag.Valid())
            connect(cell, flag.mChanged, this, &cSceneSafeItem::Repaint, Qt::UniqueConnection);
        connect(cell, &cSceneSafeNode::existsChanged, this, &cSceneSafeItem::Repaint, Qt::UniqueConnection);
    }
}

QPoint cSceneSafeItem::MapPointToCoord(const QPointF &point) const
{
    const double step = cIOScreenCellSize::mIOScreenCellSize * mZoom;
    if (step <= 0.0)
        return QPoint(-1, -1);
    return QPoint(int(std::floor(point.x() / step)), int(std::floor(point.y() / step)));
}

// x is the column's line, y the row's. offset() is compared, not animatedOffset(), so a move still
// being drawn does not matter.
cSceneSafeCell *cSceneSafeItem::FindCell(const QPoint &coordinate) const
{
    if (!mModel || coordinate.x() < 0 || coordinate.y() < 0)
        return nullptr;
    const CellModel cells = mModel->cells();
    for (cSceneSafeCell *cell : cells)
    {
        if (!cell->rowCellsVisible() || !cell->columnCellsVisible())
            continue;
        cSceneSafeColumnHeader *column = cell->columnHeader();
        cSceneSafeRowHeader *row = cell->rowHeader();
        if (column && row && column->offset() == coordinate.x() && row->offset() == coordinate.y())
            return cell;
    }
    return nullptr;
}

void cSceneSafeItem::ToggleCell(cSceneSafeCell *cell)
{
    const sSceneSafeFlag flag = sSceneSafeFlag::For(mNodeType);
    if (cell && flag.Valid())
        (cell->*flag.mToggler)();
}

void cSceneSafeItem::mousePressEvent(QMouseEvent *event)
{
    mTap.Press(event);
}

void cSceneSafeItem::mouseReleaseEvent(QMouseEvent *event)
{
    if (mTap.IsTapRelease(event))
        ToggleCell(FindCell(MapPointToCoord(QPointF(event->localPos().toPoint()))));
}

void cSceneSafeItem::touchEvent(QTouchEvent *event)
{
    if (cSceneSafeTapRule::IsTapTouch(event) && !event->touchPoints().isEmpty())
        ToggleCell(FindCell(MapPointToCoord(event->touchPoints().first().pos())));
    // Accepted even when it was no tap: Qt Quick turns a touch nobody accepts into mouse events,
    // which could toggle the cell again.
    event->accept();
}
