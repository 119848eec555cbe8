/*
 * Shows any program on the generic parameter pages, taking the panel's effect type from the unit's
 * current program instead of a constant. The constructor makes, connects, places and binds the
 * pages, and page changes and resets are passed on to them.
 */
#include "QVTQtGUIComponents/FXUnits/TestFXControlUnit.h"

#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTQtGUIComponents/FXGUIIdentity.h"
#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/FXUnits/FXParamPages.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"

namespace TestFXControlUnitDetail
{
// A free function because its result is needed as a base class argument, before this panel's own
// members exist.
eFXUnitType ProgramsType(const cFXUnit *unit)
{
    // A null unit counts as an empty rack, so the type lookup still gets a valid program.
    const eIFXDSPProgType program = unit != nullptr ? unit->GetIFXDSPProgType() : IFX_EMPTY_RACK;
    return eFXUnitType(cFXGUIIdentity::GetSFXUnitType(program).mType);
}
} // namespace TestFXControlUnitDetail

cTestFXControlUnit::cTestFXControlUnit(const char *name, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(name, parentForm, unit, TestFXControlUnitDetail::ProgramsType(unit))
{
    if (cFXImages *images = Artwork())
        CreateBackgroundPixmap(images->GetNullFXUnitBackground());
    mPages = new cFXParamPages(*this, true);
    connect(mPages->GetPageSelector(), &cRadioButtonContainer::SelectedIndexChanged, this,
            &cTestFXControlUnit::SetParamPageVisible);
    mPages->LayoutComponents();
    mPages->CreateControls();
    // Shows the page selected at the start, for which no change signal arrives.
    SetParamPageVisible(mPages->SelectedPage());
}

// The drivers go first, under the dispatch lock, while their widgets exist.
cTestFXControlUnit::~cTestFXControlUnit() { delete mPages; }

void cTestFXControlUnit::ResetControlUnit()
{
    cFXControlUnitBase::ResetControlUnit();
    mPages->Reset();
}

void cTestFXControlUnit::SetParamPageVisible(UBYTE page) { mPages->SetPageVisible(page); }
