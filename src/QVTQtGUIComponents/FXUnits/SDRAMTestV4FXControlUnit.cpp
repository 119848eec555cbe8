/*
 * Fetches this version's images and leaves the building of the lamps to shared code; a null from
 * Artwork() skips the fetch, so Build runs with null lamp images.
 */
#include "QVTQtGUIComponents/FXUnits/SDRAMTestV4FXControlUnit.h"

#include "QVTQtGUIComponents/FXImages.h"

cSDRAMTestV4FXControlUnit::cSDRAMTestV4FXControlUnit(const char *name, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(name, parentForm, unit, eFXUnitType(FX_UNIT_TYPE))
{
    sSDRAMTestArtwork artwork;
    if (cFXImages *images = Artwork())
        artwork = {images->GetSDRAMTestV4FXUnitBackground(), images->GetSDRAMTestV4PassedMeterImages(),
                   images->GetSDRAMTestV4FailedMeterImages(), images->GetSDRAMTestV4RunningMeterImages()};
    mLamps = SDRAMTestLamps::Build(*this, artwork);
}
