/*
 * Builds the sub-harmonic synth's panel once, in the constructor: widgets and tap meters are made,
 * placed at design rectangles that Design converts, and the controls then bound to the program's
 * parameters. The four rotaries use their parameter number as array index, so the names, places,
 * widgets and wrappers all share one order. The tap meters are set up completely when they are
 * created and take no part in the binding step.
 */
#include "QVTQtGUIComponents/FXUnits/SubHarmonicFXControlUnit.h"

#include "QVTCommon/Protocol/FXControlUnitProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/FXUnits/FXGUIFontManager.h"
#include "QVTQtGUIComponents/FXUnits/FXLibraryScroller.h"
#include "QVTQtGUIComponents/FXUnits/UserControlSwitch.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

// Nine thresholds in rising order, 1536 apart. On the scale of METER_MINIMUM, where -14336 is -56
// dB, one dB is 256 units, so the steps run from -54 dB (-13824) to -6 dB (-1536), 6 dB apart, and
// the lowest lies 2 dB above the floor.
const short cSubHarmonicFXControlUnit::METER_STEP[NUMBER_OF_METER_STEPS] = {-13824, -12288, -10752, -9216, -7680,
                                                                           -6144,  -4608,  -3072,  -1536};

namespace SubHarmonicFXControlUnitDetail
{
// The FX font sequence counted from 0: styles 29 and 30 counted from 1.
constexpr int SOURCE_FONT = 29;
constexpr int LIBRARY_FONT = 30;
// The tap meters' floor, -56 dB, and their ballistics.
constexpr short METER_MINIMUM = -14336;
// The largest signed 16-bit value, so a rise is not slowed; the much smaller decay lets the
// reading fall gradually.
constexpr SWORD METER_ATTACK = 0x7FFF;
constexpr SWORD METER_DECAY = -384;
constexpr SLONG LEFT_TAP_METER_TYPE = MeteringProtocol::METER_TYPE_FX_TAP_LEFT;
constexpr SLONG RIGHT_TAP_METER_TYPE = MeteringProtocol::METER_TYPE_FX_TAP_RIGHT;

struct sPlace
{
    // Left, top, width and height in design pixels; LayoutComponents passes them through Design
    // before they reach a widget.
    int mX, mY, mWidth, mHeight;
};
constexpr sPlace ROTARY_PLACES[cSubHarmonicFXControlUnit::NUMBER_OF_ROTARIES] = {
    {208, 46, 67, 68}, {328, 76, 67, 68}, {523, 76, 67, 68}, {673, 76, 67, 68}};
// In parameter order, like ROTARY_PLACES: the name at index 3 goes to the rotary of
// FREQUENCY_PARAM.
const char *const ROTARY_NAMES[cSubHarmonicFXControlUnit::NUMBER_OF_ROTARIES] = {"InputBell", "InfraLevel", "SubLevel",
                                                                                "Frequency"};
} // namespace SubHarmonicFXControlUnitDetail

cSubHarmonicFXControlUnit::cSubHarmonicFXControlUnit(const char *name, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(name, parentForm, unit, eFXUnitType(FX_UNIT_TYPE))
{
    SetHelpTag(QStringLiteral("FXSubHarmonic"));
    if (cFXImages *images = Artwork())
        CreateBackgroundPixmap(images->GetSubHarmonicFXUnitBackground());
    // Layout and binding use the pointers set by CreateComponents without checking them, so these
    // three calls cannot change places.
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

// The rotaries and the phase switch are made with this panel as their Qt parent, which deletes
// them; nothing is left to delete here.
cSubHarmonicFXControlUnit::~cSubHarmonicFXControlUnit() = default;

cRotaryWidget *cSubHarmonicFXControlUnit::GetRotary(UBYTE parameter) const
{
    // The parameter doubles as the index because the rotaries hold parameters 0 to 3. UBYTE cannot
    // be negative, so one bound is enough; PHASE_TYPE_PARAM (4) already gives null.
    return parameter < NUMBER_OF_ROTARIES ? mRotaries[parameter] : nullptr;
}

cUserControlDriverWrapper *cSubHarmonicFXControlUnit::GetRotaryWrapper(UBYTE parameter) const
{
    return parameter < NUMBER_OF_ROTARIES ? mRotaryWrappers[parameter] : nullptr;
}

void cSubHarmonicFXControlUnit::CreateComponents()
{
    using namespace SubHarmonicFXControlUnitDetail;
    namespace P = FXControlUnitProtocol;
    cFXImages *images = Artwork();
    const cFXGUIFontManager *fonts = cFXGUIFontManager::Instance();
    mSourceName = CreateSourceNameDisplay(fonts->GetStyle(SOURCE_FONT));
    mLibraryScroller = CreateLibraryScroller(fonts->GetStyle(LIBRARY_FONT));
    for (UBYTE r = 0; r < NUMBER_OF_ROTARIES; ++r)
    {
        auto *rotary = new cRotaryWidget(int(GetControlFlags()), this);
        rotary->setObjectName(QLatin1String(ROTARY_NAMES[r]));
        // The frequency knob is the blue one.
        const sAffinePotImages *pot = images == nullptr                ? nullptr
                                      : r == FREQUENCY_PARAM ? images->GetModulatorDoublerBlueAffinePot()
                                                             : images->GetModulatorDoublerRedAffinePot();
        // Without artwork the rotary is still made, placed and bound; it only goes without these
        // images.
        if (pot != nullptr)
            rotary->SetAffinePotImages(pot, false);
        mRotaries[r] = rotary;
    }
    mPhaseType = new cUserControlSwitch(images != nullptr ? images->GetSubHarmonicSwitch() : nullptr, GetControlFlags(),
                                        this);
    mPhaseType->setObjectName(QStringLiteral("PhaseType"));
    // Both meters share these images, and they are created even when the pointer is null, because
    // LayoutComponents places them unconditionally.
    const sMeterWidgetImages *meter = images != nullptr ? images->GetSubHarmonicMeterImages() : nullptr;
    mLeftTapMeter = CreateMeter(P::LEFT_TAP_METER, LEFT_TAP_METER_TYPE, NUMBER_OF_METER_STEPS, METER_STEP, meter,
                                METER_ATTACK, METER_DECAY, METER_MINIMUM);
    mRightTapMeter = CreateMeter(P::RIGHT_TAP_METER, RIGHT_TAP_METER_TYPE, NUMBER_OF_METER_STEPS, METER_STEP, meter,
                                 METER_ATTACK, METER_DECAY, METER_MINIMUM);
}

void cSubHarmonicFXControlUnit::LayoutComponents()
{
    using namespace SubHarmonicFXControlUnitDetail;
    mSourceName->setGeometry(Design(17, 159, 162, 26));
    mLibraryScroller->setGeometry(Design(17, 199, 162, 26));
    for (UBYTE r = 0; r < NUMBER_OF_ROTARIES; ++r)
        mRotaries[r]->setGeometry(
            Design(ROTARY_PLACES[r].mX, ROTARY_PLACES[r].mY, ROTARY_PLACES[r].mWidth, ROTARY_PLACES[r].mHeight));
    mPhaseType->setGeometry(Design(220, 157, 44, 69));
    mLeftTapMeter->setGeometry(Design(415, 73, 12, 70));
    mRightTapMeter->setGeometry(Design(613, 73, 12, 70));
}

void cSubHarmonicFXControlUnit::CreateControls()
{
    const auto absolute = cUserControl::LINEAR;
    // The parameter index counts from 0 and the control number from 1: the input bell is parameter
    // 0 and control 1, and the phase type below is parameter 4 and control 5.
    for (UBYTE r = 0; r < NUMBER_OF_ROTARIES; ++r)
        mRotaryWrappers[r] = BindControl(mRotaries[r], r, r + 1, absolute);
    // The phase type stays a surface control's even when fixed.
    mPhaseTypeWrapper =
        BindControl(mPhaseType, PHASE_TYPE_PARAM, PHASE_TYPE_PARAM + 1, absolute, PARAMETER_FORMAT, false);
}
