// The sub-harmonic synth's front panel: four rotaries (input bell, infra
// level, sub level, frequency), the phase-type switch, two stepped tap
// meters, the source feeding the unit and the library scroller, on the
// model's artwork at its design rectangles. GUI thread.
#pragma once

#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"

class cRotaryWidget;

class cSubHarmonicFXControlUnit : public cFXControlUnitBase
{
    Q_OBJECT
public:
    static constexpr int FX_UNIT_TYPE = 9;
    static constexpr UBYTE NUMBER_OF_METER_STEPS = 9;
    static constexpr UBYTE INPUT_BELL_PARAM = 0;
    static constexpr UBYTE INFRA_LEVEL_PARAM = 1;
    static constexpr UBYTE SUB_LEVEL_PARAM = 2;
    static constexpr UBYTE FREQUENCY_PARAM = 3;
    static constexpr UBYTE PHASE_TYPE_PARAM = 4;
    static constexpr UBYTE NUMBER_OF_ROTARIES = 4;
    static const short METER_STEP[NUMBER_OF_METER_STEPS];

    cSubHarmonicFXControlUnit(const char *name, cFormBase *parentForm, cFXUnit *unit);
    ~cSubHarmonicFXControlUnit() override;

    // Nothing of the panel depends on the program beyond its links.
    void ResetControlUnit() override {}

    cTextDisplay *GetSourceName() const { return mSourceName; }
    cFXLibraryScroller *GetLibraryScroller() const { return mLibraryScroller; }
    // By parameter, 0 to 3.
    cRotaryWidget *GetRotary(UBYTE parameter) const;
    cUserControlDriverWrapper *GetRotaryWrapper(UBYTE parameter) const;
    cUserControlSwitch *GetPhaseTypeSwitch() const { return mPhaseType; }
    cUserControlDriverWrapper *GetPhaseTypeWrapper() const { return mPhaseTypeWrapper; }
    cMeterWidget *GetLeftTapMeter() const { return mLeftTapMeter; }
    cMeterWidget *GetRightTapMeter() const { return mRightTapMeter; }

private:
    void CreateComponents();
    void LayoutComponents();
    void CreateControls();

    cTextDisplay *mSourceName = nullptr;
    cFXLibraryScroller *mLibraryScroller = nullptr;
    cRotaryWidget *mRotaries[NUMBER_OF_ROTARIES] = {};
    cUserControlDriverWrapper *mRotaryWrappers[NUMBER_OF_ROTARIES] = {};
    cUserControlSwitch *mPhaseType = nullptr;
    cUserControlDriverWrapper *mPhaseTypeWrapper = nullptr;
    cMeterWidget *mLeftTapMeter = nullptr;
    cMeterWidget *mRightTapMeter = nullptr;
};
