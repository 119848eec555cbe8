/*
 * Holds one width and one mode and relays them by message between clients and the two channel
 * units. The constructor requests links from each unit's parameters to this object's own.
 * EntrypointMessage then stores a value that arrives from a client or the left unit, and SendOn
 * passes the stored value to the other parameters. A value from the right unit is only compared
 * with the stored one.
 */
#include "RirizOdu/Core/StereoImageIntermediate.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/StereoImage.h"

#include <string>

cStereoImageIntermediate::cStereoImageIntermediate(const char *name, UBYTE leftChannel, const char *leftName,
                                                   const char *rightName)
    : cNetObject(name, NUMBER_OF_PARAMETERS), mLeftChannel(leftChannel)
{
    // A std::string must not be built from a null pointer, so a missing name becomes an empty one.
    const std::string self = GetName() ? GetName() : "";
    const std::string left = leftName ? leftName : "";
    const std::string right = rightName ? rightName : "";
    RequestParameterLink(left, cStereoImage::P_WIDTH, self, P_LEFT_WIDTH, true, true);
    RequestParameterLink(left, cStereoImage::P_MODE, self, P_LEFT_MODE, true, true);
    RequestParameterLink(right, cStereoImage::P_WIDTH, self, P_RIGHT_WIDTH, true, true);
    RequestParameterLink(right, cStereoImage::P_MODE, self, P_RIGHT_MODE, true, true);
}

cStereoImageIntermediate::~cStereoImageIntermediate() = default;

// The stored width or mode on one of the relay's own parameters.
void cStereoImageIntermediate::SendOn(UWORD method)
{
    // The length has to match what EntrypointMessage demands for the same parameter: two bytes for
    // a width, one for a mode.
    const bool width = method == P_WIDTH || method == P_LEFT_WIDTH || method == P_RIGHT_WIDTH;
    mMessage.SetLength(width ? 2 : 1);
    if (width)
        mMessage.SetDataBufferUWORD(mWidth, 0);
    else
        mMessage.SetDataBufferUBYTE(mMode, 0);
    mMessage.mConnectionId = INVALID_CONNECTION_ID;
    mMessage.mDestination = INVALID_HANDLE;
    mMessage.mSource = GetHandle();
    mMessage.mMethod = method;
    InformOtherObjects(mMessage);
}

void cStereoImageIntermediate::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    // Relies on the six parameter ids being consecutive, from P_WIDTH up to P_RIGHT_MODE. It also
    // means that the switch's default case below can only be P_RIGHT_MODE.
    if (method < P_WIDTH || method > P_RIGHT_MODE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const bool width = method == P_WIDTH || method == P_LEFT_WIDTH || method == P_RIGHT_WIDTH;
    if (message.GetLength() < (width ? 2u : 1u))
    {
        ERR_TRACE("%s - message 0x%X too short (%d bytes)", GetName(), method, int(message.GetLength()));
        return;
    }
    const UWORD value = width ? message.GetDataBufferUWORD(0) : message.GetDataBufferUBYTE(0);
    switch (method)
    {
    case P_WIDTH:
        // Stored before the sends, because SendOn takes its value from the member and not from the
        // message. No range is applied here: a width of 250 is stored and passed on as 250.
        mWidth = value;
        SendOn(P_LEFT_WIDTH);
        SendOn(P_RIGHT_WIDTH);
        break;
    case P_MODE:
        mMode = UBYTE(value);
        SendOn(P_LEFT_MODE);
        SendOn(P_RIGHT_MODE);
        break;
    case P_LEFT_WIDTH:
        mWidth = value;
        SendOn(P_WIDTH);
        SendOn(P_RIGHT_WIDTH);
        break;
    case P_LEFT_MODE:
        mMode = UBYTE(value);
        SendOn(P_MODE);
        SendOn(P_RIGHT_MODE);
        break;
    case P_RIGHT_WIDTH:
        // The stored width stays as it is. With 100 stored, a 40 from the right unit makes SendOn
        // answer with 100; a 100 from it is equal and sends nothing, which ends the exchange.
        if (value != mWidth)
            SendOn(P_RIGHT_WIDTH);
        break;
    default:
        if (value != mMode)
            SendOn(P_RIGHT_MODE);
        break;
    }
    InformOtherObjects(message);
}

void cStereoImageIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                               UWORD sourceMethod)
{
    // The client parameters are answered from the stored values, so a new listener gets the
    // current setting without either unit being asked.
    if (sourceMethod == P_WIDTH || sourceMethod == P_MODE)
    {
        mMessage.SetLength(sourceMethod == P_WIDTH ? 2 : 1);
        if (sourceMethod == P_WIDTH)
            mMessage.SetDataBufferUWORD(mWidth, 0);
        else
            mMessage.SetDataBufferUBYTE(mMode, 0);
        SendReply(connectionId, handle, destinationMethod);
        return;
    }
    if (sourceMethod >= P_LEFT_WIDTH && sourceMethod <= P_RIGHT_MODE)
    {
        ERR_TRACE("No one should sync to this parameter");
        return;
    }
    cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}
