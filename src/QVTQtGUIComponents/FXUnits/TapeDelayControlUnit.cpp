#include "QVTQtGUIComponents/FXUnits/TapeDelayControlUnit.h"

cTapeDelayControlUnit::cTapeDelayControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(prefix, parentForm, unit)
{
}
