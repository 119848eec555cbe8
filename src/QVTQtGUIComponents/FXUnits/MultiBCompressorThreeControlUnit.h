// The front panel of its effect; its controls are built on the base's panel.
// Each band's listen switch puts the PAFL bus on that band; the high band
// listens at the point of a fourth band. GUI thread.
#pragma once

#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"

class cMultiBCompressorThreeControlUnit : public cFXControlUnitBase
{
    Q_OBJECT
public:
    static constexpr int NUMBER_OF_BANDS = 3;

    cMultiBCompressorThreeControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit);
};
