/*
 * Wraps the generic parameter pages in the tape delay's background: the constructor makes,
 * connects, places and binds them, and page changes and resets are passed on to them.
 */
#include "QVTQtGUIComponents/FXUnits/TapeDelayControlUnit.h"

#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/FXUnits/FXParamPages.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"

cTapeDelayControlUnit::cTapeDelayControlUnit(const char *name, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(name, parentForm, unit, eFXUnitType(FX_UNIT_TYPE))
{
    if (cFXImages *images = Artwork())
        CreateBackgroundPixmap(images->GetTapeDelayFXUnitBackground());
    mPages = new cFXParamPages(*this, false);
    connect(mPages->GetPageSelector(), &cRadioButtonContainer::SelectedIndexChanged, this,
            &cTapeDelayControlUnit::SetParamPageVisible);
    mPages->LayoutComponents();
    mPages->CreateControls();
    // The signal reports later changes of the selection, so the page selected at the start is
    // shown by hand.
    SetParamPageVisible(mPages->SelectedPage());
}

// The drivers go first, under the dispatch lock, while their widgets exist.
cTapeDelayControlUnit::~cTapeDelayControlUnit() { delete mPages; }

void cTapeDelayControlUnit::ResetControlUnit()
{
    cFXControlUnitBase::ResetControlUnit();
    // Runs after the base class's own reset and uses mPages unchecked; the constructor sets it for
    // the panel's whole life.
    mPages->Reset();
}

void cTapeDelayControlUnit::SetParamPageVisible(UBYTE page) { mPages->SetPageVisible(page); }
