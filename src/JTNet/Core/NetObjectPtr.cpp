#include "JTNet/Core/NetObjectPtr.h"

#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/Syscall.h"

void sNetObjectDeleter::operator()(cNetObject *object) const
{
    if (!object)
        return;
    {
        cSyscallPollLocker lock;
        object->Unregister();
    }
    delete object;
}
