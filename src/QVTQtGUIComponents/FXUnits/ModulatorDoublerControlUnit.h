// The front panel of its effect; its controls are built on the base's panel.
// GUI thread.
#pragma once

#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"

class cModulatorDoublerControlUnit : public cFXControlUnitBase
{
    Q_OBJECT
public:
    cModulatorDoublerControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit);
};
