/*
 * Keeps one yes-or-no value between two sentinels in the non-volatile store and tells linked
 * objects when it is set. A parameter message, a scene status and a return to default all write
 * the same byte and then send it out, except that a status equal to the current value does
 * nothing. The constructor falls back to the given default when the sentinels do not match.
 */
#include "RirizOdu/Core/ParametricEQ/PEQAttributesNetObject.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "RirizOdu/Core/StorageRegion.h"

using namespace ParametricEQProtocol;

cPEQAttributesNetObject::cPEQAttributesNetObject(const char *name, cNonVolatileStorageManager &storage,
                                                 bool defaultValue)
    : cNetObject(name, 1), mDefault(defaultValue)
{
    // The calls name no address, so only their order tells the three regions apart.
    mBeginningSentinel = AllocateStorageRegion<UWORD>(storage);
    mValue = AllocateStorageRegion<UBYTE>(storage);
    mEndSentinel = AllocateStorageRegion<UWORD>(storage);
    if (!storage.AreSentinelsCorrect(mBeginningSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, GetName()))
    {
        // The value is set before the sentinels that vouch for it.
        LoadDefaults();
        *mBeginningSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
}

cPEQAttributesNetObject::~cPEQAttributesNetObject() = default;

void cPEQAttributesNetObject::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        // There is no recall filter here, so both forms of recall take the scene's value.
        SetStatus(message);
        break;
    case M_ALL_GET_CURRENT_STORE:
        mMessage.SetLength(2);
        mMessage.SetDataBufferUBYTE(PEQ_ATTR_VERSION1, 0);
        mMessage.SetDataBufferUBYTE(*mValue, 1);
        SendReply(message.mConnectionId, message.mSource, M_REPLY_OK);
        break;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        LoadDefaults();
        break;
    case ATTRIBUTE_P_ALLOW_FULL_RANGE:
        if (message.GetLength() < 1)
        {
            ERR_TRACE("%s - value message empty", GetName());
            break;
        }
        *mValue = BoolToUBYTE(message.GetDataBufferUBYTE(0) != 0);
        // The message goes on as received, while the store holds its byte normalised to a bool.
        InformOtherObjects(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cPEQAttributesNetObject::SetStatus(const cJTNetMessage &message)
{
    // An empty message reads as version 0, without touching its buffer, and is refused below.
    const UBYTE version = message.GetLength() >= 1 ? message.GetDataBufferUBYTE(0) : 0;
    if (version != PEQ_ATTR_VERSION1 || message.GetLength() < 2)
    {
        ERR_TRACE("PEQ - Mismatch version numbers");
        return;
    }
    const bool value = UBYTEToBool(message.GetDataBufferUBYTE(1));
    if (value == GetAllowFullFreqRange())
        return;
    *mValue = BoolToUBYTE(value);
    InformObjectsOfNewSettings();
}

// Informs even when the value already was the default, and also runs from the constructor.
void cPEQAttributesNetObject::LoadDefaults()
{
    *mValue = BoolToUBYTE(mDefault);
    InformObjectsOfNewSettings();
}

void cPEQAttributesNetObject::InformObjectsOfNewSettings()
{
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(*mValue, 0);
    mMessage.mConnectionId = INVALID_CONNECTION_ID;
    mMessage.mDestination = INVALID_HANDLE;
    mMessage.mMethod = ATTRIBUTE_P_ALLOW_FULL_RANGE;
    InformOtherObjects(mMessage);
}

void cPEQAttributesNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    if (sourceMethod != ATTRIBUTE_P_ALLOW_FULL_RANGE)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // Only the object being linked gets this reply, under the method it named.
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(*mValue, 0);
    SendReply(connectionId, handle, destinationMethod);
}
