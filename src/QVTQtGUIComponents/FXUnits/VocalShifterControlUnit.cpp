#include "QVTQtGUIComponents/FXUnits/VocalShifterControlUnit.h"

cVocalShifterControlUnit::cVocalShifterControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(prefix, parentForm, unit)
{
}
