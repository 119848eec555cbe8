/*
 * Gathers a background and three lamp image sets into one artwork record and hands it to the
 * shared lamp builder; if Artwork() gives null, the builder gets an empty record.
 */
#include "QVTQtGUIComponents/FXUnits/SDRAMTestV2FXControlUnit.h"

#include "QVTQtGUIComponents/FXImages.h"

cSDRAMTestV2FXControlUnit::cSDRAMTestV2FXControlUnit(const char *name, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(name, parentForm, unit, eFXUnitType(FX_UNIT_TYPE))
{
    sSDRAMTestArtwork artwork;
    if (cFXImages *images = Artwork())
        artwork = {images->GetSDRAMTestV2FXUnitBackground(), images->GetSDRAMTestV2PassedMeterImages(),
                   images->GetSDRAMTestV2FailedMeterImages(), images->GetSDRAMTestV2RunningMeterImages()};
    mLamps = SDRAMTestLamps::Build(*this, artwork);
}
