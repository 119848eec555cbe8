// The compressor page's transfer graph. Init makes its driver net object
// (parameters DynamicsFormsProtocol::P_COMP_GRAPH_*), which the surface's
// channel selector lite links to both ways; the graph reports the drag
// point the user picks and takes the one a value box selects. For now it
// draws its frame only. GUI thread.
#pragma once

#include "QVTQtGUIComponents/DynamicsGraphBase.h"

class cCompressorGraphWidget : public cDynamicsGraphBase
{
    Q_OBJECT
public:
    enum eCompDragPoint : int
    {
        COMP_POINT_NONE = NO_DRAG_POINT,
        COMP_POINT_DEPTH = 0,
        COMP_POINT_THRESHOLD = 1,
        COMP_POINT_RATIO = 2,
        COMP_POINT_GAIN = 3
    };
    Q_ENUM(eCompDragPoint)

    explicit cCompressorGraphWidget(QWidget *parent);
    ~cCompressorGraphWidget() override;

    void Init(const char *name);

    // Nothing here reads the values yet, and nothing can be dragged, so a
    // tick sends nothing.
    void DriverValueReceived(int) override {}
    void DriverTick(cDynamicsGraphDriver &) override {}

signals:
    void DragPointSelected(cCompressorGraphWidget::eCompDragPoint DragPoint);

public slots:
    // Selects the point without reporting it back.
    void ExternalSetCurrentDragpoint(cCompressorGraphWidget::eCompDragPoint DragPoint);
};
