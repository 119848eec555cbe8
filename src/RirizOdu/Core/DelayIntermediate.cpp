#include "RirizOdu/Core/DelayIntermediate.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"

cDelayIntermediate::cDelayIntermediate(const char *name, const char *unitName, const char *rightName)
    : cNetObject(name, NUMBER_OF_PARAMETERS)
{
    const std::string self = GetName() ? GetName() : "";
    const std::string unit = unitName ? unitName : "";
    RequestParameterLink(unit, P_DELAY, self, P_DELAY, true, true);
    RequestParameterLink(unit, P_BYPASS, self, P_BYPASS, true, true);
    if (rightName)
    {
        RequestParameterLink(self, P_DELAY, rightName, P_DELAY, true, false);
        RequestParameterLink(self, P_BYPASS, rightName, P_BYPASS, true, false);
    }
}

cDelayIntermediate::~cDelayIntermediate() = default;

void cDelayIntermediate::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case P_DELAY:
        if (message.GetLength() < 2)
        {
            ERR_TRACE("%s - delay message too short", GetName());
            return;
        }
        mDelay = message.GetDataBufferUWORD(0);
        InformOtherObjects(message);
        break;
    case P_BYPASS:
        if (message.GetLength() < 1)
        {
            ERR_TRACE("%s - bypass message empty", GetName());
            return;
        }
        mBypass = message.GetDataBufferUBYTE(0) != 0;
        InformOtherObjects(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cDelayIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                         UWORD sourceMethod)
{
    if (sourceMethod == P_DELAY)
    {
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(mDelay, 0);
    }
    else if (sourceMethod == P_BYPASS)
    {
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(BoolToUBYTE(mBypass), 0);
    }
    else
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    SendReply(connectionId, handle, destinationMethod);
}
