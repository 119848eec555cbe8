/*
 * Holds one switch byte between QML and a cSwitchObject, with a short queue of local changes in
 * front of it. Setters store the byte through StoreValue, which queues it when ticked and wakes
 * the switch; ReadSwitch then hands out one queued byte for each read. WriteSwitch goes the other
 * way: it empties the queue, stores the byte and lets the face emit its signals. Three QObject
 * faces share this base and differ in their property types and signals. The byte is atomic, but
 * the queue and the ticked flag are guarded by mWaitingMutex.
 */
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SwitchObject.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QmlDriverNetObject.h"

#include <QMetaMethod>

cQmlSwitchDriverBase::cQmlSwitchDriverBase(UBYTE readReportPeriod)
    : cSwitchBaseDriver(nullptr, false), mReadReportPeriod(readReportPeriod)
{
}

cQmlSwitchDriverBase::~cQmlSwitchDriverBase()
{
    // By now the derived face is gone, so each face calls DestroyDriver in its own destructor
    // first; otherwise the dispatch thread could still call overrides that no longer exist.
    DestroyDriver();
}

void cQmlSwitchDriverBase::DestroyDriver()
{
    cSyscallPollLocker lock;
    DestroyAudioObject();
}

bool cQmlSwitchDriverBase::NameNetObject(const QString &name, bool tick)
{
    if (name.isEmpty())
        return false;
    // The dispatch lock is the outer one and mWaitingMutex the inner one. Keep this order: code
    // holding mWaitingMutex must not take the dispatch lock, since ReadSwitch takes the mutex on
    // the dispatch thread.
    cSyscallPollLocker lock;
    QmlDriverNetObject::ReleaseForRename(mAudioObject);
    mAudioObject = new cSwitchObject(name.toLocal8Bit().constData(), this, tick);
    {
        std::lock_guard<std::mutex> waitingLock(mWaitingMutex);
        mTicked = tick;
        // Changes meant for the former net object are not replayed to the new one, which finds the
        // latest byte in mValue.
        mWaiting.clear();
    }
    return true;
}

QString cQmlSwitchDriverBase::netObjectName() const
{
    return QmlDriverNetObject::NameOf(mAudioObject);
}

bool cQmlSwitchDriverBase::GetValue() const
{
    return UBYTEToBool(mValue.load(std::memory_order_relaxed));
}

bool cQmlSwitchDriverBase::StoreIfChanged(UBYTE value)
{
    // Compared with the latest byte stored, not the last one read. A press and release before one
    // tick (0 to 1 to 0) therefore count as two changes and both are queued.
    if (mValue.load(std::memory_order_relaxed) == value)
        return false;
    StoreValue(value);
    return true;
}

void cQmlSwitchDriverBase::StoreValue(UBYTE value)
{
    {
        std::lock_guard<std::mutex> lock(mWaitingMutex);
        // Only a ticked switch reads what waits; without ticks (or with
        // ticks stalled) the latest value is all there is to read.
        if (!mTicked || mWaiting.size() >= MAX_WAITING_CHANGES)
            mWaiting.clear();
        if (mTicked)
            mWaiting.push_back(value);
        // Stored under the same lock as the push, so that the newest queued byte and mValue agree
        // whenever the queue is not empty.
        mValue.store(value, std::memory_order_relaxed);
    }
    // Called after the mutex is released, so the two are not held together.
    WakeAudioObject();
}

bool cQmlSwitchDriverBase::StoreFromNetworkIfChanged(UBYTE value)
{
    if (mValue.load(std::memory_order_relaxed) == value)
    {
        std::lock_guard<std::mutex> lock(mWaitingMutex);
        // An equal byte must still empty the queue. If 1 and 0 wait while mValue is 0 and the
        // network sends 0, the next reads would otherwise hand out the outdated 1.
        mWaiting.clear();
        return false;
    }
    StoreFromNetwork(value);
    return true;
}

void cQmlSwitchDriverBase::StoreFromNetwork(UBYTE value)
{
    // Unlike StoreValue, this neither queues the byte nor wakes the switch.
    std::lock_guard<std::mutex> lock(mWaitingMutex);
    mWaiting.clear();
    mValue.store(value, std::memory_order_relaxed);
}

void cQmlSwitchDriverBase::Link(const char *name, UWORD parameter, bool remove, bool sync, bool bidirectional)
{
    if (QmlDriverNetObject::IsLinkable(mAudioObject))
        cSwitchBaseDriver::Link(name, parameter, remove, sync, bidirectional);
}

void cQmlSwitchDriverBase::ReverseLink(const char *name, UWORD parameter, bool remove, bool sync, bool bidirectional)
{
    if (QmlDriverNetObject::IsLinkable(mAudioObject))
        cSwitchBaseDriver::ReverseLink(name, parameter, remove, sync, bidirectional);
}

UBYTE cQmlSwitchDriverBase::ReadSwitch()
{
    UBYTE value = 0;
    bool moreWaiting = false;
    {
        std::lock_guard<std::mutex> lock(mWaitingMutex);
        if (mWaiting.empty())
        {
            // Nothing waits, so the read repeats the current byte. After a queued 1 and 0, the
            // first read gives 1 and wakes the switch, the second gives 0, and later reads come
            // here and give 0.
            value = mValue.load(std::memory_order_relaxed);
        }
        else
        {
            value = mWaiting.front();
            mWaiting.pop_front();
            moreWaiting = !mWaiting.empty();
        }
    }
    // The switch rested before this read; the next waiting change needs the next tick.
    if (moreWaiting)
        WakeAudioObject();
    ++mReadCounter;
    // A period of 50 reports every 50th read. A period of 0 matches when the byte counter wraps,
    // so every 256th read. The report runs on the dispatch thread, after the mutex is released.
    if (mReadCounter == mReadReportPeriod)
    {
        mReadCounter = 0;
        OnSwitchRead(value);
    }
    return value;
}

// ---- general driver

cQtSignalSlotSwitchDriver::cQtSignalSlotSwitchDriver(const char *name, UBYTE readReportPeriod, bool tick)
    : QObject(nullptr), cQmlSwitchDriverBase(readReportPeriod)
{
    // Both QML views are re-read on every change.
    connect(this, &cQtSignalSlotSwitchDriver::ValuePropertyChanged, this,
            &cQtSignalSlotSwitchDriver::IntegerValuePropertyChanged);
    // Naming comes last: from here the dispatch thread may call WriteSwitch, and by now the
    // connection is in place and the overrides of this class are in effect.
    if (name)
        setNetObjectName(QString::fromLocal8Bit(name), tick);
}

cQtSignalSlotSwitchDriver::~cQtSignalSlotSwitchDriver()
{
    DestroyDriver();
}

void cQtSignalSlotSwitchDriver::setNetObjectName(const QString &name, bool tick)
{
    if (NameNetObject(name, tick))
        emit netObjectNameChanged();
}

void cQtSignalSlotSwitchDriver::SetValue(int value)
{
    if (value == GetIntegerValue())
        return;
    StoreValue(UBYTE(value));
    // Local changes emit only the property signals; ValueChanged is kept for bytes from the
    // network.
    emit ValuePropertyChanged();
}

void cQtSignalSlotSwitchDriver::setValue(bool value)
{
    if (StoreIfChanged(BoolToUBYTE(value)))
        emit ValuePropertyChanged();
}

void cQtSignalSlotSwitchDriver::WriteSwitch(UBYTE value)
{
    if (!StoreFromNetworkIfChanged(value))
        return;
    // Both overloads are emitted, the state and its truth: a byte of 2 gives ValueChanged(2) and
    // ValueChanged(true).
    emit ValueChanged(int(value));
    emit ValueChanged(value != 0);
    // The integer view follows through the connection made at construction.
    emit ValuePropertyChanged();
}

bool cQtSignalSlotSwitchDriver::ReadReportHeard() const
{
    // Each face answers this itself, as SwitchRead is a signal of the face and the shared base is
    // no QObject. With a listener, WakesAudioObjectOnChange turns false.
    return isSignalConnected(QMetaMethod::fromSignal(&cQtSignalSlotSwitchDriver::SwitchRead));
}

void cQtSignalSlotSwitchDriver::connectNotify(const QMetaMethod &signal)
{
    // Qt calls this for connections to other signals too; only a SwitchRead listener needs the
    // switch woken.
    if (signal == QMetaMethod::fromSignal(&cQtSignalSlotSwitchDriver::SwitchRead))
        WakeAudioObject();
}

// ---- boolean driver

cQtBooleanSwitchDriver::cQtBooleanSwitchDriver(QObject *parent)
    : cQtBooleanSwitchDriver(parent, nullptr, DEFAULT_READ_REPORT_PERIOD, true)
{
}

cQtBooleanSwitchDriver::cQtBooleanSwitchDriver(const char *name, UBYTE readReportPeriod, bool tick, QObject *parent)
    : cQtBooleanSwitchDriver(parent, name, readReportPeriod, tick)
{
}

cQtBooleanSwitchDriver::cQtBooleanSwitchDriver(QObject *parent, const char *name, UBYTE readReportPeriod, bool tick)
    : QObject(parent), cQmlSwitchDriverBase(readReportPeriod)
{
    if (name)
        setNetObjectName(QString::fromLocal8Bit(name), tick);
}

cQtBooleanSwitchDriver::~cQtBooleanSwitchDriver()
{
    DestroyDriver();
}

void cQtBooleanSwitchDriver::setNetObjectName(const QString &name, bool tick)
{
    if (NameNetObject(name, tick))
        emit netObjectNameChanged();
}

void cQtBooleanSwitchDriver::setValue(bool value)
{
    if (!StoreIfChanged(BoolToUBYTE(value)))
        return;
    // Unlike the general driver, this face emits its value signal for local changes as well as for
    // network bytes.
    emit valueChanged(value);
    emit ValuePropertyChanged();
}

void cQtBooleanSwitchDriver::WriteSwitch(UBYTE value)
{
    // Bytes are compared, not truths, so a change from 1 to 2 emits valueChanged(true) again.
    if (!StoreFromNetworkIfChanged(value))
        return;
    emit valueChanged(value != 0);
    emit ValuePropertyChanged();
}

bool cQtBooleanSwitchDriver::ReadReportHeard() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&cQtBooleanSwitchDriver::SwitchRead));
}

void cQtBooleanSwitchDriver::connectNotify(const QMetaMethod &signal)
{
    if (signal == QMetaMethod::fromSignal(&cQtBooleanSwitchDriver::SwitchRead))
        WakeAudioObject();
}

// ---- integer driver

cQtIntegerSwitchDriver::cQtIntegerSwitchDriver(QObject *parent)
    : cQtIntegerSwitchDriver(parent, nullptr, DEFAULT_READ_REPORT_PERIOD, true)
{
}

cQtIntegerSwitchDriver::cQtIntegerSwitchDriver(const char *name, UBYTE readReportPeriod, bool tick, QObject *parent)
    : cQtIntegerSwitchDriver(parent, name, readReportPeriod, tick)
{
}

cQtIntegerSwitchDriver::cQtIntegerSwitchDriver(QObject *parent, const char *name, UBYTE readReportPeriod, bool tick)
    : QObject(parent), cQmlSwitchDriverBase(readReportPeriod)
{
    if (name)
        setNetObjectName(QString::fromLocal8Bit(name), tick);
}

cQtIntegerSwitchDriver::~cQtIntegerSwitchDriver()
{
    DestroyDriver();
}

void cQtIntegerSwitchDriver::setNetObjectName(const QString &name, bool tick)
{
    if (NameNetObject(name, tick))
        emit netObjectNameChanged();
}

void cQtIntegerSwitchDriver::setValue(int value)
{
    // Compared as int, so a value above a byte is stored cut and announced
    // every time.
    if (value == GetIntegerValue())
        return;
    StoreValue(UBYTE(value));
    emit ValueChanged(value);
}

void cQtIntegerSwitchDriver::WriteSwitch(UBYTE value)
{
    // This one signal notifies both properties, integerValue and value.
    if (StoreFromNetworkIfChanged(value))
        emit ValueChanged(int(value));
}

bool cQtIntegerSwitchDriver::ReadReportHeard() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&cQtIntegerSwitchDriver::SwitchRead));
}

void cQtIntegerSwitchDriver::connectNotify(const QMetaMethod &signal)
{
    if (signal == QMetaMethod::fromSignal(&cQtIntegerSwitchDriver::SwitchRead))
        WakeAudioObject();
}
