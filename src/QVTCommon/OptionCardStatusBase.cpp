/*
 * Serves the scene and show messages for a card's status object and guards the stored values
 * behind it. A derived object passes incoming messages to HandleStatusMessage, which calls back
 * into its SetStatus and FillStatus for the payload itself. Replies are built in mMessage and
 * announcements in mInformMessage, so publishing does not overwrite a reply in preparation.
 */
#include "QVTCommon/OptionCardStatusBase.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/Trace.h"

cOptionCardStatusBase::cOptionCardStatusBase(const char *name, UWORD numberOfParameters, bool actionTick)
    : cNetObject(name, numberOfParameters, actionTick)
{
}

cOptionCardStatusBase::~cOptionCardStatusBase() = default;

bool cOptionCardStatusBase::HandleStatusMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    // A safed card still reports the message as handled, so the caller does not process it
    // further. The plain set below ignores the filter.
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!mRecallFilter)
            SetStatus(message);
        return true;
    case M_ALL_SET_CURRENT_STORE: SetStatus(message); return true;
    case M_ALL_GET_CURRENT_STORE: SendStatus(message.mConnectionId, message.mSource); return true;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE: UpdateCurrentStore(message.mConnectionId, message.mSource); return true;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        // An empty payload turns tracking off. Either way the changed mark is cleared, so a new
        // tracking period starts with nothing changed.
        SetTrackingChanges(message.GetLength() >= 1 && message.GetDataBufferUBYTE(0) != 0);
        return true;
    default: return false;
    }
}

void cOptionCardStatusBase::UpdateCurrentStore(UWORD connectionId, UWORD destination)
{
    // Without tracking the status is sent regardless of the mark. Sending does not clear the mark,
    // so later updates keep succeeding until tracking is set again.
    if (mTrackingChanges && !mChanged)
    {
        mMessage.SetLength(0);
        mMessage.mSource = GetHandle();
        SendReply(connectionId, destination, M_REPLY_FAIL);
        return;
    }
    SendStatus(connectionId, destination);
}

void cOptionCardStatusBase::SendStatus(UWORD connectionId, UWORD destination)
{
    FillStatus(mMessage);
    mMessage.mSource = GetHandle();
    SendReply(connectionId, destination, M_REPLY_OK);
}

void cOptionCardStatusBase::PublishBytes(UWORD parameter, const UBYTE *bytes, int length)
{
    mInformMessage.SetLength(UWORD(length));
    for (int i = 0; i < length; ++i)
        mInformMessage.SetDataBufferUBYTE(bytes[i], i);
    Publish(parameter, mInformMessage);
}

void cOptionCardStatusBase::AnswerListener(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                           const UBYTE *bytes, int length)
{
    mMessage.SetLength(UWORD(length));
    for (int i = 0; i < length; ++i)
        mMessage.SetDataBufferUBYTE(bytes[i], i);
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, destinationMethod);
}

bool cOptionCardStatusBase::HasPayload(const cJTNetMessage &message, int length) const
{
    // Longer messages pass; the extra bytes are left to the caller.
    if (message.GetLength() >= length)
        return true;
    ERR_TRACE("%s: message 0x%X of %d bytes, %d needed", GetName(), unsigned(message.mMethod),
              int(message.GetLength()), length);
    return false;
}

bool cOptionCardStatusBase::IsStatusAcceptable(const cJTNetMessage &message, UBYTE version, int length,
                                               const char *mismatchText)
{
    if (message.GetLength() < 1)
    {
        ERR_TRACE("%s: empty status refused", GetName());
        return false;
    }
    // The version is compared before the full length, so a shorter payload of another version is
    // traced as a mismatch and not as a short message.
    if (message.GetDataBufferUBYTE(0) != version)
    {
        ERR_TRACE("%s", mismatchText);
        return false;
    }
    return HasPayload(message, length);
}

// The beginning word is allocated here, ahead of any value. Call Allocate for the values next and
// Close last, since the order of these calls sets the order of the region.
cOptionCardStore::cOptionCardStore(cNonVolatileStorageManager &storage, UWORD beginning, UWORD end)
    : mStorage(storage)
    , mBeginningValue(beginning)
    , mEndValue(end)
    , mBeginning(static_cast<UWORD *>(storage.AllocateBBSRAM(sizeof(UWORD))))
{
}

void *cOptionCardStore::AllocateBytes(int size) { return mStorage.AllocateBBSRAM(size); }

bool cOptionCardStore::Close(const char *name)
{
    UWORD *end = static_cast<UWORD *>(mStorage.AllocateBBSRAM(sizeof(UWORD)));
    // The check must come before the two writes below, which would otherwise make it succeed every
    // time. Writing both words even after a failure lets the next start recognise the region.
    const bool kept = mStorage.AreSentinelsCorrect(mBeginning, mBeginningValue, end, mEndValue, name);
    *mBeginning = mBeginningValue;
    *end = mEndValue;
    return kept;
}
