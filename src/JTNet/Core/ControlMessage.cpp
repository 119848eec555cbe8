/*
 * Gives the control objects one shared length check with its trace, and one way to request links
 * when a name may be null.
 */
#include "JTNet/Core/ControlMessage.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"

bool ControlMessageHasLength(const cNetObject &object, const cJTNetMessage &message, UWORD minimumLength)
{
    // Longer payloads pass, which lets a range message that needs 5 bytes carry 2 more for its
    // value.
    if (message.GetLength() >= minimumLength)
        return true;
    ERR_TRACE("Message 0x%X too short for \"%s\": %d bytes, needs %d", message.mMethod,
              object.GetName() ? object.GetName() : "", message.GetLength(), minimumLength);
    return false;
}

void QueueControlLink(const char *sourceName, UWORD sourceParameter, const char *destinationName,
                      UWORD destinationParameter, bool remove, bool sync, bool bidirectional)
{
    // A null name is replaced by empty text, so no null pointer is passed on.
    RequestParameterLink(sourceName ? sourceName : "", sourceParameter, destinationName ? destinationName : "",
                         destinationParameter, sync, bidirectional, remove);
}
