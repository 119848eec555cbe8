#include "Surface/Core/ShowManagement/ArchiverRestorerSeekObjectBase.h"

#include "JTNet/Core/Syscall.h"

cArchiverRestorerSeekObjectBase::cArchiverRestorerSeekObjectBase(const char *name)
    : cSeekObject(name, 0, false, 0)
{
}

cArchiverRestorerSeekObjectBase::~cArchiverRestorerSeekObjectBase()
{
    Unregister();
}

void cArchiverRestorerSeekObjectBase::FoundObject(const char * /*name*/, UWORD connectionId, UWORD handle)
{
    if (connectionId == 0xFFFF)
        return;
    mFoundConnectionId = connectionId;
    mFoundHandle = handle;
    mFound = true;
}
