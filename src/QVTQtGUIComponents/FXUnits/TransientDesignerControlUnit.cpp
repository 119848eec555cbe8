/*
 * Runs a panel with three rows of the same controls, of which the right and the linked row share
 * one place. The constructor makes, lays out and binds all three, and the stereo link switch then
 * decides which of the two lower rows is visible. A translucent shadow lies over a row while its
 * In switch is off. The switches themselves hold this state: each change signal leads to a handler
 * that reads them again and updates rows and shadows, so no separate flag can get out of step.
 */
#include "QVTQtGUIComponents/FXUnits/TransientDesignerControlUnit.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/FXControlUnitProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTQtGUIComponents/FXCCFormat.h"
#include "QVTQtGUIComponents/FXGUIIdentity.h"
#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/FXUnits/FXGUIFontManager.h"
#include "QVTQtGUIComponents/FXUnits/FXLibraryScroller.h"
#include "QVTQtGUIComponents/FXUnits/UserControlSwitch.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QtGUIComponents/JTNetDrivers/MeterWidgetDrivers.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LEDMeterWidgets.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <cstdio>

namespace TransientDesignerControlUnitDetail
{
using T = cTransientDesignerControlUnit;
constexpr int SOURCE_FONT = 65;
constexpr int LIBRARY_FONT = 67;
// The meter drivers start at these ballistics; the lamps then switch at
// once both ways, the multi-state LEDs keep them.
constexpr SWORD START_ATTACK = 32767;
// Used for the multi-state LEDs; the stepped lamps get the LAMP pair directly when they are
// created.
constexpr SWORD START_DECAY = -384;
constexpr SWORD LAMP_ATTACK = 32767;
constexpr SWORD LAMP_DECAY = -32767;

struct sPlace
{
    // Design pixels, turned into panel pixels by Rect.
    int mX, mY, mWidth, mHeight;
};
// Per control: the upper row, then the lower (right and linked) row.
constexpr sPlace UPPER[T::NUMBER_OF_CONTROLS] = {{306, 55, 44, 44}, {385, 48, 58, 58}, {477, 48, 58, 58},
                                                 {570, 55, 44, 44}, {660, 48, 82, 56}, {201, 58, 45, 45}};
// The right and the linked row both use these rectangles, so at most one of them may be visible at
// a time; LinkSwitch sees to that.
constexpr sPlace LOWER[T::NUMBER_OF_CONTROLS] = {{306, 177, 44, 44}, {385, 170, 58, 58}, {477, 170, 58, 58},
                                                 {570, 177, 44, 44}, {660, 169, 82, 56}, {201, 182, 45, 45}};
// Even indexes belong to the upper row and odd ones to the lower. Each output has two indicators,
// one above the other: output 1 has index 0 at y 45 and index 2 at y 61.
constexpr sPlace INDICATORS[T::NUMBER_OF_INDICATORS] = {{270, 45, 14, 15},  {270, 167, 14, 15}, {270, 61, 14, 15},
                                                        {270, 183, 14, 15}, {635, 45, 14, 15},  {635, 167, 14, 15},
                                                        {635, 61, 14, 15},  {635, 183, 14, 15}};
// The output meter point each indicator shows.
constexpr SLONG INDICATOR_TYPES[T::NUMBER_OF_INDICATORS] = {
    MeteringProtocol::METER_TYPE_FX_OUTPUT_1, MeteringProtocol::METER_TYPE_FX_OUTPUT_2,
    MeteringProtocol::METER_TYPE_FX_OUTPUT_1, MeteringProtocol::METER_TYPE_FX_OUTPUT_2,
    MeteringProtocol::METER_TYPE_FX_OUTPUT_3, MeteringProtocol::METER_TYPE_FX_OUTPUT_4,
    MeteringProtocol::METER_TYPE_FX_OUTPUT_3, MeteringProtocol::METER_TYPE_FX_OUTPUT_4};
constexpr sPlace UPPER_SHADOW = {185, 31, 573, 91};
constexpr sPlace LOWER_SHADOW = {185, 150, 573, 91};
constexpr sPlace LINK = {75, 196, 45, 45};
constexpr sPlace SOURCE = {37, 123, 132, 28};
constexpr sPlace LIBRARY = {37, 144, 132, 28};

QRect Rect(const sPlace &place)
{
    return cFXGUIIdentity::GetResizedRect(place.mX, place.mY, place.mWidth, place.mHeight);
}
// Picks the upper indicator of each pair, made as a stepped meter; indexes 2, 3, 6 and 7 are
// multi-state LEDs.
bool Stepped(int index) { return index == 0 || index == 1 || index == 4 || index == 5; }
// The linked row gets the left channel's parameters, so while the link is on its controls work on
// the same values as the left row.
UBYTE FirstParameter(T::eRow row) { return row == T::RIGHT_ROW ? T::PRE_GAIN_R_PARAM : T::PRE_GAIN_L_PARAM; }
} // namespace TransientDesignerControlUnitDetail

cTransientDesignerControlUnit::cTransientDesignerControlUnit(const char *name, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(name, parentForm, unit, eFXUnitType(FX_UNIT_TYPE))
{
    SetHelpTag(QStringLiteral("FXTransientDesigner"));
    if (cFXImages *images = Artwork())
        CreateBackgroundPixmap(images->GetTransientFXUnitBackground());
    // Layout and binding use the widgets without null checks, so they must follow
    // CreateComponents.
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

cTransientDesignerControlUnit::~cTransientDesignerControlUnit() = default;

// Does not call the base class's reset, so the bindings made by CreateControls stay as they are.
void cTransientDesignerControlUnit::ResetControlUnit() {}

cUserControl *cTransientDesignerControlUnit::GetControl(eRow row, eControl control) const
{
    // Both ends are checked because an enum argument may have been cast from any integer.
    if (row < 0 || row >= NUMBER_OF_ROWS || control < 0 || control >= NUMBER_OF_CONTROLS)
        return nullptr;
    return mControls[size_t(row)][size_t(control)];
}

cRotaryWidget *cTransientDesignerControlUnit::GetRotary(eRow row, eControl control) const
{
    // The cast gives null for a control of the other kind, so asking for the rotary at IN returns
    // null, as an index out of range does.
    return qobject_cast<cRotaryWidget *>(GetControl(row, control));
}

cUserControlSwitch *cTransientDesignerControlUnit::GetSwitch(eRow row, eControl control) const
{
    return qobject_cast<cUserControlSwitch *>(GetControl(row, control));
}

cUserControlDriverWrapper *cTransientDesignerControlUnit::GetWrapper(eRow row, eControl control) const
{
    if (row < 0 || row >= NUMBER_OF_ROWS || control < 0 || control >= NUMBER_OF_CONTROLS)
        return nullptr;
    return mWrappers[size_t(row)][size_t(control)];
}

QWidget *cTransientDesignerControlUnit::GetIndicator(int number) const
{
    // Indicators are numbered from 1, as in their driver names: number 1 is index 0 and number 8
    // is index 7; anything else gives null.
    return number >= 1 && number <= NUMBER_OF_INDICATORS ? mIndicators[size_t(number - 1)] : nullptr;
}

cMeterWidgetDriverWrapper *cTransientDesignerControlUnit::GetIndicatorDriver(int number) const
{
    // The driver is looked up among the widget's Qt children, so it is found only while it is
    // parented to its indicator.
    QWidget *indicator = GetIndicator(number);
    return indicator != nullptr ? indicator->findChild<cMeterWidgetDriverWrapper *>() : nullptr;
}

cImageWidget *cTransientDesignerControlUnit::GetShadow(eRow row) const
{
    return row >= 0 && row < NUMBER_OF_ROWS ? mShadows[size_t(row)] : nullptr;
}

void cTransientDesignerControlUnit::CreateComponents()
{
    using namespace TransientDesignerControlUnitDetail;
    cFXImages *images = Artwork();
    const cFXGUIFontManager *fonts = cFXGUIFontManager::Instance();
    mSourceName = CreateSourceNameDisplay(fonts->GetStyle(SOURCE_FONT));
    mLibraryScroller = CreateLibraryScroller(fonts->GetStyle(LIBRARY_FONT));

    sAffinePotImages *small = images != nullptr ? images->GetTransientSmallAffinePot() : nullptr;
    sAffinePotImages *large = images != nullptr ? images->GetTransientLargeAffinePot() : nullptr;
    cSwitchImages *toggle = images != nullptr ? images->GetTransientToggleSwitch() : nullptr;
    cSwitchImages *green = images != nullptr ? images->GetTransientGreenSwitch() : nullptr;
    const int flags = int(GetControlFlags());
    // Indexed by eRow and eControl, so the order of both lists must follow the enums.
    static const char *const ROW_NAMES[NUMBER_OF_ROWS] = {"Left", "Linked", "Right"};
    static const char *const CONTROL_NAMES[NUMBER_OF_CONTROLS] = {"PreGain", "AttackGain", "SustainGain",
                                                                  "PostGain", "TranCont",   "In"};
    for (int row = 0; row < NUMBER_OF_ROWS; ++row)
        for (int c = 0; c < NUMBER_OF_CONTROLS; ++c)
        {
            cUserControl *control = nullptr;
            // The rotaries come first in eControl and the switches after them; CreateControls
            // relies on the same split to tell them apart.
            if (c < NUMBER_OF_ROTARIES)
            {
                auto *rotary = new cRotaryWidget(flags, this);
                // The large images go with the 58 pixel places of the attack and sustain gains,
                // the small ones with the 44 pixel places.
                sAffinePotImages *pot = c == ATTACK_GAIN || c == SUSTAIN_GAIN ? large : small;
                if (pot != nullptr)
                    rotary->SetAffinePotImages(pot, false);
                control = rotary;
            }
            else
                control = new cUserControlSwitch(c == TRAN_CONT ? toggle : green, GetControlFlags(), this);
            // Gives names such as TransientLeftPreGain or TransientLinkedIn.
            control->setObjectName(QStringLiteral("Transient%1%2").arg(QLatin1String(ROW_NAMES[row]),
                                                                       QLatin1String(CONTROL_NAMES[c])));
            mControls[size_t(row)][size_t(c)] = control;
        }
    mLinkSwitch = new cUserControlSwitch(images != nullptr ? images->GetTransientYellowSwitch() : nullptr,
                                         GetControlFlags(), this);
    mLinkSwitch->setObjectName(QStringLiteral("TransientStereoLink"));

    // Made before the shadows: Qt stacks a later sibling on top, so the shadows cover both the
    // controls and the indicators.
    CreateIndicators();

    const QImage fade = images != nullptr ? images->GetTransientPanelFade() : QImage();
    static const char *const SHADOW_NAMES[NUMBER_OF_ROWS] = {"TransientLeftShadow", "TransientLinkedShadow",
                                                             "TransientRightShadow"};
    for (eRow row : {LEFT_ROW, RIGHT_ROW, LINKED_ROW})
    {
        auto *shadow = new cImageWidget(this);
        shadow->setObjectName(QLatin1String(SHADOW_NAMES[row]));
        shadow->SetImage(fade, cImageWidget::STRETCHED);
        // Touches reach the controls beneath.
        shadow->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Stays hidden until FollowIn has read the row's In switch.
        shadow->hide();
        mShadows[size_t(row)] = shadow;
    }

    // A value from the rack moves a switch on the dispatch thread; the
    // switch reports its new state on the GUI thread.
    using U = cTransientDesignerControlUnit;
    // Connected after the control loop, since the In switches are fetched from mControls.
    connect(mLinkSwitch, &cUserControlSwitch::StateChangedSignal, this, &U::LinkSwitch);
    connect(GetSwitch(LEFT_ROW, IN), &cUserControlSwitch::StateChangedSignal, this, &U::LeftInChanged);
    connect(GetSwitch(RIGHT_ROW, IN), &cUserControlSwitch::StateChangedSignal, this, &U::RightInChanged);
    connect(GetSwitch(LINKED_ROW, IN), &cUserControlSwitch::StateChangedSignal, this, &U::LinkLeftInChanged);
    // The states the switches hold now; their first values correct them.
    LinkSwitch();
    // LinkSwitch deals with the lower rows only, so the left row's shadow needs its own call.
    FollowIn(LEFT_ROW);
    FollowIn(Linked() ? LINKED_ROW : RIGHT_ROW);
}

void cTransientDesignerControlUnit::CreateIndicators()
{
    using namespace TransientDesignerControlUnitDetail;
    cFXImages *images = Artwork();
    const sMeterWidgetImages *lamp = images != nullptr ? images->GetTransientMeterImages() : nullptr;
    const sMultiLEDImages *led = images != nullptr ? images->GetTransientMultiLED() : nullptr;
    // Used for the meter point lookup below; a panel without an FX unit asks with number 0.
    const UBYTE unit = GetFXUnit() != nullptr ? GetFXUnit()->GetNumber() : 0;
    for (int i = 0; i < NUMBER_OF_INDICATORS; ++i)
    {
        // Room for twice a unit name; snprintf cuts a longer result short and still terminates it.
        char name[2 * UNIT_NAME_SIZE];
        std::snprintf(name, sizeof name, FXControlUnitProtocol::OUTPUT_METER_FORMAT, GetUnitName(), GetUnitNumber(),
                      i + 1);
        // QByteArray takes its own copy of the prefixed name, so the pointer handed to the drivers
        // stays valid through this pass.
        const QByteArray driverName(ApplyPrefix(GetTouchScreenType(), name).mName);
        if (Stepped(i))
        {
            mIndicators[size_t(i)] = CreateNamedMeter(driverName, INDICATOR_TYPES[i], NUMBER_OF_METER_STEPS,
                                                      mMeterSteps, lamp, LAMP_ATTACK, LAMP_DECAY);
            continue;
        }
        auto *widget = new cMultiLEDWidget(this);
        widget->Init(led, false);
        auto *driver =
            new cMeterWidgetDriverWrapper(widget, driverName.constData(), START_ATTACK, START_DECAY, false, 0);
        const UWORD point = cMeteringUtility::GetParamPoint(INDICATOR_TYPES[i], unit);
        // Point 0 means that there is none: the failure is traced and the driver stays unlinked,
        // but the widget is kept, because LayoutComponents expects every indicator to exist.
        if (point != 0)
            driver->Link(RTAControlProtocol::METERING_REPEATER_NAME, point, 0);
        else
            ERR_TRACE("No meter point for output meter type %d of FX unit %d", int(INDICATOR_TYPES[i]), int(unit));
        mIndicators[size_t(i)] = widget;
    }
}

void cTransientDesignerControlUnit::LayoutComponents()
{
    using namespace TransientDesignerControlUnitDetail;
    mSourceName->setGeometry(Rect(SOURCE));
    mLibraryScroller->setGeometry(Rect(LIBRARY));
    // Visibility plays no part here: hidden rows are placed too, so LinkSwitch can swap them
    // without a new layout.
    for (int row = 0; row < NUMBER_OF_ROWS; ++row)
        for (int c = 0; c < NUMBER_OF_CONTROLS; ++c)
            mControls[size_t(row)][size_t(c)]->setGeometry(Rect(row == LEFT_ROW ? UPPER[c] : LOWER[c]));
    mLinkSwitch->setGeometry(Rect(LINK));
    for (int i = 0; i < NUMBER_OF_INDICATORS; ++i)
        mIndicators[size_t(i)]->setGeometry(Rect(INDICATORS[i]));
    // Each shadow spans its row's controls and indicators; the right and linked ones lie on the
    // same rectangle, like their rows.
    mShadows[LEFT_ROW]->setGeometry(Rect(UPPER_SHADOW));
    mShadows[RIGHT_ROW]->setGeometry(Rect(LOWER_SHADOW));
    mShadows[LINKED_ROW]->setGeometry(Rect(LOWER_SHADOW));
}

// Binds under the linked control's own name. The left row already has a control for the same
// parameter, so the ordinary name would stand for two controls.
cUserControlDriverWrapper *cTransientDesignerControlUnit::BindLinked(cUserControl *control, UBYTE parameter,
                                                                     bool honourFixed)
{
    char name[2 * UNIT_NAME_SIZE];
    // The parameter counts from 0, the number in the name from 1.
    std::snprintf(name, sizeof name, FXControlUnitProtocol::LINKED_PARAM_CONTROL_FORMAT, GetUnitName(),
                  GetUnitNumber(), int(parameter) + 1);
    return BindNamedControl(control, parameter, ApplyPrefix(GetTouchScreenType(), name).mName, cUserControl::LINEAR,
                            PARAMETER_FORMAT, honourFixed);
}

void cTransientDesignerControlUnit::CreateControls()
{
    using namespace TransientDesignerControlUnitDetail;
    // A fixed parameter keeps its rotary from a surface control for good;
    // the switches only take their state maps.
    const auto bind = [this](eRow row) {
        for (int c = 0; c < NUMBER_OF_CONTROLS; ++c)
        {
            // Works because a channel's parameters follow one another in the order of eControl;
            // inserting a control in one list without the other would shift all later bindings of
            // the row.
            const UBYTE parameter = UBYTE(FirstParameter(row) + c);
            cUserControl *control = mControls[size_t(row)][size_t(c)];
            mWrappers[size_t(row)][size_t(c)] =
                row == LINKED_ROW ? BindLinked(control, parameter, c < NUMBER_OF_ROTARIES)
                                  : BindControl(control, parameter, int(parameter) + 1, cUserControl::LINEAR,
                                                PARAMETER_FORMAT, c < NUMBER_OF_ROTARIES);
        }
    };
    bind(LEFT_ROW);
    bind(LINKED_ROW);
    bind(RIGHT_ROW);
    // Bound like the row switches, without honouring a fixed parameter.
    mLinkWrapper = BindControl(mLinkSwitch, STEREO_LINK_PARAM, STEREO_LINK_PARAM + 1, cUserControl::LINEAR,
                               PARAMETER_FORMAT, false);
}

bool cTransientDesignerControlUnit::On(const cUserControlSwitch *control)
{
    // A missing switch counts as off, and every state other than 0 as on.
    return control != nullptr && control->GetCurrentState() != 0;
}

// Read from the switch on each call, so two calls in one function can differ when a value arrives
// in between.
bool cTransientDesignerControlUnit::Linked() const { return On(mLinkSwitch); }

void cTransientDesignerControlUnit::FollowIn(eRow row)
{
    // The shadow is shown while In is off. Whether the row itself is visible is not checked here,
    // so callers must first make sure that it is the active one.
    mShadows[size_t(row)]->setVisible(!On(GetSwitch(row, IN)));
}

void cTransientDesignerControlUnit::ShowRow(eRow row, bool visible)
{
    // Leaves the row's shadow alone; a caller that hides a row has to hide its shadow too.
    for (cUserControl *control : mControls[size_t(row)])
        control->setVisible(visible);
}

void cTransientDesignerControlUnit::ReleaseRotaries(eRow row)
{
    // Stops before the switches: only rotaries are asked to disconnect, so that a row going out of
    // sight does not hold on to them.
    for (int c = 0; c < NUMBER_OF_ROTARIES; ++c)
        mControls[size_t(row)][size_t(c)]->PublicRequestDisconnection();
}

void cTransientDesignerControlUnit::LinkSwitch()
{
    // In both directions the outgoing row is hidden, with its shadow, and its rotaries released
    // before the other row appears, because the two occupy the same place.
    if (Linked())
    {
        ShowRow(RIGHT_ROW, false);
        mShadows[RIGHT_ROW]->hide();
        ReleaseRotaries(RIGHT_ROW);
        ShowRow(LINKED_ROW, true);
        // Asked again because the dispatch thread may have moved the switch since the first test.
        // Without this the shadow of a row that is no longer active could appear; the switch's
        // next signal then brings the rows into line.
        if (Linked())
            FollowIn(LINKED_ROW);
        return;
    }
    ShowRow(LINKED_ROW, false);
    mShadows[LINKED_ROW]->hide();
    ReleaseRotaries(LINKED_ROW);
    ShowRow(RIGHT_ROW, true);
    // The same second look as above, for the unlinked case.
    if (!Linked())
        FollowIn(RIGHT_ROW);
}

// Needs no link test, since the upper row stays visible in both link states.
void cTransientDesignerControlUnit::LeftInChanged() { FollowIn(LEFT_ROW); }

void cTransientDesignerControlUnit::RightInChanged()
{
    // While linked, the right row is hidden and its shadow would fall on the linked row. The
    // change is not lost, as LinkSwitch reads the In switch again when the link is released.
    if (!Linked())
        FollowIn(RIGHT_ROW);
}

void cTransientDesignerControlUnit::LinkLeftInChanged()
{
    // The mirror case: the linked row's In switch counts only while the link is on, and LinkSwitch
    // catches up when it is turned on.
    if (Linked())
        FollowIn(LINKED_ROW);
}
