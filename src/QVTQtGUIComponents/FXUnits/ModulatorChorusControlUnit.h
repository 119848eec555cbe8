// The chorus's front panel: LFO speed and depth on the large rotaries, pan
// speed and pan depth on the small ones, and four two-position toggles (LFO
// selector, LFO phase split, width and multi-voice), on the model's
// artwork. The LFO selector reaches only the first two of its parameter's
// five values. GUI thread.
#pragma once

#include "QVTQtGUIComponents/FXUnits/ModulatorControlUnitBase.h"

class cModulatorChorusControlUnit : public cModulatorControlUnitBase
{
    Q_OBJECT
public:
    static constexpr int FX_UNIT_TYPE = 4;
    // The parameters of the chorus program.
    static constexpr UWORD LFO_SELECTOR_PARAM = 0;
    static constexpr UWORD LFO_PHASE_SPLIT = 1;
    static constexpr UWORD LFO_SPEED_PARAM = 2;
    static constexpr UWORD DEPTH_PARAM = 3;
    static constexpr UWORD WIDTH_PARAM = 4;
    static constexpr UWORD MULTI_VOICE_PARAM = 5;
    static constexpr UWORD PAN_SPEED_PARAM = 8;
    static constexpr UWORD PAN_DEPTH_PARAM = 9;

    cModulatorChorusControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit);

private:
    void CreateComponents();
    void LayoutComponents();
    void CreateControls();
};
