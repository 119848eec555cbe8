/*
 * Each parameter message is checked, stored in mValues and passed on, and a newly linked object is
 * answered from that copy without asking the unit. Messages and links outside P_MODE to P_LAST go
 * to cNetObject.
 */
#include "RirizOdu/Core/PreampModelIntermediate.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"

#include <string>

cPreampModelIntermediate::cPreampModelIntermediate(const char *name, const char *unitName,
                                                   const char *secondUnitName)
    : cNetObject(name, PreampModelProtocol::NUMBER_OF_PARAMETERS)
{
    // A null name becomes an empty string, since building a std::string from a null pointer is
    // undefined.
    const std::string self = GetName() ? GetName() : "";
    const std::string unit = unitName ? unitName : "";
    for (UWORD p = PreampModelProtocol::P_MODE; p <= PreampModelProtocol::P_LAST; ++p)
    {
        RequestParameterLink(unit, p, self, p, true, true);
        if (secondUnitName)
            RequestParameterLink(self, p, secondUnitName, p, false, false);
    }
}

cPreampModelIntermediate::~cPreampModelIntermediate() = default;

UWORD cPreampModelIntermediate::GetValue(UWORD parameter) const
{
    // The parameter less P_MODE is the index, so the range test also guards the array; other
    // parameters read as 0.
    return parameter >= PreampModelProtocol::P_MODE && parameter <= PreampModelProtocol::P_LAST
               ? mValues[parameter - PreampModelProtocol::P_MODE]
               : 0;
}

void cPreampModelIntermediate::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    if (method < PreampModelProtocol::P_MODE || method > PreampModelProtocol::P_LAST)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const bool byte = PreampModelProtocol::IsByteParameter(method);
    // A short message is dropped whole: the stored value stays and no listener hears of it.
    if (message.GetLength() < (byte ? 1u : 2u))
    {
        ERR_TRACE("%s - message 0x%X too short (%d bytes)", GetName(), method, int(message.GetLength()));
        return;
    }
    // Stored before it is passed on, and passed on even when the value is unchanged.
    mValues[method - PreampModelProtocol::P_MODE] = byte ? message.GetDataBufferUBYTE(0) : message.GetDataBufferUWORD(0);
    InformOtherObjects(message);
}

void cPreampModelIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                               UWORD sourceMethod)
{
    if (sourceMethod < PreampModelProtocol::P_MODE || sourceMethod > PreampModelProtocol::P_LAST)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // This is 0 until a first message for the parameter has arrived.
    const UWORD value = GetValue(sourceMethod);
    const bool byte = PreampModelProtocol::IsByteParameter(sourceMethod);
    mMessage.SetLength(byte ? 1 : 2);
    // The reply has the width EntrypointMessage expects, and a byte parameter was stored from one
    // byte, so the cast loses nothing.
    if (byte)
        mMessage.SetDataBufferUBYTE(UBYTE(value), 0);
    else
        mMessage.SetDataBufferUWORD(value, 0);
    SendReply(connectionId, handle, destinationMethod);
}
