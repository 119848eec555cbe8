#include "QVTQtGUIComponents/FXUnits/DigitalDelaySubTsControlUnit.h"

cDigitalDelaySubTsControlUnit::cDigitalDelaySubTsControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(prefix, parentForm, unit)
{
}
