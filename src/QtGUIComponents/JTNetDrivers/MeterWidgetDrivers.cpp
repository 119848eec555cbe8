/*
 * Values reach a display driver from its net object and go on to a receiver pointer, which may be
 * null. The wrapper's receiver is the widget itself, called directly; the histogram driver is its
 * own receiver and passes each value to itself through a queued signal before touching the
 * history. Links are commands that address net objects by name, so the net object must exist
 * before one is queued. Drivers are created and deleted, and links queued, under the poll lock.
 */
#include "QtGUIComponents/JTNetDrivers/MeterWidgetDrivers.h"

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/MeterNet.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QtGUIComponents/Widgets/MeterWidgetBase.h"

#include <algorithm>

namespace MeterWidgetDriversDetail
{
// The longest source name a link keeps, as the link command's name field.
constexpr int MAXIMUM_SOURCE_NAME = 127;
constexpr SWORD HISTOGRAM_ATTACK = 32767;
constexpr SWORD HISTOGRAM_DECAY = -32767;
} // namespace MeterWidgetDriversDetail

cMeterWidgetDisplayDriver::cMeterWidgetDisplayDriver(cMeterDriverBase *receiver, const char *name, SWORD attackStep,
                                                     SWORD decayStep, bool peakHold, UBYTE peakHoldCount)
    : cMeterDisplayDriverBase(name, attackStep, decayStep, peakHold, peakHoldCount), mReceiver(receiver)
{
    // Calls into the receiver during construction, so the receiver must be ready for it. The
    // histogram driver passes itself from its constructor body, when its base classes and members
    // already exist.
    if (mReceiver != nullptr)
        mReceiver->SetName(name);
}

void cMeterWidgetDisplayDriver::NewMeterValueLog(SWORD value, SWORD peak)
{
    // The receiver can rely on the peak not lying below the value: value -100 with peak -300
    // arrives as -100 and -100.
    if (mReceiver != nullptr)
        mReceiver->NewMeterValueLog(value, std::max(value, peak));
}

void cMeterWidgetDisplayDriver::SetDisplayStateToggle(bool on)
{
    if (mReceiver != nullptr)
        mReceiver->SetDisplayStateToggle(on);
}

const char *cMeterWidgetDisplayDriver::GetObjectName() const
{
    return GetAudioObject() != nullptr ? GetAudioObject()->GetName() : "";
}

bool LinkMeterWidget(cMeterWidgetBase *widget, cMeterWidgetDisplayDriver *driver, sMeterLink &link,
                     const char *sourceName, UWORD sourceParameter, UBYTE remove)
{
    if (widget == nullptr || driver == nullptr || !widget->IsSetUp())
    {
        ERR_TRACE("Don't attempt to Link() before Setup()");
        return false;
    }
    if (driver->GetAudioObject() == nullptr)
        return false;
    // The widget's mode picks the parameter named in the command, so a removal has to find the
    // widget in the same mode as the link did.
    const UWORD destination = widget->UseDisplayValueNoBallistics() ? cMeterNet::M_METER_VALUE_NO_BALLISTICS
                                                                    : cMeterNet::M_METER_VALUE_LOG;
    {
        // The lock covers just the queuing; the ballistics and widget calls below run after it is
        // released.
        cSyscallPollLocker lock;
        QueueControlLink(sourceName, sourceParameter, driver->GetObjectName(), destination, remove != 0, false,
                         false);
    }
    if (remove != 0)
    {
        link = sMeterLink();
        driver->ResetMeterBallistics();
    }
    else
    {
        // The bytes are copied, so the caller's name need not outlive the call, and Unlink can
        // name the source again later.
        link.mName =
            QByteArray(sourceName != nullptr ? sourceName : "").left(MeterWidgetDriversDetail::MAXIMUM_SOURCE_NAME);
        link.mParameter = sourceParameter;
        link.mLinked = true;
    }
    // Shows that a link was queued, not that the source was found.
    widget->SetConnected(remove == 0);
    return true;
}

cMeterWidgetDriverWrapper::cMeterWidgetDriverWrapper(cMeterWidgetBase *widget, const char *name, SWORD attackStep,
                                                     SWORD decayStep, bool peakHold, UBYTE peakHoldCount)
    : QObject(widget), mWidget(widget)
{
    const QString text = QString::fromUtf8(name != nullptr ? name : "");
    if (widget != nullptr)
        widget->setObjectName(QStringLiteral("MeterWidgetBase:") + text);
    setObjectName(QStringLiteral("cMeterWidgetDriverWrapper:") + text);
    {
        cSyscallPollLocker lock;
        mDriver = new cMeterWidgetDisplayDriver(widget, name, attackStep, decayStep, peakHold, peakHoldCount);
    }
    // The wrapper is a child of the widget, and Qt deletes children in the QObject destructor,
    // when the widget's derived parts are already gone. This signal lets the driver go earlier,
    // and the direct connection makes that happen before the emit returns.
    if (widget != nullptr)
        connect(widget, &cMeterWidgetBase::AboutToBeDeleted, this,
                &cMeterWidgetDriverWrapper::MeterWidgetAboutToBeDeleted, Qt::DirectConnection);
}

cMeterWidgetDriverWrapper::~cMeterWidgetDriverWrapper()
{
    DeleteDriver();
}

void cMeterWidgetDriverWrapper::DeleteDriver()
{
    // The destructor calls this again after the widget has announced its end; the second call then
    // finds no driver and returns.
    if (mDriver == nullptr)
        return;
    // Keeps the dispatch thread from using the driver, and through it the widget, during deletion.
    cSyscallPollLocker lock;
    delete mDriver;
    mDriver = nullptr;
    mWidget = nullptr;
}

void cMeterWidgetDriverWrapper::MeterWidgetAboutToBeDeleted()
{
    DeleteDriver();
    mWidget = nullptr;
    if (sender() != nullptr)
        sender()->disconnect(this);
}

void cMeterWidgetDriverWrapper::Link(const char *sourceName, UWORD sourceParameter, UBYTE remove)
{
    // A new source first removes the stored one, so that two sources do not drive the meter at
    // once. Before setup the stored link is left alone, as LinkMeterWidget would refuse the new
    // one.
    if (mWidget != nullptr && mWidget->IsSetUp() && remove == 0 && mLink.mLinked)
        Unlink();
    LinkMeterWidget(mWidget, mDriver, mLink, sourceName, sourceParameter, remove);
}

void cMeterWidgetDriverWrapper::Unlink()
{
    if (!mLink.mLinked)
        return;
    // LinkMeterWidget clears mLink during the call; this copy keeps the name's bytes alive until
    // it is done.
    const QByteArray name = mLink.mName;
    // Any non-zero value removes; it also makes Link skip its replacing step, so the two methods
    // do not call each other endlessly.
    Link(name.constData(), mLink.mParameter, 255);
}

// Net object names are Latin-1 bytes: the name comes back as it was made.
QString cMeterWidgetDriverWrapper::GetObjectName() const
{
    return mDriver != nullptr ? QString::fromLatin1(mDriver->GetObjectName()) : QString();
}

void cMeterWidgetDriverWrapper::SetAttackStep(SWORD step)
{
    if (mDriver != nullptr)
        mDriver->SetAttackStep(step);
}

void cMeterWidgetDriverWrapper::SetDecayStep(SWORD step)
{
    if (mDriver != nullptr)
        mDriver->SetDecayStep(step);
}

void cMeterWidgetDriverWrapper::SetAttackAndDecayStep(SWORD attack, SWORD decay)
{
    if (mDriver != nullptr)
        mDriver->SetAttackAndDecayStep(attack, decay);
}

void cMeterWidgetDriverWrapper::ResetMeterBallistics()
{
    if (mDriver != nullptr)
        mDriver->ResetMeterBallistics();
}

SWORD cMeterWidgetDriverWrapper::GetAttackStep() const
{
    // Zero also stands for a driver that is gone, so it does not prove that the step was set to
    // zero.
    return mDriver != nullptr ? mDriver->GetAttackStep() : SWORD(0);
}

SWORD cMeterWidgetDriverWrapper::GetDecayStep() const
{
    return mDriver != nullptr ? mDriver->GetDecayStep() : SWORD(0);
}

cHistogramDriverQObject::cHistogramDriverQObject(QObject *parent, const char *name, UWORD historyLength)
    : QObject(parent), mHistory(historyLength), mCapacity(historyLength)
{
    // Queued, so the history is written on this object's own thread and needs no lock. The
    // connection is made before the driver exists, so even its first value is delivered.
    connect(this, &cHistogramDriverQObject::NewNetworkValue, this, &cHistogramDriverQObject::NetworkValueRecieved,
            Qt::QueuedConnection);
    cSyscallPollLocker lock;
    mDriver = new cMeterWidgetDisplayDriver(this, name, MeterWidgetDriversDetail::HISTOGRAM_ATTACK,
                                            MeterWidgetDriversDetail::HISTOGRAM_DECAY, false, 0);
}

cHistogramDriverQObject::~cHistogramDriverQObject()
{
    // Once the driver is deleted under the lock, no callback can reach this object while its
    // members are destroyed. Values still queued are discarded by Qt along with the object.
    cSyscallPollLocker lock;
    delete mDriver;
    mDriver = nullptr;
}

void cHistogramDriverQObject::NewMeterValueLog(short value, short)
{
    emit NewNetworkValue(value);
}

void cHistogramDriverQObject::NetworkValueRecieved(short MeterValue)
{
    mHistory.push_back(MeterValue);
    emit CacheUpdated(MeterValue);
}

void cHistogramDriverQObject::Reset()
{
    // Overwrites the history with a full length of off-level samples instead of emptying it.
    // CacheUpdated is not emitted, so a view has to be refreshed by the caller.
    for (unsigned i = 0; i < mHistory.capacity(); ++i)
        mHistory.push_back(cMeterNet::LEVEL_OFF);
}

void cHistogramDriverQObject::SetDisplayStateToggle(bool on)
{
    // The exchange stores and compares in one atomic step, so a repeated state sends no signal.
    // The state starts as false, so a first "off" is silent too.
    if (mEnabled.exchange(on) != on)
        emit EnabledChanged(on);
}

void cHistogramDriverQObject::SetName(const char *name)
{
    setObjectName(QString::fromLatin1(name != nullptr ? name : ""));
}

QString cHistogramDriverQObject::GetObjectName() const
{
    return mDriver != nullptr ? QString::fromLatin1(mDriver->GetObjectName()) : QString();
}

void cHistogramDriverQObject::LinkMeteringParameter(const char *sourceName, UWORD sourceParameter, UBYTE remove)
{
    // Unlike the wrapper, this driver does not remember its source: to remove a link, the caller
    // passes the same name and parameter again.
    if (mDriver == nullptr || mDriver->GetAudioObject() == nullptr)
        return;
    cSyscallPollLocker lock;
    QueueControlLink(sourceName, sourceParameter, mDriver->GetObjectName(), cMeterNet::M_METER_VALUE_LOG,
                     remove != 0, false, false);
}

void cHistogramDriverQObject::LinkBypassParameter(const char *sourceName, UWORD sourceParameter, UBYTE remove)
{
    if (mDriver == nullptr || mDriver->GetAudioObject() == nullptr)
        return;
    cSyscallPollLocker lock;
    QueueControlLink(sourceName, sourceParameter, mDriver->GetObjectName(), cMeterNet::M_METER_DISPLAY_TOGGLE,
                     remove != 0, true, false);
}
