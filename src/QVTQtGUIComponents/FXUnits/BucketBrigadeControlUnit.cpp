#include "QVTQtGUIComponents/FXUnits/BucketBrigadeControlUnit.h"

cBucketBrigadeControlUnit::cBucketBrigadeControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(prefix, parentForm, unit)
{
}
