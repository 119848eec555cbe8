#include "QVTQtGUIComponents/FXUnits/DimensionControlUnit.h"

cDimensionControlUnit::cDimensionControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(prefix, parentForm, unit)
{
}
