/*
 * Host names are kept in one flat array, and both messages reach it through a type byte and an
 * index byte that SlotOf turns into a place. A set stores the rest of the payload and sends no
 * reply; a get answers with the name.
 */
#include "QVTCommon/IPControllerManagerHolder.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"

#include <cstring>

namespace IPH = IPControllerHolderProtocol;

cIPControllerManagerHolder::cIPControllerManagerHolder(const char *name, UWORD numberOfParameters)
    : cNetObject(name, numberOfParameters)
{
}

cIPControllerManagerHolder::~cIPControllerManagerHolder() = default;

int cIPControllerManagerHolder::SlotOf(int type, int index)
{
    // The type is tested before SlotsOfType is asked about it. Types may differ in their number of
    // slots, but each starts at a multiple of SLOTS_PER_CONTROLLER_TYPE.
    if (type < 0 || type >= IPH::NUMBER_OF_MANAGER_TYPES || index < 0 || index >= IPH::SlotsOfType(type))
        return -1;
    return type * IPH::SLOTS_PER_CONTROLLER_TYPE + index;
}

QByteArray cIPControllerManagerHolder::GetTargetHost(int type, int index) const
{
    const int slot = SlotOf(type, index);
    // A slot never set and a slot that does not exist both give an empty name.
    return slot < 0 ? QByteArray() : mHosts[size_t(slot)];
}

void cIPControllerManagerHolder::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != IPH::M_GET_TARGET_HOST && message.mMethod != IPH::M_SET_TARGET_HOST)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // A payload under two bytes counts as an unknown slot, so neither byte is read past the end.
    const int slot = message.GetLength() >= 2 ? SlotOf(message.GetDataBufferUBYTE(0), message.GetDataBufferUBYTE(1))
                                              : -1;
    if (slot < 0)
    {
        ERR_TRACE("IP controller slot request of %d bytes refused", int(message.GetLength()));
        mMessage.SetLength(0);
        SendReply(message.mConnectionId, message.mSource, M_REPLY_FAIL);
        return;
    }
    if (message.mMethod == IPH::M_SET_TARGET_HOST)
    {
        // The name runs to its NUL, or to the end of the payload.
        const char *text = reinterpret_cast<const char *>(message.GetDataBuffer()) + 2;
        // Cannot be negative, as a valid slot implies two bytes. A payload of just those two
        // clears the name.
        const int available = message.GetLength() - 2;
        const void *nul = std::memchr(text, 0, size_t(available));
        mHosts[size_t(slot)] = QByteArray(text, nul ? int(static_cast<const char *>(nul) - text) : available);
        return;
    }
    const QByteArray &host = mHosts[size_t(slot)];
    // The terminating NUL is counted: a host "ab" is answered with 3 bytes, an unset one with a
    // single zero.
    mMessage.SetLength(UWORD(host.size() + 1));
    for (int i = 0; i < host.size(); ++i)
        mMessage.SetDataBufferUBYTE(UBYTE(host.at(i)), i);
    mMessage.SetDataBufferUBYTE(0, host.size());
    SendReply(message.mConnectionId, message.mSource, M_REPLY_OK);
}
