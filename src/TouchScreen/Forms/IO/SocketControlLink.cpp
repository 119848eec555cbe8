/*
 * Turns a list of links into optional link requests, or their removal, under one lock held for the
 * whole list.
 */
#include "TouchScreen/Forms/IO/SocketControlLink.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"

void SocketControlLink::Request(const std::vector<sSocketControlLink> &links, bool remove)
{
    cSyscallPollLocker lock;
    for (const sSocketControlLink &link : links)
    {
        // An incomplete entry is skipped alone; those after it are still requested.
        if (link.mObject.empty() || link.mDriver.empty() || link.mParameter == 0)
            continue;
        RequestOptionalParameterLink(link.mObject, link.mParameter, link.mDriver, link.mDriverParameter, 1, true,
                                     remove);
    }
}
