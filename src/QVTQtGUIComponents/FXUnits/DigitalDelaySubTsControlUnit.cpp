/*
 * Builds the panel in three steps that have to run in this order: CreateComponents makes the
 * widgets, LayoutComponents places them from the design tables, and CreateControls binds them to
 * the unit's parameters. The delay taps, endless rotaries, meters and link switch come from the
 * two-sided base, which is told through SIDES which parameters they use. ApplyDefinitions then
 * puts the program's formats and suspensions on the bindings. It runs once at the end of
 * construction and again from ResetControlUnit, so both paths end in the same state.
 */
#include "QVTQtGUIComponents/FXUnits/DigitalDelaySubTsControlUnit.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/FXUnits/FXGUIFontManager.h"
#include "QVTQtGUIComponents/FXUnits/FXLibraryScroller.h"
#include "QVTQtGUIComponents/FXUnits/UserControlSwitch.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

namespace DigitalDelaySubTsControlUnitDetail
{
using D = cDigitalDelaySubTsControlUnit;
// FX style 0 for the source; light project styles on the dark artwork: one
// (white 12 point) for the program name and the delay times, another
// (white 10 point) for the taps' units.
constexpr int SOURCE_FONT = 0 + 1;
// These three index the project font manager, while SOURCE_FONT goes to the FX font manager; the
// numbers are not interchangeable.
constexpr int TAP_VALUE_FONT = 26;
constexpr int LIBRARY_FONT = TAP_VALUE_FONT;
constexpr int TAP_UNITS_FONT = 23;

// Indexed by eRotary, so the order here has to follow the enum: the fifth entry, {564, 191}, is
// REGEN_ROTARY's.
constexpr QRect ROTARY_PLACES[D::NUMBER_OF_ROTARIES] = {{72, 70, 50, 50},   {176, 70, 50, 50},  {564, 70, 50, 50},
                                                       {668, 70, 50, 50},  {564, 191, 50, 50}, {668, 191, 50, 50}};
constexpr QRect TAP_PLACES[D::NUMBER_OF_SIDES] = {{274, 45, 82, 133}, {434, 45, 82, 133}};
constexpr QRect ENDLESS_PLACES[D::NUMBER_OF_SIDES] = {{282, 191, 50, 50}, {457, 191, 50, 50}};
constexpr QRect METER_PLACES[D::NUMBER_OF_SIDES] = {{359, 125, 17, 17}, {416, 125, 17, 17}};
constexpr QRect SCATTER_PLACE(115, 194, 68, 45);
constexpr QRect LINK_PLACE(361, 194, 68, 45);
// The switches' artwork fills them: no insets.
const QSize NO_INSET(0, 0);

// The two-tap delay's sides: its taps' bindings keep a fixed delay.
constexpr cFXTwoSidedDelayControlUnit::sSides SIDES = {IFX_TWO_TAP_DELAY_SUB_TS,
                                                       {D::DELAY_TWO_TAP_LEFT_PARAM, D::DELAY_TWO_TAP_RIGHT_PARAM},
                                                       D::DELAY_TWO_TAP_LINKED_PARAM, true};
} // namespace DigitalDelaySubTsControlUnitDetail

cDigitalDelaySubTsControlUnit::cDigitalDelaySubTsControlUnit(const char *name, cFormBase *parentForm, cFXUnit *unit)
    : cFXTwoSidedDelayControlUnit(name, parentForm, unit, eFXUnitType(FX_UNIT_TYPE),
                                  DigitalDelaySubTsControlUnitDetail::SIDES)
{
    SetHelpTag(QStringLiteral("FX2TapDelay"));
    // Artwork may be null; the panel is then built without pictures, but with all its widgets and
    // bindings.
    if (cFXImages *images = Artwork())
        CreateBackgroundPixmap(images->GetDigitalDelaySubTsFXUnitBackground());
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

UWORD cDigitalDelaySubTsControlUnit::RotaryParameter(eRotary which)
{
    // Rotary index and parameter number part ways after the fourth entry, because parameters 4 to
    // 7 belong to the scatter switch and the delays: REGEN_ROTARY is 4 but its parameter is 8. The
    // index is not checked, so NUMBER_OF_ROTARIES must not be passed.
    static constexpr UWORD PARAMETERS[NUMBER_OF_ROTARIES] = {IN_HPF_PARAM,     IN_LPF_PARAM, DAMP_FREQ_PARAM,
                                                            DAMP_SLOPE_PARAM, REGEN_PARAM,  WIDTH_PARAM};
    return PARAMETERS[size_t(which)];
}

void cDigitalDelaySubTsControlUnit::CreateComponents()
{
    using namespace DigitalDelaySubTsControlUnitDetail;
    cFXImages *images = Artwork();
    const cFXGUIFontManager *fxFonts = cFXGUIFontManager::Instance();
    const cProjectFontManager *fonts = cProjectFontManager::Instance();
    const int flags = int(GetControlFlags());

    mSourceName = CreateSourceNameDisplay(fxFonts->GetStyle(SOURCE_FONT));
    // This panel's drivers carry no touch-screen prefix.
    mLibraryScroller = CreateLibraryScroller(fonts->Style(LIBRARY_FONT), false);

    // Null either without artwork or when the artwork has no such pot; the rotaries are made in
    // both cases.
    const sAffinePotImages *pot = images != nullptr ? images->GetDigitalDelayTFTControlAffinePot() : nullptr;
    for (cRotaryWidget *&rotary : mRotaries)
    {
        rotary = new cRotaryWidget(flags, this);
        if (pot != nullptr)
            rotary->SetAffinePotImages(pot, false);
    }

    mScatterSwitch = new cUserControlSwitch(images != nullptr ? images->GetDigitalDelayScatterSwitch() : nullptr,
                                            GetControlFlags(), this);
    CreateLinkSwitch();
    CreateTaps(fonts->Style(TAP_VALUE_FONT), fonts->Style(TAP_UNITS_FONT));
    // Each side's endless rotary is made before its delta driver.
    for (eSide side : {LEFT, RIGHT})
    {
        CreateEndlessRotary(side);
        CreateDeltaDriver(side);
    }
    CreateTapMeters();
    ConnectLinkSwitch();
}

void cDigitalDelaySubTsControlUnit::LayoutComponents()
{
    using namespace DigitalDelaySubTsControlUnitDetail;
    // Sends each rectangle through Design, so the tables above stay in design units.
    const auto place = [](QWidget *widget, const QRect &design) {
        widget->setGeometry(Design(design.x(), design.y(), design.width(), design.height()));
    };
    place(mSourceName, QRect(278, 56, 233, 20));
    place(mLibraryScroller, QRect(47, 145, 205, 33));
    for (size_t r = 0; r < NUMBER_OF_ROTARIES; ++r)
        place(mRotaries[r], ROTARY_PLACES[r]);
    PlaceSwitch(mScatterSwitch, SCATTER_PLACE, NO_INSET, NO_INSET);
    PlaceSwitch(GetLinkSwitch(), LINK_PLACE, NO_INSET, NO_INSET);
    for (eSide side : {LEFT, RIGHT})
    {
        place(GetTap(side), TAP_PLACES[side]);
        // The endless rotaries keep their artwork's size.
        place(GetEndlessRotary(side), ENDLESS_PLACES[side]);
        place(GetMeter(side), METER_PLACES[side]);
    }
}

// Needs the widgets from CreateComponents. The wrappers stored here are what ApplyDefinitions
// works on, so it comes last.
void cDigitalDelaySubTsControlUnit::CreateControls()
{
    // In the order of the panel's table.
    for (size_t r = 0; r < NUMBER_OF_ROTARIES; ++r)
        mRotaryWrappers[r] = BindParameter(mRotaries[r], RotaryParameter(eRotary(r)));
    mScatterWrapper = BindParameter(mScatterSwitch, MODE_PARAM);
    BindLink(true);
    BindTap(LEFT);
    BindTap(RIGHT);
    ApplyDefinitions();
}

void cDigitalDelaySubTsControlUnit::ApplyDefinitions()
{
    // With no unit there are no definitions to apply, and the bindings stay as they were made.
    if (GetFXUnit() == nullptr)
        return;
    // Held until the function returns, so formats and suspensions change as one step as far as the
    // dispatch thread can see.
    cSyscallPollLocker lock;
    for (size_t r = 0; r < NUMBER_OF_ROTARIES; ++r)
        ApplyFormat(mRotaryWrappers[r], RotaryParameter(eRotary(r)));
    ApplyFormat(mScatterWrapper, MODE_PARAM);
    ApplySideFormats();
    ApplyDelaySuspension();
}

// The call names cFXControlUnitBase itself and so steps over the two-sided class in between; the
// side formats and the delay suspension come back through ApplyDefinitions instead.
void cDigitalDelaySubTsControlUnit::ResetControlUnit()
{
    // The base re-applies its bindings' maps and suspensions; the formats
    // and the right side's suspension follow.
    cFXControlUnitBase::ResetControlUnit();
    ApplyDefinitions();
}
