#include "QVTQtGUIComponents/FXUnits/RotarySpeakerControlUnit.h"

cRotarySpeakerControlUnit::cRotarySpeakerControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(prefix, parentForm, unit)
{
}
