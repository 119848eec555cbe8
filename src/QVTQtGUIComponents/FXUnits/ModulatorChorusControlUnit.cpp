#include "QVTQtGUIComponents/FXUnits/ModulatorChorusControlUnit.h"

cModulatorChorusControlUnit::cModulatorChorusControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(prefix, parentForm, unit)
{
}
