// The vocal shifter's front panel: per voice a semitones and a cents pot
// with their value texts, an octave switch (lit while the voice is an
// octave down) and a flatten button that puts the voice back to no shift;
// between the voices the width pot and the link switch. While linked,
// mirrors of the left voice's controls stand in the right voice's place:
// they show the left voice, move it, and pass touches on to the left pots
// as requests to attach a surface control. GUI thread.
#pragma once

#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"

class cRotaryValueWidget;
class cRotaryWidget;

class cVocalShifterControlUnit : public cFXControlUnitBase
{
    Q_OBJECT
public:
    static constexpr int FX_UNIT_TYPE = 19;
    static constexpr UWORD LEFT_CENTS_PARAM = 0;
    static constexpr UWORD LEFT_SEMITONES_PARAM = 1;
    static constexpr UWORD LEFT_OCTAVE_PARAM = 2;
    static constexpr UWORD RIGHT_CENTS_PARAM = 3;
    static constexpr UWORD RIGHT_SEMITONES_PARAM = 4;
    static constexpr UWORD RIGHT_OCTAVE_PARAM = 5;
    static constexpr UWORD WIDTH_PARAM = 6;
    static constexpr UWORD LINK_PARAM = 7;
    static constexpr int NUMBER_OF_PARAMS = 8;
    // No shift, on every shift parameter.
    static constexpr UWORD FLAT_VALUE = 0x8000;

    enum eSide
    {
        LEFT,
        RIGHT,
        MIRROR,
        NUMBER_OF_SIDES
    };

    cVocalShifterControlUnit(const char *name, cFormBase *parentForm, cFXUnit *unit);
    ~cVocalShifterControlUnit() override;

    // The panel shows every program of its type alike.
    void ResetControlUnit() override;

    // What a test reads.
    cRotaryValueWidget *GetSemitonesPot(eSide side) const { return mSemitones[side]; }
    cRotaryValueWidget *GetCentsPot(eSide side) const { return mCents[side]; }
    cUserControlSwitch *GetOctaveSwitch(eSide side) const { return mOctave[side]; }
    cSwitchWidget *GetFlattenButton(eSide side) const { return mFlatten[side]; }
    cUserControlSwitch *GetLinkSwitch() const { return mLinkSwitch; }
    cRotaryWidget *GetWidthPot() const { return mWidth; }
    // The driver of parameter `index`, null out of range or without one.
    cUserControlDriverWrapper *GetWrapper(UWORD index) const;
    cTextDisplay *GetSourceName() const { return mSourceName; }
    cFXLibraryScroller *GetLibraryScroller() const { return mLibraryScroller; }

public slots:
    void LayoutComponents();
    void FlattenLeft();
    void FlattenRight();
    void LinkPressed();

private:
    void CreateComponents();
    void ConnectMirrors(cRotaryValueWidget *left, cRotaryValueWidget *mirror);
    void CreateControls();
    void Flatten(UWORD semitones, UWORD cents, UWORD octave);

    cTextDisplay *mSourceName = nullptr;
    cFXLibraryScroller *mLibraryScroller = nullptr;
    cRotaryValueWidget *mSemitones[NUMBER_OF_SIDES] = {};
    cRotaryValueWidget *mCents[NUMBER_OF_SIDES] = {};
    cUserControlSwitch *mOctave[NUMBER_OF_SIDES] = {};
    cSwitchWidget *mFlatten[NUMBER_OF_SIDES] = {};
    cUserControlSwitch *mLinkSwitch = nullptr;
    cRotaryWidget *mWidth = nullptr;
    cUserControlDriverWrapper *mWrappers[NUMBER_OF_PARAMS] = {};
    // Set while the mirror octave switch takes the left one's state, which
    // then goes no further.
    bool mMirrorFollowing = false;
};
