// The rotary speaker's front panel: speed, width, balance, microphone
// separation and drive rotaries, the rotor power, diffuser, back panel,
// microphones, weight, mains and drive switches, and a rotor lamp that
// pulses with the unit's left tap meter point. The separation rotary and
// the picture beneath it show only while the microphones switch stands in
// its third position (SeperationActive). GUI thread.
#pragma once

#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"

class cMeterWidgetDriverWrapper;
class cPulsingLEDWidget;
class cRotaryWidget;
class cSwitchImages;

class cRotarySpeakerControlUnit : public cFXControlUnitBase
{
    Q_OBJECT
public:
    static constexpr int FX_UNIT_TYPE = 23;
    // The parameters of the rotary speaker program.
    static constexpr UBYTE SPEED_PARAM = 0;
    static constexpr UBYTE MAINS_PARAM = 1;
    static constexpr UBYTE MWEIGHT_PARAM = 2;
    static constexpr UBYTE BALANCE_PARAM = 3;
    static constexpr UBYTE BACK_PANEL_PARAM = 4;
    static constexpr UBYTE WIDTH_PARAM = 5;
    static constexpr UBYTE DIFFUSER_PARAM = 6;
    static constexpr UBYTE MIC_PARAM = 7;
    static constexpr UBYTE MIC_SEP_PARAM = 8;
    static constexpr UBYTE ROTOR_POWER_PARAM = 9;
    static constexpr UBYTE DRIVE_PARAM = 10;
    static constexpr UBYTE DRIVE_SWITCH_PARAM = 11;
    static constexpr int NUMBER_OF_PARAMS = 12;
    // The microphones switch's state that makes separation active.
    static constexpr UBYTE SEPARATION_STATE = 2;
    // The rotor lamp: the left tap meter point, faded in over this range
    // (1/256 dB).
    static constexpr SLONG LEFT_TAP_METER_TYPE = MeteringProtocol::METER_TYPE_FX_TAP_LEFT;
    static constexpr short LED_MINIMUM = -12000;
    static constexpr short LED_MAXIMUM = 0;

    cRotarySpeakerControlUnit(const char *name, cFormBase *parentForm, cFXUnit *unit);
    // The widgets and their drivers go with the form.
    ~cRotarySpeakerControlUnit() override;

    // The program's definitions are the same for every library entry.
    void ResetControlUnit() override {}

    // What a test reads. The rotary or switch of a parameter, null for the
    // other kind.
    cRotaryWidget *GetRotary(UBYTE parameter) const;
    cUserControlSwitch *GetSwitch(UBYTE parameter) const;
    cUserControlDriverWrapper *GetWrapper(UBYTE parameter) const;
    cPulsingLEDWidget *GetRotorLED() const { return mRotorLED; }
    cMeterWidgetDriverWrapper *GetRotorLEDDriver() const { return mRotorLEDDriver; }
    cImageWidget *GetSeparationPicture() const { return mSeparationPicture; }
    cTextDisplay *GetSourceName() const { return mSourceName; }
    cFXLibraryScroller *GetLibraryScroller() const { return mLibraryScroller; }

public slots:
    void LayoutComponents();
    // Shows the separation rotary and its picture in the microphones
    // switch's third state; otherwise takes the rotary from any surface
    // control and hides both.
    void SeperationActive();

private:
    void CreateComponents();
    void CreateControls();
    cUserControlSwitch *MakeSwitch(cSwitchImages *images);
    cRotaryWidget *MakeRotary();
    QWidget *Control(UBYTE parameter) const;

    cTextDisplay *mSourceName = nullptr;
    cFXLibraryScroller *mLibraryScroller = nullptr;
    cUserControlSwitch *mRotorPower = nullptr;
    cRotaryWidget *mSpeed = nullptr;
    cRotaryWidget *mWidth = nullptr;
    cRotaryWidget *mBalance = nullptr;
    cUserControlSwitch *mDiffuser = nullptr;
    cUserControlSwitch *mBackPanel = nullptr;
    cUserControlSwitch *mMicrophones = nullptr;
    cRotaryWidget *mSeparation = nullptr;
    cUserControlSwitch *mWeight = nullptr;
    cUserControlSwitch *mMains = nullptr;
    cRotaryWidget *mDrive = nullptr;
    cUserControlSwitch *mDriveSwitch = nullptr;
    cPulsingLEDWidget *mRotorLED = nullptr;
    cMeterWidgetDriverWrapper *mRotorLEDDriver = nullptr;
    cImageWidget *mSeparationPicture = nullptr;
    cUserControlDriverWrapper *mWrappers[NUMBER_OF_PARAMS] = {};
};
