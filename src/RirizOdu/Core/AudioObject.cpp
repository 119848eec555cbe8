/*
 * Handles store requests for a unit: HandleStoreMethod selects the action, and the derived class's
 * virtual methods load or package the actual status. Replies and informs share mMessage, so
 * preparing one overwrites fields or payload left by the other.
 */
#include "RirizOdu/Core/AudioObject.h"

cAudioObject::cAudioObject(const char *name, UWORD numberOfParameters, bool receiveTicks)
    : cNetObject(name, numberOfParameters, receiveTicks)
{
}

cAudioObject::~cAudioObject() = default;

void cAudioObject::InformOtherObjects(const cJTNetMessage &message)
{
    if (mInformSwitch)
        cNetObject::InformOtherObjects(message);
}

void cAudioObject::InformAll(UWORD method)
{
    // Only addressing and method are set here; the caller must already have filled the payload.
    mMessage.mConnectionId = INVALID_CONNECTION_ID;
    mMessage.mDestination = INVALID_HANDLE;
    mMessage.mMethod = method;
    InformOtherObjects(mMessage);
}

void cAudioObject::GetStatus(UWORD connectionId, UWORD handle)
{
    PackageStatus();
    // Some objects send their informs from the same message with another
    // source; a store's answer must come from this object, or the asker (a
    // library store) drops it. Their informs stay as they were.
    const UWORD informSource = mMessage.mSource;
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, M_REPLY_OK);
    mMessage.mSource = informSource;
}

bool cAudioObject::HandleStoreMethod(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        return true;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        // A recall-safe unit still returns true, so the skipped request counts as handled.
        if (!mRecallSafe)
            SetStatus(message);
        return true;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message.mConnectionId, message.mSource);
        return true;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        CopyDefaultToCurrentStore();
        return true;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        // After tracking starts, 15 gets M_REPLY_FAIL; after MarkChanged it gets the status. This
        // branch leaves the mark set, so polling does not consume the change.
        if (mTracking && !HasChangedSinceTracking())
        {
            // Drops any payload left from earlier use of mMessage.
            mMessage.SetLength(0);
            SendReply(message.mConnectionId, message.mSource, M_REPLY_FAIL);
        }
        else
        {
            GetStatus(message.mConnectionId, message.mSource);
        }
        return true;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        // The length test guards the byte read; an empty message stops tracking.
        mTracking = message.GetLength() >= 1 && message.GetDataBufferUBYTE(0) != 0;
        ClearChanged();
        return true;
    default:
        return false;
    }
}
