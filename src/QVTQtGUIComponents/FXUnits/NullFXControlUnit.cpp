/*
 * Builds the empty slot's panel in the constructor alone: a help tag, then the background picture,
 * skipped when Artwork() returns null.
 */
#include "QVTQtGUIComponents/FXUnits/NullFXControlUnit.h"

#include "QVTQtGUIComponents/FXImages.h"

cNullFXControlUnit::cNullFXControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(prefix, parentForm, unit, eFXUnitType(FX_UNIT_TYPE))
{
    SetHelpTag(QStringLiteral("FXEmptyRack"));
    if (cFXImages *images = Artwork())
        CreateBackgroundPixmap(images->GetNullFXUnitBackground());
}
