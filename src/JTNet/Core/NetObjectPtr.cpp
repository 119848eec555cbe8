/*
 * Takes a net object out of the router within LeaveRouter's lock scope, which ends before the
 * deleter frees it.
 */
#include "JTNet/Core/NetObjectPtr.h"

#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/Syscall.h"

void LeaveRouter(cNetObject *object)
{
    if (!object)
        return;
    cSyscallPollLocker lock;
    object->Unregister();
}

void sNetObjectDeleter::operator()(cNetObject *object) const
{
    if (!object)
        return;
    LeaveRouter(object);
    delete object;
}
