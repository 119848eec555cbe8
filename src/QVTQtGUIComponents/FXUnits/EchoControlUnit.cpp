#include "QVTQtGUIComponents/FXUnits/EchoControlUnit.h"

cEchoControlUnit::cEchoControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(prefix, parentForm, unit)
{
}
