#include "QVTQtGUIComponents/FXUnits/GatedVerbControlUnit.h"

cGatedVerbControlUnit::cGatedVerbControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(prefix, parentForm, unit)
{
}
