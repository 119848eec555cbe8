#include "QVTQtGUIComponents/CompressorGraphWidget.h"

#include "QVTCommon/Protocol/DynamicsFormsProtocol.h"

cCompressorGraphWidget::cCompressorGraphWidget(QWidget *parent) : cDynamicsGraphBase(parent)
{
}

cCompressorGraphWidget::~cCompressorGraphWidget() = default;

void cCompressorGraphWidget::Init(const char *name)
{
    // In, type, gain, threshold, ratio, knee, depth, 76 ratio, A/B, input,
    // output.
    InitDriver(name, {1, 1, 2, 2, 2, 1, 2, 1, 1, 2, 2});
}

void cCompressorGraphWidget::ExternalSetCurrentDragpoint(cCompressorGraphWidget::eCompDragPoint DragPoint)
{
    SetCurrentDragPoint(int(DragPoint));
}
