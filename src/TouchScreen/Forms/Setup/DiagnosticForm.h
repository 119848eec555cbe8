// The "Diagnostics" page of the surface setup: switches the surface's
// automatic and manual hardware tests and, during the manual test, lists
// the buttons without an LED that have not been pressed yet.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/FormBase.h"

class cColouredWidget;
class cDiagnosticModeUINetObject;
class cListboxWidget;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;

class cDiagnosticForm : public cFormBase
{
    Q_OBJECT
public:
    // GUI thread, all of it. Links the switches and the list to the
    // surface's test-mode manager.
    cDiagnosticForm(const cControlData &controlData, QWidget *parent);
    ~cDiagnosticForm() override;

    // Both tests end when the page is hidden.
    void AboutToHideForm() override;

    static QString InstructionsText();

    cSwitchWidget *GetAutomaticSwitch() const { return mAutomaticSwitch; }
    cSwitchWidget *GetManualSwitch() const { return mManualSwitch; }
    cListboxWidget *GetNameList() const { return mNameList; }
    cTextDisplay *GetInstructions() const { return mInstructions; }
    cDiagnosticModeUINetObject *GetNetObject() const { return mNetObject; }

public slots:
    void Mode2StateChanged(UBYTE State);
    void SwitchNoLEDNamesChanged();

private:
    void RefreshNoLEDNames();

    cStyledPanel *mPanel = nullptr;
    cSwitchWidget *mAutomaticSwitch = nullptr;
    cSwitchWidget *mManualSwitch = nullptr;
    cColouredWidget *mSeparator = nullptr;
    cTextDisplay *mHeading = nullptr;
    cTextDisplay *mInstructions = nullptr;
    cListboxWidget *mNameList = nullptr;
    cDiagnosticModeUINetObject *mNetObject = nullptr;
    cSwitchControlDriverWrapper *mAutomaticDriver = nullptr;
    cSwitchControlDriverWrapper *mManualDriver = nullptr;
};
