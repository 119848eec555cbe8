#include "QVTQtGUIComponents/FXUnits/FXTwoSidedDelayControlUnit.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/FX/FXTapUtility.h"
#include "QVTCommon/Protocol/FXControlUnitProtocol.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTQtGUIComponents/FXCCFormat.h"
#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/FXUnits/UserControlSwitch.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QtGUIComponents/JTNetDrivers/InfiniteDeltaDriver.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QThread>

namespace FXTwoSidedDelayControlUnitDetail
{
// The tap-delay meters follow the level at once both ways.
constexpr SWORD TAP_METER_ATTACK = 32767;
constexpr SWORD TAP_METER_DECAY = -32767;
// Below a microsecond there is no time to speak of: the word 0.
constexpr double SHORTEST_TIME = 1e-6;
} // namespace FXTwoSidedDelayControlUnitDetail

cFXTwoSidedDelayControlUnit::cFXTwoSidedDelayControlUnit(const char *name, cFormBase *parentForm, cFXUnit *unit,
                                                         eFXUnitType type, const sSides &sides)
    : cFXControlUnitBase(name, parentForm, unit, type), mSides(sides)
{
    mTapMeterStep[0] = cFXTapUtility::GetTapDelayMeterOnThreshold(sides.mMeterProgram);
}

cFXTwoSidedDelayControlUnit::~cFXTwoSidedDelayControlUnit()
{
    // An encoder's delta reaches DeltaChanged on the dispatch thread, under
    // the rotary's listener mutex; the rotaries outlive this part of the
    // panel. With the lock held no delta is under way: once the drivers
    // are gone and the panel no longer listens, none can reach it.
    cSyscallPollLocker lock;
    for (size_t side = 0; side < NUMBER_OF_SIDES; ++side)
    {
        delete mDeltaDrivers[side];
        mDeltaDrivers[side] = nullptr;
        if (mEndless[side] != nullptr)
            mEndless[side]->StopListeningToDeltaChanges(this);
    }
}

void cFXTwoSidedDelayControlUnit::CreateTaps(const sFontStyle &valueStyle, const sFontStyle &unitsStyle)
{
    cFXImages *images = Artwork();
    const sValueWidgetImages *tapImages = images != nullptr ? images->GetDigitalDelayTapImages() : nullptr;
    for (cValueWidget *&tap : mTaps)
    {
        tap = new cValueWidget(valueStyle, unitsStyle, tapImages, int(GetControlFlags()), this);
        tap->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        SetUpTapButton(tap);
        tap->ConnectTextDisplayToExternalControlState();
    }
    connect(mTaps[LEFT], &cValueWidgetBase::MousePressTime, this, &cFXTwoSidedDelayControlUnit::LeftTapPressed);
    connect(mTaps[RIGHT], &cValueWidgetBase::MousePressTime, this, &cFXTwoSidedDelayControlUnit::RightTapPressed);
}

void cFXTwoSidedDelayControlUnit::CreateEndlessRotary(eSide side)
{
    cFXImages *images = Artwork();
    const sAffinePotImages *endless = images != nullptr ? images->GetDigitalDelayTFTControlAffineRotary() : nullptr;
    mEndless[size_t(side)] = new cInfiniteRotaryWidget(endless, int(GetControlFlags()), true, this);
}

void cFXTwoSidedDelayControlUnit::CreateDeltaDriver(eSide side)
{
    const char *formats[NUMBER_OF_SIDES] = {FXControlUnitProtocol::LEFT_DELAY_DELTA_DRIVER_FORMAT,
                                            FXControlUnitProtocol::RIGHT_DELAY_DELTA_DRIVER_FORMAT};
    const QByteArray driverName = UnitFormat(formats[size_t(side)]);
    cInfiniteRotaryWidget *rotary = mEndless[size_t(side)];
    {
        cSyscallPollLocker lock;
        mDeltaDrivers[size_t(side)] = new cInfiniteDeltaDriverQObject(rotary, driverName.constData(),
                                                                      int(GetControlFlags()));
    }
    mDeltaDrivers[size_t(side)]->SetExternalControllerManager(GetExternalControllerManager());
    rotary->ListenToDeltaChanges(this);
}

void cFXTwoSidedDelayControlUnit::CreateTapMeters()
{
    using namespace FXTwoSidedDelayControlUnitDetail;
    cFXImages *images = Artwork();
    const sMeterWidgetImages *meter = images != nullptr ? images->GetDigitalDelayMeterImages() : nullptr;
    const char *formats[NUMBER_OF_SIDES] = {FXControlUnitProtocol::LEFT_TAP_METER_FORMAT,
                                            FXControlUnitProtocol::RIGHT_TAP_METER_FORMAT};
    const SLONG types[NUMBER_OF_SIDES] = {LEFT_TAP_METER_TYPE, RIGHT_TAP_METER_TYPE};
    for (size_t side = 0; side < NUMBER_OF_SIDES; ++side)
        mMeters[side] = CreateNamedMeter(UnitFormat(formats[side]), types[side], NUMBER_OF_TAP_METER_STEPS,
                                         mTapMeterStep, meter, TAP_METER_ATTACK, TAP_METER_DECAY);
}

void cFXTwoSidedDelayControlUnit::CreateLinkSwitch()
{
    cFXImages *images = Artwork();
    mLinkSwitch = new cUserControlSwitch(images != nullptr ? images->GetDigitalDelayLinkSwitch() : nullptr,
                                         GetControlFlags(), this);
}

void cFXTwoSidedDelayControlUnit::ConnectLinkSwitch()
{
    connect(mLinkSwitch, &cUserControlSwitch::StateChangedSignal, this, &cFXTwoSidedDelayControlUnit::LinkSwitch,
            Qt::QueuedConnection);
    // Before any value: position 0, the right side enabled.
    LinkSwitch(mLinkSwitch->GetCurrentState());
}

cUserControlDriverWrapper *cFXTwoSidedDelayControlUnit::BindParameter(cUserControl *control, UWORD index,
                                                                      bool honourFixed)
{
    // Controls are numbered from 1.
    return BindControl(control, index, int(index) + 1, cUserControl::LINEAR, PARAMETER_FORMAT, honourFixed, false);
}

void cFXTwoSidedDelayControlUnit::BindTap(eSide side)
{
    mTapWrappers[size_t(side)] = BindParameter(mTaps[size_t(side)], DelayParameterOf(side), mSides.mTapsHonourFixed);
}

void cFXTwoSidedDelayControlUnit::BindLink(bool honourFixed)
{
    mLinkWrapper = BindParameter(mLinkSwitch, mSides.mLinkParameter, honourFixed);
}

void cFXTwoSidedDelayControlUnit::ApplyFormat(cUserControlDriverWrapper *wrapper, UWORD index) const
{
    cFXUnit *unit = GetFXUnit();
    if (unit == nullptr || wrapper == nullptr || wrapper->GetValueInterpreter() == nullptr)
        return;
    const sIFXParameterType record = cFXProgramDefine::GetParameterType(unit->GetIFXDSPProgType(), index);
    wrapper->GetValueInterpreter()->SetFormat(sFXCCFormat::GetJTCCFormat(eIFXDSPParamFormat(record.mFormat)));
}

void cFXTwoSidedDelayControlUnit::ApplySideFormats()
{
    ApplyFormat(mLinkWrapper, mSides.mLinkParameter);
    for (size_t side = 0; side < NUMBER_OF_SIDES; ++side)
        ApplyFormat(mTapWrappers[side], DelayParameterOf(eSide(side)));
}

void cFXTwoSidedDelayControlUnit::ApplyDelaySuspension()
{
    cFXUnit *unit = GetFXUnit();
    if (unit == nullptr)
        return;
    const eIFXDSPProgType program = unit->GetIFXDSPProgType();
    for (size_t side = 0; side < NUMBER_OF_SIDES; ++side)
        mDelayFixed[side] = cFXProgramDefine::GetIFXParameter(program, DelayParameterOf(eSide(side))).mControlMode ==
                            cFXProgramDefine::CONTROL_FIXED;
    // A tap bound to honour a fixed delay is kept by its binding already;
    // a reset follows the program alone, linked or not.
    if (!mSides.mTapsHonourFixed)
        mTaps[LEFT]->SetExternalControlSuspended(mDelayFixed[LEFT]);
    mEndless[LEFT]->SetExternalControlSuspended(mDelayFixed[LEFT]);
    mTaps[RIGHT]->SetExternalControlSuspended(mDelayFixed[RIGHT]);
    mEndless[RIGHT]->SetExternalControlSuspended(mDelayFixed[RIGHT]);
}

void cFXTwoSidedDelayControlUnit::ApplyRightSuspension()
{
    // Linking hands the right side back to the left; unlinking frees it
    // unless its delay is fixed, which no hardware controller may take.
    const bool suspended = mDelayFixed[RIGHT] || mLinked;
    mTaps[RIGHT]->SetExternalControlSuspended(suspended);
    mEndless[RIGHT]->SetExternalControlSuspended(suspended);
}

void cFXTwoSidedDelayControlUnit::LinkSwitch(unsigned char state)
{
    mLinked = state != 0;
    const bool enabled = !mLinked;
    mEndless[RIGHT]->setEnabled(enabled);
    mTaps[RIGHT]->setEnabled(enabled);
    mMeters[RIGHT]->setEnabled(enabled);
    ApplyRightSuspension();
}

void cFXTwoSidedDelayControlUnit::Tap(eSide side, long time)
{
    cFXUnit *unit = GetFXUnit();
    if (unit == nullptr)
        return;
    const sIFXParameterType record =
        cFXProgramDefine::GetParameterType(unit->GetIFXDSPProgType(), DelayParameterOf(side));
    TimeWordTapPressed(mTapStates[size_t(side)], qint64(time), mTapWrappers[size_t(side)], record.mMin, record.mMax,
                       TAP_TOLERANCE);
}

void cFXTwoSidedDelayControlUnit::LeftTapPressed(long time) { Tap(LEFT, time); }
void cFXTwoSidedDelayControlUnit::RightTapPressed(long time) { Tap(RIGHT, time); }

void cFXTwoSidedDelayControlUnit::DeltaChanged(cInfiniteRotaryWidget *rotary, short delta)
{
    if (delta == 0)
        return;
    eSide side = NUMBER_OF_SIDES;
    for (size_t s = 0; s < NUMBER_OF_SIDES; ++s)
        if (mEndless[s] == rotary)
            side = eSide(s);
    if (side == NUMBER_OF_SIDES)
        return;
    // A surface encoder turns the rotary on the dispatch thread; the delay
    // time is read and posted on the panel's own. A turn queued for a
    // panel that is gone is dropped with it.
    if (QThread::currentThread() != thread())
    {
        QMetaObject::invokeMethod(
            this, [this, side, delta] { Turn(side, delta); }, Qt::QueuedConnection);
        return;
    }
    Turn(side, delta);
}

void cFXTwoSidedDelayControlUnit::Turn(eSide side, short delta)
{
    using namespace FXTwoSidedDelayControlUnitDetail;
    cFXUnit *unit = GetFXUnit();
    cUserControlDriverWrapper *wrapper = mTapWrappers[size_t(side)];
    if (unit == nullptr || wrapper == nullptr || wrapper->GetValueInterpreter() == nullptr)
        return;
    const double seconds = (UWORDToTime(wrapper->GetValueInterpreter()->GetCurrentValue()) * 1000.0 + double(delta)) /
                           1000.0;
    // Before any value the time is 0: a turn down gives no time at all.
    UWORD word = seconds < SHORTEST_TIME ? 0 : TimeToUWORD(seconds);
    const sIFXParameterType record =
        cFXProgramDefine::GetParameterType(unit->GetIFXDSPProgType(), DelayParameterOf(side));
    // The maximum first, then the minimum: an inverted range gives the
    // minimum.
    if (word >= record.mMax)
        word = record.mMax;
    if (word < record.mMin)
        word = record.mMin;
    wrapper->PostContinuousControllerValue(word);
}
