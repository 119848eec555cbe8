#include "QVTQtGUIComponents/FXUnits/ModulatorFlangerControlUnit.h"

cModulatorFlangerControlUnit::cModulatorFlangerControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(prefix, parentForm, unit)
{
}
