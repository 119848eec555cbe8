// The pitch doubler's front panel. Each voice has its delay and cents
// faders (the short and tall FX fader styles) with their read-outs, speed,
// depth and level rotaries, a level read-out and a modulation switch; one
// width rotary serves both. Touching a read-out takes or releases the
// surface control of the control it shows. The level rotaries step along
// the fader law up to 0 dB. While a voice's modulation is off a shade lies
// over its modulation area; the shades let touches through to the rotaries
// beneath and follow the switches only from their first change of state.
// The voices are not coupled. GUI thread.
#pragma once

#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"

class cFaderWidget;
class cImageWidget;
class cRotaryWidget;
class cTextDisplay;
class cTwinTextWidget;
class cUserControlSwitch;

class cPitchDoublerControlUnit : public cFXControlUnitBase
{
    Q_OBJECT
public:
    static constexpr int FX_UNIT_TYPE = 20;
    // The parameters of the pitch doubler program. Link (9), semitones
    // (14, 15) and octave (16, 17) are not on this panel.
    static constexpr UWORD LEFT_DELAY_PARAM = 0;
    static constexpr UWORD RIGHT_DELAY_PARAM = 1;
    static constexpr UWORD LEFT_LEVEL_PARAM = 2;
    static constexpr UWORD RIGHT_LEVEL_PARAM = 3;
    static constexpr UWORD LEFT_SPEED_PARAM = 4;
    static constexpr UWORD RIGHT_SPEED_PARAM = 5;
    static constexpr UWORD LEFT_DEPTH_PARAM = 6;
    static constexpr UWORD RIGHT_DEPTH_PARAM = 7;
    static constexpr UWORD WIDTH_PARAM = 8;
    static constexpr UWORD LEFT_MOD_ON_PARAM = 10;
    static constexpr UWORD RIGHT_MOD_ON_PARAM = 11;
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
    enum eVoice
    {
        LEFT_VOICE,
        RIGHT_VOICE,
        NUMBER_OF_VOICES
    };
    enum eRotary
    {
        SPEED_ROTARY,
        DEPTH_ROTARY,
        LEVEL_ROTARY,
        NUMBER_OF_VOICE_ROTARIES
    };
    // A voice's read-outs: the delay and cents faders' and the level
    // rotary's.
    enum eDisplay
    {
        DELAY_DISPLAY,
        CENTS_DISPLAY,
        LEVEL_DISPLAY,
        NUMBER_OF_VOICE_DISPLAYS
    };

    cPitchDoublerControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit);

    // Every library entry of the program has the same definitions.
    void ResetControlUnit() override {}

    // What a test reads; null out of range.
    cFaderWidget *GetFader(int which) const;
    cUserControlDriverWrapper *GetFaderWrapper(int which) const;
    cRotaryWidget *GetRotary(int voice, int which) const;
    cUserControlDriverWrapper *GetRotaryWrapper(int voice, int which) const;
    cTwinTextWidget *GetDisplay(int voice, int which) const;
    cUserControlSwitch *GetModulationSwitch(int voice) const;
    cUserControlDriverWrapper *GetModulationWrapper(int voice) const;
    cImageWidget *GetShade(int voice) const;
    cTextDisplay *GetActiveLabel(int voice) const;
    cRotaryWidget *GetWidthRotary() const { return mWidth; }
    cUserControlDriverWrapper *GetWidthWrapper() const { return mWidthWrapper; }
    cTextDisplay *GetSourceName() const { return mSourceName; }
    cFXLibraryScroller *GetLibraryScroller() const { return mLibraryScroller; }

public slots:
    void LayoutComponents();
    // A voice's shade shows while its modulation is off.
    void BlockLeft();
    void BlockRight();

private:
    struct sVoice
    {
        cRotaryWidget *mRotaries[NUMBER_OF_VOICE_ROTARIES] = {};
        cUserControlDriverWrapper *mRotaryWrappers[NUMBER_OF_VOICE_ROTARIES] = {};
        cTwinTextWidget *mDisplays[NUMBER_OF_VOICE_DISPLAYS] = {};
        cUserControlSwitch *mModulation = nullptr;
        cUserControlDriverWrapper *mModulationWrapper = nullptr;
        cImageWidget *mShade = nullptr;
        cTextDisplay *mActive = nullptr;
    };

    void CreateComponents();
    void CreateControls();
    void CreateFaders(int voice);
    void CreateRotaries(int voice);
    cRotaryWidget *MakeRotary();
    // A read-out whose touch toggles `control`'s surface connection.
    cTwinTextWidget *MakeDisplay(cUserControl *control);
    void BindVoice(int voice);
    // The level rotary on the fader law: the value link only, no range.
    cUserControlDriverWrapper *BindLevel(cRotaryWidget *rotary, UWORD index);
    void Block(int voice);

    cTextDisplay *mSourceName = nullptr;
    cFXLibraryScroller *mLibraryScroller = nullptr;
    cFaderWidget *mFaders[NUMBER_OF_FADERS] = {};
    cUserControlDriverWrapper *mFaderWrappers[NUMBER_OF_FADERS] = {};
    sVoice mVoices[NUMBER_OF_VOICES];
    cRotaryWidget *mWidth = nullptr;
    cUserControlDriverWrapper *mWidthWrapper = nullptr;
};
