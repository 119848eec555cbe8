/*
 * Measures the time between presses and publishes it as a delay value, while the LED control turns
 * meter values into flashes. For a unit key the program type drives the rest: when SetUnitType
 * sees a new one, it removes the links worked out from the old type, stores the new one and links
 * again. Tap picks global or unit output, takes the range and word format for it, and hands the
 * result to SendDelayMessage. Switch and LED controls share this class but make different links,
 * so press and meter handling check mLEDRole first.
 */
#include "QVTCommon/SoftControls/TapTempoSoftControl.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/FX/FXTapUtility.h"
#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/SoftControlAssignmentHelpers.h"
#include "QVTCommon/SoftSettings/TapTempoSoftSetting.h"

#include <algorithm>

namespace TapTempoSoftControlDetail
{
// The delay formats of the programs' tap parameters: words of 1/16 ms with
// the top bit flipped, and time words; any other is plain milliseconds.
constexpr ULONG FORMAT_SIXTEENTH_MS = 6;
constexpr ULONG FORMAT_TIME_WORD = 13;

// Turns a program's range limit into milliseconds so that Tap can compare it with a measured
// interval. For the sixteenth format, 0x9F40 with its top bit flipped is 0x1F40, or 8000, and 8000
// / 16 gives 500 ms.
qint64 WordToMs(UWORD word, ULONG format)
{
    switch (format)
    {
    case FORMAT_SIXTEENTH_MS: return SWORD(word ^ 0x8000) / 16;
    case FORMAT_TIME_WORD: return std::clamp<qint64>(qint64(UWORDToTime(word) * 1000.0), 0, 65535);
    default: return word;
    }
}

// Goes the other way from WordToMs: 500 ms shifted left by 4 is 8000 (0x1F40), and flipping the
// top bit gives 0x9F40. The sixteenth format holds at most 2047 ms, since 32767 / 16 rounds down
// to that; Tap's range check keeps longer intervals from reaching the shift.
UWORD MsToWord(qint64 ms, ULONG format)
{
    switch (format)
    {
    case FORMAT_SIXTEENTH_MS: return UWORD(UWORD(ms << 4) ^ 0x8000);
    case FORMAT_TIME_WORD: return TimeToUWORD(double(ms) / 1000.0);
    default: return UWORD(ms);
    }
}
} // namespace TapTempoSoftControlDetail

cTapTempoSoftControl::cTapTempoSoftControl(const char *name, const cTapTempoSoftSetting &setting, UWORD index,
                                           bool ledRole, cSoftLEDCallback *callback,
                                           const cSoftControlAssignmentHelpers *helpers, tMonotonicMsClock clock)
    : cSoftControl(name, NUMBER_OF_PARAMETERS, setting, index, ledRole, callback), mHelpers(helpers),
      mClock(clock ? std::move(clock) : tMonotonicMsClock(MonotonicMs)), mGlobal(setting.GetGlobal()),
      mFXUnit(setting.GetFXUnit()), mLeftSide(setting.GetLeftSide())
{
    if (setting.GetFunction() != SOFT_FUNCTION_TAP_TEMPO)
        ERR_TRACE("mFunction = %d", int(setting.GetFunction()));
    if (mHelpers == nullptr)
        return;
    if (mLEDRole && mGlobal)
        RequestOptionalParameterLink(mHelpers->GetMeteringRepeaterName(),
                                     cMeteringUtility::GetParamPoint(MeteringProtocol::METER_TYPE_GLOBAL_TAP, 0),
                                     GetName(), P_GLOBAL_METER, 0, false);
    if (!mLEDRole)
    {
        mGlobalTapTempoName = mHelpers->GetPrefix() + FXManagerProtocol::TAP_TEMPO_NAME;
        // This link is made for a unit key too, because a unit locked to global sends its taps
        // there.
        RequestOptionalParameterLink(GetName(), P_GLOBAL_TEMPO, mGlobalTapTempoName, FXManagerProtocol::P_TAP_GLOBAL_MS,
                                     0, false);
    }
    // mFXManagerName stays empty for a global key, and that is the test later methods use to leave
    // FX unit links alone.
    if (!mGlobal)
    {
        // Traced by the helpers for a unit beyond the 16.
        mFXManagerName = mHelpers->GetFXUnitNetObjectName(mFXUnit);
        if (!mFXManagerName.empty())
            RequestOptionalParameterLink(mFXManagerName, cFXTapUtility::GetFXProgramTypeParameter(mFXUnit), GetName(),
                                         P_PROGRAM_TYPE, 1, false);
    }
    mLinksMade = true;
}

void cTapTempoSoftControl::LinkFromFXManager(UWORD parameter, UWORD own, bool remove)
{
    if (parameter != 0 && !mFXManagerName.empty())
        RequestOptionalParameterLink(mFXManagerName, parameter, GetName(), own, 1, false, remove);
}

void cTapTempoSoftControl::CreateRemoveSwitchAssignments(bool remove)
{
    if (mFXManagerName.empty())
        return;
    // Here the control is the source and the FX manager the target, the reverse of
    // LinkFromFXManager. Both sides are linked whatever side the key is set to, because the linked
    // and BPM mode states can move a right key's output to the left.
    for (const bool left : {true, false})
        if (const UWORD parameter = cFXTapUtility::GetTapDelayParameter(mType, mFXUnit, left))
            RequestOptionalParameterLink(GetName(), left ? P_LEFT_DELAY : P_RIGHT_DELAY, mFXManagerName, parameter, 0,
                                         false, remove);
}

void cTapTempoSoftControl::CreateRemoveLinkedAssignment(bool remove)
{
    LinkFromFXManager(cFXTapUtility::GetTapDelayLinkedParameter(mType, mFXUnit), P_LINKED, remove);
}

void cTapTempoSoftControl::CreateRemoveLockedToGlobalAssignment(bool remove)
{
    LinkFromFXManager(cFXTapUtility::GetTapDelayLockedToGlobalParameter(mType, mFXUnit), P_LOCKED_TO_GLOBAL, remove);
}

void cTapTempoSoftControl::CreateRemoveBPMModeAssignment(bool remove)
{
    LinkFromFXManager(cFXTapUtility::GetTapDelayBPMModeParameter(mType, mFXUnit), P_BPM_MODE, remove);
}

void cTapTempoSoftControl::CreateRemoveLEDAssignments(bool remove)
{
    if (mHelpers == nullptr)
    {
        ERR_TRACE("SoftControlAssignmentHelpers is NULL");
        return;
    }
    if (mFXUnit >= cFXTapUtility::NUMBER_OF_FX_UNITS)
    {
        ERR_TRACE("FXUnit %d is not valid", int(mFXUnit));
        return;
    }
    for (const bool left : {true, false})
        if (const UWORD parameter = GetTapDelayMeterParameter(mType, mFXUnit, left))
            RequestOptionalParameterLink(mHelpers->GetMeteringRepeaterName(), parameter, GetName(),
                                         left ? P_LEFT_METER : P_RIGHT_METER, 0, false, remove);
}

UWORD cTapTempoSoftControl::GetTapDelayMeterParameter(ULONG type, UBYTE unit, bool left) const
{
    if (unit >= cFXTapUtility::NUMBER_OF_FX_UNITS)
    {
        ERR_TRACE("FXUnit %d is not valid", int(unit));
        return 0;
    }
    if (!cFXTapUtility::HasTapDelayMeterParameter(type))
        return 0;
    return cMeteringUtility::GetParamPoint(
        left ? MeteringProtocol::METER_TYPE_FX_TAP_LEFT : MeteringProtocol::METER_TYPE_FX_TAP_RIGHT, unit);
}

void cTapTempoSoftControl::SetUnitType(ULONG type)
{
    // A global key, or one of a unit beyond the 16, follows no FX unit.
    if (type == mType || mFXManagerName.empty())
        return;
    if (mLEDRole)
    {
        // Must run before mType changes: the parameters to unlink are worked out from the held
        // type, so a later call would name the new program's links and leave the old ones
        // standing.
        CreateRemoveLEDAssignments(true);
        // The meter that would have ended the current flash phase is no longer linked, so the LED
        // is put out here.
        SetLEDState(false);
    }
    else
    {
        CreateRemoveSwitchAssignments(true);
        CreateRemoveLinkedAssignment(true);
        CreateRemoveLockedToGlobalAssignment(true);
        CreateRemoveBPMModeAssignment(true);
        // The new program may have none of these switches, in which case no message would arrive
        // to clear the old states.
        mLinked = false;
        mLockedToGlobal = false;
        mBPMMode = false;
        mPreviousTap = false;
    }
    mType = type;
    if (mLEDRole)
    {
        CreateRemoveLEDAssignments(false);
    }
    else
    {
        CreateRemoveSwitchAssignments(false);
        CreateRemoveLinkedAssignment(false);
        CreateRemoveLockedToGlobalAssignment(false);
        CreateRemoveBPMModeAssignment(false);
    }
}

void cTapTempoSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (pressed && !mLEDRole)
        Tap();
}

void cTapTempoSoftControl::Tap()
{
    using namespace TapTempoSoftControlDetail;
    if (!mGlobal && (mFXManagerName.empty() || !cFXTapUtility::HasTapDelayParameter(mType)))
        return;
    const qint64 now = mClock();
    if (!mPreviousTap)
    {
        mPreviousTap = true;
        mPreviousTapMs = now;
        return;
    }
    qint64 interval = now - mPreviousTapMs;
    // Moved on before the range check, so a rejected press still starts the next measurement. With
    // a range of 100 to 2000 ms, presses at 0, 5000 and 5500 send nothing for the second and 500
    // ms for the third.
    mPreviousTapMs = now;
    qint64 minimum = cFXTapUtility::GetGlobalMsMin();
    qint64 maximum = cFXTapUtility::GetGlobalMsMax();
    // Format 0 reaches the default case of MsToWord, so a global tempo goes out in plain
    // milliseconds.
    ULONG format = 0;
    if (!SendsGlobal())
    {
        const bool left = IsLeftSideParam();
        format = cFXTapUtility::GetTapDelayParameterFormat(mType, left);
        minimum = WordToMs(cFXTapUtility::GetTapDelayParameterMin(mType, left), format);
        maximum = WordToMs(cFXTapUtility::GetTapDelayParameterMax(mType, left), format);
    }
    // Up to 20 % over the maximum counts as the maximum.
    if (interval > maximum && interval * 5 <= maximum * 6)
        interval = maximum;
    // With a maximum of 1000 ms, 1200 has just become 1000 (6000 <= 6000), while 1201 was left as
    // it is and is dropped here.
    if (interval < minimum || interval > maximum)
        return;
    SendDelayMessage(MsToWord(interval, format));
}

void cTapTempoSoftControl::SendDelayMessage(UWORD value)
{
    mInformMessage.SetLength(2);
    mInformMessage.SetDataBufferUWORD(value, 0);
    if (SendsGlobal())
        Publish(P_GLOBAL_TEMPO, mInformMessage);
    else
        Publish(IsLeftSideParam() ? P_LEFT_DELAY : P_RIGHT_DELAY, mInformMessage);
}

void cTapTempoSoftControl::FXUnitMeterMessage(const cJTNetMessage &message, bool left)
{
    // Both meters of the unit are linked, so the one for the other side has to be dropped here or
    // the two would fight over the LED.
    if (!mLEDRole || mGlobal || !cFXTapUtility::HasTapDelayMeterParameter(mType) || left != mLeftSide)
        return;
    const GAIN gain = UWORDToGain(message.GetDataBufferUWORD(0));
    SetLEDState(gain <= cFXTapUtility::GetTapDelayMeterOnThreshold(mType));
}

void cTapTempoSoftControl::GlobalMeterMessage(const cJTNetMessage &message)
{
    if (mLEDRole && mGlobal)
        SetLEDState(message.GetDataBufferUWORD(0) == 0);
}

void cTapTempoSoftControl::EntrypointMessage(cJTNetMessage &message)
{
    // Lets only the incoming parameters through to the shared length check; the three outgoing
    // ones, 0x1002, 0x1003 and 0x1008, go to the base class with anything else.
    switch (message.mMethod)
    {
    case P_PROGRAM_TYPE:
    case P_LINKED:
    case P_LEFT_METER:
    case P_RIGHT_METER:
    case P_LOCKED_TO_GLOBAL:
    case P_BPM_MODE:
    case P_GLOBAL_METER: break;
    default: cSoftControl::EntrypointMessage(message); return;
    }
    if (!ControlMessageHasLength(*this, message, 2))
        return;
    const UWORD value = message.GetDataBufferUWORD(0);
    switch (message.mMethod)
    {
    case P_PROGRAM_TYPE: SetUnitType(value); break;
    case P_LINKED: mLinked = cFXTapUtility::IsTapDelayLinked(mType, value); break;
    case P_LOCKED_TO_GLOBAL: mLockedToGlobal = cFXTapUtility::IsTapDelayLockedToGlobal(mType, value); break;
    case P_BPM_MODE: mBPMMode = cFXTapUtility::IsTapDelayInBPMMode(mType, value); break;
    case P_LEFT_METER: FXUnitMeterMessage(message, true); break;
    case P_RIGHT_METER: FXUnitMeterMessage(message, false); break;
    default: GlobalMeterMessage(message); break;
    }
}
