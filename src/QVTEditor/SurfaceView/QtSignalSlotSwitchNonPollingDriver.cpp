#include "QVTEditor/SurfaceView/QtSignalSlotSwitchNonPollingDriver.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QmlDriverNetObject.h"

#include <QMutexLocker>

// Sender of queued values: matches no listener, so every listener hears them.
static constexpr UWORD NON_POLLING_NO_SENDER = 0xFFFF;

cQtSignalSlotSwitchNonPollingNetObject::cQtSignalSlotSwitchNonPollingNetObject(
    const char *name, cQtSignalSlotSwitchNonPollingDriver &driver)
    : cNetObject(name, NUMBER_OF_PARAMETERS, true, false), mDriver(driver)
{
}

cQtSignalSlotSwitchNonPollingNetObject::~cQtSignalSlotSwitchNonPollingNetObject()
{
    cSyscallPollLocker lock;
    Unregister();
}

void cQtSignalSlotSwitchNonPollingNetObject::AddValueToOutgoingQueue(UBYTE value)
{
    {
        QMutexLocker lock(&mQueueMutex);
        mOutgoing.push_back(value);
    }
    WakeTicks();
}

void cQtSignalSlotSwitchNonPollingNetObject::SendNewValue(UBYTE value)
{
    cJTNetMessage message(1);
    message.mConnectionId = NON_POLLING_NO_SENDER;
    message.mSource = GetHandle();
    message.mMethod = M_SWITCH_VALUE;
    message.SetLength(1);
    message.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(message);
}

void cQtSignalSlotSwitchNonPollingNetObject::ActionTick()
{
    // An empty queue stays empty until a value is queued, which wakes the
    // object; resting first keeps a value queued meanwhile for this tick.
    RestFromTicks();
    QMutexLocker lock(&mQueueMutex);
    for (UBYTE value : mOutgoing)
        SendNewValue(value);
    mOutgoing.clear();
}

void cQtSignalSlotSwitchNonPollingNetObject::UpdateNewObject(UWORD connectionId, UWORD handle,
                                                             UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != M_SWITCH_VALUE)
    {
        ERR_TRACE("Method undefined at this level");
        return;
    }
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(mDriver.GetValue(), 0);
    SendReply(connectionId, handle, destinationMethod);
}

void cQtSignalSlotSwitchNonPollingNetObject::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != M_SWITCH_VALUE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!ControlMessageHasLength(*this, message, 1))
        return;
    mDriver.SetValueFromNetwork(message.GetDataBufferUBYTE(0));
    InformOtherObjects(message);
}

cQtSignalSlotSwitchNonPollingDriver::cQtSignalSlotSwitchNonPollingDriver(const char *name, QObject *parent)
    : QObject(parent)
{
    if (name)
        setNetObjectName(QString::fromLocal8Bit(name));
}

cQtSignalSlotSwitchNonPollingDriver::~cQtSignalSlotSwitchNonPollingDriver()
{
    // The object calls into this driver until it has left the router.
    mNetObject.reset();
}

void cQtSignalSlotSwitchNonPollingDriver::setNetObjectName(const QString &name)
{
    if (name.isEmpty())
        return;
    {
        cSyscallPollLocker lock;
        if (mNetObject)
        {
            ERR_TRACE("Driver already has a net object");
            mNetObject.reset();
        }
        mNetObject = MakeNetObject<cQtSignalSlotSwitchNonPollingNetObject>(name.toLocal8Bit().constData(), *this);
    }
    emit netObjectNameChanged();
}

QString cQtSignalSlotSwitchNonPollingDriver::netObjectName() const
{
    return QmlDriverNetObject::NameOf(mNetObject.get());
}

UBYTE cQtSignalSlotSwitchNonPollingDriver::GetValue() const
{
    QMutexLocker lock(&mMutex);
    return mValue;
}

bool cQtSignalSlotSwitchNonPollingDriver::getValue() const
{
    return UBYTEToBool(GetValue());
}

void cQtSignalSlotSwitchNonPollingDriver::SetValue(UBYTE value)
{
    {
        QMutexLocker lock(&mMutex);
        if (value == mValue)
            return;
        mValue = value;
        if (mNetObject)
            mNetObject->AddValueToOutgoingQueue(value);
    }
    emit valuePropertyChanged();
}

void cQtSignalSlotSwitchNonPollingDriver::setValue(bool value)
{
    SetValue(BoolToUBYTE(value));
}

void cQtSignalSlotSwitchNonPollingDriver::setIntegerValue(int value)
{
    if (value < 0 || value > 255)
    {
        ERR_TRACE("Value out of range");
        return;
    }
    SetValue(UBYTE(value));
}

void cQtSignalSlotSwitchNonPollingDriver::SetValueFromNetwork(UBYTE value)
{
    {
        QMutexLocker lock(&mMutex);
        if (value == mValue)
            return;
        mValue = value;
    }
    emit valuePropertyChanged();
}
