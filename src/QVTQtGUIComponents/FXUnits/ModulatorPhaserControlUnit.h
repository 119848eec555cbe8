// The phaser's front panel: seven small rotaries (LFO select, LFO speed,
// regeneration, the two filter banks, depth and offset), the mono/split
// LFO switch, and two LEDs that pulse with the unit's left and right tap
// levels from the metering repeater. GUI thread.
#pragma once

#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTQtGUIComponents/FXUnits/ModulatorControlUnitBase.h"

class cPulsingLEDWidget;

class cModulatorPhaserControlUnit : public cModulatorControlUnitBase
{
    Q_OBJECT
public:
    static constexpr int FX_UNIT_TYPE = 12;
    // The parameters of the phaser program.
    static constexpr UWORD PHASE_LFO_SELECT_PARAM = 0;
    static constexpr UWORD PHASE_LFO_SPLIT_PARAM = 1;
    static constexpr UWORD LFO_SPEED_PARAM = 2;
    static constexpr UWORD REGEN_PARAM = 7;
    static constexpr UWORD PHASER_FILTERS_A_PARAM = 12;
    static constexpr UWORD PHASER_FILTERS_B_PARAM = 13;
    static constexpr UWORD PHASE_DEPTH_PARAM = 14;
    static constexpr UWORD PHASE_OFFSET_PARAM = 15;
    // The meter types of the left and right LEDs.
    static constexpr SLONG LEFT_TAP_METER_TYPE = MeteringProtocol::METER_TYPE_FX_TAP_LEFT;
    static constexpr SLONG RIGHT_TAP_METER_TYPE = MeteringProtocol::METER_TYPE_FX_TAP_RIGHT;
    // The LEDs' range in 1/256 dB: off at the bottom, fully lit at the top.
    static constexpr short LED_MINIMUM = -12000;
    static constexpr short LED_MAXIMUM = 0;

    cModulatorPhaserControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit);

    cPulsingLEDWidget *GetLeftLED() const { return mLeftLED; }
    cPulsingLEDWidget *GetRightLED() const { return mRightLED; }

private:
    void CreateComponents();
    void LayoutComponents();
    void CreateControls();
    cPulsingLEDWidget *CreateLED(const char *what, SLONG meterType);

    cPulsingLEDWidget *mLeftLED = nullptr;
    cPulsingLEDWidget *mRightLED = nullptr;
};
