// The panel of an FX slot that holds no effect: the empty-rack artwork
// over the whole panel, and nothing else. It has no control, no net object
// and no slot, and keeps the base's reset. GUI thread.
#pragma once

#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"

class cNullFXControlUnit : public cFXControlUnitBase
{
    Q_OBJECT
public:
    static constexpr int FX_UNIT_TYPE = 0;

    cNullFXControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit);
};
