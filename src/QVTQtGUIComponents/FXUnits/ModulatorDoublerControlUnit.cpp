/*
 * Builds the doubler's panel from one table that is walked three times, to make, to place and to
 * bind its controls. The base remembers each control under its parameter number when it is made,
 * and binding looks it up by that number, so the creation pass has to come first. The two name
 * displays are not in the table and are made and placed just before it.
 */
#include "QVTQtGUIComponents/FXUnits/ModulatorDoublerControlUnit.h"

#include "QVTQtGUIComponents/FXImages.h"

namespace ModulatorDoublerControlUnitDetail
{
using D = cModulatorDoublerControlUnit;
using I = cFXImages;
// Styles count from 0, so 6 and 8 are the manager's styles 7 and 9.
constexpr int SOURCE_FONT = 6;
constexpr int LIBRARY_FONT = 8;
const QRect SOURCE_PLACE(95, 90, 196, 36);
const QRect LIBRARY_PLACE(95, 140, 196, 36);
// In the order made and bound.
const D::sPart PARTS[] = {
    {D::DEPTH_PARAM, &I::GetModulatorDoublerRedAffinePot, nullptr, {468, 41, 67, 68}, false},
    {D::WIDTH_PARAM, nullptr, &I::GetDoublerHorizontalSwitch, {416, 174, 68, 32}, true},
    {D::PRE_DELAY_PARAM, &I::GetModulatorDoublerRedAffinePot, nullptr, {358, 41, 67, 68}, false},
    {D::MULTI_VOICE_PARAM, nullptr, &I::GetDoublerHorizontalSwitch, {159, 210, 68, 32}, true},
    {D::PAN_SPEED_PARAM, &I::GetModulatorDoublerBlueAffinePot, nullptr, {616, 41, 67, 68}, false},
    {D::PAN_DEPTH_PARAM, &I::GetModulatorDoublerBlueAffinePot, nullptr, {616, 153, 67, 68}, false},
};
} // namespace ModulatorDoublerControlUnitDetail

// The artwork registry has no front picture of the doubler yet: until it
// does, the panel keeps the base's plate with the model's logo.
cModulatorDoublerControlUnit::cModulatorDoublerControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit)
    : cModulatorControlUnitBase(prefix, parentForm, unit, eFXUnitType(FX_UNIT_TYPE), "FXDoubler",
                                &cFXImages::GetModulatorDoublerFXUnitBackground)
{
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

void cModulatorDoublerControlUnit::CreateComponents()
{
    using namespace ModulatorDoublerControlUnitDetail;
    CreateNameDisplays(SOURCE_FONT, LIBRARY_FONT);
    CreateParts(PARTS);
}

void cModulatorDoublerControlUnit::LayoutComponents()
{
    using namespace ModulatorDoublerControlUnitDetail;
    PlaceNameDisplays(SOURCE_PLACE, LIBRARY_PLACE);
    LayoutParts(PARTS);
}

// For example, the PAN_DEPTH_PARAM row finds the control remembered for parameter 8 and binds it
// as control number 9.
void cModulatorDoublerControlUnit::CreateControls() { BindParts(ModulatorDoublerControlUnitDetail::PARTS); }
