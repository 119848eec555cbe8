// One strip of a surface layer on the strip assignment screen: a strip
// dropped here is assigned to that bank strip through the UI bank
// switcher manager; a strip dragged from here onto another swaps the two,
// and one dragged into empty space clears the bank strip.
// GUI thread, all of it.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QVTQtGUIComponents/ChannelStrips/StripAssignChannelStripDropReceiverBase.h"

class cChannelStripDropReceiver : public cStripAssignChannelStripDropReceiverBase
{
    Q_OBJECT
public:
    cChannelStripDropReceiver(eBank bank, UBYTE layer, UBYTE strip, const sChannelStripKey &key, int stripWidth,
                              QWidget *parent = nullptr);

    void AssignStrip(const sChannelStripKey &key) override;
    void BankConfigChanged(const cUIBankSwitcherManager::sUIStripAssignmentEvent &event);

    void DropAction(cDragSource *source) override;
    void DropEvent(cDropReceiver *receiver) override;

    eBank GetBank() const { return mBank; }

private:
    eBank mBank;
};
