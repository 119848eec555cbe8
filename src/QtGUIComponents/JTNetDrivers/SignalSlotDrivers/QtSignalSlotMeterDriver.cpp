/*
 * Connects a meter net object to QML properties: levels arrive in NewMeterValueLog, are kept as
 * atomics and leave as signals, both raw and as fractions of the scale. The attack and decay steps
 * are kept in the driver as well as in the net object, so they can be set before a name exists and
 * are passed on when one is given. Creating, replacing and destroying the net object, and calls
 * into it for the ballistics, happen under the dispatch lock; the setters emit their signals after
 * releasing it.
 */
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotMeterDriver.h"

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/MeterNet.h"
#include "JTNet/Core/Syscall.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QmlDriverNetObject.h"

#include <algorithm>

cQtSignalSlotMeterDriver::cQtSignalSlotMeterDriver(QObject *parent)
    : cQtSignalSlotMeterDriver(parent, nullptr, DEFAULT_BOTTOM, DEFAULT_TOP, DEFAULT_ATTACK_STEP, DEFAULT_DECAY_STEP,
                               false, WITH_BALLISTICS)
{
}

cQtSignalSlotMeterDriver::cQtSignalSlotMeterDriver(const char *name, GAIN bottomOfMeter, GAIN topOfMeter,
                                                   GAIN attackStep, GAIN decayStep, bool startAtZero,
                                                   eBallisticsSetting setting, QObject *parent)
    : cQtSignalSlotMeterDriver(parent, name, bottomOfMeter, topOfMeter, attackStep, decayStep, startAtZero, setting)
{
}

cQtSignalSlotMeterDriver::cQtSignalSlotMeterDriver(QObject *parent, const char *name, GAIN bottomOfMeter,
                                                   GAIN topOfMeter, GAIN attackStep, GAIN decayStep,
                                                   bool startAtZero, eBallisticsSetting setting)
    : QObject(parent), cMeterDisplayDriverBase(nullptr, attackStep, decayStep, false, 0),
      mValue(startAtZero ? GAIN(0) : LEVEL_OFF), mPeak(startAtZero ? GAIN(0) : LEVEL_OFF),
      mBottomOfMeter(bottomOfMeter), mTopOfMeter(topOfMeter), mNoBallistics(setting == NO_BALLISTICS)
{
    if (name)
        setNetObjectName(QString::fromLocal8Bit(name));
}

cQtSignalSlotMeterDriver::~cQtSignalSlotMeterDriver()
{
    // The net object must go before this class does, as the dispatch thread calls its overrides.
    DestroyDriver();
}

void cQtSignalSlotMeterDriver::DestroyDriver()
{
    cSyscallPollLocker lock;
    DestroyAudioObject();
}

void cQtSignalSlotMeterDriver::setNetObjectName(const QString &name)
{
    if (name.isEmpty())
        return;
    {
        // Release and replacement share one lock, so the dispatch thread cannot run between them
        // and meet a half-changed mAudioObject. The block ends before the signal, so directly
        // connected slots run without this lock.
        cSyscallPollLocker lock;
        QmlDriverNetObject::ReleaseForRename(mAudioObject);
        mAudioObject =
            new cMeterNet(name.toLocal8Bit().constData(), this, GetAttackStep(), GetDecayStep(), false, 0);
    }
    emit netObjectNameChanged();
}

QString cQtSignalSlotMeterDriver::netObjectName() const
{
    return QmlDriverNetObject::NameOf(mAudioObject);
}

float cQtSignalSlotMeterDriver::GetFloatForLevel(GAIN level) const
{
    // The bounds are atomic because NewMeterValueLog also comes through here on the dispatch
    // thread. The arithmetic is done in int, as the span of two GAIN values may not fit a GAIN.
    const int bottom = mBottomOfMeter.load(std::memory_order_relaxed);
    const int top = mTopOfMeter.load(std::memory_order_relaxed);
    const int span = top - bottom;
    // An empty (or upside-down) scale would give QML no finite number.
    if (span <= 0)
        return 0.0f;
    // Levels beyond the scale stick to its ends. On a scale from -15360 to 0, the level -3840 (-15
    // dB) gives 11520 / 15360 = 0.75, and LEVEL_OFF gives 0.0.
    const int limited = std::min(std::max(int(level), bottom), top);
    return float(limited - bottom) / float(span);
}

void cQtSignalSlotMeterDriver::setBottomOfMeter(GAIN bottomOfMeter)
{
    if (mBottomOfMeter.load(std::memory_order_relaxed) == bottomOfMeter)
        return;
    mBottomOfMeter.store(bottomOfMeter, std::memory_order_relaxed);
    emit BottomOfMeterChanged(bottomOfMeter);
}

void cQtSignalSlotMeterDriver::setTopOfMeter(GAIN topOfMeter)
{
    if (mTopOfMeter.load(std::memory_order_relaxed) == topOfMeter)
        return;
    mTopOfMeter.store(topOfMeter, std::memory_order_relaxed);
    emit TopOfMeterChanged(topOfMeter);
}

void cQtSignalSlotMeterDriver::setNoBallistics(bool noBallistics)
{
    if (mNoBallistics == noBallistics)
        return;
    // Read only when Link is called, so links already made keep their destination.
    mNoBallistics = noBallistics;
    emit noBallisticsChanged(noBallistics);
}

void cQtSignalSlotMeterDriver::setAttackStep(GAIN step)
{
    if (GetAttackStep() == step)
        return;
    {
        cSyscallPollLocker lock;
        // Kept here too, because a net object created later takes its step from GetAttackStep.
        mAttackStep = step;
        if (mAudioObject)
            GetMeterNet()->SetAttackStep(step);
    }
    emit attackStepChanged();
}

void cQtSignalSlotMeterDriver::setDecayStep(GAIN step)
{
    if (GetDecayStep() == step)
        return;
    {
        cSyscallPollLocker lock;
        // As with the attack step: kept for the next net object and passed to the present one.
        mDecayStep = step;
        if (mAudioObject)
            GetMeterNet()->SetDecayStep(step);
    }
    emit decayStepChanged();
}

void cQtSignalSlotMeterDriver::resetMeterBallistics()
{
    cSyscallPollLocker lock;
    if (mAudioObject)
        GetMeterNet()->ResetBallistics();
}

void cQtSignalSlotMeterDriver::Link(const char *sourceName, UWORD sourceParameter, bool remove)
{
    if (!QmlDriverNetObject::IsLinkable(mAudioObject))
        return;
    // The destination follows the present setting also when removing, so a link has to be removed
    // under the same setting it was made with.
    const UWORD destination = mNoBallistics ? cMeterNet::M_METER_VALUE_NO_BALLISTICS : cMeterNet::M_METER_VALUE_LOG;
    QueueControlLink(sourceName, sourceParameter, mAudioObject->GetName(), destination, remove, false, false);
}

void cQtSignalSlotMeterDriver::NewMeterValueLog(SWORD value, SWORD peak)
{
    // The peak is never shown below the value.
    const GAIN shownPeak = std::max(value, peak);
    const bool valueChanged = value != mValue.load(std::memory_order_relaxed);
    const bool peakChanged = shownPeak != mPeak.load(std::memory_order_relaxed);
    if (!valueChanged && !peakChanged)
        return;
    if (valueChanged)
    {
        // Stored before the signals, so a directly connected slot reads the new value. The peak is
        // stored only after the value signals; a slot that needs both as a pair should use
        // MeterValuesChanged, which carries them.
        mValue.store(value, std::memory_order_relaxed);
        emit GainValueChanged(value);
        emit FloatValueChanged(GetFloatForLevel(value));
        emit ValueChanged();
    }
    if (peakChanged)
    {
        mPeak.store(shownPeak, std::memory_order_relaxed);
        emit PeakChanged();
    }
    emit MeterValuesChanged1();
    emit MeterValuesChanged(value, shownPeak);
}

void cQtSignalSlotMeterDriver::AttackStepSet(SWORD step)
{
    // The base takes the step first, so that QML is told to read it again only afterwards.
    cMeterDisplayDriverBase::AttackStepSet(step);
    emit attackStepChanged();
}

void cQtSignalSlotMeterDriver::DecayStepSet(SWORD step)
{
    cMeterDisplayDriverBase::DecayStepSet(step);
    emit decayStepChanged();
}
