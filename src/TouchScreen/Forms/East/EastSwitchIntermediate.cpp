/*
 * Keeps one on/off state and passes it both ways. A state message sets it and goes on to the
 * listeners; a press inverts it and publishes the new value. An object that links later is sent
 * the present state by UpdateNewObject, so it need not wait for the next change.
 */
#include "TouchScreen/Forms/East/EastSwitchIntermediate.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/EastAreaProtocol.h"

namespace EastSwitchIntermediateDetail
{
namespace P = EastAreaProtocol;

// Has to be asked before byte 0 is read, as a message may arrive with no data.
bool HoldsByte(const cNetObject &object, const cJTNetMessage &message)
{
    if (message.GetLength() >= 1)
        return true;
    ERR_TRACE("%s: empty message on %d ignored", object.GetName(), int(message.mMethod));
    return false;
}
} // namespace EastSwitchIntermediateDetail

cEastSwitchIntermediate::cEastSwitchIntermediate(const char *name)
    : cNetObject(name, EastAreaProtocol::SWITCH_PARAMETERS, false, false)
{
}

cEastSwitchIntermediate::~cEastSwitchIntermediate() = default;

void cEastSwitchIntermediate::ToggleSwitch()
{
    // The state flips at once, without waiting for an answer, so two quick presses send 1 and then
    // 0 when it was off.
    mState = !mState;
    mInformMessage.SetLength(1);
    mInformMessage.SetDataBufferUBYTE(mState ? 1 : 0, 0);
    Publish(EastAreaProtocol::SWITCH_P_STATE, mInformMessage);
}

void cEastSwitchIntermediate::EntrypointMessage(cJTNetMessage &message)
{
    using namespace EastSwitchIntermediateDetail;
    switch (message.mMethod)
    {
    case P::SWITCH_P_PRESS:
        // A release sends nothing: only the press toggles.
        if (HoldsByte(*this, message) && message.GetDataBufferUBYTE(0) != 0)
            ToggleSwitch();
        return;
    case P::SWITCH_P_STATE:
        if (!HoldsByte(*this, message))
            return;
        // Any non-zero byte counts as on.
        mState = message.GetDataBufferUBYTE(0) != 0;
        InformOtherObjects(message);
        return;
    default: cNetObject::EntrypointMessage(message); return;
    }
}

void cEastSwitchIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceParameter)
{
    mMessage.mConnectionId = connectionId;
    mMessage.mDestination = handle;
    mMessage.mMethod = destinationMethod;
    mMessage.mSource = GetHandle();
    // The state is the one parameter that can be sent to a new listener; a request for another is
    // traced and gets no message.
    if (sourceParameter != EastAreaProtocol::SWITCH_P_STATE)
    {
        ERR_TRACE("Method undefined at this level: %d", int(sourceParameter));
        return;
    }
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(mState ? 1 : 0, 0);
    SyscallSendMessage(mMessage);
}
