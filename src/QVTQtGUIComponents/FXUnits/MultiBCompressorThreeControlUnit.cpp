#include "QVTQtGUIComponents/FXUnits/MultiBCompressorThreeControlUnit.h"

cMultiBCompressorThreeControlUnit::cMultiBCompressorThreeControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(prefix, parentForm, unit)
{
}
