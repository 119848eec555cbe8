// The gate transfer graph as the gate page places it.
#pragma once

#include "QVTQtGUIComponents/GateGraph.h"

class cGateGraphWidget : public cGateGraph
{
    Q_OBJECT
public:
    explicit cGateGraphWidget(QWidget *parent);
    ~cGateGraphWidget() override;
};
