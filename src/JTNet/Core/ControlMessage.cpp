#include "JTNet/Core/ControlMessage.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/ParameterLinkingCommand.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"

bool ControlMessageHasLength(const cNetObject &object, const cJTNetMessage &message, UWORD minimumLength)
{
    if (message.GetLength() >= minimumLength)
        return true;
    ERR_TRACE("Message 0x%X too short for \"%s\": %d bytes, needs %d", message.mMethod,
              object.GetName() ? object.GetName() : "", message.GetLength(), minimumLength);
    return false;
}

void QueueControlLink(const char *sourceName, UWORD sourceParameter, const char *destinationName,
                      UWORD destinationParameter, bool remove, bool sync, bool bidirectional)
{
    if (!gSystemBuilder)
    {
        ERR_TRACE("No system builder to link \"%s\" to \"%s\"", sourceName ? sourceName : "",
                  destinationName ? destinationName : "");
        return;
    }
    sParameterLinkingCommand command;
    if (!command.SetSourcePath(sourceName ? sourceName : "") ||
        !command.SetDestinationPath(destinationName ? destinationName : ""))
        return;
    command.mSourceParam = sourceParameter;
    command.mDestParam = destinationParameter;
    command.mDataGram = 0;
    command.mSync = sync ? 1 : 0;
    command.mRemove = remove ? 1 : 0;
    gSystemBuilder->AddLinkCommandToList(command, bidirectional);
}
