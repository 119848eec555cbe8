#include "QVTQtGUIComponents/FXUnits/DistortionControlUnit.h"

#include "QVTQtGUIComponents/FXImages.h"

cDistortionControlUnit::cDistortionControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(prefix, parentForm, unit, eFXUnitType(FX_UNIT_TYPE))
{
    // The empty rack's help: the effect has no page of its own.
    SetHelpTag(QStringLiteral("FXEmptyRack"));
    if (cFXImages *images = Artwork())
        CreateBackgroundPixmap(images->GetDistortionFXUnitBackground());
}
