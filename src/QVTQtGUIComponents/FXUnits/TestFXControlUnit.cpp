#include "QVTQtGUIComponents/FXUnits/TestFXControlUnit.h"

cTestFXControlUnit::cTestFXControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(prefix, parentForm, unit)
{
}
