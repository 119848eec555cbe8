/*
 * Copies link paths into the command's fixed buffers, refusing those that do not fit rather than
 * cutting them short.
 */
#include "JTNet/Core/ParameterLinkingCommand.h"

#include "JTNet/Core/Trace.h"

#include <cstring>

namespace
{
bool CopyPath(char (&target)[OBJECT_PATH_SIZE], const char *path)
{
    const size_t length = path ? strlen(path) : 0;
    // A length equal to the buffer size is refused too, as the terminator needs the last byte.
    if (length >= size_t(OBJECT_PATH_SIZE))
    {
        ERR_TRACE("Link path too long (%d characters): %.60s...", int(length), path);
        target[0] = 0;
        return false;
    }
    // A null path becomes an empty one; memcpy must not be given null.
    if (length)
        memcpy(target, path, length);
    target[length] = 0;
    return true;
}
} // namespace

bool sParameterLinkingCommand::SetSourcePath(const char *path)
{
    return CopyPath(mSourcePath, path);
}

bool sParameterLinkingCommand::SetDestinationPath(const char *path)
{
    return CopyPath(mDestinationPath, path);
}

bool sParameterLinkingCommand::HasValidPaths() const
{
    return memchr(mSourcePath, 0, OBJECT_PATH_SIZE) && memchr(mDestinationPath, 0, OBJECT_PATH_SIZE);
}
