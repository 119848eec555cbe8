// The PAFL setup page of the mix rack setup screen. It owns the screen's
// PAFL target object, through which the page reads and sets the mix each
// PAFL number follows, and the "Set Mix To PAFL" popup that picks that
// mix. Until its controls are built it is a plain form.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTQtGUIComponents/PlainForm.h"

class cChannelSelectPopup;
class cUITargetPAFLMixChannelControl;

class cPAFLForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread; takes the dispatch lock for its net object.
    cPAFLForm(const cControlData &controlData, QWidget *parent);
    ~cPAFLForm() override;

    cUITargetPAFLMixChannelControl *GetTargetControl() const { return mTarget.get(); }
    cChannelSelectPopup *GetTargetMixSelectPopup() const { return mTargetMixSelect; }
    // A mix chosen for a PAFL number goes to the rack.
    void ApplyTargetPAFLMixChannel(UBYTE paflNumber, sChannelStripKey key);
    // Opens the popup on the mix PAFL number `paflNumber` follows now; its
    // Apply sends the chosen mix for that number.
    void SelectTargetMix(UBYTE paflNumber);

private:
    tNetObjectPtr<cUITargetPAFLMixChannelControl> mTarget;
    cChannelSelectPopup *mTargetMixSelect = nullptr;    // a child
    UBYTE mSelectingPAFLNumber = 0;
};
