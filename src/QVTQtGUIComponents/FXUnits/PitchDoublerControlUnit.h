// The pitch doubler's front panel: each voice's delay and cents faders, in
// the short and tall FX fader styles, on the model's artwork at their design
// rectangles. GUI thread.
#pragma once

#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"

class cFaderWidget;

class cPitchDoublerControlUnit : public cFXControlUnitBase
{
    Q_OBJECT
public:
    static constexpr int FX_UNIT_TYPE = 20;
    static constexpr UWORD LEFT_DELAY_PARAM = 0;
    static constexpr UWORD RIGHT_DELAY_PARAM = 1;
    static constexpr UWORD LEFT_CENT_PARAM = 12;
    static constexpr UWORD RIGHT_CENT_PARAM = 13;
    enum eFader
    {
        LEFT_DELAY_FADER,
        LEFT_CENTS_FADER,
        RIGHT_DELAY_FADER,
        RIGHT_CENTS_FADER,
        NUMBER_OF_FADERS
    };

    cPitchDoublerControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit);

    cFaderWidget *GetFader(int which) const;
    cUserControlDriverWrapper *GetFaderWrapper(int which) const;

private:
    void CreateComponents();
    void LayoutComponents();
    void CreateControls();

    cFaderWidget *mFaders[NUMBER_OF_FADERS] = {};
    cUserControlDriverWrapper *mFaderWrappers[NUMBER_OF_FADERS] = {};
};
