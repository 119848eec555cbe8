/*
 * Stacks the layer widgets of one bank in a column and passes refreshes, assignment events and
 * layer changes on to them. AddLayer fills the map, keyed by layer number, that the other methods
 * read. A number with no widget in the map is passed over without an error.
 */
#include "TouchScreen/Forms/Setup/Control/BankWidget.h"

#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Forms/Setup/Control/LayerWidget.h"

#include <QVBoxLayout>

cBankWidget::cBankWidget(eBank bank, QWidget *parent)
    : cTabLinkedSquishableWidget(parent), mBank(bank), mLayout(new QVBoxLayout(this))
{
    mLayout->setContentsMargins(0, 0, 0, 0);
    mLayout->setSpacing(0);
}

void cBankWidget::AddLayer(unsigned char layer, cLayerWidget *widget)
{
    if (widget == nullptr)
        return;
    mLayout->addWidget(widget);
    mLayers.insert(layer, widget);
}

void cBankWidget::UpdateLayers()
{
    cUIBankSwitcherManager *banks = cUIManagerHolder::Instance()->GetBankSwitcherManager();
    if (banks == nullptr)
        return;
    for (auto it = mLayers.cbegin(); it != mLayers.cend(); ++it)
        it.value()->UpdateStrips(banks->GetAssignedChannelStripKeys(mBank, it.key()));
}

void cBankWidget::BankConfigChanged(const cUIBankSwitcherManager::sUIStripAssignmentEvent &event)
{
    if (cLayerWidget *layer = mLayers.value(event.mLayer, nullptr))
        layer->BankConfigChanged(event);
}

void cBankWidget::LayerSelectionChanged(unsigned char layer)
{
    // Stored even when the map has no such layer; the loop below then hides every widget and none
    // is shown.
    mSelectedLayer = layer;
    // Hidden first, so that two layers never show together.
    for (auto it = mLayers.cbegin(); it != mLayers.cend(); ++it)
        if (it.key() != layer)
            it.value()->hide();
    if (cLayerWidget *shown = mLayers.value(layer, nullptr))
        shown->show();
}
