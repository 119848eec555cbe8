// The front panel of its effect; its controls are built on the base's panel.
// GUI thread.
#pragma once

#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"

class cSDRAMTestV2FXControlUnit : public cFXControlUnitBase
{
    Q_OBJECT
public:
    cSDRAMTestV2FXControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit);
};
