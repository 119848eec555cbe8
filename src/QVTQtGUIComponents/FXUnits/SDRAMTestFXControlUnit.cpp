/*
 * Collects the background and the three lamp picture sets and leaves the building to
 * SDRAMTestLamps::Build; without artwork the lamps are still built, from a default-made set.
 */
#include "QVTQtGUIComponents/FXUnits/SDRAMTestFXControlUnit.h"

#include "QVTQtGUIComponents/FXImages.h"

cSDRAMTestFXControlUnit::cSDRAMTestFXControlUnit(const char *name, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(name, parentForm, unit, eFXUnitType(FX_UNIT_TYPE))
{
    sSDRAMTestArtwork artwork;
    if (cFXImages *images = Artwork())
        artwork = {images->GetSDRAMTestFXUnitBackground(), images->GetSDRAMTestPassedMeterImages(),
                   images->GetSDRAMTestFailedMeterImages(), images->GetSDRAMTestRunningMeterImages()};
    mLamps = SDRAMTestLamps::Build(*this, artwork);
}
