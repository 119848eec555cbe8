#include "QVTQtGUIComponents/FXUnits/DynamicEQ4ControlUnit.h"

cDynamicEQ4ControlUnit::cDynamicEQ4ControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(prefix, parentForm, unit)
{
}
