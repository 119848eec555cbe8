/*
 * Builds a panel in which two hidden multi-state switches stand between groups of plain buttons
 * and the parameters they choose. A press changes the radio group, the group sets its selector's
 * state, and the selector is what is bound; a change from the parameter runs the same path
 * backwards. Button and toggle states also drive the LEDs, and the manual button's state decides
 * which of two rotaries sharing one place is visible. The constructor makes and wires everything,
 * then places it, then binds it, since the later steps use the pointers set by the first.
 */
#include "QVTQtGUIComponents/FXUnits/ModulatorFlangerControlUnit.h"

#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/FXUnits/UserControlSwitch.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

namespace ModulatorFlangerControlUnitDetail
{
using F = cModulatorFlangerControlUnit;
constexpr int SOURCE_FONT = 12;
constexpr int LIBRARY_FONT = 15;
const QRect SOURCE_PLACE(306, 213, 200, 23);
const QRect LIBRARY_PLACE(326, 243, 184, 23);
const QRect PHASE_SPLIT_PLACE(234, 211, 57, 34);
// An LED starts 53 to the right of its button's left edge (234 + 53 = 287), so its rectangle
// overlaps the 57 wide button by 4. Each LED is created after its button, which keeps it on top in
// Qt's stacking order.
const QRect PHASE_SPLIT_LED_PLACE(287, 219, 15, 14);
const QRect WIDTH_PLACE(403, 177, 57, 34);
const QRect WIDTH_LED_PLACE(456, 185, 15, 14);
// The speed and the manual rotary share one place.
const QRect LFO_ROTARY_PLACE(214, 99, 92, 92);
const QRect DEPTH_PLACE(383, 44, 92, 92);
const QRect REGEN_PLACE(594, 44, 92, 92);
const QRect MANUAL_INDICATOR_PLACE(296, 85, 15, 14);
constexpr int BUTTON_WIDTH = 57;
constexpr int BUTTON_HEIGHT = 34;
constexpr int LED_WIDTH = 15;
constexpr int LED_HEIGHT = 14;
// The LFO column from the top down: the manual button, then types 0 to 3;
// indexed as in the group, the manual one last.
constexpr int LFO_BUTTON_X = 49;
constexpr int LFO_BUTTON_Y[F::NUMBER_OF_LFO_TYPES] = {76, 121, 166, 211, 31};
constexpr int LFO_LED_X = 102;
// The LEDs sit 8 or 9 below the top of their button: type 0 has 76 and 85, type 1 has 121 and 129.
// A moved button needs its entry here moved too.
constexpr int LFO_LED_Y[F::NUMBER_OF_LFO_TYPES] = {85, 129, 174, 219, 40};
// The pre-delay row from left to right.
constexpr int PRE_DELAY_BUTTON_X[F::NUMBER_OF_PREDELAYS] = {524, 604, 684};
constexpr int PRE_DELAY_BUTTON_Y = 177;
constexpr int PRE_DELAY_LED_X[F::NUMBER_OF_PREDELAYS] = {577, 657, 737};
constexpr int PRE_DELAY_LED_Y = 185;
} // namespace ModulatorFlangerControlUnitDetail

cModulatorFlangerControlUnit::cModulatorFlangerControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit)
    : cModulatorControlUnitBase(prefix, parentForm, unit, eFXUnitType(FX_UNIT_TYPE), "FXFlanger",
                                &cFXImages::GetModulatorFlangerFXUnitBackground)
{
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

cSwitchWidget *cModulatorFlangerControlUnit::GetLFOButton(int which) const
{
    // The signed value is tested before the cast, so -1 gives null instead of turning into a huge
    // index.
    return which >= 0 && which < NUMBER_OF_LFO_TYPES ? mLFOButtons[size_t(which)] : nullptr;
}

cLEDWidget *cModulatorFlangerControlUnit::GetLFOLED(int which) const
{
    return which >= 0 && which < NUMBER_OF_LFO_TYPES ? mLFOLEDs[size_t(which)] : nullptr;
}

cSwitchWidget *cModulatorFlangerControlUnit::GetPreDelayButton(int which) const
{
    return which >= 0 && which < NUMBER_OF_PREDELAYS ? mPreDelayButtons[size_t(which)] : nullptr;
}

cLEDWidget *cModulatorFlangerControlUnit::GetPreDelayLED(int which) const
{
    return which >= 0 && which < NUMBER_OF_PREDELAYS ? mPreDelayLEDs[size_t(which)] : nullptr;
}

cLEDWidget *cModulatorFlangerControlUnit::MakeLED(sLEDImages *images)
{
    auto *led = new cLEDWidget(this);
    // Without artwork the LED is still made, so layout and signal wiring need no null checks.
    if (images != nullptr)
        led->SetLEDImages(images, false);
    return led;
}

template <class tSource> void cModulatorFlangerControlUnit::Follow(tSource *source, cLEDWidget *led)
{
    // SetLED is overloaded, hence the explicit choice of the UBYTE form. The queued delivery lets
    // the code that changed the state finish before the LED is touched.
    connect(source, &tSource::StateChangedSignal, led, QOverload<UBYTE>::of(&cLEDWidget::SetLED),
            Qt::QueuedConnection);
}

void cModulatorFlangerControlUnit::CreateComponents()
{
    using namespace ModulatorFlangerControlUnitDetail;
    cFXImages *images = Artwork();
    // Calls an artwork getter, or gives null when the panel has no artwork; each use below passes
    // that null on or tests for it.
    const auto image = [images](auto getter) { return images != nullptr ? (images->*getter)() : nullptr; };
    cSwitchImages *button = image(&cFXImages::GetModulatorFlangerSwitch);
    sLEDImages *red = image(&cFXImages::GetModulatorFlangerRedLED);
    sLEDImages *green = image(&cFXImages::GetModulatorFlangerGreenLED);
    sLEDImages *yellow = image(&cFXImages::GetModulatorFlangerYellowLED);
    sAffinePotImages *pot = image(&cFXImages::GetModulatorFlangerAffinePot);

    CreateNameDisplays(SOURCE_FONT, LIBRARY_FONT);
    mPhaseSplit = MakeToggle(button);
    mPhaseSplitLED = MakeLED(red);
    mWidth = MakeToggle(button);
    mWidthLED = MakeLED(red);
    // The selectors are the bound controls; only their groups show.
    mLFOSelector = new cUserControlSwitch(UBYTE(NUMBER_OF_LFO_TYPES), GetControlFlags(), this);
    mLFOSelector->hide();
    for (cSwitchWidget *&lfo : mLFOButtons)
    {
        lfo = new cSwitchWidget(this);
        if (button != nullptr)
            lfo->SetSwitchImages(button);
    }
    for (int led = 0; led < NUMBER_OF_LFO_TYPES; ++led)
        mLFOLEDs[size_t(led)] = MakeLED(led == MANUAL_BUTTON_INDEX ? green : red);
    mManualIndicator = MakeLED(image(&cFXImages::GetModulatorFlangerRedGreenLED));
    mLFOSpeed = MakeRotary(pot);
    mManualLFO = MakeRotary(pot);
    mLFOSpeed->hide();
    mManualLFO->hide();
    mDepth = MakeRotary(pot);
    mRegen = MakeRotary(pot);
    // One state per button: the group's index is handed over as the state, so this count and the
    // size of the button array must stay equal.
    mPreDelaySelector = new cUserControlSwitch(UBYTE(NUMBER_OF_PREDELAYS), GetControlFlags(), this);
    mPreDelaySelector->hide();
    for (cSwitchWidget *&preDelay : mPreDelayButtons)
    {
        preDelay = new cSwitchWidget(this);
        if (button != nullptr)
            preDelay->SetSwitchImages(button);
    }
    for (cLEDWidget *&led : mPreDelayLEDs)
        led = MakeLED(yellow);

    Follow(mPhaseSplit, mPhaseSplitLED);
    Follow(mWidth, mWidthLED);
    for (int b = 0; b < NUMBER_OF_LFO_TYPES; ++b)
        Follow(mLFOButtons[size_t(b)], mLFOLEDs[size_t(b)]);
    for (int b = 0; b < NUMBER_OF_PREDELAYS; ++b)
        Follow(mPreDelayButtons[size_t(b)], mPreDelayLEDs[size_t(b)]);
    cSwitchWidget *manual = mLFOButtons[MANUAL_BUTTON_INDEX];
    // The manual button drives two LEDs, its own green one in the column and this indicator by the
    // shared rotary place.
    Follow(manual, mManualIndicator);

    // Group index = selector state, both ways.
    mLFOGroup = new cRadioButtonContainer(this);
    // Added in array order, so the manual button, last in the array, takes group index 4, the
    // value of MANUAL_BUTTON_INDEX and of its selector state.
    for (cSwitchWidget *lfo : mLFOButtons)
        mLFOGroup->AddButton(lfo);
    mPreDelayGroup = new cRadioButtonContainer(this);
    for (cSwitchWidget *preDelay : mPreDelayButtons)
        mPreDelayGroup->AddButton(preDelay);
    // Choosing pre-delay button 2 puts its selector in state 2, and a state 2 coming from the
    // parameter selects button 2. The two direct connections form a ring within one call, so it
    // relies on a setter emitting nothing for a value it already holds.
    const auto pair = [](cRadioButtonContainer *group, cUserControlSwitch *selector) {
        QObject::connect(group, &cRadioButtonContainer::SelectedIndexChanged, selector, &cUserControlSwitch::SetState,
                Qt::DirectConnection);
        QObject::connect(selector, &cUserControlSwitch::StateChangedSignal, group,
                &cRadioButtonContainer::SetSelectedButtonIndex, Qt::DirectConnection);
    };
    pair(mLFOGroup, mLFOSelector);
    pair(mPreDelayGroup, mPreDelaySelector);

    // The swap of the rotaries hangs on the button's state and not on its press, so it also
    // follows a choice that arrives from the parameter through the group.
    connect(manual, &cSwitchWidget::StateChangedSignal, this,
            &cModulatorFlangerControlUnit::ManualLFOStateChangedSignal, Qt::QueuedConnection);
    // Buttons 0 to 3 ask for the speed rotary and button 4 for the manual one. The slots are
    // queued, so the request runs once the press has been handled.
    for (int b = 0; b < NUMBER_OF_LFO_TYPES; ++b)
        connect(mLFOButtons[size_t(b)], &cSwitchWidget::Pressed, this,
                b == MANUAL_BUTTON_INDEX ? &cModulatorFlangerControlUnit::ManualLFOSwitchPressed
                                         : &cModulatorFlangerControlUnit::AutoLFOSwitchPressed,
                Qt::QueuedConnection);
    // Whatever the parameter holds now: the first change of the manual
    // button puts the right rotary up.
    mManualLFO->hide();
    mLFOSpeed->show();
}

// Does for a plain cSwitchWidget what PlaceToggle does for a cUserControlSwitch.
void cModulatorFlangerControlUnit::PlaceButton(cSwitchWidget *button, const QRect &design)
{
    Place(button, design);
    const QMargins insets = Insets(design);
    // QMargins is ordered left, top, right, bottom, while the offsets go in as top, right, bottom,
    // left, so each side is passed by name.
    button->SetOffsets(insets.top(), insets.right(), insets.bottom(), insets.left());
}

void cModulatorFlangerControlUnit::LayoutComponents()
{
    using namespace ModulatorFlangerControlUnitDetail;
    PlaceNameDisplays(SOURCE_PLACE, LIBRARY_PLACE);
    PlaceToggle(mPhaseSplit, PHASE_SPLIT_PLACE);
    Place(mPhaseSplitLED, PHASE_SPLIT_LED_PLACE);
    PlaceToggle(mWidth, WIDTH_PLACE);
    Place(mWidthLED, WIDTH_LED_PLACE);
    for (int b = 0; b < NUMBER_OF_LFO_TYPES; ++b)
    {
        // With b = 0 the button gets (49, 76, 57, 34) and its LED (102, 85, 15, 14); b = 4 puts
        // the manual pair at the top of the column.
        PlaceButton(mLFOButtons[size_t(b)], QRect(LFO_BUTTON_X, LFO_BUTTON_Y[b], BUTTON_WIDTH, BUTTON_HEIGHT));
        Place(mLFOLEDs[size_t(b)], QRect(LFO_LED_X, LFO_LED_Y[b], LED_WIDTH, LED_HEIGHT));
    }
    Place(mManualIndicator, MANUAL_INDICATOR_PLACE);
    Place(mLFOSpeed, LFO_ROTARY_PLACE);
    Place(mManualLFO, LFO_ROTARY_PLACE);
    Place(mDepth, DEPTH_PLACE);
    Place(mRegen, REGEN_PLACE);
    for (int b = 0; b < NUMBER_OF_PREDELAYS; ++b)
    {
        PlaceButton(mPreDelayButtons[size_t(b)],
                    QRect(PRE_DELAY_BUTTON_X[b], PRE_DELAY_BUTTON_Y, BUTTON_WIDTH, BUTTON_HEIGHT));
        Place(mPreDelayLEDs[size_t(b)], QRect(PRE_DELAY_LED_X[b], PRE_DELAY_LED_Y, LED_WIDTH, LED_HEIGHT));
    }
}

void cModulatorFlangerControlUnit::CreateControls()
{
    // Both rotaries of the shared place stay bound to their own parameters; choosing the manual
    // LFO changes only which one is visible.
    Bind(mLFOSpeed, LFO_SPEED_PARAM);
    Bind(mManualLFO, MANUAL_LFO_PARAM);
    Bind(mDepth, DEPTH_PARAM);
    Bind(mRegen, REGEN_PARAM);
    Bind(mPhaseSplit, LFO_PHASE_SPLIT);
    Bind(mWidth, WIDTH_PARAM);
    // The selectors are already paired with their groups here, so a state that reaches them
    // through the binding also reaches the buttons.
    Bind(mLFOSelector, LFO_SELECTOR_PARAM);
    Bind(mPreDelaySelector, PRE_DELAY_PARAM);
}

void cModulatorFlangerControlUnit::ManualLFOStateChangedSignal(UBYTE state)
{
    // Any state but 0 counts as on. The two calls below take opposite values of this flag, so one
    // rotary is hidden whenever the other is up.
    const bool manual = state != 0;
    mLFOSpeed->setVisible(!manual);
    mManualLFO->setVisible(manual);
}

void cModulatorFlangerControlUnit::AutoLFOSwitchPressed() { mLFOSpeed->PublicRequestConnection(); }

void cModulatorFlangerControlUnit::ManualLFOSwitchPressed() { mManualLFO->PublicRequestConnection(); }
