#include "QVTQtGUIComponents/FXUnits/SDRAMTestV2FXControlUnit.h"

cSDRAMTestV2FXControlUnit::cSDRAMTestV2FXControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(prefix, parentForm, unit)
{
}
