// The symphonic chorus's front panel: LFO speed and depth on two rotaries,
// and the program scroller with its name left-aligned. The program's
// flagged parameters have no control here. GUI thread.
#pragma once

#include "QVTQtGUIComponents/FXUnits/ModulatorControlUnitBase.h"

class cModulatorSymphonicControlUnit : public cModulatorControlUnitBase
{
    Q_OBJECT
public:
    static constexpr int FX_UNIT_TYPE = 8;
    // The parameters of the second chorus program.
    static constexpr UWORD LFO_SPEED_PARAM = 2;
    static constexpr UWORD DEPTH_PARAM_PARAM = 3;

    cModulatorSymphonicControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit);

private:
    void CreateComponents();
    void LayoutComponents();
    void CreateControls();
};
