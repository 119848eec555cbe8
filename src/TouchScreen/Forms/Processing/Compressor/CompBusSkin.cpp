// The Bus skin of the compressor page: stepped attack, release and ratio
// rotaries, its VU meter and the peak-fill meters that follow the
// channel's width.
#include "TouchScreen/Forms/Processing/CompressorForm.h"

#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/CompressorSkinsProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTQtGUIComponents/CompImages.h"
#include "QVTQtGUIComponents/PeakFillMeterWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/VUMeterWidget.h"
#include "TouchScreen/Forms/Processing/Compressor/CompSkinParts.h"

namespace CompBusSkinDetail
{
namespace K = CompressorSkinsProtocol;
namespace M = MeteringProtocol;
namespace S = ChannelSelectorProtocol;
using Parts = cCompSkinParts;
// Steps for the VU needle, positive for attack and negative for decay. The fill meters have their
// own pair below.
constexpr SWORD GR_ATTACK = 128;
constexpr SWORD GR_DECAY = -332;
// The largest signed 16-bit step, so a fill meter rises as fast as the type can express and falls
// back much more slowly.
constexpr SWORD FILL_ATTACK = 0x7FFF;
constexpr SWORD FILL_DECAY = -384;
constexpr short FILL_MINIMUM = -12288;
constexpr short FILL_MAXIMUM = 0;
constexpr short FILL_OFFSET = 4608;
// Unscaled skin coordinates. FillMeter uses them directly, while SetBusStereo has to scale them.
const QRect INPUT_METER(360, 110, 5, 120);
const QRect LEFT_STEREO(400, 110, 5, 120);
// Halfway between the stereo pair at x = 400 and x = 408, so that a single meter stands in the
// middle.
const QRect LEFT_MONO(404, 110, 5, 120);
const QRect RIGHT_METER(408, 110, 5, 120);
// Both ends count, so 0 to 5 gives six positions and needs the six-step rotary picture. In the
// same way RELEASE has five and BUS_RATIO four; a changed range needs a matching picture.
const cCompSkinParts::sRotaryRange ATTACK{&CC_FORMAT_NO_UNITS, 0, 5, cCompSkinParts::STEPS};
const cCompSkinParts::sRotaryRange RELEASE{&CC_FORMAT_NO_UNITS, 0, 4, cCompSkinParts::STEPS};
const cCompSkinParts::sRotaryRange BUS_RATIO{&CC_FORMAT_NO_UNITS, 0, 3, cCompSkinParts::STEPS};
const cCompSkinParts::sRotaryRange BUS_THRESHOLD{&CC_FORMAT_NO_UNITS, 0, 120, cCompSkinParts::ABSOLUTE};
// The upper end, 0x8F00 or 36608, does not fit a signed 16-bit value, so it must not pass through
// a SWORD. LinkGainRange is also applied to this rotary after it is created.
const cCompSkinParts::sRotaryRange BUS_GAIN{&CC_FORMAT_GAIN_DB_1DP, 0x7B00, 0x8F00, cCompSkinParts::ABSOLUTE};

// Gives all three fill meters the same scale and colour, so their heights can be compared
// directly. The skin is the Qt parent and deletes the meter with itself.
cPeakFillMeterWidget *FillMeter(QWidget *skin, const char *name, const QRect &rect)
{
    auto *meter = new cPeakFillMeterWidget(skin);
    meter->setObjectName(QString::fromLatin1(name));
    meter->Init(FILL_MINIMUM, FILL_MAXIMUM, cPeakFillMeterWidget::DEFAULT_ORANGE, nullptr, FILL_OFFSET);
    meter->setGeometry(rect);
    return meter;
}
} // namespace CompBusSkinDetail

// Creates the skin in its stereo form: stereo background, and left and right meters both in place.
// SetBusStereo changes it for a mono channel. Missing images lead to null pictures, while the
// widgets and their links are still made.
void cCompressorForm::CreateBusSkin()
{
    using namespace CompBusSkinDetail;
    cCompImages *images = Parts::Images();
    cImageWidget *skin = mSkins[SKIN_BUS];
    if (images != nullptr)
        skin->SetImage(images->GetBusBackgroundStereo(), cImageWidget::FIXED_TO_IMAGE);
    skin->move(296, 10);
    // Asks the skin for its picture instead of testing images again, which covers both missing
    // images and an empty picture. A null picture would give a size of 0 x 0.
    if (!skin->GetImage().isNull())
        skin->resize(skin->GetImage().size());

    // Threshold and gain are not stepped, so they share this one picture set.
    sAffinePotImages *plain = images ? images->GetBusRotary() : nullptr;
    mBus.mAttack = Parts::Rotary(mSkinLinks, this, skin, images ? images->GetBus6SteppedRotary() : nullptr,
                                 QPoint(63, 185), Prefixed(K::COMP_BUS_ATTACK), ATTACK, K::PARAM_COMPRESSOR_BUS_ATTACK);
    mBus.mRelease = Parts::Rotary(mSkinLinks, this, skin, images ? images->GetBus5SteppedRotary() : nullptr,
                                  QPoint(209, 185), Prefixed(K::COMP_BUS_RELEASE), RELEASE,
                                  K::PARAM_COMPRESSOR_BUS_RELEASE);
    mBus.mThreshold = Parts::Rotary(mSkinLinks, this, skin, plain, QPoint(63, 292), Prefixed(K::COMP_BUS_THRESHOLD),
                                    BUS_THRESHOLD, K::PARAM_COMPRESSOR_BUS_THRESHOLD);
    mBus.mRatio = Parts::Rotary(mSkinLinks, this, skin, images ? images->GetBus4SteppedRotary() : nullptr,
                                QPoint(209, 292), Prefixed(K::COMP_BUS_RATIO), BUS_RATIO,
                                K::PARAM_COMPRESSOR_BUS_RATIO);
    // Uses the general make-up parameter rather than one of the Bus skin's own; the DynaComp
    // skin's gain is bound to the same one.
    mBus.mGain = Parts::Rotary(mSkinLinks, this, skin, plain, QPoint(355, 292), Prefixed(K::COMP_BUS_GAIN), BUS_GAIN,
                               S::PARAM_COMPRESSOR_MAKEUP);
    // Needs the finished rotary, so it has to follow the creation of mGain.
    Parts::LinkGainRange(mSkinLinks, mBus.mGain);

    // The VU meter is a child of this picture, so its (8, 10) counts from the panel's corner,
    // which is (111, 48) on the skin.
    mBus.mMeterPanel = Parts::Picture(skin, images ? images->GetBusVUCompoundBackground() : QImage(), QPoint(103, 38));
    mBus.mGainReduction = Parts::VU(mSkinLinks, mBus.mMeterPanel, images ? images->GetBusVUImages() : nullptr,
                                    QPoint(8, 10), Parts::VU_REFERENCE, Parts::VU_GAIN_REDUCTION,
                                    Prefixed(K::COMP_BUS_GR_METER), GR_ATTACK, GR_DECAY,
                                    M::P_SELECTED_COMPRESSOR_GAIN_REDUCTION);

    mBus.mInput = FillMeter(skin, "BusSideChainOutputMeter", INPUT_METER);
    mBus.mLeft = FillMeter(skin, "BusOutputMeterLeft", LEFT_STEREO);
    mBus.mRight = FillMeter(skin, "BusOutputMeterRight", RIGHT_METER);
    // In the order input, left, right. The input meter takes the side chain and the outputs the
    // level after the compressor, where the right channel is the parameter directly after the left
    // one. That sum is computed as an int, hence the cast back to UWORD.
    mBus.mFillDrivers = {Parts::LinkMeter(mSkinLinks, mBus.mInput, Prefixed(K::COMP_BUS_INPUT_METER), FILL_ATTACK,
                                          FILL_DECAY,
                                          M::P_SELECTED_COMPRESSOR_SIDE_CHAIN),
                         Parts::LinkMeter(mSkinLinks, mBus.mLeft, Prefixed(K::COMP_BUS_LEFT_OUTPUT_METER), FILL_ATTACK,
                                          FILL_DECAY, M::P_SELECTED_POST_COMPRESSOR),
                         Parts::LinkMeter(mSkinLinks, mBus.mRight, Prefixed(K::COMP_BUS_RIGHT_OUTPUT_METER),
                                          FILL_ATTACK,
                                          FILL_DECAY, UWORD(M::P_SELECTED_POST_COMPRESSOR + 1))};
}

// Adapts the skin to the channel's width by changing the background, the left meter's position and
// the right meter's visibility together. Nothing is created or linked again.
void cCompressorForm::SetBusStereo(bool stereo)
{
    using namespace CompBusSkinDetail;
    if (cCompImages *images = Parts::Images())
        mSkins[SKIN_BUS]->SetImage(stereo ? images->GetBusBackgroundStereo() : images->GetBusBackgroundMono(),
                                   cImageWidget::FIXED_TO_IMAGE);
    // Placed after the page was scaled: through the scaled geometry.
    const QRect &left = stereo ? LEFT_STEREO : LEFT_MONO;
    // In mono the left meter moves from x = 400 to x = 404, both before scaling. Unscaled numbers
    // would misplace it on a scaled page.
    mBus.mLeft->setGeometry(cQVTScreenScaling::GetScaledGeometry(left.x(), left.y(), left.width(), left.height()));
    // The right meter has a single position, so hiding it is enough; its driver stays linked and
    // it is ready when stereo returns.
    mBus.mRight->setVisible(stereo);
}
