/*
 * Describes the chorus panel as one table of parts and hands that table to the base class three
 * times: to make the widgets, to place them and to bind them. Each row holds a parameter, a getter
 * for either pot or switch artwork, a design rectangle and whether insets apply. A control is
 * added or moved by editing its row, with no other code to change.
 */
#include "QVTQtGUIComponents/FXUnits/ModulatorChorusControlUnit.h"

#include "QVTQtGUIComponents/FXImages.h"

namespace ModulatorChorusControlUnitDetail
{
using C = cModulatorChorusControlUnit;
using I = cFXImages;
// Both styles count from 0; the base adds 1 when it asks the font manager, so 9 fetches style 10.
constexpr int SOURCE_FONT = 9;
constexpr int LIBRARY_FONT = 11;
const QRect SOURCE_PLACE(55, 55, 220, 28);
const QRect LIBRARY_PLACE(55, 100, 220, 28);
// In the order made and bound.
const C::sPart PARTS[] = {
    {C::LFO_SPEED_PARAM, &I::GetModulatorChorusBigAffinePot, nullptr, {326, 104, 84, 84}, false},
    {C::DEPTH_PARAM, &I::GetModulatorChorusBigAffinePot, nullptr, {456, 104, 84, 84}, false},
    {C::PAN_SPEED_PARAM, &I::GetModulatorChorusSmallAffinePot, nullptr, {637, 58, 60, 60}, false},
    {C::PAN_DEPTH_PARAM, &I::GetModulatorChorusSmallAffinePot, nullptr, {637, 161, 60, 60}, false},
    {C::LFO_SELECTOR_PARAM, nullptr, &I::GetChorusHorizontalSwitch, {335, 195, 68, 38}, true},
    {C::LFO_PHASE_SPLIT, nullptr, &I::GetChorusVerticalSwitch, {81, 171, 38, 68}, true},
    {C::WIDTH_PARAM, nullptr, &I::GetChorusVerticalSwitch, {140, 171, 38, 68}, true},
    {C::MULTI_VOICE_PARAM, nullptr, &I::GetChorusVerticalSwitch, {202, 171, 38, 68}, true},
};
} // namespace ModulatorChorusControlUnitDetail

cModulatorChorusControlUnit::cModulatorChorusControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit)
    : cModulatorControlUnitBase(prefix, parentForm, unit, eFXUnitType(FX_UNIT_TYPE), "FXChorus",
                                &cFXImages::GetModulatorChorusFXUnitBackground)
{
    // Widgets have to exist before layout: the base's placing step skips a null widget without a
    // word, so the reverse order would leave them unplaced.
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

void cModulatorChorusControlUnit::CreateComponents()
{
    using namespace ModulatorChorusControlUnitDetail;
    CreateNameDisplays(SOURCE_FONT, LIBRARY_FONT);
    CreateParts(PARTS);
}

void cModulatorChorusControlUnit::LayoutComponents()
{
    using namespace ModulatorChorusControlUnitDetail;
    PlaceNameDisplays(SOURCE_PLACE, LIBRARY_PLACE);
    LayoutParts(PARTS);
}

void cModulatorChorusControlUnit::CreateControls() { BindParts(ModulatorChorusControlUnitDetail::PARTS); }
