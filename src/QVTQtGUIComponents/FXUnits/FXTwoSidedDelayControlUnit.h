// What the front panels of the two-sided delays share: per side a delay
// time shown on a tap button that sets it from two presses, an endless
// rotary that turns it in milliseconds (also from a surface encoder through
// the rotary's delta driver) and a one-LED tap meter; and the link switch.
// While linked the right side follows the left: its tap, endless rotary
// and meter are greyed and no surface control may take them, nor may one
// take a delay the program fixes. A panel built on this makes the pieces
// where its layout wants them, binds them and places them; the drivers
// carry no touch-screen prefix. GUI thread; an encoder's turns arrive on
// the dispatch thread and are handed over.
#pragma once

#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"
#include "QtGUIComponents/Widgets/InfiniteRotaryWidget.h"

#include <array>

class cInfiniteDeltaDriverQObject;
class cValueWidget;

class cFXTwoSidedDelayControlUnit : public cFXControlUnitBase, public cDeltaChangeListener
{
    Q_OBJECT
public:
    static constexpr int NUMBER_OF_TAP_METER_STEPS = 1;
    static constexpr SLONG LEFT_TAP_METER_TYPE = MeteringProtocol::METER_TYPE_FX_TAP_LEFT;
    static constexpr SLONG RIGHT_TAP_METER_TYPE = MeteringProtocol::METER_TYPE_FX_TAP_RIGHT;
    // A tap up to 1.3 % slower than the longest delay still gives it (on
    // the time word).
    static constexpr double TAP_TOLERANCE = 1.013;

    enum eSide
    {
        LEFT,
        RIGHT,
        NUMBER_OF_SIDES
    };

    // What differs between the panels' sides.
    struct sSides
    {
        // The program whose tap-delay threshold lights the tap meters.
        ULONG mMeterProgram;
        // The delay time of each side, and the link.
        UWORD mDelayParameters[NUMBER_OF_SIDES];
        UWORD mLinkParameter;
        // Whether the taps' bindings keep a fixed delay from surface
        // controls; if not, the left tap is kept here with its rotary.
        bool mTapsHonourFixed;
    };

    cFXTwoSidedDelayControlUnit(const char *name, cFormBase *parentForm, cFXUnit *unit, eFXUnitType type,
                                const sSides &sides);
    ~cFXTwoSidedDelayControlUnit() override;

    // Any thread: a turn of an endless rotary by `delta` milliseconds.
    void DeltaChanged(cInfiniteRotaryWidget *rotary, short delta) override;

    // What a test reads.
    cUserControlSwitch *GetLinkSwitch() const { return mLinkSwitch; }
    cUserControlDriverWrapper *GetLinkWrapper() const { return mLinkWrapper; }
    cValueWidget *GetTap(eSide side) const { return mTaps[size_t(side)]; }
    cUserControlDriverWrapper *GetTapWrapper(eSide side) const { return mTapWrappers[size_t(side)]; }
    const sTapButton &GetTapState(eSide side) const { return mTapStates[size_t(side)]; }
    cInfiniteRotaryWidget *GetEndlessRotary(eSide side) const { return mEndless[size_t(side)]; }
    cInfiniteDeltaDriverQObject *GetDeltaDriver(eSide side) const { return mDeltaDrivers[size_t(side)]; }
    cMeterWidget *GetMeter(eSide side) const { return mMeters[size_t(side)]; }

public slots:
    void LeftTapPressed(long time);
    void RightTapPressed(long time);
    // The right side follows the left while `state` is not 0.
    void LinkSwitch(unsigned char state);

protected:
    // The pieces, each made where the panel's order of children wants it.
    // Both tap buttons in the two styles, as tap buttons, wired to the
    // press slots; no connection slot: a tap button stays armed from its
    // first press.
    void CreateTaps(const sFontStyle &valueStyle, const sFontStyle &unitsStyle);
    void CreateEndlessRotary(eSide side);
    // The rotary's driver (under the dispatch lock), and the panel as its
    // listener.
    void CreateDeltaDriver(eSide side);
    void CreateTapMeters();
    void CreateLinkSwitch();
    // Last, once every side's piece is made: the link switch, which changes
    // on the dispatch thread when a value arrives, greys the right side on
    // the GUI thread; its current state is applied at once.
    void ConnectLinkSwitch();

    // The driver of FX parameter `index`, named without the touch screen's
    // prefix; a fixed parameter's control is kept from surface controls
    // when `honourFixed`.
    cUserControlDriverWrapper *BindParameter(cUserControl *control, UWORD index, bool honourFixed = true);
    void BindTap(eSide side);
    void BindLink(bool honourFixed);

    // The value format of parameter `index` in the program's definitions.
    void ApplyFormat(cUserControlDriverWrapper *wrapper, UWORD index) const;
    // That of the link and of both delays.
    void ApplySideFormats();
    // Which delay controls a surface control may take, from the program;
    // the right side's also from the link.
    void ApplyDelaySuspension();
    UWORD DelayParameterOf(eSide side) const { return mSides.mDelayParameters[size_t(side)]; }

private:
    // The right side's controls are a surface control's only while neither
    // the program fixes its delay nor the link is on.
    void ApplyRightSuspension();
    void Tap(eSide side, long time);
    // GUI thread: the side's delay time moved by `delta` ms and posted.
    void Turn(eSide side, short delta);

    const sSides mSides;
    cUserControlSwitch *mLinkSwitch = nullptr;
    cUserControlDriverWrapper *mLinkWrapper = nullptr;
    std::array<cValueWidget *, NUMBER_OF_SIDES> mTaps{};
    std::array<cUserControlDriverWrapper *, NUMBER_OF_SIDES> mTapWrappers{};
    std::array<sTapButton, NUMBER_OF_SIDES> mTapStates{};
    std::array<cInfiniteRotaryWidget *, NUMBER_OF_SIDES> mEndless{};
    // Qt children of their rotaries, deleted first by the destructor, so
    // that no encoder delta reaches a panel being taken down.
    std::array<cInfiniteDeltaDriverQObject *, NUMBER_OF_SIDES> mDeltaDrivers{};
    std::array<cMeterWidget *, NUMBER_OF_SIDES> mMeters{};
    // Whether the program keeps each delay from surface controls.
    std::array<bool, NUMBER_OF_SIDES> mDelayFixed{};
    bool mLinked = false;
    short mTapMeterStep[NUMBER_OF_TAP_METER_STEPS] = {};
};
