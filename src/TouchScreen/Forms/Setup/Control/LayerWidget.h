// One surface layer of bank strips on the strip assignment screen: its
// strip receivers sit in one row in strip order, and a dragged block that
// starts on one of them runs on into the layers after it.
// GUI thread, all of it.
#pragma once

#include "QVTQtGUIComponents/ChannelStrips/LayerWidgetBase.h"

class cLayerWidget : public cLayerWidgetBase
{
    Q_OBJECT
public:
    cLayerWidget(int layerIndex, int layerCount, int stripsPerLayer, QWidget *parent = nullptr);

    void AssignFromBlockSource(cDropReceiver *receiver, cChannelBlockDragSource *block) override;
    int DoLayersHaveSpace(cDropReceiver *receiver, int count) const override;

    // The receiver's strip within the layer, or -1 when it is not here.
    int StripOf(cDropReceiver *receiver) const;

private:
    int mLayerIndex;
    int mLayerCount;
    int mStripsPerLayer;
};
