#include "QVTQtGUIComponents/FXUnits/SubHarmonicFXControlUnit.h"

cSubHarmonicFXControlUnit::cSubHarmonicFXControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(prefix, parentForm, unit)
{
}
