/*
 * Keeps one atomic word as the controller's value and turns it into floats or encoded words on
 * request. Values from QML are dropped when nothing changes, while values from linked objects are
 * always announced; both paths meet in StoreAndAnnounce, which stores, wakes the controller and
 * signals. The controller then fetches the word through ReadControllerValue on the dispatch
 * thread. Links need a registered net object, so the name has to be set before linking.
 */
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"

#include "JTNet/Core/ContinuousController.h"
#include "JTNet/Core/Syscall.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QmlDriverNetObject.h"

#include <QMetaMethod>

#include <algorithm>
#include <cmath>
#include <cstdlib>

cQtSignalSlotContinuousControllerDriver::cQtSignalSlotContinuousControllerDriver(QObject *parent)
    : cQtSignalSlotContinuousControllerDriver(parent, nullptr, 0, 0xFFFF, false, DEFAULT_READ_REPORT_PERIOD)
{
}

cQtSignalSlotContinuousControllerDriver::cQtSignalSlotContinuousControllerDriver(const char *name, UWORD minimum,
                                                                                 UWORD maximum, bool levelType,
                                                                                 UBYTE readReportPeriod,
                                                                                 QObject *parent)
    : cQtSignalSlotContinuousControllerDriver(parent, name, minimum, maximum, levelType, readReportPeriod)
{
}

cQtSignalSlotContinuousControllerDriver::cQtSignalSlotContinuousControllerDriver(QObject *parent, const char *name,
                                                                                 UWORD minimum, UWORD maximum,
                                                                                 bool levelType,
                                                                                 UBYTE readReportPeriod)
    : QObject(parent), cContinuousControllerWithDeltaDriver(nullptr, minimum, maximum, levelType, false),
      mReadReportPeriod(readReportPeriod)
{
    // Naming waits for the constructor body, when the value and counters are initialised, because
    // the dispatch thread may call the Read and Write operations as soon as the object exists.
    if (name)
        setNetObjectName(QString::fromLocal8Bit(name));
}

cQtSignalSlotContinuousControllerDriver::~cQtSignalSlotContinuousControllerDriver()
{
    // Has to happen in this destructor: the controller holds a pointer to this driver, and after
    // this body the overrides and members it calls on are gone.
    DestroyDriver();
}

void cQtSignalSlotContinuousControllerDriver::DestroyDriver()
{
    cSyscallPollLocker lock;
    DestroyAudioObject();
}

void cQtSignalSlotContinuousControllerDriver::setNetObjectName(const QString &name)
{
    if (name.isEmpty())
        return;
    {
        // One lock covers both release and construction, so the dispatch thread never sees the
        // driver between two objects. It ends before the signal, so directly connected slots run
        // without this lock.
        cSyscallPollLocker lock;
        QmlDriverNetObject::ReleaseForRename(mAudioObject);
        mAudioObject = new cContinuousControllerWithDelta(name.toLocal8Bit().constData(), this);
    }
    // Also sent when the registry refused the name; netObjectName then reads back empty.
    emit NetObjectNameChanged();
}

QString cQtSignalSlotContinuousControllerDriver::netObjectName() const
{
    return QmlDriverNetObject::NameOf(mAudioObject);
}

const char *cQtSignalSlotContinuousControllerDriver::GetObjectName() const
{
    return QmlDriverNetObject::IsLinkable(mAudioObject) ? mAudioObject->GetName() : nullptr;
}

void cQtSignalSlotContinuousControllerDriver::setRange(UWORD minimum, UWORD maximum, bool levelType)
{
    WriteControllerRange(minimum, maximum, levelType);
    emit rangeChanged();
}

float cQtSignalSlotContinuousControllerDriver::valueFromNetworkValue(int networkValue) const
{
    // Clamping comes before the narrowing cast, which would otherwise wrap: -1 would turn into
    // 65535 and 65537 into 1.
    return GetFloatForUWORD(UWORD(ClampValue(networkValue)));
}

void cQtSignalSlotContinuousControllerDriver::SetValue(float value)
{
    StoreIfChanged(GetUWORDForFloat(value));
}

void cQtSignalSlotContinuousControllerDriver::SetNetworkValue(int value)
{
    StoreIfChanged(EncodeLevelTypeValue(UWORD(ClampValue(value))));
}

void cQtSignalSlotContinuousControllerDriver::StoreIfChanged(UWORD value)
{
    // Ends the loop of a two-way QML binding, where ValuePropertyChanged leads to the same value
    // being set again.
    if (value == mValue.load(std::memory_order_relaxed))
        return;
    StoreAndAnnounce(value);
}

void cQtSignalSlotContinuousControllerDriver::StoreAndAnnounce(UWORD value)
{
    // The store goes first, so the read prompted by the wake and any slot calling a getter find
    // the new value.
    mValue.store(value, std::memory_order_relaxed);
    WakeAudioObject();
    // One change is announced three ways: as the raw word, as a float scaled by the current range,
    // and as the notification for the value, network_value and networkValue properties.
    emit ValueChanged(int(value));
    emit ValueChanged(GetFloatForUWORD(value));
    emit ValuePropertyChanged();
}

void cQtSignalSlotContinuousControllerDriver::LinkRange(const char *name, UWORD parameter, bool remove)
{
    // A link refers to this object by its registered name. A call made before naming is not kept
    // for later, so it must be repeated once the object exists. The other three link calls follow
    // the same rule.
    if (QmlDriverNetObject::IsLinkable(mAudioObject))
        cContinuousControllerWithDeltaDriver::LinkRange(name, parameter, remove);
}

void cQtSignalSlotContinuousControllerDriver::Link(const char *name, UWORD parameter, bool remove, bool bidirectional)
{
    if (QmlDriverNetObject::IsLinkable(mAudioObject))
        cContinuousControllerWithDeltaDriver::Link(name, parameter, remove, bidirectional);
}

void cQtSignalSlotContinuousControllerDriver::ReverseLinkRange(const char *name, UWORD parameter, bool remove)
{
    if (QmlDriverNetObject::IsLinkable(mAudioObject))
        cContinuousControllerWithDeltaDriver::ReverseLinkRange(name, parameter, remove);
}

void cQtSignalSlotContinuousControllerDriver::ReverseLink(const char *name, UWORD parameter, bool remove,
                                                          bool bidirectional)
{
    if (QmlDriverNetObject::IsLinkable(mAudioObject))
        cContinuousControllerWithDeltaDriver::ReverseLink(name, parameter, remove, bidirectional);
}

UWORD cQtSignalSlotContinuousControllerDriver::ReadControllerValue()
{
    const UWORD value = mValue.load(std::memory_order_relaxed);
    ++mReadCounter;
    // With a period of 50, reads 1 to 49 only count, and the 50th reports and starts again from 0.
    // A period of 0 reports every 256th read, when the byte counter wraps round to 0.
    if (mReadCounter == mReadReportPeriod)
    {
        mReadCounter = 0;
        // The report carries the stored word, whereas the controller is given the encoded form
        // below.
        emit ControllerValueRead(int(value));
    }
    return EncodeLevelTypeValue(value);
}

void cQtSignalSlotContinuousControllerDriver::WriteControllerValue(UWORD value)
{
    // Skips the equality test that QML values go through, so a linked object repeating its value
    // still produces signals.
    StoreAndAnnounce(value);
}

void cQtSignalSlotContinuousControllerDriver::WriteControllerRange(UWORD minimum, UWORD maximum, bool levelType)
{
    // The new range is in place before the wake and the signal, so the next read and the min, max
    // and range properties all use it. setRange comes through here too, on the GUI thread.
    cContinuousControllerWithDeltaDriver::WriteControllerRange(minimum, maximum, levelType);
    // The range changes how the value reads.
    WakeAudioObject();
    emit rangeChanged();
}

void cQtSignalSlotContinuousControllerDriver::WriteControllerDelta(SWORD delta)
{
    mDeltaSteps.Apply(*this, delta);
}

bool cQtSignalSlotContinuousControllerDriver::WakesAudioObjectOnChange() const
{
    // True lets the controller rest between changes. With a listener on the report it must keep
    // reading every tick, or mReadCounter would stand still.
    return !isSignalConnected(QMetaMethod::fromSignal(&cQtSignalSlotContinuousControllerDriver::ControllerValueRead));
}

void cQtSignalSlotContinuousControllerDriver::connectNotify(const QMetaMethod &signal)
{
    // A resting controller would not notice by itself that it now has to read continuously. Other
    // signals are not driven by counting reads, so connecting to them needs no wake.
    if (signal == QMetaMethod::fromSignal(&cQtSignalSlotContinuousControllerDriver::ControllerValueRead))
        WakeAudioObject();
}
