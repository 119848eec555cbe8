#include "QVTQtGUIComponents/FXUnits/ModulatorPhaserControlUnit.h"

#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/FXControlUnitProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTQtGUIComponents/FXImages.h"
#include "QtGUIComponents/JTNetDrivers/MeterWidgetDrivers.h"
#include "QtGUIComponents/Widgets/LEDMeterWidgets.h"

#include <cstdio>

namespace ModulatorPhaserControlUnitDetail
{
using P = cModulatorPhaserControlUnit;
using I = cFXImages;
constexpr int SOURCE_FONT = 33;
constexpr int LIBRARY_FONT = 35;
// The scroller is made after the source name and overlaps its lower part.
const QRect SOURCE_PLACE(30, 111, 128, 20);
const QRect LIBRARY_PLACE(30, 123, 128, 40);
const QRect LEFT_LED_PLACE(564, 127, 16, 17);
const QRect RIGHT_LED_PLACE(589, 127, 16, 17);
// The wrappers' first ballistics; unlike the meters of other panels the
// LEDs are given no others.
constexpr SWORD LED_ATTACK = 32767;
constexpr SWORD LED_DECAY = -384;
// In the order made and bound; the LFO select rotary moves over its
// parameter's whole range, and the switch keeps its own insets.
const P::sPart PARTS[] = {
    {P::PHASE_LFO_SELECT_PARAM, &I::GetModulatorPhaser180AffinePot, nullptr, {482, 163, 52, 52}, false},
    {P::LFO_SPEED_PARAM, &I::GetModulatorPhaserAffinePot, nullptr, {482, 46, 52, 52}, false},
    {P::REGEN_PARAM, &I::GetModulatorPhaserAffinePot, nullptr, {338, 111, 52, 52}, false},
    {P::PHASER_FILTERS_A_PARAM, &I::GetModulatorPhaser150AffinePot, nullptr, {216, 163, 52, 52}, false},
    {P::PHASER_FILTERS_B_PARAM, &I::GetModulatorPhaser150AffinePot, nullptr, {216, 47, 52, 52}, false},
    {P::PHASE_DEPTH_PARAM, &I::GetModulatorPhaserAffinePot, nullptr, {678, 47, 52, 52}, false},
    {P::PHASE_OFFSET_PARAM, &I::GetModulatorPhaserAffinePot, nullptr, {678, 162, 52, 52}, false},
    {P::PHASE_LFO_SPLIT_PARAM, nullptr, &I::GetModulatorPhaserSwitch, {565, 150, 39, 55}, false},
};
} // namespace ModulatorPhaserControlUnitDetail

cModulatorPhaserControlUnit::cModulatorPhaserControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit)
    : cModulatorControlUnitBase(prefix, parentForm, unit, eFXUnitType(FX_UNIT_TYPE), "FXModulatorPhaser",
                                &cFXImages::GetModulatorPhaserFXUnitBackground)
{
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

void cModulatorPhaserControlUnit::CreateComponents()
{
    using namespace ModulatorPhaserControlUnitDetail;
    CreateNameDisplays(SOURCE_FONT, LIBRARY_FONT);
    CreateParts(PARTS);
    mLeftLED = CreateLED(FXControlUnitProtocol::LEFT_TAP_METER, LEFT_TAP_METER_TYPE);
    mRightLED = CreateLED(FXControlUnitProtocol::RIGHT_TAP_METER, RIGHT_TAP_METER_TYPE);
}

// The LED's driver wrapper is its Qt child and goes with it.
cPulsingLEDWidget *cModulatorPhaserControlUnit::CreateLED(const char *what, SLONG meterType)
{
    using namespace ModulatorPhaserControlUnitDetail;
    auto *led = new cPulsingLEDWidget(this);
    cFXImages *images = Artwork();
    led->Init(LED_MINIMUM, LED_MAXIMUM, images != nullptr ? images->GetModulatorPhaserLED() : nullptr, false);
    char name[2 * UNIT_NAME_SIZE];
    std::snprintf(name, sizeof name, FXControlUnitProtocol::METER_FORMAT, GetUnitName(), GetUnitNumber(), what);
    const sNetObjectName driverName = ApplyPrefix(GetTouchScreenType(), name);
    auto *driver = new cMeterWidgetDriverWrapper(led, driverName.mName, LED_ATTACK, LED_DECAY, false, 0);
    const UBYTE unit = GetFXUnit() != nullptr ? GetFXUnit()->GetNumber() : 0;
    // A type without a point for this unit leaves the LED dark and unlinked.
    const UWORD point = cMeteringUtility::GetParamPoint(meterType, unit);
    if (point != 0)
        driver->Link(RTAControlProtocol::METERING_REPEATER_NAME, point, 0);
    return led;
}

void cModulatorPhaserControlUnit::LayoutComponents()
{
    using namespace ModulatorPhaserControlUnitDetail;
    PlaceNameDisplays(SOURCE_PLACE, LIBRARY_PLACE);
    LayoutParts(PARTS);
    Place(mLeftLED, LEFT_LED_PLACE);
    Place(mRightLED, RIGHT_LED_PLACE);
}

void cModulatorPhaserControlUnit::CreateControls() { BindParts(ModulatorPhaserControlUnitDetail::PARTS); }
