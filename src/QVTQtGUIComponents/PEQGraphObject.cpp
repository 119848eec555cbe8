/*
 * Stores each parameter as the raw bytes last received, and serves readers and newly linked
 * objects from that store. A message in the parameter range is checked for length, stored, passed
 * on and then reported to the change handler; anything outside the range goes to cNetObject. The
 * mutex covers only the access to mValues, never a call out of the class.
 */
#include "QVTQtGUIComponents/PEQGraphObject.h"

#include "JTNet/Core/Trace.h"

#include <cstring>

cPEQGraphObject::cPEQGraphObject(const char *name, UWORD parameters, ChangeHandler onChange)
    : cNetObject(name, parameters), mValues(parameters), mOnChange(std::move(onChange))
{
}

cPEQGraphObject::~cPEQGraphObject() = default;

UWORD cPEQGraphObject::GetValue(UWORD parameter) const
{
    QMutexLocker lock(&mMutex);
    if (parameter >= mValues.size())
        return 0;
    const std::vector<UBYTE> &value = mValues[parameter];
    if (value.size() == 1)
        return value[0];
    // Values are high byte first: 0x12, 0x34 reads as 0x1234.
    return value.size() >= 2 ? UWORD((value[0] << 8) | value[1]) : UWORD(0);
}

UWORD cPEQGraphObject::GetSecondWord(UWORD parameter) const
{
    QMutexLocker lock(&mMutex);
    if (parameter >= mValues.size() || mValues[parameter].size() < 4)
        return 0;
    const std::vector<UBYTE> &value = mValues[parameter];
    return UWORD((value[2] << 8) | value[3]);
}

void cPEQGraphObject::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod < PARAMETER_BASE || message.mMethod >= PARAMETER_BASE + mValues.size())
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const UWORD parameter = UWORD(message.mMethod - PARAMETER_BASE);
    const UWORD length = message.GetLength();
    // An empty value is refused because an empty entry means that nothing has arrived yet.
    if (length == 0 || length > MAXIMUM_VALUE_LENGTH)
    {
        ERR_TRACE("%s: parameter %d of length %d ignored", GetName(), int(parameter), int(length));
        return;
    }
    {
        // The lock ends with this block: the handler may call GetValue, which would deadlock on
        // this non-recursive mutex.
        QMutexLocker lock(&mMutex);
        mValues[parameter].assign(message.GetDataBuffer(), message.GetDataBuffer() + length);
    }
    InformOtherObjects(message);
    if (mOnChange)
        mOnChange(parameter);
}

void cPEQGraphObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod < PARAMETER_BASE || sourceMethod >= PARAMETER_BASE + mValues.size())
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    std::vector<UBYTE> value;
    {
        // Copied out, so that the reply is sent without holding the lock.
        QMutexLocker lock(&mMutex);
        value = mValues[sourceMethod - PARAMETER_BASE];
    }
    // Nothing to answer before the first value arrived.
    if (value.empty())
        return;
    mMessage.SetLength(UWORD(value.size()));
    memcpy(mMessage.GetDataBuffer(), value.data(), value.size());
    SendReply(connectionId, handle, destinationMethod);
}
