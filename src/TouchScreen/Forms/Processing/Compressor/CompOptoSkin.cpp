// The Opto skin of the compressor page: its two VU panels and the lit
// captions over its switches.
#include "TouchScreen/Forms/Processing/CompressorForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/CompressorSkinsProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTQtGUIComponents/CompImages.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/SwitchWidgetDriver.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/VUMeterWidget.h"
#include "TouchScreen/Forms/Processing/Compressor/CompSkinParts.h"

namespace CompOptoSkinDetail
{
namespace K = CompressorSkinsProtocol;
namespace M = MeteringProtocol;
namespace S = ChannelSelectorProtocol;
using Parts = cCompSkinParts;
// Shared by the input and output meters, which take turns in the first panel and so move alike.
// The gain reduction meter has its own pair, equal in size both ways.
constexpr SWORD LEVEL_ATTACK = 960;
constexpr SWORD LEVEL_DECAY = -38;
constexpr SWORD GR_ATTACK = 3072;
constexpr SWORD GR_DECAY = -3072;
// Counted from the corner of a panel. The first panel at (44, 39) puts its meters at (54, 60) on
// the skin, the second at (285, 39) puts its meter at (295, 60).
const QPoint IN_PANEL(10, 21);

// Changes a caption's picture and fits the widget to it. The captions are created with a null
// image and get their picture size here, since lit and unlit texts need not be equally large.
void ShowPicture(cImageWidget *caption, const QImage &image)
{
    caption->SetImage(image, cImageWidget::FIXED_TO_IMAGE);
    // A null image would resize the caption to 0 by 0, so the old size is kept.
    if (!image.isNull())
        caption->resize(image.size());
}

// The fast, medium or slow caption of a three-state switch; false for a
// state it does not have.
bool ShowSpeed(cImageWidget *caption, UBYTE state)
{
    cCompImages *images = Parts::Images();
    // Tested before the image store, so a bad state is reported even on a page without pictures.
    // The caption then keeps its last text.
    if (state > 2)
        return false;
    // A missing store is no error: the state was valid, so the result is still true and the caller
    // traces nothing.
    if (images != nullptr)
        ShowPicture(caption, state == 0   ? images->GetOptoTextFastLit()
                             : state == 1 ? images->GetOptoTextMedLit()
                                          : images->GetOptoTextSlowLit());
    return true;
}
} // namespace CompOptoSkinDetail

// Creates the skin's rotaries, meters, captions and switches, connects the switches and then calls
// each state handler once. The handlers dereference switches, captions and meters, so all of these
// have to exist before the first call. mSkins[SKIN_OPTO] must be there beforehand.
void cCompressorForm::CreateOptoSkin()
{
    using namespace CompOptoSkinDetail;
    cCompImages *images = Parts::Images();
    cImageWidget *skin = mSkins[SKIN_OPTO];
    if (images != nullptr)
        skin->SetImage(images->GetOptoBackgroundOff(), cImageWidget::FIXED_TO_IMAGE);
    skin->move(296, 10);
    if (!skin->GetImage().isNull())
        skin->resize(skin->GetImage().size());

    mOpto.mRotaries.mThreshold =
        Parts::Rotary(mSkinLinks, this, skin, images ? images->GetOptoRotary() : nullptr, QPoint(54, 273),
                      Prefixed(K::COMP_OPTO_THRESHOLD), Parts::THRESHOLD, S::PARAM_COMPRESSOR_THRESHOLD);
    // Parts::RATIO moves by steps, so this rotary gets a delta controller, while threshold and
    // gain run linearly over their range.
    mOpto.mRotaries.mRatio = Parts::Rotary(mSkinLinks, this, skin, images ? images->GetOptoSteppedRotary() : nullptr,
                                           QPoint(204, 273), Prefixed(K::COMP_OPTO_RATIO), Parts::RATIO,
                                           S::PARAM_COMPRESSOR_RATIO);
    mOpto.mRotaries.mGain = Parts::Rotary(mSkinLinks, this, skin, images ? images->GetOptoRotary() : nullptr,
                                          QPoint(355, 273), Prefixed(K::COMP_OPTO_GAIN), Parts::GAIN,
                                          S::PARAM_COMPRESSOR_MAKEUP);
    // Adds a second link for the same driver: Rotary queued the gain value, this queues its range,
    // which the unit can change.
    Parts::LinkGainRange(mSkinLinks, mOpto.mRotaries.mGain);

    // One picture serves both panels, and one set of VU images serves all three meters.
    const QImage panel = images ? images->GetOptoVUCompoundBackground() : QImage();
    mOpto.mFirstPanel = Parts::Picture(skin, panel, QPoint(44, 39));
    mOpto.mSecondPanel = Parts::Picture(skin, panel, QPoint(285, 39));
    sVUMeterImages *vu = images ? images->GetOptoVUImages() : nullptr;
    // Input and output lie at the same point in the first panel. The VU switch decides which is
    // visible, while gain reduction has the second panel to itself.
    mOpto.mInput = Parts::VU(mSkinLinks, mOpto.mFirstPanel, vu, IN_PANEL, Parts::VU_REFERENCE, Parts::VU_LEVEL,
                             Prefixed(K::COMP_OPTO_INPUT_METER), LEVEL_ATTACK, LEVEL_DECAY,
                             M::P_SELECTED_COMPRESSOR_SIDE_CHAIN_RAW);
    mOpto.mOutput = Parts::VU(mSkinLinks, mOpto.mFirstPanel, vu, IN_PANEL, Parts::VU_REFERENCE, Parts::VU_LEVEL,
                              Prefixed(K::COMP_OPTO_OUTPUT_METER), LEVEL_ATTACK, LEVEL_DECAY,
                              M::P_SELECTED_COMPRESSOR_OUTPUT);
    mOpto.mGainReduction = Parts::VU(mSkinLinks, mOpto.mSecondPanel, vu, IN_PANEL, Parts::VU_REFERENCE,
                                     Parts::VU_GAIN_REDUCTION, Prefixed(K::COMP_OPTO_GR_METER), GR_ATTACK, GR_DECAY,
                                     M::P_SELECTED_COMPRESSOR_GAIN_REDUCTION);

    // Created empty on purpose: the handlers called at the end of this function supply the first
    // pictures.
    mOpto.mInputCaption = Parts::Picture(skin, QImage(), QPoint(45, 157));
    mOpto.mAttackCaption = Parts::Picture(skin, QImage(), QPoint(243, 157));
    mOpto.mRecoveryCaption = Parts::Picture(skin, QImage(), QPoint(344, 157));
    mOpto.mBurnCaption = Parts::Picture(skin, QImage(), QPoint(404, 193));
    mOpto.mTransientCaption = Parts::Picture(skin, QImage(), QPoint(390, 140));

    // Every switch here has the same right, bottom and left offsets of 10, 5 and 10. Only the top
    // one varies, 5 for the tall switches and 15 for the small ones.
    const auto optoSwitch = [&](const char *name, cSwitchImages *switchImages, const QRect &rect, int top) {
        cSwitchWidget *widget = Parts::Switch(skin, QString::fromLatin1(name), switchImages, rect);
        Parts::SetOffsets(widget, top, 10, 5, 10);
        return widget;
    };
    cSwitchImages *three = images ? images->GetOptoVerticalThreeStateSwitch() : nullptr;
    cSwitchImages *small = images ? images->GetOptoSmallSwitch() : nullptr;
    // This switch gets no driver and no parameter: it only chooses between two meters on the page.
    mOpto.mVUSwitch = optoSwitch("OptoVUMeterSwitch", images ? images->GetOptoVerticalTwoStateSwitch() : nullptr,
                                 QRect(96, 165, 50, 64), 5);
    mOpto.mAttack = optoSwitch("OptoAttackSwitch", three, QRect(217, 165, 50, 64), 5);
    mOpto.mRecovery = optoSwitch("OptoRecoverySwitch", three, QRect(318, 165, 50, 64), 5);
    mOpto.mBurn = optoSwitch("OptoBurnSwitch", small, QRect(407, 209, 56, 50), 15);
    mOpto.mTransient = optoSwitch("OptoTransientSwitch", small, QRect(407, 156, 56, 50), 15);
    // The order is attack, recovery, burn, transient. The speeds table below takes entries 0 and
    // 1, so a new driver must not be put in front of them.
    mOpto.mDrivers = {Parts::BindSwitch(mSkinLinks, mOpto.mAttack, Prefixed(K::COMP_OPTO_ATTACK),
                                        K::PARAM_COMPRESSOR_OPTO_ATTACK),
                      Parts::BindSwitch(mSkinLinks, mOpto.mRecovery, Prefixed(K::COMP_OPTO_RECOVERY),
                                        K::PARAM_COMPRESSOR_OPTO_RECOVERY),
                      Parts::BindSwitch(mSkinLinks, mOpto.mBurn, Prefixed(K::COMP_OPTO_BURN),
                                        K::PARAM_COMPRESSOR_OPTO_BURN),
                      Parts::BindSwitch(mSkinLinks, mOpto.mTransient, Prefixed(K::COMP_OPTO_TRANSIENT),
                                        K::PARAM_COMPRESSOR_OPTO_TRANSIENT)};
    // The unit keeps an attack or recovery state past the three: the switch
    // shows it as the slowest without sending that one in its place.
    const std::pair<cSwitchWidget *, cSwitchControlDriverWrapper *> speeds[] = {{mOpto.mAttack, mOpto.mDrivers[0]},
                                                                                {mOpto.mRecovery, mOpto.mDrivers[1]}};
    // The limit is the highest state the switch has: three states give 3 - 1 = 2, the slow one.
    for (const auto &speed : speeds)
        if (cSwitchWidgetDriver *driver = speed.second->GetDriver())
            driver->KeepValuesPastStates(UBYTE(speed.first->GetNumberOfStates() - 1));
    // This handler takes the state from the signal. The other four take no argument and ask their
    // switch, which Qt allows for a slot with fewer parameters.
    connect(mOpto.mVUSwitch, &cSwitchWidget::StateChangedSignal, this, &cCompressorForm::CompOptoVUMeterStateChanged);
    connect(mOpto.mAttack, &cSwitchWidget::StateChangedSignal, this, &cCompressorForm::CompOptoAttackStateChanged);
    connect(mOpto.mRecovery, &cSwitchWidget::StateChangedSignal, this,
            &cCompressorForm::CompOptoRecoveryStateChanged);
    connect(mOpto.mBurn, &cSwitchWidget::StateChangedSignal, this, &cCompressorForm::CompOptoBurnStateChanged);
    connect(mOpto.mTransient, &cSwitchWidget::StateChangedSignal, this,
            &cCompressorForm::CompOptoTransientStateChanged);
    mOpto.mVUSwitch->SetState(0);
    // Called outright so that meters and caption are right even if SetState finds the switch
    // already at 0 and sends no signal.
    CompOptoVUMeterStateChanged(0);
    CompOptoAttackStateChanged();
    CompOptoRecoveryStateChanged();
    CompOptoBurnStateChanged();
    CompOptoTransientStateChanged();
}

// State 0 shows the input meter, any other the output meter, so the two are never both visible.
void cCompressorForm::CompOptoVUMeterStateChanged(UBYTE State)
{
    using namespace CompOptoSkinDetail;
    mOpto.mInput.mMeter->setVisible(State == 0);
    mOpto.mOutput.mMeter->setVisible(State != 0);
    // There is a single caption, for the input: it is lit at state 0 and unlit while the output
    // shows.
    if (cCompImages *images = Parts::Images())
        ShowPicture(mOpto.mInputCaption, State == 0 ? images->GetOptoTextInputOn() : images->GetOptoTextInputOff());
}

// Reads the switch instead of taking an argument, so it serves both the signal and the first call.
// A state above 2 is traced and leaves the caption unchanged.
void cCompressorForm::CompOptoAttackStateChanged()
{
    const UBYTE state = mOpto.mAttack->GetState();
    if (!CompOptoSkinDetail::ShowSpeed(mOpto.mAttackCaption, state))
        ERR_TRACE("Unhandled CompOptoAttackState %d", int(state));
}

// Uses the same three texts as attack, so state 1 lights the medium text here too, but on the
// recovery caption.
void cCompressorForm::CompOptoRecoveryStateChanged()
{
    const UBYTE state = mOpto.mRecovery->GetState();
    if (!CompOptoSkinDetail::ShowSpeed(mOpto.mRecoveryCaption, state))
        ERR_TRACE("Unhandled CompOptoRecoveryState %d", int(state));
}

// Any state but 0 counts as on. The parameter is not touched here, since the bound driver looks
// after it.
void cCompressorForm::CompOptoBurnStateChanged()
{
    using namespace CompOptoSkinDetail;
    if (cCompImages *images = Parts::Images())
        ShowPicture(mOpto.mBurnCaption,
                    mOpto.mBurn->GetState() != 0 ? images->GetOptoTextBurnOn() : images->GetOptoTextBurnOff());
}

// Follows the same rule as burn, with its own pair of pictures, and does nothing without an image
// store.
void cCompressorForm::CompOptoTransientStateChanged()
{
    using namespace CompOptoSkinDetail;
    if (cCompImages *images = Parts::Images())
        ShowPicture(mOpto.mTransientCaption, mOpto.mTransient->GetState() != 0 ? images->GetOptoTextTransientOn()
                                                                               : images->GetOptoTextTransientOff());
}
