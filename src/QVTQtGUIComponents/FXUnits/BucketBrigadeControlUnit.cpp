/*
 * Builds the control panel of a delay effect: rotaries, mode switches, tap buttons, note
 * selectors, meters and labels, each tied to a unit parameter or to the global tempo. Construction
 * runs in a fixed order, because layout and binding both use the widgets made first. Several taps
 * and selectors share one spot on the panel, and ControlsState picks the visible ones from the
 * positions of four mode switches. Presses on a tap go through Tap, which chooses the permitted
 * delay range and hands over that tap's own timing state and driver wrapper. Changes reported by
 * the BPM tap's wrapper go back to the selectors as a tempo.
 */
#include "QVTQtGUIComponents/FXUnits/BucketBrigadeControlUnit.h"

#include "QVTCommon/FX/FXTapUtility.h"
#include "QVTCommon/Protocol/FXControlUnitProtocol.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/FXUnits/FX4FigureValueWidget.h"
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

namespace BucketBrigadeControlUnitDetail
{
using B = cBucketBrigadeControlUnit;
constexpr int SOURCE_FONT = 71;
constexpr int LIBRARY_FONT = 72;
constexpr int TAP_FONT = 73;
// Milliseconds, and milliseconds shown as beats per minute.
constexpr int MS_FORMAT = 3;
constexpr int BPM_FORMAT = 28;
constexpr UBYTE TAP_TEXT_GAP = 6;
// The tap-delay meters follow the level at once both ways.
constexpr SWORD TAP_METER_ATTACK = 32767;
constexpr SWORD TAP_METER_DECAY = -32767;

// Left and top position of a tap in design coordinates; the size is shared by all taps.
struct sTapPlace
{
    int mX;
    int mY;
};
constexpr int TAP_WIDTH = 71;
constexpr int TAP_HEIGHT = 46;
// Indexed by eTap. Positions repeat on purpose: entries 0 and 4 lie at x 269, entries 1, 2 and 5
// at x 428, entries 3 and 6 at x 352. Taps on the same spot cover each other, so ControlsState
// must leave at most one of them visible.
constexpr sTapPlace TAP_PLACES[B::NUMBER_OF_TAPS] = {{269, 126}, {428, 126}, {428, 126}, {352, 126},
                                                     {269, 126}, {428, 126}, {352, 126}};
constexpr int SELECTOR_WIDTH = 48;
constexpr int SELECTOR_HEIGHT = 76;
// Only the x positions differ, as all selectors share SELECTOR_Y. Entries 0 and 3 overlap at 283
// and the other four at 441, so here too visibility decides which one the user can reach.
constexpr int SELECTOR_PLACES[B::NUMBER_OF_SELECTORS] = {283, 441, 441, 283, 441, 441};
constexpr int SELECTOR_Y = 113;
// Control numbers of the selectors: the first of a parameter is its index
// + 1, the others above 48.
constexpr int SELECTOR_NUMBERS[B::NUMBER_OF_SELECTORS] = {15, 63, 16, 111, 159, 112};
// Six selectors drive two parameters. The linked selectors sit at the right-hand position but edit
// the left note, because with the link on the left value is the one to set for both sides.
constexpr UWORD SELECTOR_PARAMETERS[B::NUMBER_OF_SELECTORS] = {B::LEFT_NOTE_PARAM,  B::LEFT_NOTE_PARAM,
                                                              B::RIGHT_NOTE_PARAM, B::LEFT_NOTE_PARAM,
                                                              B::LEFT_NOTE_PARAM,  B::RIGHT_NOTE_PARAM};
// The linked tap and the BPM tap drive the same left delay parameter as the plain left tap, so
// they need control numbers of their own beside Number(LEFT_DELAY_PARAM).
constexpr int LEFT_LINKED_TAP_NUMBER = 49;
constexpr int BPM_TAP_NUMBER = 50;

// Position and size of a label in design coordinates; labels differ in size, so each entry carries
// its own.
struct sLabelPlace
{
    int mX, mY, mWidth, mHeight;
};
// Indexed by eLabel and read with the same index as the image list in CreateComponents, so an
// entry added or moved here has to be added or moved there too.
constexpr sLabelPlace LABEL_PLACES[B::NUMBER_OF_LABELS] = {
    {306, 103, 5, 7},   {464, 103, 7, 7},  {292, 103, 33, 7}, {450, 103, 34, 7}, {377, 103, 23, 7},
    {344, 161, 18, 8},  {503, 161, 18, 8}, {375, 178, 26, 7}, {404, 222, 9, 12}, {403, 243, 6, 14}};

// Control number of a parameter's first or only control. Numbers start at 1 while parameter
// indices start at 0, so index 14 gives 15, the first entry of SELECTOR_NUMBERS.
int Number(UWORD parameter) { return int(parameter) + 1; }
} // namespace BucketBrigadeControlUnitDetail

// The three building steps depend on each other: CreateComponents fills the widget members,
// LayoutComponents dereferences them without a check, and CreateControls binds them and stores the
// tap wrappers.
cBucketBrigadeControlUnit::cBucketBrigadeControlUnit(const char *name, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(name, parentForm, unit, eFXUnitType(32))
{
    // Has to be set before CreateComponents, which passes this array to both meters.
    mTapMeterStep[0] = cFXTapUtility::GetTapDelayMeterOnThreshold(IFX_BUCKET_BRIGADE_DELAY);
    cFXImages *images = Artwork();
    // Artwork may be null. The unit is then still built in full, only without background and
    // images, so later code can rely on the widgets existing.
    if (images != nullptr)
        CreateBackgroundPixmap(images->GetBucketBrigadeFXUnitBackground());
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

// Maps a parameter to its rotary. Parameters shown by a switch, tap or selector, and unknown ones,
// give null, so callers must check the result. A new rotary needs a case here as well as its
// creation, geometry and binding.
cRotaryWidget *cBucketBrigadeControlUnit::GetRotary(UWORD parameter) const
{
    switch (parameter)
    {
    case INPUT_HPF_PARAM:
        return mInputHPF;
    case INPUT_LPF_PARAM:
        return mInputLPF;
    case DElAY_WIDTH_PARAM:
        return mDelayWidth;
    case LF_DAMP_PARAM:
        return mLFDamp;
    case HF_DAMP_PARAM:
        return mHFDamp;
    case LEVEL_PARAM:
        return mLevel;
    default:
        return nullptr;
    }
}

// Creates a switch as a child of this unit with the unit's control flags. The images pointer is
// null when there is no artwork.
cUserControlSwitch *cBucketBrigadeControlUnit::MakeSwitch(cSwitchImages *images)
{
    auto *control = new cUserControlSwitch(images, GetControlFlags(), this);
    return control;
}

// Creates all the widgets and connects the signals that need no driver wrapper. Parameters are not
// bound here; that is left to CreateControls, so nothing in this method may rely on mTapWrappers.
void cBucketBrigadeControlUnit::CreateComponents()
{
    using namespace BucketBrigadeControlUnitDetail;
    cFXImages *images = Artwork();
    const cFXGUIFontManager *fonts = cFXGUIFontManager::Instance();
    const int flags = int(GetControlFlags());

    mSourceName = CreateSourceNameDisplay(fonts->GetStyle(SOURCE_FONT));
    mLibraryScroller = CreateLibraryScroller(fonts->GetStyle(LIBRARY_FONT));

    sAffinePotImages *small = images != nullptr ? images->GetBucketBrigadeSmallTFTControlAffinePot() : nullptr;
    sAffinePotImages *large = images != nullptr ? images->GetBucketBrigadeLargeTFTControlAffinePot() : nullptr;
    // Shared recipe for the six rotaries. The pot images are set only when they exist, so a rotary
    // without artwork keeps its default look.
    const auto rotary = [this, flags](sAffinePotImages *pot, const char *name) {
        auto *control = new cRotaryWidget(flags, this);
        control->setObjectName(QLatin1String(name));
        if (pot != nullptr)
            control->SetAffinePotImages(pot, false);
        return control;
    };
    mInputHPF = rotary(small, "InputHPF");
    mInputLPF = rotary(small, "InputLPF");
    mDelayWidth = rotary(small, "DelayWidth");
    mLFDamp = rotary(small, "LFDamp");
    mHFDamp = rotary(small, "HFDamp");
    mLevel = rotary(large, "Level");

    cSwitchImages *square = images != nullptr ? images->GetBucketBrigadeSquareSwitch() : nullptr;
    cSwitchImages *two = images != nullptr ? images->GetBucketBrigadeVerticalTwoSwitch() : nullptr;
    cSwitchImages *three = images != nullptr ? images->GetBucketBrigadeVerticalThreeSwitch() : nullptr;
    mLinkSwitch = MakeSwitch(square);
    mDistortionSwitch = MakeSwitch(square);
    mLeftEQSwitch = MakeSwitch(three);
    mRightEQSwitch = MakeSwitch(three);
    mGlobalLockSwitch = MakeSwitch(two);
    mNoteModeSwitch = MakeSwitch(two);
    mBPMModeSwitch = MakeSwitch(two);
    mBPMModeSwitch->SetInverted(true);

    const sValueWidgetImages *tapImages = images != nullptr ? images->GetBucketBrigadeTapImages() : nullptr;
    const sFontStyle &tapFont = fonts->GetStyle(TAP_FONT);
    for (int t = 0; t < NUMBER_OF_TAPS; ++t)
    {
        cValueWidgetBase *tap = nullptr;
        // The two tempo taps use the plain value widget with one font for both of its texts. The
        // other five show a delay time and use the four-figure widget, whose twin texts are set
        // TAP_TEXT_GAP apart.
        if (t == BPM_TAP || t == GLOBAL_BPM_TAP)
            tap = new cValueWidget(tapFont, tapFont, tapImages, flags, this);
        else
        {
            tap = new cFX4FigureValueWidget(tapFont, tapImages, GetControlFlags(), this);
            tap->SetTwinTextAlignment(cUIUtility::eAlignment(2), TAP_TEXT_GAP);
        }
        tap->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        SetUpTapButton(tap);
        mTaps[size_t(t)] = tap;
    }
    // Connects a tap's press and connection signals to slots made for that tap. The signals carry
    // only a time or a flag and not the tap they came from, which is why every tap has its own
    // pair of slots.
    const auto press = [this](eTap tap, void (cBucketBrigadeControlUnit::*slot)(long),
                              void (cBucketBrigadeControlUnit::*connection)(bool)) {
        connect(mTaps[size_t(tap)], &cValueWidgetBase::MousePressTime, this, slot);
        connect(mTaps[size_t(tap)], &cUserControl::ConnectionChanged, this, connection);
    };
    using U = cBucketBrigadeControlUnit;
    press(LEFT_TAP, &U::LeftTapPressed, &U::LeftTapConnectionChanged);
    press(LEFT_LINKED_TAP, &U::LeftLinkedTapPressed, &U::LeftLinkedTapConnectionChanged);
    press(RIGHT_TAP, &U::RightTapPressed, &U::RightTapConnectionChanged);
    press(BPM_TAP, &U::BPMTapPressed, &U::BPMTapConnectionChanged);
    press(GLOBAL_LEFT_TAP, &U::GlobalLeftTapPressed, &U::GlobalLeftTapConnectionChanged);
    press(GLOBAL_RIGHT_TAP, &U::GlobalRightTapPressed, &U::GlobalRightTapConnectionChanged);
    press(GLOBAL_BPM_TAP, &U::GlobalBPMTapPressed, &U::GlobalBPMTapConnectionChanged);

    cFXTapNoteWidgetImages *notes = images != nullptr ? images->GetBucketBrigadeNoteImages() : nullptr;
    cFXTapNoteWidgetImages *fractions = images != nullptr ? images->GetBucketBrigadeFractionImages() : nullptr;
    for (int s = 0; s < NUMBER_OF_SELECTORS; ++s)
    {
        auto *selector = new cFXTapNoteWidget(GetControlFlags(), this);
        // Depends on the order of eSelector: the note selectors must come before LEFT_FRACTION and
        // the fraction selectors from there on. A selector inserted on the wrong side would get
        // the wrong set of images.
        selector->Init(s < LEFT_FRACTION ? notes : fractions, false);
        // Starting value only, used until BPMChanged supplies the tempo that belongs to the
        // current delay.
        selector->SetBPM(cFXTapUtility::GetGlobalBPMMax());
        mSelectors[size_t(s)] = selector;
    }

    const sMeterWidgetImages *meter = images != nullptr ? images->GetBucketBrigadeMeterImages() : nullptr;
    // Both meters use the same step array and so light at the same threshold.
    mLeftMeter = CreateMeter(FXControlUnitProtocol::LEFT_TAP_METER, LEFT_TAP_METER_TYPE, NUMBER_OF_TAP_METER_STEPS, mTapMeterStep, meter,
                             TAP_METER_ATTACK, TAP_METER_DECAY);
    mRightMeter = CreateMeter(FXControlUnitProtocol::RIGHT_TAP_METER, RIGHT_TAP_METER_TYPE, NUMBER_OF_TAP_METER_STEPS, mTapMeterStep, meter,
                              TAP_METER_ATTACK, TAP_METER_DECAY);

    // The order must follow eLabel. The ms image appears twice, at entries 5 and 6, because each
    // of the two delay times has its own unit label, placed at x 344 and x 503. Without artwork
    // the entries are empty images and the labels are still created.
    const QImage labels[NUMBER_OF_LABELS] = {
        images != nullptr ? images->GetBucketBrigadeLabel_L() : QImage(),
        images != nullptr ? images->GetBucketBrigadeLabel_R() : QImage(),
        images != nullptr ? images->GetBucketBrigadeLabel_L_TAP() : QImage(),
        images != nullptr ? images->GetBucketBrigadeLabel_R_TAP() : QImage(),
        images != nullptr ? images->GetBucketBrigadeLabel_TAP() : QImage(),
        images != nullptr ? images->GetBucketBrigadeLabel_ms() : QImage(),
        images != nullptr ? images->GetBucketBrigadeLabel_ms() : QImage(),
        images != nullptr ? images->GetBucketBrigadeLabel_BPM() : QImage(),
        images != nullptr ? images->GetBucketBrigadeLabel_Fraction() : QImage(),
        images != nullptr ? images->GetBucketBrigadeLabel_Note() : QImage()};
    for (int l = 0; l < NUMBER_OF_LABELS; ++l)
    {
        auto *label = new cImageWidget(this);
        label->SetImage(labels[l], cImageWidget::STRETCHED);
        mLabels[size_t(l)] = label;
    }

    // These four switches decide what is visible. The queued connection runs ControlsState from
    // the event loop, after the switch has finished handling its own change, rather than in the
    // middle of it.
    for (cUserControlSwitch *mode : {mGlobalLockSwitch, mBPMModeSwitch, mNoteModeSwitch, mLinkSwitch})
        connect(mode, &cUserControlSwitch::StateChangedSignal, this, &cBucketBrigadeControlUnit::ControlsState,
                Qt::QueuedConnection);
    // Sets the first visibility by hand, since no switch has signalled yet. It must stay at the
    // end, as it uses all taps, selectors and labels and the four mode switches.
    ControlsState();
}

// Places the widgets, with Design turning design coordinates into widget geometry. Overlapping
// taps and selectors are all placed once here; changing mode later only shows or hides them and
// never moves them.
void cBucketBrigadeControlUnit::LayoutComponents()
{
    using namespace BucketBrigadeControlUnitDetail;
    mSourceName->setGeometry(Design(54, 240, 135, 24));
    mLibraryScroller->setGeometry(Design(54, 210, 135, 24));
    mInputHPF->setGeometry(Design(33, 45, 44, 44));
    mInputLPF->setGeometry(Design(158, 45, 44, 44));
    mDelayWidth->setGeometry(Design(96, 122, 44, 44));
    mLFDamp->setGeometry(Design(634, 68, 44, 44));
    mHFDamp->setGeometry(Design(718, 68, 44, 44));
    mLevel->setGeometry(Design(553, 162, 52, 52));
    const QSize five(5, 5);
    PlaceSwitch(mLinkSwitch, QRect(356, 63, 55, 39), five, five);
    PlaceSwitch(mDistortionSwitch, QRect(546, 70, 55, 39), five, five);
    PlaceSwitch(mLeftEQSwitch, QRect(625, 173, 40, 63), five, five);
    PlaceSwitch(mRightEQSwitch, QRect(727, 173, 40, 63), five, five);
    // The lever switches are inset at the sides only.
    const QSize sides(10, 0);
    PlaceSwitch(mGlobalLockSwitch, QRect(279, 218, 50, 45), sides, sides);
    PlaceSwitch(mNoteModeSwitch, QRect(359, 218, 50, 45), sides, sides);
    PlaceSwitch(mBPMModeSwitch, QRect(439, 218, 50, 45), sides, sides);
    for (int t = 0; t < NUMBER_OF_TAPS; ++t)
        mTaps[size_t(t)]->setGeometry(Design(TAP_PLACES[t].mX, TAP_PLACES[t].mY, TAP_WIDTH, TAP_HEIGHT));
    for (int s = 0; s < NUMBER_OF_SELECTORS; ++s)
        mSelectors[size_t(s)]->setGeometry(Design(SELECTOR_PLACES[s], SELECTOR_Y, SELECTOR_WIDTH, SELECTOR_HEIGHT));
    mLeftMeter->setGeometry(Design(300, 70, 18, 18));
    mRightMeter->setGeometry(Design(458, 70, 18, 18));
    for (int l = 0; l < NUMBER_OF_LABELS; ++l)
    {
        const sLabelPlace &place = LABEL_PLACES[l];
        mLabels[size_t(l)]->setGeometry(Design(place.mX, place.mY, place.mWidth, place.mHeight));
    }
}

// Binds widgets to parameters and keeps the wrappers of the taps, which Tap and BPMChanged need
// later. Rotaries, switches and selectors are bound as LINEAR and the unit's own taps as DELTA.
void cBucketBrigadeControlUnit::CreateControls()
{
    using namespace BucketBrigadeControlUnitDetail;
    const auto absolute = cUserControl::LINEAR;
    BindControl(mInputHPF, INPUT_HPF_PARAM, Number(INPUT_HPF_PARAM), absolute);
    BindControl(mInputLPF, INPUT_LPF_PARAM, Number(INPUT_LPF_PARAM), absolute);
    BindControl(mDelayWidth, DElAY_WIDTH_PARAM, Number(DElAY_WIDTH_PARAM), absolute);
    BindControl(mLFDamp, LF_DAMP_PARAM, Number(LF_DAMP_PARAM), absolute);
    BindControl(mHFDamp, HF_DAMP_PARAM, Number(HF_DAMP_PARAM), absolute);
    BindControl(mLevel, LEVEL_PARAM, Number(LEVEL_PARAM), absolute);
    BindControl(mLinkSwitch, LINK_PARAM, Number(LINK_PARAM), absolute);
    BindControl(mDistortionSwitch, DISTORT_MODE_PARAM, Number(DISTORT_MODE_PARAM), absolute);
    BindControl(mLeftEQSwitch, LEFT_EQ_MODE_PARAM, Number(LEFT_EQ_MODE_PARAM), absolute);
    BindControl(mRightEQSwitch, RIGHT_EQ_MODE_PARAM, Number(RIGHT_EQ_MODE_PARAM), absolute);
    BindControl(mGlobalLockSwitch, GLOBAL_LOCK_PARAM, Number(GLOBAL_LOCK_PARAM), absolute);
    BindControl(mNoteModeSwitch, NOTE_MODE_PARAM, Number(NOTE_MODE_PARAM), absolute);
    BindControl(mBPMModeSwitch, BPM_MS_MODE_PARAM, Number(BPM_MS_MODE_PARAM), absolute);

    const auto delta = cUserControl::DELTA;
    // Three taps are bound to the left delay: the plain one, the linked one and the BPM one, which
    // differs by showing the value in BPM_FORMAT. Only the right tap drives the right delay.
    mTapWrappers[LEFT_TAP] = BindControl(mTaps[LEFT_TAP], LEFT_DELAY_PARAM, Number(LEFT_DELAY_PARAM), delta);
    mTapWrappers[LEFT_LINKED_TAP] =
        BindControl(mTaps[LEFT_LINKED_TAP], LEFT_DELAY_PARAM, LEFT_LINKED_TAP_NUMBER, delta);
    mTapWrappers[RIGHT_TAP] = BindControl(mTaps[RIGHT_TAP], RIGHT_DELAY_PARAM, Number(RIGHT_DELAY_PARAM), delta);
    mTapWrappers[BPM_TAP] = BindControl(mTaps[BPM_TAP], LEFT_DELAY_PARAM, BPM_TAP_NUMBER, delta, BPM_FORMAT);
    // The global taps post to the rack's tempo and show the unit's own
    // delays.
    mTapWrappers[GLOBAL_LEFT_TAP] = BindGlobalTap(mTaps[GLOBAL_LEFT_TAP], 1, MS_FORMAT);
    mTapWrappers[GLOBAL_RIGHT_TAP] = BindGlobalTap(mTaps[GLOBAL_RIGHT_TAP], 2, MS_FORMAT);
    mTapWrappers[GLOBAL_BPM_TAP] = BindGlobalTap(mTaps[GLOBAL_BPM_TAP], 3, BPM_FORMAT);
    // Lets a global tap display the value of one of the unit's own taps by sharing its value
    // interpreter. The source wrapper must already be stored, so these calls have to follow the
    // bindings above; with a null wrapper the tap is left as it was bound.
    const auto show = [this](eTap shown, eTap source) {
        if (mTapWrappers[size_t(source)] != nullptr)
            mTaps[size_t(shown)]->ConnectToValueInterpreter(mTapWrappers[size_t(source)]->GetValueInterpreter());
    };
    show(GLOBAL_LEFT_TAP, LEFT_TAP);
    show(GLOBAL_RIGHT_TAP, RIGHT_TAP);
    show(GLOBAL_BPM_TAP, BPM_TAP);
    // The BPM tap stands for the left delay, so the selectors take their tempo from the left side
    // and not from the right delay.
    if (mTapWrappers[BPM_TAP] != nullptr)
        connect(mTapWrappers[BPM_TAP], &cUserControlDriverWrapper::ValueChangedSignal, this,
                &cBucketBrigadeControlUnit::BPMChanged);

    // Two or more selectors share each note parameter, told apart by their control numbers. For
    // example entries 0, 1, 3 and 4 all bind the left note, under the numbers 15, 63, 111 and 159.
    for (int s = 0; s < NUMBER_OF_SELECTORS; ++s)
        BindControl(mSelectors[size_t(s)], SELECTOR_PARAMETERS[s], SELECTOR_NUMBERS[s], absolute);
}

// Common path of all tap presses. The unit's own taps are limited to the range of the delay
// parameter for the current program type; global taps keep the global millisecond range, as does
// any tap when there is no unit. The press then goes to TapPressed with the state and wrapper of
// this tap.
void cBucketBrigadeControlUnit::Tap(eTap tap, long time, UWORD parameter)
{
    UWORD lower = cFXTapUtility::GetGlobalMsMin();
    UWORD upper = cFXTapUtility::GetGlobalMsMax();
    // Relies on eTap listing the unit's own taps before GLOBAL_LEFT_TAP. A new tap of the unit
    // placed after it would silently get the global range.
    if (tap < GLOBAL_LEFT_TAP && GetFXUnit() != nullptr)
    {
        const sIFXParameterType record = cFXProgramDefine::GetParameterType(GetFXUnit()->GetIFXDSPProgType(), parameter);
        lower = record.mMin;
        upper = record.mMax;
    }
    TapPressed(mTapStates[size_t(tap)], qint64(time), mTapWrappers[size_t(tap)], lower, upper, TAP_TOLERANCE);
}

void cBucketBrigadeControlUnit::LeftTapPressed(long time) { Tap(LEFT_TAP, time, LEFT_DELAY_PARAM); }
void cBucketBrigadeControlUnit::LeftLinkedTapPressed(long time) { Tap(LEFT_LINKED_TAP, time, LEFT_DELAY_PARAM); }
void cBucketBrigadeControlUnit::RightTapPressed(long time) { Tap(RIGHT_TAP, time, RIGHT_DELAY_PARAM); }
void cBucketBrigadeControlUnit::BPMTapPressed(long time) { Tap(BPM_TAP, time, LEFT_DELAY_PARAM); }
// Global taps pass 0 as a placeholder: Tap skips the parameter lookup for them, so the value is
// not read.
void cBucketBrigadeControlUnit::GlobalLeftTapPressed(long time) { Tap(GLOBAL_LEFT_TAP, time, 0); }
void cBucketBrigadeControlUnit::GlobalRightTapPressed(long time) { Tap(GLOBAL_RIGHT_TAP, time, 0); }
void cBucketBrigadeControlUnit::GlobalBPMTapPressed(long time) { Tap(GLOBAL_BPM_TAP, time, 0); }

// This slot and the six after it forward a connection change to the timing state of their own tap.
// As each tap has a separate entry in mTapStates, a change on one does not touch the timing of
// another, even where two taps drive the same parameter.
void cBucketBrigadeControlUnit::LeftTapConnectionChanged(bool connected)
{
    TapConnectionChanged(mTapStates[LEFT_TAP], connected);
}
void cBucketBrigadeControlUnit::LeftLinkedTapConnectionChanged(bool connected)
{
    TapConnectionChanged(mTapStates[LEFT_LINKED_TAP], connected);
}
void cBucketBrigadeControlUnit::RightTapConnectionChanged(bool connected)
{
    TapConnectionChanged(mTapStates[RIGHT_TAP], connected);
}
void cBucketBrigadeControlUnit::BPMTapConnectionChanged(bool connected)
{
    TapConnectionChanged(mTapStates[BPM_TAP], connected);
}
void cBucketBrigadeControlUnit::GlobalLeftTapConnectionChanged(bool connected)
{
    TapConnectionChanged(mTapStates[GLOBAL_LEFT_TAP], connected);
}
void cBucketBrigadeControlUnit::GlobalRightTapConnectionChanged(bool connected)
{
    TapConnectionChanged(mTapStates[GLOBAL_RIGHT_TAP], connected);
}
void cBucketBrigadeControlUnit::GlobalBPMTapConnectionChanged(bool connected)
{
    TapConnectionChanged(mTapStates[GLOBAL_BPM_TAP], connected);
}

// Turns the delay held by the BPM tap's wrapper into a tempo and gives it to the selectors. A
// quarter note of 500 ms corresponds to 60000 / 500 = 120 beats per minute.
void cBucketBrigadeControlUnit::BPMChanged()
{
    cUserControlDriverWrapper *wrapper = mTapWrappers[BPM_TAP];
    // The wrapper or its interpreter can be absent; the selectors then keep the tempo they had.
    if (wrapper == nullptr || wrapper->GetValueInterpreter() == nullptr)
        return;
    // 0 ms is guarded to the highest tempo.
    const UWORD bpm = cFXTapUtility::MsToBPMQuaterNote(double(wrapper->GetValueInterpreter()->GetCurrentValue()));
    // Hidden selectors are updated as well, so whichever one ControlsState shows next already has
    // the current tempo.
    for (cFXTapNoteWidget *selector : mSelectors)
        selector->SetBPM(bpm);
}

// Works out the whole visible set afresh from the four switch positions, so it can be called at
// any time and does not depend on the previous mode. BPM mode is handled first and returns; the
// rest is millisecond mode.
void cBucketBrigadeControlUnit::ControlsState()
{
    // Disconnection is requested for all taps and selectors before visibility changes, so that a
    // control about to be hidden is not left connected and still adjusting its parameter.
    for (cValueWidgetBase *tap : mTaps)
        tap->PublicRequestDisconnection();
    for (cFXTapNoteWidget *selector : mSelectors)
        selector->PublicRequestDisconnection();
    // Any position other than exactly zero counts as on.
    const bool bpm = mBPMModeSwitch->GetPosition() != 0.0f;
    const bool linked = mLinkSwitch->GetPosition() != 0.0f;
    const bool locked = mGlobalLockSwitch->GetPosition() != 0.0f;
    const bool notes = mNoteModeSwitch->GetPosition() != 0.0f;
    const auto tap = [this](eTap which, bool visible) { mTaps[size_t(which)]->setVisible(visible); };
    const auto label = [this](eLabel which, bool visible) { mLabels[size_t(which)]->setVisible(visible); };
    const auto selector = [this](eSelector which, bool visible) { mSelectors[size_t(which)]->setVisible(visible); };
    if (bpm)
    {
        for (eTap hidden : {LEFT_TAP, LEFT_LINKED_TAP, RIGHT_TAP, GLOBAL_LEFT_TAP, GLOBAL_RIGHT_TAP})
            tap(hidden, false);
        for (eLabel hidden : {LABEL_L_TAP, LABEL_R_TAP, LABEL_MS_LEFT, LABEL_MS_RIGHT})
            label(hidden, false);
        // Tempo mode has one tap for both sides, so the link plays no part here; the global lock
        // alone chooses between the unit's tap and the global one.
        tap(BPM_TAP, !locked);
        tap(GLOBAL_BPM_TAP, locked);
        // The note mode picks which family of selectors is used, and the link then picks the
        // right-hand one. With note mode off and link on, LEFT_FRACTION and LEFT_LINKED_FRACTION
        // are shown while RIGHT_FRACTION and the three note selectors are hidden. The global lock
        // does not affect the selectors.
        const eSelector left = notes ? LEFT_NOTE : LEFT_FRACTION;
        const eSelector leftLinked = notes ? LEFT_LINKED_NOTE : LEFT_LINKED_FRACTION;
        const eSelector right = notes ? RIGHT_NOTE : RIGHT_FRACTION;
        for (eSelector hidden : notes ? std::initializer_list<eSelector>{LEFT_FRACTION, LEFT_LINKED_FRACTION, RIGHT_FRACTION}
                                      : std::initializer_list<eSelector>{LEFT_NOTE, LEFT_LINKED_NOTE, RIGHT_NOTE})
            selector(hidden, false);
        selector(left, true);
        selector(right, !linked);
        selector(leftLinked, linked);
        for (eLabel shown : {LABEL_TAP, LABEL_BPM, LABEL_L, LABEL_R, LABEL_FRACTION, LABEL_NOTE})
            label(shown, true);
        mNoteModeSwitch->setVisible(true);
        return;
    }
    // Millisecond mode: everything belonging to tempo mode is hidden first, and then the delay
    // taps are chosen.
    tap(GLOBAL_BPM_TAP, false);
    tap(BPM_TAP, false);
    for (cFXTapNoteWidget *hidden : mSelectors)
        hidden->setVisible(false);
    for (eLabel hidden : {LABEL_TAP, LABEL_BPM, LABEL_L, LABEL_R, LABEL_FRACTION, LABEL_NOTE})
        label(hidden, false);
    // The note switch matters only in tempo mode. It is hidden without changing its position, so
    // the choice still applies when tempo mode returns.
    mNoteModeSwitch->setVisible(false);
    // The lock takes precedence over the link: with both on, the two global taps are shown and
    // none of the unit's own.
    tap(GLOBAL_LEFT_TAP, locked);
    tap(GLOBAL_RIGHT_TAP, locked);
    tap(LEFT_TAP, !locked);
    // Exactly one of RIGHT_TAP, LEFT_LINKED_TAP and GLOBAL_RIGHT_TAP ends up visible at the shared
    // right-hand spot. Unlocked and linked, for instance, gives the linked tap, which sets the
    // left delay. Keep these conditions exclusive when changing any of them.
    tap(RIGHT_TAP, !locked && !linked);
    tap(LEFT_LINKED_TAP, !locked && linked);
    for (eLabel shown : {LABEL_L_TAP, LABEL_R_TAP, LABEL_MS_LEFT, LABEL_MS_RIGHT})
        label(shown, true);
}
