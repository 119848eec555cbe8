#include "QVTQtGUIComponents/FXUnits/TransientDesignerControlUnit.h"

cTransientDesignerControlUnit::cTransientDesignerControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(prefix, parentForm, unit)
{
}
