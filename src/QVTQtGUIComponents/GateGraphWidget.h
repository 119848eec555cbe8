// The gate graph as the gate page places it: framed by a gradient border
// as wide as the screen's scaling (at least one pixel), with the graph
// inset by it.
#pragma once

#include "QVTQtGUIComponents/GateGraph.h"

class cGateGraphWidget : public cGateGraph
{
    Q_OBJECT
public:
    explicit cGateGraphWidget(QWidget *parent);
    ~cGateGraphWidget() override;

    int BorderWidth() const;
    void SetBorderColour(const QColor &colour);

protected:
    QRect PlotRect() const override;
    void paintEvent(QPaintEvent *event) override;
};
