/*
 * Builds the panel in three passes: the widgets are created, placed in design coordinates and then
 * bound to the unit's parameters. The rotaries come from one table that gives each its parameter
 * and place, and the same table drives creation and layout. Arrays indexed by parameter number
 * hold the rotaries and the driver wrappers, with the noise switch standing in for the one
 * parameter that has no rotary. The lamp and the needle each have their own meter driver with
 * their own ballistics. Missing artwork leaves widgets without images but does not stop them from
 * being made.
 */
#include "QVTQtGUIComponents/FXUnits/EchoControlUnit.h"

#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/FXControlUnitProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/FXUnits/FXGUIFontManager.h"
#include "QVTQtGUIComponents/FXUnits/FXLibraryScroller.h"
#include "QVTQtGUIComponents/FXUnits/UserControlSwitch.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QtGUIComponents/JTNetDrivers/MeterWidgetDrivers.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/VUMeterWidget.h"

#include <cstdio>

namespace EchoControlUnitDetail
{
using E = cEchoControlUnit;
// The font manager's styles are numbered from 1.
constexpr int SOURCE_FONT = 0 + 1;
constexpr int LIBRARY_FONT = 1 + 1;
// The lamp snaps on and off with the level.
constexpr SWORD LED_ATTACK = 0x7FFF;
constexpr SWORD LED_DECAY = -32767;
// The needle's own ballistics, after the driver's first ones.
constexpr SWORD VU_FIRST_ATTACK = 0x7FFF;
constexpr SWORD VU_FIRST_DECAY = -384;
constexpr SWORD VU_ATTACK = 384;
// The needle rises in steps of 384 and falls in steps of 32, twelve times slower.
constexpr SWORD VU_DECAY = -32;
// The needle's film strip is drawn 18 dB above the engine's scale.
constexpr short VU_LEVEL_OFFSET = 4608;

// The rectangle is in design units and passes through Design before it becomes a geometry.
struct sRotaryPlace
{
    UBYTE mParameter;
    QRect mDesign;
};
// In the order they are made, which is also their stacking order.
constexpr sRotaryPlace ROTARIES[] = {
    {E::INPUT_GAIN_PARAM, {139, 159, 50, 50}}, {E::REPEAT_RATE_PARAM, {430, 159, 50, 50}},
    {E::MODE_SELECT_PARAM, {298, 108, 60, 60}}, {E::INTENSITY_PARAM, {523, 159, 50, 50}},
    {E::BASS_PARAM, {430, 78, 50, 50}},         {E::TREBLE_PARAM, {523, 78, 50, 50}},
    {E::ECHO_VOLUME_PARAM, {616, 159, 50, 50}},
};
} // namespace EchoControlUnitDetail

// The order matters: the layout and the binding both use the widgets' pointers without checking
// them, so the components must exist first.
cEchoControlUnit::cEchoControlUnit(const char *name, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(name, parentForm, unit, eFXUnitType(FX_UNIT_TYPE))
{
    if (cFXImages *images = Artwork())
        CreateBackgroundPixmap(images->GetEchoFXUnitBackground());
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

// Null for a parameter past the end and also for ECHO_NOISE_PARAM, whose place in the array is
// never filled.
cRotaryWidget *cEchoControlUnit::GetRotary(UBYTE parameter) const
{
    return parameter < NUMBER_OF_PARAMS ? mRotaries[parameter] : nullptr;
}

cUserControlDriverWrapper *cEchoControlUnit::GetWrapper(UBYTE parameter) const
{
    return parameter < NUMBER_OF_PARAMS ? mWrappers[parameter] : nullptr;
}

// Without artwork the rotary is still returned, just with no pot images, because the layout and
// the binding count on it.
cRotaryWidget *cEchoControlUnit::MakeRotary(bool large)
{
    auto *rotary = new cRotaryWidget(int(GetControlFlags()), this);
    cFXImages *images = Artwork();
    sAffinePotImages *pot = nullptr;
    if (images != nullptr)
        pot = large ? images->GetEchoLargeAffinePot() : images->GetEchoAffinePot();
    if (pot != nullptr)
        rotary->SetAffinePotImages(pot, false);
    return rotary;
}

void cEchoControlUnit::CreateComponents()
{
    using namespace EchoControlUnitDetail;
    cFXImages *images = Artwork();
    const cFXGUIFontManager *fonts = cFXGUIFontManager::Instance();

    mSourceName = CreateSourceNameDisplay(fonts->GetStyle(SOURCE_FONT));
    mLibraryScroller = CreateLibraryScroller(fonts->GetStyle(LIBRARY_FONT));
    // Every parameter except the noise needs a row in the table, or its rotary would stay null and
    // be used as such in CreateControls.
    for (const sRotaryPlace &place : ROTARIES)
        mRotaries[place.mParameter] = MakeRotary(place.mParameter == MODE_SELECT_PARAM);
    // As many states as the artwork has.
    mNoise = new cUserControlSwitch(images != nullptr ? images->GetEchoNoiseSwitch() : nullptr, GetControlFlags(),
                                    this);

    mSignalLED = CreateMeter(FXControlUnitProtocol::LEFT_TAP_METER, METER_TYPE, NUMBER_OF_METER_STEPS, METER_STEP,
                             images != nullptr ? images->GetEchoLEDMeterImages() : nullptr, LED_ATTACK, LED_DECAY);

    mVUBezel = new cImageWidget(this);
    mVUBezel->setObjectName(QStringLiteral("EchoVUBezel"));
    mVUBezel->SetImage(images != nullptr ? images->GetEchoVUCompoundBackground() : QImage(), cImageWidget::STRETCHED);
    CreateVUMeter();
}

// The needle reads the lamp's point through a driver of its own.
void cEchoControlUnit::CreateVUMeter()
{
    using namespace EchoControlUnitDetail;
    cFXImages *images = Artwork();
    mVUMeter = new cVUMeterWidget(this);
    if (sVUMeterImages *vu = images != nullptr ? images->GetEchoVUImages() : nullptr)
        mVUMeter->Init(vu, false, VU_LEVEL_OFFSET);
    mVUMeter->SetType(cVUMeterWidget::OFFSET);
    char name[2 * UNIT_NAME_SIZE];
    // The needle's driver is named after the right tap while the lamp's uses the left, so the two
    // names differ. What it reads is settled below by METER_TYPE, not by this name.
    std::snprintf(name, sizeof name, FXControlUnitProtocol::METER_FORMAT, GetUnitName(), GetUnitNumber(),
                  FXControlUnitProtocol::RIGHT_TAP_METER);
    mVUDriver = new cMeterWidgetDriverWrapper(mVUMeter, ApplyPrefix(GetTouchScreenType(), name).mName,
                                              VU_FIRST_ATTACK, VU_FIRST_DECAY, false, 0);
    // Replaces the attack and decay that were just given to the constructor.
    mVUDriver->SetAttackAndDecayStep(VU_ATTACK, VU_DECAY);
    const UBYTE unit = GetFXUnit() != nullptr ? GetFXUnit()->GetNumber() : 0;
    const UWORD point = cMeteringUtility::GetParamPoint(METER_TYPE, unit);
    // A point of 0 means there is nothing to read: the driver stays unlinked and the needle gets
    // no levels from it.
    if (point != 0)
        mVUDriver->Link(RTAControlProtocol::METERING_REPEATER_NAME, point, 0);
}

// Creates nothing and only sets geometries, so it can run again at any time after
// CreateComponents.
void cEchoControlUnit::LayoutComponents()
{
    using namespace EchoControlUnitDetail;
    mSourceName->setGeometry(Design(586, 58, 122, 23));
    mLibraryScroller->setGeometry(Design(586, 83, 122, 23));
    for (const sRotaryPlace &place : ROTARIES)
        mRotaries[place.mParameter]->setGeometry(
            Design(place.mDesign.x(), place.mDesign.y(), place.mDesign.width(), place.mDesign.height()));
    mNoise->setGeometry(Design(227, 138, 26, 66));
    mSignalLED->setGeometry(Design(236, 80, 15, 17));
    mVUBezel->setGeometry(Design(104, 54, 126, 75));
    mVUMeter->setGeometry(Design(115, 77, 106, 47));
}

void cEchoControlUnit::CreateControls()
{
    for (UBYTE parameter = 0; parameter < NUMBER_OF_PARAMS; ++parameter)
    {
        // The casts bring both kinds of widget to their common base, because the conditional
        // operator needs one type for its two branches.
        cUserControl *control = parameter == ECHO_NOISE_PARAM ? static_cast<cUserControl *>(mNoise)
                                                              : static_cast<cUserControl *>(mRotaries[parameter]);
        // The noise switch takes its two states from the parameter's steps.
        mWrappers[parameter] = BindControl(control, parameter, int(parameter) + 1, cUserControl::LINEAR);
    }
}
