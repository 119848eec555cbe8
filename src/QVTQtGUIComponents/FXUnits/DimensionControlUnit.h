// The dimension chorus's front panel: a row of six mode buttons (off, 1,
// 2, 3, 4 and E) of which exactly one is lit, driving one hidden six-state
// switch bound to the mode parameter, so that a press posts the mode and a
// mode arriving from the unit lights its button; an insert/send switch and
// a stepped level meter on the unit's left tap point. GUI thread.
#pragma once

#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"

class cRadioButtonContainer;

class cDimensionControlUnit : public cFXControlUnitBase
{
    Q_OBJECT
public:
    static constexpr int FX_UNIT_TYPE = 35;
    // The parameters of the dimension chorus program.
    static constexpr UBYTE DIMENSION_MODE_PARAM = 0;
    static constexpr UBYTE DIMENSION_INSERT_SEND_PARAM = 1;
    // The modes, each the index of its button and the mode switch's state.
    static constexpr int NUMBER_OF_MODES = 6;
    static constexpr UBYTE MODE_OFF = 0;
    static constexpr UBYTE MODE_1 = 1;
    static constexpr UBYTE MODE_2 = 2;
    static constexpr UBYTE MODE_3 = 3;
    static constexpr UBYTE MODE_4 = 4;
    static constexpr UBYTE MODE_E = 5;
    // The level meter's steps (1/256 dB) over its range.
    static constexpr int NUMBER_OF_METER_STEPS = 10;
    static const short METER_STEP[NUMBER_OF_METER_STEPS];
    static constexpr short METER_MINIMUM = -13312;
    static constexpr SLONG LEFT_TAP_METER_TYPE = MeteringProtocol::METER_TYPE_FX_TAP_LEFT;

    cDimensionControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit);
    // The widgets and their drivers go with the form.
    ~cDimensionControlUnit() override;

    // A new library entry of the same program changes nothing the panel
    // shows.
    void ResetControlUnit() override {}

    // What a test reads.
    cUserControlSwitch *GetModeSwitch() const { return mModeSwitch; }
    cSwitchWidget *GetModeButton(int mode) const;
    cRadioButtonContainer *GetModeButtons() const { return mModeButtonGroup; }
    cUserControlSwitch *GetInsertSendSwitch() const { return mInsertSend; }
    cUserControlDriverWrapper *GetModeWrapper() const { return mModeWrapper; }
    cUserControlDriverWrapper *GetInsertSendWrapper() const { return mInsertSendWrapper; }
    cMeterWidget *GetMeter() const { return mMeter; }
    cTextDisplay *GetSourceName() const { return mSourceName; }
    cFXLibraryScroller *GetLibraryScroller() const { return mLibraryScroller; }

private:
    void CreateComponents();
    void LayoutComponents();
    void CreateControls();

    cTextDisplay *mSourceName = nullptr;
    cFXLibraryScroller *mLibraryScroller = nullptr;
    cUserControlSwitch *mModeSwitch = nullptr;
    cRadioButtonContainer *mModeButtonGroup = nullptr;
    // In mode order; the buttons are the panel's Qt children.
    cSwitchWidget *mModeButtons[NUMBER_OF_MODES] = {};
    cUserControlSwitch *mInsertSend = nullptr;
    cMeterWidget *mMeter = nullptr;
    cUserControlDriverWrapper *mModeWrapper = nullptr;
    cUserControlDriverWrapper *mInsertSendWrapper = nullptr;
};
