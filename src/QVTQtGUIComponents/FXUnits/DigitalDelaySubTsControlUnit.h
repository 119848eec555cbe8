// The two-tap digital delay's front panel: input filters, damping, regen
// and width rotaries, the scatter switch, and the two delay sides with
// their link switch, each delay tapped in on its tap button or nudged in
// milliseconds on its endless rotary. Its drivers are named without the
// touch screen's prefix. GUI thread.
#pragma once

#include "QVTQtGUIComponents/FXUnits/FXTwoSidedDelayControlUnit.h"

#include <array>

class cFXLibraryScroller;
class cRotaryWidget;

class cDigitalDelaySubTsControlUnit : public cFXTwoSidedDelayControlUnit
{
    Q_OBJECT
public:
    static constexpr int FX_UNIT_TYPE = 7;
    // The parameters of the two-tap delay program.
    static constexpr UWORD IN_HPF_PARAM = 0;
    static constexpr UWORD IN_LPF_PARAM = 1;
    static constexpr UWORD DAMP_FREQ_PARAM = 2;
    static constexpr UWORD DAMP_SLOPE_PARAM = 3;
    static constexpr UWORD MODE_PARAM = 4;
    static constexpr UWORD DELAY_TWO_TAP_LEFT_PARAM = 5;
    static constexpr UWORD DELAY_TWO_TAP_LINKED_PARAM = 6;
    static constexpr UWORD DELAY_TWO_TAP_RIGHT_PARAM = 7;
    static constexpr UWORD REGEN_PARAM = 8;
    static constexpr UWORD WIDTH_PARAM = 9;
    static constexpr UWORD NUMBER_OF_PARAMS = 10;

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

    cDigitalDelaySubTsControlUnit(const char *name, cFormBase *parentForm, cFXUnit *unit);

    // The same program again: formats, state maps and which controls a
    // surface control may take, from its definitions; no control or link
    // is made.
    void ResetControlUnit() override;

    // What a test reads.
    cTextDisplay *GetSourceName() const { return mSourceName; }
    cFXLibraryScroller *GetLibraryScroller() const { return mLibraryScroller; }
    cRotaryWidget *GetRotary(eRotary which) const { return mRotaries[size_t(which)]; }
    cUserControlDriverWrapper *GetRotaryWrapper(eRotary which) const { return mRotaryWrappers[size_t(which)]; }
    cUserControlSwitch *GetScatterSwitch() const { return mScatterSwitch; }
    cUserControlDriverWrapper *GetScatterWrapper() const { return mScatterWrapper; }
    // The parameter each rotary shows.
    static UWORD RotaryParameter(eRotary which);

private:
    void CreateComponents();
    void LayoutComponents();
    void CreateControls();
    // Formats, and the suspensions the base's bindings do not know: the
    // endless rotaries' and the linked right side's.
    void ApplyDefinitions();

    cTextDisplay *mSourceName = nullptr;
    cFXLibraryScroller *mLibraryScroller = nullptr;
    std::array<cRotaryWidget *, NUMBER_OF_ROTARIES> mRotaries{};
    std::array<cUserControlDriverWrapper *, NUMBER_OF_ROTARIES> mRotaryWrappers{};
    cUserControlSwitch *mScatterSwitch = nullptr;
    cUserControlDriverWrapper *mScatterWrapper = nullptr;
};
