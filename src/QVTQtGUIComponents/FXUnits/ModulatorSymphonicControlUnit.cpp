/*
 * Builds the symphonic chorus panel: two rotaries described by a table, the source name and the
 * program scroller. The table is walked once each to make, place and bind the rotaries, in that
 * order, because binding finds a rotary through the parameter number it was remembered under when
 * made. The scroller's text is realigned as soon as it exists.
 */
#include "QVTQtGUIComponents/FXUnits/ModulatorSymphonicControlUnit.h"

#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/FXUnits/FXLibraryScroller.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

namespace ModulatorSymphonicControlUnitDetail
{
using S = cModulatorSymphonicControlUnit;
using I = cFXImages;
// Styles count from 0, so these are the manager's styles 3 and 6.
constexpr int SOURCE_FONT = 2;
constexpr int LIBRARY_FONT = 5;
const QRect SOURCE_PLACE(485, 206, 220, 36);
const QRect LIBRARY_PLACE(227, 123, 200, 28);
// In the order made and bound.
const S::sPart PARTS[] = {
    {S::LFO_SPEED_PARAM, &I::GetModulatorSymphAffinePot, nullptr, {503, 102, 70, 70}, false},
    {S::DEPTH_PARAM_PARAM, &I::GetModulatorSymphAffinePot, nullptr, {658, 102, 70, 70}, false},
};
} // namespace ModulatorSymphonicControlUnitDetail

cModulatorSymphonicControlUnit::cModulatorSymphonicControlUnit(const char *prefix, cFormBase *parentForm,
                                                               cFXUnit *unit)
    : cModulatorControlUnitBase(prefix, parentForm, unit, eFXUnitType(FX_UNIT_TYPE), "FXSymphonic",
                                &cFXImages::GetModulatorSymphFXUnitBackground)
{
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

void cModulatorSymphonicControlUnit::CreateComponents()
{
    using namespace ModulatorSymphonicControlUnitDetail;
    // Has to come first: the base's scroller pointer is null until this call, and the next step
    // goes through it without a test.
    CreateNameDisplays(SOURCE_FONT, LIBRARY_FONT);
    // The program's name reads from the scroller's left edge; the source
    // name stays centred.
    if (cTextDisplay *name = GetLibraryScroller()->GetTextDisplay())
        name->SetAlignment(Qt::AlignLeft);
    CreateParts(PARTS);
}

void cModulatorSymphonicControlUnit::LayoutComponents()
{
    using namespace ModulatorSymphonicControlUnitDetail;
    PlaceNameDisplays(SOURCE_PLACE, LIBRARY_PLACE);
    LayoutParts(PARTS);
}

void cModulatorSymphonicControlUnit::CreateControls() { BindParts(ModulatorSymphonicControlUnitDetail::PARTS); }
