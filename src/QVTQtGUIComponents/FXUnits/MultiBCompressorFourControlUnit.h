// The front panel of its effect; its controls are built on the base's panel.
// Each band's listen switch puts the PAFL bus on that band. GUI thread.
#pragma once

#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"

class cMultiBCompressorFourControlUnit : public cFXControlUnitBase
{
    Q_OBJECT
public:
    static constexpr int NUMBER_OF_BANDS = 4;

    cMultiBCompressorFourControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit);
};
