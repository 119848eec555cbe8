#include "QVTEditor/RemoteConnection/RemoteLinkCommand.h"

#include "JTNet/Core/ParameterLinkingCommand.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"

#include <cstring>

void CopyRemoteLinkPath(char (&target)[OBJECT_PATH_SIZE], const std::string &name, bool source)
{
    constexpr size_t MAX_PATH_LENGTH = OBJECT_PATH_SIZE - 1;
    if (name.size() >= MAX_PATH_LENGTH)
    {
        if (source)
            ERR_TRACE("Source Path name truncated due to a possible buffer overflow");
        else
            ERR_TRACE("Destination Path name truncated due to a possible buffer overflow");
    }
    const size_t length = std::min(name.size(), MAX_PATH_LENGTH);
    std::memcpy(target, name.data(), length);
    target[length] = '\0';
}

bool QueueRemoteLink(const sRemoteLink &link, bool bidirectional)
{
    sParameterLinkingCommand command;
    command.mSourceParam = link.mSourceParameter;
    command.mDestParam = link.mDestinationParameter;
    CopyRemoteLinkPath(command.mSourcePath, link.mSource, true);
    CopyRemoteLinkPath(command.mDestinationPath, link.mDestination, false);
    command.mSync = link.mSync;
    command.mRemove = link.mRemove;
    cSyscallPollLocker lock;
    if (gSystemBuilder == nullptr)
    {
        ERR_TRACE("No system builder for the link %s -> %s", command.mSourcePath, command.mDestinationPath);
        return false;
    }
    gSystemBuilder->AddLinkCommandToList(command, bidirectional);
    return true;
}
