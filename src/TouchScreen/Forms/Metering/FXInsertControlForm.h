// The insert controls of an FX unit used in a channel's insert: the unit and
// channel it serves and the switch that opens the FX return's PEQ panel.
// GUI thread.
#pragma once

#include "TouchScreen/Forms/Metering/FXPanelForm.h"

class cChannel;
class cFXUnit;
class cSwitchWidget;

class cFXInsertControlForm : public cFXPanelForm
{
    Q_OBJECT
public:
    // `insert` says the panel sits in a channel's insert page.
    cFXInsertControlForm(cFormBase *parentForm, bool insert);

    // Names the panel "<name> FX Insert Control" and builds its switch.
    void CreateComponents(const char *name);
    void SetFXUnit(cFXUnit *unit, cChannel *channel);
    void Reset(cFXUnit *unit, cChannel *channel);
    cFXUnit *GetFXUnit() const { return mUnit; }
    cChannel *GetChannel() const { return mChannel; }
    UBYTE GetPEQSwitchState() const;
    void SetPEQSwitchState(UBYTE state);
    cSwitchWidget *GetPEQSwitch() const { return mPEQSwitch; }

signals:
    void FXUnitPEQPressed();

private:
    bool mInsert;
    cFXUnit *mUnit = nullptr;
    cChannel *mChannel = nullptr;
    cSwitchWidget *mPEQSwitch = nullptr;
};
