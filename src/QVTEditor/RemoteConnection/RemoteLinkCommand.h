// Queues one parameter link between an editor object and an object of the
// connected unit ("host/name") with the system builder. Both names are cut
// to fit the command (127 characters); a name that reaches that length is
// traced, since a cut name is one the builder will never find. Any thread;
// takes the dispatch lock.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <string>

struct sRemoteLink
{
    std::string mSource;
    UWORD mSourceParameter = 0;
    std::string mDestination;
    UWORD mDestinationParameter = 0;
    UBYTE mSync = 0;
    UBYTE mRemove = 0;
};

// False when there is no system builder to take it.
bool QueueRemoteLink(const sRemoteLink &link, bool bidirectional);

// Writes one end's name into a command, cut to 127 characters and a NUL;
// a name of 127 characters or more is traced as cut.
void CopyRemoteLinkPath(char (&target)[OBJECT_PATH_SIZE], const std::string &name, bool source);
