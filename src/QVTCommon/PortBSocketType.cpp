#include "QVTCommon/PortBSocketType.h"

#include "JTNet/Core/ParameterLinkingCommand.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"

using PortBSocketTypeProtocol::P_FIRST_CHANNEL;
using PortBSocketTypeProtocol::TYPE_LENGTH;

cPortBSocketType::cPortBSocketType(const char *name) : cNetObject(name, NUMBER_OF_CHANNELS) {}

cPortBSocketType::~cPortBSocketType() = default;

void cPortBSocketType::SetChangeHooks(tChangeHook changing, tChangeHook changed)
{
    mChanging = std::move(changing);
    mChanged = std::move(changed);
}

void cPortBSocketType::Take(UBYTE channel, UBYTE type)
{
    if (mChanging)
        mChanging(channel);
    mTypes[channel] = type;
    if (mChanged)
        mChanged(channel);
}

void cPortBSocketType::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    if (method < P_FIRST_CHANNEL || method >= P_FIRST_CHANNEL + NUMBER_OF_CHANNELS)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 1)
    {
        ERR_TRACE("%s: empty socket type for channel %d refused", GetName(), int(method - P_FIRST_CHANNEL));
        return;
    }
    Take(UBYTE(method - P_FIRST_CHANNEL), message.GetDataBufferUBYTE(0));
    InformOtherObjects(message);
}

void cPortBSocketType::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                       UWORD sourceMethod)
{
    if (sourceMethod < P_FIRST_CHANNEL || sourceMethod >= P_FIRST_CHANNEL + NUMBER_OF_CHANNELS)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.SetLength(TYPE_LENGTH);
    mMessage.SetDataBufferUBYTE(mTypes[sourceMethod - P_FIRST_CHANNEL], 0);
    SendReply(connectionId, handle, destinationMethod);
}

void cPortBSocketType::SetInputSocketType(UBYTE channel, UBYTE type)
{
    cSyscallPollLocker lock;
    if (channel >= NUMBER_OF_CHANNELS)
    {
        ERR_TRACE("Out-of-range ChannelNumber = %d", int(channel));
        return;
    }
    if (mTypes[channel] == type)
        return;
    Take(channel, type);
    mInformMessage.SetLength(TYPE_LENGTH);
    mInformMessage.SetDataBufferUBYTE(type, 0);
    Publish(UWORD(P_FIRST_CHANNEL + channel), mInformMessage);
}

void cPortBSocketType::CreateAssignments(const char *source)
{
    if (gSystemBuilder == nullptr)
    {
        ERR_TRACE("%s - no system builder, not linked to %s", GetName(), source);
        return;
    }
    for (UWORD channel = 0; channel < NUMBER_OF_CHANNELS; ++channel)
    {
        sParameterLinkingCommand command;
        if (!command.SetSourcePath(source) || !command.SetDestinationPath(GetName()))
            return;
        command.mSourceParam = UWORD(P_FIRST_CHANNEL + channel);
        command.mDestParam = UWORD(P_FIRST_CHANNEL + channel);
        command.mSync = 1;
        gSystemBuilder->AddLinkCommandToList(command, false);
    }
}
