// The "Tap Tempo" key: the time between two presses becomes a delay time,
// for the FX rack's global tap tempo ("FX Global Tap Tempo") or for the tap
// delay of one FX unit ("FX Manager %02d"), in the format of the unit's
// program. The LED flashes with the tempo meter: lit between its pulses.
//
// The switch control sends on 0x1008 (global, or a unit locked to global)
// or on the unit's left (0x1002) or right (0x1003) tap delay; it follows the
// unit's delay link, lock-to-global and BPM-mode switches. The LED control
// follows the global tap meter, or the tap meter of its side of the unit.
// Both follow the unit's program type and remake their links when it
// changes; the switch then forgets its last tap. A press before any
// program type has arrived is ignored (type 0 has no tap delay).
//
// Intervals are taken from a monotonic clock, so a wall-clock set between
// two taps measures nothing wrong. An interval up to 20 % over the maximum
// counts as the maximum; anything else outside the range is ignored, and
// the next press measures from this one.
//
// Parameters: 0x1000 program type in; 0x1001 delay link state in; 0x1002 /
// 0x1003 left / right delay out; 0x1004 / 0x1005 left / right meter in;
// 0x1006 locked to global in; 0x1007 BPM mode in; 0x1008 global tempo out;
// 0x1009 global meter in. All u16.
//
// Dispatch thread only.
#pragma once

#include "Common/Misc/MonotonicClock.h"
#include "QVTCommon/SoftControls/SoftControl.h"

#include <string>

class cTapTempoSoftSetting;
class cSoftControlAssignmentHelpers;

class cTapTempoSoftControl : public cSoftControl
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 10;
    static constexpr UWORD P_PROGRAM_TYPE = PARAMETER_BASE + 0;
    static constexpr UWORD P_LINKED = PARAMETER_BASE + 1;
    static constexpr UWORD P_LEFT_DELAY = PARAMETER_BASE + 2;
    static constexpr UWORD P_RIGHT_DELAY = PARAMETER_BASE + 3;
    static constexpr UWORD P_LEFT_METER = PARAMETER_BASE + 4;
    static constexpr UWORD P_RIGHT_METER = PARAMETER_BASE + 5;
    static constexpr UWORD P_LOCKED_TO_GLOBAL = PARAMETER_BASE + 6;
    static constexpr UWORD P_BPM_MODE = PARAMETER_BASE + 7;
    static constexpr UWORD P_GLOBAL_TEMPO = PARAMETER_BASE + 8;
    static constexpr UWORD P_GLOBAL_METER = PARAMETER_BASE + 9;

    // Without helpers no link is made. The clock measures the taps.
    cTapTempoSoftControl(const char *name, const cTapTempoSoftSetting &setting, UWORD index, bool ledRole,
                         cSoftLEDCallback *callback, const cSoftControlAssignmentHelpers *helpers,
                         tMonotonicMsClock clock = MonotonicMs);

    void EntrypointMessage(cJTNetMessage &message) override;

    void SetUnitType(ULONG type);
    ULONG GetUnitType() const { return mType; }
    bool GetLinked() const { return mLinked; }
    bool GetLockedToGlobal() const { return mLockedToGlobal; }
    bool GetBPMMode() const { return mBPMMode; }
    // The repeater parameter of the unit's left or right tap meter; 0 for
    // a program without one or an FX unit beyond the 16.
    UWORD GetTapDelayMeterParameter(ULONG type, UBYTE unit, bool left) const;

protected:
    void SwitchStateChangedAction(bool pressed) override;

private:
    bool IsLeftSideParam() const { return mLeftSide || mLinked || mBPMMode; }
    bool SendsGlobal() const { return mGlobal || mLockedToGlobal; }
    void Tap();
    void SendDelayMessage(UWORD value);
    void FXUnitMeterMessage(const cJTNetMessage &message, bool left);
    void GlobalMeterMessage(const cJTNetMessage &message);

    // Each makes (false) or removes (true) the links of the held type.
    void CreateRemoveSwitchAssignments(bool remove);
    void CreateRemoveLinkedAssignment(bool remove);
    void CreateRemoveLockedToGlobalAssignment(bool remove);
    void CreateRemoveBPMModeAssignment(bool remove);
    void CreateRemoveLEDAssignments(bool remove);
    void LinkFromFXManager(UWORD parameter, UWORD own, bool remove);

    const cSoftControlAssignmentHelpers *mHelpers;
    tMonotonicMsClock mClock;
    bool mGlobal;
    UBYTE mFXUnit;
    bool mLeftSide;
    std::string mGlobalTapTempoName;
    std::string mFXManagerName;
    ULONG mType = 0;
    bool mLinked = false;
    bool mLockedToGlobal = false;
    bool mBPMMode = false;
    bool mPreviousTap = false;
    qint64 mPreviousTapMs = 0;
};
