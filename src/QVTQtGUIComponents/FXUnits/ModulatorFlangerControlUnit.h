// The front panel of its effect; its controls are built on the base's panel.
// GUI thread.
#pragma once

#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"

class cModulatorFlangerControlUnit : public cFXControlUnitBase
{
    Q_OBJECT
public:
    cModulatorFlangerControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit);
};
