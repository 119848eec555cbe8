#include "TouchScreen/Forms/Setup/Control/LayerWidget.h"

#include "JTNet/Core/Trace.h"
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"

#include <QLayout>

cLayerWidget::cLayerWidget(int layerIndex, int layerCount, int stripsPerLayer, QWidget *parent)
    : cLayerWidgetBase(parent), mLayerIndex(layerIndex), mLayerCount(layerCount), mStripsPerLayer(stripsPerLayer)
{
}

int cLayerWidget::StripOf(cDropReceiver *receiver) const
{
    QWidget *widget = receiver != nullptr ? receiver->GetReceiverWidget() : nullptr;
    if (widget == nullptr || widget->parentWidget() != this || layout() == nullptr)
        return -1;
    return layout()->indexOf(widget);
}

int cLayerWidget::DoLayersHaveSpace(cDropReceiver *receiver, int count) const
{
    const int strip = StripOf(receiver);
    if (strip < 0)
        return SHORT;
    const int hereLeft = mStripsPerLayer - strip;
    if (count <= hereLeft)
        return FITS;
    const int laterLayers = mLayerCount - 1 - mLayerIndex;
    if (laterLayers <= 0)
        return SHORT;
    return count <= hereLeft + laterLayers * mStripsPerLayer ? WRAPS : WRAPS_SHORT;
}

void cLayerWidget::AssignFromBlockSource(cDropReceiver *, cChannelBlockDragSource *)
{
    // Block assignment goes through the bank strip receivers, which the
    // strip assignment screen connects; until then a block drop is refused
    // loudly rather than lost quietly.
    static bool traced = false;
    if (!traced)
    {
        traced = true;
        ERR_TRACE("not wired: AssignFromBlockSource");
    }
}
