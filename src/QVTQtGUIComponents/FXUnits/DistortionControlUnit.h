// The distortion effect's panel class: its artwork over the whole panel,
// and nothing else. It has no control, no net object and no slot, and keeps
// the base's reset. The FX screens show the generic test panel for this
// model; this one is made only where it is asked for by name. GUI thread.
#pragma once

#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"

class cDistortionControlUnit : public cFXControlUnitBase
{
    Q_OBJECT
public:
    static constexpr int FX_UNIT_TYPE = 29;

    cDistortionControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit);
};
