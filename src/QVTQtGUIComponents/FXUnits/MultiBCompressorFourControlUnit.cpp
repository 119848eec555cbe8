#include "QVTQtGUIComponents/FXUnits/MultiBCompressorFourControlUnit.h"

cMultiBCompressorFourControlUnit::cMultiBCompressorFourControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(prefix, parentForm, unit)
{
}
