#include "QVTQtGUIComponents/FXUnits/StereoBeatDelayControlUnit.h"

cStereoBeatDelayControlUnit::cStereoBeatDelayControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(prefix, parentForm, unit)
{
}
