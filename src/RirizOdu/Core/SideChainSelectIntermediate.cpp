/*
 * Sits between the first unit, the clients and an optional second unit: the constructor requests
 * the links, and each source message that arrives is remembered and then passed on. Sources are
 * not range-checked here; a unit that refuses one announces the source in force, and that
 * overwrites the value remembered here.
 */
#include "RirizOdu/Core/SideChainSelectIntermediate.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"

#include <string>

cSideChainSelectIntermediate::cSideChainSelectIntermediate(const char *name, const char *firstName,
                                                           const char *secondName)
    : cNetObject(name, 1)
{
    CreateAssignments(firstName, secondName);
}

cSideChainSelectIntermediate::~cSideChainSelectIntermediate() = default;

// The first link leads from the first unit to this relay and the second from this relay to the
// second unit. Null names become empty strings because a std::string must not be built from a null
// pointer.
void cSideChainSelectIntermediate::CreateAssignments(const char *firstName, const char *secondName)
{
    const std::string self = GetName() ? GetName() : "";
    RequestParameterLink(firstName ? firstName : "", P_SOURCE, self, P_SOURCE, true, true);
    if (secondName)
        RequestParameterLink(self, P_SOURCE, secondName, P_SOURCE, false, false);
}

void cSideChainSelectIntermediate::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != P_SOURCE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 2)
    {
        ERR_TRACE("%s - message 0x%X too short (%d bytes)", GetName(), message.mMethod, int(message.GetLength()));
        return;
    }
    // Until a first message arrives, both values are 0 and new clients are told so.
    mSourceType = message.GetDataBufferUBYTE(0);
    mSourceNumber = message.GetDataBufferUBYTE(1);
    InformOtherObjects(message);
}

void cSideChainSelectIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                   UWORD sourceMethod)
{
    if (sourceMethod != P_SOURCE)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.SetLength(2);
    mMessage.SetDataBufferUBYTE(mSourceType, 0);
    mMessage.SetDataBufferUBYTE(mSourceNumber, 1);
    SendReply(connectionId, handle, destinationMethod);
}
