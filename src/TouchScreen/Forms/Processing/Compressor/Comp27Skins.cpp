// The 27J and 27VU skins of the compressor page: the two models with a
// threshold lamp meter, and the 27J's LED strips.
#include "TouchScreen/Forms/Processing/CompressorForm.h"

#include "AES-Standards/ValueConversions.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/CompressorSkinsProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTQtGUIComponents/CompImages.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/MeterWidgetDrivers.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/VUMeterWidget.h"
#include "TouchScreen/Forms/Processing/Compressor/CompSkinParts.h"
#include "TouchScreen/Forms/Processing/Compressor/CompStripLEDWidgetDriver.h"
#include "TouchScreen/Forms/Processing/Compressor/CompThresholdMeterWidget.h"

#include <functional>

namespace Comp27SkinsDetail
{
namespace K = CompressorSkinsProtocol;
namespace M = MeteringProtocol;
namespace S = ChannelSelectorProtocol;
using Parts = cCompSkinParts;
// Levels are held in 1/256 dB, so a short reaches almost 128 dB either way: -58 dB is -14848.
constexpr short DB = 256;
// About -128 dB, far below the lowest real step in either table; it fills the extra first entry
// that makes each table one longer than its strip.
constexpr short OFF = -32767;
// The level (dB) at which each LED of the 27J strips lights.
const short IN_OUT_THRESHOLDS[sComp27JSkin::IN_OUT_LEDS + 1] = {
    OFF,      -58 * DB, -48 * DB, -38 * DB, -33 * DB, -28 * DB, -26 * DB, -24 * DB, -23 * DB, -22 * DB,
    -21 * DB, -20 * DB, -19 * DB, -18 * DB, -17 * DB, -16 * DB, -14 * DB, -12 * DB, -8 * DB,  -2 * DB};
const short GR_THRESHOLDS[sComp27JSkin::GR_LEDS + 1] = {OFF,     -40 * DB, -30 * DB, -20 * DB, -15 * DB,
                                                        -10 * DB, -8 * DB,  -6 * DB,  -5 * DB,  -4 * DB,
                                                        -3 * DB,  -2 * DB,  -1 * DB};
// LEDs 0 to 11 of the input/output strip are orange and the rest red; the first red one sits at x
// = 402 + 18 * 12 = 618.
constexpr int ORANGE_IN_OUT_LEDS = 12;
constexpr int STRIP_X = 402;
constexpr int STRIP_STEP = 18;
// Attack and decay go to Parts::LinkMeter in pairs, a positive step and a negative one. The attack
// here is the largest signed 16-bit value. Both skins' threshold meters use this pair.
constexpr SWORD THRESHOLD_ATTACK = 0x7FFF;
constexpr SWORD THRESHOLD_DECAY = -384;
constexpr SWORD IN_OUT_ATTACK = 2048;
constexpr SWORD IN_OUT_DECAY = -294;
constexpr SWORD VU_LEVEL_ATTACK = 960;
constexpr SWORD VU_LEVEL_DECAY = -230;
// The balance is the reverse of the level pairs: the negative figure is much the larger. Reduction
// readings go down from 0 dB, so a growing reduction is followed quickly and its release slowly.
constexpr SWORD GR_ATTACK = 115;
constexpr SWORD GR_DECAY = -1318;

// Builds the three rotaries that both skins have. The images, positions and names arrays run in
// the same order, threshold, ratio, gain; a swapped entry would put the wrong picture, place or
// control name on a parameter. The callers pass null image pointers when there are no images.
sCompSkinTrio Trio(sCompSkinLinks &links, cCompressorForm *form, QWidget *skin,
                   const std::array<sAffinePotImages *, 3> &images, const std::array<QPoint, 3> &at,
                   const std::array<const char *, 3> &names, const std::function<std::string(const char *)> &prefixed)
{
    sCompSkinTrio trio;
    trio.mThreshold =
        Parts::Rotary(links, form, skin, images[0], at[0], prefixed(names[0]), Parts::THRESHOLD,
                      S::PARAM_COMPRESSOR_THRESHOLD);
    trio.mRatio = Parts::Rotary(links, form, skin, images[1], at[1], prefixed(names[1]), Parts::RATIO,
                                S::PARAM_COMPRESSOR_RATIO);
    trio.mGain = Parts::Rotary(links, form, skin, images[2], at[2], prefixed(names[2]), Parts::GAIN,
                               S::PARAM_COMPRESSOR_MAKEUP);
    // Needs the finished gain rotary, so it comes after the three are made.
    Parts::LinkGainRange(links, trio.mGain);
    return trio;
}

// Reads the threshold from the rotary's driver and converts it to the gain scale that SetThreshold
// takes. The driver has to exist, so the callers run after Trio has filled the rotaries.
short ThresholdGain(const sCompSkinRotary &rotary)
{
    return short(UWORDToGain(rotary.mDriver->GetValueInterpreter()->GetCurrentValue()));
}
} // namespace Comp27SkinsDetail

// Builds the 27J skin on its image widget, which has to exist already, as has the standard knee
// switch mKnee. Controls come first, then the lamps, then the hidden meters that drive them,
// because each connection or LED array needs its targets in place. Missing images leave null image
// pointers, but the widgets are still made, so later code can use the members.
void cCompressorForm::Create27JSkin()
{
    using namespace Comp27SkinsDetail;
    cCompImages *images = Parts::Images();
    cImageWidget *skin = mSkins[SKIN_27J];
    const auto prefixed = [this](const char *name) { return Prefixed(name); };
    if (images != nullptr)
        skin->SetImage(images->Get27JBackground(), cImageWidget::FIXED_TO_IMAGE);
    skin->move(5, 35);
    // A null image has no extent, and resizing to it would collapse the skin and hide its
    // children.
    if (!skin->GetImage().isNull())
        skin->resize(skin->GetImage().size());

    m27J.mKnee = Parts::Switch(skin, QStringLiteral("27JKneeSwitch"), images ? images->Get27JKneeSwitch() : nullptr,
                               QRect(230, 246, 89, 64));
    m27J.mKneeDriver = Parts::BindSwitch(mSkinLinks, m27J.mKnee, Prefixed(K::COMP_27J_KNEE), S::PARAM_COMPRESSOR_KNEE);
    m27J.mRotaries = Trio(mSkinLinks, this, skin,
                          {images ? images->Get27JRedRotary() : nullptr, images ? images->Get27JBlueRotary() : nullptr,
                           images ? images->Get27JGreenRotary() : nullptr},
                          {QPoint(88, 192), QPoint(413, 192), QPoint(634, 192)},
                          {K::COMP_27J_THRESHOLD, K::COMP_27J_RATIO, K::COMP_27J_GAIN}, prefixed);

    const std::array<const char *, 3> lampNames = {"ThresholdGreenLED", "ThresholdOrangeLED", "ThresholdRedLED"};
    const std::array<sLEDImages *, 3> lampImages = {images ? images->Get27JGreenLED() : nullptr,
                                                    images ? images->Get27JOrangeLED() : nullptr,
                                                    images ? images->Get27JRedLED() : nullptr};
    for (size_t i = 0; i < lampNames.size(); ++i)
        m27J.mThresholdLEDs[i] =
            Parts::LED(skin, QString::fromLatin1(lampNames[i]), lampImages[i], QPoint(233 + 26 * int(i), 187));
    // Works as a calculator, not a display: it stays hidden, takes the side chain level from its
    // link and reports the lamp states through signals.
    m27J.mThresholdMeter = new cCompThresholdMeterWidget(this);
    m27J.mThresholdMeter->hide();
    connect(m27J.mThresholdMeter, &cCompThresholdMeterWidget::GreenLEDState, m27J.mThresholdLEDs[0],
            qOverload<bool>(&cLEDWidget::SetLED));
    connect(m27J.mThresholdMeter, &cCompThresholdMeterWidget::OrangeLEDState, m27J.mThresholdLEDs[1],
            qOverload<bool>(&cLEDWidget::SetLED));
    connect(m27J.mThresholdMeter, &cCompThresholdMeterWidget::RedLEDState, m27J.mThresholdLEDs[2],
            qOverload<bool>(&cLEDWidget::SetLED));
    m27J.mThresholdMeterDriver = Parts::LinkMeter(mSkinLinks, m27J.mThresholdMeter,
                                                  Prefixed(K::COMP_27J_THRESHOLD_METER), THRESHOLD_ATTACK,
                                                  THRESHOLD_DECAY, M::P_SELECTED_COMPRESSOR_SIDE_CHAIN_RAW);
    // One knee, three views of it: the skin's switch, the standard one and
    // the lamps' window.
    connect(m27J.mKnee, &cSwitchWidget::StateChangedSignal, mKnee, &cSwitchWidget::SetState);
    connect(m27J.mKnee, &cSwitchWidget::StateChangedSignal, m27J.mThresholdMeter, &cCompThresholdMeterWidget::SetKnee);
    connect(m27J.mRotaries.mThreshold.mDriver, &cUserControlDriverWrapper::ValueChangedSignal, this,
            &cCompressorForm::Comp27JThresholdChanged);

    sLEDImages *red = images ? images->Get27JRedLED() : nullptr;
    m27J.mInputLED = Parts::LED(skin, QStringLiteral("InputRedLED"), red, QPoint(316, 31));
    m27J.mOutputLED = Parts::LED(skin, QStringLiteral("OutputRedLED"), red, QPoint(316, 54));
    m27J.mInputOutputSwitch = Parts::Switch(skin, QStringLiteral("27JInputOutputSwitch"),
                                            images ? images->Get27JSmallSwitch() : nullptr, QRect(334, 95, 48, 45));
    connect(m27J.mInputOutputSwitch, &cSwitchWidget::StateChangedSignal, this,
            &cCompressorForm::Comp27JInputStateChanged);

    sLEDImages *orange = images ? images->Get27JOrangeLED() : nullptr;
    for (int i = 0; i < sComp27JSkin::IN_OUT_LEDS; ++i)
        m27J.mInOutLEDs[size_t(i)] =
            Parts::LED(skin, QStringLiteral("m27JInputOutputMeterLEDs: %1").arg(i),
                       i < ORANGE_IN_OUT_LEDS ? orange : red, QPoint(STRIP_X + STRIP_STEP * i, 44));
    for (int i = 0; i < sComp27JSkin::GR_LEDS; ++i)
    {
        cLEDWidget *led = Parts::LED(skin, QStringLiteral("m27JGainReductionLEDs: %1").arg(i), red,
                                     QPoint(STRIP_X + STRIP_STEP * i, 80));
        // A reduction level starts at 0 dB and falls, so the LEDs whose level it still reaches
        // must be dark. At -7 dB the steps from -40 to -8 are reached and stay dark, while the six
        // from -6 to -1 light.
        led->SetInverted(true);
        m27J.mGainReductionLEDs[size_t(i)] = led;
    }
    // Takes a pointer to the LED array and its count, so the loop above must have filled the
    // array. The strip widget itself is hidden; the LEDs are the display.
    m27J.mInOutStrip = new cCompStripLEDWidgetDriver(m27J.mInOutLEDs.data(), UBYTE(sComp27JSkin::IN_OUT_LEDS),
                                                     IN_OUT_THRESHOLDS, false, skin);
    m27J.mInOutStrip->hide();
    m27J.mGainReductionStrip = new cCompStripLEDWidgetDriver(
        m27J.mGainReductionLEDs.data(), UBYTE(sComp27JSkin::GR_LEDS), GR_THRESHOLDS, false, skin);
    m27J.mGainReductionStrip->hide();
    m27J.mInOutStripDriver = Parts::LinkMeter(mSkinLinks, m27J.mInOutStrip, Prefixed(K::COMP_27J_IN_OUT_STRIP),
                                              IN_OUT_ATTACK, IN_OUT_DECAY, M::P_SELECTED_COMPRESSOR_SIDE_CHAIN_RAW);
    m27J.mGainReductionStripDriver = Parts::LinkMeter(mSkinLinks, m27J.mGainReductionStrip,
                                                      Prefixed(K::COMP_27J_GR_STRIP), GR_ATTACK, GR_DECAY,
                                                      M::P_SELECTED_COMPRESSOR_GAIN_REDUCTION);
    // No change signal has told the meter its threshold yet, so it is set once here.
    Comp27JThresholdChanged();
}

// Builds the 27VU skin in much the same order as the 27J one: rotaries, then displays, then the
// hidden threshold meter. Three VU meters lie on top of one another and three switches choose
// which is shown; that choice is first made in InitialiseSkins, not here.
void cCompressorForm::Create27VUSkin()
{
    using namespace Comp27SkinsDetail;
    cCompImages *images = Parts::Images();
    cImageWidget *skin = mSkins[SKIN_27VU];
    const auto prefixed = [this](const char *name) { return Prefixed(name); };
    if (images != nullptr)
        skin->SetImage(images->Get27VUBackground(), cImageWidget::FIXED_TO_IMAGE);
    skin->move(5, 35);
    if (!skin->GetImage().isNull())
        skin->resize(skin->GetImage().size());

    sAffinePotImages *small = images ? images->Get27VUSmallRotary() : nullptr;
    m27VU.mRotaries = Trio(mSkinLinks, this, skin, {small, images ? images->Get27VULargeRotary() : nullptr, small},
                           {QPoint(50, 122), QPoint(192, 109), QPoint(359, 122)},
                           {K::COMP_27VU_THRESHOLD, K::COMP_27VU_RATIO, K::COMP_27VU_GAIN}, prefixed);
    sVUMeterImages *vu = images ? images->Get27VUImages() : nullptr;
    // All three meters go to this one point, so two of them must be hidden at any time for the
    // third to be read.
    const QPoint meterAt(514, 107);
    // Each meter has its own link, so a press only swaps visibility; the 27J strip has to relink
    // instead.
    m27VU.mInput = Parts::VU(mSkinLinks, skin, vu, meterAt, Parts::VU_REFERENCE, Parts::VU_LEVEL,
                             Prefixed(K::COMP_27VU_INPUT_METER), VU_LEVEL_ATTACK, VU_LEVEL_DECAY,
                             M::P_SELECTED_COMPRESSOR_SIDE_CHAIN_RAW);
    m27VU.mOutput = Parts::VU(mSkinLinks, skin, vu, meterAt, Parts::VU_REFERENCE, Parts::VU_LEVEL,
                              Prefixed(K::COMP_27VU_OUTPUT_METER), VU_LEVEL_ATTACK, VU_LEVEL_DECAY,
                              M::P_SELECTED_COMPRESSOR_OUTPUT);
    m27VU.mGainReduction = Parts::VU(mSkinLinks, skin, vu, meterAt, Parts::VU_REFERENCE, Parts::VU_GAIN_REDUCTION,
                                     Prefixed(K::COMP_27VU_GR_METER), GR_ATTACK, GR_DECAY,
                                     M::P_SELECTED_COMPRESSOR_GAIN_REDUCTION);
    m27VU.mInput.mMeter->setObjectName(QStringLiteral("27VUInputMeter"));
    m27VU.mOutput.mMeter->setObjectName(QStringLiteral("27VUOutputMeter"));
    m27VU.mGainReduction.mMeter->setObjectName(QStringLiteral("27VUGainReductionMeter"));

    sLEDImages *red = images ? images->Get27VURedLED() : nullptr;
    m27VU.mBelowLED = Parts::LED(skin, QStringLiteral("VUThresholdBelowLED"), red, QPoint(50, 66));
    m27VU.mAboveLED = Parts::LED(skin, QStringLiteral("VUThresholdAboveLED"), red, QPoint(100, 66));
    // Its knee is never set: this model's lamps work with a hard knee.
    m27VU.mThresholdMeter = new cCompThresholdMeterWidget(this);
    m27VU.mThresholdMeter->hide();
    // Two lamps serve a meter with three signals: green drives the below lamp and red the above
    // lamp, and OrangeLEDState is left unconnected.
    connect(m27VU.mThresholdMeter, &cCompThresholdMeterWidget::GreenLEDState, m27VU.mBelowLED,
            qOverload<bool>(&cLEDWidget::SetLED));
    connect(m27VU.mThresholdMeter, &cCompThresholdMeterWidget::RedLEDState, m27VU.mAboveLED,
            qOverload<bool>(&cLEDWidget::SetLED));
    m27VU.mThresholdMeterDriver = Parts::LinkMeter(mSkinLinks, m27VU.mThresholdMeter,
                                                   Prefixed(K::COMP_27VU_THRESHOLD_METER), THRESHOLD_ATTACK,
                                                   THRESHOLD_DECAY, M::P_SELECTED_COMPRESSOR_SIDE_CHAIN_RAW);
    connect(m27VU.mRotaries.mThreshold.mDriver, &cUserControlDriverWrapper::ValueChangedSignal, this,
            &cCompressorForm::Comp27VUThresholdChanged);

    // The three switches are 67 wide and start at 514, 581 and 648, so they touch and read as one
    // row.
    const auto selector = [&](const char *name, cSwitchImages *switchImages, int x) {
        cSwitchWidget *widget = Parts::Switch(skin, QString::fromLatin1(name), switchImages, QRect(x, 254, 67, 42));
        // The page decides which of the three is lit.
        widget->SetMouseControlSuspended(true);
        return widget;
    };
    m27VU.mInputSwitch = selector("27VUInputSwitch", images ? images->Get27VULeftSwitch() : nullptr, 514);
    m27VU.mOutputSwitch = selector("27VUOutputSwitch", images ? images->Get27VUMidSwitch() : nullptr, 581);
    m27VU.mGainSwitch = selector("27VUGainSwitch", images ? images->Get27VURightSwitch() : nullptr, 648);
    connect(m27VU.mInputSwitch, &cSwitchWidget::Pressed, this, &cCompressorForm::Comp27VUInputPressed);
    connect(m27VU.mOutputSwitch, &cSwitchWidget::Pressed, this, &cCompressorForm::Comp27VUOutputPressed);
    connect(m27VU.mGainSwitch, &cSwitchWidget::Pressed, this, &cCompressorForm::Comp27VUGainPressed);
    Comp27VUThresholdChanged();
}

// Puts both skins in their starting state. It relies on widgets and drivers made by both Create
// methods, so both must have run.
void cCompressorForm::InitialiseSkins()
{
    // The 27J strip starts on the input level, as its link does.
    m27J.mInOutStripDriver->ResetMeterBallistics();
    m27J.mInputLED->SetLED(true);
    m27J.mOutputLED->SetLED(false);
    m27J.mInputOutputSwitch->SetState(0);
    // Starts on gain reduction, and hides the other two meters stacked at the same place.
    Comp27VUGainPressed();
}

void cCompressorForm::Comp27JThresholdChanged()
{
    m27J.mThresholdMeter->SetThreshold(Comp27SkinsDetail::ThresholdGain(m27J.mRotaries.mThreshold));
}

void cCompressorForm::Comp27VUThresholdChanged()
{
    m27VU.mThresholdMeter->SetThreshold(Comp27SkinsDetail::ThresholdGain(m27VU.mRotaries.mThreshold));
}

// State 0 selects the input, any other value the output. The strip's link and the two lamps follow
// the same test, so the lamps name the level on show.
void cCompressorForm::Comp27JInputStateChanged(UBYTE State)
{
    namespace M = MeteringProtocol;
    // The strip shows one level: the wrapper drops its link to the other
    // before it makes this one, or both would feed it.
    m27J.mInOutStripDriver->Link(M::METERING_REPEATER_NAME,
                                 State == 0 ? M::P_SELECTED_COMPRESSOR_SIDE_CHAIN_RAW : M::P_SELECTED_COMPRESSOR_OUTPUT,
                                 0);
    // Comes after the new link, so the strip does not carry on from the level of the old source.
    m27J.mInOutStripDriver->ResetMeterBallistics();
    m27J.mInputLED->SetLED(State == 0);
    m27J.mOutputLED->SetLED(State != 0);
}

// Sets all three meters and all three switches, whatever was shown before, so no record of the
// last choice is needed. Mouse control of the switches is suspended, so SetState is what lights
// the pressed one.
void cCompressorForm::Comp27VUInputPressed()
{
    m27VU.mInput.mMeter->show();
    m27VU.mOutput.mMeter->hide();
    m27VU.mGainReduction.mMeter->hide();
    m27VU.mInputSwitch->SetState(1);
    m27VU.mOutputSwitch->SetState(0);
    m27VU.mGainSwitch->SetState(0);
}

void cCompressorForm::Comp27VUOutputPressed()
{
    m27VU.mInput.mMeter->hide();
    m27VU.mOutput.mMeter->show();
    m27VU.mGainReduction.mMeter->hide();
    m27VU.mInputSwitch->SetState(0);
    m27VU.mOutputSwitch->SetState(1);
    m27VU.mGainSwitch->SetState(0);
}

// Serves both as the slot for the gain switch and as the starting choice made by InitialiseSkins.
void cCompressorForm::Comp27VUGainPressed()
{
    m27VU.mInput.mMeter->hide();
    m27VU.mOutput.mMeter->hide();
    m27VU.mGainReduction.mMeter->show();
    m27VU.mInputSwitch->SetState(0);
    m27VU.mOutputSwitch->SetState(0);
    m27VU.mGainSwitch->SetState(1);
}
