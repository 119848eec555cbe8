// Link and relative editing of the multiband compressor panels: which band
// controls a group control stands for, and how its changes reach the bands.
#include "QVTQtGUIComponents/FXUnits/MultiBCompressorControlUnitBase.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTQtGUIComponents/FXUnits/FXMouseRedirectingValueWidget.h"
#include "QVTQtGUIComponents/SystemBuilderIdleWait.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <string>

namespace MultiBCompressorControlUnitGroupDetail
{
// A missing wrapper or interpreter reads as 0, which looks the same as a real value of 0. Code
// that must tell the two apart has to test the wrapper itself.
UWORD CurrentValue(const cUserControlDriverWrapper *wrapper)
{
    return wrapper != nullptr && wrapper->GetValueInterpreter() != nullptr
               ? wrapper->GetValueInterpreter()->GetCurrentValue()
               : 0;
}
} // namespace MultiBCompressorControlUnitGroupDetail

// Gives null for MBC_ACTIVE_CONTROL_NONE, so a caller that dereferences the result must rule that
// kind out first, as SetActiveControl does with its early returns.
cFXMouseRedirectingValueWidget *cMultiBCompressorControlUnitBase::ControlOf(const sBand &band,
                                                                            eMBCActiveControl kind) const
{
    switch (kind)
    {
    case MBC_ACTIVE_CONTROL_ATTACK:
        return band.mAttack;
    case MBC_ACTIVE_CONTROL_RELEASE:
        return band.mRelease;
    case MBC_ACTIVE_CONTROL_THRESHOLD:
        return band.mThreshold;
    case MBC_ACTIVE_CONTROL_GAIN:
        return band.mGain;
    case MBC_ACTIVE_CONTROL_RATIO:
        return band.mRatio;
    default:
        return nullptr;
    }
}

cUserControlDriverWrapper *cMultiBCompressorControlUnitBase::WrapperOf(const sBand &band, eMBCActiveControl kind) const
{
    switch (kind)
    {
    case MBC_ACTIVE_CONTROL_ATTACK:
        return band.mAttackWrapper;
    case MBC_ACTIVE_CONTROL_RELEASE:
        return band.mReleaseWrapper;
    case MBC_ACTIVE_CONTROL_THRESHOLD:
        return band.mThresholdWrapper;
    case MBC_ACTIVE_CONTROL_GAIN:
        return band.mGainWrapper;
    case MBC_ACTIVE_CONTROL_RATIO:
        return band.mRatioWrapper;
    default:
        return nullptr;
    }
}

UWORD cMultiBCompressorControlUnitBase::FirstParameterOf(eMBCActiveControl kind)
{
    switch (kind)
    {
    case MBC_ACTIVE_CONTROL_ATTACK:
        return ATTACK_BAND_0_PARAM;
    case MBC_ACTIVE_CONTROL_RELEASE:
        return RELEASE_BAND_0_PARAM;
    case MBC_ACTIVE_CONTROL_GAIN:
        return GAIN_BAND_0_PARAM;
    case MBC_ACTIVE_CONTROL_RATIO:
        return RATIO_BAND_0_PARAM;
    // The threshold kind ends here, but so does MBC_ACTIVE_CONTROL_NONE. Bounds asked for without
    // a real kind would be those of the threshold.
    default:
        return THRESHOLD_BAND_0_PARAM;
    }
}

// Every band of a kind shares the one parameter type.
void cMultiBCompressorControlUnitBase::BoundsOf(eMBCActiveControl kind, UWORD &lower, UWORD &upper) const
{
    // With no unit there is no program to ask, so the full 16-bit range stands.
    lower = 0;
    upper = 0xFFFF;
    if (GetFXUnit() == nullptr)
        return;
    const sIFXParameterType record =
        cFXProgramDefine::GetParameterType(GetFXUnit()->GetIFXDSPProgType(), FirstParameterOf(kind));
    lower = record.mMin;
    upper = record.mMax;
}

void cMultiBCompressorControlUnitBase::DetachFrom(QObject *widget) const
{
    if (cExternalControllerManagerBase *manager = GetExternalControllerManager())
        manager->DisconnectThisWidget(widget);
}

// -1 means that no step is outstanding for the band. It lies outside the UWORD values 0 to 65535,
// so no posted value can be taken for it.
void cMultiBCompressorControlUnitBase::ClearRelativeBases() { mRelativeBase.fill(-1); }

// The threshold, gain and ratio slots call this once a band reports a value. The stored base is
// dropped only when the report equals the last step posted. If 116 and then 132 were posted, the
// report of 116 leaves the base at 132, and the report of 132 clears it. From then on the band's
// own value is the base again.
void cMultiBCompressorControlUnitBase::ValueCameBack(int band, eMBCActiveControl kind)
{
    if (kind != mActiveControl || band < 0 || band >= mDescription.mBands || mRelativeBase[size_t(band)] < 0)
        return;
    if (MultiBCompressorControlUnitGroupDetail::CurrentValue(WrapperOf(mBands[size_t(band)], kind)) ==
        mRelativeBase[size_t(band)])
        mRelativeBase[size_t(band)] = -1;
}

// Link and relative exclude each other. Pressing one button while the other mode is on switches
// straight over, and a second press of the same button goes back to normal.
void cMultiBCompressorControlUnitBase::LinkPressed()
{
    SetControlMode(mControlMode == MBC_CONTROL_MODE_LINK ? MBC_CONTROL_MODE_NORMAL : MBC_CONTROL_MODE_LINK);
}

void cMultiBCompressorControlUnitBase::RelativePressed()
{
    SetControlMode(mControlMode == MBC_CONTROL_MODE_RELATIVE ? MBC_CONTROL_MODE_NORMAL : MBC_CONTROL_MODE_RELATIVE);
}

// Leaves the old mode completely before entering the new one: both group controls lose their
// connection, the active kind is cleared and the relative bases are dropped. The band controls are
// then set for the new mode, and no group control works until a band press calls SetActiveControl.
void cMultiBCompressorControlUnitBase::SetControlMode(eMBCControlMode mode)
{
    if (mode == mControlMode)
        return;
    DetachFrom(mLinkControl);
    DetachFrom(mRelativeControl);
    // A request still waiting for the builder would otherwise connect the group control of the
    // mode just left.
    mPendingConnection.clear();
    const bool connectable = Connectable();
    if (!connectable)
    {
        mActiveControl = MBC_ACTIVE_CONTROL_NONE;
        SetAllControlsDisplayAsDisconnectedFromExternalControl();
    }
    mActiveControl = MBC_ACTIVE_CONTROL_NONE;
    mControlMode = mode;
    ClearRelativeBases();
    const bool link = mode == MBC_CONTROL_MODE_LINK;
    // Link takes over all five kinds of band control, relative only gain, threshold and ratio. The
    // loops below pass the flag in both directions, so returning to normal gives the controls
    // back.
    const bool group = link || mode == MBC_CONTROL_MODE_RELATIVE;
    for (int b = 0; b < mDescription.mBands; ++b)
    {
        const sBand &band = mBands[size_t(b)];
        for (cFXMouseRedirectingValueWidget *control : {band.mAttack, band.mRelease})
        {
            if (connectable)
                control->SetExternalControlSuspended(link);
            else
                control->SetMouseRedirectingEnabled(link);
        }
        for (cFXMouseRedirectingValueWidget *control : {band.mGain, band.mThreshold, band.mRatio})
        {
            if (connectable)
                control->SetExternalControlSuspended(group);
            else
                control->SetMouseRedirectingEnabled(group);
        }
    }
    if (group)
    {
        for (int k = 0; k < mDescription.mCrossovers; ++k)
            DetachFrom(mCrossovers[size_t(k)]);
        DetachFrom(mTrim);
    }
    // In relative mode the loop above leaves attack and release unsuspended, so a connection one
    // of them still has is ended here.
    if (mode == MBC_CONTROL_MODE_RELATIVE)
        for (int b = 0; b < mDescription.mBands; ++b)
        {
            DetachFrom(mBands[size_t(b)].mAttack);
            DetachFrom(mBands[size_t(b)].mRelease);
        }
    mLinkButton->SetState(link ? 1 : 0);
    mRelativeButton->SetState(mode == MBC_CONTROL_MODE_RELATIVE ? 1 : 0);
    for (int b = 0; b < mDescription.mBands; ++b)
        mBands[size_t(b)].mLinkLabel->setVisible(link);
}

// Points the group control of the current mode at one kind of parameter, starting from the value
// of the pressed band. A kind the mode does not handle, or an unknown band number, becomes
// MBC_ACTIVE_CONTROL_NONE, which only releases what was active. Attack pressed in relative mode
// therefore ends the group's connection and selects nothing.
void cMultiBCompressorControlUnitBase::SetActiveControl(eMBCActiveControl kind, signed char number)
{
    cFXMouseRedirectingValueWidget *group = nullptr;
    cUserControlDriverWrapper *wrapper = nullptr;
    switch (mControlMode)
    {
    case MBC_CONTROL_MODE_LINK:
        group = mLinkControl;
        wrapper = mLinkWrapper;
        break;
    case MBC_CONTROL_MODE_RELATIVE:
        group = mRelativeControl;
        wrapper = mRelativeWrapper;
        if (kind == MBC_ACTIVE_CONTROL_ATTACK || kind == MBC_ACTIVE_CONTROL_RELEASE)
            kind = MBC_ACTIVE_CONTROL_NONE;
        break;
    default:
        kind = MBC_ACTIVE_CONTROL_NONE;
        break;
    }
    const int b = BandOfNumber(number);
    if (b < 0 && kind != MBC_ACTIVE_CONTROL_NONE)
    {
        ERR_TRACE("%s: no band %d", GetUnitName(), int(number));
        kind = MBC_ACTIVE_CONTROL_NONE;
    }
    mPendingConnection.clear();
    ClearRelativeBases();
    cExternalControllerManagerBase *manager = GetExternalControllerManager();
    if (Connectable())
    {
        // The old links go before new ones are asked for.
        if (group != nullptr && manager != nullptr && manager->GetCurrentWidget() == group)
            manager->DisconnectThisWidget(group);
        if (kind == MBC_ACTIVE_CONTROL_NONE)
        {
            mActiveControl = MBC_ACTIVE_CONTROL_NONE;
            return;
        }
    }
    else
    {
        mActiveControl = MBC_ACTIVE_CONTROL_NONE;
        SetAllControlsDisplayAsDisconnectedFromExternalControl();
        if (kind == MBC_ACTIVE_CONTROL_NONE)
            return;
    }
    // Both branches above return when the kind is NONE. From here the kind is real, b is a valid
    // index, and group and wrapper were set by the mode switch.
    UWORD lower = 0;
    UWORD upper = 0;
    BoundsOf(kind, lower, upper);
    const sBand &pressed = mBands[size_t(b)];
    const UWORD value = MultiBCompressorControlUnitGroupDetail::CurrentValue(WrapperOf(pressed, kind));
    // The starting value is stored before it is posted, so the change handlers recognise it when
    // it comes back and do not send it on to the bands.
    if (mControlMode == MBC_CONTROL_MODE_RELATIVE)
        mRelativeValue = value;
    else
    {
        mLinkValue = value;
        mLinkEchoPending = true;
    }
    wrapper->PostContinuousControllerRangeAndValue(lower, upper, value);
    RequestConnectionWhenIdle(group);
    // The whole row of this kind shows as connected, not just the pressed band, because the one
    // group control moves them all.
    for (int each = 0; each < mDescription.mBands; ++each)
        ControlOf(mBands[size_t(each)], kind)->DisplayAsConnectedToExternalControl();
    mActiveControl = kind;
}

// The GUI thread never sleeps on the builder: the request waits for it
// from the event loop, and a newer choice of control replaces it.
void cMultiBCompressorControlUnitBase::RequestConnectionWhenIdle(cUserControl *control)
{
    mPendingConnection = control;
    if (mConnectionWait == nullptr)
        mConnectionWait = new cSystemBuilderIdleWait(
            [this] {
                // The control is read when the wait ends, not when it was requested, so clearing
                // mPendingConnection cancels the request. It is emptied before the call so that a
                // request made during the call is not wiped out.
                cUserControl *pending = mPendingConnection.data();
                mPendingConnection.clear();
                if (pending != nullptr)
                    pending->PublicRequestConnection();
            },
            std::string(GetUnitName()) + ": the group control asks for its connection anyway", false, this);
    mConnectionWait->Request();
}

// Link is absolute: every band gets the same value, whatever it had before.
void cMultiBCompressorControlUnitBase::LinkedControlChange()
{
    if (mControlMode != MBC_CONTROL_MODE_LINK)
        return;
    const UWORD value = MultiBCompressorControlUnitGroupDetail::CurrentValue(mLinkWrapper);
    // The value the panel loaded coming back.
    if (mLinkEchoPending && value == mLinkValue)
        return;
    // The flag falls at the first value that differs from the loaded one. With 300 loaded, reports
    // of 300 are ignored until, say, 310 arrives and is spread. A later return to 300 then reaches
    // the bands too.
    mLinkEchoPending = false;
    if (mActiveControl == MBC_ACTIVE_CONTROL_NONE)
        return;
    UWORD lower = 0;
    UWORD upper = 0;
    BoundsOf(mActiveControl, lower, upper);
    const UWORD held = cFXProgramDefine::RangeLimitValue(value, lower, upper);
    for (int b = 0; b < mDescription.mBands; ++b)
        if (cUserControlDriverWrapper *wrapper = WrapperOf(mBands[size_t(b)], mActiveControl))
            wrapper->PostContinuousControllerValue(held);
}

// Relative passes on the movement, not the value. If the group control goes from 100 to 116, each
// band is moved by 16 from its own position, so the bands keep their distances until one meets a
// bound.
void cMultiBCompressorControlUnitBase::RelativeControlChange()
{
    if (mControlMode != MBC_CONTROL_MODE_RELATIVE)
        return;
    const UWORD value = MultiBCompressorControlUnitGroupDetail::CurrentValue(mRelativeWrapper);
    if (value == mRelativeValue)
        return;
    const int difference = int(value) - int(mRelativeValue);
    // Stored before the kind is checked, so movement made while no kind is active is not added to
    // the next difference.
    mRelativeValue = value;
    if (mActiveControl != MBC_ACTIVE_CONTROL_THRESHOLD && mActiveControl != MBC_ACTIVE_CONTROL_GAIN &&
        mActiveControl != MBC_ACTIVE_CONTROL_RATIO)
        return;
    UWORD lower = 0;
    UWORD upper = 0;
    BoundsOf(mActiveControl, lower, upper);
    for (int b = 0; b < mDescription.mBands; ++b)
        SetToRelativeValue(WrapperOf(mBands[size_t(b)], mActiveControl), difference, lower, upper);
}

// A band whose last step has not come back yet builds on that step.
void cMultiBCompressorControlUnitBase::SetToRelativeValue(cUserControlDriverWrapper *wrapper, int difference,
                                                          UWORD lower, UWORD upper)
{
    if (wrapper == nullptr)
        return;
    int band = -1;
    for (int b = 0; b < mDescription.mBands; ++b)
        if (WrapperOf(mBands[size_t(b)], mActiveControl) == wrapper)
            band = b;
    int base = MultiBCompressorControlUnitGroupDetail::CurrentValue(wrapper);
    if (band >= 0 && mRelativeBase[size_t(band)] >= 0)
        base = mRelativeBase[size_t(band)];
    // With a current value of 100 and bounds 0 to 200, a step of 16 posts 116 and keeps it as the
    // base. A second step of 16 before the report returns gives 132, where reading the current
    // value again would give 116 and lose a step.
    const UWORD next = cFXProgramDefine::RangeLimitValue(base + difference, lower, upper);
    // When the limited result equals the value the band already reports, there is nothing to wait
    // for, and no base is kept.
    if (band >= 0)
        mRelativeBase[size_t(band)] = next != MultiBCompressorControlUnitGroupDetail::CurrentValue(wrapper) ? next : -1;
    wrapper->PostContinuousControllerValue(next);
}

// Only a loss matters here, since SetActiveControl has already marked the row as connected. With
// the kind cleared, later changes of the group control reach no band.
void cMultiBCompressorControlUnitBase::LinkRelConectionChanged(bool connected)
{
    if (connected)
        return;
    mActiveControl = MBC_ACTIVE_CONTROL_NONE;
    SetAllControlsDisplayAsDisconnectedFromExternalControl();
}

void cMultiBCompressorControlUnitBase::SetAllControlsDisplayAsDisconnectedFromExternalControl()
{
    for (int b = 0; b < mDescription.mBands; ++b)
    {
        const sBand &band = mBands[size_t(b)];
        for (cFXMouseRedirectingValueWidget *control :
             {band.mAttack, band.mRelease, band.mGain, band.mThreshold, band.mRatio})
            control->DisplayAsDisconnectedFromExternalControl();
    }
}
