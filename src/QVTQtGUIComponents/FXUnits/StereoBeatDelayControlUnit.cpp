/*
 * Builds the panel in three passes that depend on one another: the widgets, their places, then
 * their bindings to parameters. The enums index both the member arrays and the place tables, so
 * one order runs through all of them. From then on signals drive the unit: a mode switch chooses
 * again which of the overlapping widgets show, a press on a tap goes through one common routine
 * with that tap's state, wrapper and limits, and a change of the left delay gives the selectors a
 * new tempo.
 */
#include "QVTQtGUIComponents/FXUnits/StereoBeatDelayControlUnit.h"

#include "QVTCommon/FX/FXTapUtility.h"
#include "QVTCommon/Protocol/FXControlUnitProtocol.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTQtGUIComponents/FXGUIIdentity.h"
#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/FXUnits/FXGUIFontManager.h"
#include "QVTQtGUIComponents/FXUnits/FXLibraryScroller.h"
#include "QVTQtGUIComponents/FXUnits/FXTapNoteWidget.h"
#include "QVTQtGUIComponents/FXUnits/UserControlSwitch.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <initializer_list>

namespace StereoBeatDelayControlUnitDetail
{
using B = cStereoBeatDelayControlUnit;
constexpr int SOURCE_FONT = 74;
constexpr int LIBRARY_FONT = 75;
constexpr int TAP_VALUE_FONT = 76;
constexpr int TAP_UNITS_FONT = 77;
// Milliseconds, and milliseconds shown as beats per minute.
constexpr int MS_FORMAT = 2;
constexpr int BPM_FORMAT = 28;
// The tap-delay meters follow the level at once both ways.
constexpr SWORD TAP_METER_ATTACK = 0x7FFF;
constexpr SWORD TAP_METER_DECAY = -32767;

// Entries follow eRotary, not the parameter numbers: the third is the width rotary. A change to
// the enum's order has to be made here and in RotaryParameter too.
constexpr QRect ROTARY_PLACES[B::NUMBER_OF_ROTARIES] = {{73, 71, 40, 40},  {186, 71, 40, 40}, {674, 194, 40, 40},
                                                       {565, 71, 40, 40}, {674, 71, 40, 40}, {565, 194, 40, 40}};
constexpr QRect SWITCH_PLACES[B::NUMBER_OF_SWITCHES] = {{376, 159, 41, 35}, {620, 130, 41, 35}, {285, 209, 51, 47},
                                                       {459, 209, 51, 47}, {372, 209, 51, 47}};
// The lever artwork's margins, as the corners of the vertical switches.
const QSize LEVER_INSET(15, 5);
constexpr int TAP_WIDTH = 67;
constexpr int TAP_HEIGHT = 58;
// The taps share three places: x 276 for the left ones, 450 for the linked, right and global right
// ones, and 363 for the two tempo taps. ControlsState shows at most one at each.
constexpr QPoint TAP_PLACES[B::NUMBER_OF_TAPS] = {{276, 91}, {450, 91}, {450, 91}, {363, 91},
                                                  {276, 91}, {450, 91}, {363, 91}};
constexpr int SELECTOR_WIDTH = 48;
constexpr int SELECTOR_HEIGHT = 76;
// In eSelector order: the left selectors stand at x 284, the linked and right ones together at
// 458.
constexpr QPoint SELECTOR_PLACES[B::NUMBER_OF_SELECTORS] = {{284, 80}, {458, 80}, {458, 80},
                                                            {284, 80}, {458, 80}, {458, 80}};
// Several selectors edit one parameter, so each needs a control number of its own. LEFT_NOTE and
// RIGHT_NOTE take parameter plus one, 12 and 13; the others use numbers well above the parameters'
// own 1 to 15.
constexpr int SELECTOR_NUMBERS[B::NUMBER_OF_SELECTORS] = {
    B::LEFT_FRACTION_NUMBER, B::LINKED_FRACTION_NUMBER, B::RIGHT_FRACTION_NUMBER,
    B::LEFT_NOTE_PARAM + 1,  B::LINKED_NOTE_NUMBER,     B::RIGHT_NOTE_PARAM + 1};
constexpr QRect LABEL_PLACES[B::NUMBER_OF_LABELS] = {{306, 67, 6, 9},   {477, 67, 9, 9},    {289, 73, 37, 9},
                                                    {463, 73, 40, 9},  {377, 67, 35, 15}, {389, 198, 12, 13},
                                                    {392, 250, 5, 14}};

QRect Scaled(const QRect &design)
{
    return cFXGUIIdentity::GetResizedRect(design.x(), design.y(), design.width(), design.height());
}
// Control numbers start at 1 while parameters start at 0, so the left delay is control 1 and the
// note mode control 15.
int Number(UBYTE parameter) { return int(parameter) + 1; }
} // namespace StereoBeatDelayControlUnitDetail

// The order of the steps matters: the meters made in CreateComponents need the threshold, and
// LayoutComponents and CreateControls work on widgets that must already exist.
cStereoBeatDelayControlUnit::cStereoBeatDelayControlUnit(const char *name, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(name, parentForm, unit, eFXUnitType(FX_UNIT_TYPE))
{
    mTapMeterStep[0] = cFXTapUtility::GetTapDelayMeterOnThreshold(IFX_STEREO_BEAT_DELAY);
    if (cFXImages *images = Artwork())
        CreateBackgroundPixmap(images->GetBeatDelayFXUnitBackground());
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

// Looks the parameter up by enum position: WIDTH_ROTARY, index 2, gives parameter 4. The argument
// must be below NUMBER_OF_ROTARIES.
UBYTE cStereoBeatDelayControlUnit::RotaryParameter(eRotary rotary)
{
    static constexpr UBYTE PARAMETERS[NUMBER_OF_ROTARIES] = {INPUT_HPF_PARAM, INPUT_LPF_PARAM, DElAY_WIDTH_PARAM,
                                                            FREQUENCY_PARAM, SLOPE_PARAM,     FEEDBACK_PARAM};
    return PARAMETERS[size_t(rotary)];
}

// The switches' parameters aren't consecutive: LINK_SWITCH, index 0, gives 9, while
// BPM_MODE_SWITCH, index 3, gives 13.
UBYTE cStereoBeatDelayControlUnit::SwitchParameter(eSwitch which)
{
    static constexpr UBYTE PARAMETERS[NUMBER_OF_SWITCHES] = {LINK_PARAM, SCATTER_MODE_PARAM, GLOBAL_LOCK_PARAM,
                                                            BPM_MS_MODE_PARAM, NOTE_MODE_PARAM};
    return PARAMETERS[size_t(which)];
}

// The linked selectors count as left ones, because they show the left note in the right place.
// Four of the six therefore end on parameter 11.
UBYTE cStereoBeatDelayControlUnit::SelectorParameter(eSelector selector)
{
    return selector == RIGHT_FRACTION || selector == RIGHT_NOTE ? RIGHT_NOTE_PARAM : LEFT_NOTE_PARAM;
}

// Makes every widget even when Artwork() gives null, then with empty or null images, because the
// layout and mode code use them all.
void cStereoBeatDelayControlUnit::CreateComponents()
{
    using namespace StereoBeatDelayControlUnitDetail;
    cFXImages *images = Artwork();
    const cFXGUIFontManager *fonts = cFXGUIFontManager::Instance();
    const int flags = int(GetControlFlags());

    mSourceName = CreateSourceNameDisplay(fonts->GetStyle(SOURCE_FONT));
    mLibraryScroller = CreateLibraryScroller(fonts->GetStyle(LIBRARY_FONT));

    // In eLabel order, as the loop below pairs image and label by index.
    const QImage labels[NUMBER_OF_LABELS] = {
        images != nullptr ? images->GetBeatDelayLabel_L() : QImage(),
        images != nullptr ? images->GetBeatDelayLabel_R() : QImage(),
        images != nullptr ? images->GetBeatDelayLabel_L_TAP() : QImage(),
        images != nullptr ? images->GetBeatDelayLabel_R_TAP() : QImage(),
        images != nullptr ? images->GetBeatDelayLabel_TAP() : QImage(),
        images != nullptr ? images->GetBeatDelayLabel_Fraction() : QImage(),
        images != nullptr ? images->GetBeatDelayLabel_Note() : QImage()};
    for (size_t l = 0; l < NUMBER_OF_LABELS; ++l)
    {
        mLabels[l] = new cImageWidget(this);
        mLabels[l]->SetImage(labels[l], cImageWidget::STRETCHED);
    }

    sAffinePotImages *pot = images != nullptr ? images->GetBeatDelayTFTControlAffinePot() : nullptr;
    for (cRotaryWidget *&rotary : mRotaries)
    {
        rotary = new cRotaryWidget(flags, this);
        if (pot != nullptr)
            rotary->SetAffinePotImages(pot, false);
    }

    cSwitchImages *lever = images != nullptr ? images->GetBeatDelayVerticalSwitch() : nullptr;
    // Link and scatter have artwork of their own; the global lock, BPM mode and note mode switches
    // share the lever.
    cSwitchImages *switchImages[NUMBER_OF_SWITCHES] = {
        images != nullptr ? images->GetBeatDelayLinkSwitch() : nullptr,
        images != nullptr ? images->GetBeatDelayScatterSwitch() : nullptr, lever, lever, lever};
    for (size_t s = 0; s < NUMBER_OF_SWITCHES; ++s)
        mSwitches[s] = new cUserControlSwitch(switchImages[s], GetControlFlags(), this);
    // Their artwork reads the other way round.
    mSwitches[GLOBAL_LOCK_SWITCH]->SetInverted(true);
    mSwitches[NOTE_MODE_SWITCH]->SetInverted(true);

    const sValueWidgetImages *tapImages = images != nullptr ? images->GetBeatDelayTapImages() : nullptr;
    for (cValueWidget *&tap : mTaps)
    {
        tap = new cValueWidget(fonts->GetStyle(TAP_VALUE_FONT), fonts->GetStyle(TAP_UNITS_FONT), tapImages, flags,
                               this);
        tap->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        SetUpTapButton(tap);
    }
    using U = cStereoBeatDelayControlUnit;
    // MousePressTime carries a time but not which tap sent it, so each tap gets its own pair of
    // slots.
    const auto wire = [this](eTap tap, void (U::*press)(long), void (U::*connection)(bool)) {
        connect(mTaps[size_t(tap)], &cValueWidgetBase::MousePressTime, this, press);
        connect(mTaps[size_t(tap)], &cUserControl::ConnectionChanged, this, connection);
    };
    wire(LEFT_TAP, &U::LeftTapPressed, &U::LeftTapConnectionChanged);
    wire(LEFT_LINKED_TAP, &U::LeftLinkedTapPressed, &U::LeftLinkedTapConnectionChanged);
    wire(RIGHT_TAP, &U::RightTapPressed, &U::RightTapConnectionChanged);
    wire(BPM_TAP, &U::BPMTapPressed, &U::BPMTapConnectionChanged);
    wire(GLOBAL_LEFT_TAP, &U::GlobalLeftTapPressed, &U::GlobalLeftTapConnectionChanged);
    wire(GLOBAL_RIGHT_TAP, &U::GlobalRightTapPressed, &U::GlobalRightTapConnectionChanged);
    wire(GLOBAL_BPM_TAP, &U::GlobalBPMTapPressed, &U::GlobalBPMTapConnectionChanged);

    cFXTapNoteWidgetImages *fractions = images != nullptr ? images->GetBeatDelayFractionImages() : nullptr;
    cFXTapNoteWidgetImages *notes = images != nullptr ? images->GetBeatDelayNoteImages() : nullptr;
    for (size_t s = 0; s < NUMBER_OF_SELECTORS; ++s)
    {
        mSelectors[s] = new cFXTapNoteWidget(GetControlFlags(), this);
        // The three fraction selectors come first in eSelector, so an index below LEFT_NOTE, which
        // is 3, takes the fraction images.
        mSelectors[s]->Init(s < LEFT_NOTE ? fractions : notes, false);
    }

    const sMeterWidgetImages *meter = images != nullptr ? images->GetBeatDelayMeterImages() : nullptr;
    // Both meters use the same single threshold, which the constructor has already put into
    // mTapMeterStep.
    mLeftMeter = CreateMeter(FXControlUnitProtocol::LEFT_TAP_METER, LEFT_TAP_METER_TYPE, NUMBER_OF_TAP_METER_STEPS,
                             mTapMeterStep, meter, TAP_METER_ATTACK, TAP_METER_DECAY);
    mRightMeter = CreateMeter(FXControlUnitProtocol::RIGHT_TAP_METER, RIGHT_TAP_METER_TYPE, NUMBER_OF_TAP_METER_STEPS,
                              mTapMeterStep, meter, TAP_METER_ATTACK, TAP_METER_DECAY);

    // A switch changes from a touch or from a value on the dispatch thread:
    // the layout follows on the panel's own thread.
    for (eSwitch mode : {GLOBAL_LOCK_SWITCH, BPM_MODE_SWITCH, NOTE_MODE_SWITCH, LINK_SWITCH})
        connect(mSwitches[size_t(mode)], &cUserControlSwitch::StateChangedSignal, this, &U::ControlsState,
                Qt::QueuedConnection);
    // No switch has signalled yet, so the first visibility is taken straight from the switches'
    // starting states. Without this call, widgets that share a place would all show at once.
    ControlsState();
}

// Sets geometry only, so it can run again without touching visibility or bindings.
void cStereoBeatDelayControlUnit::LayoutComponents()
{
    using namespace StereoBeatDelayControlUnitDetail;
    mSourceName->setGeometry(Design(56, 165, 186, 33));
    mLibraryScroller->setGeometry(Design(56, 205, 186, 33));
    for (size_t r = 0; r < NUMBER_OF_ROTARIES; ++r)
        mRotaries[r]->setGeometry(Scaled(ROTARY_PLACES[r]));
    for (size_t s = 0; s < NUMBER_OF_SWITCHES; ++s)
    {
        // Link and scatter take their whole rectangle; the levers go through PlaceSwitch, which
        // also needs the artwork's margins.
        if (s == LINK_SWITCH || s == SCATTER_SWITCH)
            mSwitches[s]->setGeometry(Scaled(SWITCH_PLACES[s]));
        else
            PlaceSwitch(mSwitches[s], SWITCH_PLACES[s], LEVER_INSET, LEVER_INSET);
    }
    for (size_t t = 0; t < NUMBER_OF_TAPS; ++t)
        mTaps[t]->setGeometry(Design(TAP_PLACES[t].x(), TAP_PLACES[t].y(), TAP_WIDTH, TAP_HEIGHT));
    for (size_t s = 0; s < NUMBER_OF_SELECTORS; ++s)
        mSelectors[s]->setGeometry(Design(SELECTOR_PLACES[s].x(), SELECTOR_PLACES[s].y(), SELECTOR_WIDTH,
                                          SELECTOR_HEIGHT));
    mLeftMeter->setGeometry(Design(344, 109, 15, 15));
    mRightMeter->setGeometry(Design(432, 109, 15, 15));
    for (size_t l = 0; l < NUMBER_OF_LABELS; ++l)
        mLabels[l]->setGeometry(Scaled(LABEL_PLACES[l]));
}

// All tap wrappers have to be stored before the ShowValueOf calls, which point taps at each
// other's interpreters.
void cStereoBeatDelayControlUnit::CreateControls()
{
    using namespace StereoBeatDelayControlUnitDetail;
    const auto absolute = cUserControl::LINEAR;
    const auto relative = cUserControl::DELTA;
    for (size_t r = 0; r < NUMBER_OF_ROTARIES; ++r)
    {
        const UBYTE parameter = RotaryParameter(eRotary(r));
        BindControl(mRotaries[r], parameter, Number(parameter), absolute);
    }
    // LEFT_TAP, LEFT_LINKED_TAP and BPM_TAP all bind the left delay, under control numbers 1, 49
    // and 50; only RIGHT_TAP binds the right one. These taps are relative, while the rotaries,
    // switches and selectors are absolute.
    mTapWrappers[LEFT_TAP] = BindControl(mTaps[LEFT_TAP], LEFT_DELAY_PARAM, Number(LEFT_DELAY_PARAM), relative);
    mTapWrappers[LEFT_LINKED_TAP] =
        BindControl(mTaps[LEFT_LINKED_TAP], LEFT_DELAY_PARAM, LEFT_LINKED_TAP_NUMBER, relative);
    mTapWrappers[BPM_TAP] = BindControl(mTaps[BPM_TAP], LEFT_DELAY_PARAM, BPM_TAP_NUMBER, relative, BPM_FORMAT);
    mTapWrappers[RIGHT_TAP] = BindControl(mTaps[RIGHT_TAP], RIGHT_DELAY_PARAM, Number(RIGHT_DELAY_PARAM), relative);
    // Switches and selectors stay a surface control's whatever the program
    // fixes; each gets its parameter's state map.
    for (size_t s = 0; s < NUMBER_OF_SWITCHES; ++s)
    {
        const UBYTE parameter = SwitchParameter(eSwitch(s));
        BindControl(mSwitches[s], parameter, Number(parameter), absolute, PARAMETER_FORMAT, false);
    }
    // The left and linked selectors all bind parameter 11, under numbers 108, 156, 12 and 60; the
    // right ones bind parameter 12, under 109 and 13.
    for (size_t s = 0; s < NUMBER_OF_SELECTORS; ++s)
        BindControl(mSelectors[s], SelectorParameter(eSelector(s)), SELECTOR_NUMBERS[s], absolute, PARAMETER_FORMAT,
                    false);
    // The global taps name no parameter of this program, which is why Tap gives them the global
    // limits instead of a parameter record's.
    mTapWrappers[GLOBAL_LEFT_TAP] = BindGlobalTap(mTaps[GLOBAL_LEFT_TAP], 1, MS_FORMAT);
    mTapWrappers[GLOBAL_RIGHT_TAP] = BindGlobalTap(mTaps[GLOBAL_RIGHT_TAP], 2, MS_FORMAT);
    mTapWrappers[GLOBAL_BPM_TAP] = BindGlobalTap(mTaps[GLOBAL_BPM_TAP], 3, BPM_FORMAT);

    // Every tap shows this unit's own delays, whichever target it posts to.
    ShowValueOf(LEFT_LINKED_TAP, LEFT_TAP);
    ShowValueOf(GLOBAL_LEFT_TAP, LEFT_TAP);
    ShowValueOf(GLOBAL_RIGHT_TAP, RIGHT_TAP);
    // BPM_TAP is the source here because its wrapper was bound with BPM_FORMAT; LEFT_TAP reads the
    // same parameter but without that format.
    ShowValueOf(GLOBAL_BPM_TAP, BPM_TAP);
    // BPM_TAP is bound to the left delay, so a change of that delay reaches the selectors through
    // this interpreter.
    if (mTapWrappers[BPM_TAP] != nullptr && mTapWrappers[BPM_TAP]->GetValueInterpreter() != nullptr)
        connect(mTapWrappers[BPM_TAP]->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
                &cStereoBeatDelayControlUnit::BPMChanged);
}

// If the source has no interpreter, this returns before touching anything and the tap keeps the
// texts it has. Otherwise the tap's own interpreter has to be cut off first, or two of them would
// write to the same displays.
void cStereoBeatDelayControlUnit::ShowValueOf(eTap tap, eTap source)
{
    cValueWidget *widget = mTaps[size_t(tap)];
    cUserControlDriverWrapper *own = mTapWrappers[size_t(tap)];
    cUserControlDriverWrapper *shown = mTapWrappers[size_t(source)];
    if (shown == nullptr || shown->GetValueInterpreter() == nullptr)
        return;
    // Its own driver's texts, where the binding gave them, make way.
    if (own != nullptr && own->GetValueInterpreter() != nullptr)
    {
        // Only the links to the two text displays go; whatever else the interpreter is connected
        // to stays.
        QObject::disconnect(own->GetValueInterpreter(), nullptr, widget->GetTextDisplay(), nullptr);
        QObject::disconnect(own->GetValueInterpreter(), nullptr, widget->GetUnitsTextDisplay(), nullptr);
    }
    widget->ConnectToValueInterpreter(shown->GetValueInterpreter());
}

bool cStereoBeatDelayControlUnit::IsOn(eSwitch which) const { return mSwitches[size_t(which)]->GetCurrentState() != 0; }

// Works out the whole picture from four mode switches and remembers nothing, so several queued
// calls in a row end in the same visibility. The scatter switch plays no part. With BPM mode and
// link on, lock and note mode off, it shows BPM_TAP, LEFT_FRACTION and LINKED_FRACTION.
void cStereoBeatDelayControlUnit::ControlsState()
{
    // A control about to hide must not keep a surface control.
    for (eTap t : {LEFT_TAP, LEFT_LINKED_TAP, RIGHT_TAP, GLOBAL_LEFT_TAP, GLOBAL_RIGHT_TAP, BPM_TAP, GLOBAL_BPM_TAP})
        mTaps[size_t(t)]->PublicRequestDisconnection();
    // Like the taps above, all selectors are asked to disconnect, including those that stay
    // visible after the change.
    for (eSelector s : {LEFT_NOTE, LINKED_NOTE, RIGHT_NOTE, LEFT_FRACTION, LINKED_FRACTION, RIGHT_FRACTION})
        mSelectors[size_t(s)]->PublicRequestDisconnection();
    const bool bpm = IsOn(BPM_MODE_SWITCH);
    const bool linked = IsOn(LINK_SWITCH);
    const bool locked = IsOn(GLOBAL_LOCK_SWITCH);
    const bool notes = IsOn(NOTE_MODE_SWITCH);

    const auto tap = [this](eTap which, bool visible) { mTaps[size_t(which)]->setVisible(visible); };
    const auto label = [this](eLabel which, bool visible) { mLabels[size_t(which)]->setVisible(visible); };
    for (eLabel beat : {LABEL_TAP, LABEL_L, LABEL_R, LABEL_FRACTION, LABEL_NOTE})
        label(beat, bpm);
    label(LABEL_L_TAP, !bpm);
    label(LABEL_R_TAP, !bpm);
    // Note mode only chooses between two sets of selectors, and those show in BPM mode alone.
    mSwitches[NOTE_MODE_SWITCH]->setVisible(bpm);

    // In milliseconds and unlocked, LEFT_TAP always shows, and the link decides whether
    // LEFT_LINKED_TAP or RIGHT_TAP takes the right place.
    tap(LEFT_TAP, !bpm && !locked);
    tap(LEFT_LINKED_TAP, !bpm && !locked && linked);
    tap(RIGHT_TAP, !bpm && !locked && !linked);
    // With the lock on, the link no longer matters: both global taps show together.
    tap(GLOBAL_LEFT_TAP, !bpm && locked);
    tap(GLOBAL_RIGHT_TAP, !bpm && locked);
    tap(BPM_TAP, bpm && !locked);
    tap(GLOBAL_BPM_TAP, bpm && locked);

    // One set of selectors, the note glyphs or the fractions; with the link
    // the right place shows the left note.
    const eSelector left = notes ? LEFT_NOTE : LEFT_FRACTION;
    const eSelector shownLinked = notes ? LINKED_NOTE : LINKED_FRACTION;
    const eSelector shownRight = notes ? RIGHT_NOTE : RIGHT_FRACTION;
    for (size_t s = 0; s < NUMBER_OF_SELECTORS; ++s)
    {
        const eSelector selector = eSelector(s);
        // In BPM mode exactly two selectors pass: the left one and, depending on the link, the
        // linked or the right one. Otherwise none does.
        const bool visible = bpm && (selector == left || (selector == shownLinked && linked) ||
                                     (selector == shownRight && !linked));
        mSelectors[s]->setVisible(visible);
    }
}

// Finds the limits for a press and passes it on with the tap's own state and wrapper. The global
// limits stand for the global taps, which need no unit; the others replace them with the limits in
// their parameter's record, read anew at each press. BPM_TAP falls under the left delay here.
void cStereoBeatDelayControlUnit::Tap(eTap tap, long time)
{
    UWORD lower = cFXTapUtility::GetGlobalMsMin();
    UWORD upper = cFXTapUtility::GetGlobalMsMax();
    // Relies on eTap listing the unit's own four taps before the three global ones; a new tap for
    // this unit has to go before GLOBAL_LEFT_TAP.
    if (tap < GLOBAL_LEFT_TAP)
    {
        if (GetFXUnit() == nullptr)
            return;
        const UBYTE parameter = tap == RIGHT_TAP ? RIGHT_DELAY_PARAM : LEFT_DELAY_PARAM;
        const sIFXParameterType record = cFXProgramDefine::GetParameterType(GetFXUnit()->GetIFXDSPProgType(), parameter);
        lower = record.mMin;
        upper = record.mMax;
    }
    // Each tap has its own state entry, so presses on one tap aren't mixed with those on another.
    TapPressed(mTapStates[size_t(tap)], qint64(time), mTapWrappers[size_t(tap)], lower, upper, TAP_TOLERANCE);
}

// These slots turn the sender back into an eTap value, so that limits and state are handled in one
// place.
void cStereoBeatDelayControlUnit::LeftTapPressed(long time) { Tap(LEFT_TAP, time); }
void cStereoBeatDelayControlUnit::LeftLinkedTapPressed(long time) { Tap(LEFT_LINKED_TAP, time); }
void cStereoBeatDelayControlUnit::RightTapPressed(long time) { Tap(RIGHT_TAP, time); }
void cStereoBeatDelayControlUnit::BPMTapPressed(long time) { Tap(BPM_TAP, time); }
void cStereoBeatDelayControlUnit::GlobalLeftTapPressed(long time) { Tap(GLOBAL_LEFT_TAP, time); }
void cStereoBeatDelayControlUnit::GlobalRightTapPressed(long time) { Tap(GLOBAL_RIGHT_TAP, time); }
void cStereoBeatDelayControlUnit::GlobalBPMTapPressed(long time) { Tap(GLOBAL_BPM_TAP, time); }

// This and the slots below must pass the same state entry that Tap uses for that tap, or the
// change would be recorded against another tap.
void cStereoBeatDelayControlUnit::LeftTapConnectionChanged(bool connected)
{
    TapConnectionChanged(mTapStates[LEFT_TAP], connected);
}
void cStereoBeatDelayControlUnit::LeftLinkedTapConnectionChanged(bool connected)
{
    TapConnectionChanged(mTapStates[LEFT_LINKED_TAP], connected);
}
void cStereoBeatDelayControlUnit::RightTapConnectionChanged(bool connected)
{
    TapConnectionChanged(mTapStates[RIGHT_TAP], connected);
}
void cStereoBeatDelayControlUnit::BPMTapConnectionChanged(bool connected)
{
    TapConnectionChanged(mTapStates[BPM_TAP], connected);
}
void cStereoBeatDelayControlUnit::GlobalLeftTapConnectionChanged(bool connected)
{
    TapConnectionChanged(mTapStates[GLOBAL_LEFT_TAP], connected);
}
void cStereoBeatDelayControlUnit::GlobalRightTapConnectionChanged(bool connected)
{
    TapConnectionChanged(mTapStates[GLOBAL_RIGHT_TAP], connected);
}
void cStereoBeatDelayControlUnit::GlobalBPMTapConnectionChanged(bool connected)
{
    TapConnectionChanged(mTapStates[GLOBAL_BPM_TAP], connected);
}

// Reads the value through BPM_TAP's wrapper whether or not that tap is showing. The number is
// taken as milliseconds, although the tap's text is in beats per minute.
void cStereoBeatDelayControlUnit::BPMChanged()
{
    cUserControlDriverWrapper *wrapper = mTapWrappers[BPM_TAP];
    if (wrapper == nullptr || wrapper->GetValueInterpreter() == nullptr)
        return;
    // Before any value the delay is 0 ms, which gives the fastest tempo.
    const UWORD bpm = cFXTapUtility::MsToBPMQuaterNote(double(wrapper->GetValueInterpreter()->GetCurrentValue()));
    // The right selectors get the left delay's tempo too. Hidden selectors are included, so they
    // are already up to date when a mode change shows them.
    for (eSelector s : {LEFT_NOTE, LINKED_NOTE, RIGHT_NOTE, LEFT_FRACTION, LINKED_FRACTION, RIGHT_FRACTION})
        mSelectors[size_t(s)]->SetBPM(bpm);
}
