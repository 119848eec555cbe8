// The DynaComp skin of the compressor page: LED strips, a peak lamp that
// follows the channel's width, the detector switch and the stepped
// threshold and release rotaries.
#include "TouchScreen/Forms/Processing/CompressorForm.h"

#include "Constants/CompressorModelTables.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/CompressorSkinsProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTQtGUIComponents/CompImages.h"
#include "QtGUIComponents/JTNetDrivers/PeakLEDWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/Processing/Compressor/CompSkinParts.h"
#include "TouchScreen/Forms/Processing/Compressor/CompStripLEDWidgetDriver.h"

namespace CompDynaCompSkinDetail
{
namespace K = CompressorSkinsProtocol;
namespace M = MeteringProtocol;
namespace S = ChannelSelectorProtocol;
using Parts = cCompSkinParts;
using Skin = sCompDynaCompSkin;
// Levels are fixed-point with 256 units to the dB, so -48 * DB is -12288. That is well inside a
// short, whose limit of -32768 corresponds to -128 dB.
constexpr short DB = 256;
// Far below every real threshold in the two tables; it is the entry for no LED lit.
constexpr short OFF = -32767;
// The level (dB) at which each LED lights.
const short LEVEL_THRESHOLDS[Skin::LEVEL_LEDS + 1] = {OFF,      -48 * DB, -34 * DB, -30 * DB, -27 * DB, -24 * DB,
                                                      -21 * DB, -18 * DB, -15 * DB, -12 * DB, -6 * DB,  -3 * DB};
// One entry more than there are LEDs, because of the leading OFF, and rising from there. The steps
// get finer towards 0 dB: 10 dB apart at the bottom, 2 dB at the top.
const short GR_THRESHOLDS[Skin::GR_LEDS + 1] = {OFF,      -40 * DB, -30 * DB, -20 * DB, -15 * DB,
                                                -10 * DB, -6 * DB,  -3 * DB,  -1 * DB};
// LEDs 0 to 6 are green, 7 to 9 orange, and those from 10 on red.
constexpr int GREEN_LEDS = 7;
constexpr int ORANGE_LEDS = 3;
constexpr SWORD LEVEL_ATTACK = 0x7FFF;
constexpr SWORD LEVEL_DECAY = -384;
// Gain reduction moves practically as fast in both directions, whereas the level strips rise at
// once and fall in steps of 384.
constexpr SWORD GR_ATTACK = 0x7FFF;
constexpr SWORD GR_DECAY = -32767;

// Fills one row of level LEDs from left to right. The input and output rows differ in name and
// height only, so sharing this keeps their colours and spacing alike.
void LevelStrip(QWidget *skin, cCompImages *images, const char *name, int y, std::array<cLEDWidget *, Skin::LEVEL_LEDS> &leds)
{
    for (int i = 0; i < Skin::LEVEL_LEDS; ++i)
    {
        // Stays null without images; the LEDs are created all the same, so the array has no gaps
        // for the strip driver.
        sLEDImages *look = nullptr;
        if (images != nullptr)
            look = i < GREEN_LEDS                 ? images->GetDynaCompSquareGreenLED()
                   : i < GREEN_LEDS + ORANGE_LEDS ? images->GetDynaCompSquareOrangeLED()
                                                  : images->GetDynaCompSquareRedLED();
        // LEDs are 12 apart: number 0 is at x = 177 and number 10, the first red one, at x = 297.
        leds[size_t(i)] = Parts::LED(skin, QStringLiteral("%1: %2").arg(QString::fromLatin1(name)).arg(i), look,
                                     QPoint(177 + 12 * i, y));
    }
}
} // namespace CompDynaCompSkinDetail

// Builds the LEDs first, then the strip drivers that light them, then the links that feed the
// strips. Each stage uses what the one before it stored in mDynaComp.
void cCompressorForm::CreateDynaCompSkin()
{
    using namespace CompDynaCompSkinDetail;
    cCompImages *images = Parts::Images();
    cImageWidget *skin = mSkins[SKIN_DYNA_COMP];
    if (images != nullptr)
        skin->SetImage(images->GetDynaCompBackgroundOff(), cImageWidget::FIXED_TO_IMAGE);
    skin->move(296, 10);
    // A skin without a picture keeps its size, as a null picture would shrink it to nothing.
    if (!skin->GetImage().isNull())
        skin->resize(skin->GetImage().size());

    LevelStrip(skin, images, "mDynaCompInputOutputLEDs", 49, mDynaComp.mInOutLEDs);
    LevelStrip(skin, images, "mDynaCompOutputOutputLEDs", 72, mDynaComp.mOutputLEDs);
    for (int i = 0; i < Skin::GR_LEDS; ++i)
    {
        cLEDWidget *led = Parts::LED(skin, QStringLiteral("mDynaCompGainReductionLEDs: %1").arg(i),
                                     images ? images->GetDynaCompOrangeLED() : nullptr, QPoint(172 + 18 * i, 156));
        // Only the gain reduction LEDs are inverted. Their strip driver below is also given false
        // where the level strips are given true, so the two settings should be looked at together.
        led->SetInverted(true);
        mDynaComp.mGainReductionLEDs[size_t(i)] = led;
    }
    // Each driver is handed a pointer to its LED array and a count, so the arrays must be filled
    // by now. The count and the threshold table belong together: the table has one more entry than
    // the count.
    mDynaComp.mStrips = {
        new cCompStripLEDWidgetDriver(mDynaComp.mInOutLEDs.data(), UBYTE(Skin::LEVEL_LEDS), LEVEL_THRESHOLDS, true,
                                      skin),
        new cCompStripLEDWidgetDriver(mDynaComp.mOutputLEDs.data(), UBYTE(Skin::LEVEL_LEDS), LEVEL_THRESHOLDS, true,
                                      skin),
        new cCompStripLEDWidgetDriver(mDynaComp.mGainReductionLEDs.data(), UBYTE(Skin::GR_LEDS), GR_THRESHOLDS, false,
                                      skin)};
    // The strips are widgets so that they can be linked like meters, but the separate LEDs do the
    // showing.
    for (cCompStripLEDWidgetDriver *strip : mDynaComp.mStrips)
        strip->hide();
    // In the same order as mStrips: side chain, level after the compressor, gain reduction.
    mDynaComp.mStripDrivers = {
        Parts::LinkMeter(mSkinLinks, mDynaComp.mStrips[0], Prefixed(K::COMP_DYNA_IN_OUT_STRIP), LEVEL_ATTACK,
                         LEVEL_DECAY, M::P_SELECTED_COMPRESSOR_SIDE_CHAIN),
        Parts::LinkMeter(mSkinLinks, mDynaComp.mStrips[1], Prefixed(K::COMP_DYNA_OUTPUT_STRIP), LEVEL_ATTACK,
                         LEVEL_DECAY, M::P_SELECTED_POST_COMPRESSOR),
        Parts::LinkMeter(mSkinLinks, mDynaComp.mStrips[2], Prefixed(K::COMP_DYNA_GR_STRIP), GR_ATTACK, GR_DECAY,
                         M::P_SELECTED_COMPRESSOR_GAIN_REDUCTION)};

    mDynaComp.mPeakLED = Parts::LED(skin, QStringLiteral("DynaCompPeakRedLED"),
                                    images ? images->GetDynaCompRedLED() : nullptr, QPoint(438, 282));
    // One lamp serves two meters: the wrapper has a left and a right side, each with its own
    // protocol name, and both drive mPeakLED.
    mDynaComp.mPeak = new cPeakLEDWrapper(mDynaComp.mPeakLED, Prefixed(K::COMP_DYNA_LEFT_PEAK).c_str(),
                                          Prefixed(K::COMP_DYNA_RIGHT_PEAK).c_str());
    mDynaComp.mPeakLED->setObjectName(QStringLiteral("DynaCompPeakRedLED"));
    // Run later with the other meter links, so the wrapper is captured by pointer and must outlive
    // the queue. The right side uses the parameter directly after the left one, as the two
    // channels lie next to each other.
    mSkinLinks.mMeters.push_back([peak = mDynaComp.mPeak] {
        peak->LinkLeftHandSide(M::METERING_REPEATER_NAME, M::P_SELECTED_POST_COMPRESSOR, 0, false);
        peak->LinkRightHandSide(M::METERING_REPEATER_NAME, UWORD(M::P_SELECTED_POST_COMPRESSOR + 1), 0, false);
    });

    mDynaComp.mDetector = Parts::Switch(skin, QStringLiteral("DynaCompDetector"),
                                        images ? images->GetDynaCompVerticalTwoStateSwitch() : nullptr,
                                        QRect(370, 114, 49, 67));
    Parts::SetOffsets(mDynaComp.mDetector, 5, 20, 5, 10);
    mDynaComp.mDetector->SetInverted(true);
    mDynaComp.mDetectorDriver =
        Parts::BindSwitch(mSkinLinks, mDynaComp.mDetector, Prefixed(K::COMP_DYNA_DETECTOR),
                          K::PARAM_COMPRESSOR_DYNA_DETECTOR);

    // The same picture set serves all three rotaries, and is null when there are no images.
    sAffinePotImages *rotary = images ? images->GetDynaCompRotary() : nullptr;
    // Threshold and release take their positions from lookup tables, unlike the gain below, which
    // has a plain range.
    mDynaComp.mThreshold =
        Parts::SteppedRotary(mSkinLinks, this, skin, rotary, QPoint(52, 221), Prefixed(K::COMP_DYNA_THRESHOLD),
                             &CC_FORMAT_GAIN_DB_1DP, BruvikCompInGainLookup(), K::PARAM_COMPRESSOR_DYNA_THRESHOLD);
    mDynaComp.mRelease = Parts::SteppedRotary(mSkinLinks, this, skin, rotary, QPoint(209, 221),
                                              Prefixed(K::COMP_DYNA_RELEASE), &CC_FORMAT_TIME_SEC,
                                              BruvikCompReleaseLookup(), K::PARAM_COMPRESSOR_DYNA_RELEASE);
    // Bound to the make-up parameter that the Bus skin's gain also uses, so both rotaries act on
    // the same value.
    mDynaComp.mGain = Parts::Rotary(mSkinLinks, this, skin, rotary, QPoint(366, 221), Prefixed(K::COMP_DYNA_GAIN),
                                    Parts::GAIN, S::PARAM_COMPRESSOR_MAKEUP);
    Parts::LinkGainRange(mSkinLinks, mDynaComp.mGain);
}
