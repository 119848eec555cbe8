/*
 * Collects this version's background and its passed, failed and running images, in the record's
 * member order, then calls the shared builder, with an empty record if Artwork() gives null.
 */
#include "QVTQtGUIComponents/FXUnits/SDRAMTestV3FXControlUnit.h"

#include "QVTQtGUIComponents/FXImages.h"

cSDRAMTestV3FXControlUnit::cSDRAMTestV3FXControlUnit(const char *name, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(name, parentForm, unit, eFXUnitType(FX_UNIT_TYPE))
{
    sSDRAMTestArtwork artwork;
    if (cFXImages *images = Artwork())
        artwork = {images->GetSDRAMTestV3FXUnitBackground(), images->GetSDRAMTestV3PassedMeterImages(),
                   images->GetSDRAMTestV3FailedMeterImages(), images->GetSDRAMTestV3RunningMeterImages()};
    mLamps = SDRAMTestLamps::Build(*this, artwork);
}
