// The front panel of its effect; its controls are built on the base's panel.
// GUI thread.
#pragma once

#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"

class cStereoDelayControlUnit : public cFXControlUnitBase
{
    Q_OBJECT
public:
    cStereoDelayControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit);
};
