// The bucket-brigade delay's front panel: filters, damping, width and
// level rotaries, the link, distortion and EQ mode switches, and the two
// delay times set by tap buttons in milliseconds or, in BPM mode, by a
// tapped tempo with note or fraction selectors, optionally locked to the
// rack's global tap tempo; two tap meters. The tap buttons, selectors and
// labels overlap, and the mode switches decide which of them show
// (ControlsState). GUI thread.
#pragma once

#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"

#include <array>

class cFX4FigureValueWidget;
class cFXTapNoteWidget;
class cRotaryWidget;
class cSwitchImages;
class cValueWidget;

class cBucketBrigadeControlUnit : public cFXControlUnitBase
{
    Q_OBJECT
public:
    // The parameters of the bucket-brigade program.
    static constexpr UWORD LEFT_DELAY_PARAM = 0;
    static constexpr UWORD RIGHT_DELAY_PARAM = 1;
    static constexpr UWORD LEVEL_PARAM = 2;
    static constexpr UWORD DElAY_WIDTH_PARAM = 3;
    static constexpr UWORD LINK_PARAM = 4;
    static constexpr UWORD INPUT_HPF_PARAM = 5;
    static constexpr UWORD INPUT_LPF_PARAM = 6;
    static constexpr UWORD HF_DAMP_PARAM = 7;
    static constexpr UWORD LF_DAMP_PARAM = 8;
    static constexpr UWORD DISTORT_MODE_PARAM = 10;
    static constexpr UWORD LEFT_EQ_MODE_PARAM = 11;
    static constexpr UWORD RIGHT_EQ_MODE_PARAM = 12;
    static constexpr UWORD BPM_MS_MODE_PARAM = 13;
    static constexpr UWORD LEFT_NOTE_PARAM = 14;
    static constexpr UWORD RIGHT_NOTE_PARAM = 15;
    static constexpr UWORD GLOBAL_LOCK_PARAM = 16;
    static constexpr UWORD NOTE_MODE_PARAM = 17;
    static constexpr int NUMBER_OF_TAP_METER_STEPS = 1;
    // The meter types of the left and right tap meters.
    static constexpr SLONG LEFT_TAP_METER_TYPE = MeteringProtocol::METER_TYPE_FX_TAP_LEFT;
    static constexpr SLONG RIGHT_TAP_METER_TYPE = MeteringProtocol::METER_TYPE_FX_TAP_RIGHT;
    // A tap a fifth slower than the longest delay still gives the longest.
    static constexpr double TAP_TOLERANCE = 1.2;

    enum eTap
    {
        LEFT_TAP,
        LEFT_LINKED_TAP,
        RIGHT_TAP,
        BPM_TAP,
        GLOBAL_LEFT_TAP,
        GLOBAL_RIGHT_TAP,
        GLOBAL_BPM_TAP,
        NUMBER_OF_TAPS
    };
    enum eSelector
    {
        LEFT_NOTE,
        LEFT_LINKED_NOTE,
        RIGHT_NOTE,
        LEFT_FRACTION,
        LEFT_LINKED_FRACTION,
        RIGHT_FRACTION,
        NUMBER_OF_SELECTORS
    };
    enum eLabel
    {
        LABEL_L,
        LABEL_R,
        LABEL_L_TAP,
        LABEL_R_TAP,
        LABEL_TAP,
        LABEL_MS_LEFT,
        LABEL_MS_RIGHT,
        LABEL_BPM,
        LABEL_FRACTION,
        LABEL_NOTE,
        NUMBER_OF_LABELS
    };

    cBucketBrigadeControlUnit(const char *name, cFormBase *parentForm, cFXUnit *unit);

    // The program's definitions are the same for every library entry.
    void ResetControlUnit() override {}

    // What a test reads.
    cValueWidgetBase *GetTap(eTap tap) const { return mTaps[size_t(tap)]; }
    cUserControlDriverWrapper *GetTapWrapper(eTap tap) const { return mTapWrappers[size_t(tap)]; }
    cFXTapNoteWidget *GetSelector(eSelector selector) const { return mSelectors[size_t(selector)]; }
    cImageWidget *GetLabel(eLabel label) const { return mLabels[size_t(label)]; }
    cUserControlSwitch *GetLinkSwitch() const { return mLinkSwitch; }
    cUserControlSwitch *GetDistortionSwitch() const { return mDistortionSwitch; }
    cUserControlSwitch *GetLeftEQSwitch() const { return mLeftEQSwitch; }
    cUserControlSwitch *GetRightEQSwitch() const { return mRightEQSwitch; }
    cUserControlSwitch *GetGlobalLockSwitch() const { return mGlobalLockSwitch; }
    cUserControlSwitch *GetNoteModeSwitch() const { return mNoteModeSwitch; }
    cUserControlSwitch *GetBPMModeSwitch() const { return mBPMModeSwitch; }
    cRotaryWidget *GetRotary(UWORD parameter) const;
    cMeterWidget *GetLeftMeter() const { return mLeftMeter; }
    cMeterWidget *GetRightMeter() const { return mRightMeter; }
    cTextDisplay *GetSourceName() const { return mSourceName; }
    cFXLibraryScroller *GetLibraryScroller() const { return mLibraryScroller; }
    const sTapButton &GetTapState(eTap tap) const { return mTapStates[size_t(tap)]; }

public slots:
    void LeftTapPressed(long time);
    void LeftLinkedTapPressed(long time);
    void RightTapPressed(long time);
    void BPMTapPressed(long time);
    void GlobalLeftTapPressed(long time);
    void GlobalRightTapPressed(long time);
    void GlobalBPMTapPressed(long time);
    void LeftTapConnectionChanged(bool connected);
    void LeftLinkedTapConnectionChanged(bool connected);
    void RightTapConnectionChanged(bool connected);
    void BPMTapConnectionChanged(bool connected);
    void GlobalLeftTapConnectionChanged(bool connected);
    void GlobalRightTapConnectionChanged(bool connected);
    void GlobalBPMTapConnectionChanged(bool connected);
    void BPMChanged();
    void ControlsState();

private:
    void CreateComponents();
    void LayoutComponents();
    void CreateControls();
    void Tap(eTap tap, long time, UWORD parameter);
    cUserControlSwitch *MakeSwitch(cSwitchImages *images);

    cTextDisplay *mSourceName = nullptr;
    cFXLibraryScroller *mLibraryScroller = nullptr;
    cRotaryWidget *mInputHPF = nullptr;
    cRotaryWidget *mInputLPF = nullptr;
    cRotaryWidget *mDelayWidth = nullptr;
    cRotaryWidget *mLFDamp = nullptr;
    cRotaryWidget *mHFDamp = nullptr;
    cRotaryWidget *mLevel = nullptr;
    cUserControlSwitch *mLinkSwitch = nullptr;
    cUserControlSwitch *mDistortionSwitch = nullptr;
    cUserControlSwitch *mLeftEQSwitch = nullptr;
    cUserControlSwitch *mRightEQSwitch = nullptr;
    cUserControlSwitch *mGlobalLockSwitch = nullptr;
    cUserControlSwitch *mNoteModeSwitch = nullptr;
    cUserControlSwitch *mBPMModeSwitch = nullptr;
    std::array<cValueWidgetBase *, NUMBER_OF_TAPS> mTaps{};
    std::array<cUserControlDriverWrapper *, NUMBER_OF_TAPS> mTapWrappers{};
    std::array<sTapButton, NUMBER_OF_TAPS> mTapStates{};
    std::array<cFXTapNoteWidget *, NUMBER_OF_SELECTORS> mSelectors{};
    std::array<cImageWidget *, NUMBER_OF_LABELS> mLabels{};
    cMeterWidget *mLeftMeter = nullptr;
    cMeterWidget *mRightMeter = nullptr;
    short mTapMeterStep[NUMBER_OF_TAP_METER_STEPS] = {};
};
