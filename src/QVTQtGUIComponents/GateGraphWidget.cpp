#include "QVTQtGUIComponents/GateGraphWidget.h"

cGateGraphWidget::cGateGraphWidget(QWidget *parent) : cGateGraph(parent)
{
}

cGateGraphWidget::~cGateGraphWidget() = default;
