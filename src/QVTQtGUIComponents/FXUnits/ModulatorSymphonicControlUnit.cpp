#include "QVTQtGUIComponents/FXUnits/ModulatorSymphonicControlUnit.h"

cModulatorSymphonicControlUnit::cModulatorSymphonicControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(prefix, parentForm, unit)
{
}
