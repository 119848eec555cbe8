// The gated reverb's front panel: a row of seven rotaries along the bottom
// (low cut, high cut, predelay, attack, hold, release, diffusion), the
// pattern and width switches at the right, each a column of three LEDs,
// and the envelope graph in the middle, which follows predelay, attack,
// hold and release through hidden controls of its own, so a turn of one of
// those rotaries (or a change from elsewhere) redraws it without a
// connection made here. GUI thread.
#pragma once

#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"

class cGatedVerbGraphWidget;
class cRotaryWidget;
struct sAffinePotImages;

class cGatedVerbControlUnit : public cFXControlUnitBase
{
    Q_OBJECT
public:
    static constexpr int FX_UNIT_TYPE = 10;
    // The parameters of the gated reverb program.
    static constexpr UBYTE PREDELAY_PARAM = 0;
    static constexpr UBYTE REF_PATTERN_PARAM = 1;
    static constexpr UBYTE ATTACK_PARAM = 2;
    static constexpr UBYTE HOLD_PARAM = 3;
    static constexpr UBYTE RELEASE_PARAM = 4;
    static constexpr UBYTE WIDTH_PARAM = 5;
    static constexpr UBYTE DIFFUSION_PARAM = 6;
    static constexpr UBYTE LF_CUT_PARAM = 7;
    static constexpr UBYTE HF_CUT_PARAM = 8;
    static constexpr int NUMBER_OF_PARAMS = 9;

    cGatedVerbControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit);
    // The widgets, the graph and their drivers go with the form.
    ~cGatedVerbControlUnit() override;

    // A new library entry of the same program changes nothing the panel
    // shows: the controls stay as they are.
    void ResetControlUnit() override {}

    // What a test reads. The rotary or switch of a parameter, null for the
    // other kind.
    cRotaryWidget *GetRotary(UBYTE parameter) const;
    cUserControlSwitch *GetSwitch(UBYTE parameter) const;
    cUserControlDriverWrapper *GetWrapper(UBYTE parameter) const;
    cGatedVerbGraphWidget *GetGraph() const { return mGraph; }
    cTextDisplay *GetSourceName() const { return mSourceName; }
    cFXLibraryScroller *GetLibraryScroller() const { return mLibraryScroller; }

private:
    void CreateComponents();
    void LayoutComponents();
    void CreateControls();
    cRotaryWidget *MakeRotary(sAffinePotImages *images);
    cUserControlSwitch *MakeSwitch();
    QWidget *Control(UBYTE parameter) const;

    cTextDisplay *mSourceName = nullptr;
    cFXLibraryScroller *mLibraryScroller = nullptr;
    cRotaryWidget *mPredelay = nullptr;
    cRotaryWidget *mAttack = nullptr;
    cRotaryWidget *mHold = nullptr;
    cRotaryWidget *mRelease = nullptr;
    cRotaryWidget *mDiffusion = nullptr;
    cRotaryWidget *mLowCut = nullptr;
    cRotaryWidget *mHighCut = nullptr;
    cUserControlSwitch *mPattern = nullptr;
    cUserControlSwitch *mWidth = nullptr;
    cGatedVerbGraphWidget *mGraph = nullptr;
    cUserControlDriverWrapper *mWrappers[NUMBER_OF_PARAMS] = {};
};
