/*
 * Keeps a local copy of one unit name in step with a holder object reached by messages. Selecting
 * a slot sends a query whose reply ends in StoreUnitName, while SetUnitName updates the copy first
 * and then sends it on. Until the holder is found, incoming messages go to the base class.
 */
#include "QVTCommon/TouchScreen/IPCtlrUIUnitNameNetObject.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/IPCtlrUINetworkProtocol.h"

#include <algorithm>

cIPCtlrUnitNameNetObject::cIPCtlrUnitNameNetObject(const char *name, const char *holderName)
    : QObject(nullptr), cIPCtlrUIHolderClient(name, holderName)
{
}

cIPCtlrUnitNameNetObject::~cIPCtlrUnitNameNetObject() = default;

void cIPCtlrUnitNameNetObject::SetSelectedDevice(int kind, int slot)
{
    if (!CheckFound("SetSelectedDevice") || !Select(kind, slot))
        return;
    SendToHolder(IPControllerHolderProtocol::M_GET_UNIT_NAME, nullptr, 0);
}

void cIPCtlrUnitNameNetObject::SetUnitName(const QString &name)
{
    if (!CheckFound("SetUnitName") || !CheckSelected("SetUnitName"))
        return;
    const QByteArray cut = name.toLocal8Bit().left(IPCtlrUINetworkProtocol::UNIT_NAME_LENGTH);
    {
        QMutexLocker lock(&mMutex);
        mUnitName = cut;
    }
    // The closing zero goes on a separate copy, so mUnitName keeps the bare text; a 16-byte name
    // is sent as 17 bytes.
    QByteArray tail = cut;
    tail.append('\0');
    SendToHolder(IPControllerHolderProtocol::M_SET_UNIT_NAME, reinterpret_cast<const UBYTE *>(tail.constData()),
                 tail.size());
}

QString cIPCtlrUnitNameNetObject::GetUnitName() const
{
    QMutexLocker lock(&mMutex);
    return QString::fromLatin1(mUnitName);
}

void cIPCtlrUnitNameNetObject::EntrypointMessage(cJTNetMessage &message)
{
    if (!IsHolderFound())
    {
        cSeekObject::EntrypointMessage(message);
        return;
    }
    // Only the holder answers; a reply from anyone else is not taken.
    if (message.mMethod == M_REPLY_OK && FromHolder(message))
        StoreUnitName(message);
    else
        ERR_TRACE("StoreUnitName Failure");
}

void cIPCtlrUnitNameNetObject::StoreUnitName(const cJTNetMessage &message)
{
    // A longer reply is cut to the limit, and a length of zero or less stores an empty name.
    const int length = std::min(message.GetDataBufferStringLength(0), IPCtlrUINetworkProtocol::UNIT_NAME_LENGTH);
    const QByteArray name = length > 0 ? QByteArray(message.GetDataBufferString(0), length) : QByteArray();
    {
        QMutexLocker lock(&mMutex);
        mUnitName = name;
    }
    // Emitted after the locked block, so a directly connected slot can call GetUnitName without
    // this thread already holding mMutex.
    emit UnitNameChanged(QString::fromLatin1(name));
}
