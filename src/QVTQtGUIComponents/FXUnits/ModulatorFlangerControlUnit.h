// The flanger's front panel: a column of five lit LFO buttons (four LFO
// types and the manual LFO) and a row of three pre-delay buttons, each group
// a radio group that drives a hidden multi-state switch bound to its
// parameter; the LFO speed rotary, or in its place the manual LFO rotary
// while the manual LFO is chosen; depth and regeneration rotaries; and the
// LFO phase split and width toggles with their LEDs. Every LED follows its
// button's or toggle's state, the red/green indicator the manual button's.
// GUI thread.
#pragma once

#include "QVTQtGUIComponents/FXUnits/ModulatorControlUnitBase.h"

#include <array>

class cLEDWidget;
class cRadioButtonContainer;
class cRotaryWidget;
struct sLEDImages;

class cModulatorFlangerControlUnit : public cModulatorControlUnitBase
{
    Q_OBJECT
public:
    static constexpr int FX_UNIT_TYPE = 3;
    // The parameters of the flanger program.
    static constexpr UWORD LFO_SELECTOR_PARAM = 0;
    static constexpr UWORD LFO_PHASE_SPLIT = 1;
    static constexpr UWORD LFO_SPEED_PARAM = 2;
    static constexpr UWORD DEPTH_PARAM = 3;
    static constexpr UWORD WIDTH_PARAM = 4;
    static constexpr UWORD REGEN_PARAM = 5;
    static constexpr UWORD PRE_DELAY_PARAM = 11;
    static constexpr UWORD MANUAL_LFO_PARAM = 12;
    // The LFO buttons, the manual one included, and the pre-delay buttons.
    static constexpr int NUMBER_OF_LFO_TYPES = 5;
    static constexpr int NUMBER_OF_PREDELAYS = 3;
    // The manual button's place in the LFO group (its selector state).
    static constexpr int MANUAL_BUTTON_INDEX = 4;

    cModulatorFlangerControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit);

    cSwitchWidget *GetLFOButton(int which) const;
    cLEDWidget *GetLFOLED(int which) const;
    cSwitchWidget *GetPreDelayButton(int which) const;
    cLEDWidget *GetPreDelayLED(int which) const;
    cLEDWidget *GetManualIndicator() const { return mManualIndicator; }
    cLEDWidget *GetPhaseSplitLED() const { return mPhaseSplitLED; }
    cLEDWidget *GetWidthLED() const { return mWidthLED; }
    cRadioButtonContainer *GetLFOGroup() const { return mLFOGroup; }
    cRadioButtonContainer *GetPreDelayGroup() const { return mPreDelayGroup; }

public slots:
    // The manual button's state: the manual LFO rotary shows in place of
    // the LFO speed rotary while it is on.
    void ManualLFOStateChangedSignal(UBYTE state);
    // A press on an LFO button asks for the shown rotary's surface control.
    void AutoLFOSwitchPressed();
    void ManualLFOSwitchPressed();

private:
    void CreateComponents();
    void LayoutComponents();
    void CreateControls();
    cLEDWidget *MakeLED(sLEDImages *images);
    // `led` lights while `source` (a button or a toggle) is not in state 0.
    template <class tSource> void Follow(tSource *source, cLEDWidget *led);
    void PlaceButton(cSwitchWidget *button, const QRect &design);

    cUserControlSwitch *mPhaseSplit = nullptr;
    cUserControlSwitch *mWidth = nullptr;
    cLEDWidget *mPhaseSplitLED = nullptr;
    cLEDWidget *mWidthLED = nullptr;
    cUserControlSwitch *mLFOSelector = nullptr;
    cUserControlSwitch *mPreDelaySelector = nullptr;
    cRadioButtonContainer *mLFOGroup = nullptr;
    cRadioButtonContainer *mPreDelayGroup = nullptr;
    std::array<cSwitchWidget *, NUMBER_OF_LFO_TYPES> mLFOButtons{};
    std::array<cLEDWidget *, NUMBER_OF_LFO_TYPES> mLFOLEDs{};
    cLEDWidget *mManualIndicator = nullptr;
    std::array<cSwitchWidget *, NUMBER_OF_PREDELAYS> mPreDelayButtons{};
    std::array<cLEDWidget *, NUMBER_OF_PREDELAYS> mPreDelayLEDs{};
    cRotaryWidget *mLFOSpeed = nullptr;
    cRotaryWidget *mManualLFO = nullptr;
    cRotaryWidget *mDepth = nullptr;
    cRotaryWidget *mRegen = nullptr;
};
