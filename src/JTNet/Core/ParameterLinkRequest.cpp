/*
 * Turns a link request given by names into a command and hands it to the system builder. The
 * public functions check that a builder exists and then share Queue, which relies on that check.
 * True means that the command was queued, not that the link was made.
 */
#include "JTNet/Core/ParameterLinkRequest.h"

#include "JTNet/Core/ParameterLinkingCommand.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"

namespace ParameterLinkRequestDetail
{
bool Queue(const std::string &source, UWORD sourceParameter, const std::string &destination,
           UWORD destinationParameter, UBYTE sync, bool bidirectional, bool remove, bool optional,
           const sParameterLinkingCommand::tNotFoundCallBack &notFound = {})
{
    sParameterLinkingCommand command;
    // A path that does not fit ends the request before anything is queued; the setter has already
    // traced it.
    if (!command.SetSourcePath(source.c_str()) || !command.SetDestinationPath(destination.c_str()))
        return false;
    // The datagram flag keeps its default of 0, so these links do not ask for UDP.
    command.mSourceParam = sourceParameter;
    command.mDestParam = destinationParameter;
    command.mSync = sync;
    command.mRemove = remove ? 1 : 0;
    if (optional)
        command.mNotFoundCallBack = notFound ? notFound : [](sParameterLinkingCommand *) {};
    gSystemBuilder->AddLinkCommandToList(command, bidirectional);
    return true;
}
} // namespace ParameterLinkRequestDetail

bool RequestParameterLink(const std::string &source, UWORD sourceParameter, const std::string &destination,
                          UWORD destinationParameter, bool sync, bool bidirectional, bool remove)
{
    return RequestParameterLinkWithSyncByte(source, sourceParameter, destination, destinationParameter, sync ? 1 : 0,
                                            bidirectional, remove);
}

bool RequestParameterLinkWithSyncByte(const std::string &source, UWORD sourceParameter, const std::string &destination,
                                      UWORD destinationParameter, UBYTE sync, bool bidirectional, bool remove)
{
    if (!gSystemBuilder)
    {
        ERR_TRACE("No system builder to link \"%s\" to \"%s\"", source.c_str(), destination.c_str());
        return false;
    }
    return ParameterLinkRequestDetail::Queue(source, sourceParameter, destination, destinationParameter, sync,
                                             bidirectional, remove, false);
}

bool RequestOptionalParameterLink(const std::string &source, UWORD sourceParameter, const std::string &destination,
                                  UWORD destinationParameter, UBYTE sync, bool bidirectional, bool remove,
                                  const sParameterLinkingCommand::tNotFoundCallBack &notFound)
{
    // Without a builder this returns false with no trace, unlike the required links, and the short
    // circuit keeps Queue from using a null builder.
    return gSystemBuilder != nullptr && ParameterLinkRequestDetail::Queue(source, sourceParameter, destination,
                                                                           destinationParameter, sync, bidirectional,
                                                                           remove, true, notFound);
}
