// The front panel of its effect; its controls are built on the base's panel.
// GUI thread.
#pragma once

#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"

class cStereoBeatDelayControlUnit : public cFXControlUnitBase
{
    Q_OBJECT
public:
    cStereoBeatDelayControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit);
};
