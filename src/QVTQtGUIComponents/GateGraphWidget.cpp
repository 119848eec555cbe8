/*
 * Paints a cached gradient border and keeps the graph, a child widget, inset within it. A resize
 * places the graph and marks the border stale, and the next paint rebuilds the pixmap. Point
 * selections pass outwards by signal and inwards through ExternalSetCurrentDragpoint, which also
 * repaints the graph.
 */
#include "QVTQtGUIComponents/GateGraphWidget.h"

#include "QVTQtGUIComponents/DynamicsGraphDrawing.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QPainter>

#include <algorithm>

cGateGraphWidget::cGateGraphWidget(QWidget *parent) : QWidget(parent), mGraph(new cGateGraph(this))
{
    mGraph->SetOpaqueCornerColour(mBorderColour);
    connect(mGraph, &cGateGraph::DragPointSelected, this, &cGateGraphWidget::GateGraphDragPointSelected);
}

cGateGraphWidget::~cGateGraphWidget() = default;

double cGateGraphWidget::BorderWidth() const
{
    return std::max(1.0, double(cScreenScaling::GetScalingFactor()));
}

void cGateGraphWidget::SetBorderColour(const QColor &colour)
{
    mBorderColour = colour;
    mGraph->SetOpaqueCornerColour(colour);
    mBorderDirty = true;
    update();
}

void cGateGraphWidget::ExternalSetCurrentDragpoint(cGateGraph::eGateDragPoint DragPoint)
{
    mGraph->ExternalSetCurrentDragpoint(DragPoint);
    mGraph->update();
}

void cGateGraphWidget::GateGraphDragPointSelected(cGateGraph::eGateDragPoint DragPoint)
{
    emit DragPointSelected(DragPoint);
}

void cGateGraphWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The border is taken whole before the graph is placed and sized.
    const double b = BorderWidth();
    // At a scaling of 1.5 a frame 100 wide puts the graph at 1 with a width of 97. The max keeps a
    // frame narrower than its borders from giving a negative size.
    mGraph->setGeometry(int(b), int(b), std::max(0, int(width() - 2 * b)), std::max(0, int(height() - 2 * b)));
    mBorderDirty = true;
}

void cGateGraphWidget::paintEvent(QPaintEvent *)
{
    if (mBorderDirty || mBorder.size() != size())
    {
        // Filled over the whole area; the child graph covers the middle.
        mBorder = QPixmap(std::max(1, width()), std::max(1, height()));
        mBorder.fill(Qt::transparent);
        QPainter border(&mBorder);
        border.fillRect(rect(), GetDynamicsGraphFrameBrush(width()));
        mBorderDirty = false;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, mBorder);
}
