#include "QVTQtGUIComponents/FXUnits/DeEsserControlUnit.h"

cDeEsserControlUnit::cDeEsserControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(prefix, parentForm, unit)
{
}
