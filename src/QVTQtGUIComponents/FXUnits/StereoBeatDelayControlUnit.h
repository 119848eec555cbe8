// The stereo beat delay's front panel: filter, damping, feedback and width
// rotaries, the link and scatter switches, and the two delay times, tapped
// in milliseconds or, in BPM mode, as a tempo with a note value per line
// chosen on note or fraction selectors; the global lock sends the taps to
// the rack's global tap tempo instead. Taps, selectors and labels share
// places, and the mode switches decide which of them show (ControlsState,
// always queued). Two tap meters. GUI thread.
#pragma once

#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"

#include <array>

class cFXTapNoteWidget;
class cRotaryWidget;
class cSwitchImages;
class cValueWidget;

class cStereoBeatDelayControlUnit : public cFXControlUnitBase
{
    Q_OBJECT
public:
    static constexpr int FX_UNIT_TYPE = 33;
    // The parameters of the beat delay program.
    static constexpr UBYTE LEFT_DELAY_PARAM = 0;
    static constexpr UBYTE RIGHT_DELAY_PARAM = 1;
    static constexpr UBYTE SCATTER_MODE_PARAM = 2;
    static constexpr UBYTE FEEDBACK_PARAM = 3;
    static constexpr UBYTE DElAY_WIDTH_PARAM = 4;
    static constexpr UBYTE INPUT_HPF_PARAM = 5;
    static constexpr UBYTE INPUT_LPF_PARAM = 6;
    static constexpr UBYTE FREQUENCY_PARAM = 7;
    static constexpr UBYTE SLOPE_PARAM = 8;
    static constexpr UBYTE LINK_PARAM = 9;
    static constexpr UBYTE GLOBAL_LOCK_PARAM = 10;
    static constexpr UBYTE LEFT_NOTE_PARAM = 11;
    static constexpr UBYTE RIGHT_NOTE_PARAM = 12;
    static constexpr UBYTE BPM_MS_MODE_PARAM = 13;
    static constexpr UBYTE NOTE_MODE_PARAM = 14;
    static constexpr UBYTE NUMBER_OF_PARAMS = 15;
    static constexpr int NUMBER_OF_TAP_METER_STEPS = 1;
    static constexpr SLONG LEFT_TAP_METER_TYPE = MeteringProtocol::METER_TYPE_FX_TAP_LEFT;
    static constexpr SLONG RIGHT_TAP_METER_TYPE = MeteringProtocol::METER_TYPE_FX_TAP_RIGHT;
    // A tap a fifth slower than the longest delay still gives the longest.
    static constexpr double TAP_TOLERANCE = 1.2;
    // Control numbers of the further controls of a parameter.
    static constexpr int LEFT_LINKED_TAP_NUMBER = 49;
    static constexpr int BPM_TAP_NUMBER = 50;
    static constexpr int LINKED_NOTE_NUMBER = 60;
    static constexpr int LEFT_FRACTION_NUMBER = 108;
    static constexpr int RIGHT_FRACTION_NUMBER = 109;
    static constexpr int LINKED_FRACTION_NUMBER = 156;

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
        LEFT_FRACTION,
        LINKED_FRACTION,
        RIGHT_FRACTION,
        LEFT_NOTE,
        LINKED_NOTE,
        RIGHT_NOTE,
        NUMBER_OF_SELECTORS
    };
    enum eLabel
    {
        LABEL_L,
        LABEL_R,
        LABEL_L_TAP,
        LABEL_R_TAP,
        LABEL_TAP,
        LABEL_FRACTION,
        LABEL_NOTE,
        NUMBER_OF_LABELS
    };
    // The rotaries, in their binding order.
    enum eRotary
    {
        INPUT_HPF_ROTARY,
        INPUT_LPF_ROTARY,
        WIDTH_ROTARY,
        FREQUENCY_ROTARY,
        SLOPE_ROTARY,
        FEEDBACK_ROTARY,
        NUMBER_OF_ROTARIES
    };
    enum eSwitch
    {
        LINK_SWITCH,
        SCATTER_SWITCH,
        GLOBAL_LOCK_SWITCH,
        BPM_MODE_SWITCH,
        NOTE_MODE_SWITCH,
        NUMBER_OF_SWITCHES
    };

    cStereoBeatDelayControlUnit(const char *name, cFormBase *parentForm, cFXUnit *unit);

    // Only this program runs on the model, and its definitions are the
    // same for every library entry: nothing to do.
    void ResetControlUnit() override {}

    // What a test reads.
    cValueWidget *GetTap(eTap tap) const { return mTaps[size_t(tap)]; }
    cUserControlDriverWrapper *GetTapWrapper(eTap tap) const { return mTapWrappers[size_t(tap)]; }
    const sTapButton &GetTapState(eTap tap) const { return mTapStates[size_t(tap)]; }
    cFXTapNoteWidget *GetSelector(eSelector selector) const { return mSelectors[size_t(selector)]; }
    cImageWidget *GetLabel(eLabel label) const { return mLabels[size_t(label)]; }
    cRotaryWidget *GetRotary(eRotary rotary) const { return mRotaries[size_t(rotary)]; }
    cUserControlSwitch *GetSwitch(eSwitch which) const { return mSwitches[size_t(which)]; }
    cMeterWidget *GetLeftMeter() const { return mLeftMeter; }
    cMeterWidget *GetRightMeter() const { return mRightMeter; }
    cTextDisplay *GetSourceName() const { return mSourceName; }
    cFXLibraryScroller *GetLibraryScroller() const { return mLibraryScroller; }
    // The parameter each rotary, switch and selector shows.
    static UBYTE RotaryParameter(eRotary rotary);
    static UBYTE SwitchParameter(eSwitch which);
    static UBYTE SelectorParameter(eSelector selector);

public slots:
    void LayoutComponents();
    void ControlsState();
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
    // The tempo of the left delay to every selector, for its limit look.
    void BPMChanged();

private:
    void CreateComponents();
    void CreateControls();
    void Tap(eTap tap, long time);
    // `tap` shows the texts of `source`'s interpreter instead of its own.
    void ShowValueOf(eTap tap, eTap source);
    bool IsOn(eSwitch which) const;

    cTextDisplay *mSourceName = nullptr;
    cFXLibraryScroller *mLibraryScroller = nullptr;
    std::array<cRotaryWidget *, NUMBER_OF_ROTARIES> mRotaries{};
    std::array<cUserControlSwitch *, NUMBER_OF_SWITCHES> mSwitches{};
    std::array<cValueWidget *, NUMBER_OF_TAPS> mTaps{};
    std::array<cUserControlDriverWrapper *, NUMBER_OF_TAPS> mTapWrappers{};
    std::array<sTapButton, NUMBER_OF_TAPS> mTapStates{};
    std::array<cFXTapNoteWidget *, NUMBER_OF_SELECTORS> mSelectors{};
    std::array<cImageWidget *, NUMBER_OF_LABELS> mLabels{};
    cMeterWidget *mLeftMeter = nullptr;
    cMeterWidget *mRightMeter = nullptr;
    short mTapMeterStep[NUMBER_OF_TAP_METER_STEPS] = {};
};
