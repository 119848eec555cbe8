// The front panel of its effect; its controls are built on the base's panel.
// GUI thread.
#pragma once

#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"

class cSDRAMTestV3FXControlUnit : public cFXControlUnitBase
{
    Q_OBJECT
public:
    cSDRAMTestV3FXControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit);
};
