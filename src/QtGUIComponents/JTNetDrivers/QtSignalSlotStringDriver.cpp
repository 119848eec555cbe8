/*
 * Keeps one text in step between its property and a net object: SetValue stores, signals and
 * sends, while SetValueFromNetwork stores and signals only, which stops a received text from
 * echoing.
 */
#include "QtGUIComponents/JTNetDrivers/QtSignalSlotStringDriver.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QtGUIComponents/JTNetDrivers/StringNetObject.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QmlDriverNetObject.h"

cQtSignalSlotStringDriver::cQtSignalSlotStringDriver(const char *name) : QObject(nullptr)
{
    if (name)
        setNetObjectName(QString::fromLocal8Bit(name));
}

cQtSignalSlotStringDriver::~cQtSignalSlotStringDriver() = default;

void cQtSignalSlotStringDriver::setNetObjectName(const QString &name)
{
    if (name.isEmpty())
        return;
    // Held over both the removal of an earlier object and the making of the new one.
    cSyscallPollLocker lock;
    if (mNetObject)
    {
        ERR_TRACE("Driver already has a net object");
        mNetObject.reset();
    }
    mNetObject = MakeNetObject<cStringNetObject>(name.toLocal8Bit().constData());
    connect(mNetObject.get(), &cStringNetObject::StringChanged, this, &cQtSignalSlotStringDriver::SetValueFromNetwork);
}

QString cQtSignalSlotStringDriver::netObjectName() const
{
    return QmlDriverNetObject::NameOf(mNetObject.get());
}

void cQtSignalSlotStringDriver::SetValue(QString value)
{
    if (value == mValue)
        return;
    // Stored before the signal, so a slot that reads the value sees the new text, and one that
    // sets the same text again returns at the comparison above.
    mValue = value;
    emit ValueChanged();
    if (mNetObject)
        mNetObject->SendStringMessage(value);
}

void cQtSignalSlotStringDriver::SetValueFromNetwork(QString value)
{
    if (value == mValue)
        return;
    mValue = value;
    emit ValueChanged();
}
