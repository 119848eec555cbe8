#include "JTNet/Core/ParameterLinkRequest.h"

#include "JTNet/Core/ParameterLinkingCommand.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"

bool RequestParameterLink(const std::string &source, UWORD sourceParameter, const std::string &destination,
                          UWORD destinationParameter, bool sync, bool bidirectional, bool remove)
{
    if (!gSystemBuilder)
    {
        ERR_TRACE("No system builder to link \"%s\" to \"%s\"", source.c_str(), destination.c_str());
        return false;
    }
    sParameterLinkingCommand command;
    if (!command.SetSourcePath(source.c_str()) || !command.SetDestinationPath(destination.c_str()))
        return false;
    command.mSourceParam = sourceParameter;
    command.mDestParam = destinationParameter;
    command.mSync = sync ? 1 : 0;
    command.mRemove = remove ? 1 : 0;
    gSystemBuilder->AddLinkCommandToList(command, bidirectional);
    return true;
}
