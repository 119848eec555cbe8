#include "QVTQtGUIComponents/GateGraph.h"

cGateGraph::cGateGraph(QWidget *parent) : cDynamicsGraphBase(parent)
{
}

cGateGraph::~cGateGraph() = default;

void cGateGraph::Init(const char *name)
{
    // In, depth, threshold, type.
    InitDriver(name, {1, 2, 2, 1});
}

void cGateGraph::ExternalSetCurrentDragpoint(cGateGraph::eGateDragPoint DragPoint)
{
    SetCurrentDragPoint(int(DragPoint));
}
