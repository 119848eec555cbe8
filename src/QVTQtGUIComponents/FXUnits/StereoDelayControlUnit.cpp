/*
 * Builds the stereo delay's panel once, in the constructor: the widgets are made, then placed,
 * then bound to the program's parameters. What belongs to a delay side comes from the two-sided
 * base class, which is told through SIDES which program and parameters it serves. The wrappers
 * that binding returns are kept, and a reset goes over them to renew the value formats and the
 * delay suspension without making any control again.
 */
#include "QVTQtGUIComponents/FXUnits/StereoDelayControlUnit.h"

#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/FXUnits/FXGUIFontManager.h"
#include "QVTQtGUIComponents/FXUnits/FXLibraryScroller.h"
#include "QVTQtGUIComponents/FXUnits/UserControlSwitch.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

namespace StereoDelayControlUnitDetail
{
using S = cStereoDelayControlUnit;
// FX style 1 for the source; project styles for the program name and the
// tap texts.
constexpr int SOURCE_FONT = 1;
constexpr int LIBRARY_FONT = 17;
constexpr int TAP_VALUE_FONT = 16;
constexpr int TAP_UNITS_FONT = 13;

// Pixels of the panel, not of the design: these do not follow the scaling.
constexpr QPoint ROTARY_PLACES[S::NUMBER_OF_ROTARIES] = {{72, 70},  {176, 70},  {564, 70},
                                                         {668, 70}, {564, 191}, {668, 191}};
// Indexed by eSide, like the two tables below, so the left side's entry has to stay first.
constexpr QPoint ENDLESS_PLACES[S::NUMBER_OF_SIDES] = {{282, 191}, {457, 191}};
constexpr QPoint TAP_PLACES[S::NUMBER_OF_SIDES] = {{259, 45}, {419, 45}};
constexpr QPoint METER_PLACES[S::NUMBER_OF_SIDES] = {{359, 125}, {416, 125}};
constexpr QSize SWITCH_SIZE(68, 45);
constexpr QSize TAP_SIZE(112, 133);
constexpr QSize METER_SIZE(17, 17);

// The stereo delay's sides: its taps are kept from surface controls with
// their endless rotaries, not by their bindings.
constexpr cFXTwoSidedDelayControlUnit::sSides SIDES = {IFX_STEREO_DELAY,
                                                       {S::DELAY_TWO_TAP_LEFT_PARAM, S::DELAY_TWO_TAP_RIGHT_PARAM},
                                                       S::DELAY_TWO_TAP_LINKED_PARAM, false};
} // namespace StereoDelayControlUnitDetail

cStereoDelayControlUnit::cStereoDelayControlUnit(const char *name, cFormBase *parentForm, cFXUnit *unit)
    : cFXTwoSidedDelayControlUnit(name, parentForm, unit, eFXUnitType(FX_UNIT_TYPE),
                                  StereoDelayControlUnitDetail::SIDES)
{
    SetHelpTag(QStringLiteral("FXStereoDelay"));
    if (cFXImages *images = Artwork())
        CreateBackgroundPixmap(images->GetStereoDelayFXUnitBackground());
    // The order is fixed: layout and binding use the widget pointers without a null check, so they
    // can run only after the widgets exist.
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

UBYTE cStereoDelayControlUnit::RotaryParameter(eRotary which)
{
    // Indexed by eRotary, whose numbers part from the parameter numbers after the damping slope:
    // REGEN_ROTARY is 4 but maps to parameter 8, and WIDTH_ROTARY is 5 but maps to 9. A new rotary
    // needs its entry at the same position here and in ROTARY_PLACES.
    static constexpr UBYTE PARAMETERS[NUMBER_OF_ROTARIES] = {IN_HPF_PARAM,     IN_LPF_PARAM, DAMP_FREQ_PARAM,
                                                            DAMP_SLOPE_PARAM, REGEN_PARAM,  WIDTH_PARAM};
    return PARAMETERS[size_t(which)];
}

UBYTE cStereoDelayControlUnit::DelayParameter(eSide side)
{
    return side == LEFT ? DELAY_TWO_TAP_LEFT_PARAM : DELAY_TWO_TAP_RIGHT_PARAM;
}

void cStereoDelayControlUnit::CreateComponents()
{
    using namespace StereoDelayControlUnitDetail;
    cFXImages *images = Artwork();
    const cProjectFontManager *fonts = cProjectFontManager::Instance();
    const int flags = int(GetControlFlags());

    mSourceName = CreateSourceNameDisplay(cFXGUIFontManager::Instance()->GetStyle(SOURCE_FONT));
    // This panel's drivers carry no touch-screen prefix.
    mLibraryScroller = CreateLibraryScroller(fonts->Style(LIBRARY_FONT), false);

    // Without artwork the pot images stay null and the rotaries are still made, so the binding
    // below finds a complete set of controls.
    const sAffinePotImages *pot = images != nullptr ? images->GetDigitalDelayTFTControlAffinePot() : nullptr;
    for (cRotaryWidget *&rotary : mRotaries)
    {
        rotary = new cRotaryWidget(flags, this);
        if (pot != nullptr)
            rotary->SetAffinePotImages(pot, true);
    }

    mModeSwitch = new cUserControlSwitch(images != nullptr ? images->GetDigitalDelayScatterSwitch() : nullptr,
                                         GetControlFlags(), this);
    // The size is fixed here because LayoutComponents only moves this switch; the same holds for
    // the link switch, the taps and the meters.
    mModeSwitch->setFixedSize(SWITCH_SIZE);
    // Linked to the delay mode, never shown.
    mModeSwitch->hide();

    CreateEndlessRotary(LEFT);
    CreateEndlessRotary(RIGHT);
    CreateLinkSwitch();
    GetLinkSwitch()->setFixedSize(SWITCH_SIZE);
    CreateTaps(fonts->Style(TAP_VALUE_FONT), fonts->Style(TAP_UNITS_FONT));
    CreateTapMeters();
    for (eSide side : {LEFT, RIGHT})
    {
        GetTap(side)->setFixedSize(TAP_SIZE);
        // A drag on a tap button moves its delay like any value box.
        GetTap(side)->SetMouseMoveControlEnabled(true);
        GetMeter(side)->setFixedSize(METER_SIZE);
    }
    // Connected last, when the controls of both sides exist.
    ConnectLinkSwitch();
}

void cStereoDelayControlUnit::LayoutComponents()
{
    using namespace StereoDelayControlUnitDetail;
    mSourceName->setGeometry(278, 56, 233, 20);
    mLibraryScroller->setGeometry(46, 175, 205, 33);
    // Rotary r takes place r, so IN_HPF_ROTARY (0) goes to 72, 70 and WIDTH_ROTARY (5) to 668,
    // 191.
    for (size_t r = 0; r < NUMBER_OF_ROTARIES; ++r)
        mRotaries[r]->move(ROTARY_PLACES[r]);
    mModeSwitch->move(115, 194);
    GetLinkSwitch()->move(361, 194);
    for (eSide side : {LEFT, RIGHT})
    {
        GetEndlessRotary(side)->move(ENDLESS_PLACES[side]);
        GetTap(side)->move(TAP_PLACES[side]);
        GetMeter(side)->move(METER_PLACES[side]);
    }
}

void cStereoDelayControlUnit::CreateControls()
{
    // The controls are bound in the order of the program's parameters, not of the widgets. This
    // loop covers parameters 0 to 3, the mode switch is 4, the left tap 5, the link 6 and the
    // right tap 7, and the last loop takes 8 and 9.
    for (size_t r = 0; r < DAMP_SLOPE_ROTARY + 1; ++r)
        mRotaryWrappers[r] = BindParameter(mRotaries[r], RotaryParameter(eRotary(r)));
    // Switches are never kept from a surface control; the taps are kept
    // together with their endless rotaries (ApplyDelaySuspension).
    mModeWrapper = BindParameter(mModeSwitch, MODE_PARAM, false);
    BindTap(LEFT);
    CreateDeltaDriver(LEFT);
    BindLink(false);
    BindTap(RIGHT);
    CreateDeltaDriver(RIGHT);
    // Starts at REGEN_ROTARY (4), where the first loop stopped, so each of the six wrappers is
    // filled exactly once.
    for (size_t r = REGEN_ROTARY; r < NUMBER_OF_ROTARIES; ++r)
        mRotaryWrappers[r] = BindParameter(mRotaries[r], RotaryParameter(eRotary(r)));
    ApplyDelaySuspension();
}

void cStereoDelayControlUnit::ApplyFormats()
{
    // Reads the wrappers stored by CreateControls, so it has to run after the constructor's
    // binding. The same RotaryParameter mapping is used as for binding, which keeps each format
    // with its own parameter.
    for (size_t r = 0; r < NUMBER_OF_ROTARIES; ++r)
        ApplyFormat(mRotaryWrappers[r], RotaryParameter(eRotary(r)));
    ApplyFormat(mModeWrapper, MODE_PARAM);
    ApplySideFormats();
}

void cStereoDelayControlUnit::ResetControlUnit()
{
    // The count, the switches' maps and the rotaries' suspension.
    cFXControlUnitBase::ResetControlUnit();
    ApplyFormats();
    ApplyDelaySuspension();
}
