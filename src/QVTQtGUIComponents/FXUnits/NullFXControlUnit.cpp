#include "QVTQtGUIComponents/FXUnits/NullFXControlUnit.h"

cNullFXControlUnit::cNullFXControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(prefix, parentForm, unit)
{
}
