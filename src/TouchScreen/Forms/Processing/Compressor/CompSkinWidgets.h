// What each model skin of the compressor page holds: its widgets and the
// drivers that bind them. Plain holders; the page builds and owns them
// through Qt parents, so nothing here deletes anything.
#pragma once

#include <array>
#include <functional>
#include <vector>

// The skin structs below store these types only as pointers, so declarations are enough here. Code
// that calls into a widget or driver has to include that class's own header.
class cCompStripLEDWidgetDriver;
class cCompThresholdMeterWidget;
class cColouredWidget;
class cImageWidget;
class cLEDWidget;
class cMeterWidgetDriverWrapper;
class cPeakFillMeterWidget;
class cPeakLEDWrapper;
class cRadioButtonContainer;
class cRotaryWidget;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cUserControlDriverWrapper;
class cVUMeterWidget;

// The links the skins ask for while they are built, made by the page in
// its static assignments: every control's binding among the page's own,
// the meters' after the graphs'.
struct sCompSkinLinks
{
    // Adding an entry does no work by itself. It runs when called, so whatever it captures must
    // still be valid at that later time.
    std::vector<std::function<void()>> mBindings;
    std::vector<std::function<void()>> mMeters;
};

// A rotary with its driver.
struct sCompSkinRotary
{
    // Null until the skin is built. ReleaseSkinRotaries tests this pointer before using it and
    // does not look at the driver.
    cRotaryWidget *mRotary = nullptr;
    cUserControlDriverWrapper *mDriver = nullptr;
};

// The three rotaries every gain-style model has: threshold, ratio, gain.
struct sCompSkinTrio
{
    // ReleaseSkinRotaries names these three one by one for each skin that holds a trio, so a
    // rotary added here must be added to its list too.
    sCompSkinRotary mThreshold;
    sCompSkinRotary mRatio;
    sCompSkinRotary mGain;
};

// A VU meter with its driver.
struct sCompSkinVU
{
    cVUMeterWidget *mMeter = nullptr;
    cMeterWidgetDriverWrapper *mDriver = nullptr;
};

// This skin and the 27VU, A76 and level amp ones are shown together with the page's shared
// background, while the opto, dyna comp and bus skins are shown without it.
struct sComp27JSkin
{
    // A strip driver over this many LEDs reads a table of 20 thresholds, because it skips index 0
    // and uses 1 to 19.
    static constexpr int IN_OUT_LEDS = 19;
    // By the same rule a strip of 12 LEDs needs 13 thresholds.
    static constexpr int GR_LEDS = 12;
    sCompSkinTrio mRotaries;
    cSwitchWidget *mKnee = nullptr;
    cSwitchControlDriverWrapper *mKneeDriver = nullptr;
    // The same order in which the threshold meter emits its signals: at or below, near, above.
    // With a hard knee it reports false for orange on every update.
    std::array<cLEDWidget *, 3> mThresholdLEDs{}; // green, orange, red
    cCompThresholdMeterWidget *mThresholdMeter = nullptr;
    cMeterWidgetDriverWrapper *mThresholdMeterDriver = nullptr;
    cLEDWidget *mInputLED = nullptr;
    cLEDWidget *mOutputLED = nullptr;
    cSwitchWidget *mInputOutputSwitch = nullptr;
    // A strip driver keeps the address of the pointer array it is given, not a copy, so such an
    // array must stay in place, lowest LED first, while the driver lives.
    std::array<cLEDWidget *, IN_OUT_LEDS> mInOutLEDs{};
    std::array<cLEDWidget *, GR_LEDS> mGainReductionLEDs{};
    cCompStripLEDWidgetDriver *mInOutStrip = nullptr;
    cCompStripLEDWidgetDriver *mGainReductionStrip = nullptr;
    cMeterWidgetDriverWrapper *mInOutStripDriver = nullptr;
    cMeterWidgetDriverWrapper *mGainReductionStripDriver = nullptr;
};

struct sComp27VUSkin
{
    sCompSkinTrio mRotaries;
    sCompSkinVU mInput;
    sCompSkinVU mOutput;
    sCompSkinVU mGainReduction;
    // There is no lamp here for the near state, whereas the threshold meter with a soft knee
    // reports both green and red as false inside its window.
    cLEDWidget *mBelowLED = nullptr;
    cLEDWidget *mAboveLED = nullptr;
    cCompThresholdMeterWidget *mThresholdMeter = nullptr;
    cMeterWidgetDriverWrapper *mThresholdMeterDriver = nullptr;
    cSwitchWidget *mInputSwitch = nullptr;
    cSwitchWidget *mOutputSwitch = nullptr;
    cSwitchWidget *mGainSwitch = nullptr;
};

struct sCompOptoSkin
{
    sCompSkinTrio mRotaries;
    cImageWidget *mFirstPanel = nullptr;
    cImageWidget *mSecondPanel = nullptr;
    sCompSkinVU mInput;
    sCompSkinVU mOutput;
    sCompSkinVU mGainReduction;
    cImageWidget *mInputCaption = nullptr;
    cImageWidget *mAttackCaption = nullptr;
    cImageWidget *mRecoveryCaption = nullptr;
    cImageWidget *mBurnCaption = nullptr;
    cImageWidget *mTransientCaption = nullptr;
    cSwitchWidget *mVUSwitch = nullptr;
    cSwitchWidget *mAttack = nullptr;
    cSwitchWidget *mRecovery = nullptr;
    cSwitchWidget *mBurn = nullptr;
    cSwitchWidget *mTransient = nullptr;
    std::array<cSwitchControlDriverWrapper *, 4> mDrivers{};
};

struct sCompA76Skin
{
    // These values index both mRotaries and mLamps, so a rotary and its lamp share a position.
    enum eRotary : int
    {
        ROTARY_INPUT,
        ROTARY_OUTPUT,
        ROTARY_ATTACK,
        ROTARY_RELEASE,
        // Must stay last, since its value, 4, sizes both arrays. ReleaseSkinRotaries lists indices
        // 0 to 3 by hand and does not grow with it.
        NUMBER_OF_ROTARIES
    };
    std::array<sCompSkinRotary, NUMBER_OF_ROTARIES> mRotaries{};
    std::array<cImageWidget *, NUMBER_OF_ROTARIES> mLamps{};
    // all, 4, 8, 12, 20: the ratio container's order.
    std::array<cSwitchWidget *, 5> mRatioSwitches{};
    cImageWidget *mAllOn = nullptr;
    cImageWidget *mAllOff = nullptr;
    // This runs in the opposite order to mRatioSwitches, so area i belongs with switch 4 - i:
    // ratio 20 is area 0 but switch 4.
    std::array<cColouredWidget *, 5> mTouchAreas{}; // 20, 12, 8, 4, all
    cRadioButtonContainer *mRatio = nullptr;
    cSwitchControlDriverWrapper *mRatioDriver = nullptr;
    std::array<cSwitchWidget *, 3> mMeterSwitches{}; // GR, out, out +8
    cRadioButtonContainer *mMeterMode = nullptr;
    cSwitchWidget *mAB = nullptr;
    cSwitchControlDriverWrapper *mABDriver = nullptr;
    cImageWidget *mMeterPanel = nullptr;
    sCompSkinVU mGainReduction;
    sCompSkinVU mOutput;
    sCompSkinVU mOutputPlus8;
    // A position in the ratio order, not a ratio: 1 stands for 4, and 0 would be all buttons in.
    int mRatioIndex = 1;
    int mMeterModeIndex = 0;
    bool mOld = false;
};

struct sCompDynaCompSkin
{
    // Eleven LEDs call for 12 thresholds in a strip driver's table, and the eight gain-reduction
    // LEDs for 9.
    static constexpr int LEVEL_LEDS = 11;
    static constexpr int GR_LEDS = 8;
    std::array<cLEDWidget *, LEVEL_LEDS> mInOutLEDs{};
    std::array<cLEDWidget *, LEVEL_LEDS> mOutputLEDs{};
    std::array<cLEDWidget *, GR_LEDS> mGainReductionLEDs{};
    std::array<cCompStripLEDWidgetDriver *, 3> mStrips{};
    std::array<cMeterWidgetDriverWrapper *, 3> mStripDrivers{};
    cLEDWidget *mPeakLED = nullptr;
    // SetSkinsStereo uses this without a null test, so it must be set before the page takes its
    // first channel.
    cPeakLEDWrapper *mPeak = nullptr;
    cSwitchWidget *mDetector = nullptr;
    cSwitchControlDriverWrapper *mDetectorDriver = nullptr;
    sCompSkinRotary mThreshold;
    sCompSkinRotary mRelease;
    sCompSkinRotary mGain;
};

struct sCompLevelAmpSkin
{
    cSwitchWidget *mLimit = nullptr;
    cSwitchControlDriverWrapper *mLimitDriver = nullptr;
    sCompSkinRotary mR37;
    sCompSkinRotary mGain;
    sCompSkinRotary mPeak;
    cSwitchWidget *mAB = nullptr;
    cSwitchControlDriverWrapper *mABDriver = nullptr;
    cImageWidget *mMeterPanel = nullptr;
    sCompSkinVU mGainReduction;
    sCompSkinVU mOutput;
    sCompSkinVU mOutputPlus10;
    // A rotary like the other three, so it too is in the list that ReleaseSkinRotaries works
    // through.
    sCompSkinRotary mSelector;
    cSwitchWidget *mSideChainSource = nullptr;
};

// Has five rotaries of its own in place of the trio, and ReleaseSkinRotaries lists each of them
// separately.
struct sCompBusSkin
{
    sCompSkinRotary mAttack;
    sCompSkinRotary mRelease;
    sCompSkinRotary mThreshold;
    sCompSkinRotary mRatio;
    sCompSkinRotary mGain;
    cImageWidget *mMeterPanel = nullptr;
    sCompSkinVU mGainReduction;
    cPeakFillMeterWidget *mInput = nullptr;
    cPeakFillMeterWidget *mLeft = nullptr;
    cPeakFillMeterWidget *mRight = nullptr;
    std::array<cMeterWidgetDriverWrapper *, 3> mFillDrivers{};
};
