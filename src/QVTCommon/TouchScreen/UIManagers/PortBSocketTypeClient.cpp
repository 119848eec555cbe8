/*
 * Carries socket types from the dispatch thread to the GUI thread and publishes them again to
 * linked listeners. An incoming message is only checked and queued; the GUI-thread slot then
 * stores the type, publishes it and signals the screens, in that order. The atomic array lets both
 * threads read the held types without a lock.
 */
#include "QVTCommon/TouchScreen/UIManagers/PortBSocketTypeClient.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"

cPortBSocketTypeClient::cPortBSocketTypeClient(const char *name, UBYTE slot)
    : QObject(nullptr), cNetObject(name, PortBSocketTypeProtocol::NUMBER_OF_CHANNELS), mSlot(slot)
{
    connect(this, &cPortBSocketTypeClient::InputSocketTypeChangedInternal, this,
            &cPortBSocketTypeClient::InputSocketTypeChangedInternalSlot, Qt::QueuedConnection);
}

cPortBSocketTypeClient::~cPortBSocketTypeClient() = default;

UBYTE cPortBSocketTypeClient::GetInputSocketType(UBYTE channel) const
{
    if (channel >= PortBSocketTypeProtocol::NUMBER_OF_CHANNELS)
        return PortBSocketTypeProtocol::TYPE_NONE;
    return mTypes[channel].load(std::memory_order_acquire);
}

void cPortBSocketTypeClient::EntrypointMessage(cJTNetMessage &message)
{
    namespace P = PortBSocketTypeProtocol;
    const UWORD method = message.mMethod;
    // The channel is the method's offset from P_FIRST_CHANNEL; methods outside that block belong
    // to the base class.
    if (method < P::P_FIRST_CHANNEL || method >= P::P_FIRST_CHANNEL + P::NUMBER_OF_CHANNELS)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < P::TYPE_LENGTH)
    {
        ERR_TRACE("%s: empty socket type for channel %d refused", GetName(), int(method - P::P_FIRST_CHANNEL));
        return;
    }
    // Nothing is stored yet: until the queued slot runs, GetInputSocketType still returns the
    // previous type.
    emit InputSocketTypeChangedInternal(mSlot, UBYTE(method - P::P_FIRST_CHANNEL), message.GetDataBufferUBYTE(0));
}

void cPortBSocketTypeClient::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                             UWORD sourceMethod)
{
    namespace P = PortBSocketTypeProtocol;
    if (sourceMethod < P::P_FIRST_CHANNEL || sourceMethod >= P::P_FIRST_CHANNEL + P::NUMBER_OF_CHANNELS)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.SetLength(P::TYPE_LENGTH);
    // A new link gets the held type; one still queued follows through Publish once the slot runs.
    mMessage.SetDataBufferUBYTE(GetInputSocketType(UBYTE(sourceMethod - P::P_FIRST_CHANNEL)), 0);
    SendReply(connectionId, handle, destinationMethod);
}

void cPortBSocketTypeClient::InputSocketTypeChangedInternalSlot(UBYTE slot, UBYTE channel, UBYTE type)
{
    if (channel >= PortBSocketTypeProtocol::NUMBER_OF_CHANNELS)
        return;
    mTypes[channel].store(type, std::memory_order_release);
    {
        // The lock covers the shared mInformMessage as well as the publish, and ends before the
        // signal so that screen code does not run under it.
        cSyscallPollLocker lock;
        mInformMessage.SetLength(PortBSocketTypeProtocol::TYPE_LENGTH);
        mInformMessage.SetDataBufferUBYTE(type, 0);
        Publish(UWORD(PortBSocketTypeProtocol::P_FIRST_CHANNEL + channel), mInformMessage);
    }
    emit InputSocketTypeChanged(slot, channel, type);
}
