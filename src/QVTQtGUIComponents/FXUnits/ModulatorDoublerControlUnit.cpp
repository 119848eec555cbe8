#include "QVTQtGUIComponents/FXUnits/ModulatorDoublerControlUnit.h"

cModulatorDoublerControlUnit::cModulatorDoublerControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(prefix, parentForm, unit)
{
}
