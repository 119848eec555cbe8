#include "QVTQtGUIComponents/FXUnits/PitchDoublerControlUnit.h"

cPitchDoublerControlUnit::cPitchDoublerControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(prefix, parentForm, unit)
{
}
