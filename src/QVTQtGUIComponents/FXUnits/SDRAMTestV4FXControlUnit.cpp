#include "QVTQtGUIComponents/FXUnits/SDRAMTestV4FXControlUnit.h"

cSDRAMTestV4FXControlUnit::cSDRAMTestV4FXControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(prefix, parentForm, unit)
{
}
