/*
 * Keeps one selection in non-volatile storage and hands changes to Drive. The constructor claims
 * the stored region and repairs it if needed. Later changes arrive through EntrypointMessage as a
 * parameter write or a recalled status, and both are range checked, stored and then driven. The
 * constructor does not call Drive, so the starting value reaches the hardware only if the derived
 * class sends it.
 */
#include "QVTCommon/StoredSelectorObject.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"

cStoredSelectorObject::cStoredSelectorObject(const char *name, cNonVolatileStorageManager &storage,
                                             const sSelectorTraits &traits)
    : cNetObject(name, NUMBER_OF_PARAMETERS)
    , mTraits(traits)
{
    // The requests name only a size, so a stored value is found again after a restart only if
    // their order and sizes stay the same.
    mSentinelBeginning = static_cast<UWORD *>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mValue = static_cast<ULONG *>(storage.AllocateBBSRAM(sizeof(ULONG)));
    mSentinelEnd = static_cast<UWORD *>(storage.AllocateBBSRAM(sizeof(UWORD)));
    // With wrong sentinels the old value is not looked at: the default replaces it and the
    // sentinels are rewritten, so the next start accepts the region.
    if (!storage.AreSentinelsCorrect(mSentinelBeginning, mTraits.mSentinelBeginning, mSentinelEnd,
                                     mTraits.mSentinelEnd, name))
    {
        *mValue = mTraits.mDefault;
        *mSentinelBeginning = mTraits.mSentinelBeginning;
        *mSentinelEnd = mTraits.mSentinelEnd;
    }
    else if (*mValue > mTraits.mMaximum)
    {
        // Let in by a build that took any byte; it would fail at every boot.
        NOTIF_TRACE("%s: stored value %lu out of range, set to the default %d", name, (unsigned long)(*mValue),
                    int(mTraits.mDefault));
        *mValue = mTraits.mDefault;
    }
}

cStoredSelectorObject::~cStoredSelectorObject() = default;

// Traces a refusal itself, so callers simply return.
bool cStoredSelectorObject::InRange(UBYTE value) const
{
    if (value <= mTraits.mMaximum)
        return true;
    ERR_TRACE("%s %d", mTraits.mRangeTrace, int(value));
    return false;
}

void cStoredSelectorObject::SetStatus(const cJTNetMessage &message)
{
    // The version is judged before the length, so a one-byte status of a foreign version is
    // reported as a mismatch. An empty message skips this test and fails the next.
    if (message.GetLength() >= 1 && (message.GetDataBufferUBYTE(0) < mTraits.mOldestVersion ||
                                     message.GetDataBufferUBYTE(0) > mTraits.mStatusVersion))
    {
        ERR_TRACE("%s", mTraits.mMismatchTrace);
        return;
    }
    if (message.GetLength() < STATUS_LENGTH)
    {
        ERR_TRACE("%s: status of %d bytes refused", GetName(), int(message.GetLength()));
        return;
    }
    const UBYTE value = FromStatus(message.GetDataBufferUBYTE(1));
    // The range applies to the value after FromStatus has translated it. An equal value ends here,
    // whereas a parameter write is driven even when nothing changes.
    if (!InRange(value) || value == *mValue)
        return;
    *mValue = value;
    Drive(value);
    mInformMessage.SetLength(1);
    mInformMessage.SetDataBufferUBYTE(value, 0);
    Publish(PARAMETER_BASE, mInformMessage);
}

void cStoredSelectorObject::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE: SetStatus(message); return;
    case M_ALL_GET_CURRENT_STORE:
        // SendReply is handed no message, so mMessage must be complete, source included, before
        // the call.
        mMessage.SetLength(STATUS_LENGTH);
        mMessage.SetDataBufferUBYTE(mTraits.mStatusVersion, 0);
        mMessage.SetDataBufferUBYTE(UBYTE(*mValue), 1);
        mMessage.mSource = GetHandle();
        SendReply(message.mConnectionId, message.mSource, M_REPLY_OK);
        return;
    case PARAMETER_BASE:
    {
        if (message.GetLength() < 1)
        {
            ERR_TRACE("%s: selection without a value", GetName());
            return;
        }
        const UBYTE value = message.GetDataBufferUBYTE(0);
        if (!InRange(value))
            return;
        *mValue = value;
        Drive(value);
        // Passes on the received message itself, while a recalled status, which has a different
        // layout, needs a new one-byte message.
        InformOtherObjects(message);
        return;
    }
    default: cNetObject::EntrypointMessage(message); return;
    }
}

void cStoredSelectorObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                            UWORD sourceMethod)
{
    // A new listener to the selection is sent the current value in the one-byte parameter form,
    // without the version byte of the status.
    if (sourceMethod != PARAMETER_BASE)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(UBYTE(*mValue), 0);
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, destinationMethod);
}
