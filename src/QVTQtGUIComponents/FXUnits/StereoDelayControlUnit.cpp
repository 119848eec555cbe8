#include "QVTQtGUIComponents/FXUnits/StereoDelayControlUnit.h"

cStereoDelayControlUnit::cStereoDelayControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(prefix, parentForm, unit)
{
}
