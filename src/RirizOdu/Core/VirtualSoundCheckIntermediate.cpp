#include "RirizOdu/Core/VirtualSoundCheckIntermediate.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "RirizOdu/Core/RelayValue.h"

cVirtualSoundCheckIntermediate::cVirtualSoundCheckIntermediate(const char *name, UBYTE channel, bool stereo)
    : cNetObject(name, NUMBER_OF_PARAMETERS), mChannel(channel), mStereo(stereo)
{
    CreateAssignments();
}

cVirtualSoundCheckIntermediate::~cVirtualSoundCheckIntermediate() = default;

void cVirtualSoundCheckIntermediate::CreateAssignments()
{
    using namespace ChannelMapperProtocol;
    RequestParameterLink(OBJECT_NAME, UWORD(P_FIRST_VIRTUAL_INPUT_ENABLE + mChannel), GetName(), PARAM_STATE, true,
                         true);
    // The right-hand channel of a pair is input n + 1's state.
    if (mStereo)
        RequestParameterLink(OBJECT_NAME, UWORD(P_FIRST_VIRTUAL_INPUT_ENABLE + mChannel + 1), GetName(),
                             PARAM_RIGHT_STATE, true, true);
}

// To every listener of `parameter` but the sender of `origin` (every
// listener when there is none).
void cVirtualSoundCheckIntermediate::SendState(UWORD parameter, const cJTNetMessage *origin)
{
    const UBYTE state = mActive ? 1 : 0;
    if (origin)
    {
        InformValueFrom(*this, *origin, parameter, state, 1);
        return;
    }
    mInformMessage.SetLength(1);
    mInformMessage.SetDataBufferUBYTE(state, 0);
    Publish(parameter, mInformMessage);
}

void cVirtualSoundCheckIntermediate::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    if (method != PARAM_STATE && method != PARAM_RIGHT_STATE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 1)
    {
        ERR_TRACE("%s: state of 0 bytes refused", GetName());
        return;
    }
    const UBYTE value = message.GetDataBufferUBYTE(0);
    if (value == UBYTE(mActive ? 1 : 0))
        return;
    if (method == PARAM_STATE)
    {
        mActive = value != 0;
        SendState(PARAM_STATE, &message);
        // The right-hand channel follows the left.
        SendState(PARAM_RIGHT_STATE, nullptr);
        return;
    }
    // A right-hand channel that tries to differ is set back.
    SendState(PARAM_RIGHT_STATE, nullptr);
}

void cVirtualSoundCheckIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                     UWORD sourceMethod)
{
    if (sourceMethod != PARAM_STATE)
        return;
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(mActive ? 1 : 0, 0);
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, destinationMethod);
}
