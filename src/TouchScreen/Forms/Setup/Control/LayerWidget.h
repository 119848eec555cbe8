// One layer of a surface bank on the strip assignment page: the bank's
// strip receivers in one row, centred in the space left of the page's
// layer buttons, each showing the strip assigned to its position.
// GUI thread, all of it.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QVTQtGUIComponents/ChannelStrips/LayerWidgetBase.h"

class QHBoxLayout;

class cLayerWidget : public cLayerWidgetBase
{
    Q_OBJECT
public:
    explicit cLayerWidget(cLayerWidget *nextLayer, QWidget *parent = nullptr);

    // Also places the receiver in the row, after those added before it.
    void AddStrip(unsigned char position, cChannelStripDropReceiverBase *receiver) override;
    // One key per strip of the bank, in strip order.
    void UpdateStrips(const QList<sChannelStripKey> &keys);
    void BankConfigChanged(const cUIBankSwitcherManager::sUIStripAssignmentEvent &event);

    QHBoxLayout *GetLayout() const { return mLayout; }

private:
    QHBoxLayout *mLayout;
};
