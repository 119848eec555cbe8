// The stereo transient designer's front panel: an upper row of controls for
// the left channel (pre gain, attack, sustain, post gain, transient and in
// switches) and a lower one for the right channel, the stereo link switch,
// and per row two pairs of indicators, a red lamp over a multi-state LED.
// While the link is on, a second set of left-channel controls stands in the
// lower row's place, so both rows show and set the left channel. A shadow
// lies over each shown row whose in switch is off; it lets touches through.
// GUI thread.
#pragma once

#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"

#include <array>

class cMultiLEDWidget;
class cRotaryWidget;

class cTransientDesignerControlUnit : public cFXControlUnitBase
{
    Q_OBJECT
public:
    static constexpr int FX_UNIT_TYPE = 24;
    static constexpr UBYTE PRE_GAIN_L_PARAM = 0;
    static constexpr UBYTE ATTACK_GAIN_L_PARAM = 1;
    static constexpr UBYTE SUSTAIN_GAIN_L_PARAM = 2;
    static constexpr UBYTE POST_GAIN_L_PARAM = 3;
    static constexpr UBYTE TRAN_CONT_L_PARAM = 4;
    static constexpr UBYTE IN_L_PARAM = 5;
    static constexpr UBYTE PRE_GAIN_R_PARAM = 6;
    static constexpr UBYTE ATTACK_GAIN_R_PARAM = 7;
    static constexpr UBYTE SUSTAIN_GAIN_R_PARAM = 8;
    static constexpr UBYTE POST_GAIN_R_PARAM = 9;
    static constexpr UBYTE TRAN_CONT_R_PARAM = 10;
    static constexpr UBYTE IN_R_PARAM = 11;
    static constexpr UBYTE STEREO_LINK_PARAM = 12;
    static constexpr UBYTE NUMBER_OF_METER_STEPS = 1;
    // The lamps light from -3 dB.
    static constexpr short METER_STEP = -768;

    // The rows: the linked one lies where the right one does.
    enum eRow
    {
        LEFT_ROW,
        LINKED_ROW,
        RIGHT_ROW,
        NUMBER_OF_ROWS
    };
    // A row's controls, in the order of their parameters.
    enum eControl
    {
        PRE_GAIN,
        ATTACK_GAIN,
        SUSTAIN_GAIN,
        POST_GAIN,
        TRAN_CONT,
        IN,
        NUMBER_OF_CONTROLS
    };
    static constexpr int NUMBER_OF_ROTARIES = 4;
    static constexpr int NUMBER_OF_INDICATORS = 8;

    cTransientDesignerControlUnit(const char *name, cFormBase *parentForm, cFXUnit *unit);
    ~cTransientDesignerControlUnit() override;

    // The panel shows every program of its type alike.
    void ResetControlUnit() override;

    // What a test reads; null out of range.
    cUserControl *GetControl(eRow row, eControl control) const;
    cRotaryWidget *GetRotary(eRow row, eControl control) const;
    cUserControlSwitch *GetSwitch(eRow row, eControl control) const;
    cUserControlDriverWrapper *GetWrapper(eRow row, eControl control) const;
    cUserControlSwitch *GetLinkSwitch() const { return mLinkSwitch; }
    cUserControlDriverWrapper *GetLinkWrapper() const { return mLinkWrapper; }
    // Indicators 1 to 8.
    QWidget *GetIndicator(int number) const;
    cMeterWidgetDriverWrapper *GetIndicatorDriver(int number) const;
    cImageWidget *GetShadow(eRow row) const;
    cTextDisplay *GetSourceName() const { return mSourceName; }
    cFXLibraryScroller *GetLibraryScroller() const { return mLibraryScroller; }

public slots:
    void LayoutComponents();
    void LinkSwitch();
    void LeftInChanged();
    void RightInChanged();
    void LinkLeftInChanged();

private:
    void CreateComponents();
    void CreateIndicators();
    void CreateControls();
    // The linked row's drivers, under their own names.
    cUserControlDriverWrapper *BindLinked(cUserControl *control, UBYTE parameter, bool honourFixed);
    bool Linked() const;
    static bool On(const cUserControlSwitch *control);
    // A row's shadow shows while its in switch is off.
    void FollowIn(eRow row);
    void ShowRow(eRow row, bool visible);
    void ReleaseRotaries(eRow row);

    cTextDisplay *mSourceName = nullptr;
    cFXLibraryScroller *mLibraryScroller = nullptr;
    std::array<std::array<cUserControl *, NUMBER_OF_CONTROLS>, NUMBER_OF_ROWS> mControls{};
    std::array<std::array<cUserControlDriverWrapper *, NUMBER_OF_CONTROLS>, NUMBER_OF_ROWS> mWrappers{};
    cUserControlSwitch *mLinkSwitch = nullptr;
    cUserControlDriverWrapper *mLinkWrapper = nullptr;
    std::array<QWidget *, NUMBER_OF_INDICATORS> mIndicators{};
    std::array<cImageWidget *, NUMBER_OF_ROWS> mShadows{};
    short mMeterSteps[NUMBER_OF_METER_STEPS] = {METER_STEP};
};
