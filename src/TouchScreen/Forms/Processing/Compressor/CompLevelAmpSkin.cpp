// The LevelAmp skin of the compressor page: limit switch, R37, gain and
// peak rotaries, its A/B look (shared with the A76), a selector over three
// VU meters and its own side-chain source button.
#include "TouchScreen/Forms/Processing/CompressorForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/CompressorSkinsProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTQtGUIComponents/CompImages.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/VUMeterWidget.h"
#include "TouchScreen/Forms/Processing/Compressor/CompSkinParts.h"
#include "TouchScreen/Forms/Processing/SideChainFilterPanel.h"
#include "TouchScreen/Forms/Processing/SideChainSelectPopup.h"

namespace CompLevelAmpSkinDetail
{
namespace K = CompressorSkinsProtocol;
namespace M = MeteringProtocol;
namespace S = ChannelSelectorProtocol;
using Parts = cCompSkinParts;
// The references go to the meters' Init. The plain and the plus-10 output meter read the same
// signal, so this number and their pictures are what sets them apart.
constexpr short OUT_REFERENCE = 3584;
constexpr short OUT_PLUS_10_REFERENCE = 2048;
// Attack and decay are handed to the meter driver as signed values, a rise positive and a fall
// negative. The two output meters share one pair, so switching between them keeps the same needle
// movement.
constexpr SWORD GR_ATTACK = 704;
constexpr SWORD GR_DECAY = -128;
constexpr SWORD OUT_ATTACK = 168;
constexpr SWORD OUT_DECAY = -46;
// The selector has three positions 16 apart, 0x8000, 0x8010 and 0x8020. SetLevelAmpVUMode turns
// them into modes 0, 1 and 2, so bottom, top and step must change together with eMode.
constexpr UWORD SELECTOR_BOTTOM = 0x8000;
constexpr UWORD SELECTOR_TOP = 0x8020;
constexpr UWORD SELECTOR_GAIN_REDUCTION = 0x8010;
constexpr int SELECTOR_STEP = 16;
// The application's switch label fonts, lit and disabled.
constexpr int SWITCH_FONT = 27;
constexpr int SWITCH_FONT_DISABLED = 48;
// Relative to the meter panel, not to the skin: with the panel at (290, 125) each meter stands at
// (302, 161) on the skin.
const QPoint METERS_IN_PANEL(12, 36);
// ABSOLUTE makes Parts::Rotary choose a linear controller over these 32 values, 0 to 31.
const cCompSkinParts::sRotaryRange R37{&CC_FORMAT_NO_UNITS, 0, 31, cCompSkinParts::ABSOLUTE};
const cCompSkinParts::sRotaryRange PERCENT{&CC_FORMAT_NO_UNITS, 0, 100, cCompSkinParts::ABSOLUTE};
const cCompSkinParts::sRotaryRange SELECTOR{&CC_FORMAT_NO_UNITS, SELECTOR_BOTTOM, SELECTOR_TOP,
                                            cCompSkinParts::ABSOLUTE};
// The meter each selector mode shows.
enum eMode : int
{
    // The numbers are the result of (value - SELECTOR_BOTTOM) / SELECTOR_STEP, so their order has
    // to follow the positions of the selector.
    MODE_OUTPUT_PLUS_10 = 0,
    MODE_GAIN_REDUCTION = 1,
    MODE_OUTPUT = 2
};
} // namespace CompLevelAmpSkinDetail

// Builds the widgets from back to front and stores them in mLevelAmp. The skin widget and
// mSideChain are used without a test and must exist before the call. Links to parameters and
// meters are only queued in mSkinLinks here. The meters have to be made before the selector is
// connected, since its slot dereferences all three.
void cCompressorForm::CreateLevelAmpSkin()
{
    using namespace CompLevelAmpSkinDetail;
    cCompImages *images = Parts::Images();
    cImageWidget *skin = mSkins[SKIN_LEVEL_AMP];
    if (images != nullptr)
        skin->SetImage(images->GetLevelAmpUnitABackground(), cImageWidget::FIXED_TO_IMAGE);
    skin->move(5, 35);
    // A null image has size 0 by 0, so without this test a missing picture would shrink the skin
    // to nothing.
    if (!skin->GetImage().isNull())
        skin->resize(skin->GetImage().size());

    mLevelAmp.mLimit = Parts::Switch(skin, QStringLiteral("LevelAmpLimitSwitch"),
                                     images ? images->GetLevelAmpVerticalTwoStateSwitch() : nullptr,
                                     QRect(42, 228, 48, 54));
    mLevelAmp.mLimitDriver =
        Parts::BindSwitch(mSkinLinks, mLevelAmp.mLimit, Prefixed(K::COMP_LEVEL_AMP_LIMIT),
                          K::PARAM_COMPRESSOR_LEVEL_AMP_LIMIT);
    // Gain and peak share one picture set, while R37 has its own. A null set leaves Parts::Rotary
    // to fall back on its plain size.
    sAffinePotImages *rotary = images ? images->GetLevelAmpRotary() : nullptr;
    mLevelAmp.mR37 = Parts::Rotary(mSkinLinks, this, skin, images ? images->GetLevelAmpR37Rotary() : nullptr,
                                   QPoint(28, 92), Prefixed(K::COMP_LEVEL_AMP_R37), R37,
                                   K::PARAM_COMPRESSOR_LEVEL_AMP_R37);
    mLevelAmp.mGain = Parts::Rotary(mSkinLinks, this, skin, rotary, QPoint(132, 168), Prefixed(K::COMP_LEVEL_AMP_GAIN),
                                    PERCENT, K::PARAM_COMPRESSOR_LEVEL_AMP_GAIN);
    mLevelAmp.mPeak = Parts::Rotary(mSkinLinks, this, skin, rotary, QPoint(562, 168), Prefixed(K::COMP_LEVEL_AMP_PEAK),
                                    PERCENT, K::PARAM_COMPRESSOR_LEVEL_AMP_PEAK);

    // Drawn by the background: the switch only takes the press.
    mLevelAmp.mAB = Parts::Switch(skin, QStringLiteral("Amplifier76ABSwitch"), nullptr, QRect(143, 98, 68, 30));
    mLevelAmp.mAB->setAttribute(Qt::WA_TranslucentBackground);
    // This parameter comes from the channel selector protocol, unlike the limit, R37, gain and
    // peak ones, because the A/B choice is held in common with the other skin.
    mLevelAmp.mABDriver = Parts::BindSwitch(mSkinLinks, mLevelAmp.mAB, Prefixed(K::COMP_LEVEL_AMP_AB),
                                            S::PARAM_COMPRESSOR_76_AB);
    // The state sent with the signal is dropped: SetLevelAmpABState reads it from the switch,
    // which lets the same method set the first look at the end of this function.
    connect(mLevelAmp.mAB, &cSwitchWidget::StateChangedSignal, this, [this](UBYTE) { SetLevelAmpABState(); });

    // The panel is the parent of all three meters, which lie on top of each other at one point, so
    // just one of them may be visible at a time.
    mLevelAmp.mMeterPanel =
        Parts::Picture(skin, images ? images->GetLevelAmpVUCompoundBackground() : QImage(), QPoint(290, 125));
    mLevelAmp.mGainReduction = Parts::VU(mSkinLinks, mLevelAmp.mMeterPanel,
                                         images ? images->GetLevelAmpVUImagesGR() : nullptr, METERS_IN_PANEL,
                                         Parts::VU_REFERENCE, Parts::VU_GAIN_REDUCTION,
                                         Prefixed(K::COMP_LEVEL_AMP_GR_METER), GR_ATTACK, GR_DECAY,
                                         M::P_SELECTED_COMPRESSOR_GAIN_REDUCTION);
    mLevelAmp.mOutput = Parts::VU(mSkinLinks, mLevelAmp.mMeterPanel,
                                  images ? images->GetLevelAmpVUImagesOut() : nullptr, METERS_IN_PANEL, OUT_REFERENCE,
                                  Parts::VU_LEVEL, Prefixed(K::COMP_LEVEL_AMP_OUT_METER), OUT_ATTACK, OUT_DECAY,
                                  M::P_SELECTED_COMPRESSOR_OUTPUT);
    // Same source, attack and decay as the output meter above, but with the lower reference of
    // 2048 instead of 3584 and its own pictures.
    mLevelAmp.mOutputPlus10 = Parts::VU(mSkinLinks, mLevelAmp.mMeterPanel,
                                        images ? images->GetLevelAmpVUImagesOutPlus() : nullptr, METERS_IN_PANEL,
                                        OUT_PLUS_10_REFERENCE, Parts::VU_LEVEL,
                                        Prefixed(K::COMP_LEVEL_AMP_OUT_PLUS_10_METER), OUT_ATTACK, OUT_DECAY,
                                        M::P_SELECTED_COMPRESSOR_OUTPUT);

    // The selector is the page's own: which meter shows is no parameter.
    auto *selector = new cRotaryWidget(int(GetControlFlags()), skin);
    if (images != nullptr)
        selector->SetAffinePotImages(images->GetLevelAmpVURotary(), true);
    selector->move(624, 42);
    selector->SetContinuousControllerType(cUserControl::LINEAR);
    // Parts::Rotary is not used because it queues a parameter binding for each rotary it makes.
    // This one is built by hand with the same linear type and puts nothing in mSkinLinks.
    auto *selectorDriver =
        new cUserControlDriverWrapper(SELECTOR.mFormat, selector, Prefixed(K::COMP_LEVEL_AMP_SELECTOR).c_str(),
                                      SELECTOR.mMinimum, SELECTOR.mMaximum, false, GetExternalControllerManager());
    // Stored before the connection and the first post, as SetLevelAmpVUMode reads the value
    // through mSelector.mDriver.
    mLevelAmp.mSelector = sCompSkinRotary{selector, selectorDriver};
    connect(selectorDriver, &cUserControlDriverWrapper::ValueChangedSignal, this, &cCompressorForm::SetLevelAmpVUMode);
    // Starts at the middle position: (0x8010 - 0x8000) / 16 = 1, the gain reduction meter.
    selectorDriver->PostContinuousControllerValue(SELECTOR_GAIN_REDUCTION);

    mLevelAmp.mSideChainSource = Parts::Switch(skin, QStringLiteral("LevelAmpSideChainSourceSwitch"),
                                               images ? images->GetLevelAmpSideChainSwitch() : nullptr,
                                               QRect(36, 39, 206, 36));
    // The button holds no state of its own. A press and release opens the source popup, and the
    // label tells which source is chosen.
    mLevelAmp.mSideChainSource->SetMomentary(true);
    if (const cProjectFontManager *fonts = cProjectFontManager::Instance())
        mLevelAmp.mSideChainSource->SetFonts(fonts->Style(SWITCH_FONT), fonts->Style(SWITCH_FONT),
                                             fonts->Style(SWITCH_FONT_DISABLED));
    if (cSideChainSelectPopup *popup = mSideChain->GetPopup())
    {
        // SetLabelText is overloaded, so the QString form has to be named for the connection.
        connect(popup, &cSideChainSelectPopup::SelectedSourceText, mLevelAmp.mSideChainSource,
                qOverload<QString>(&cSwitchWidget::SetLabelText));
        connect(mLevelAmp.mSideChainSource, &cSwitchWidget::Released, popup, &cSideChainSelectPopup::Display);
    }
    else
    {
        ERR_TRACE("not wired: the LevelAmp side-chain source button has no popup");
    }

    // Sets the visibility that belongs to the middle selector position directly, so the first view
    // does not depend on when the posted value reaches the slot.
    mLevelAmp.mGainReduction.mMeter->show();
    mLevelAmp.mOutput.mMeter->hide();
    mLevelAmp.mOutputPlus10.mMeter->hide();
    // Needs mAB, and brings the background in line with the switch's present state, replacing the
    // A picture set at the start if that state is not 0.
    SetLevelAmpABState();
}

// State 0 shows unit A and any other state unit B. Without an image store the skin is left as it
// is.
void cCompressorForm::SetLevelAmpABState()
{
    using namespace CompLevelAmpSkinDetail;
    if (cCompImages *images = Parts::Images())
        mSkins[SKIN_LEVEL_AMP]->SetImage(mLevelAmp.mAB->GetState() != 0 ? images->GetLevelAmpUnitBBackground()
                                                                         : images->GetLevelAmpUnitABackground(),
                                         cImageWidget::FIXED_TO_IMAGE);
}

void cCompressorForm::SetLevelAmpVUMode()
{
    using namespace CompLevelAmpSkinDetail;
    // Worked in int, so that a value below the bottom gives a negative difference instead of
    // wrapping to a large one.
    const int value = int(mLevelAmp.mSelector.mDriver->GetValueInterpreter()->GetCurrentValue());
    // The division drops the remainder: 0x8018 gives 24 / 16 = 1 and 0x801F still gives 1, so
    // output shows only once 0x8020 is reached.
    const int mode = (value - int(SELECTOR_BOTTOM)) / SELECTOR_STEP;
    // An unknown mode is traced and the meter shown before stays, rather than all three being
    // hidden.
    if (mode < MODE_OUTPUT_PLUS_10 || mode > MODE_OUTPUT)
    {
        ERR_TRACE("Unhandled State: %d", mode);
        return;
    }
    // With mode known to be 0, 1 or 2, exactly one of these three tests is true.
    mLevelAmp.mOutputPlus10.mMeter->setVisible(mode == MODE_OUTPUT_PLUS_10);
    mLevelAmp.mGainReduction.mMeter->setVisible(mode == MODE_GAIN_REDUCTION);
    mLevelAmp.mOutput.mMeter->setVisible(mode == MODE_OUTPUT);
}
