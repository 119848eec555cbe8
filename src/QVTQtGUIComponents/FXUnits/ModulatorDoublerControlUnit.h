// The doubler's front panel: pre-delay and depth on the red rotaries, pan
// speed and pan depth on the blue ones, and the width and multi-voice
// toggles. The program's LFO parameters have no control here. GUI thread.
#pragma once

#include "QVTQtGUIComponents/FXUnits/ModulatorControlUnitBase.h"

class cModulatorDoublerControlUnit : public cModulatorControlUnitBase
{
    Q_OBJECT
public:
    static constexpr int FX_UNIT_TYPE = 5;
    // The parameters of the doubler program.
    static constexpr UWORD DEPTH_PARAM = 3;
    static constexpr UWORD WIDTH_PARAM = 4;
    static constexpr UWORD PRE_DELAY_PARAM = 5;
    static constexpr UWORD MULTI_VOICE_PARAM = 6;
    static constexpr UWORD PAN_SPEED_PARAM = 7;
    static constexpr UWORD PAN_DEPTH_PARAM = 8;

    cModulatorDoublerControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit);

private:
    void CreateComponents();
    void LayoutComponents();
    void CreateControls();
};
