#include "QVTQtGUIComponents/FXUnits/QRV1FXControlUnit.h"

cQRV1FXControlUnit::cQRV1FXControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(prefix, parentForm, unit)
{
}
