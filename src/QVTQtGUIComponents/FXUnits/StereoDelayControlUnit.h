// The stereo delay's front panel: input filter, damping, regeneration and
// width rotaries, a delay-mode switch that is linked but never shown, and
// the two delay sides with their link switch. The panel's controls sit at
// fixed pixels and its drivers carry no touch-screen prefix. GUI thread.
#pragma once

#include "QVTQtGUIComponents/FXUnits/FXTwoSidedDelayControlUnit.h"

#include <array>

class cRotaryWidget;

class cStereoDelayControlUnit : public cFXTwoSidedDelayControlUnit
{
    Q_OBJECT
public:
    static constexpr int FX_UNIT_TYPE = 22;
    // The parameters of the stereo delay program.
    static constexpr UBYTE IN_HPF_PARAM = 0;
    static constexpr UBYTE IN_LPF_PARAM = 1;
    static constexpr UBYTE DAMP_FREQ_PARAM = 2;
    static constexpr UBYTE DAMP_SLOPE_PARAM = 3;
    static constexpr UBYTE MODE_PARAM = 4;
    static constexpr UBYTE DELAY_TWO_TAP_LEFT_PARAM = 5;
    static constexpr UBYTE DELAY_TWO_TAP_LINKED_PARAM = 6;
    static constexpr UBYTE DELAY_TWO_TAP_RIGHT_PARAM = 7;
    static constexpr UBYTE REGEN_PARAM = 8;
    static constexpr UBYTE WIDTH_PARAM = 9;
    static constexpr UBYTE NUMBER_OF_PARAMS = 10;

    // The plain rotaries, in their binding order.
    enum eRotary
    {
        IN_HPF_ROTARY,
        IN_LPF_ROTARY,
        DAMP_FREQ_ROTARY,
        DAMP_SLOPE_ROTARY,
        REGEN_ROTARY,
        WIDTH_ROTARY,
        NUMBER_OF_ROTARIES
    };

    cStereoDelayControlUnit(const char *name, cFormBase *parentForm, cFXUnit *unit);

    // Formats, state maps and which controls a surface control may take,
    // from the program's definitions; no control or link is made, and the
    // link keeps the right side greyed and suspended.
    void ResetControlUnit() override;

    // What a test reads.
    cTextDisplay *GetSourceName() const { return mSourceName; }
    cFXLibraryScroller *GetLibraryScroller() const { return mLibraryScroller; }
    cRotaryWidget *GetRotary(eRotary which) const { return mRotaries[size_t(which)]; }
    cUserControlDriverWrapper *GetRotaryWrapper(eRotary which) const { return mRotaryWrappers[size_t(which)]; }
    cUserControlSwitch *GetModeSwitch() const { return mModeSwitch; }
    cUserControlDriverWrapper *GetModeWrapper() const { return mModeWrapper; }
    static UBYTE RotaryParameter(eRotary which);
    static UBYTE DelayParameter(eSide side);

private:
    void CreateComponents();
    void LayoutComponents();
    void CreateControls();
    // The value formats of the program's definitions on every driver.
    void ApplyFormats();

    cTextDisplay *mSourceName = nullptr;
    cFXLibraryScroller *mLibraryScroller = nullptr;
    std::array<cRotaryWidget *, NUMBER_OF_ROTARIES> mRotaries{};
    std::array<cUserControlDriverWrapper *, NUMBER_OF_ROTARIES> mRotaryWrappers{};
    cUserControlSwitch *mModeSwitch = nullptr;
    cUserControlDriverWrapper *mModeWrapper = nullptr;
};
