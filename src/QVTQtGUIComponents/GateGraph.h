// The gate page's transfer graph. Init makes its driver net object
// (parameters DynamicsFormsProtocol::P_GATE_GRAPH_*), which the surface's
// channel selector lite links to; the graph reports the drag point the
// user picks and takes the one a value box selects. For now it draws its
// frame only. GUI thread.
#pragma once

#include "QVTQtGUIComponents/DynamicsGraphBase.h"

class cGateGraph : public cDynamicsGraphBase
{
    Q_OBJECT
public:
    enum eGateDragPoint : int
    {
        GATE_POINT_NONE = NO_DRAG_POINT,
        GATE_POINT_DEPTH = 0,
        GATE_POINT_THRESHOLD = 1
    };
    Q_ENUM(eGateDragPoint)

    explicit cGateGraph(QWidget *parent);
    ~cGateGraph() override;

    void Init(const char *name);

signals:
    void DragPointSelected(cGateGraph::eGateDragPoint DragPoint);

public slots:
    // Selects the point without reporting it back.
    void ExternalSetCurrentDragpoint(cGateGraph::eGateDragPoint DragPoint);
};
