/*
 * Builds a panel of left and right pitch controls with a width pot and a link switch. The
 * constructor creates the widgets, places them and then binds them to their parameters, keeping
 * each driver in mWrappers under its parameter's index. A mirror set shares the right set's place
 * and has no drivers: it trades positions with the left set through signals. LinkPressed chooses
 * which of the two sets is visible, and the flatten buttons post one value to a side's three
 * drivers.
 */
#include "QVTQtGUIComponents/FXUnits/VocalShifterControlUnit.h"

#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QVTQtGUIComponents/FXGUIIdentity.h"
#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/FXUnits/FXGUIFontManager.h"
#include "QVTQtGUIComponents/FXUnits/FXLibraryScroller.h"
#include "QVTQtGUIComponents/FXUnits/UserControlSwitch.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/RotaryValueWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

namespace VocalShifterControlUnitDetail
{
using V = cVocalShifterControlUnit;
constexpr int SOURCE_FONT = 37;
constexpr int LIBRARY_FONT = 39;
constexpr int VALUE_FONT = 40;

// The layout's numbers pass through the identity's resizing, so they need not be the final pixels.
QRect Rect(int x, int y, int width, int height) { return cFXGUIIdentity::GetResizedRect(x, y, width, height); }
} // namespace VocalShifterControlUnitDetail

cVocalShifterControlUnit::cVocalShifterControlUnit(const char *name, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(name, parentForm, unit, eFXUnitType(FX_UNIT_TYPE))
{
    SetHelpTag(QStringLiteral("FXVocalShifter"));
    // Artwork may be null. The widgets are still created then, only without their pictures.
    if (cFXImages *images = Artwork())
        CreateBackgroundPixmap(images->GetVocalShiftFXUnitBackground());
    // The order matters: the next two calls use the widgets made here without checking them for
    // null.
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

cVocalShifterControlUnit::~cVocalShifterControlUnit() = default;

void cVocalShifterControlUnit::ResetControlUnit() {}

cUserControlDriverWrapper *cVocalShifterControlUnit::GetWrapper(UWORD index) const
{
    // Null past the last parameter. An entry within range can be null too, so callers have to
    // check, as Flatten does.
    return index < NUMBER_OF_PARAMS ? mWrappers[index] : nullptr;
}

void cVocalShifterControlUnit::CreateComponents()
{
    using namespace VocalShifterControlUnitDetail;
    cFXImages *images = Artwork();
    const cFXGUIFontManager *fonts = cFXGUIFontManager::Instance();
    const int flags = int(GetControlFlags());

    mSourceName = CreateSourceNameDisplay(fonts->GetStyle(SOURCE_FONT));
    mSourceName->SetAlignment(Qt::AlignCenter);
    mLibraryScroller = CreateLibraryScroller(fonts->GetStyle(LIBRARY_FONT));

    sAffinePotImages *pot = images != nullptr ? images->GetVocalShiftAffinePot() : nullptr;
    const sFontStyle &valueFont = fonts->GetStyle(VALUE_FONT);
    // The semitone and cent pots share one look and one value font. The panel is their Qt parent
    // and deletes them.
    const auto makePot = [&](const char *name) {
        auto *made = new cRotaryValueWidget(valueFont, flags, this);
        made->setObjectName(QLatin1String(name));
        if (pot != nullptr)
            made->SetAffinePotImages(pot, false);
        return made;
    };
    mSemitones[LEFT] = makePot("VocalShiftLeftSemitones");
    mCents[LEFT] = makePot("VocalShiftLeftCents");
    mSemitones[MIRROR] = makePot("VocalShiftMirrorSemitones");
    mCents[MIRROR] = makePot("VocalShiftMirrorCents");
    // The mirrors are tied to the left pots before any driver is bound, so a position reported
    // during binding already reaches them.
    ConnectMirrors(mSemitones[LEFT], mSemitones[MIRROR]);
    ConnectMirrors(mCents[LEFT], mCents[MIRROR]);
    mSemitones[RIGHT] = makePot("VocalShiftRightSemitones");
    mCents[RIGHT] = makePot("VocalShiftRightCents");

    mWidth = new cRotaryWidget(flags, this);
    mWidth->setObjectName(QStringLiteral("VocalShiftWidth"));
    if (sAffinePotImages *small = images != nullptr ? images->GetVocalShiftSmallAffinePot() : nullptr)
        mWidth->SetAffinePotImages(small, false);

    cSwitchImages *switches = images != nullptr ? images->GetVocalShiftSwitch() : nullptr;
    // Indexed by eSide, so the names must stand in the order of that enum, not in the order the
    // sides are used elsewhere.
    static const char *const OCTAVE_NAMES[NUMBER_OF_SIDES] = {"VocalShiftLeftOctave", "VocalShiftRightOctave",
                                                              "VocalShiftMirrorOctave"};
    for (eSide side : {LEFT, RIGHT, MIRROR})
    {
        mOctave[side] = new cUserControlSwitch(switches, GetControlFlags(), this);
        mOctave[side]->setObjectName(QLatin1String(OCTAVE_NAMES[side]));
        // Lit in state 0, one octave down.
        mOctave[side]->SetInverted(true);
    }
    // The mirror passes on only its own touches; a state it took from the
    // left switch goes no further, so a queued echo never puts an older
    // state back.
    connect(mOctave[LEFT], &cUserControlSwitch::StateChangedSignal, this, [this](UBYTE state) {
        // SetState emits before it returns, so the flag covers the mirror's own signal. When the
        // left switch goes to 1, the mirror goes to 1 and reports it, and the handler below sees
        // the flag and stops.
        mMirrorFollowing = true;
        mOctave[MIRROR]->SetState(state);
        mMirrorFollowing = false;
    });
    // A touch that takes the mirror to 1 sets the left switch to 1. That switch reports back, but
    // the mirror is already at 1, so SetState returns and the exchange ends.
    connect(mOctave[MIRROR], &cUserControlSwitch::StateChangedSignal, this, [this](UBYTE state) {
        if (!mMirrorFollowing)
            mOctave[LEFT]->SetState(state);
    });

    static const char *const FLATTEN_NAMES[NUMBER_OF_SIDES] = {"VocalShiftLeftFlatten", "VocalShiftRightFlatten",
                                                               "VocalShiftMirrorFlatten"};
    for (eSide side : {LEFT, RIGHT, MIRROR})
    {
        // The mirror's button flattens the left side, because the mirror set stands for the left
        // parameters.
        auto *button = new cSwitchWidget(this);
        button->setObjectName(QLatin1String(FLATTEN_NAMES[side]));
        if (switches != nullptr)
            button->SetSwitchImages(switches);
        button->SetMomentary(true);
        // The press and the release each flatten.
        connect(button, &cSwitchWidget::StateChangedSignal, this,
                side == RIGHT ? &cVocalShifterControlUnit::FlattenRight : &cVocalShifterControlUnit::FlattenLeft);
        mFlatten[side] = button;
    }
    // The panel starts unlinked. LinkPressed runs only when the link switch changes state, so the
    // mirror set has to be hidden here to match the switch's initial state 0.
    mSemitones[MIRROR]->hide();
    mCents[MIRROR]->hide();
    mOctave[MIRROR]->hide();
    mFlatten[MIRROR]->hide();

    // Not inverted, unlike the octave switches that use the same pictures.
    mLinkSwitch = new cUserControlSwitch(switches, GetControlFlags(), this);
    mLinkSwitch->setObjectName(QStringLiteral("VocalShiftLink"));
    // A value from the rack moves the switch on the dispatch thread; the
    // switch reports its new state on the GUI thread.
    connect(mLinkSwitch, &cUserControlSwitch::StateChangedSignal, this, &cVocalShifterControlUnit::LinkPressed);
}

// Ties a mirror pot to its left pot in both directions, by different signals: PositionUpdated
// carries the left pot's moves over, PositionChanged brings the mirror's back. Using
// PositionUpdated both ways would return each move to its sender.
void cVocalShifterControlUnit::ConnectMirrors(cRotaryValueWidget *left, cRotaryValueWidget *mirror)
{
    // The left pot's every move, also one a driver makes on the dispatch
    // thread, turns the mirror.
    connect(left, &cRotaryValueWidget::PositionUpdated, mirror, &cRotaryValueWidget::UpdateToPosSlot);
    // Only a drag on the mirror moves the left pot (whose driver then sends
    // it): the echo of a position the mirror took from the left pot would
    // arrive late and could put an older value back.
    connect(mirror, &cUserControl::PositionChanged, left, &cRotaryValueWidget::UpdateToPosSlot);
    // The mirror also follows the left pot's connection state, so both report the same surface
    // control.
    connect(left, &cUserControl::ConnectionChanged, mirror, &cRotaryValueWidget::ExternalControlSlaved);
    // A touch on the mirror asks for the left pot's surface control.
    connect(mirror, &cUserControl::ToggleConnection, left, &cUserControl::ToggleConnection);
}

void cVocalShifterControlUnit::LayoutComponents()
{
    using namespace VocalShifterControlUnitDetail;
    mSourceName->setGeometry(Rect(539, 21, 134, 28));
    mLibraryScroller->setGeometry(Rect(539, 41, 134, 28));
    mSemitones[LEFT]->setGeometry(Rect(69, 96, 66, 66));
    mCents[LEFT]->setGeometry(Rect(236, 96, 66, 66));
    // The right and mirror sets get identical rectangles, which lets LinkPressed exchange them by
    // visibility alone.
    for (eSide side : {RIGHT, MIRROR})
    {
        mSemitones[side]->setGeometry(Rect(488, 96, 66, 66));
        mCents[side]->setGeometry(Rect(655, 96, 66, 66));
        mOctave[side]->setGeometry(Rect(496, 203, 51, 37));
        mFlatten[side]->setGeometry(Rect(660, 203, 51, 37));
    }
    mWidth->setGeometry(Rect(374, 149, 40, 40));
    mOctave[LEFT]->setGeometry(Rect(75, 203, 51, 37));
    mFlatten[LEFT]->setGeometry(Rect(243, 203, 51, 37));
    mLinkSwitch->setGeometry(Rect(369, 38, 51, 37));
}

void cVocalShifterControlUnit::CreateControls()
{
    const auto bind = [this](cUserControl *control, UWORD index, cUserControl::eContinuousControllerType type,
                             bool honourFixed = true) {
        // Stored under the parameter's index, where GetWrapper and Flatten look it up, and also
        // returned so that the caller can hook up a value display.
        mWrappers[index] = BindControl(control, index, int(index) + 1, type, PARAMETER_FORMAT, honourFixed);
        return mWrappers[index];
    };
    // The pot words its value through the driver's interpreter. Without a driver it is left
    // unconnected.
    const auto shows = [](cRotaryValueWidget *pot, cUserControlDriverWrapper *wrapper) {
        if (wrapper != nullptr)
            pot->ConnectToValueInterpreter(wrapper->GetValueInterpreter());
    };
    // Where surface controls may attach, a mirror stands in for its left pot:
    // a touch only asks for the surface control, as on the pot.
    const bool attachable = (int(GetControlFlags()) & cControlData::CONTROL_FLAG_EXTERNAL_CONNECT) != 0;
    // Both pots use the left driver's interpreter, so the same position reads the same on either
    // of them.
    const auto mirrors = [&](cRotaryValueWidget *left, cRotaryValueWidget *mirror, cUserControlDriverWrapper *wrapper) {
        shows(left, wrapper);
        shows(mirror, wrapper);
        mirror->SetMouseControlSuspended(attachable);
    };
    // Without a unit there is no program type to ask, and the switch keeps the states its images
    // gave it.
    const auto stateMap = [this](cUserControlSwitch *control, UWORD index) {
        if (GetFXUnit() != nullptr)
            control->SetStateMapForLinearOffsetParam(
                cFXProgramDefine::GetParameterType(GetFXUnit()->GetIFXDSPProgType(), index));
    };

    // The inner bind runs first and creates the driver for the left pot; its result is then shared
    // with the mirror. The cents pots are bound as DELTA, the semitone pots as LINEAR.
    mirrors(mSemitones[LEFT], mSemitones[MIRROR], bind(mSemitones[LEFT], LEFT_SEMITONES_PARAM, cUserControl::LINEAR));
    mirrors(mCents[LEFT], mCents[MIRROR], bind(mCents[LEFT], LEFT_CENTS_PARAM, cUserControl::DELTA));
    bind(mOctave[LEFT], LEFT_OCTAVE_PARAM, cUserControl::LINEAR);
    // The mirror has no driver: its states are those of the left switch.
    stateMap(mOctave[MIRROR], LEFT_OCTAVE_PARAM);
    shows(mSemitones[RIGHT], bind(mSemitones[RIGHT], RIGHT_SEMITONES_PARAM, cUserControl::LINEAR));
    shows(mCents[RIGHT], bind(mCents[RIGHT], RIGHT_CENTS_PARAM, cUserControl::DELTA));
    bind(mOctave[RIGHT], RIGHT_OCTAVE_PARAM, cUserControl::LINEAR);
    // The link is the panel's own business, never a fixed parameter's.
    bind(mLinkSwitch, LINK_PARAM, cUserControl::LINEAR, false);
    // The width pot gets a driver but no value interpreter, as it is a plain rotary without a
    // value display.
    bind(mWidth, WIDTH_PARAM, cUserControl::LINEAR);
}

// Posts the flat value to the drivers and moves no widget itself. A parameter without a driver is
// skipped and the others are still flattened. The three arguments index mWrappers unchecked, so
// they must be valid parameters.
void cVocalShifterControlUnit::Flatten(UWORD semitones, UWORD cents, UWORD octave)
{
    for (UWORD index : {semitones, cents, octave})
        if (mWrappers[index] != nullptr)
            mWrappers[index]->PostContinuousControllerValue(FLAT_VALUE);
}

// Serves the left button and the mirror's.
void cVocalShifterControlUnit::FlattenLeft() { Flatten(LEFT_SEMITONES_PARAM, LEFT_CENTS_PARAM, LEFT_OCTAVE_PARAM); }

void cVocalShifterControlUnit::FlattenRight()
{
    Flatten(RIGHT_SEMITONES_PARAM, RIGHT_CENTS_PARAM, RIGHT_OCTAVE_PARAM);
}

void cVocalShifterControlUnit::LinkPressed()
{
    // Works from the switch's present position rather than the signal's argument, so a call that
    // was queued for a while still shows the set that fits the latest state.
    if (mLinkSwitch->GetCurrentIndex(mLinkSwitch->GetPosition()) != 0)
    {
        mSemitones[RIGHT]->hide();
        mCents[RIGHT]->hide();
        mOctave[RIGHT]->hide();
        mFlatten[RIGHT]->hide();
        // The right pots ask to be disconnected as they disappear, so that a surface control is
        // not left on a pot that cannot be seen. Their parameters are not changed here.
        mSemitones[RIGHT]->PublicRequestDisconnection();
        mCents[RIGHT]->PublicRequestDisconnection();
        mSemitones[MIRROR]->show();
        mCents[MIRROR]->show();
        mOctave[MIRROR]->show();
        mFlatten[MIRROR]->show();
        return;
    }
    // The right set returns with the drivers it had all along, but nothing here asks for the
    // surface connections given up on linking.
    mSemitones[MIRROR]->hide();
    mCents[MIRROR]->hide();
    mOctave[MIRROR]->hide();
    mFlatten[MIRROR]->hide();
    mSemitones[RIGHT]->show();
    mCents[RIGHT]->show();
    mOctave[RIGHT]->show();
    mFlatten[RIGHT]->show();
}
