// The front panel of its effect; its controls are built on the base's panel.
// GUI thread.
#pragma once

#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"

class cQRV1FXControlUnit : public cFXControlUnitBase
{
    Q_OBJECT
public:
    cQRV1FXControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit);
};
