#include "QVTQtGUIComponents/FXUnits/ModulatorPhaserControlUnit.h"

cModulatorPhaserControlUnit::cModulatorPhaserControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(prefix, parentForm, unit)
{
}
