// The compressor page's joint editing: in linked mode one value goes to a
// control kind in every band, in relative mode every band of a kind moves
// by the same step and keeps its spacing. The band control the user
// touches hands its range and value to the hidden link or relative
// control, which the external controller or the user then moves. GUI
// thread.
#include "TouchScreen/Forms/PravelControlForm.h"

#include "QVTCommon/TouchScreen/Dynamics/DynamicsUnitClient.h"
#include "QVTQtGUIComponents/FXUnits/FXMouseRedirectingValueWidget.h"
#include "QVTQtGUIComponents/FXUnits/UserControlSwitch.h"
#include "QVTQtGUIComponents/SystemBuilderIdleWait.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <algorithm>
#include <vector>

namespace PravelControlFormJointDetail
{
// Takes the wrapper itself instead of a point number, so it also serves the link and relative
// wrappers. A missing wrapper or interpreter reads as 0.
UWORD CurrentValue(const cUserControlDriverWrapper *wrapper)
{
    const cJTCCValueInterpreterQObject *value = wrapper != nullptr ? wrapper->GetValueInterpreter() : nullptr;
    return value != nullptr ? value->GetCurrentValue() : 0;
}

// The relative step of the wrappers given, in order.
void StepAll(const std::vector<cUserControlDriverWrapper *> &wrappers, int step, UWORD minimum, UWORD maximum)
{
    if (step == 0)
        return;
    // All values are read before any is posted, so every check below works on one picture of the
    // group. They are held as int because a value plus a negative step can fall below zero.
    std::vector<int> current;
    for (cUserControlDriverWrapper *wrapper : wrappers)
        current.push_back(CurrentValue(wrapper));
    // One band already at the limit in the direction of travel stops the whole group, since moving
    // the others would change the spacing.
    for (int value : current)
        if ((step > 0 && value >= maximum) || (step < 0 && value <= minimum))
            return;
    // A band that would pass its limit shortens the step for every band.
    int shortest = step;
    for (int value : current)
    {
        // The move is what the range leaves of the step for this band. With a range of 0 to 100,
        // values 40, 70 and 95 and a step of +10, the moves are 10, 10 and 5, so all go up by 5 to
        // 45, 75 and 100. For a negative step the shortest move is the largest number, hence the
        // max.
        const int move = int(cDynamicsProgramDefines::RangeLimitValue(value + step, minimum, maximum)) - value;
        shortest = step > 0 ? std::min(shortest, move) : std::max(shortest, move);
    }
    std::vector<UWORD> next;
    for (int value : current)
        next.push_back(cDynamicsProgramDefines::RangeLimitValue(value + shortest, minimum, maximum));
    // Last check before anything is sent: if one band would stay where it is, none is posted.
    for (size_t i = 0; i < current.size(); ++i)
        if (int(next[i]) == current[i])
            return;
    // Values and wrappers match by index. Each wrapper must be non-null here, although reading its
    // value above tolerates null.
    for (size_t i = 0; i < wrappers.size(); ++i)
        wrappers[i]->PostContinuousControllerValue(next[i]);
}
} // namespace PravelControlFormJointDetail

// Bit 0 decides how joint editing reaches the band controls: set, their external control is
// suspended; clear, their touches are redirected. The redirections are set up once in
// ConnectMultiBCompJointEditing while the mode change reads the bit again, so both must see the
// same value.
bool cPravelControlForm::ExternalControlBit() const { return (int(GetControlFlags()) & 1) != 0; }

// Bands of a kind are consecutive points, and the band is not checked here. MBC_ACTIVE_NONE gives
// NUMBER_OF_PRAVEL_PARAM_POINTS, which is one past the last point.
int cPravelControlForm::JointPoint(ePravelMBCActiveControl kind, int band)
{
    switch (kind)
    {
    case MBC_ACTIVE_ATTACK:
        return PRAVEL_POINT_MBC_ATTACK + band;
    case MBC_ACTIVE_RELEASE:
        return PRAVEL_POINT_MBC_RELEASE + band;
    case MBC_ACTIVE_THRESHOLD:
        return PRAVEL_POINT_MBC_THRESHOLD + band;
    case MBC_ACTIVE_GAIN:
        return PRAVEL_POINT_MBC_GAIN + band;
    case MBC_ACTIVE_RATIO:
        return PRAVEL_POINT_MBC_RATIO + band;
    default:
        return NUMBER_OF_PRAVEL_PARAM_POINTS;
    }
}

ePravelParamType cPravelControlForm::JointType(ePravelMBCActiveControl kind)
{
    // Band 0 stands for all four, as the bands of a kind share one type. The kind must not be
    // MBC_ACTIVE_NONE, which has no point; the callers rule it out first.
    return cDynamicsProgramDefines::GetParamType(JointPoint(kind, 0));
}

cUserControl *cPravelControlForm::JointControl(ePravelMBCActiveControl kind, int band) const
{
    // Only the band is checked, so the -1 of an activation without a band gives null instead of
    // the point of a neighbouring kind.
    return band >= 0 && band < BANDS ? GetPointControl(JointPoint(kind, band)) : nullptr;
}

void cPravelControlForm::ConnectMultiBCompJointEditing()
{
    // The callback reads the pending kind and band when it fires, not when it is created, so it
    // completes whichever activation was stored last.
    mHandOverWait = new cSystemBuilderIdleWait([this] { CompleteActiveControl(mPendingKind, mPendingBand); },
                                               mName + ": the joint control handed over anyway", true, this);
    // The unit is about to take a stored status or its defaults: joint
    // editing would spread values that are about to change.
    if (mClient != nullptr)
        connect(mClient, &cDynamicsUnitClient::SetStatusWarning, this,
                [this] { SetMultiBCompControlMode(MBC_CONTROL_NORMAL); });
    const ePravelMBCActiveControl kinds[] = {MBC_ACTIVE_ATTACK, MBC_ACTIVE_RELEASE, MBC_ACTIVE_THRESHOLD,
                                             MBC_ACTIVE_GAIN, MBC_ACTIVE_RATIO};
    for (int b = 0; b < BANDS; ++b)
        for (ePravelMBCActiveControl kind : kinds)
            if (auto *control = qobject_cast<cFXMouseRedirectingValueWidget *>(JointControl(kind, b)))
            {
                connect(control, &cValueWidgetBase::Pressed, this,
                        [this, kind, b] { SetMultiBCompActiveControl(kind, static_cast<signed char>(b)); });
                // Without an external controller the touch itself drives the
                // joint control; the control mode decides when it passes on.
                if (!ExternalControlBit())
                {
                    control->EventRedirectTo(mMBCLinkControl, true);
                    // Attack and release are left out because relative mode does not step them;
                    // only threshold, gain and ratio can drive the relative control.
                    if (kind != MBC_ACTIVE_ATTACK && kind != MBC_ACTIVE_RELEASE)
                        control->EventRedirectTo(mMBCRelControl, true);
                }
            }
    // When either hidden control loses its connection, the active kind has to be dropped.
    for (cUserControl *control : {static_cast<cUserControl *>(mMBCLinkControl),
                                  static_cast<cUserControl *>(mMBCRelControl)})
        connect(control, &cUserControl::ConnectionChanged, this, &cPravelControlForm::MultiBCompLinkRelConectionChanged);
    // Both hidden wrappers and their interpreters are used unchecked, so they must be made before
    // this runs.
    connect(mMBCLinkWrapper->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &cPravelControlForm::MultiBCompLinkedControlChange);
    connect(mMBCRelWrapper->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &cPravelControlForm::MultiBCompRelativeControlChange);
}

void cPravelControlForm::SetAllMultiBCompControlsDisplayAsDisconnectedFromExternalControl()
{
    // Covers all five kinds in all four bands, so the caller need not know which kind was shown as
    // connected.
    for (sMBCBand &band : mMBC)
        for (cUserControl *control : {static_cast<cUserControl *>(band.mAttack), static_cast<cUserControl *>(band.mRelease),
                                      static_cast<cUserControl *>(band.mGain), static_cast<cUserControl *>(band.mThreshold),
                                      static_cast<cUserControl *>(band.mRatio)})
            control->DisplayAsDisconnectedFromExternalControl();
}

void cPravelControlForm::SetMultiBCompControlMode(ePravelMBCControlMode mode)
{
    // Also ends a nested call for the same mode, since the new mode is stored before the switches
    // are set further down.
    if (mode == mMBCControlMode)
        return;
    // A waiting hand-over belongs to the old mode and would otherwise complete under the new one.
    // The wait does not exist until ConnectMultiBCompJointEditing has run, hence the null check.
    if (mHandOverWait != nullptr)
        mHandOverWait->Cancel();
    // The hidden controls let go before the mode changes, so neither stays attached to a kind that
    // the new mode may not support.
    for (cUserControl *target : {static_cast<cUserControl *>(mMBCLinkControl), static_cast<cUserControl *>(mMBCRelControl)})
        if (target->IsControlConnected())
            target->PublicRequestDisconnection();
    if (!ExternalControlBit())
        SetAllMultiBCompControlsDisplayAsDisconnectedFromExternalControl();
    mMBCActiveControl = MBC_ACTIVE_NONE;
    mMBCControlMode = mode;
    // Both joint modes take over gain, threshold and ratio; attack and release follow only in
    // linked mode. In relative mode the timings therefore keep working band by band.
    const bool joint = mode == MBC_CONTROL_LINKED || mode == MBC_CONTROL_RELATIVE;
    const bool linked = mode == MBC_CONTROL_LINKED;
    if (ExternalControlBit())
        for (sMBCBand &band : mMBC)
        {
            band.mAttack->SetExternalControlSuspended(linked);
            band.mRelease->SetExternalControlSuspended(linked);
            band.mGain->SetExternalControlSuspended(joint);
            band.mThreshold->SetExternalControlSuspended(joint);
            band.mRatio->SetExternalControlSuspended(joint);
        }
    else
        for (sMBCBand &band : mMBC)
        {
            band.mAttack->SetMouseRedirectingEnabled(linked);
            band.mRelease->SetMouseRedirectingEnabled(linked);
            band.mGain->SetMouseRedirectingEnabled(joint);
            band.mThreshold->SetMouseRedirectingEnabled(joint);
            band.mRatio->SetMouseRedirectingEnabled(joint);
        }
    // The crossovers are no part of joint editing, so one still holding the external controller
    // gives it up.
    if (joint)
        for (cValueWidget *crossover : mMBCCrossover)
            if (crossover->IsControlConnected())
                crossover->PublicRequestDisconnection();
    // Relative mode does not suspend the timings, so a connection one of them still holds is
    // dropped explicitly here.
    if (mode == MBC_CONTROL_RELATIVE)
        for (sMBCBand &band : mMBC)
            for (cUserControl *control : {static_cast<cUserControl *>(band.mAttack), static_cast<cUserControl *>(band.mRelease)})
                if (control->IsControlConnected())
                    control->PublicRequestDisconnection();
    // Both switches are set from the mode, whichever way it was changed, so at most one is on, and
    // both go off when a status warning returns the page to normal.
    mMBCLinkSwitch->SetState(linked ? 1 : 0);
    mMBCRelSwitch->SetState(mode == MBC_CONTROL_RELATIVE ? 1 : 0);
    TFTConnectionEstablished();
}

void cPravelControlForm::SetMultiBCompActiveControl(ePravelMBCActiveControl kind, signed char band)
{
    // A newer touch replaces an activation still waiting for the builder, even if this one ends up
    // making nothing active.
    if (mHandOverWait != nullptr)
        mHandOverWait->Cancel();
    const bool timing = kind == MBC_ACTIVE_ATTACK || kind == MBC_ACTIVE_RELEASE;
    cUserControl *target = nullptr;
    if (mMBCControlMode == MBC_CONTROL_NORMAL)
        kind = MBC_ACTIVE_NONE;
    else if (mMBCControlMode == MBC_CONTROL_RELATIVE && timing)
    {
        // Touching attack or release in relative mode leaves that mode altogether. The nested call
        // has already released the hidden controls, so the rest runs with no target and no kind.
        SetMultiBCompControlMode(MBC_CONTROL_NORMAL);
        kind = MBC_ACTIVE_NONE;
    }
    else
        target = mMBCControlMode == MBC_CONTROL_RELATIVE ? static_cast<cUserControl *>(mMBCRelControl)
                                                         : static_cast<cUserControl *>(mMBCLinkControl);
    bool detached = false;
    // Only a hidden control that really held the external controller counts as detached and causes
    // a wait. Without the external controller the old display is cleared at once and the hand-over
    // completes within this call.
    if (ExternalControlBit())
    {
        if (target != nullptr && target->IsControlConnected())
        {
            target->PublicRequestDisconnection();
            detached = true;
        }
    }
    else
    {
        mMBCActiveControl = MBC_ACTIVE_NONE;
        SetAllMultiBCompControlsDisplayAsDisconnectedFromExternalControl();
    }
    // The links of the hand-over must not cross the detaching ones: a busy
    // builder is waited for, without holding the screen.
    if (detached && kind != MBC_ACTIVE_NONE && mHandOverWait != nullptr)
    {
        // The wait's callback takes no arguments, so the activation is kept in members until
        // CompleteActiveControl picks it up.
        mPendingKind = kind;
        mPendingBand = band;
        mHandOverWait->Request();
        return;
    }
    // Reached directly when nothing was detached, when no kind is to become active, or when there
    // is no wait object.
    CompleteActiveControl(kind, band);
}

void cPravelControlForm::CompleteActiveControl(ePravelMBCActiveControl kind, signed char band)
{
    cUserControl *target = nullptr;
    cUserControlDriverWrapper *wrapper = nullptr;
    // The mode is read again here because time may have passed since the touch. Target and wrapper
    // are chosen together, so a target always comes with its own wrapper.
    if (kind != MBC_ACTIVE_NONE && mMBCControlMode == MBC_CONTROL_RELATIVE)
    {
        target = mMBCRelControl;
        wrapper = mMBCRelWrapper;
    }
    else if (kind != MBC_ACTIVE_NONE && mMBCControlMode == MBC_CONTROL_LINKED)
    {
        target = mMBCLinkControl;
        wrapper = mMBCLinkWrapper;
    }
    if (target != nullptr)
    {
        // Without a valid band there is no value to hand over and no connection is requested, but
        // the kind still becomes active and its controls still show as connected.
        if (band >= 0 && band < BANDS)
        {
            const sPravelParamTypeRecord &range = cDynamicsProgramDefines::GetParameterType(JointType(kind));
            const UWORD value = PointValue(JointPoint(kind, band));
            // The handed-over value is remembered before it is posted, so its echo can be
            // recognised. In linked mode the echo would otherwise copy the touched band's value to
            // every band before the user moves anything; in relative mode it would count as a
            // step.
            if (mMBCControlMode == MBC_CONTROL_RELATIVE)
                mLastRelativeValue = value;
            else
            {
                mLastLinkedValue = value;
                mLinkedValuePending = true;
            }
            // The hidden control serves several kinds, so the range of the new kind travels with
            // the value.
            wrapper->PostContinuousControllerRangeAndValue(range.mMinimum, range.mMaximum, value);
            target->PublicRequestConnection();
        }
        // All four bands show as connected, not just the touched one, because the next move
        // changes them all. Each band must have a control of this kind.
        for (int b = 0; b < BANDS; ++b)
            JointControl(kind, b)->DisplayAsConnectedToExternalControl();
    }
    else
        kind = MBC_ACTIVE_NONE;
    mMBCActiveControl = kind;
    TFTConnectionEstablished();
}

void cPravelControlForm::MultiBCompLinkedControlChange()
{
    if (mMBCControlMode != MBC_CONTROL_LINKED)
        return;
    UWORD value = PravelControlFormJointDetail::CurrentValue(mMBCLinkWrapper);
    // Only values before the first real change are filtered. If 500 is handed over, its echo is
    // ignored; 510 then goes to every band, and a later return to 500 does too, because the
    // pending flag is off by then.
    if (mLinkedValuePending && value == mLastLinkedValue)
        return; // the echo of the value just handed over
    mLinkedValuePending = false;
    if (mMBCActiveControl == MBC_ACTIVE_NONE)
        return;
    const sPravelParamTypeRecord &range = cDynamicsProgramDefines::GetParameterType(JointType(mMBCActiveControl));
    // Limited to the active kind's range, so no band is sent a value outside it.
    value = cDynamicsProgramDefines::RangeLimitValue(value, range.mMinimum, range.mMaximum);
    // Every band, the hidden one of the three-band type too.
    for (int b = 0; b < BANDS; ++b)
        GetPointWrapper(JointPoint(mMBCActiveControl, b))->PostContinuousControllerValue(value);
}

void cPravelControlForm::MultiBCompRelativeControlChange()
{
    if (mMBCControlMode != MBC_CONTROL_RELATIVE)
        return;
    const UWORD value = PravelControlFormJointDetail::CurrentValue(mMBCRelWrapper);
    // The handed-over value or a repeated one makes no step, as the base is already equal to it.
    if (value == mLastRelativeValue)
        return;
    // The base moves on with every change, even if no kind takes the step or a band at its limit
    // blocks it. From 1000, a value of 1012 is a step of +12; if that is blocked, going back to
    // 1008 is a step of -4 and acts straight away.
    const int step = int(value) - int(mLastRelativeValue);
    mLastRelativeValue = value;
    if (mMBCActiveControl != MBC_ACTIVE_THRESHOLD && mMBCActiveControl != MBC_ACTIVE_GAIN &&
        mMBCActiveControl != MBC_ACTIVE_RATIO)
        return;
    const sPravelParamTypeRecord &range = cDynamicsProgramDefines::GetParameterType(JointType(mMBCActiveControl));
    auto wrapper = [this](int b) { return GetPointWrapper(JointPoint(mMBCActiveControl, b)); };
    // The three-band type steps bands 0, 1 and 3. Band 2 is left out completely, so its value
    // neither moves nor holds the others back at a limit. Without a client the four-band step
    // applies.
    if (mClient != nullptr && mClient->GetDynamicsType() == DYNAMICS_TYPE_MBC_3_BAND)
        SetMultiBComp3ToRelativeValue(wrapper(0), wrapper(1), wrapper(3), step, range.mMinimum, range.mMaximum);
    else
        SetMultiBComp4ToRelativeValue(wrapper(0), wrapper(1), wrapper(2), wrapper(3), step, range.mMinimum,
                                      range.mMaximum);
}

// Uses no state of the form: the group is exactly the wrappers passed in, and the caller chooses
// which bands they stand for.
void cPravelControlForm::SetMultiBComp3ToRelativeValue(cUserControlDriverWrapper *w1, cUserControlDriverWrapper *w2,
                                                       cUserControlDriverWrapper *w3, int step, UWORD minimum,
                                                       UWORD maximum)
{
    PravelControlFormJointDetail::StepAll({w1, w2, w3}, step, minimum, maximum);
}

void cPravelControlForm::SetMultiBComp4ToRelativeValue(cUserControlDriverWrapper *w1, cUserControlDriverWrapper *w2,
                                                       cUserControlDriverWrapper *w3, cUserControlDriverWrapper *w4,
                                                       int step, UWORD minimum, UWORD maximum)
{
    PravelControlFormJointDetail::StepAll({w1, w2, w3, w4}, step, minimum, maximum);
}

void cPravelControlForm::MultiBCompLinkRelConectionChanged(bool connected)
{
    // Only the loss of a connection matters here; showing the bands as connected is done by
    // CompleteActiveControl.
    if (connected)
        return;
    // With no active kind, later values of the hidden controls reach no band.
    // SetMultiBCompActiveControl waits after a detachment before it sets the new kind, so this can
    // clear the old kind first.
    mMBCActiveControl = MBC_ACTIVE_NONE;
    SetAllMultiBCompControlsDisplayAsDisconnectedFromExternalControl();
}
