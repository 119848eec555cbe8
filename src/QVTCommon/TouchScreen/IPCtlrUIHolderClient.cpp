/*
 * Keeps the address of a named holder and the selected slot, and builds requests from both. The
 * constructor starts the search, FoundObject records the connection and handle, and from then on
 * CheckFound lets requests through. SendToHolder addresses messages to that pair, and FromHolder
 * compares a message's origin with it. The helpers take mMutex themselves, and it is not
 * recursive, so a derived class must not call them while holding it.
 */
#include "QVTCommon/TouchScreen/IPCtlrUIHolderClient.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"

#include <cstring>

cIPCtlrUIHolderClient::cIPCtlrUIHolderClient(const char *name, const char *holderName) : cSeekObject(name, 0, false, 0)
{
    SeekObject(holderName);
}

cIPCtlrUIHolderClient::~cIPCtlrUIHolderClient() = default;

void cIPCtlrUIHolderClient::FoundObject(const char *, UWORD connectionId, UWORD handle)
{
    if (connectionId == 0xFFFF || handle == 0xFFFF)
        return;
    // All three fields change under one lock, so a sender cannot pair a new connection with an old
    // handle.
    QMutexLocker lock(&mMutex);
    mHolderConnectionId = connectionId;
    mHolderHandle = handle;
    mFound = true;
}

bool cIPCtlrUIHolderClient::IsHolderFound() const
{
    QMutexLocker lock(&mMutex);
    return mFound;
}

bool cIPCtlrUIHolderClient::CheckFound(const char *request) const
{
    if (IsHolderFound())
        return true;
    ERR_TRACE("%s before SeekObject Complete", request);
    return false;
}

bool cIPCtlrUIHolderClient::Select(int kind, int slot)
{
    // The holder answers a slot it does not have with a failure; a value
    // that does not fit its byte cannot be asked for at all, and leaves no
    // slot selected so that nothing is applied to the one selected before.
    const bool fits = kind >= 0 && kind <= 0xFF && slot >= 0 && slot <= 0xFF;
    {
        // A rejected pair is stored as 0, 0 and invalid: kind 1 with slot 256 does not keep kind
        // 1.
        QMutexLocker lock(&mMutex);
        mSelection.mKind = fits ? UBYTE(kind) : UBYTE(0);
        mSelection.mSlot = fits ? UBYTE(slot) : UBYTE(0);
        mSelection.mValid = fits;
    }
    if (!fits)
        ERR_TRACE("Slot %d of manager type %d cannot be asked for", slot, kind);
    return fits;
}

bool cIPCtlrUIHolderClient::CheckSelected(const char *request) const
{
    // A new object's selection is already valid as kind 0, slot 0, so this fails only after a
    // rejected Select.
    if (GetSelection().mValid)
        return true;
    TRACE("%s without a slot selected, not sent", request);
    return false;
}

cIPCtlrUIHolderClient::sSelection cIPCtlrUIHolderClient::GetSelection() const
{
    QMutexLocker lock(&mMutex);
    return mSelection;
}

void cIPCtlrUIHolderClient::SendToHolder(UWORD method, const UBYTE *tail, int tailLength)
{
    UWORD connection = 0;
    UWORD handle = 0;
    sSelection selection;
    {
        // Address and selection are copied together, and the lock is released before the message
        // is built and sent.
        QMutexLocker lock(&mMutex);
        connection = mHolderConnectionId;
        handle = mHolderHandle;
        selection = mSelection;
    }
    const UWORD length = UWORD(2 + tailLength);
    cJTNetMessage message(length);
    message.SetLength(length);
    message.mConnectionId = connection;
    message.mDestination = handle;
    message.mSource = GetHandle();
    message.mMethod = method;
    message.SetDataBufferUBYTE(selection.mKind, 0);
    message.SetDataBufferUBYTE(selection.mSlot, 1);
    // A request without a tail passes a null pointer, which memcpy must not be given even for zero
    // bytes.
    if (tailLength > 0)
        std::memcpy(message.GetDataBuffer() + 2, tail, size_t(tailLength));
    SyscallSendMessage(message);
}

bool cIPCtlrUIHolderClient::FromHolder(const cJTNetMessage &message) const
{
    QMutexLocker lock(&mMutex);
    // Testing mFound first keeps the initial 0xFFFF pair from matching a message.
    return mFound && message.mConnectionId == mHolderConnectionId && message.mSource == mHolderHandle;
}
