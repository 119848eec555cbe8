// The gate graph as the gate page places it: a frame with a gradient
// border as wide as the screen's scaling (at least one pixel), with the
// graph inset by it. The frame passes the graph's point selection on and
// gives it the border colour for its corners.
#pragma once

#include "QVTQtGUIComponents/GateGraph.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

class cGateGraphWidget : public QWidget
{
    Q_OBJECT
public:
    explicit cGateGraphWidget(QWidget *parent);
    ~cGateGraphWidget() override;

    cGateGraph *GetGraph() const { return mGraph; }
    double BorderWidth() const;
    void SetBorderColour(const QColor &colour);
    QColor GetBorderColour() const { return mBorderColour; }

signals:
    void DragPointSelected(cGateGraph::eGateDragPoint DragPoint);

public slots:
    void ExternalSetCurrentDragpoint(cGateGraph::eGateDragPoint DragPoint);

private slots:
    void GateGraphDragPointSelected(cGateGraph::eGateDragPoint DragPoint);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    cGateGraph *mGraph;
    QColor mBorderColour = GetDynamicsGraphFrameColour();
    QPixmap mBorder;
    bool mBorderDirty = true;
};
