/*
 * Builds the de-esser's front panel and ties its widgets to the unit's parameters. Two strips each
 * have reduction, frequency and response rotaries, a frequency read-out and an output meter, and a
 * link switch decides what stands in the right strip's place. The constructor creates and connects
 * the widgets, lays them out, then binds them to parameters. The linked rotaries have no parameter
 * of their own: they mirror the left rotaries, so a move of either travels through the left
 * rotary's binding. Changes of the link switch come back through LinkPressed, which swaps the
 * right set for the linked one.
 */
#include "QVTQtGUIComponents/FXUnits/DeEsserControlUnit.h"

#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/FXControlUnitProtocol.h"
#include "QVTCommon/Protocol/MonitorManagerProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTQtGUIComponents/FXCCFormat.h"
#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/FXUnits/FXGUIFontManager.h"
#include "QVTQtGUIComponents/FXUnits/FXLibraryScroller.h"
#include "QVTQtGUIComponents/FXUnits/UserControlSwitch.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/MeterWidgetDrivers.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/RotaryValueWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/TwinTextWidget.h"

#include <cstdio>

namespace DeEsserControlUnitDetail
{
using D = cDeEsserControlUnit;
// The font manager's styles are numbered from 1.
constexpr int SOURCE_FONT = 46 + 1;
constexpr int LIBRARY_FONT = 48 + 1;
// The meters' scale: the top of the engine's range, drawn 18 dB up.
constexpr short METER_MINIMUM = -9984;
constexpr short METER_MAXIMUM = -4352;
// With 4608 standing for 18 dB, a dB is 256 counts: the range runs from -39 dB (-9984) to -17 dB
// (-4352) and is drawn as -21 to +1 dB.
constexpr short METER_SCALE_OFFSET = 4608;
constexpr SWORD METER_ATTACK = 32767;
constexpr SWORD METER_DECAY = -384;

// A listen switch's monitor point and its left edge in design coordinates; top, width and height
// are the same for both switches.
struct sListenSwitch
{
    eMonitorSourcePoint mPoint;
    int mX;
};
// Each side chain's listen point, above its reduction controls.
constexpr sListenSwitch LISTEN_SWITCHES[D::NUMBER_OF_LISTEN_SWITCHES] = {
    {MONITOR_FX_POINT_3, 80},
    {MONITOR_FX_POINT_4, 544},
};
constexpr int LISTEN_Y = 28;
constexpr int LISTEN_WIDTH = 47;
constexpr int LISTEN_HEIGHT = 60;

// A strip's rotaries, by strip control.
constexpr QRect LEFT_STRIP[D::NUMBER_OF_STRIP_CONTROLS] = {
    {46, 150, 112, 112}, {175, 33, 112, 112}, {177, 150, 112, 112}};
// The right strip's, where the linked rotaries stand too.
constexpr QRect RIGHT_STRIP[D::NUMBER_OF_STRIP_CONTROLS] = {
    {511, 150, 112, 112}, {639, 33, 112, 112}, {642, 150, 112, 112}};
// Each read-out starts 8 left of and 17 below the corner of its strip's frequency rotary (175 - 8
// = 167, 33 + 17 = 50), so it covers part of that rotary.
constexpr QRect LEFT_FREQUENCY_DISPLAY{167, 50, 40, 24};
constexpr QRect RIGHT_FREQUENCY_DISPLAY{631, 50, 40, 24};
// Indexed by strip control in the same order as the rectangles above; a different order here would
// bind a rotary to another control's parameter.
constexpr UBYTE LEFT_PARAMS[D::NUMBER_OF_STRIP_CONTROLS] = {D::LEFT_REDUCTION_PARAM, D::LEFT_FREQUENCY_PARAM,
                                                            D::LEFT_RESPONSE_PARAM};
constexpr UBYTE RIGHT_PARAMS[D::NUMBER_OF_STRIP_CONTROLS] = {D::RIGHT_REDUCTION_PARAM, D::RIGHT_FREQUENCY_PARAM,
                                                             D::RIIGHT_RESPONSE_PARAM};
const char *const LINKED_NAMES[D::NUMBER_OF_STRIP_CONTROLS] = {"LeftLinkedReductionRotary",
                                                               "LeftLinkedFrequencyRotary",
                                                               "LeftLinkedResponseRotary"};
// "%s %d Output Meter %d": the left meter is output 1, the right output 3.
constexpr int LEFT_OUTPUT_METER = 1;
// MakeOutputMeter files the driver of output 1 under index 0 and that of any other number under
// index 1, so output 3 lands at 1.
constexpr int RIGHT_OUTPUT_METER = 3;
} // namespace DeEsserControlUnitDetail

// The order of the three calls matters: layout and binding both use the widgets that
// CreateComponents makes. Without artwork the panel is still built, just with no background.
cDeEsserControlUnit::cDeEsserControlUnit(const char *name, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(name, parentForm, unit, eFXUnitType(FX_UNIT_TYPE))
{
    SetHelpTag(QStringLiteral("FXDeEsser"));
    if (cFXImages *images = Artwork())
        CreateBackgroundPixmap(images->GetDeEsserFXUnitBackground());
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

cDeEsserControlUnit::~cDeEsserControlUnit() = default;

// Gives null for a number past the last parameter instead of reading beyond the array.
cUserControlDriverWrapper *cDeEsserControlUnit::GetWrapper(UBYTE parameter) const
{
    return parameter < NUMBER_OF_PARAMS ? mWrappers[parameter] : nullptr;
}

// Dresses a rotary in the colour of its control, with response taking the default case, and hands
// the same rotary back so that creation and dressing fit in one expression. Without artwork the
// rotary is returned as it came.
cRotaryWidget *cDeEsserControlUnit::Pot(cRotaryWidget *rotary, eStripControl which)
{
    cFXImages *images = Artwork();
    sAffinePotImages *pot = nullptr;
    if (images != nullptr)
    {
        switch (which)
        {
        case REDUCTION:
            pot = images->GetDeEsserRedAffinePot();
            break;
        case FREQUENCY:
            pot = images->GetDeEsserGreenAffinePot();
            break;
        default:
            pot = images->GetDeEsserBlackAffinePot();
            break;
        }
    }
    if (pot != nullptr)
        rotary->SetAffinePotImages(pot, false);
    return rotary;
}

cTwinTextWidget *cDeEsserControlUnit::MakeFrequencyDisplay()
{
    const cFXGUIFontManager *fonts = cFXGUIFontManager::Instance();
    return new cTwinTextWidget(fonts->mValueStyle, fonts->mUnitsStyle, this);
}

// Makes a meter, names its driver after the unit and the output number, and links the driver to
// the metering point for this meter type and unit. The widget is returned even when there is no
// point to link to.
cMeterWidget *cDeEsserControlUnit::MakeOutputMeter(int number, SLONG meterType)
{
    using namespace DeEsserControlUnitDetail;
    cFXImages *images = Artwork();
    auto *meter = new cMeterWidget(this);
    meter->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    meter->SetStepped(NUMBER_OF_METER_STEPS, METER_STEP, cBasicMeterWidget::HORIZONTAL);
    meter->Init(METER_MINIMUM, METER_MAXIMUM, cMeterWidget::GR_METER_NO_BORDER,
                images != nullptr ? images->GetDeEsserMeterImages() : nullptr, METER_SCALE_OFFSET);
    char name[2 * UNIT_NAME_SIZE];
    // snprintf cuts a name that is too long at the buffer's end and still terminates it.
    std::snprintf(name, sizeof name, FXControlUnitProtocol::OUTPUT_METER_FORMAT, GetUnitName(), GetUnitNumber(),
                  number);
    auto *driver = new cMeterWidgetDriverWrapper(meter, ApplyPrefix(GetTouchScreenType(), name).mName, METER_ATTACK,
                                                 METER_DECAY, false, 0);
    mMeterDrivers[number == LEFT_OUTPUT_METER ? 0 : 1] = driver;
    const UBYTE unit = GetFXUnit() != nullptr ? GetFXUnit()->GetNumber() : 0;
    // Zero counts as no metering point; the driver then stays unlinked. A panel without a unit
    // asks with unit number 0.
    const UWORD point = cMeteringUtility::GetParamPoint(meterType, unit);
    if (point != 0)
        driver->Link(RTAControlProtocol::METERING_REPEATER_NAME, point, 0);
    return meter;
}

// Makes all the widgets and the connections between them. It runs before CreateControls, so a
// value that arrives once a parameter is bound already finds the twins and LinkPressed connected.
void cDeEsserControlUnit::CreateComponents()
{
    using namespace DeEsserControlUnitDetail;
    cFXImages *images = Artwork();
    const cFXGUIFontManager *fonts = cFXGUIFontManager::Instance();
    const int flags = int(GetControlFlags());

    mSourceName = CreateSourceNameDisplay(fonts->GetStyle(SOURCE_FONT));
    mLibraryScroller = CreateLibraryScroller(fonts->GetStyle(LIBRARY_FONT));

    // The left rotaries are value widgets, unlike the right ones, because the twin connections
    // below use that class's position signal and slot. The cast back is valid because the object
    // handed to Pot was created as that type.
    for (int n = 0; n < NUMBER_OF_STRIP_CONTROLS; ++n)
        mLeft[n] = static_cast<cRotaryValueWidget *>(Pot(new cRotaryValueWidget(flags, this), eStripControl(n)));
    // Made after the strip's rotaries: Qt stacks later siblings on top, and the read-out must lie
    // over the frequency rotary to be seen and clicked. The other two read-outs follow the same
    // order.
    mLeftFrequencyDisplay = MakeFrequencyDisplay();
    for (int n = 0; n < NUMBER_OF_STRIP_CONTROLS; ++n)
        mRight[n] = Pot(new cRotaryWidget(flags, this), eStripControl(n));
    mRightFrequencyDisplay = MakeFrequencyDisplay();
    for (int n = 0; n < NUMBER_OF_STRIP_CONTROLS; ++n)
    {
        mLinked[n] = static_cast<cRotaryValueWidget *>(Pot(new cRotaryValueWidget(flags, this), eStripControl(n)));
        mLinked[n]->setObjectName(QString::fromLatin1(LINKED_NAMES[n]));
        // The linked set starts hidden, so the panel shows two separate strips until the link
        // switch reports a linked state.
        mLinked[n]->hide();
    }
    mLinkedFrequencyDisplay = MakeFrequencyDisplay();
    mLinkedFrequencyDisplay->hide();

    // As many states as the artwork has.
    mLink = new cUserControlSwitch(images != nullptr ? images->GetDeEsserSwitch() : nullptr, GetControlFlags(), this);
    mFilterType = new cUserControlSwitch(images != nullptr ? images->GetDeEsserFilterSwitch() : nullptr,
                                         GetControlFlags(), this);
    for (const sListenSwitch &listen : LISTEN_SWITCHES)
        MakeListenSwitch(QRect(listen.mX, LISTEN_Y, LISTEN_WIDTH, LISTEN_HEIGHT),
                         images != nullptr ? images->GetDeEsserListenSwitch() : nullptr, int(listen.mPoint));
    mMeters[0] = MakeOutputMeter(LEFT_OUTPUT_METER, LEFT_OUTPUT_METER_TYPE);
    mMeters[1] = MakeOutputMeter(RIGHT_OUTPUT_METER, RIGHT_OUTPUT_METER_TYPE);

    // Each linked rotary stands where its left twin stands, and a touch on
    // it hands the surface control to the twin. Both only report a move, so
    // the pair settles after one report each way. The twin follows on the
    // thread that moved the left rotary (its driver's, for a rack value):
    // queued, a report of an older value would come back after a newer one
    // and turn the left rotary, and with it the rack, back.
    for (int n = 0; n < NUMBER_OF_STRIP_CONTROLS; ++n)
    {
        connect(mLeft[n], &cRotaryValueWidget::PositionUpdated, mLinked[n], &cRotaryValueWidget::UpdateToPosSlot,
                Qt::DirectConnection);
        connect(mLinked[n], &cRotaryValueWidget::PositionUpdated, mLeft[n], &cRotaryValueWidget::UpdateToPosSlot,
                Qt::DirectConnection);
        connect(mLeft[n], &cUserControl::ConnectionChanged, mLinked[n], &cRotaryValueWidget::ExternalControlSlaved);
        connect(mLinked[n], &cUserControl::ToggleConnection, mLeft[n], &cUserControl::ToggleConnection);
    }
    // A press on a read-out acts on the frequency rotary it partly covers. The linked read-out
    // goes to the linked rotary, not directly to the left one.
    connect(mLeftFrequencyDisplay, &cTwinTextWidget::MousePressed, mLeft[FREQUENCY],
            &cUserControl::PublicToggleConnection);
    connect(mRightFrequencyDisplay, &cTwinTextWidget::MousePressed, mRight[FREQUENCY],
            &cUserControl::PublicToggleConnection);
    connect(mLinkedFrequencyDisplay, &cTwinTextWidget::MousePressed, mLinked[FREQUENCY],
            &cUserControl::PublicToggleConnection);
    // A value from the rack moves the switch on the dispatch thread; the
    // switch reports the new state on the GUI thread.
    connect(mLink, &cUserControlSwitch::StateChangedSignal, this, &cDeEsserControlUnit::LinkPressed);
}

// Places everything in design coordinates, which Design converts. The linked rotaries and read-out
// get exactly the right strip's rectangles, so only one of the two sets may be visible at a time.
void cDeEsserControlUnit::LayoutComponents()
{
    using namespace DeEsserControlUnitDetail;
    const auto Scaled = [](const QRect &d) { return Design(d.x(), d.y(), d.width(), d.height()); };
    mSourceName->setGeometry(Design(336, 212, 119, 20));
    mLibraryScroller->setGeometry(Design(336, 230, 119, 20));
    for (int n = 0; n < NUMBER_OF_STRIP_CONTROLS; ++n)
    {
        mLeft[n]->setGeometry(Scaled(LEFT_STRIP[n]));
        mRight[n]->setGeometry(Scaled(RIGHT_STRIP[n]));
        mLinked[n]->setGeometry(Scaled(RIGHT_STRIP[n]));
    }
    mLeftFrequencyDisplay->setGeometry(Scaled(LEFT_FREQUENCY_DISPLAY));
    mRightFrequencyDisplay->setGeometry(Scaled(RIGHT_FREQUENCY_DISPLAY));
    mLinkedFrequencyDisplay->setGeometry(Scaled(RIGHT_FREQUENCY_DISPLAY));
    mLink->setGeometry(Design(352, 22, 95, 33));
    mFilterType->setGeometry(Design(374, 129, 84, 53));
    mMeters[0]->setGeometry(Design(47, 125, 117, 13));
    mMeters[1]->setGeometry(Design(510, 125, 117, 13));
}

// Binds the left and right rotaries and both mode switches, storing each wrapper under its
// parameter number, which is how GetWrapper finds it.
void cDeEsserControlUnit::CreateControls()
{
    using namespace DeEsserControlUnitDetail;
    for (int n = 0; n < NUMBER_OF_STRIP_CONTROLS; ++n)
        mWrappers[LEFT_PARAMS[n]] = BindControl(mLeft[n], LEFT_PARAMS[n], LEFT_PARAMS[n] + 1, cUserControl::LINEAR);
    for (int n = 0; n < NUMBER_OF_STRIP_CONTROLS; ++n)
        mWrappers[RIGHT_PARAMS[n]] =
            BindControl(mRight[n], RIGHT_PARAMS[n], RIGHT_PARAMS[n] + 1, cUserControl::LINEAR);
    // The read-outs show the frequency rotaries' values; the linked one
    // shows the left strip's.
    if (cUserControlDriverWrapper *left = mWrappers[LEFT_FREQUENCY_PARAM])
    {
        mLeftFrequencyDisplay->ConnectToValueInterpreter(left->GetValueInterpreter());
        // The linked rotary has no wrapper, so its read-out takes the left one's interpreter and
        // both show the same frequency. If binding gave no wrapper, the read-outs are left
        // unconnected.
        mLinkedFrequencyDisplay->ConnectToValueInterpreter(left->GetValueInterpreter());
    }
    if (cUserControlDriverWrapper *right = mWrappers[RIGHT_FREQUENCY_PARAM])
        mRightFrequencyDisplay->ConnectToValueInterpreter(right->GetValueInterpreter());
    mWrappers[LINK_PARAM] = BindControl(mLink, LINK_PARAM, LINK_PARAM + 1, cUserControl::LINEAR);
    // No linear-offset parameter: the switch keeps its own even map.
    mWrappers[FILTER_TYPE_PARAM] =
        BindControl(mFilterType, FILTER_TYPE_PARAM, FILTER_TYPE_PARAM + 1, cUserControl::LINEAR);
    // Where surface controls take the controls, the linked rotaries are
    // only ever moved by their twins.
    if (GetControlFlags().testFlag(cControlData::CONTROL_FLAG_EXTERNAL_CONNECT))
        for (cRotaryValueWidget *linked : mLinked)
            linked->SetMouseControlSuspended(true);
}

// Shows the set that fits the link switch's current state, any non-zero state meaning linked. It
// reads the state afresh, so it works alike for a press and for a value from the rack, and
// repeating it does no harm to the display.
void cDeEsserControlUnit::LinkPressed()
{
    const bool linked = mLink->GetCurrentState() != 0;
    if (linked)
    {
        for (cRotaryWidget *right : mRight)
            right->hide();
        mRightFrequencyDisplay->hide();
        // Hidden rotaries should not keep a surface control, so each right rotary asks to be
        // disconnected once it is out of sight.
        for (cRotaryWidget *right : mRight)
            right->PublicRequestDisconnection();
        mLinked[REDUCTION]->show();
        mLinked[FREQUENCY]->show();
        mLinkedFrequencyDisplay->show();
        mLinked[RESPONSE]->show();
        return;
    }
    // The linked set goes before the right one appears in the same place. No disconnection is
    // asked for here: the linked rotaries pass their surface control to the left ones, which stay
    // visible in both states.
    mLinked[REDUCTION]->hide();
    mLinked[FREQUENCY]->hide();
    mLinkedFrequencyDisplay->hide();
    mLinked[RESPONSE]->hide();
    mRight[REDUCTION]->show();
    mRight[FREQUENCY]->show();
    mRightFrequencyDisplay->show();
    mRight[RESPONSE]->show();
}
