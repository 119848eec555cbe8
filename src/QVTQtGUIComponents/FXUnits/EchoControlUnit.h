// The tape echo's front panel: input gain, repeat rate, a large seven-way
// mode selector, intensity, bass, treble and echo volume rotaries, a noise
// switch, and a signal lamp and a VU needle that both read the unit's left
// tap meter point. Every control is a plain binding to its parameter.
// GUI thread.
#pragma once

#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"

class cMeterWidgetDriverWrapper;
class cRotaryWidget;
class cVUMeterWidget;

class cEchoControlUnit : public cFXControlUnitBase
{
    Q_OBJECT
public:
    static constexpr int FX_UNIT_TYPE = 34;
    // The parameters of the echo program.
    static constexpr UBYTE INPUT_GAIN_PARAM = 0;
    static constexpr UBYTE REPEAT_RATE_PARAM = 1;
    static constexpr UBYTE MODE_SELECT_PARAM = 2;
    static constexpr UBYTE INTENSITY_PARAM = 3;
    static constexpr UBYTE BASS_PARAM = 4;
    static constexpr UBYTE TREBLE_PARAM = 5;
    static constexpr UBYTE ECHO_VOLUME_PARAM = 6;
    static constexpr UBYTE ECHO_NOISE_PARAM = 7;
    static constexpr int NUMBER_OF_PARAMS = 8;
    // Both meters read the same point; the lamp is one step lit at -15 dB.
    static constexpr SLONG METER_TYPE = MeteringProtocol::METER_TYPE_FX_TAP_LEFT;
    static constexpr UBYTE NUMBER_OF_METER_STEPS = 1;
    static constexpr short METER_STEP[NUMBER_OF_METER_STEPS] = {-3840};

    cEchoControlUnit(const char *name, cFormBase *parentForm, cFXUnit *unit);

    // Every library entry of the program has the same definitions.
    void ResetControlUnit() override {}

    // What a test reads: the rotary or switch of a parameter (null for the
    // other kind) and its driver wrapper.
    cRotaryWidget *GetRotary(UBYTE parameter) const;
    cUserControlSwitch *GetNoiseSwitch() const { return mNoise; }
    cUserControlDriverWrapper *GetWrapper(UBYTE parameter) const;
    cMeterWidget *GetSignalLED() const { return mSignalLED; }
    cImageWidget *GetVUBezel() const { return mVUBezel; }
    cVUMeterWidget *GetVUMeter() const { return mVUMeter; }
    cMeterWidgetDriverWrapper *GetVUDriver() const { return mVUDriver; }
    cTextDisplay *GetSourceName() const { return mSourceName; }
    cFXLibraryScroller *GetLibraryScroller() const { return mLibraryScroller; }

private slots:
    void LayoutComponents();

private:
    void CreateComponents();
    void CreateControls();
    cRotaryWidget *MakeRotary(bool large);
    void CreateVUMeter();

    cTextDisplay *mSourceName = nullptr;
    cFXLibraryScroller *mLibraryScroller = nullptr;
    // By parameter; the noise switch's place stays empty.
    cRotaryWidget *mRotaries[NUMBER_OF_PARAMS] = {};
    cUserControlSwitch *mNoise = nullptr;
    cMeterWidget *mSignalLED = nullptr;
    cImageWidget *mVUBezel = nullptr;
    cVUMeterWidget *mVUMeter = nullptr;
    cMeterWidgetDriverWrapper *mVUDriver = nullptr;
    cUserControlDriverWrapper *mWrappers[NUMBER_OF_PARAMS] = {};
};
