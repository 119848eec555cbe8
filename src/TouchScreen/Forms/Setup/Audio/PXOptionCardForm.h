// The PX link card's settings page: one switch for the card's dual-link
// redundancy, linked both ways to the card's object of the slot. GUI
// thread.
#pragma once

#include "QVTQtGUIComponents/ControlData.h"

#include <QWidget>

#include <string>

class cFormBase;
class cLabeledComponent;
class cSwitchControlDriverWrapper;
class cSwitchWidget;

class cPXOptionCardForm : public QWidget, public cControlData
{
    Q_OBJECT
public:
    // `slot` is the system-wide slot (0 to 4); `slotPage` gives the
    // control data.
    cPXOptionCardForm(int slot, cFormBase *slotPage, QWidget *parent);

    // Names the card's object and the switch's driver and links them; a
    // slot above 4 is traced and links nothing.
    void CreateAssignments(int slot);

    cSwitchWidget *GetRedundancySwitch() const { return mSwitch; }
    // The card's object with the unit's prefix; empty without one.
    const std::string &GetCardObjectName() const { return mCardName; }

private:
    cLabeledComponent *mComponent = nullptr;
    cSwitchWidget *mSwitch = nullptr;
    cSwitchControlDriverWrapper *mWrapper = nullptr; // deletes its driver with the switch
    std::string mCardName;
};
