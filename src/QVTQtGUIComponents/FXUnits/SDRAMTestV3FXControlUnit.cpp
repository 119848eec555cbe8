#include "QVTQtGUIComponents/FXUnits/SDRAMTestV3FXControlUnit.h"

cSDRAMTestV3FXControlUnit::cSDRAMTestV3FXControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(prefix, parentForm, unit)
{
}
