#include "QVTQtGUIComponents/FXUnits/SDRAMTestFXControlUnit.h"

cSDRAMTestFXControlUnit::cSDRAMTestFXControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(prefix, parentForm, unit)
{
}
