/*
 * Keeps the last value of each relayed gate parameter in a small array indexed by its distance
 * from P_RELEASE_TYPE. EntrypointMessage checks an incoming value, stores it and passes it on;
 * UpdateNewObject answers a new link from the same array. Both leave the status and unknown
 * parameters to cNetObject.
 */
#include "RirizOdu/Core/GateIntermediate.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/RirizOdu/GateTypes.h"
#include "RirizOdu/Core/Gate.h"

cGateIntermediate::cGateIntermediate(const char *name, const char *unitName) : cNetObject(name, NUMBER_OF_PARAMETERS)
{
    // The remaining slots start at 0. These values are what a new link is told until the first
    // message for the parameter arrives.
    mCache[cGate::P_RELEASE_TYPE - cGate::P_RELEASE_TYPE] = RELEASE_TYPE_1;
    mCache[cGate::P_TIMING_SELECTION - cGate::P_RELEASE_TYPE] = GATE_TIMING_ATTACK_3_RELEASE_100;
    CreateAssignments(unitName ? unitName : "");
}

cGateIntermediate::~cGateIntermediate() = default;

void cGateIntermediate::CreateAssignments(const std::string &unitName)
{
    const std::string self = GetName() ? GetName() : "";
    RequestParameterLink(unitName, cGate::P_TYPE, self, cGate::P_TYPE, true, false);
    // These ten differ from the type in the last flag, which is what makes them changeable from
    // the client side. With the type they fill eleven of the twelve cache slots; the slot of
    // P_STATUS stays 0.
    for (UWORD p : {cGate::P_THRESHOLD, cGate::P_UPPER_THRESHOLD, cGate::P_LOWER_THRESHOLD, cGate::P_DEPTH,
                    cGate::P_ATTACK, cGate::P_RELEASE_TYPE, cGate::P_RELEASE, cGate::P_TIMING_SELECTION,
                    cGate::P_HOLD, cGate::P_ENABLE})
        RequestParameterLink(unitName, p, self, p, true, true);
}

bool cGateIntermediate::IsByte(UWORD parameter)
{
    return parameter == cGate::P_RELEASE_TYPE || parameter == cGate::P_TIMING_SELECTION ||
           parameter == cGate::P_TYPE || parameter == cGate::P_ENABLE;
}

UWORD cGateIntermediate::GetCached(UWORD parameter) const
{
    return parameter >= cGate::P_RELEASE_TYPE && parameter <= cGate::P_TYPE
               ? mCache[parameter - cGate::P_RELEASE_TYPE]
               : 0;
}

void cGateIntermediate::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    if (method < cGate::P_RELEASE_TYPE || method > cGate::P_TYPE || method == cGate::P_STATUS)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // This width must agree with the one UpdateNewObject sends. A longer message is accepted and
    // its extra bytes are not cached.
    const int length = IsByte(method) ? 1 : 2;
    if (message.GetLength() < length)
    {
        ERR_TRACE("%s - message 0x%X too short (%d bytes)", GetName(), method, message.GetLength());
        return;
    }
    UWORD value = length == 1 ? message.GetDataBufferUBYTE(0) : message.GetDataBufferUWORD(0);
    // Any non-zero enable byte is cached as 1, so a 5 is reported to a new link as 1.
    if (method == cGate::P_ENABLE)
        value = value != 0 ? 1 : 0;
    mCache[method - cGate::P_RELEASE_TYPE] = value;
    // There is no comparison with the old value, so a repeated value is passed on too.
    InformOtherObjects(message);
}

void cGateIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                        UWORD sourceMethod)
{
    if (sourceMethod < cGate::P_RELEASE_TYPE || sourceMethod > cGate::P_TYPE || sourceMethod == cGate::P_STATUS)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    const UWORD value = GetCached(sourceMethod);
    if (IsByte(sourceMethod))
    {
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(UBYTE(value), 0);
    }
    else
    {
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(value, 0);
    }
    SendReply(connectionId, handle, destinationMethod);
}
