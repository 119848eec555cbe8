#include "QVTCommon/PortBSocketType.h"

#include "JTNet/Core/ParameterLinkingCommand.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"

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
    if (method < PARAMETER_BASE || method >= PARAMETER_BASE + NUMBER_OF_CHANNELS)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 1)
    {
        ERR_TRACE("%s: empty socket type for channel %d refused", GetName(), int(method - PARAMETER_BASE));
        return;
    }
    Take(UBYTE(method - PARAMETER_BASE), message.GetDataBufferUBYTE(0));
    InformOtherObjects(message);
}

void cPortBSocketType::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                       UWORD sourceMethod)
{
    if (sourceMethod < PARAMETER_BASE || sourceMethod >= PARAMETER_BASE + NUMBER_OF_CHANNELS)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(mTypes[sourceMethod - PARAMETER_BASE], 0);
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
    mInformMessage.SetLength(1);
    mInformMessage.SetDataBufferUBYTE(type, 0);
    Publish(UWORD(PARAMETER_BASE + channel), mInformMessage);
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
        command.mSourceParam = UWORD(PARAMETER_BASE + channel);
        command.mDestParam = UWORD(PARAMETER_BASE + channel);
        command.mSync = 1;
        gSystemBuilder->AddLinkCommandToList(command, false);
    }
}
