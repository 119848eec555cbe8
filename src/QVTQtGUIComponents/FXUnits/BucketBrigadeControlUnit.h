// The front panel of its effect; its controls are built on the base's panel.
// GUI thread.
#pragma once

#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"

class cBucketBrigadeControlUnit : public cFXControlUnitBase
{
    Q_OBJECT
public:
    cBucketBrigadeControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit);
};
